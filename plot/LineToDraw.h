// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A run's line as a chart draws it, the same for a line series and for the
// older runs' picture: given as it is, or, where it holds more points than
// the plot's pixel columns can show, thinned to what each column shows
// (plot/Decimation.h), which draws the same pixels; then cut to the view
// in double precision (plot/LineClip.h), so that a segment to a point far
// beyond the view stays straight.

#include <vector>

#include "plot/ChartPoint.h"
#include "plot/PlotFrame.h"

// Thinning pays only past this many points per pixel column: up to there
// the line keeps every point.
inline constexpr double kPointsPerColumn = 4.0;

// Whether a line of that many points is thinned in frame (whose width is
// in the pixels it is drawn in); never while thinning is off, the
// reference the thinned drawing is checked against.
bool ThinsLine(std::size_t points, const TPlotFrame& frame, bool thinning);

// plotted: the drawable points in plotted units, in ascending x.
std::vector<TChartPoint> LineToDraw(const std::vector<TChartPoint>& plotted, const TPlotFrame& frame, bool thinning);

// A run drawn as markers alone (a measurement): the points inside the view,
// every one of them; none is thinned, and none is moved to the view's edge
// as a cut line's ends are.
std::vector<TChartPoint> MarkersToDraw(const std::vector<TChartPoint>& plotted, const TPlotFrame& frame);
