// Axis ranges on plain numbers, without a chart.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>

#include "ui/AxisRanges.h"

namespace {

struct DecadeCase {
    const char* name;
    double minLog10, maxLog10;
    TDecadeRange expected;
};

void PrintTo(const DecadeCase& c, std::ostream* out) { *out << c.name; }

} // namespace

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
    EXPECT_LE((range.highDecade - range.lowDecade) / range.step, kMaxDecadeLabels);
}

INSTANTIATE_TEST_SUITE_P(AxisRanges, DecadeRanges,
                         ::testing::Values(DecadeCase{"OneValueGetsADecadeEachSide", 16, 16, {15, 17, 1}},
                                           DecadeCase{"WithinOneDecade", 15.2, 15.8, {15, 16, 1}},
                                           DecadeCase{"ElectronsOfAStartupRun", 3.23, 16.0, {3, 16, 1}},
                                           DecadeCase{"HolesOfAStartupRun", -262.6, 16.3, {-280, 20, 20}},
                                           DecadeCase{"WholeDoubleRange", -323.3, 308.25, {-350, 350, 50}},
                                           DecadeCase{"FifteenDecadesStepByTwo", 0, 15, {0, 16, 2}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(NiceLinearRange, RoundsOutwardToNiceSteps) {
    EXPECT_EQ(NiceLinearRange(1, 100), (TLinearRange{0, 100, 6}));
    const TLinearRange fermi = NiceLinearRange(0.21, 1.09);
    EXPECT_DOUBLE_EQ(fermi.low, 0.2);
    EXPECT_DOUBLE_EQ(fermi.high, 1.2);
    EXPECT_EQ(fermi.ticks, 6);
    const TLinearRange single = NiceLinearRange(0, 0);
    EXPECT_LT(single.low, 0);
    EXPECT_GT(single.high, 0);
}

TEST(NiceLinearRange, SpansNearTheDoubleLimitsStayFinite) {
    const TLinearRange range = NiceLinearRange(-DBL_MAX / 4, DBL_MAX / 4);
    EXPECT_TRUE(std::isfinite(range.low) && std::isfinite(range.high));
    EXPECT_LE(range.low, -DBL_MAX / 4);
    EXPECT_GE(range.high, DBL_MAX / 4);
}

} // namespace
