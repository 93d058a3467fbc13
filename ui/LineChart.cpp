// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LineChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLineSeries>

#include <algorithm>
#include <cmath>

#include "plot/AxisTicks.h"
#include "plot/Decimation.h"
#include "plot/LineClip.h"
#include "plot/NearestPoint.h"
#include "ui/ChartFactory.h"

namespace {

// Thinning pays only past this many points per pixel column: up to there
// the view gets every point.
constexpr double kPointsPerColumn = 4.0;
// How near the line, in pixels, the mouse has to be for a hover tip.
constexpr double kHoverRadius = 6.0;
// Before the chart is first laid out its plot area is unknown: thin for a
// generous width meanwhile; the layout redraws with the real one.
constexpr double kUnknownWidth = 2048.0;

// Gives a category axis its labels at positions (times scale), unless it
// has them already: each change lays the chart out again. An axis without
// any category loses its labels and title altogether, so one always stays.
void SetCategories(QCategoryAxis* axis, TAxisTicks ticks, double scale) {
    for (double& p : ticks.positions)
        p *= scale;
    if (ticks.positions.empty()) {
        ticks.positions.push_back(axis->min() / 2 + axis->max() / 2);
        ticks.labels.emplace_back();
    }
    QStringList labels;
    for (const std::string& label : ticks.labels)
        labels << QString::fromStdString(label);

    const QStringList current = axis->categoriesLabels();
    bool same = current == labels;
    for (qsizetype i = 0; same && i < current.size(); ++i)
        same = axis->endValue(current[i]) == ticks.positions[static_cast<std::size_t>(i)];
    if (same)
        return;
    for (const QString& label : current)
        axis->remove(label);
    // The first category starts below the view, so that no grid line marks
    // its start.
    axis->setStartValue(std::min(axis->min(), ticks.positions.front()) - (axis->max() / 2 - axis->min() / 2) * 2);
    for (qsizetype i = 0; i < labels.size(); ++i)
        axis->append(labels[i], ticks.positions[static_cast<std::size_t>(i)]);
}

void SetAxisRange(QCategoryAxis* axis, double low, double high) {
    if (axis->min() != low || axis->max() != high)
        axis->setRange(low, high);
}

} // namespace

TLineChart::TLineChart(QChartView* view, const QString& title, const QString& yTitle, TAxisScale scale,
                       char decimalSeparator)
    : scale_(scale), decimalSeparator_(decimalSeparator), view_(view) {
    chart_ = CreateTemperatureChart(title);
    series_ = CreateRedLineSeries();
    chart_->addSeries(series_);

    axisX_ = CreateLabelledAxis(QStringLiteral("1000/T [1/K]"));
    axisY_ = CreateLabelledAxis(yTitle);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    series_->attachAxis(axisX_);
    series_->attachAxis(axisY_);

    // A QChartView starts with a chart of its own and setChart() only lets
    // go of it, so it is deleted here or it would outlive the window.
    QChart* const replaced = view->chart();
    view->setChart(chart_); // the view owns the chart from here on
    if (replaced != chart_)
        delete replaced;
    view->setRenderHint(QPainter::Antialiasing, true);

    // A new size or a new layout of the axes moves the pixel columns.
    connect(chart_, &QChart::plotAreaChanged, this, [this] { Redraw(); });
    Refresh(); // an empty chart shows its axes over the default ranges
}

TLineChart::~TLineChart() = default;

void TLineChart::Append(double x, double y) {
    model_.Append(x, y);
    extent_.AddX(x);
    const std::optional<TChartPoint> plotted = PlottedPoint({x, y}, scale_);
    if (!plotted)
        return;
    pendingPlotted_.push_back(*plotted);
    extent_.AddY(plotted->y);
}

void TLineChart::Refresh() {
    if (!pendingPlotted_.empty())
        viewCurrent_ = false;
    MergeAppended(plotted_, pendingPlotted_, [](const TChartPoint& p) { return p.x; });
    if (!zoomed_)
        FitAxes();
    Redraw();
}

void TLineChart::Clear() {
    model_.Clear();
    plotted_.clear();
    pendingPlotted_.clear();
    extent_ = {};
    zoomed_ = false;
    viewCurrent_ = false;
    Refresh();
}

void TLineChart::FitAxes() {
    const TAxisFit fit = ::FitAxes(extent_, scale_);
    if (fit.xScale != xScale_ || fit.yScale != yScale_)
        viewCurrent_ = false;
    xScale_ = fit.xScale;
    yScale_ = fit.yScale;
    SetRanges(fit.view, fit.xStep, fit.yStep);
}

