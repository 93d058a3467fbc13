// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/SweepReport.h"

#include "platform/NumberText.h"

void ShowSweep(const TSweepResult& sweep, TResultRowSink& sink, char decimalSeparator) {
    int row = 1;
    for (const TCarrierPoint& point : sweep.points) {
        ShowResultRow(sink, row++, 1000.0 / point.T, FormatWholeNumber(point.T), point.Ef, point.n, point.p,
                      decimalSeparator);
    }
}

std::string TemperatureRanges(const std::vector<double>& temperatures) {
    std::string text;
    for (std::size_t first = 0; first < temperatures.size();) {
        std::size_t last = first;
        while (last + 1 < temperatures.size() && temperatures[last + 1] == temperatures[last] + kSweepStepT)
            ++last;
        if (!text.empty())
            text += "、";
        text += FormatWholeNumber(temperatures[first]);
        if (last > first)
            text += "–" + FormatWholeNumber(temperatures[last]);
        first = last + 1;
    }
    // A no-break space: the unit never wraps onto a line of its own.
    return text.empty() ? text : text + "\u00A0K";
}

std::vector<std::string> SweepWarnings(const TSweepSummary& summary) {
    std::vector<std::string> lines;
    if (!summary.unsolved.empty())
        lines.push_back("中性条件を満たせなかった温度: " + TemperatureRanges(summary.unsolved));
    if (!summary.rough.empty())
        lines.push_back("概算の温度（許容誤差がキャリア密度に比べて大きい）: " + TemperatureRanges(summary.rough));
    return lines;
}

std::string DescribeSweep(const TSweepSummary& summary) {
    const std::string count = std::to_string(summary.temperatures);
    // Short enough for one line of the window's status label.
    std::string text = summary.unsolved.empty()
                           ? "全 " + count + " 点で中性条件を満たしました"
                           : std::to_string(summary.Solved()) + "/" + count + " 点で中性条件を満たしました";
    for (const std::string& line : SweepWarnings(summary))
        text += "\n" + line;
    return text;
}
