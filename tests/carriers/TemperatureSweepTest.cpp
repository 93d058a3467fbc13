// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/TemperatureSweep.h"

#include <gtest/gtest.h>

#include <cstring>

#include "CarriersTesting.h"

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

TEST(TemperatureGrid, CountsEveryStepUpToTheLastTemperatureWithoutDrift) {
    struct Case {
        TTemperatureGrid grid;
        std::size_t count;
        double at3, last;
    };
    for (const Case c : {Case{{}, 100, 40.0, 1000.0}, Case{{0.1, 1.0, 0.1}, 10, 0.4, 1.0},
                         Case{{300.0, 300.0, 5.0}, 1, 300.0, 300.0}, Case{{0.3, 0.6, 0.1}, 4, 0.6, 0.6},
                         Case{{10.0, 25.0, 10.0}, 2, 25.0, 20.0}, Case{{1.0, 10000.0, 0.1}, 99991, 1.3, 10000.0}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(c.grid.Count(), c.count);
        EXPECT_DOUBLE_EQ(c.grid.At(3), c.at3); // clamped to last when beyond it
        EXPECT_EQ(c.grid.At(c.count - 1), c.last);
    }
}

TEST(RunSweep, StatedModelOnTheDefaultGridIsTheStatedSweepBitForBit) {
    TModel labelled;
    labelled.material = TMaterial::Custom;
    for (const TModel& model : {TModel{}, labelled}) {
        for (const TDopingInput& doping : {MakeDopingInput(39, 1e16, 45, 1e10), MakeDopingInput(0, 1e17, 45, 1e10)}) {
            const TSweepResult stated = RunSweep(doping);
            const TSweepResult modelled = RunSweep(doping, model);
            ASSERT_EQ(modelled.points.size(), stated.points.size());
            for (std::size_t i = 0; i < stated.points.size(); ++i) {
                const TCarrierPoint &a = stated.points[i], &b = modelled.points[i];
                EXPECT_TRUE(SameBits(a.T, b.T) && SameBits(a.Ef, b.Ef) && SameBits(a.n, b.n) && SameBits(a.p, b.p))
                    << a.T;
                EXPECT_EQ(a.passes, b.passes);
            }
            EXPECT_EQ(modelled.summary.rough, stated.summary.rough);
            EXPECT_EQ(modelled.summary.unsolved, stated.summary.unsolved);
        }
    }
}

TEST(RunSweep, VisitsTheGridAndKeepsItsStep) {
    TModel precise;
    precise.stopRule = TStopRule::Precise;
    const TSweepResult sweep = RunSweep(MakeDopingInput(39, 1e16, 45, 1e10), precise, {250.0, 350.0, 2.5});
    ASSERT_EQ(sweep.points.size(), 41u);
    EXPECT_EQ(sweep.points[1].T, 252.5);
    EXPECT_EQ(sweep.points.back().T, 350.0);
    EXPECT_EQ(sweep.summary.step, 2.5);
    EXPECT_EQ(sweep.summary.temperatures, 41);
    // Solved to double precision: nothing is rough.
    EXPECT_TRUE(sweep.summary.rough.empty());
    EXPECT_EQ(sweep.summary.Solved(), 41);

    // The stated model on another grid: the stated solver at each point.
    const TSweepResult stated = RunSweep(MakeDopingInput(39, 0, 45, 0), TModel{}, {5.0, 15.0, 5.0});
    ASSERT_EQ(stated.points.size(), 3u);
    EXPECT_EQ(stated.points[2].Ef, SolveNeutrality(MakeDopingInput(39, 0, 45, 0), 15.0).Ef);
    EXPECT_EQ(stated.summary.rough, (std::vector<double>{5.0, 10.0, 15.0}));
}

TEST(RunSweep, CountsPointsWithoutASolutionApartFromUnsolvedOnes) {
    TModel degenerate;
    degenerate.statistics = TStatistics::FermiDirac;
    // Donors 2 eV inside the band: too many electrons for Ec + 1 eV when
    // warm, but not when the band is still small.
    const TSweepResult sweep = RunSweep(MakeDopingInput(-2000, 1e22, 45, 0), degenerate);
    EXPECT_FALSE(sweep.summary.noSignChange.empty());
    EXPECT_TRUE(sweep.summary.notComputable.empty());
    EXPECT_EQ(sweep.summary.Solved(), 100 - static_cast<int>(sweep.summary.noSignChange.size()));

    const TSweepResult negative = RunSweep(MakeDopingInput(39, -1, 45, 0), degenerate, {10.0, 30.0, 10.0});
    EXPECT_EQ(negative.summary.notComputable, (std::vector<double>{10.0, 20.0, 30.0}));
    EXPECT_EQ(negative.summary.Solved(), 0);
    EXPECT_TRUE(negative.summary.unsolved.empty());
}

} // namespace
