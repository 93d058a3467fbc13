// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Builds the charts' pieces with the look the program uses throughout:
// 2-D, no legend of Qt's, white back wall, a red line without marks, axis
// text in the Mincho face at 12 px, black.

#include <QFont>
#include <QPen>
#include <QString>

#include "plot/RunStyle.h"

class QChart;
class QLineSeries;
class QCategoryAxis;

QChart* CreateTemperatureChart(const QString& title);
QLineSeries* CreateRedLineSeries();
// An axis whose labels the program places itself, each on its value.
QCategoryAxis* CreateLabelledAxis(const QString& title);
// The charts' text face at pixelSize: titles and axes take 12 px, the
// legend and the landmarks' names less.
QFont ChartFont(int pixelSize = 12);
// The pen a run's line is drawn with.
QPen PenOf(const TRunStyle& style);
