// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ResidualChart.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "ui/ChartFactory.h"

namespace {

constexpr qreal kResidualMarkerSize = 6.0;

QValueAxis* Axis(const QString& title) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleFont(ChartFont(11));
    axis->setLabelsFont(ChartFont(11));
    axis->setTitleBrush(QBrush(Qt::black));
    axis->setLabelsBrush(QBrush(Qt::black));
    return axis;
}

// A range about the values with a little room, never empty.
std::pair<double, double> Padded(double low, double high, double least) {
    if (!(high - low > least)) {
        const double middle = (low + high) / 2.0;
        low = middle - least / 2.0;
        high = middle + least / 2.0;
    }
    const double pad = 0.08 * (high - low);
    return {low - pad, high + pad};
}

} // namespace

TResidualChart::TResidualChart(QWidget* parent) : QChartView(parent) {
    QChart* chart = CreateTemperatureChart(QString());
    chart->setMargins(QMargins(2, 2, 2, 2));
    fitted_ = new QScatterSeries;
    fitted_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    fitted_->setMarkerSize(kResidualMarkerSize);
    fitted_->setColor(QColor(0, 114, 178));
    fitted_->setBorderColor(QColor(0, 114, 178));
    excluded_ = new QScatterSeries;
    excluded_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    excluded_->setMarkerSize(kResidualMarkerSize);
    excluded_->setColor(Qt::transparent);
    excluded_->setBorderColor(QColor(150, 150, 150));
    zero_ = new QLineSeries;
    zero_->setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    x_ = Axis(tr("1000/T [1/K]"));
    y_ = Axis(tr("残差"));
    y_->setLabelFormat(QStringLiteral("%.2g"));
    chart->addAxis(x_, Qt::AlignBottom);
    chart->addAxis(y_, Qt::AlignLeft);
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{zero_, excluded_, fitted_}) {
        chart->addSeries(series);
        series->attachAxis(x_);
        series->attachAxis(y_);
    }
    // A QChartView starts with a chart of its own, which setChart() only
    // lets go of: deleted here, or it would outlive the view.
    QChart* const replaced = this->chart();
    setChart(chart);
    if (replaced != chart)
        delete replaced;
    setRenderHint(QPainter::Antialiasing);
    // A picture to look at, with nothing to do by keyboard or mouse.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setInteractive(false);
    Clear();
}

void TResidualChart::SetResiduals(const std::vector<TFitResidual>& residuals) {
    QList<QPointF> in, out;
    double xLow = 1.0, xHigh = 0.0, yLow = 0.0, yHigh = 0.0;
    bool any = false;
    for (const TFitResidual& r : residuals) {
        if (!std::isfinite(r.residual) || !(r.T > 0.0))
            continue;
        const QPointF point(1000.0 / r.T, r.residual);
        (r.fitted ? in : out).append(point);
        xLow = any ? std::min(xLow, point.x()) : point.x();
        xHigh = any ? std::max(xHigh, point.x()) : point.x();
        yLow = std::min(yLow, point.y());
        yHigh = std::max(yHigh, point.y());
        any = true;
    }
    fitted_->replace(in);
    excluded_->replace(out);
    auto [x0, x1] = any ? Padded(xLow, xHigh, 1e-3) : std::pair(0.0, 1.0);
    // 1000/T is never negative: the room left of the hottest point stops at 0.
    x0 = std::max(x0, 0.0);
    // Symmetric about zero, so that a trend to one side shows.
    const double reach = std::max(std::fabs(yLow), std::fabs(yHigh));
    const auto [y0, y1] = Padded(-reach, reach, 0.02);
    x_->setRange(x0, x1);
    x_->applyNiceNumbers();
    y_->setRange(y0, y1);
    zero_->replace({QPointF(x_->min(), 0.0), QPointF(x_->max(), 0.0)});
}
