// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/ChartLabels.h"
#include "plot/AxisTicks.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "plot/PlottedPoint.h"

namespace {

// Checks the last steps before drawing: which points a chart can show and where, and what its
// ticks and tooltips say. PlottedPoint gives back a point, with y as its log10 on a logarithmic
// axis, or nothing. The label functions turn numbers into text with a chosen decimal separator,
// and the step between ticks sets how many digits they need. LinearAxisTicksThatFit brings ticks
// and labels together, using a caller's function to measure the text.
TEST(PlottedPoint, LogarithmicChartsDropWhatTheyCannotDraw) {
    const TChartPoint points[] = {{1, 1e16}, {2, 0.0},        {3, -1.0},  {4, INFINITY},
                                  {5, NAN},  {INFINITY, 5.0}, {6, 1e-300}};
    std::vector<TChartPoint> log, linear;
    for (const TChartPoint& p : points) {
        if (const auto plotted = PlottedPoint(p, TAxisScale::Logarithmic))
            log.push_back(*plotted);
        if (const auto plotted = PlottedPoint(p, TAxisScale::Linear))
            linear.push_back(*plotted);
    }
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], (TChartPoint{1, 16}));
    EXPECT_DOUBLE_EQ(log[1].y, -300);
    // Zero and negative values survive on a linear axis; an infinite or NaN coordinate, x as well
    // as y, removes the point from both.
    EXPECT_EQ(linear, (std::vector<TChartPoint>{{1, 1e16}, {2, 0.0}, {3, -1.0}, {6, 1e-300}}));
}

TEST(LogTickLabel, ReadsLikeTheTablePicture) {
    EXPECT_EQ(LogTickLabel(1, 16, '.'), "1.0e+16");
    // The exponent keeps its sign but gets no leading zero, where printf's %e would write 1.0e+05.
    EXPECT_EQ(LogTickLabel(1, 5, '.'), "1.0e+5");
    EXPECT_EQ(LogTickLabel(1, 0, '.'), "1.0e+0");
    EXPECT_EQ(LogTickLabel(2, -263, ','), "2,0e-263");
}

struct TickLabelCase {
    const char* name;
    std::vector<double> ticks;
    double step;
    std::vector<std::string> labels;
};

void PrintTo(const TickLabelCase& c, std::ostream* out) { *out << c.name; }

class TickLabels : public ::testing::TestWithParam<TickLabelCase> {};

