// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/LineToDraw.h"

#include "plot/Decimation.h"
#include "plot/LineClip.h"

bool ThinsLine(std::size_t points, const TPlotFrame& frame, bool thinning) {
    return thinning && static_cast<double>(points) > kPointsPerColumn * frame.width;
}

std::vector<TChartPoint> LineToDraw(const std::vector<TChartPoint>& plotted, const TPlotFrame& frame, bool thinning) {
    const TClipBox box = ClipBoxAround(frame.xMin, frame.xMax, frame.yMin, frame.yMax);
    if (!ThinsLine(plotted.size(), frame, thinning))
        return ClipPolyline(plotted, box);
    std::vector<TChartPoint> thinned;
    for (std::size_t i : DecimateByColumn(plotted, frame))
        thinned.push_back(plotted[i]);
    return ClipPolyline(thinned, box);
}

std::vector<TChartPoint> MarkersToDraw(const std::vector<TChartPoint>& plotted, const TPlotFrame& frame) {
    std::vector<TChartPoint> inside;
    for (const TChartPoint& p : plotted)
        if (frame.Shows(p.x, p.y))
            inside.push_back(p);
    return inside;
}
