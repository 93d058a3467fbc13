// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/NearestRunPoint.h"

#include <cmath>

#include "plot/NearestPoint.h"
#include "plot/RunSet.h"

std::optional<TRunPoint> NearestRunPoint(const TRunSet& runs, std::size_t line, const TPlotFrame& frame, double px,
                                         double py, double radius) {
    std::optional<TRunPoint> best;
    double bestDistance = INFINITY;
    for (std::size_t run = runs.Count(); run-- > 0;) {
        if (!runs.Visible(run))
            continue;
        const std::vector<TChartPoint>& plotted = runs.Plotted(run, line);
        const std::optional<std::size_t> index = NearestPointOnLine(plotted, frame, px, py, radius);
        if (!index)
            continue;
        const TChartPoint& p = plotted[*index];
        const double distance = std::hypot(frame.PixelX(p.x) - px, frame.PixelY(p.y) - py);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = TRunPoint{run, *index};
        }
    }
    return best;
}
