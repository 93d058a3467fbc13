// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which point the mouse is on, on plain points and pixels.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "plot/NearestPoint.h"

namespace {

// x and y from 0 to 100 over a 100 × 100 pixel plot at (10, 10).
TPlotFrame Frame() {
    TPlotFrame frame;
    frame.xMin = 0;
    frame.xMax = 100;
    frame.yMin = 0;
    frame.yMax = 100;
    frame.left = 10;
    frame.top = 10;
    frame.width = 100;
    frame.height = 100;
    return frame;
}

// A flat run, one steep drop from (50, 90) to (51, 10), a flat run again.
const std::vector<TChartPoint> kLine{{0, 90}, {10, 90}, {20, 90}, {50, 90}, {51, 10}, {80, 10}, {100, 10}};

struct HitCase {
    const char* name;
    double px, py;
    std::optional<std::size_t> expected;
};

void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class NearestPoint : public ::testing::TestWithParam<HitCase> {};

TEST_P(NearestPoint, IsFoundOnlyNearTheLine) {
    const HitCase& c = GetParam();
    EXPECT_EQ(NearestPointOnLine(kLine, Frame(), c.px, c.py, 6.0), c.expected);
}

// Pixel of (x, y): (10 + x, 110 - y).
INSTANTIATE_TEST_SUITE_P(
    PlotHitTest, NearestPoint,
    ::testing::Values(HitCase{"OnAPoint", 30, 20, 2}, HitCase{"JustBesideAPoint", 33, 23, 2},
                      HitCase{"OnTheLineBetweenTwoPoints", 50, 20, 3}, // nearer (50, 90) than (20, 90)
                      HitCase{"HighOnTheSteepDropThePointAtItsTop", 60.4, 50, 3},
                      HitCase{"LowOnTheDropItsFoot", 60.8, 95, 4}, HitCase{"AwayFromTheLine", 40, 60, std::nullopt},
                      HitCase{"OutsideThePlot", 5, 20, std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(NearestPoint, FindsNothingWithoutPointsOrPlot) {
    EXPECT_EQ(NearestPointOnLine({}, Frame(), 30, 20, 6.0), std::nullopt);
    EXPECT_EQ(NearestPointOnLine(kLine, TPlotFrame{}, 30, 20, 6.0), std::nullopt);
}

// The plot area's edges belong to it, and a pixel past them does not, even
// with a point right there.
TEST(NearestPoint, AMouseJustOutsideThePlotGetsNothing) {
    const std::vector<TChartPoint> floor{{0, 0}, {30, 0}, {100, 0}}; // along the bottom edge, pixel y 110
    EXPECT_EQ(NearestPointOnLine(floor, Frame(), 40, 110, 6.0), std::optional<std::size_t>(1));
    EXPECT_EQ(NearestPointOnLine(floor, Frame(), 40, 110.5, 6.0), std::nullopt);
    const std::vector<TChartPoint> wall{{0, 0}, {0, 50}, {0, 100}}; // along the left edge, pixel x 10
    EXPECT_EQ(NearestPointOnLine(wall, Frame(), 10, 60, 6.0), std::optional<std::size_t>(1));
    EXPECT_EQ(NearestPointOnLine(wall, Frame(), 9.5, 60, 6.0), std::nullopt);
}

// A steep line through the mouse whose own points lie far above and below
// it; the nearest point is two points beyond the ones across the mouse.
TEST(NearestPoint, TheSearchGoesOnOutwardsWhileAPointCanBeNearer) {
    const std::vector<TChartPoint> steep{{29.9, 100}, {30.1, 0}, {36.5, 99}, {36.6, 1}, {36.7, 50}, {45, 50}};
    EXPECT_EQ(NearestPointOnLine(steep, Frame(), 40, 60, 6.0), std::optional<std::size_t>(4));
    // Mirrored: the same to the left.
    std::vector<TChartPoint> mirrored;
    for (auto p = steep.rbegin(); p != steep.rend(); ++p)
        mirrored.push_back({60 - p->x, p->y});
    EXPECT_EQ(NearestPointOnLine(mirrored, Frame(), 40, 60, 6.0), std::optional<std::size_t>(1));
}

// Runs on top of each other: among points of equal x the nearest in y.
TEST(NearestPoint, PicksAmongPointsOfTheSameX) {
    const std::vector<TChartPoint> stacked{{40, 10}, {40, 50}, {40, 90}, {60, 10}, {60, 50}, {60, 90}};
    EXPECT_EQ(NearestPointOnLine(stacked, Frame(), 51, 58, 6.0), std::optional<std::size_t>(1));
    EXPECT_EQ(NearestPointOnLine(stacked, Frame(), 71, 21, 6.0), std::optional<std::size_t>(5));
}

} // namespace
