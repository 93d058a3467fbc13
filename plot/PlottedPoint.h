// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a value goes on a chart: the one rule for what can be drawn,
// shared by the charts and their tests.

#include <cmath>
#include <optional>

#include "plot/ChartPoint.h"

enum class TAxisScale { Linear, Logarithmic };

// The point as it is on a linear axis, or (x, log10 y) on a logarithmic
// one; nothing for a point the chart cannot draw (not finite, or not
// positive on a logarithmic axis).
inline std::optional<TChartPoint> PlottedPoint(const TChartPoint& p, TAxisScale scale) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return std::nullopt;
    if (scale == TAxisScale::Linear)
        return p;
    if (!(p.y > 0.0))
        return std::nullopt;
    return TChartPoint{p.x, std::log10(p.y)};
}
