// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LineChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>

#include <algorithm>
#include <cmath>

#include "ui/ChartFactory.h"
#include "ui/Decimation.h"
#include "ui/NearestPoint.h"

namespace {

// An empty chart still shows its axes, over these ranges.
constexpr double kDefaultXLow = 0.0, kDefaultXHigh = 100.0;
constexpr double kDefaultDecadeLow = 0.0, kDefaultDecadeHigh = 20.0;
constexpr double kDefaultLinearLow = 0.0, kDefaultLinearHigh = 1.0;

// Thinning pays only past this many points per pixel column: up to there
// the view gets every point.
constexpr double kPointsPerColumn = 4.0;
// How near the line, in pixels, the mouse has to be for a hover tip.
constexpr double kHoverRadius = 6.0;
// Before the chart is first laid out its plot area is unknown: thin for a
// generous width meanwhile; the layout redraws with the real one.
constexpr double kUnknownWidth = 2048.0;

// The ticks and labels of one axis, in plotted units.
struct TAxisLabels {
    std::vector<double> positions;
    QStringList labels;
};

TAxisLabels LinearLabels(double low, double high, double step, QChar separator) {
    TAxisLabels result;
    result.positions = LinearTicks(low, high, step);
    result.labels = LinearTickLabels(result.positions, step, separator);
    return result;
}

TAxisLabels LogLabels(double lowLog10, double highLog10, QChar separator) {
    TAxisLabels result;
    for (const TLogTick& tick : LogTicks(lowLog10, highLog10)) {
        result.positions.push_back(tick.log10Value);
        result.labels << LogTickLabel(tick.mantissa, tick.exponent, separator);
    }
    if (result.positions.size() >= 2)
        return result;
    // Zoomed into less than a mantissa step: label the values themselves.
    const double low = std::pow(10.0, lowLog10);
    const double high = std::pow(10.0, highLog10);
    TAxisLabels linear;
    if (std::isfinite(low) && std::isfinite(high) && low < high)
        linear = LinearLabels(low, high, NiceTickStep(low, high), separator);
    result = {};
    for (qsizetype i = 0; i < linear.labels.size(); ++i) {
        if (linear.positions[static_cast<std::size_t>(i)] > 0.0) {
            result.positions.push_back(std::log10(linear.positions[static_cast<std::size_t>(i)]));
            result.labels << linear.labels[i];
        }
    }
    return result;
}

// Gives a category axis its labels at positions, unless it has them
// already: each change lays the chart out again. An axis without any
// category loses its labels and title altogether, so one always stays.
void SetCategories(QCategoryAxis* axis, TAxisLabels labels, double scale) {
    for (double& p : labels.positions)
        p *= scale;
    if (labels.positions.empty()) {
        const double middle = axis->min() / 2 + axis->max() / 2;
        labels.positions.push_back(middle);
        labels.labels << QString();
    }
    QStringList current = axis->categoriesLabels();
    bool same = current == labels.labels;
    for (qsizetype i = 0; same && i < current.size(); ++i)
        same = axis->endValue(current[i]) == labels.positions[static_cast<std::size_t>(i)];
    if (same)
        return;
    for (const QString& label : current)
        axis->remove(label);
    // The first category starts below the view, so that no grid line marks
    // its start.
    axis->setStartValue(std::min(axis->min(), labels.positions.front()) - (axis->max() / 2 - axis->min() / 2) * 2);
    for (qsizetype i = 0; i < labels.labels.size(); ++i)
        axis->append(labels.labels[i], labels.positions[static_cast<std::size_t>(i)]);
}

// Where a point goes on a chart: as it is, or (x, log10 y) on a
// logarithmic one; nothing for a point the chart cannot draw (not finite,
// or not positive on a logarithmic axis).
std::optional<TChartPoint> PlottedPoint(const TChartPoint& p, TAxisScale scale) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return std::nullopt;
    if (scale == TAxisScale::Linear)
        return p;
    if (!(p.y > 0.0))
        return std::nullopt;
    return TChartPoint{p.x, std::log10(p.y)};
}

void SetAxisRange(QValueAxis* axis, double low, double high) {
    if (axis->min() != low || axis->max() != high)
        axis->setRange(low, high);
}

} // namespace

QVector<QPointF> VisiblePoints(const TSeriesModel& model, TAxisScale scale) {
    QVector<QPointF> visible;
    visible.reserve(static_cast<qsizetype>(model.Count()));
    for (const TChartPoint& p : model.Points())
        if (const std::optional<TChartPoint> plotted = PlottedPoint(p, scale))
            visible.append(QPointF(plotted->x, plotted->y));
    return visible;
}

TLineChart::TLineChart(QChartView* view, const QString& title, const QString& yTitle, TAxisScale scale,
                       char decimalSeparator)
    : scale_(scale), decimalSeparator_(decimalSeparator), view_(view) {
    Clear(); // the extents start empty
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
    if (std::isfinite(x)) {
        xMin_ = std::min(xMin_, x);
        xMax_ = std::max(xMax_, x);
    }
    const std::optional<TChartPoint> plotted = PlottedPoint({x, y}, scale_);
    if (!plotted)
        return;
    pendingPlotted_.push_back(*plotted);
    yMin_ = std::min(yMin_, plotted->y);
    yMax_ = std::max(yMax_, plotted->y);
}

