// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A chart at its extremes: its line as Qt is given it, cut to the view in
// double precision, so that a segment to a point at the double limit is
// drawn straight on screen and in pictures; and a view zoomed into a
// narrow range, labelled with the digits that tell its ticks apart, whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QSet>

#include <cfloat>
#include <cmath>

#include "ui/ChartExport.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"

#include "ShownChart.h"

namespace {

TEST(ChartLine, ASegmentToTheDoubleLimitReachesQtCutToTheViewOnItsOwnLine) {
    ShownChart shown(TAxisScale::Linear, {});
    TLineChart& chart = shown.chart;
    QApplication::processEvents();
    // A Fermi level from the least double to the largest: the line through
    // (5, 0) with a slope of 2 · DBL_MAX / 10.
    shown.Append(0.0, -DBL_MAX);
    shown.Append(10.0, DBL_MAX);
    chart.Refresh();
    QApplication::processEvents();
    const auto line = [](double x) { return (x - 5.0) * (DBL_MAX / 5.0); };

    // Zoomed into a tenth of its rise around the middle.
    const QPointF from =
        chart.Chart()->mapToPosition(QPointF(4.9 * chart.PlotScaleX(), line(5.1) * chart.PlotScaleY()));
    const QPointF to = chart.Chart()->mapToPosition(QPointF(5.1 * chart.PlotScaleX(), line(4.9) * chart.PlotScaleY()));
    chart.ZoomTo(QRectF(from, to).normalized());
    ASSERT_TRUE(chart.IsZoomed());
    QApplication::processEvents();

    const double xLow = chart.AxisX()->min() / chart.PlotScaleX();
    const double xHigh = chart.AxisX()->max() / chart.PlotScaleX();
    const double yLow = chart.AxisY()->min() / chart.PlotScaleY();
    const double yHigh = chart.AxisY()->max() / chart.PlotScaleY();
    const QList<QPointF> drawn = chart.Series()->points();
    ASSERT_GE(drawn.size(), 2);
    for (const QPointF& p : drawn) {
        const double x = p.x() / chart.PlotScaleX();
        const double y = p.y() / chart.PlotScaleY();
        // Near the view: within its own size of it on every side ...
        EXPECT_GE(x, xLow - 2 * (xHigh - xLow)) << x;
        EXPECT_LE(x, xHigh + 2 * (xHigh - xLow)) << x;
        EXPECT_GE(y, yLow - 2 * (yHigh - yLow)) << y;
        EXPECT_LE(y, yHigh + 2 * (yHigh - yLow)) << y;
        // ... and on the line, to far better than a pixel.
        EXPECT_NEAR(y, line(x), 1e-6 * (yHigh - yLow)) << "at x = " << x;
    }
    // Across the whole view, bottom to top.
    EXPECT_LT(drawn.front().y() / chart.PlotScaleY(), yLow);
    EXPECT_GT(drawn.back().y() / chart.PlotScaleY(), yHigh);
}

// A label Qt Charts would cut short ("3.5301669876e..."): wider than the
// axis's length shared out among its labels and its start, less the
// label's padding on both sides.
bool CutShort(const QString& label, const QCategoryAxis& axis, double axisWidth) {
    constexpr double kPadding = 5.0; // the chart library's label padding
    const double share = axisWidth / static_cast<double>(axis.count() + 1) - 2 * kPadding;
    return QFontMetricsF(axis.labelsFont()).horizontalAdvance(label) > share;
}

TEST(ChartZoomLabels, ANarrowRangeGetsTheDigitsThatTellItsTicksApartWhole) {
    ShownChart shown(TAxisScale::Linear, {});
    TLineChart& chart = shown.chart;
    QApplication::processEvents();
    for (int i = 0; i < 100; ++i)
        shown.Append(3.5301669876 + i * 1e-12, i % 7);
    chart.Refresh();
    QApplication::processEvents();
    const QRectF area = chart.Chart()->plotArea();
    chart.ZoomTo(QRectF(area.left() + 100, area.top() + 10, 120, 200));
    ASSERT_TRUE(chart.IsZoomed());
    QApplication::processEvents();

    QCategoryAxis& x = *chart.AxisX();
    QStringList labels;
    for (const QString& label : x.categoriesLabels())
        if (!label.isEmpty())
            labels << label;
    ASSERT_GE(labels.size(), 2);
    const double width = chart.Chart()->plotArea().width();
    for (const QString& label : labels) {
        SCOPED_TRACE(label.toStdString());
        EXPECT_FALSE(CutShort(label, x, width));
        // Its own value, to the digits shown.
        const double value = x.endValue(label) / chart.PlotScaleX();
        EXPECT_NEAR(label.toDouble(), value, 1e-12);
        EXPECT_TRUE(label.startsWith(QStringLiteral("3.530166987"))) << "no exponent, no digit to spare";
        EXPECT_LE(label.size(), 13);
    }
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << "two ticks read alike";

    // A picture of it carries the same labels.
    const QImage picture = RenderChartImage(chart, 2.0);
    EXPECT_FALSE(picture.isNull());
    QStringList after;
    for (const QString& label : x.categoriesLabels())
        if (!label.isEmpty())
            after << label;
    EXPECT_EQ(after, labels);
}

// A picture at twice the size is the same picture: scaled back down, it
// matches the one at the view's size (it once drew a quarter of the chart
// at four times its size).
TEST(ChartPictureScale, TwiceTheSizeShowsTheWholeChart) {
    ShownChart shown(TAxisScale::Linear, {});
    TLineChart& chart = shown.chart;
    QApplication::processEvents();
    for (int i = 0; i < 100; ++i)
        shown.Append(i, i % 10);
    chart.Refresh();
    QApplication::processEvents();

    const QImage single = RenderChartImage(chart, 1.0).convertToFormat(QImage::Format_Grayscale8);
    QImage doubled = RenderChartImage(chart, 2.0);
    ASSERT_EQ(doubled.size(), single.size() * 2);
    doubled.setDevicePixelRatio(1.0);
    const QImage back = doubled.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    double difference = 0.0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x)
            difference += std::abs(qGray(single.pixel(x, y)) - qGray(back.pixel(x, y)));
    EXPECT_LT(difference / (single.width() * single.height()), 3.0); // 0.75 whole, 9.9 a quarter
}

} // namespace
