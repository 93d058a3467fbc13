// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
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

TCarrierPoint Point(double Ef, double n, double p) {
    TCarrierPoint point;
    point.T = 300.0;
    point.Ef = Ef;
    point.n = n;
    point.p = p;
    point.converged = true;
    return point;
}

// Rough means off the precise point by more than 1 % in n or p, or 1 meV
// in Ef; half of that, or anything below it, is not.
TEST(IsRoughlySolved, ComparesWithThePreciseSolution) {
    const double kT = 8.617e-5 * 300.0;
    const TCarrierPoint precise = Point(0.5, 1e10, 1e8);
    EXPECT_FALSE(IsRoughlySolved(precise, precise, kT));
    EXPECT_TRUE(IsRoughlySolved(Point(0.5, 1.0101e10, 1e8), precise, kT));
    EXPECT_TRUE(IsRoughlySolved(Point(0.5, 0.9899e10, 1e8), precise, kT));
    EXPECT_FALSE(IsRoughlySolved(Point(0.5, 1.005e10, 1e8), precise, kT));
    EXPECT_TRUE(IsRoughlySolved(Point(0.5, 1e10, 1.0101e8), precise, kT));
    EXPECT_FALSE(IsRoughlySolved(Point(0.5, 1e10, 0.995e8), precise, kT));
    EXPECT_TRUE(IsRoughlySolved(Point(0.5011, 1e10, 1e8), precise, kT));
    EXPECT_FALSE(IsRoughlySolved(Point(0.5005, 1e10, 1e8), precise, kT));
    EXPECT_TRUE(IsRoughlySolved(Point(NAN, 1e10, 1e8), precise, kT));

    // A density below the doubles' range is judged by the Fermi level:
    // e^(ΔEf/kT) - 1 against 1 %.
    const TCarrierPoint cold = Point(0.5, 1e10, 0.0);
    EXPECT_FALSE(IsRoughlySolved(Point(0.5 + 0.5 * kT * std::log(1.01), 1e10, 0.0), cold, kT));
    EXPECT_TRUE(IsRoughlySolved(Point(0.5 + 2.0 * kT * std::log(1.01), 1e10, 0.0), cold, kT));
}

TEST(SweepSummary, StartupInputsSolveEveryTemperatureAndOnlyTheColdestRoughly) {
    // At 10 K the only charges are 1e10 acceptors and 3.75e9 ionised donors,
    // so a residual of 1e10 leaves n 2.67 times the precise 639.5 cm^-3; at
    // 20 K n is 0.50 % off the precise 3.439e11, inside the 1 %.
    const TSweepSummary summary = Sweep(39, 1e16, 45, 1e10);
    EXPECT_EQ(summary.temperatures, 100);
    EXPECT_EQ(summary.Solved(), 100);
    EXPECT_TRUE(summary.unsolved.empty());
    EXPECT_EQ(summary.rough, Kelvins(10, 10));
    EXPECT_TRUE(summary.Hollow(0));
    EXPECT_FALSE(summary.Hollow(1));
}

TEST(SweepSummary, UndopedSampleIsRoughUntilTheToleranceIsSmallAgainstTheIntrinsicDensity) {
    // At 360 K n = 1.29e11 against the precise 1.33e11 (3.0 % off); at
    // 370 K 0.58 %.
    const TSweepSummary summary = Sweep(39, 0, 45, 0);
    EXPECT_TRUE(summary.unsolved.empty());
    EXPECT_EQ(summary.rough, Kelvins(10, 360));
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
