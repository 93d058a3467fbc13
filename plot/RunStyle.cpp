// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/RunStyle.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/Messages.h"

namespace {

std::uint8_t TowardsWhite(std::uint8_t channel, double share) {
    return static_cast<std::uint8_t>(std::lround(channel + (255.0 - channel) * share));
}

} // namespace

TRgb RunColour(std::size_t run) {
    if (run == 0)
        return kFirstRunColour;
    return kRunPalette[(run - 1) % std::size(kRunPalette)];
}

TRunStyle RunStyle(std::size_t run, std::size_t runCount) {
    const TRgb colour = RunColour(run);
    if (runCount <= kNamedRuns || run >= runCount - kNamedRuns)
        return {colour, kNamedWidth, true};
    const TRgb pale{TowardsWhite(colour.red, kOlderPaleness), TowardsWhite(colour.green, kOlderPaleness),
                    TowardsWhite(colour.blue, kOlderPaleness)};
    return {pale, kOlderWidth, false};
}

TLegendChoice ChooseLegend(std::size_t runCount) {
    TLegendChoice choice;
    if (runCount < 2)
        return choice;
    const std::size_t first = runCount > kNamedRuns ? runCount - kNamedRuns : 0;
    for (std::size_t run = first; run < runCount; ++run)
        choice.named.push_back(run);
    choice.others = first;
    return choice;
}

std::string OtherRunsLabel(std::size_t others) { return Substitute(Tr("ほか %1 件"), {std::to_string(others)}); }

TLegendLayout LayOutLegend(const std::vector<double>& entryWidths, double available, double rowHeight,
                           double columnGap) {
    TLegendLayout layout;
    if (entryWidths.empty())
        return layout;
    available = std::max(available, 0.0);
    const double widest = std::min(*std::max_element(entryWidths.begin(), entryWidths.end()), available);
    // c columns take c * widest + (c - 1) * gap.
    std::size_t columns = 1;
    if (widest + columnGap > 0.0)
        columns = static_cast<std::size_t>(std::max(1.0, std::floor((available + columnGap) / (widest + columnGap))));
    columns = std::min(columns, entryWidths.size());
    layout.columns = columns;
    layout.rows = (entryWidths.size() + columns - 1) / columns;
    for (std::size_t i = 0; i < entryWidths.size(); ++i) {
        const double column = static_cast<double>(i % columns);
        const double row = static_cast<double>(i / columns);
        layout.places.push_back({column * (widest + columnGap), row * rowHeight, std::min(entryWidths[i], widest)});
    }
    layout.width = static_cast<double>(columns) * widest + static_cast<double>(columns - 1) * columnGap;
    layout.height = static_cast<double>(layout.rows) * rowHeight;
    return layout;
}
