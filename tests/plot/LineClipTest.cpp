// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cfloat>
#include <ostream>
#include <vector>

#include "plot/LineClip.h"
#include "plot/LineToDraw.h"

namespace {

struct TClipCase {
    const char* name;
    std::vector<TChartPoint> points;
    std::vector<TChartPoint> expected;
};

void PrintTo(const TClipCase& c, std::ostream* out) { *out << c.name; }

// The unit square's box: [0, 4] x [-1, 1].
const TClipBox kBox{0.0, 4.0, -1.0, 1.0};

class LineClip : public ::testing::TestWithParam<TClipCase> {};

TEST_P(LineClip, CutsEachSegmentToTheBoxAndJoinsAlongItsEdge) {
    const std::vector<TChartPoint> clipped = ClipPolyline(GetParam().points, kBox);
    ASSERT_EQ(clipped.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < clipped.size(); ++i) {
        EXPECT_DOUBLE_EQ(clipped[i].x, GetParam().expected[i].x) << "point " << i;
        EXPECT_DOUBLE_EQ(clipped[i].y, GetParam().expected[i].y) << "point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineClip,
    ::testing::Values(TClipCase{"AllInsideStaysAsItIs", {{1, 0}, {2, 0.5}, {3, -0.5}}, {{1, 0}, {2, 0.5}, {3, -0.5}}},
                      TClipCase{"Empty", {}, {}}, TClipCase{"OnePointInside", {{1, 0}}, {{1, 0}}},
                      TClipCase{"OnePointOutside", {{1, 5}}, {}},
                      // Straight up to the largest double: cut where it leaves the box,
                      // on its own line (x moves by 2 / DBL_MAX, which is nothing).
                      TClipCase{"ToTheLargestDouble", {{1, 0}, {2, DBL_MAX}}, {{1, 0}, {1, 1}}},
                      TClipCase{"ToTheLeastDouble", {{1, 0}, {2, -DBL_MAX}}, {{1, 0}, {1, -1}}},
                      // Across the whole range of doubles, where b - a overflows.
                      TClipCase{"AcrossEveryDouble", {{-DBL_MAX, -DBL_MAX}, {DBL_MAX, DBL_MAX}}, {{0, 0}, {1, 1}}},
                      TClipCase{"AcrossTheBox", {{2, -DBL_MAX}, {2, DBL_MAX}}, {{2, -1}, {2, 1}}},
                      // Out through the top and back through the top: joined along it.
                      TClipCase{
                          "OutAndBackThroughOneSide", {{1, 0}, {2, 2}, {3, 0}}, {{1, 0}, {1.5, 1}, {2.5, 1}, {3, 0}}},
                      // Out through the top, back through the right: round the corner.
                      TClipCase{"OutAndBackRoundACorner",
                                {{3, 0}, {3, 3}, {5, 0.5}, {3.5, 0.5}},
                                {{3, 0}, {3, 1}, {4, 1}, {4, 0.5}, {3.5, 0.5}}},
                      // A segment wholly outside leaves nothing of its own.
                      TClipCase{"WhollyOutside", {{5, 5}, {6, 6}}, {}},
                      TClipCase{"OutsideThenIn", {{5, 5}, {6, 6}, {2, 0}}, {{8.0 / 3.0, 1}, {2, 0}}}),
    [](const ::testing::TestParamInfo<TClipCase>& testCase) { return std::string(testCase.param.name); });

// Segments some 1e14 box sizes long from far to the left to (4, 1), each on
// the line through (0, 1 - c): y = 1 - c·(1e14 + 1) at x = -4e14 (its
// rounding there moves the line at the box by 1e-17). Cut in one step, the
// rounding of where along such a segment the box begins moves the cut by a
// few thousandths of the box, which is pixels; cut near the box, by nothing.
TEST(LineClip, ASegmentFarLongerThanTheBoxIsCutOnItsOwnLine) {
    for (const double c : {0.1, 0.3, 0.7, 0.9}) {
        SCOPED_TRACE(c);
        const std::vector<TChartPoint> clipped = ClipPolyline({{-4e14, 1 - c * (1e14 + 1)}, {4, 1}}, kBox);
        ASSERT_EQ(clipped.size(), 2u);
        EXPECT_EQ(clipped[0].x, 0.0);
        EXPECT_NEAR(clipped[0].y, 1 - c, 1e-9);
        EXPECT_EQ(clipped[1].x, 4.0);
        EXPECT_EQ(clipped[1].y, 1.0);
    }
}

TEST(ClipBox, IsTheViewGrownByItsSizeOnEverySideWithinTheDoubles) {
    const TClipBox box = ClipBoxAround(1.0, 3.0, -1.0, 0.0);
    EXPECT_EQ(box.xMin, -1.0);
    EXPECT_EQ(box.xMax, 5.0);
    EXPECT_EQ(box.yMin, -2.0);
    EXPECT_EQ(box.yMax, 1.0);
    const TClipBox huge = ClipBoxAround(-DBL_MAX, DBL_MAX, -1e308, 1e308);
    EXPECT_EQ(huge.xMin, -DBL_MAX);
    EXPECT_EQ(huge.xMax, DBL_MAX);
    EXPECT_EQ(huge.yMin, -DBL_MAX);
    EXPECT_EQ(huge.yMax, DBL_MAX);
}

// A measurement's markers: the points inside the view, all of them, none
// moved to its edge as a cut line's ends would be, however many share a
// pixel column.
TEST(MarkersToDraw, KeepEveryPointInsideTheViewAndNoOther) {
    TPlotFrame frame;
    frame.xMin = 0.0;
    frame.xMax = 10.0;
    frame.yMin = 14.0;
    frame.yMax = 16.0;
    frame.width = 2.0; // two pixel columns: a line of these would be thinned
    frame.height = 100.0;
    std::vector<TChartPoint> plotted;
    for (int k = -5; k <= 15; ++k)
        plotted.push_back({static_cast<double>(k), 13.5 + 0.125 * (k + 5)});
    std::vector<TChartPoint> expected;
    for (const TChartPoint& p : plotted)
        if (p.x >= 0.0 && p.x <= 10.0 && p.y >= 14.0 && p.y <= 16.0)
            expected.push_back(p);
    ASSERT_EQ(expected.size(), 11u); // x from 0 to 10, y 14.125 to 15.375
    EXPECT_EQ(MarkersToDraw(plotted, frame), expected);
}

} // namespace
