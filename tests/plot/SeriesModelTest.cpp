// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>

#include "plot/SeriesModel.h"

namespace {

TEST(SeriesModel, KeepsAscendingXWithEqualXAfterTheExistingPoints) {
    TSeriesModel model;
    model.Append(100, 1);
    model.Append(50, 2);
    model.Append(100, 3);
    model.Append(1, 4);
    model.Append(50, 5);

    const std::vector<TChartPoint> expected{{1, 4}, {50, 2}, {50, 5}, {100, 1}, {100, 3}};
    EXPECT_EQ(model.Points(), expected);
}

TEST(SeriesModel, KeepsValuesNoViewCanDraw) {
    TSeriesModel model;
    model.Append(1, 0.0);
    model.Append(2, -5.0);
    model.Append(3, INFINITY);
    model.Append(4, NAN);
    ASSERT_EQ(model.Count(), 4u);
    EXPECT_TRUE(std::isnan(model.Points()[3].y));
}

TEST(SeriesModel, TwoSweepsInterleaveByX) {
    TSeriesModel model;
    for (int pass = 0; pass < 2; ++pass)
        for (double T = 10; T <= 1000; T += 10)
            model.Append(1000.0 / T, pass);
    ASSERT_EQ(model.Count(), 200u);
    for (std::size_t i = 0; i < model.Count(); i += 2) {
        EXPECT_EQ(model.Points()[i].x, model.Points()[i + 1].x);
        EXPECT_EQ(model.Points()[i].y, 0);
        EXPECT_EQ(model.Points()[i + 1].y, 1);
    }
}

} // namespace

namespace {

TEST(SeriesModel, AppendedRunsMergeStablyWithNaNXLast) {
    std::vector<TChartPoint> sorted{{1, 0}, {2, 0}, {NAN, 0}};
    std::vector<TChartPoint> batch{{2, 1}, {NAN, 1}, {0, 1}, {2, 2}, {1, 1}};
    MergeAppended(sorted, batch, [](const TChartPoint& p) { return p.x; });
    EXPECT_TRUE(batch.empty());
    ASSERT_EQ(sorted.size(), 8u);
    const double xs[] = {0, 1, 1, 2, 2, 2};
    const double ys[] = {1, 0, 1, 0, 1, 2}; // equal x: earlier points first
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(sorted[i].x, xs[i]);
        EXPECT_EQ(sorted[i].y, ys[i]);
    }
    EXPECT_TRUE(std::isnan(sorted[6].x) && sorted[6].y == 0);
    EXPECT_TRUE(std::isnan(sorted[7].x) && sorted[7].y == 1);
}

TEST(SeriesModel, ClearLeavesNothingBehind) {
    TSeriesModel model;
    model.Append(1, 1);
    (void)model.Points();
    model.Append(2, 2); // still waiting to be merged
    model.Clear();
    EXPECT_EQ(model.Count(), 0u);
    EXPECT_TRUE(model.Points().empty());
}

} // namespace