TEST_P(TickLabels, ReadLikeTheChartLibrarysAndStayShortAtTheLimits) {
    const TickLabelCase& c = GetParam();
    EXPECT_EQ(LinearTickLabels(c.ticks, c.step, '.'), c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    ChartLabels, TickLabels,
    ::testing::Values(
        TickLabelCase{"FermiLevels", {0.5, 0.6, 1.1}, 0.1, {"0.50", "0.60", "1.10"}},
        TickLabelCase{"ReciprocalTemperatures", {0, 20, 100}, 20, {"0.0", "20.0", "100.0"}},
        TickLabelCase{"NearTheLimit", {-1.5e308, 0, 1.5e308}, 5e307, {"-1.5e+308", "0.0e+0", "1.5e+308"}},
        TickLabelCase{"Millions", {1e6, 2e6}, 1e6, {"1.0e+6", "2.0e+6"}},
        TickLabelCase{"FineSteps", {1e-7, 2e-7}, 1e-7, {"1.0e-7", "2.0e-7"}},
        // Zoomed into a narrow range: the digits that tell the
        // ticks apart and no more.
        TickLabelCase{"NarrowRange",
                      {3.53016698763, 3.53016698764, 3.53016698765},
                      1e-11,
                      {"3.53016698763", "3.53016698764", "3.53016698765"}},
        TickLabelCase{"NarrowRangeFiveSteps", {3.5301669876, 3.53016698765}, 5e-11, {"3.53016698760", "3.53016698765"}},
        TickLabelCase{"NarrowTinyValues", {1.23456e-7, 1.23457e-7}, 1e-12, {"1.23456e-7", "1.23457e-7"}},
        TickLabelCase{"NarrowLargeValues", {1234567.5, 1234568.0}, 0.5, {"1234567.5", "1234568.0"}},
        TickLabelCase{"NarrowNegative", {-2.0001, -2.0, -1.9999}, 1e-4, {"-2.0001", "-2.0000", "-1.9999"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PointToolTip, GivesTemperatureAndValueInTheTablesSeparator) {
    const TQuantity n{"n", "cm^-3"};
    const TQuantity ef{"Ef", "eV"};
    // The x coordinate is 1000 / T, so the temperature is recovered as 1000 / x: 2.5 gives 400 K.
    // The flag chooses the exponent form for the value.
    EXPECT_EQ(PointToolTip(1000.0 / 30, 1.0e5, n, true, '.'), std::string("T = 30 K\nn = 1.00e+5 cm^-3"));
    EXPECT_EQ(PointToolTip(2.5, 1.23456, ef, false, ','), std::string("T = 400 K\nEf = 1,2346 eV"));
    // Without the flag the value has five significant digits, and one this large still falls back
    // to an exponent.
    EXPECT_EQ(PointToolTip(1, -DBL_MAX, ef, false, '.'), std::string("T = 1000 K\nEf = -1.7977e+308 eV"));
}

} // namespace

namespace {

// A label as wide as seven pixels a character.
double SevenPixelsEach(const std::string& label) { return 7.0 * static_cast<double>(label.size()); }

TEST(LinearAxisTicksThatFit, WidenTheStepUntilEveryLabelFitsBetweenItsNeighbours) {
    // 1e-10 over 600 pixels: a step of 1e-11 leaves 60 pixels a label, and
    // "3.53016698762" takes 91 (with the gap, 111); at 2e-11, the six
    // labels' share of the axis is 600 / 7 = 86. At 5e-11: two labels,
    // 300 pixels apart, 200 each.
    const double low = 3.5301669876, high = 3.5301669877, pixelsPerUnit = 600 / 1e-10;
    const TAxisTicks ticks = LinearAxisTicksThatFit(low, high, 1e-11, '.', pixelsPerUnit, SevenPixelsEach);
    ASSERT_GE(ticks.positions.size(), 2u);
    // Doubles near 3.5 lie about 4.4e-16 apart, so the difference of two positions cannot be
    // exactly 5e-11; the tolerance allows about two such gaps.
    EXPECT_NEAR(ticks.positions[1] - ticks.positions[0], 5e-11, 1e-15);
    for (std::size_t i = 0; i + 1 < ticks.positions.size(); ++i)
        EXPECT_GE((ticks.positions[i + 1] - ticks.positions[i]) * pixelsPerUnit, SevenPixelsEach(ticks.labels[i]) + 20);
    for (const std::string& label : ticks.labels)
        EXPECT_EQ(label.substr(0, 11), "3.530166987") << label; // eleven decimals, as 5e-11 needs
    for (const std::string& label : ticks.labels)
        EXPECT_EQ(label.size(), 13u) << label;

    // Labels that fit keep their step; an axis not laid out keeps it too.
    EXPECT_EQ(LinearAxisTicksThatFit(0, 100, 20, '.', 4.0, SevenPixelsEach).positions,
              (std::vector<double>{0, 20, 40, 60, 80, 100}));
    // Zero pixels per unit leaves no room for any label, so widening until they fit could not
    // succeed; the ticks must come back as LinearAxisTicks gives them.
    EXPECT_EQ(LinearAxisTicksThatFit(low, high, 1e-11, '.', 0.0, SevenPixelsEach).positions,
              LinearAxisTicks(low, high, 1e-11, '.').positions);
    // Never fewer than two ticks, fitting or not.
    EXPECT_EQ(LinearAxisTicksThatFit(low, high, 1e-11, '.', 100 / 1e-10, SevenPixelsEach).positions.size(), 2u);
}

} // namespace
