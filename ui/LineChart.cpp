#include "ui/LineChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "ui/AxisRanges.h"
#include "ui/ChartFactory.h"

namespace {

struct Extent {
    double min = INFINITY;
    double max = -INFINITY;
    void Include(double v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
    bool Empty() const { return min > max; }
};

// Changing an axis makes Qt Charts recompute the whole series' geometry, so
// the range is computed in full here and handed over only when it differs.
void FitLinearAxis(QValueAxis* axis, double min, double max) {
    const TLinearRange range = NiceLinearRange(min, max);
    if (range.ticks != 0 && axis->tickCount() != range.ticks)
        axis->setTickCount(range.ticks);
    if (axis->min() != range.low || axis->max() != range.high)
        axis->setRange(range.low, range.high);
}

} // namespace

QVector<QPointF> VisiblePoints(const TSeriesModel& model, TAxisScale scale) {
    QVector<QPointF> visible;
    visible.reserve(static_cast<qsizetype>(model.Count()));
    for (const TChartPoint& p : model.Points()) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        if (scale == TAxisScale::Logarithmic) {
            if (p.y > 0.0)
                visible.append(QPointF(p.x, std::log10(p.y)));
        } else {
            visible.append(QPointF(p.x, p.y));
        }
    }
    return visible;
}

QString DecadeLabel(int exponent, QChar decimalSeparator) {
    return QLatin1Char('1') + decimalSeparator + QLatin1String("0e")
           + (exponent < 0 ? QLatin1Char('-') : QLatin1Char('+')) + QString::number(std::abs(exponent));
}

TLineChart::TLineChart(QChartView* view, const QString& title, const QString& yTitle, TAxisScale scale,
                       char decimalSeparator)
    : scale_(scale), decimalSeparator_(decimalSeparator) {
    chart_ = CreateTemperatureChart(title);
    series_ = CreateRedLineSeries();
    chart_->addSeries(series_);

    axisX_ = CreateLinearAxis(QStringLiteral("1000/T [1/K]"));
    if (scale == TAxisScale::Logarithmic)
        axisY_ = CreateDecadeAxis(yTitle);
    else
        axisY_ = CreateLinearAxis(yTitle);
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
    view->setRenderHint(QPainter::Antialiasing, false);
}

void TLineChart::Refresh() {
    const QVector<QPointF> visible = VisiblePoints(model_, scale_);
    Extent xs, ys;
    for (const QPointF& p : visible) {
        xs.Include(p.x());
        ys.Include(p.y());
    }
    // Axes first: replacing the points then lays the series out only once.
    if (!xs.Empty()) {
        FitLinearAxis(axisX_, xs.min, xs.max);
        if (scale_ == TAxisScale::Logarithmic)
            FitLogAxis(ys.min, ys.max);
        else
            FitLinearAxis(axisY_, ys.min, ys.max);
    }
    series_->replace(visible);
}

void TLineChart::FitLogAxis(double minLog10, double maxLog10) {
    const TDecadeRange range = DecadeRangeFor(minLog10, maxLog10);
    const int low = range.lowDecade;
    const int high = range.highDecade;
    const int step = range.step;

    auto* axis = static_cast<QCategoryAxis*>(axisY_);
    if (axis->min() == low && axis->max() == high && axis->count() > 0)
        return; // same decades, same labels: nothing to lay out again

    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    const QChar separator = QLatin1Char(decimalSeparator_);
    axis->setStartValue(low - step);
    for (int e = low; e <= high; e += step)
        axis->append(DecadeLabel(e, separator), e);
    axis->setRange(low, high);
}
