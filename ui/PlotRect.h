// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>

#include "plot/PlotFrame.h"

// A plot frame's area (plot/PlotFrame.h) as a Qt rectangle, in the frame's
// own units: where the chart's items that draw over the plot paint.
inline QRectF PlotRect(const TPlotFrame& frame) { return QRectF(frame.left, frame.top, frame.width, frame.height); }
