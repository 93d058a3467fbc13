#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChartView>
#include <QLineSeries>
#include <QPointer>
#include <QValueAxis>

#include <cmath>

#include "ui/LineChart.h"

namespace {

TEST(VisiblePoints, LogarithmicViewsDropWhatTheyCannotDraw) {
    TSeriesModel model;
    model.Append(1, 1e16);
    model.Append(2, 0.0);
    model.Append(3, -1.0);
    model.Append(4, INFINITY);
    model.Append(5, NAN);
    model.Append(INFINITY, 5.0);
    model.Append(6, 1e-300);

    const QVector<QPointF> log = VisiblePoints(model, TAxisScale::Logarithmic);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], QPointF(1, 16));
    EXPECT_DOUBLE_EQ(log[1].y(), -300);

    const QVector<QPointF> linear = VisiblePoints(model, TAxisScale::Linear);
    EXPECT_EQ(linear.size(), 4); // 1e16, 0, -1 and 1e-300
}

TEST(DecadeLabel, ReadsLikeTheTablePicture) {
    EXPECT_EQ(DecadeLabel(16, QLatin1Char('.')), QStringLiteral("1.0e+16"));
    EXPECT_EQ(DecadeLabel(5, QLatin1Char('.')), QStringLiteral("1.0e+5"));
    EXPECT_EQ(DecadeLabel(0, QLatin1Char('.')), QStringLiteral("1.0e+0"));
    EXPECT_EQ(DecadeLabel(-263, QLatin1Char(',')), QStringLiteral("1,0e-263"));
}

TEST(LineChart, LogAxisSpansTheDecadesOfTheDrawablePointsWithFewLabels) {
    QChartView view;
    TLineChart chart(&view, QStringLiteral("t"), QStringLiteral("p"), TAxisScale::Logarithmic);
    chart.Append(100, 0.0); // 10 K holes: kept, not drawn
    chart.Append(50, 3e-263);
    chart.Append(1, 2e16);
    chart.Refresh();

    EXPECT_EQ(chart.Model().Count(), 3u);
    EXPECT_EQ(chart.Series()->count(), 2);
    auto* axis = qobject_cast<QCategoryAxis*>(chart.AxisY());
    ASSERT_NE(axis, nullptr);
    EXPECT_LE(axis->min(), -263);
    EXPECT_GE(axis->max(), 17);
    EXPECT_LE(axis->count(), 16);
    EXPECT_GE(axis->count(), 5);
    EXPECT_TRUE(axis->categoriesLabels().contains(QStringLiteral("1.0e+0")));
    EXPECT_LE(chart.AxisX()->min(), 1);
    EXPECT_GE(chart.AxisX()->max(), 50);
}

TEST(LineChart, TheViewsOwnStartingChartIsDeletedWhenReplaced) {
    QChartView view;
    const QPointer<QChart> starting = view.chart();
    ASSERT_FALSE(starting.isNull());
    TLineChart chart(&view, QStringLiteral("t"), QStringLiteral("n"), TAxisScale::Logarithmic);
    EXPECT_TRUE(starting.isNull());
    EXPECT_EQ(view.chart(), chart.Chart());
}

TEST(LineChart, ASingleValueStillGetsARange) {
    QChartView view;
    TLineChart log(&view, QStringLiteral("t"), QStringLiteral("n"), TAxisScale::Logarithmic);
    log.Append(1, 1e16);
    log.Refresh();
    EXPECT_LT(log.AxisY()->min(), 16);
    EXPECT_GT(log.AxisY()->max(), 16);

    QChartView view2;
    TLineChart linear(&view2, QStringLiteral("t"), QStringLiteral("Ef"), TAxisScale::Linear);
    linear.Append(1, 0.0);
    linear.Append(2, 0.0);
    linear.Refresh();
    EXPECT_LT(linear.AxisY()->min(), 0);
    EXPECT_GT(linear.AxisY()->max(), 0);
}

TEST(LineChart, RefreshAgainReplacesRatherThanAddsLabels) {
    QChartView view;
    TLineChart chart(&view, QStringLiteral("t"), QStringLiteral("n"), TAxisScale::Logarithmic);
    chart.Append(1, 1e3);
    chart.Append(2, 1e9);
    chart.Refresh();
    const int labels = qobject_cast<QCategoryAxis*>(chart.AxisY())->count();
    chart.Refresh();
    EXPECT_EQ(qobject_cast<QCategoryAxis*>(chart.AxisY())->count(), labels);
}

} // namespace
