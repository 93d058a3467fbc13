// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs as plain data: how each looks, which the legend names and where the
// legend's entries go; the temperature axis's marks. (The runs themselves:
// RunSetTest.cpp.)

#include <gtest/gtest.h>

#include <optional>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "plot/AxisTicks.h"
#include "plot/LabelPlacement.h"
#include "plot/RunStyle.h"

namespace {

TEST(RunStyle, OneRunIsTheRedLineAndLaterRunsTakeThePaletteInTurn) {
    EXPECT_EQ(RunStyle(0, 1), (TRunStyle{{255, 0, 0}, 1.0, true}));
    EXPECT_EQ(RunStyle(1, 2).colour, (TRgb{0, 114, 178}));
    EXPECT_EQ(RunStyle(2, 3).colour, (TRgb{230, 159, 0}));
    EXPECT_EQ(RunStyle(8, 9).colour, (TRgb{240, 228, 66}));
    EXPECT_EQ(RunStyle(9, 10).colour, (TRgb{0, 114, 178})); // round again
}

TEST(RunStyle, ARunKeepsItsColourAsRunsComeAfterIt) {
    for (std::size_t run = 0; run < 20; ++run)
        for (std::size_t count = run + 1; count < run + kNamedRuns; ++count)
            EXPECT_EQ(RunStyle(run, count).colour, RunStyle(run, run + 1).colour) << run << " of " << count;
}

TEST(RunStyle, TheNamedRunsAlwaysHaveColoursOfTheirOwn) {
    for (std::size_t count : {2u, 3u, 8u, 9u, 10u, 17u, 1000u}) {
        std::set<std::tuple<int, int, int>> colours;
        std::size_t named = 0;
        for (std::size_t run = 0; run < count; ++run) {
            const TRunStyle style = RunStyle(run, count);
            if (!style.named)
                continue;
            ++named;
            colours.insert({style.colour.red, style.colour.green, style.colour.blue});
        }
        EXPECT_EQ(named, std::min<std::size_t>(count, kNamedRuns)) << count;
        EXPECT_EQ(colours.size(), named) << count;
    }
}

TEST(RunStyle, PastEightRunsTheOlderOnesAreThinAndPale) {
    const TRunStyle older = RunStyle(0, 9);
    EXPECT_FALSE(older.named);
    EXPECT_LT(older.width, RunStyle(1, 9).width);
    EXPECT_EQ(older.colour, (TRgb{255, 179, 179})); // red taken 70 % towards white
    EXPECT_EQ(RunStyle(1, 9), (TRunStyle{{0, 114, 178}, 1.0, true}));
    EXPECT_FALSE(RunStyle(991, 1000).named);
    EXPECT_TRUE(RunStyle(992, 1000).named);
    const TRunStyle pale = RunStyle(1, 1000);
    EXPECT_EQ(pale.colour, (TRgb{179, 213, 232})); // blue, pale
}

TEST(LegendChoice, NoneForOneLineThenTheNewestEightAndTheRestSummedUp) {
    EXPECT_FALSE(ChooseLegend(0).Shown());
    EXPECT_FALSE(ChooseLegend(1).Shown());
    EXPECT_EQ(ChooseLegend(2), (TLegendChoice{{0, 1}, 0}));
    EXPECT_EQ(ChooseLegend(8), (TLegendChoice{{0, 1, 2, 3, 4, 5, 6, 7}, 0}));
    EXPECT_EQ(ChooseLegend(9), (TLegendChoice{{1, 2, 3, 4, 5, 6, 7, 8}, 1}));
    EXPECT_EQ(ChooseLegend(1000), (TLegendChoice{{992, 993, 994, 995, 996, 997, 998, 999}, 992}));
    EXPECT_EQ(OtherRunsLabel(992), "ほか 992 件");
}

struct LegendLayoutCase {
    const char* name;
    std::vector<double> widths;
    double available;
    std::size_t columns, rows;
    double width;
};

void PrintTo(const LegendLayoutCase& c, std::ostream* out) { *out << c.name; }

class LegendLayouts : public ::testing::TestWithParam<LegendLayoutCase> {};

TEST_P(LegendLayouts, FillRowsInEqualColumnsWithinTheWidth) {
    const LegendLayoutCase& c = GetParam();
    const double rowHeight = 15, gap = 10;
    const TLegendLayout layout = LayOutLegend(c.widths, c.available, rowHeight, gap);
    EXPECT_EQ(layout.columns, c.columns);
    EXPECT_EQ(layout.rows, c.rows);
    EXPECT_DOUBLE_EQ(layout.width, c.width);
    EXPECT_DOUBLE_EQ(layout.height, static_cast<double>(c.rows) * rowHeight);
    ASSERT_EQ(layout.places.size(), c.widths.size());
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
        const auto& place = layout.places[i];
        EXPECT_DOUBLE_EQ(place.y, static_cast<double>(i / c.columns) * rowHeight) << i;
        EXPECT_LE(place.x + place.width, std::max(c.available, 0.0) + 1e-9) << i; // never past the width
        if (i % c.columns != 0) {
            EXPECT_GE(place.x, layout.places[i - 1].x + layout.places[i - 1].width + gap) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    RunStyle, LegendLayouts,
    ::testing::Values(LegendLayoutCase{"TwoShortEntriesSideBySide", {100, 80}, 400, 2, 1, 210},
                      LegendLayoutCase{"TwoWideEntriesOneAboveTheOther", {250, 240}, 400, 1, 2, 250},
                      LegendLayoutCase{
                          "NineEntriesInTwoColumns", {200, 190, 210, 200, 200, 200, 200, 200, 60}, 430, 2, 5, 430},
                      LegendLayoutCase{"ExactlyThreeColumnsFit", {100, 100, 100, 100}, 320, 3, 2, 320},
                      LegendLayoutCase{"AnEntryWiderThanEverythingIsCut", {900, 50}, 300, 1, 2, 300},
                      LegendLayoutCase{"NoRoomStillOneColumn", {40, 40}, 0, 1, 2, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Entries that wrap: text of length[i] pixels in lines width wide, 10
// pixels a line.
TEntryHeight WrappedHeights(const std::vector<double>& length) {
    return [length](std::size_t i, double width) { return 10.0 * std::ceil(length[i] / std::max(width, 1.0)); };
}

TEST(LegendLayout, UnderThePlotAnEntryWiderThanTheWidthWrapsAndTheRowsMakeRoom) {
    // One column of 150: the second entry wraps onto three lines.
    const std::vector<double> length{100, 400, 90};
    const TLegendLayout layout = LayOutLegendRows(length, 150, WrappedHeights(length), 2, 10);
    ASSERT_EQ(layout.columns, 1u);
    ASSERT_EQ(layout.places.size(), 3u);
    EXPECT_DOUBLE_EQ(layout.places[0].height, 10);
    EXPECT_DOUBLE_EQ(layout.places[1].y, 12);
    EXPECT_DOUBLE_EQ(layout.places[1].width, 150);
    EXPECT_DOUBLE_EQ(layout.places[1].height, 30);
    EXPECT_DOUBLE_EQ(layout.places[2].y, 44);
    EXPECT_DOUBLE_EQ(layout.height, 54);
    // In rows of two, each row as tall as its tallest entry.
    const std::vector<double> two{100, 100, 100, 100};
    const TLegendLayout rows = LayOutLegendRows(
        two, 210, [](std::size_t i, double) { return i == 1 ? 25.0 : 10.0; }, 2, 10);
    ASSERT_EQ(rows.columns, 2u);
    EXPECT_DOUBLE_EQ(rows.places[2].y, 27);
    EXPECT_DOUBLE_EQ(rows.places[3].y, 27);
    EXPECT_DOUBLE_EQ(rows.height, 37);
}

struct BesideCase {
    const char* name;
    std::vector<double> length;
    double least, maxWidth, height;
    bool fits;
    std::size_t columns;
    double width;
};

void PrintTo(const BesideCase& c, std::ostream* out) { *out << c.name; }

class LegendBeside : public ::testing::TestWithParam<BesideCase> {};

TEST_P(LegendBeside, TakesTheNarrowestColumnsThatStandWithinTheHeight) {
    const BesideCase& c = GetParam();
    const std::optional<TLegendLayout> layout =
        LayOutLegendColumns(c.length, c.least, c.maxWidth, c.height, WrappedHeights(c.length), 2, 10);
    ASSERT_EQ(layout.has_value(), c.fits);
    if (!layout)
        return;
    EXPECT_EQ(layout->columns, c.columns);
    EXPECT_DOUBLE_EQ(layout->width, c.width);
    EXPECT_LE(layout->width, c.maxWidth);
    EXPECT_LE(layout->height, c.height);
    for (std::size_t i = 0; i < layout->places.size(); ++i) {
        const auto& place = layout->places[i];
        EXPECT_LE(place.y + place.height, c.height) << i;
        EXPECT_LE(place.x + place.width, layout->width) << i;
        if (i > 0 && place.x == layout->places[i - 1].x) {
            EXPECT_GE(place.y, layout->places[i - 1].y + layout->places[i - 1].height + 2) << i; // down its column
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RunStyle, LegendBeside,
                         ::testing::Values(
                             // Short entries take their own width, one line each.
                             BesideCase{"ShortEntriesInOneColumn", {80, 90, 70}, 120, 300, 200, true, 1, 90},
                             // Long ones wrap in a column of the least width while they fit...
                             BesideCase{"LongEntriesWrapInTheLeastWidth", {300, 300}, 120, 300, 100, true, 1, 120},
                             // ... and get a wider one where they would not (150: two lines each).
                             BesideCase{"ALittleWiderToFitTheHeight", {300, 300}, 120, 300, 42, true, 1, 150},
                             // A second column where one would not stand within the height.
                             BesideCase{
                                 "TwoColumnsWhereOneIsTooTall", {100, 100, 100, 100}, 100, 300, 25, true, 2, 210},
                             BesideCase{"NoneWhereNothingFits", {300, 300, 300}, 120, 130, 40, false, 0, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LegendLayout, NoEntriesTakeNoRoom) {
    const TLegendLayout layout = LayOutLegend({}, 300, 15, 10);
    EXPECT_EQ(layout.rows, 0u);
    EXPECT_EQ(layout.height, 0.0);
}

} // namespace

namespace {

TEST(TemperatureAxis, MarksTheBooksTemperaturesAtTheirPlacesWithinTheView) {
    const TTemperatureTicks all = TemperatureAxisTicks(0, 100);
    EXPECT_EQ(all.ticks.labels, (std::vector<std::string>{"1000", "500", "300", "200", "100", "50", "20", "10"}));
    ASSERT_EQ(all.ticks.positions.size(), 8u);
    const double places[] = {1, 2, 1000.0 / 300, 5, 10, 20, 50, 100};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(all.ticks.positions[i], places[i]) << i;
    EXPECT_EQ(all.rank, (std::vector<int>{2, 5, 7, 6, 1, 3, 4, 0}));

    const TTemperatureTicks zoomed = TemperatureAxisTicks(4, 30); // 250 K down to 33 K
    EXPECT_EQ(zoomed.ticks.labels, (std::vector<std::string>{"200", "100", "50"}));
    EXPECT_TRUE(TemperatureAxisTicks(60, 90).ticks.labels.empty());
    // A mark exactly on either edge is within the view: the fitted axis
    // of a sweep ends at 1000 K (x = 1) and 10 K (x = 100).
    EXPECT_EQ(TemperatureAxisTicks(1, 10).ticks.labels, (std::vector<std::string>{"1000", "500", "300", "200", "100"}));
    EXPECT_EQ(TemperatureAxisTicks(20, 100).ticks.labels, (std::vector<std::string>{"50", "20", "10"}));
}

TEST(TemperatureAxis, CrowdedLabelsGiveWayToTheMoreImportantOnes) {
    // The whole 0 … 100 over 380 pixels: 1000, 500, 300 and 200 K lie
    // within 20 pixels of each other at the left.
    const TTemperatureTicks all = TemperatureAxisTicks(0, 100);
    std::vector<double> centres, widths;
    for (std::size_t i = 0; i < all.ticks.positions.size(); ++i) {
        centres.push_back(all.ticks.positions[i] * 3.8);
        widths.push_back(6.0 * static_cast<double>(all.ticks.labels[i].size()));
    }
    const std::vector<bool> kept = LabelsKeptApart(centres, widths, all.rank, 4);
    EXPECT_EQ(kept, (std::vector<bool>{true, false, false, false, true, true, true, true}));
    // Spread out, every label stays.
    for (double& c : centres)
        c *= 20;
    EXPECT_EQ(LabelsKeptApart(centres, widths, all.rank, 4), std::vector<bool>(8, true));
}

// Two labels 20 pixels wide whose edges are 3 pixels apart: clear of each
// other, but not by the gap of 4, so the less important one gives way;
// with a gap of 3 both stay.
TEST(TemperatureAxis, LabelsKeepTheGapBetweenThem) {
    const std::vector<double> centres{100, 123}, widths{20, 20};
    EXPECT_EQ(LabelsKeptApart(centres, widths, {1, 0}, 4), (std::vector<bool>{false, true}));
    EXPECT_EQ(LabelsKeptApart(centres, widths, {0, 1}, 4), (std::vector<bool>{true, false}));
    EXPECT_EQ(LabelsKeptApart(centres, widths, {0, 1}, 3), (std::vector<bool>{true, true}));
}

} // namespace

namespace {

struct SpreadCase {
    const char* name;
    std::vector<double> wanted;
    double low, high;
    std::vector<double> placed;
};

void PrintTo(const SpreadCase& c, std::ostream* out) { *out << c.name; }

class SpreadLabelCases : public ::testing::TestWithParam<SpreadCase> {};

// Labels 10 pixels high.
TEST_P(SpreadLabelCases, MoveApartAsLittleAsTheyMustWithinTheRoom) {
    const SpreadCase& c = GetParam();
    const std::vector<double> placed = SpreadLabels(c.wanted, 10, c.low, c.high);
    ASSERT_EQ(placed.size(), c.placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_NEAR(placed[i], c.placed[i], 1e-9) << i;
}

INSTANTIATE_TEST_SUITE_P(
    LabelPlacement, SpreadLabelCases,
    ::testing::Values(SpreadCase{"FarApartStayPut", {50, 20, 80}, 0, 100, {50, 20, 80}},
                      // Ec and E_D 4 pixels apart: each gives way by 3.
                      SpreadCase{"TwoTouchingMoveApartAroundTheirMiddle", {30, 26}, 0, 100, {33, 23}},
                      SpreadCase{"ThreeInARow", {50, 50, 50}, 0, 100, {40, 50, 60}},
                      // Ev on the bottom edge and E_A just above it.
                      SpreadCase{"PushedInFromTheEdge", {100, 96}, 0, 100, {95, 85}},
                      SpreadCase{"AChainReaction", {10, 18, 40, 46}, 0, 100, {9, 19, 38, 48}},
                      SpreadCase{"NoRoomForAllSpreadEvenly", {5, 5, 5, 5}, 0, 25, {5, 10, 15, 20}},
                      // Given out of order, each keeps its place among the others.
                      SpreadCase{"NoRoomForAllInTheOrderOfTheirWishes", {18, 2, 12, 6}, 0, 25, {20, 5, 15, 10}},
                      SpreadCase{"NoneNothing", {}, 0, 10, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
