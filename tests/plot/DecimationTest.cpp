// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thinning a series to four points per pixel column, on plain points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <vector>

#include "plot/Decimation.h"

namespace {

struct ThinningCase {
    const char* name;
    std::vector<TChartPoint> points;
    TPlotFrame frame;
    std::vector<std::size_t> kept;
};

void PrintTo(const ThinningCase& c, std::ostream* out) { *out << c.name; }

// x from 0 to 2 over two pixels starting at the screen's left edge.
TPlotFrame TwoPixels(double left = 0.0) {
    TPlotFrame frame;
    frame.xMin = 0.0;
    frame.xMax = 2.0;
    frame.left = left;
    frame.width = 2.0;
    frame.height = 100.0;
    return frame;
}

const ThinningCase kThinningCases[] = {
    {"FewPointsAreAllKept", {{0.1, 1}, {0.5, 2}, {1.2, 0}}, TwoPixels(), {0, 1, 2}},
    {"AColumnKeepsFirstLowestHighestAndLast",
     {{0.1, 3}, {0.2, 1}, {0.3, 5}, {0.4, 2}, {0.5, 4}, {0.6, 3}},
     TwoPixels(),
     {0, 1, 2, 5}},
    {"AFirstPointThatIsAlsoTheLowestIsKeptOnce",
     {{0.1, 1}, {0.2, 3}, {0.3, 5}, {0.4, 2}, {0.5, 4}},
     TwoPixels(),
     {0, 2, 4}},
    {"EqualXInOneColumn", {{1.5, 2}, {1.5, 9}, {1.5, 0}, {1.5, 4}, {1.5, 7}}, TwoPixels(), {0, 1, 2, 4}},
    // The column either side of the plot still shows in part; beyond that
    // only the points the line comes in from and goes out to count.
    {"OnlyTheNeighboursBeyondTheEdgeColumnsAreKept",
     {{-5, 0},
      {-4, 9},
      {-3, 5},
      {-0.9, 1},
      {-0.8, 7},
      {-0.7, 0},
      {-0.6, 3},
      {-0.5, 2},
      {0.5, 1},
      {1.5, 2},
      {5, 8},
      {6, 0}},
     TwoPixels(),
     {2, 3, 4, 5, 7, 8, 9, 10}},
    // The column just right of the plot is thinned to its four points like
    // any other, not cut at its first.
    {"TheRightEdgeColumnIsThinnedNotCut",
     {{1.5, 2}, {3.1, 3}, {3.2, 1}, {3.3, 5}, {3.4, 2}, {3.6, 3}, {5, 8}, {6, 0}},
     TwoPixels(),
     {0, 1, 2, 3, 5, 6}},
    {"TheRangesEndsBelongToIt", {{0.0, 1}, {2.0, 1}}, TwoPixels(), {0, 1}},
    // Starting mid-pixel, x below 1 falls into two screen columns, which
    // keep four points each; counted from the plot's edge they would be one.
    {"ColumnsAreTheScreensNotThePlotsOwn",
     {{0.1, 5}, {0.2, 1}, {0.3, 9}, {0.4, 2}, {0.6, 5}, {0.7, 1}, {0.8, 9}, {0.9, 2}},
     TwoPixels(0.5),
     {0, 1, 2, 3, 4, 5, 6, 7}},
    {"WithoutAWidthEverythingIsKept",
     {{0.1, 3}, {0.2, 1}, {0.3, 5}, {0.4, 2}, {0.5, 4}},
     TPlotFrame{},
     {0, 1, 2, 3, 4}},
};

class Thinning : public ::testing::TestWithParam<ThinningCase> {};

TEST_P(Thinning, KeepsWhatTheScreenShows) {
    const ThinningCase& c = GetParam();
    EXPECT_EQ(DecimateByColumn(c.points, c.frame), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Decimation, Thinning, ::testing::ValuesIn(kThinningCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Many interleaved runs of a noisy curve: in every pixel column exactly the
// first, last, lowest and highest point survive, in their order.
TEST(Decimation, EveryColumnKeepsExactlyItsFourPoints) {
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::vector<TChartPoint> points;
    for (int run = 0; run < 200; ++run)
        for (int T = 10; T <= 1000; T += 10)
            points.push_back({1000.0 / T, std::log10(1e16 / T) + noise(random)});
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.x < b.x; });

    TPlotFrame frame;
    frame.xMin = 10.0; // the points from 10 K to 90 K lie to the right
    frame.xMax = 49.0;
    frame.left = 70.25;
    frame.width = 400.0;
    frame.height = 1.0;
    const std::vector<std::size_t> kept = DecimateByColumn(points, frame);

    std::map<double, std::vector<std::size_t>> columns; // the indices of each column, in order
    std::size_t lastLeft = 0, firstRight = points.size();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double column = std::floor(frame.PixelX(points[i].x));
        if (column < 69) // the edge columns, 69 and 471, are thinned like the rest
            lastLeft = i;
        else if (column > 471)
            firstRight = std::min(firstRight, i);
        else
            columns[column].push_back(i);
    }
    std::set<std::size_t> expected{lastLeft, firstRight};
    for (const auto& [column, indices] : columns) {
        const auto byY = [&](std::size_t a, std::size_t b) { return points[a].y < points[b].y; };
        expected.insert({indices.front(), indices.back(), *std::min_element(indices.begin(), indices.end(), byY),
                         *std::max_element(indices.begin(), indices.end(), byY)});
    }
    EXPECT_EQ(kept, std::vector<std::size_t>(expected.begin(), expected.end()));
    EXPECT_LE(kept.size(), 4 * 403 + 2u);
    EXPECT_LT(kept.size(), points.size() / 10);
}

} // namespace
