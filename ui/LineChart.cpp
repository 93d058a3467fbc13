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
// of them; beyond this many the labels step by several decades.
constexpr int kMaxDecadeLabels = 10;

struct Extent {
    double min = INFINITY;
    double max = -INFINITY;
    void Include(double v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
    bool Empty() const { return min > max; }
};

void FitLinearAxis(QValueAxis* axis, double min, double max) {
    if (min == max) {
        const double pad = min == 0.0 ? 1.0 : std::fabs(min) * 0.1;
        min -= pad;
        max += pad;
    }
    axis->setRange(min, max);
    axis->applyNiceNumbers();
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

    view->setChart(chart_); // the view owns the chart from here on
    view->setRenderHint(QPainter::Antialiasing, false);
}

void TLineChart::Refresh() {
    const QVector<QPointF> visible = VisiblePoints(model_, scale_);
    Extent xs, ys;
    for (const QPointF& p : visible) {
        xs.Include(p.x());
        ys.Include(p.y());
    }
    series_->replace(visible);
    if (xs.Empty())
        return; // nothing drawable: leave the axes as they were

    FitLinearAxis(axisX_, xs.min, xs.max);
    if (scale_ == TAxisScale::Logarithmic)
        FitLogAxis(ys.min, ys.max);
    else
        FitLinearAxis(axisY_, ys.min, ys.max);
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
    const int step = std::max(1, (high - low + kMaxDecadeLabels - 1) / kMaxDecadeLabels);
    low = static_cast<int>(std::floor(static_cast<double>(low) / step)) * step;
    high = static_cast<int>(std::ceil(static_cast<double>(high) / step)) * step;

    auto* axis = static_cast<QCategoryAxis*>(axisY_);
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    const QChar separator = QLatin1Char(SystemDecimalSeparator());
    axis->setStartValue(low - step);
    for (int e = low; e <= high; e += step)
        axis->append(DecadeLabel(e, separator), e);
    axis->setRange(low, high);
}
