// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "CarriersTesting.h"
#include "carriers/NeutralitySolver.h"

namespace {

const TDopingInput kSwapped = MakeDopingInput(39.0, 1e10, 45.0, 1e16);

TEST(MakeDopingInput, PlacesTheLevelsFromTheBandEdges) {
    EXPECT_DOUBLE_EQ(kStartup.Ed, 1.12 - 0.039);
    EXPECT_DOUBLE_EQ(kStartup.Ea, 0.045);
    EXPECT_EQ(kStartup.N_D1, 1e16);
    EXPECT_EQ(kStartup.N_A1, 1e10);
}

TEST(SolveNeutrality, StartupInputsConvergeQuicklyAtEveryTemperature) {
    for (double T = 10.0; T <= 1000.0; T += 10.0) {
        SCOPED_TRACE(T);
        const TCarrierPoint point = SolveNeutrality(kStartup, T);
        EXPECT_TRUE(point.converged);
        EXPECT_LT(point.passes, 30);
        EXPECT_LE(std::fabs(Residual(point)), 1e10);
        EXPECT_GT(point.Ef, 0.0);
        EXPECT_LT(point.Ef, 1.12);
        EXPECT_EQ(point.T, T);
    }
}

TEST(SolveNeutrality, StartupFermiLevelSitsNearTheDonorsWhenColdAndFallsTowardMidGap) {
    const TCarrierPoint cold = SolveNeutrality(kStartup, 10.0);
    EXPECT_GT(cold.Ef, kStartup.Ed);
    EXPECT_LT(cold.Ef, kStartup.Ed + 0.02);

    const TCarrierPoint hot = SolveNeutrality(kStartup, 1000.0);
    EXPECT_NEAR(hot.Ef, 0.6, 0.05);
    EXPECT_LT(hot.Ef, cold.Ef);
}

TEST(SolveNeutrality, RoomTemperatureElectronsMatchTheIonisedDonors) {
    // 39 meV donors are nearly all ionised at 300 K, so n is just below N_D.
    const TCarrierPoint point = SolveNeutrality(kStartup, 300.0);
    EXPECT_GT(point.n, 0.9e16);
    EXPECT_LT(point.n, 1.0e16);
}

TEST(SolveNeutrality, TenKelvinStopsEarlyWithHolesUnderflowedAndAcceptorsFullyIonised) {
    const TCarrierPoint point = SolveNeutrality(kStartup, 10.0);
    EXPECT_TRUE(point.converged);
    EXPECT_LT(point.passes, 10);
    EXPECT_EQ(point.p, 0.0);
    EXPECT_EQ(point.N_Aminus, kStartup.N_A1);
    // The first row a computation shows.
    EXPECT_EQ(point.Ef, 1.09375);
}

TEST(SolveNeutrality, SwappedDopingSaturatesTheDonorsAndEndsJustAboveTheValenceBand) {
    const TCarrierPoint point = SolveNeutrality(kSwapped, 10.0);
    EXPECT_TRUE(point.converged);
    EXPECT_EQ(point.N_Dplus, kSwapped.N_D1);
    EXPECT_GT(point.Ef, 0.0);
    EXPECT_LT(point.Ef, 0.1);
}

struct SolverCase {
    const char* name;
    TDopingInput doping;
    double T;
};

void PrintTo(const SolverCase& c, std::ostream* out) { *out << c.name; }

std::string CaseName(const ::testing::TestParamInfo<SolverCase>& info) { return info.param.name; }

class FirstMidpoint : public ::testing::TestWithParam<SolverCase> {};

// Inputs whose residual at mid-gap is already within the tolerance show the
// first midpoint, which must be the centre of the gap whatever the doping.
TEST_P(FirstMidpoint, IsTheCentreOfTheGap) {
    const TCarrierPoint point = SolveNeutrality(GetParam().doping, GetParam().T);
    EXPECT_EQ(point.passes, 1);
    EXPECT_EQ(point.Ef, 0.56);
}

INSTANTIATE_TEST_SUITE_P(SolveNeutrality, FirstMidpoint,
                         ::testing::Values(SolverCase{"Undoped", MakeDopingInput(0, 0, 0, 0), 300.0},
                                           SolverCase{"UndopedCold", MakeDopingInput(39, 0, 45, 0), 10.0},
                                           SolverCase{"Compensated", MakeDopingInput(39, 1e9, 45, 1e9), 300.0},
                                           SolverCase{"NegativeEnergies", MakeDopingInput(-5, 1e3, -7, 1e3), 50.0}),
                         CaseName);

class UnreachableNeutrality : public ::testing::TestWithParam<SolverCase> {};

// Here the neutral level lies outside the gap (or the residual is not a
// number at all): the tolerance can never be met, and the search must still
// end, at an edge of the gap, once the midpoint stops moving.
TEST_P(UnreachableNeutrality, EndsOnceTheMidpointStopsMoving) {
    const TCarrierPoint point = SolveNeutrality(GetParam().doping, GetParam().T);
    EXPECT_FALSE(point.converged);
    EXPECT_LT(point.passes, 2000);
    EXPECT_GE(point.Ef, 0.0);
    EXPECT_LE(point.Ef, 1.12);
}

INSTANTIATE_TEST_SUITE_P(
    SolveNeutrality, UnreachableNeutrality,
    ::testing::Values(SolverCase{"ShallowDenseDonorsCold", MakeDopingInput(0, 1e17, 45, 1e10), 10.0},
                      SolverCase{"HeavyDonors100K", MakeDopingInput(39, 1e20, 45, 1e10), 100.0},
                      SolverCase{"HeavyDonors1000K", MakeDopingInput(39, 1e20, 45, 1e10), 1000.0},
                      SolverCase{"HeavyAcceptors", MakeDopingInput(39, 1e10, 0, 1e21), 300.0},
                      SolverCase{"NaNDensity", MakeDopingInput(39, NAN, 45, 1e10), 300.0},
                      SolverCase{"HugeDonorDensity", MakeDopingInput(39, 1e300, 45, 1e10), 300.0},
                      SolverCase{"HugeAcceptorDensity", MakeDopingInput(39, 1e10, 45, 1e300), 300.0}),
    CaseName);

TEST(SolveNeutrality, UnreachableDonorNeutralityReportsTheTopOfTheGap) {
    const TCarrierPoint point = SolveNeutrality(MakeDopingInput(39, 1e20, 45, 1e10), 300.0);
    EXPECT_FALSE(point.converged);
    EXPECT_NEAR(point.Ef, 1.12, 1e-12);
}

TEST(SolveNeutrality, KeepsNothingBetweenCalls) {
    const TCarrierPoint first = SolveNeutrality(kStartup, 300.0);
    SolveNeutrality(kSwapped, 50.0);
    const TCarrierPoint again = SolveNeutrality(kStartup, 300.0);
    EXPECT_EQ(first.Ef, again.Ef);
    EXPECT_EQ(first.n, again.n);
    EXPECT_EQ(first.passes, again.passes);
}

} // namespace
