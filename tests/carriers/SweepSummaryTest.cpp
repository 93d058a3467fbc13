// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "carriers/SweepSummary.h"
#include "carriers/TemperatureSweep.h"

namespace {

TSweepSummary Sweep(double E_D1, double N_D1, double E_A1, double N_A1) {
    return RunSweep(MakeDopingInput(E_D1, N_D1, E_A1, N_A1)).summary;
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

    // A point solved to double precision is never rough; one solved to
    // another bound is judged by it.
    TCarrierPoint exact = Point(1.86e9, 4.0e9, 0, 0);
    exact.tolerance = 0.0;
    EXPECT_FALSE(IsRoughlySolved(exact));
    TCarrierPoint looser = Point(0, 0, 5e12, 0);
    looser.tolerance = 1e11;
    EXPECT_TRUE(IsRoughlySolved(looser));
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

} // namespace