void TLineChart::Refresh() {
    if (!pendingPlotted_.empty())
        viewCurrent_ = false;
    MergeAppended(plotted_, pendingPlotted_, [](const TChartPoint& p) { return p.x; });
    if (chart_ == nullptr)
        return; // still being built
    if (!zoomed_)
        FitAxes();
    Redraw();
}

void TLineChart::Clear() {
    model_.Clear();
    plotted_.clear();
    pendingPlotted_.clear();
    xMin_ = yMin_ = INFINITY;
    xMax_ = yMax_ = -INFINITY;
    zoomed_ = false;
    viewCurrent_ = false;
    Refresh();
}

void TLineChart::FitAxes() {
    const bool hasX = xMin_ <= xMax_;
    const double xLow = hasX ? xMin_ : kDefaultXLow, xHigh = hasX ? xMax_ : kDefaultXHigh;
    const TLinearRange x = NiceLinearRange(xLow, xHigh);
    const double xStep = NiceLinearStep(xLow, xHigh);

    const bool hasY = yMin_ <= yMax_;
    double yStep = 0.0; // the decades label themselves
    if (scale_ == TAxisScale::Logarithmic) {
        const TDecadeRange decades =
            hasY ? DecadeRangeFor(yMin_, yMax_) : DecadeRangeFor(kDefaultDecadeLow, kDefaultDecadeHigh);
        fitted_.yLow = decades.lowDecade;
        fitted_.yHigh = decades.highDecade;
    } else {
        const double yLow = hasY ? yMin_ : kDefaultLinearLow, yHigh = hasY ? yMax_ : kDefaultLinearHigh;
        const TLinearRange y = NiceLinearRange(yLow, yHigh);
        fitted_.yLow = y.low;
        fitted_.yHigh = y.high;
        yStep = NiceLinearStep(yLow, yHigh);
    }
    fitted_.xLow = x.low;
    fitted_.xHigh = x.high;

    const double xScale = PlotScaleFor(fitted_.xLow, fitted_.xHigh);
    const double yScale = scale_ == TAxisScale::Logarithmic ? 1.0 : PlotScaleFor(fitted_.yLow, fitted_.yHigh);
    if (xScale != xScale_ || yScale != yScale_)
        viewCurrent_ = false;
    xScale_ = xScale;
    yScale_ = yScale;
    SetRanges(fitted_, xStep, yStep);
}

void TLineChart::SetRanges(const TViewRanges& view, double xStep, double yStep) {
    SetAxisRange(axisX_, view.xLow * xScale_, view.xHigh * xScale_);
    SetAxisRange(axisY_, view.yLow * yScale_, view.yHigh * yScale_);
    const QChar separator = QLatin1Char(decimalSeparator_);
    SetCategories(static_cast<QCategoryAxis*>(axisX_), LinearLabels(view.xLow, view.xHigh, xStep, separator), xScale_);
    SetCategories(static_cast<QCategoryAxis*>(axisY_),
                  scale_ == TAxisScale::Logarithmic ? LogLabels(view.yLow, view.yHigh, separator)
                                                    : LinearLabels(view.yLow, view.yHigh, yStep, separator),
                  yScale_);
}

void TLineChart::ZoomTo(const QRectF& rect) {
    constexpr double kSmallest = 4.0; // pixels: less is a click, not a drag
    const TPlotFrame frame = Frame(1.0);
    const QRectF r = rect.normalized().intersected(chart_->plotArea());
    if (!frame.Valid() || r.width() < kSmallest || r.height() < kSmallest)
        return;
    const double xLow = frame.ValueX(r.left());
    const double xHigh = frame.ValueX(r.right());
    const double yLow = frame.ValueY(r.bottom());
    const double yHigh = frame.ValueY(r.top());
    // Past the resolution of a double the view would stop moving.
    const auto resolvable = [](double low, double high) {
        return low < high && high / 2 - low / 2 > 1e-12 * std::max(std::fabs(low), std::fabs(high));
    };
    if (!resolvable(xLow, xHigh) || !resolvable(yLow, yHigh))
        return;
    zoomed_ = true;
    SetRanges({xLow, xHigh, yLow, yHigh}, NiceTickStep(xLow, xHigh), NiceTickStep(yLow, yHigh));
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
    if (chart_ == nullptr)
        return;
    TPlotFrame frame = Frame(view_->devicePixelRatioF() * pixelScale_);
    if (!(frame.width > 0.0)) {
        frame.left = 0.0;
        frame.width = kUnknownWidth * pixelScale_;
    }
    const bool thin = thinning_ && static_cast<double>(plotted_.size()) > kPointsPerColumn * frame.width;
    if (!thin && viewCurrent_)
        return; // every point is on the view already
    QVector<QPointF> points;
    if (thin) {
        const std::vector<std::size_t> kept = DecimateByColumn(plotted_, frame);
        points.reserve(static_cast<qsizetype>(kept.size()));
        for (std::size_t i : kept)
            points.append(QPointF(plotted_[i].x * xScale_, plotted_[i].y * yScale_));
    } else {
        points.reserve(static_cast<qsizetype>(plotted_.size()));
        for (const TChartPoint& p : plotted_)
            points.append(QPointF(p.x * xScale_, p.y * yScale_));
    }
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
    return PointToolTip(plotted_[*index].x, ValueOf(*index), quantity_, scale_ == TAxisScale::Logarithmic,
                        QLatin1Char(decimalSeparator_));
}
