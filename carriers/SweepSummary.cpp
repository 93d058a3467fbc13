// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/SweepSummary.h"

#include <algorithm>
#include <cmath>

#include "carriers/Material.h"
#include "carriers/TemperatureSweep.h"
#include "platform/NumberText.h"

namespace {

// "Not small" means the tolerance is more than this share of the densities.
constexpr double kRoughShare = 0.01;

} // namespace

bool IsRoughlySolved(const TCarrierPoint& point) {
    if (!point.converged)
        return false;
    const double largest =
        std::max({std::fabs(point.n), std::fabs(point.p), std::fabs(point.N_Dplus), std::fabs(point.N_Aminus)});
    return material::tolerance > kRoughShare * largest;
}

void TSweepSummary::Add(const TCarrierPoint& point) {
    ++temperatures;
    if (!point.converged)
        unsolved.push_back(point.T);
    else if (IsRoughlySolved(point))
        rough.push_back(point.T);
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
