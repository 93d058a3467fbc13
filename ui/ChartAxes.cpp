// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChartAxes.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>

#include <algorithm>

#include "plot/AxisRanges.h"
#include "plot/AxisTicks.h"
#include "ui/CategoryLabels.h"
#include "ui/ChartFactory.h"

namespace {

// A logarithmic axis's labels need this much height each, or the chart
// library cuts them to "...": a plot of 364 pixels, the single chart's,
// keeps the 15 it always had.
constexpr double kPixelsPerDecadeLabel = 24.0;

} // namespace

TChartAxes::TChartAxes(QChart& chart, const QString& yTitle, TAxisScale scale, char decimalSeparator)
    : chart_(chart), scale_(scale), decimalSeparator_(decimalSeparator) {
    x_ = CreateLabelledAxis(QStringLiteral("1000/T [1/K]"));
    y_ = CreateLabelledAxis(yTitle);
    chart_.addAxis(x_, Qt::AlignBottom);
    chart_.addAxis(y_, Qt::AlignLeft);
}

void TChartAxes::Fit(const TDataExtent& extent) {
    const TAxisFit fit = FitAxes(extent, scale_);
    xScale_ = fit.xScale;
    yScale_ = fit.yScale;
    SetRanges(fit.view, fit.xStep, fit.yStep);
}

bool TChartAxes::ZoomTo(const QRectF& rect) {
    const std::optional<TZoom> zoom = ZoomInto(Frame(1.0), rect.left(), rect.top(), rect.right(), rect.bottom());
    if (!zoom)
        return false;
    zoomed_ = true;
    SetRanges(zoom->view, zoom->xStep, zoom->yStep);
    return true;
}

TPlotFrame TChartAxes::Frame(double pixelsPerUnit) const {
    TPlotFrame frame;
    frame.xMin = x_->min() / xScale_;
    frame.xMax = x_->max() / xScale_;
    frame.yMin = y_->min() / yScale_;
    frame.yMax = y_->max() / yScale_;
    const QRectF area = chart_.plotArea();
    frame.left = area.left() * pixelsPerUnit;
    frame.top = area.top() * pixelsPerUnit;
    frame.width = area.width() * pixelsPerUnit;
    frame.height = area.height() * pixelsPerUnit;
    return frame;
}

int TChartAxes::DecadeLabelsForHeight() const {
    const double height = chart_.plotArea().height();
    if (!(height > 0.0))
        return kMaxDecadeLabels; // not laid out yet
    return std::clamp(static_cast<int>(height / kPixelsPerDecadeLabel), 3, kMaxDecadeLabels);
}

void TChartAxes::FollowPlotArea() {
    if (scale_ == TAxisScale::Logarithmic && DecadeLabelsForHeight() != decadeLabels_) {
        decadeLabels_ = DecadeLabelsForHeight();
        SetCategories(y_, LogAxisTicks(view_.yLow, view_.yHigh, decimalSeparator_, decadeLabels_), yScale_);
    }
}

void TChartAxes::SetRanges(const TViewRanges& view, double xStep, double yStep) {
    SetAxisRange(x_, view.xLow * xScale_, view.xHigh * xScale_);
    SetAxisRange(y_, view.yLow * yScale_, view.yHigh * yScale_);
    // As few ticks as let every label stand whole beside its neighbours
    // (a zoomed range's long labels): measured in the axes' own font, on
    // the plot area as it is laid out (none yet: the ticks as they are).
    const QRectF area = chart_.plotArea();
    const QFontMetricsF xMetrics(x_->labelsFont());
    const QFontMetricsF yMetrics(y_->labelsFont());
    const auto pixelsPerUnit = [](double pixels, double low, double high) {
        return (pixels / 2) / (high / 2 - low / 2);
    };
    SetCategories(x_,
                  LinearAxisTicksThatFit(view.xLow, view.xHigh, xStep, decimalSeparator_,
                                         pixelsPerUnit(area.width(), view.xLow, view.xHigh),
                                         [&](const std::string& label) {
                                             return xMetrics.horizontalAdvance(QString::fromStdString(label));
                                         }),
                  xScale_);
    view_ = view;
    decadeLabels_ = DecadeLabelsForHeight();
    SetCategories(y_,
                  scale_ == TAxisScale::Logarithmic
                      ? LogAxisTicks(view.yLow, view.yHigh, decimalSeparator_, decadeLabels_)
                      : LinearAxisTicksThatFit(view.yLow, view.yHigh, yStep, decimalSeparator_,
                                               pixelsPerUnit(area.height(), view.yLow, view.yHigh),
                                               [&](const std::string&) { return yMetrics.height(); }),
                  yScale_);
}
