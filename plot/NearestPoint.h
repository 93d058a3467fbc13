// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which point of a series the mouse is on: the hit test behind the charts'
// hover tips, on plain points and pixels.

#include <cstddef>
#include <optional>
#include <span>

#include "plot/ChartPoint.h"
#include "plot/PlotFrame.h"

// points: finite, in ascending x, in the units of frame. When the pixel
// (px, py) lies within radius pixels of the line joining the points (or of
// a point), returns the index of the point nearest to it on screen; none
// when the mouse is away from the line or outside the plot area.
std::optional<std::size_t> NearestPointOnLine(std::span<const TChartPoint> points, const TPlotFrame& frame, double px,
                                              double py, double radius);
