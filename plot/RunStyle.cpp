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
    return LayOutLegendRows(
        entryWidths, available, [rowHeight](std::size_t, double) { return rowHeight; }, 0.0, columnGap);
}

TLegendLayout LayOutLegendRows(const std::vector<double>& entryWidths, double available, const TEntryHeight& heightOf,
                               double rowGap, double columnGap) {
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
    double top = 0.0;
    for (std::size_t row = 0; row < layout.rows; ++row) {
        double tallest = 0.0;
        for (std::size_t i = row * columns; i < std::min(entryWidths.size(), (row + 1) * columns); ++i) {
            const double column = static_cast<double>(i % columns);
            const double height = heightOf(i, widest);
            tallest = std::max(tallest, height);
            layout.places.push_back({column * (widest + columnGap), top, std::min(entryWidths[i], widest), height});
        }
        top += tallest + (row + 1 < layout.rows ? rowGap : 0.0);
    }
    layout.width = static_cast<double>(columns) * widest + static_cast<double>(columns - 1) * columnGap;
    layout.height = top;
    return layout;
}

namespace {

// The entries down columns width wide, the next column begun where an entry
// would end past columnHeight (each column takes one entry at least).
TLegendLayout FillColumns(const std::vector<double>& entryWidths, double width, double columnHeight,
                          const TEntryHeight& heightOf, double rowGap, double columnGap) {
    TLegendLayout layout;
    double top = 0.0;
    std::size_t column = 0;
    std::size_t inColumn = 0;
    for (std::size_t i = 0; i < entryWidths.size(); ++i) {
        const double height = heightOf(i, width);
        if (inColumn > 0 && top + rowGap + height > columnHeight) {
            ++column;
            top = 0.0;
            inColumn = 0;
        }
        if (inColumn > 0)
            top += rowGap;
        layout.places.push_back(
            {static_cast<double>(column) * (width + columnGap), top, std::min(entryWidths[i], width), height});
        top += height;
        ++inColumn;
        layout.height = std::max(layout.height, top);
        layout.rows = std::max(layout.rows, inColumn);
    }
    layout.columns = column + 1;
    layout.width = static_cast<double>(layout.columns) * width + static_cast<double>(column) * columnGap;
    return layout;
}

} // namespace

std::optional<TLegendLayout> LayOutLegendColumns(const std::vector<double>& entryWidths, double leastColumn,
                                                 double maxWidth, double availableHeight, const TEntryHeight& heightOf,
                                                 double rowGap, double columnGap) {
    if (entryWidths.empty())
        return TLegendLayout{};
    const double widest = *std::max_element(entryWidths.begin(), entryWidths.end());
    const double least = std::min(leastColumn, widest);
    const auto fits = [&](const TLegendLayout& layout, std::size_t columns) {
        return layout.columns <= columns && layout.height <= availableHeight;
    };
    std::optional<TLegendLayout> best;
    for (std::size_t columns = 1; columns <= entryWidths.size(); ++columns) {
        const double gaps = static_cast<double>(columns - 1) * columnGap;
        const double most = std::min(widest, (maxWidth - gaps) / static_cast<double>(columns));
        if (most < least)
            break;
        // A wider column wraps less: the narrowest that fits, to the pixel.
        TLegendLayout layout = FillColumns(entryWidths, most, availableHeight, heightOf, rowGap, columnGap);
        if (!fits(layout, columns))
            continue;
        double low = least, high = most;
        if (const TLegendLayout narrowest =
                FillColumns(entryWidths, least, availableHeight, heightOf, rowGap, columnGap);
            fits(narrowest, columns)) {
            layout = narrowest;
            high = low;
        }
        while (high - low > 1.0) {
            const double middle = std::floor((low + high) / 2);
            const TLegendLayout tried = FillColumns(entryWidths, middle, availableHeight, heightOf, rowGap, columnGap);
            if (fits(tried, columns)) {
                high = middle;
                layout = tried;
            } else {
                low = middle;
            }
        }
        if (!best || layout.width < best->width)
            best = layout;
        // More columns take at least their least widths and gaps.
        if (best->width <= static_cast<double>(columns + 1) * least + static_cast<double>(columns) * columnGap)
            break;
    }
    return best;
}
