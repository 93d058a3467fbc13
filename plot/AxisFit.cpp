// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/AxisFit.h"

#include <algorithm>
#include <cmath>

#include "plot/AxisRanges.h"

namespace {

// An empty chart still shows its axes, over these ranges.
constexpr double kDefaultXLow = 0.0, kDefaultXHigh = 100.0;
constexpr double kDefaultDecadeLow = 0.0, kDefaultDecadeHigh = 20.0;
constexpr double kDefaultLinearLow = 0.0, kDefaultLinearHigh = 1.0;

// Pixels: a smaller rectangle is a click, not a drag.
constexpr double kSmallestZoom = 4.0;

// Past the resolution of a double the view would stop moving.
bool Resolvable(double low, double high) {
    return low < high && high / 2 - low / 2 > 1e-12 * std::max(std::fabs(low), std::fabs(high));
}

} // namespace

void TDataExtent::AddX(double x) {
    if (std::isfinite(x)) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
    }
}

void TDataExtent::AddY(double plottedY) {
    yMin = std::min(yMin, plottedY);
    yMax = std::max(yMax, plottedY);
}

TAxisFit FitAxes(const TDataExtent& extent, TAxisScale scale) {
    TAxisFit fit;
    const double xLow = extent.HasX() ? extent.xMin : kDefaultXLow;
    const double xHigh = extent.HasX() ? extent.xMax : kDefaultXHigh;
    const TLinearRange x = NiceLinearRange(xLow, xHigh);
    fit.view.xLow = x.low;
    fit.view.xHigh = x.high;
    fit.xStep = NiceLinearStep(xLow, xHigh);

    if (scale == TAxisScale::Logarithmic) {
        const TDecadeRange decades = extent.HasY() ? DecadeRangeFor(extent.yMin, extent.yMax)
                                                   : DecadeRangeFor(kDefaultDecadeLow, kDefaultDecadeHigh);
        fit.view.yLow = decades.lowDecade;
        fit.view.yHigh = decades.highDecade;
    } else {
        const double yLow = extent.HasY() ? extent.yMin : kDefaultLinearLow;
        const double yHigh = extent.HasY() ? extent.yMax : kDefaultLinearHigh;
        const TLinearRange y = NiceLinearRange(yLow, yHigh);
        fit.view.yLow = y.low;
        fit.view.yHigh = y.high;
        fit.yStep = NiceLinearStep(yLow, yHigh);
    }
    fit.xScale = PlotScaleFor(fit.view.xLow, fit.view.xHigh);
    fit.yScale = scale == TAxisScale::Logarithmic ? 1.0 : PlotScaleFor(fit.view.yLow, fit.view.yHigh);
    return fit;
}

std::optional<TZoom> ZoomInto(const TPlotFrame& frame, double left, double top, double right, double bottom) {
    if (!frame.Valid())
        return std::nullopt;
    // The rectangle either way round, clipped to the plot area.
    const double l = std::max(std::min(left, right), frame.left);
    const double r = std::min(std::max(left, right), frame.left + frame.width);
    const double t = std::max(std::min(top, bottom), frame.top);
    const double b = std::min(std::max(top, bottom), frame.top + frame.height);
    if (r - l < kSmallestZoom || b - t < kSmallestZoom)
        return std::nullopt;
    TZoom zoom;
    zoom.view = {frame.ValueX(l), frame.ValueX(r), frame.ValueY(b), frame.ValueY(t)};
    if (!Resolvable(zoom.view.xLow, zoom.view.xHigh) || !Resolvable(zoom.view.yLow, zoom.view.yHigh))
        return std::nullopt;
    zoom.xStep = NiceTickStep(zoom.view.xLow, zoom.view.xHigh);
    zoom.yStep = NiceTickStep(zoom.view.yLow, zoom.view.yHigh);
    return zoom;
}
