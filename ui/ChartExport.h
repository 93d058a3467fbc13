// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pictures of a chart as the user sees it: a PNG at the view's size or a
// multiple of it, an SVG at the view's size, or an image for the clipboard.

#include <QImage>
#include <QString>

class TLineChart;

enum class TImageFormat { Png, Svg };

// The chart drawn at scale times the view's size (the line thinned for
// that many columns, so nothing is lost at 2x).
QImage RenderChartImage(TLineChart& chart, double scale);

// Writes the picture beside path and renames it over path once complete,
// like the program's result files: an existing file is replaced only by a
// whole picture, and only when it is a regular file. False when it was not
// written.
bool WriteChartImage(TLineChart& chart, const QString& path, TImageFormat format, double scale);
