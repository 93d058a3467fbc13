// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A chart's line as Qt is given it: cut to the view in double precision,
// so that a segment to a point at the double limit is drawn straight on
// screen and in pictures.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>

#include <cfloat>
#include <cmath>

#include "ui/ChartView.h"
#include "ui/LineChart.h"

namespace {

TEST(ChartLine, ASegmentToTheDoubleLimitReachesQtCutToTheViewOnItsOwnLine) {
    TChartView view;
    TLineChart chart(&view, QStringLiteral("t"), QStringLiteral("y"), TAxisScale::Linear);
    view.SetLineChart(&chart);
    view.resize(513, 481);
    view.show();
    QApplication::processEvents();
    // A Fermi level from the least double to the largest: the line through
    // (5, 0) with a slope of 2 · DBL_MAX / 10.
    chart.Append(0.0, -DBL_MAX);
    chart.Append(10.0, DBL_MAX);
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

} // namespace
