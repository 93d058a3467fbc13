// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontInfo>
#include <QLegend>
#include <QLineSeries>
#include <QPointer>
#include <QValueAxis>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <vector>

#include "ShownChart.h"
#include "plot/RunSet.h"
#include "ui/LineChart.h"

namespace {

TEST(LineChart, LogAxisSpansTheDecadesOfTheDrawablePointsWithFewLabels) {
    QChartView view;
    TRunSet runs({TAxisScale::Logarithmic});
    TLineChart chart(&view, runs, 0, QStringLiteral("t"), QStringLiteral("p"));
    runs.Append(0, 100, 0.0); // 10 K holes: kept, not drawn
    runs.Append(0, 50, 3e-263);
    runs.Append(0, 1, 2e16);
    chart.Refresh();

    EXPECT_EQ(ChartPointCount(chart), 3u);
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

// The look every chart shares: no legend, a red line without marks, and
// all text in the installed Mincho face at 12 pixels, black.
TEST(LineChart, KeepsTheSharedLook) {
    for (TAxisScale scale : {TAxisScale::Logarithmic, TAxisScale::Linear}) {
        QChartView view;
        TRunSet runs({scale});
        TLineChart chart(&view, runs, 0, QStringLiteral("t"), QStringLiteral("y"));
        EXPECT_FALSE(chart.Chart()->legend()->isVisible());
        EXPECT_EQ(chart.Series()->pen().color(), QColor(Qt::red));
        EXPECT_FALSE(chart.Series()->pointsVisible());
        const QFont fonts[] = {chart.Chart()->titleFont(), chart.AxisX()->labelsFont(), chart.AxisX()->titleFont(),
                               chart.AxisY()->labelsFont(), chart.AxisY()->titleFont()};
        for (const QFont& font : fonts) {
            EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAPMincho"));
            EXPECT_EQ(font.pixelSize(), 12);
        }
        EXPECT_EQ(chart.Chart()->titleBrush().color(), QColor(Qt::black));
        EXPECT_EQ(chart.AxisY()->labelsBrush().color(), QColor(Qt::black));
    }
}

TEST(LineChart, TheViewsOwnStartingChartIsDeletedWhenReplaced) {
    QChartView view;
    const QPointer<QChart> starting = view.chart();
    ASSERT_FALSE(starting.isNull());
    TRunSet runs({TAxisScale::Logarithmic});
    TLineChart chart(&view, runs, 0, QStringLiteral("t"), QStringLiteral("n"));
    EXPECT_TRUE(starting.isNull());
    EXPECT_EQ(view.chart(), chart.Chart());
}

TEST(LineChart, ASingleValueStillGetsARange) {
    QChartView view;
    TRunSet logRuns({TAxisScale::Logarithmic});
    TLineChart log(&view, logRuns, 0, QStringLiteral("t"), QStringLiteral("n"));
    logRuns.Append(0, 1, 1e16);
    log.Refresh();
    EXPECT_LT(log.AxisY()->min(), 16);
    EXPECT_GT(log.AxisY()->max(), 16);

    QChartView view2;
    TRunSet linearRuns({TAxisScale::Linear});
    TLineChart linear(&view2, linearRuns, 0, QStringLiteral("t"), QStringLiteral("Ef"));
    linearRuns.Append(0, 1, 0.0);
    linearRuns.Append(0, 2, 0.0);
    linear.Refresh();
    EXPECT_LT(linear.AxisY()->min(), 0);
    EXPECT_GT(linear.AxisY()->max(), 0);
}

TEST(LineChart, RefreshAgainReplacesRatherThanAddsLabels) {
    QChartView view;
    TRunSet runs({TAxisScale::Logarithmic});
    TLineChart chart(&view, runs, 0, QStringLiteral("t"), QStringLiteral("n"));
    runs.Append(0, 1, 1e3);
    runs.Append(0, 2, 1e9);
    chart.Refresh();
    const int labels = qobject_cast<QCategoryAxis*>(chart.AxisY())->count();
    chart.Refresh();
    EXPECT_EQ(qobject_cast<QCategoryAxis*>(chart.AxisY())->count(), labels);
}

} // namespace

namespace {

// Fermi levels at the edge of the doubles: the axis takes them without
// overflowing, and every point lies within it, so the line is drawn.
struct ExtremeLevelCase {
    const char* name;
    std::vector<double> values;
};

void PrintTo(const ExtremeLevelCase& c, std::ostream* out) { *out << c.name; }

const ExtremeLevelCase kExtremeLevels[] = {
    {"AllAtTheLargestDouble", {DBL_MAX, DBL_MAX, DBL_MAX}},
    {"AllAtMinusTheLargestDouble", {-DBL_MAX, -DBL_MAX}},
    {"BothLimits", {DBL_MAX, -DBL_MAX, DBL_MAX, -DBL_MAX}},
    {"LimitsAndOrdinaryLevels", {0.56, -DBL_MAX, 1.1, DBL_MAX, 0.2}},
    {"TheLargestAndTheSmallestPositive", {DBL_MAX, 5e-324}},
    {"HalfTheLimitEachWay", {DBL_MAX / 2, -DBL_MAX / 2}},
};

class ExtremeLevels : public ::testing::TestWithParam<ExtremeLevelCase> {};

TEST_P(ExtremeLevels, FitWithoutOverflowAndDrawEveryPoint) {
    const ExtremeLevelCase& c = GetParam();
    QChartView view;
    view.resize(513, 481);
    TRunSet runs({TAxisScale::Linear});
    TLineChart chart(&view, runs, 0, QStringLiteral("t"), QStringLiteral("Ef"));
    for (std::size_t i = 0; i < c.values.size(); ++i)
        runs.Append(0, 1.0 + static_cast<double>(i), c.values[i]);
    chart.Refresh();
    view.show();
    QApplication::processEvents();

    const QValueAxis* y = chart.AxisY();
    ASSERT_TRUE(std::isfinite(y->min()) && std::isfinite(y->max()));
    ASSERT_TRUE(std::isfinite(y->max() - y->min())); // the chart maps through this span
    EXPECT_LT(y->min(), y->max());
    ASSERT_EQ(chart.Series()->count(), static_cast<int>(c.values.size()));
    const QRectF area = chart.Chart()->plotArea().adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const QPointF& p : chart.Series()->points()) {
        EXPECT_GE(p.y(), y->min());
        EXPECT_LE(p.y(), y->max());
        const QPointF at = chart.Chart()->mapToPosition(p, chart.Series());
        EXPECT_TRUE(area.contains(at)) << at.x() << ", " << at.y();
    }
    // The labels read as numbers, short enough to leave the plot its room.
    const QStringList labels = qobject_cast<QCategoryAxis*>(chart.AxisY())->categoriesLabels();
    EXPECT_GE(labels.size(), 2);
    for (const QString& label : labels) {
        EXPECT_FALSE(label.contains(QLatin1String("inf")) || label.contains(QLatin1String("nan")))
            << label.toStdString();
        EXPECT_LE(label.size(), 12) << label.toStdString();
    }
    EXPECT_GT(area.width(), 300);
}

INSTANTIATE_TEST_SUITE_P(LineChart, ExtremeLevels, ::testing::ValuesIn(kExtremeLevels),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LineChart, ClearEmptiesRunsAndViewAndLaterPointsComeBack) {
    QChartView view;
    TRunSet runs({TAxisScale::Logarithmic});
    TLineChart chart(&view, runs, 0, QStringLiteral("t"), QStringLiteral("n"));
    runs.Append(0, 1, 1e3);
    runs.Append(0, 2, 1e9);
    chart.Refresh();
    runs.Clear(); // 「グラフを消去」
    chart.ResetZoom();
    EXPECT_EQ(ChartPointCount(chart), 0u);
    EXPECT_EQ(chart.Series()->count(), 0);
    EXPECT_EQ(chart.AxisY()->max(), 20.0);
    runs.Append(0, 3, 1e5);
    runs.Append(0, 4, 1e7);
    chart.Refresh();
    EXPECT_EQ(ChartPoints(chart), (std::vector<TChartPoint>{{3, 1e5}, {4, 1e7}}));
    EXPECT_EQ(chart.Series()->count(), 2);
    EXPECT_EQ(chart.AxisX()->min(), 3.0); // fitted to the new points alone
    EXPECT_EQ(chart.AxisX()->max(), 4.0);
}

} // namespace
