// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/TemperatureSweep.h"

#include <gtest/gtest.h>

namespace {

TEST(RunSweep, SolvesAtTenToOneThousandKelvinInStepsOfTen) {
    const TDopingInput doping = MakeDopingInput(39, 1e16, 45, 1e10);
    const TSweepResult sweep = RunSweep(doping);

    ASSERT_EQ(sweep.points.size(), 100u);
    for (std::size_t i = 0; i < sweep.points.size(); ++i) {
        const double T = 10.0 * static_cast<double>(i + 1);
        const TCarrierPoint alone = SolveNeutrality(doping, T);
        const TCarrierPoint& swept = sweep.points[i];
        ASSERT_EQ(swept.T, T);
        EXPECT_EQ(swept.Ef, alone.Ef) << T;
        EXPECT_EQ(swept.n, alone.n) << T;
        EXPECT_EQ(swept.p, alone.p) << T;
        EXPECT_EQ(swept.passes, alone.passes) << T;
    }
    EXPECT_EQ(sweep.summary.temperatures, 100);
}

TEST(RunSweep, SummarisesTheFlaggedPointsItReturns) {
    // 0 meV donors at 1e17: the coldest point cannot be neutral in the gap.
    const TSweepResult sweep = RunSweep(MakeDopingInput(0, 1e17, 45, 1e10));
    ASSERT_FALSE(sweep.points.front().converged);
    EXPECT_EQ(sweep.summary.unsolved, std::vector<double>{10.0});
}

} // namespace
