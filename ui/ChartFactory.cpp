// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChartFactory.h"

#include <QBrush>
#include <QCategoryAxis>
#include <QChart>
#include <QFont>
#include <QLineSeries>
#include <QPen>

#include "ui/FontSubstitutions.h"

QFont ChartFont(int pixelSize) {
    // The installed face directly: asked for by its designed name, Qt would
    // first have fontconfig search a fallback list for a face that is not
    // there, once per chart font.
    QFont font(InstalledFace(QStringLiteral("ＭＳ Ｐ明朝")));
    font.setPixelSize(pixelSize);
    return font;
}

namespace {

void StyleAxis(QAbstractAxis* axis, const QString& title) {
    axis->setTitleText(title);
    axis->setTitleFont(ChartFont());
    axis->setTitleBrush(QBrush(Qt::black));
    axis->setLabelsFont(ChartFont());
    axis->setLabelsBrush(QBrush(Qt::black));
}

} // namespace

QChart* CreateTemperatureChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(ChartFont());
    chart->setTitleBrush(QBrush(Qt::black));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setPlotAreaBackgroundBrush(QBrush(Qt::white));
    chart->setPlotAreaBackgroundPen(QPen(Qt::black));
    return chart;
}

QLineSeries* CreateRedLineSeries() {
    auto* series = new QLineSeries;
    series->setPen(QPen(Qt::red, 1));
    series->setPointsVisible(false);
    series->setPointLabelsVisible(false);
    return series;
}

QCategoryAxis* CreateLabelledAxis(const QString& title) {
    auto* axis = new QCategoryAxis;
    StyleAxis(axis, title);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

QPen PenOf(const TRunStyle& style) {
    return QPen(QColor(style.colour.red, style.colour.green, style.colour.blue), style.width);
}
