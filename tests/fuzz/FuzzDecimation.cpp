// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// DecimateByColumn, the thinning of a long series to what the screen shows
// of it, against the full drawing:
//   - the kept indices ascend, each once, and start and end where the
//     visible run does;
//   - in every pixel column of the plot area, and in the one on either
//     side that the chart's clipping may still show, the thinned line
//     covers exactly the heights the whole line covers (its points there
//     and the segments running through), so both draw the same pixels.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "FuzzCheck.h"
#include "PlotInput.h"
#include "plot/Decimation.h"

namespace {

// Per pixel column: the lowest and highest screen height the polyline
// through points[path[0]], points[path[1]], ... reaches inside it.
using TCoverage = std::map<double, std::pair<double, double>>;

void Cover(TCoverage& coverage, double column, double y) {
    auto [at, added] = coverage.try_emplace(column, y, y);
    if (!added) {
        at->second.first = std::min(at->second.first, y);
        at->second.second = std::max(at->second.second, y);
    }
}

TCoverage Drawn(const std::vector<TChartPoint>& points, const std::vector<std::size_t>& path, const TPlotFrame& frame,
                double firstColumn, double lastColumn) {
    TCoverage coverage;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const double ax = frame.PixelX(points[path[k]].x), ay = frame.PixelY(points[path[k]].y);
        const double column = std::floor(ax);
        if (column >= firstColumn && column <= lastColumn)
            Cover(coverage, column, ay);
        if (k + 1 == path.size())
            break;
        // Where the segment to the next point crosses column borders.
        const double bx = frame.PixelX(points[path[k + 1]].x), by = frame.PixelY(points[path[k + 1]].y);
        for (double border = std::max(column + 1.0, firstColumn); border <= std::min(std::floor(bx), lastColumn + 1.0);
             border += 1.0) {
            const double y = ay + (by - ay) * ((border - ax) / (bx - ax));
            if (border - 1.0 >= firstColumn)
                Cover(coverage, border - 1.0, y);
            if (border <= lastColumn)
                Cover(coverage, border, y);
        }
    }
    return coverage;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TPlotInput input(data, size);
    const TPlotFrame frame = input.Frame();
    const std::vector<TChartPoint> points = input.Points(frame);
    for (const TChartPoint& p : points)
        if (!std::isfinite(frame.PixelX(p.x)) || !std::isfinite(frame.PixelY(p.y)))
            return 0;
    // A column border needs room between whole pixel numbers.
    if (!(std::fabs(frame.PixelX(points.empty() ? 0.0 : points.back().x)) < 1e12))
        return 0;

    const std::vector<std::size_t> kept = DecimateByColumn(points, frame);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        FUZZ_CHECK(kept[k] < points.size());
        FUZZ_CHECK(k == 0 || kept[k] > kept[k - 1]);
    }
    if (points.empty()) {
        FUZZ_CHECK(kept.empty());
        return 0;
    }

    std::vector<std::size_t> all(points.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    const double firstColumn = std::floor(frame.left) - 1.0;
    const double lastColumn = std::floor(frame.left + frame.width) + 1.0;
    const TCoverage whole = Drawn(points, all, frame, firstColumn, lastColumn);
    const TCoverage thinned = Drawn(points, kept, frame, firstColumn, lastColumn);
    FUZZ_CHECK(whole == thinned);
    return 0;
}
