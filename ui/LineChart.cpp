#include "LineChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "ChartFactory.h"
#include "SystemLocale.h"

namespace {

// A log axis spanning hundreds of decades would print a label for every one
// of them; beyond this many the labels step by 2, 5, 10, 20 ... decades.
constexpr int kMaxDecadeLabels = 15;

struct Extent {
    double min = INFINITY;
    double max = -INFINITY;
    void Include(double v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
    bool Empty() const { return min > max; }
};

// A "nice" rounding of [min, max] with about five ticks at 1, 2 or 5 times a
// power of ten (Heckbert's loose labelling).
double NiceNumber(double value, bool round) {
    const double exponent = std::floor(std::log10(value));
    const double fraction = value / std::pow(10.0, exponent);
    double nice;
    if (round)
        nice = fraction < 1.5 ? 1.0 : fraction < 3.0 ? 2.0 : fraction < 7.0 ? 5.0 : 10.0;
    else
        nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
    return nice * std::pow(10.0, exponent);
}

// Changing an axis makes Qt Charts recompute the whole series' geometry, so
// the range is computed in full here and handed over only when it differs.
void FitLinearAxis(QValueAxis* axis, double min, double max) {
    if (min == max) {
        const double pad = min == 0.0 ? 1.0 : std::fabs(min) * 0.1;
        min -= pad;
        max += pad;
    }
    constexpr int kTicks = 5;
    const double span = NiceNumber(max - min, false);
    const double step = NiceNumber(span / (kTicks - 1), true);
    const double low = std::floor(min / step) * step;
    const double high = std::ceil(max / step) * step;
    const int ticks = static_cast<int>(std::lround((high - low) / step)) + 1;
    if (!std::isfinite(low) || !std::isfinite(high) || ticks < 2 || ticks > 50) {
        axis->setRange(min, max); // spans near the double limits: no rounding
        return;
    }
    if (axis->tickCount() != ticks)
        axis->setTickCount(ticks);
    if (axis->min() != low || axis->max() != high)
        axis->setRange(low, high);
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

TLineChart::TLineChart(QChartView* view, const QString& title, const QString& yTitle, TAxisScale scale)
    : scale_(scale) {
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
    // log10 of a positive finite double lies within about ±324, so these
    // conversions cannot overflow an int.
    int low = static_cast<int>(std::floor(minLog10));
    int high = static_cast<int>(std::ceil(maxLog10));
    if (low == high) {
        --low;
        ++high;
    }
    int step = 1;
    for (int candidate : {1, 2, 5, 10, 20, 50, 100, 200}) {
        step = candidate;
        if ((high - low) / candidate < kMaxDecadeLabels)
            break;
    }
    low = static_cast<int>(std::floor(static_cast<double>(low) / step)) * step;
    high = static_cast<int>(std::ceil(static_cast<double>(high) / step)) * step;

    auto* axis = static_cast<QCategoryAxis*>(axisY_);
    if (axis->min() == low && axis->max() == high && axis->count() > 0)
        return; // same decades, same labels: nothing to lay out again

    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    const QChar separator = QLatin1Char(SystemDecimalSeparator());
    axis->setStartValue(low - step);
    for (int e = low; e <= high; e += step)
        axis->append(DecadeLabel(e, separator), e);
    axis->setRange(low, high);
}
