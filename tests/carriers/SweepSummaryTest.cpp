// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "carriers/SweepSummary.h"
#include "carriers/TemperatureSweep.h"
#include "support/RecordingSink.h"

namespace {

TSweepSummary Sweep(double E_D1, double N_D1, double E_A1, double N_A1) {
    TRecordingSink sink;
    return RunSweep(MakeDopingInput(E_D1, N_D1, E_A1, N_A1), sink);
}

std::vector<double> Kelvins(int first, int last) {
    std::vector<double> temperatures;
    for (int T = first; T <= last; T += 10)
        temperatures.push_back(T);
    return temperatures;
}

TCarrierPoint Point(double n, double p, double N_Dplus, double N_Aminus, bool converged = true) {
    TCarrierPoint point;
    point.T = 300.0;
    point.n = n;
    point.p = p;
    point.N_Dplus = N_Dplus;
    point.N_Aminus = N_Aminus;
    point.converged = converged;
    return point;
}

TEST(IsRoughlySolved, ComparesTheToleranceWithOnePercentOfTheLargestDensity) {
    EXPECT_TRUE(IsRoughlySolved(Point(1.86e9, 4.0e9, 0, 0))); // undoped at 300 K
    EXPECT_TRUE(IsRoughlySolved(Point(0, 0, 9.99e11, 0)));    // just below 1e12
    EXPECT_FALSE(IsRoughlySolved(Point(0, 0, 0, 1.0e12)));    // exactly 1%: not more
    EXPECT_FALSE(IsRoughlySolved(Point(1e3, 0, 0, 2e12)));    // any one large density is enough
    EXPECT_FALSE(IsRoughlySolved(Point(-5e12, 0, 0, 0)));     // by magnitude
    EXPECT_FALSE(IsRoughlySolved(Point(0, 0, 0, 0, false)));  // unsolved is its own flag
}

TEST(SweepSummary, StartupInputsSolveEveryTemperatureAndOnlyTheColdestTwoRoughly) {
    // At 10 K the only charges are 1e10 acceptors and 3.75e9 ionised donors,
    // so a residual of 1e10 leaves n off by a factor of about 2.7; at 20 K
    // the densities are 3.5e11, still under a hundred times the tolerance.
    const TSweepSummary summary = Sweep(39, 1e16, 45, 1e10);
    EXPECT_EQ(summary.temperatures, 100);
    EXPECT_EQ(summary.Solved(), 100);
    EXPECT_TRUE(summary.unsolved.empty());
    EXPECT_EQ(summary.rough, Kelvins(10, 20));
}

TEST(SweepSummary, UndopedSampleIsRoughUntilTheIntrinsicDensitiesPassAHundredTimesTheTolerance) {
    const TSweepSummary summary = Sweep(39, 0, 45, 0);
    EXPECT_TRUE(summary.unsolved.empty());
    EXPECT_EQ(summary.rough, Kelvins(10, 400));
}

TEST(SweepSummary, ShallowDenseDonorsCannotBeNeutralWhenCold) {
    // 0 meV donors sit on the band edge: at 10 K the neutral level lies
    // above the gap, where the bisection cannot go.
    const TSweepSummary summary = Sweep(0, 1e17, 45, 1e10);
    EXPECT_EQ(summary.unsolved, std::vector<double>{10.0});
    EXPECT_EQ(summary.Solved(), 99);
    EXPECT_TRUE(summary.rough.empty());
}

struct RangesCase {
    const char* name;
    std::vector<double> temperatures;
    const char* text;
};

void PrintTo(const RangesCase& c, std::ostream* out) { *out << c.name; }

class TemperatureRangesText : public ::testing::TestWithParam<RangesCase> {};

TEST_P(TemperatureRangesText, JoinsRunsOfNeighbouringTemperatures) {
    EXPECT_EQ(TemperatureRanges(GetParam().temperatures), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(SweepSummary, TemperatureRangesText,
                         ::testing::Values(RangesCase{"None", {}, ""}, RangesCase{"One", {200}, "200\u00A0K"},
                                           RangesCase{"OneRun", Kelvins(10, 90), "10–90\u00A0K"},
                                           RangesCase{"Pair", {990, 1000}, "990–1000\u00A0K"},
                                           RangesCase{"SeveralRuns",
                                                      {10, 20, 30, 200, 300, 310, 320, 1000},
                                                      "10–30、200、300–320、1000\u00A0K"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DescribeSweep, SaysHowManyWereSolvedThenNamesTheFlaggedRanges) {
    TSweepSummary clean;
    clean.temperatures = 100;
    EXPECT_EQ(DescribeSweep(clean), "全 100 点で中性条件を満たしました");
    EXPECT_TRUE(SweepWarnings(clean).empty());

    TSweepSummary flagged;
    flagged.temperatures = 100;
    flagged.unsolved = Kelvins(10, 90);
    flagged.rough = {100, 110, 500};
    EXPECT_EQ(DescribeSweep(flagged), "91/100 点で中性条件を満たしました\n"
                                      "中性条件を満たせなかった温度: 10–90\u00A0K\n"
                                      "概算の温度（許容誤差がキャリア密度に比べて大きい）: 100–110、500\u00A0K");
    EXPECT_EQ(SweepWarnings(flagged),
              (std::vector<std::string>{"中性条件を満たせなかった温度: 10–90\u00A0K",
                                        "概算の温度（許容誤差がキャリア密度に比べて大きい）: 100–110、500\u00A0K"}));
}

} // namespace
