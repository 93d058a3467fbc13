// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which ranges a chart's axes show: fitted to the data, or zoomed into a
// rectangle the user dragged. Plotted units throughout (log10 of the values
// on a logarithmic y axis).

#include <optional>

#include "plot/PlotFrame.h"
#include "plot/PlottedPoint.h"

// The extent of the data: x over every point with a finite x (a value a
// logarithmic axis cannot draw still has its place across), y over the
// plotted points. Empty until something is added.
struct TDataExtent {
    double xMin = INFINITY, xMax = -INFINITY;
    double yMin = INFINITY, yMax = -INFINITY;

    void AddX(double x);
    void AddY(double plottedY);
    bool HasX() const { return xMin <= xMax; }
    bool HasY() const { return yMin <= yMax; }
};

// What the axes show.
struct TViewRanges {
    double xLow = 0.0, xHigh = 1.0, yLow = 0.0, yHigh = 1.0;
    friend bool operator==(const TViewRanges&, const TViewRanges&) = default;
};

struct TAxisFit {
    TViewRanges view;
    double xStep = 0.0; // between linear ticks
    double yStep = 0.0; // 0 on a logarithmic axis: the decades label themselves
    // Powers of two the plotted values are multiplied by before a chart
    // sees them (1 but for values near the double limits): see PlotScaleFor.
    double xScale = 1.0;
    double yScale = 1.0;
};

// Nice ranges around the data; an empty chart shows 0…100 across and
// 1e0…1e20 or 0…1 up.
TAxisFit FitAxes(const TDataExtent& extent, TAxisScale scale);

// The ranges of the pixel rectangle [left, right] x [top, bottom] of
// frame's plot area, clipped to it, with their tick steps; nothing for a
// rectangle under four pixels either way (a click, not a drag) or one
// narrower than a double can tell apart.
struct TZoom {
    TViewRanges view;
    double xStep = 0.0;
    double yStep = 0.0;
};
std::optional<TZoom> ZoomInto(const TPlotFrame& frame, double left, double top, double right, double bottom);
