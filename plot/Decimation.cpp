// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/Decimation.h"

#include <algorithm>
#include <cmath>

namespace {

// The up to four points of one pixel column.
struct TPixelColumn {
    double index = 0;
    std::size_t first = 0, last = 0, lowest = 0, highest = 0;

    void Start(double column, std::size_t i) {
        index = column;
        first = last = lowest = highest = i;
    }
    void Add(std::span<const TChartPoint> points, std::size_t i) {
        last = i;
        if (points[i].y < points[lowest].y)
            lowest = i;
        if (points[i].y > points[highest].y)
            highest = i;
    }
    void AppendTo(std::vector<std::size_t>& kept) const {
        std::size_t four[] = {first, lowest, highest, last};
        std::sort(std::begin(four), std::end(four));
        for (std::size_t i : four)
            if (kept.empty() || kept.back() != i)
                kept.push_back(i);
    }
};

} // namespace

std::vector<std::size_t> DecimateByColumn(std::span<const TChartPoint> points, const TPlotFrame& frame) {
    std::vector<std::size_t> kept;
    const bool usable = frame.xMin < frame.xMax && std::isfinite(frame.xMin) && std::isfinite(frame.xMax)
                        && frame.width > 0.0 && std::isfinite(frame.width) && std::isfinite(frame.left);
    if (!usable) {
        kept.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            kept[i] = i;
        return kept;
    }

    // The chart clips its line to the pixels the plot area touches; one
    // column more on each side is still thinned column by column.
    const double firstColumn = std::floor(frame.left) - 1.0;
    const double lastColumn = std::floor(frame.left + frame.width) + 1.0;

    // Left of those: only the last point, which the line runs in from.
    std::size_t i = 0;
    while (i < points.size() && std::floor(frame.PixelX(points[i].x)) < firstColumn)
        ++i;
    if (i > 0)
        kept.push_back(i - 1);

    TPixelColumn column;
    bool open = false;
    for (; i < points.size(); ++i) {
        const double at = std::floor(frame.PixelX(points[i].x));
        if (at > lastColumn)
            break;
        if (open && at == column.index) {
            column.Add(points, i);
            continue;
        }
        if (open)
            column.AppendTo(kept);
        column.Start(at, i);
        open = true;
    }
    if (open)
        column.AppendTo(kept);

    // Right of them: only the first point, which the line runs out to.
    if (i < points.size())
        kept.push_back(i);
    return kept;
}