void TLineChart::SetRanges(const TViewRanges& view, double xStep, double yStep) {
    if (axisX_->min() != view.xLow * xScale_ || axisX_->max() != view.xHigh * xScale_
        || axisY_->min() != view.yLow * yScale_ || axisY_->max() != view.yHigh * yScale_)
        viewCurrent_ = false; // the line is cut to the view it was drawn for
    SetAxisRange(axisX_, view.xLow * xScale_, view.xHigh * xScale_);
    SetAxisRange(axisY_, view.yLow * yScale_, view.yHigh * yScale_);
    // As few ticks as let every label stand whole beside its neighbours
    // (a zoomed range's long labels): measured in the axes' own font, on
    // the plot area as it is laid out (none yet: the ticks as they are).
    const QRectF area = chart_->plotArea();
    const QFontMetricsF xMetrics(axisX_->labelsFont());
    const QFontMetricsF yMetrics(axisY_->labelsFont());
    const auto pixelsPerUnit = [](double pixels, double low, double high) {
        return (pixels / 2) / (high / 2 - low / 2);
    };
    SetCategories(axisX_,
                  LinearAxisTicksThatFit(view.xLow, view.xHigh, xStep, decimalSeparator_,
                                         pixelsPerUnit(area.width(), view.xLow, view.xHigh),
                                         [&](const std::string& label) {
                                             return xMetrics.horizontalAdvance(QString::fromStdString(label));
                                         }),
                  xScale_);
    SetCategories(axisY_,
                  scale_ == TAxisScale::Logarithmic
                      ? LogAxisTicks(view.yLow, view.yHigh, decimalSeparator_)
                      : LinearAxisTicksThatFit(view.yLow, view.yHigh, yStep, decimalSeparator_,
                                               pixelsPerUnit(area.height(), view.yLow, view.yHigh),
                                               [&](const std::string&) { return yMetrics.height(); }),
                  yScale_);
}

void TLineChart::ZoomTo(const QRectF& rect) {
    const std::optional<TZoom> zoom = ZoomInto(Frame(1.0), rect.left(), rect.top(), rect.right(), rect.bottom());
    if (!zoom)
        return;
    zoomed_ = true;
    SetRanges(zoom->view, zoom->xStep, zoom->yStep);
    Redraw();
}

void TLineChart::ResetZoom() {
    zoomed_ = false;
    Refresh();
}

void TLineChart::SetPixelScale(double scale) {
    pixelScale_ = scale;
    Redraw();
}

void TLineChart::SetThinning(bool on) {
    thinning_ = on;
    Redraw();
}

TPlotFrame TLineChart::Frame(double pixelsPerUnit) const {
    TPlotFrame frame;
    frame.xMin = axisX_->min() / xScale_;
    frame.xMax = axisX_->max() / xScale_;
    frame.yMin = axisY_->min() / yScale_;
    frame.yMax = axisY_->max() / yScale_;
    const QRectF area = chart_->plotArea();
    frame.left = area.left() * pixelsPerUnit;
    frame.top = area.top() * pixelsPerUnit;
    frame.width = area.width() * pixelsPerUnit;
    frame.height = area.height() * pixelsPerUnit;
    return frame;
}

void TLineChart::Redraw() {
    TPlotFrame frame = Frame(view_->devicePixelRatioF() * pixelScale_);
    if (!(frame.width > 0.0)) {
        frame.left = 0.0;
        frame.width = kUnknownWidth * pixelScale_;
    }
    const bool thin = thinning_ && static_cast<double>(plotted_.size()) > kPointsPerColumn * frame.width;
    if (!thin && viewCurrent_)
        return; // every point is on the view already
    std::vector<TChartPoint> line;
    if (thin) {
        const std::vector<std::size_t> kept = DecimateByColumn(plotted_, frame);
        line.reserve(kept.size());
        for (std::size_t i : kept)
            line.push_back(plotted_[i]);
    }
    // Cut to the view before Qt maps it to pixels, so that a segment to a
    // point far beyond the view stays straight.
    line = ClipPolyline(thin ? line : plotted_, ClipBoxAround(frame.xMin, frame.xMax, frame.yMin, frame.yMax));
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.size()));
    for (const TChartPoint& p : line)
        points.append(QPointF(p.x * xScale_, p.y * yScale_));
    viewCurrent_ = !thin;
    series_->replace(points);
}

double TLineChart::ValueOf(std::size_t index) const {
    const TChartPoint& plotted = plotted_[index];
    if (scale_ == TAxisScale::Linear)
        return plotted.y;
    // The model holds the value itself; log10 of it is what was plotted.
    const std::vector<TChartPoint>& points = model_.Points();
    const auto [from, to] = std::equal_range(points.begin(), points.end(), TChartPoint{plotted.x, 0.0},
                                             [](const TChartPoint& a, const TChartPoint& b) { return a.x < b.x; });
    for (auto p = from; p != to; ++p)
        if (p->y > 0.0 && std::log10(p->y) == plotted.y)
            return p->y;
    return std::pow(10.0, plotted.y);
}

std::optional<QString> TLineChart::ToolTipAt(const QPointF& position) const {
    const std::optional<std::size_t> index =
        NearestPointOnLine(plotted_, Frame(1.0), position.x(), position.y(), kHoverRadius);
    if (!index)
        return std::nullopt;
    return QString::fromStdString(PointToolTip(plotted_[*index].x, ValueOf(*index), quantity_,
                                               scale_ == TAxisScale::Logarithmic, decimalSeparator_));
}
