// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/SweepReport.h"

#include <algorithm>
#include <cmath>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "report/ModelWords.h"
#include "report/SweepColumns.h"

namespace {

// Neighbours on the grid, allowing for the rounding of first + k·step.
bool StepApart(double lower, double upper, double step) { return std::fabs(upper - (lower + step)) <= 1e-9 * step; }

} // namespace

std::string FlaggedPointWords(const TSweepSummary& summary, std::size_t k) {
    if (!summary.Hollow(k))
        return "";
    switch (summary.standing[k]) {
    case TPointStanding::Solved: break;
    case TPointStanding::Unsolved: return Tr("中性条件を満たせなかった点です（許容誤差に届く前に探索が止まりました）");
    case TPointStanding::NoSignChange:
        return Tr("解のない点です（探索範囲 Ev − 1 eV〜Ec + 1 eV で電荷の釣り合いの符号が変わりません）");
    case TPointStanding::NotComputable:
        return Tr("計算できなかった点です（密度が負か数でない、またはフェルミ・ディラック積分が求まらない）");
    case TPointStanding::Rough:
        return Tr("概算の点です（精密な解から n か p が 1 % を超えて、または Ef が 1 meV を超えてずれます）。"
                  "収束条件を「精密」にすると正しく解けます");
    }
    return "";
}

void ShowSweep(const TSweepResult& sweep, TResultRowSink& sink, char decimalSeparator) {
    for (std::size_t k = 0; k < sweep.points.size(); ++k) {
        const TCarrierPoint& point = sweep.points[k];
        const int row = static_cast<int>(k) + 1;
        const double x = 1000.0 / point.T;
        ShowResultRow(sink, row, x, TemperatureText(point.T, decimalSeparator), point.Ef, point.n, point.p,
                      decimalSeparator);
        if (const std::string why = FlaggedPointWords(sweep.summary, k); !why.empty())
            sink.FlagRow(row, x, why);
    }
}

std::string TemperatureRanges(const std::vector<double>& temperatures, double step) {
    std::string text;
    for (std::size_t first = 0; first < temperatures.size();) {
        std::size_t last = first;
        while (last + 1 < temperatures.size() && StepApart(temperatures[last], temperatures[last + 1], step))
            ++last;
        if (!text.empty())
            text += Tr("、");
        text += TemperatureText(temperatures[first], '.');
        if (last > first)
            text += "–" + TemperatureText(temperatures[last], '.');
        first = last + 1;
    }
    // A no-break space: the unit never wraps onto a line of its own.
    return text.empty() ? text : text + "\u00A0K";
}

std::vector<std::string> SweepWarnings(const TSweepSummary& summary) {
    std::vector<std::string> lines;
    if (!summary.unsolved.empty())
        lines.push_back(
            Substitute(Tr("中性条件を満たせなかった温度: %1"), {TemperatureRanges(summary.unsolved, summary.step)}));
    if (!summary.noSignChange.empty())
        lines.push_back(Substitute(Tr("探索範囲（Ev − 1 eV〜Ec + 1 eV）で電荷の釣り合いの符号が変わらなかった温度: %1"),
                                   {TemperatureRanges(summary.noSignChange, summary.step)}));
    if (!summary.notComputable.empty())
        lines.push_back(
            Substitute(Tr("計算できなかった温度（密度が負か数でない、またはフェルミ・ディラック積分が求まらない）: %1"),
                       {TemperatureRanges(summary.notComputable, summary.step)}));
    if (!summary.rough.empty())
        lines.push_back(Substitute(Tr("概算の温度（許容誤差がキャリア密度に比べて大きい）: %1"),
                                   {TemperatureRanges(summary.rough, summary.step)}));
    if (!summary.nearBandEdge.empty())
        lines.push_back(Substitute(Tr("ボルツマン近似が使えない温度（Ef がバンド端から 3kT 以内）: "
                                      "%1。フェルミ・ディラック統計を使ってください"),
                                   {TemperatureRanges(summary.nearBandEdge, summary.step)}));
    return lines;
}

std::string DescribeSweep(const TSweepSummary& summary, const TModel& model, char decimalSeparator) {
    const std::string count = std::to_string(summary.temperatures);
    // Short enough for one line of the window's status label.
    std::string text =
        summary.Solved() == summary.temperatures
            ? Substitute(Tr("全 %1 点で中性条件を満たしました"), {count})
            : Substitute(Tr("%1/%2 点で中性条件を満たしました"), {std::to_string(summary.Solved()), count});
    if (const std::string words = DescribeModel(model, decimalSeparator); !words.empty())
        text += "\n" + words;
    for (const std::string& line : SweepWarnings(summary))
        text += "\n" + line;
    return text;
}
