// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which run's point the mouse is on, among the shown runs of a chart: the
// hit test of plot/NearestPoint.h on each run's line, the nearest point on
// screen winning, and of points equally near the newest run's, the one
// drawn on top.

#include <cstddef>
#include <optional>

#include "plot/PlotFrame.h"

class TRunSet;

struct TRunPoint {
    std::size_t run = 0;
    std::size_t index = 0; // in the run's plotted points
};

std::optional<TRunPoint> NearestRunPoint(const TRunSet& runs, std::size_t line, const TPlotFrame& frame, double px,
                                         double py, double radius);
