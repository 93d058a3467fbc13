// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Thinning a long series to what a screen can show of it. Within one pixel
// column the line covers every height between the lowest and the highest
// point there, and it enters at the column's first point and leaves at its
// last; those four points draw the same pixels as all of them. Kept points
// are returned as indices, so the caller picks what to copy.

#include <cstddef>
#include <span>
#include <vector>

#include "plot/ChartPoint.h"
#include "plot/PlotFrame.h"

// points: finite, in ascending x. Returns the indices, ascending, of the
// first, last, lowest and highest point of each pixel column of frame's
// plot area (columns are whole pixels counted from the frame's origin, so
// a plot area starting mid-pixel still splits where the screen does), and
// of the column on either side of it, which the chart's clipping may still
// show. Of the points beyond those only the nearest on each side is kept:
// it carries the line to the edge. A frame without a usable x range or
// width keeps everything.
std::vector<std::size_t> DecimateByColumn(std::span<const TChartPoint> points, const TPlotFrame& frame);
