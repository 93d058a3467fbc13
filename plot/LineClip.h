// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A line cut to what a view can show, before the chart library sees it.
// The library maps values to pixels in its own arithmetic, and a segment to
// a point far beyond the view (a Fermi level of ±1.797e308 on a zoomed
// chart) comes out of it bent. Cut here in double precision, every piece
// stays on its own straight line, and no coordinate is far from the view.

#include <vector>

#include "plot/ChartPoint.h"

// An axis-parallel box, in plotted units; min < max on both axes.
struct TClipBox {
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
};

// The box a view [xLow, xHigh] × [yLow, yHigh] clips its line to: the view
// grown by its own width and height on every side (within the doubles), so
// that the cut ends and the joins between pieces lie out of sight.
TClipBox ClipBoxAround(double xLow, double xHigh, double yLow, double yHigh);

// The polyline through points (finite, in order), clipped to box: each
// segment cut to its part inside the box, computed without overflow for
// any finite ends; where the line leaves the box and comes back, the
// pieces are joined along the box's edge (through its corners), which
// lies outside the view. Points inside are kept exactly.
std::vector<TChartPoint> ClipPolyline(const std::vector<TChartPoint>& points, const TClipBox& box);
