// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Axis ranges on plain numbers, without a chart.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>
#include <vector>

#include "plot/AxisRanges.h"

namespace {

// Checks, on bare numbers, how the lowest and highest value of some data become an axis: ranges
// rounded outward, steps, tick positions and a scale for very large values. Tables of named cases
// each run through one parameterised body, while single rules have plain tests. The logarithmic
// functions take log10 of the values, the linear ones the values themselves. Where range and ticks
// are chained, NiceLinearRange and NiceLinearStep get the same data limits before LinearTicks
// joins their results.
struct DecadeCase {
    const char* name;
    double minLog10, maxLog10;
    TDecadeRange expected;
};

void PrintTo(const DecadeCase& c, std::ostream* out) { *out << c.name; }

} // namespace

// Stays outside the unnamed namespace because argument-dependent lookup searches the namespace of
// TDecadeRange itself; GoogleTest would not find an overload placed inside the unnamed one.
void PrintTo(const TDecadeRange& r, std::ostream* out) {
    *out << "decades " << r.lowDecade << " to " << r.highDecade << " by " << r.step;
}
void PrintTo(const TLinearRange& r, std::ostream* out) {
    *out << "[" << r.low << ", " << r.high << "] in " << r.ticks << " ticks";
}

namespace {

class DecadeRanges : public ::testing::TestWithParam<DecadeCase> {};

TEST_P(DecadeRanges, CoverTheDataWithFewLabels) {
    const DecadeCase& c = GetParam();
    const TDecadeRange range = DecadeRangeFor(c.minLog10, c.maxLog10);
    EXPECT_EQ(range, c.expected);
    EXPECT_LE(range.lowDecade, c.minLog10);
    EXPECT_GE(range.highDecade, c.maxLog10);
    // Counts steps, not marks: -280 to 20 by 20 gives 300 / 20 = 15, which is 16 marks with both
    // ends.
    EXPECT_LE((range.highDecade - range.lowDecade) / range.step, kMaxDecadeLabels);
}

// A single value gets a decade on each side, 16 becoming 15 to 17. Otherwise the ends move outward
// to multiples of the step: by 20, -262.6 goes down to -280 and 16.3 up to 20. The whole double
// range would need 33 steps of 20, so it takes 50.
INSTANTIATE_TEST_SUITE_P(AxisRanges, DecadeRanges,
                         ::testing::Values(DecadeCase{"OneValueGetsADecadeEachSide", 16, 16, {15, 17, 1}},
                                           DecadeCase{"WithinOneDecade", 15.2, 15.8, {15, 16, 1}},
                                           DecadeCase{"ElectronsOfAStartupRun", 3.23, 16.0, {3, 16, 1}},
                                           DecadeCase{"HolesOfAStartupRun", -262.6, 16.3, {-280, 20, 20}},
                                           DecadeCase{"WholeDoubleRange", -323.3, 308.25, {-350, 350, 50}},
                                           DecadeCase{"FifteenDecadesStepByTwo", 0, 15, {0, 16, 2}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DecadeRanges, AShorterAxisTakesFewerLabels) {
    // p of a start-up run on a plot with room for nine labels, not fifteen.
    EXPECT_EQ(DecadeRangeFor(-262.6, 16.3, 9), (TDecadeRange{-300, 50, 50}));
    EXPECT_EQ(DecadeRangeFor(3.23, 16.0, 9), (TDecadeRange{2, 16, 2}));
    // Ticks stay inside the given range, where a range grows outward: by 50, -280 / 50 = -5.6
    // rounds up to -5 and gives -250, and 20 / 50 rounds down to 0.
    const std::vector<TLogTick> ticks = LogTicks(-280, 20, 9);
    ASSERT_EQ(ticks.size(), 6u); // -250, -200, ... 0
    EXPECT_EQ(ticks.front().exponent, -250);
    EXPECT_EQ(ticks.back().exponent, 0);
}

TEST(NiceLinearRange, RoundsOutwardToNiceSteps) {
    EXPECT_EQ(NiceLinearRange(1, 100), (TLinearRange{0, 100, 6}));
    const TLinearRange fermi = NiceLinearRange(0.21, 1.09);
    EXPECT_DOUBLE_EQ(fermi.low, 0.2);
    EXPECT_DOUBLE_EQ(fermi.high, 1.2);
    EXPECT_EQ(fermi.ticks, 6);
    // A single zero gets one unit of room on each side, in half steps.
    EXPECT_EQ(NiceLinearRange(0, 0), (TLinearRange{-1, 1, 5}));
    EXPECT_EQ(NiceLinearStep(0, 0), 0.5);
}

// Heckbert's thresholds, each side of them: rounding takes 1.5 up to 2 and
// leaves 1.49 at 1; the step above a span takes exactly 2 as it is.
TEST(NiceNumber, RoundsAtTheThresholdsAndKeepsNiceSpans) {
    EXPECT_EQ(NiceNumber(1.5, true), 2.0);
    EXPECT_EQ(NiceNumber(1.49, true), 1.0);
    EXPECT_EQ(NiceNumber(3.0, true), 5.0);
    EXPECT_EQ(NiceNumber(7.0, true), 10.0);
    EXPECT_EQ(NiceNumber(2.0, false), 2.0);
    EXPECT_EQ(NiceNumber(2.01, false), 5.0);
    EXPECT_EQ(NiceNumber(1.0, false), 1.0);
    EXPECT_EQ(NiceNumber(5.0, false), 5.0);
    // Dividing 0.02 by its power of ten may leave a shade more than 2, and a strict comparison
    // would then turn the step into 0.05.
    EXPECT_DOUBLE_EQ(NiceNumber(0.02, false), 0.02);
}

TEST(NiceLinearRange, SpansNearTheDoubleLimitsStayFinite) {
    const TLinearRange range = NiceLinearRange(-DBL_MAX / 4, DBL_MAX / 4);
    EXPECT_TRUE(std::isfinite(range.low) && std::isfinite(range.high));
    EXPECT_LE(range.low, -DBL_MAX / 4);
    EXPECT_GE(range.high, DBL_MAX / 4);
}

} // namespace

namespace {

// Ranges of data that reach the limits of double: finite, holding the
// data, with a span the chart can work with once scaled.
struct LimitCase {
    const char* name;
    double min, max;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class RangesAtTheLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RangesAtTheLimits, StayFiniteHoldTheDataAndScaleToAFiniteSpan) {
    const LimitCase& c = GetParam();
    const TLinearRange range = NiceLinearRange(c.min, c.max);
    ASSERT_TRUE(std::isfinite(range.low) && std::isfinite(range.high));
    EXPECT_LE(range.low, c.min);
    // With data at DBL_MAX, a high end that is finite and not below the data can only be DBL_MAX
    // itself, so rounding outward has to stop there and any room must come from below.
    EXPECT_GE(range.high, c.max);
    EXPECT_LT(range.low, range.high);
    const double scale = PlotScaleFor(range.low, range.high);
    // Each end is scaled before subtracting: DBL_MAX minus -DBL_MAX is already infinite, and
    // scaling that difference afterwards could not bring it back.
    EXPECT_TRUE(std::isfinite(range.high * scale - range.low * scale));
    const std::vector<double> ticks = LinearTicks(range.low, range.high, NiceLinearStep(c.min, c.max));
    EXPECT_GE(ticks.size(), 2u);
    EXPECT_LE(ticks.size(), 12u);
}

// Each case strains a different sum. BothLimits has a span that overflows. NearTheTop would reach
// 1.8e308 if 1.7e308 were rounded up by a step of 2e307, just past the largest double. A small
// fraction of 5e-324, the smallest subnormal, rounds to zero and would leave no step.
INSTANTIATE_TEST_SUITE_P(AxisRanges, RangesAtTheLimits,
                         ::testing::Values(LimitCase{"LargestDoubleAlone", DBL_MAX, DBL_MAX},
                                           LimitCase{"MinusLargestAlone", -DBL_MAX, -DBL_MAX},
                                           LimitCase{"BothLimits", -DBL_MAX, DBL_MAX},
                                           LimitCase{"MinusLargestToZero", -DBL_MAX, 0},
                                           LimitCase{"NearTheTop", 1e308, 1.7e308},
                                           LimitCase{"SmallestSubnormalAlone", 5e-324, 5e-324}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PlotScaleFor, IsOneForEverydayRanges) {
    EXPECT_EQ(PlotScaleFor(0, 100), 1.0);
    EXPECT_EQ(PlotScaleFor(-1e300, 1e300), 1.0);
    EXPECT_EQ(PlotScaleFor(0, DBL_MAX / 4), 1.0);
    EXPECT_LT(PlotScaleFor(-DBL_MAX, DBL_MAX), 1.0);
    // Between a quarter and half the limit the sums a chart makes could
    // still overflow: such a range is scaled down too.
    EXPECT_EQ(PlotScaleFor(0, DBL_MAX / 3), 0.5);
    EXPECT_EQ(PlotScaleFor(-DBL_MAX / 2.5, 0), 0.5);
}

TEST(LinearTicks, TakeEveryStepOfAWideRange) {
    const std::vector<double> ticks = LinearTicks(0, 50, 1);
    ASSERT_EQ(ticks.size(), 51u);
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i], static_cast<double>(i));
}

TEST(LinearTicks, AreTheStepsMultiplesInsideTheRange) {
    // In doubles 0.6 / 0.1 comes out just under 6, so rounding down gives 5 and the range starts
    // at 0.5, a step below the data; 1.09 goes up to 1.1.
    const TLinearRange fermi = NiceLinearRange(0.6, 1.09);
    const std::vector<double> ticks = LinearTicks(fermi.low, fermi.high, NiceLinearStep(0.6, 1.09));
    ASSERT_EQ(ticks.size(), 7u); // both ends included
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_DOUBLE_EQ(ticks[i], 0.5 + 0.1 * static_cast<double>(i));
    // Exact, unlike the loop above: range and ticks must reach an end as the same multiple of the
    // step, or a last tick one rounding error above the range would drop out.
    EXPECT_EQ(ticks.front(), fermi.low);
    EXPECT_EQ(ticks.back(), fermi.high);
    EXPECT_EQ(LinearTicks(17.3, 70.1, 20), (std::vector<double>{20, 40, 60}));
    EXPECT_TRUE(LinearTicks(0, 1, 0).empty());
    EXPECT_TRUE(LinearTicks(0, 1e300, 1e-300).empty()); // a step far too fine is no ticks, not a hang
}

struct LogTickCase {
    const char* name;
    double low, high;
    std::vector<TLogTick> expected;
};

void PrintTo(const LogTickCase& c, std::ostream* out) { *out << c.name; }

class LogTickLabels : public ::testing::TestWithParam<LogTickCase> {};

TEST_P(LogTickLabels, StepByDecadesOrByMantissasWhenZoomedIn) {
    const LogTickCase& c = GetParam();
    const std::vector<TLogTick> ticks = LogTicks(c.low, c.high);
    ASSERT_EQ(ticks.size(), c.expected.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].mantissa, c.expected[i].mantissa);
        EXPECT_EQ(ticks[i].exponent, c.expected[i].exponent);
        EXPECT_DOUBLE_EQ(ticks[i].log10Value, c.expected[i].log10Value);
    }
}

// Twenty decades are too many for single steps, so every other one is marked. From 15.5 to 16.5,
// about 3.2e15 to 3.2e16, mantissas 1, 2 and 5 suffice. Between 1.5e16 and 4.5e16 those would
// leave only 2e16, so 3 and 4 join in. Below the smallest double there are no ticks.
INSTANTIATE_TEST_SUITE_P(
    AxisRanges, LogTickLabels,
    ::testing::Values(LogTickCase{"DefaultRangeEveryOtherDecade",
                                  0,
                                  20,
                                  {{1, 0, 0},
                                   {1, 2, 2},
                                   {1, 4, 4},
                                   {1, 6, 6},
                                   {1, 8, 8},
                                   {1, 10, 10},
                                   {1, 12, 12},
                                   {1, 14, 14},
                                   {1, 16, 16},
                                   {1, 18, 18},
                                   {1, 20, 20}}},
                      LogTickCase{"ZoomedIntoTwoDecades",
                                  15.5,
                                  16.5,
                                  {{5, 15, std::log10(5e15)}, {1, 16, 16}, {2, 16, std::log10(2e16)}}},
                      LogTickCase{"ZoomedIntoAFactorOfThree",
                                  std::log10(1.5e16),
                                  std::log10(4.5e16),
                                  {{2, 16, std::log10(2e16)}, {3, 16, std::log10(3e16)}, {4, 16, std::log10(4e16)}}},
                      LogTickCase{"BeyondTheDoubles", -500, -450, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
