// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's answers against independent ones: the tables of
// tests/carriers/reference, solved by mpmath in arbitrary precision from
// the textbook balance (ReferenceTable.h says how to read them, the script
// how they were made).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ReferenceTable.h"
#include "carriers/ModelNeutrality.h"
#include "carriers/TemperatureSweep.h"

namespace {

// The smallest density compared relatively: below it the doubles lose
// digits on their way to 0, as the independent value does (p ≈ 1e-2808 at 1 K).
constexpr double kSmallest = 1e-290;

void ExpectDensity(double got, double exact, double relative, const char* what) {
    if (exact >= kSmallest)
        EXPECT_NEAR(got / exact, 1.0, relative) << what << " " << got << " against " << exact;
    else
        EXPECT_LT(got, 1e-280) << what << " " << got << " against " << exact;
}

// Under 精密, every sample is solved to 1e-9 in n and p and 1e-9 eV in Ef:
// N_D = N_A exactly, N_A = N_D(1 − δ) for δ from 1e-16 to 1e-3 and the
// other way round, shallow and deep levels on either side, 1 K to
// 10 000 K, degenerate levels, Fermi–Dirac statistics, several species.
TEST(ExactNeutrality, ThePreciseRuleSolvesCompensatedSamplesToDoublePrecision) {
    const std::vector<TReferenceCase> cases = ReadReferenceTable("compensated.tsv");
    ASSERT_FALSE(cases.empty());
    for (const TReferenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TCarrierPoint point = SolveNeutrality(c.Doping(), c.T, c.Model(TStopRule::Precise));
        ASSERT_TRUE(point.converged);
        EXPECT_NEAR(point.Ef, c.Ef, 1e-9);
        ExpectDensity(point.n, c.n, 1e-9, "n");
        ExpectDensity(point.p, c.p, 1e-9, "p");
        ExpectDensity(point.N_Dplus, c.N_Dplus, 1e-9, "N_D+");
        ExpectDensity(point.N_Aminus, c.N_Aminus, 1e-9, "N_A-");
    }
}

// How far a point is off the independent solution: the larger share of n
// and p (where the exact density is one a double holds) and |ΔEf| [eV].
struct TOff {
    double share = 0.0;
    double level = 0.0;
};
TOff OffBy(const TCarrierPoint& point, const TReferenceCase& c) {
    TOff off;
    off.level = std::fabs(point.Ef - c.Ef);
    if (c.n >= kSmallest)
        off.share = std::max(off.share, std::fabs(point.n / c.n - 1.0));
    if (c.p >= kSmallest)
        off.share = std::max(off.share, std::fabs(point.p / c.p - 1.0));
    return off;
}

// Under the stated stop rule every point off by more than 1 % (n, p) or
// 1 meV (Ef) is flagged (rough, or unsolved where the bisection found no
// level in the gap), and none within half of that: 100 samples drawn with
// a fixed seed (random.tsv: a quarter uncompensated, a quarter N_D = N_A,
// half nearly compensated either way, a fifth under Fermi–Dirac statistics
// and a third with degenerate levels) at ten temperatures each, and the
// compensated samples. Under Boltzmann statistics, a point whose exact
// Fermi level lies within 3 kT of a band edge, or beyond, is named too.
TEST(ExactNeutrality, TheStatedRuleFlagsEveryPointOffByMoreThanOnePercentAndNoneWithinHalf) {
    int off = 0, within = 0, nearEdge = 0;
    for (const char* table : {"random.tsv", "compensated.tsv"}) {
        for (const TReferenceCase& c : ReadReferenceTable(table)) {
            SCOPED_TRACE(c.name);
            const TModel model = c.Model(TStopRule::Standard);
            const TSweepResult sweep = RunSweep(c.Doping(), model, {c.T, c.T, 1.0});
            ASSERT_EQ(sweep.points.size(), 1u);
            ASSERT_EQ(sweep.summary.standing.size(), 1u);
            const TCarrierPoint& point = sweep.points[0];
            const TPointStanding standing = sweep.summary.standing[0];
            if (point.failure != TPointFailure::None)
                continue; // no numbers to be off
            const TOff by = OffBy(point, c);
            if (by.share > 0.01 || by.level > 1e-3) {
                ++off;
                EXPECT_TRUE(standing == TPointStanding::Rough || standing == TPointStanding::Unsolved)
                    << "off by " << by.share << " and " << by.level << " eV, not flagged";
                EXPECT_TRUE(sweep.summary.Hollow(0));
            } else if (by.share <= 0.005 && by.level <= 0.5e-3) {
                ++within;
                EXPECT_EQ(standing, TPointStanding::Solved) << "within " << by.share << " and " << by.level << " eV";
                EXPECT_FALSE(sweep.summary.Hollow(0));
            }
            if (c.statistics == TStatistics::Boltzmann) {
                const double kT = 8.617e-5 * c.T, Ec = 1.12;
                const double distance = std::min(c.Ef - 0.0, Ec - c.Ef) - 3.0 * kT;
                if (std::fabs(distance) > 1e-3) { // not on the fence
                    nearEdge += distance < 0.0;
                    EXPECT_EQ(sweep.summary.nearBandEdge.size(), distance < 0.0 ? 1u : 0u)
                        << "exact Ef " << c.Ef << ", " << distance << " eV beyond 3 kT";
                }
            } else {
                EXPECT_TRUE(sweep.summary.nearBandEdge.empty());
            }
        }
    }
    // The samples reach both sides of each question.
    EXPECT_GT(off, 100);
    EXPECT_GT(within, 500);
    EXPECT_GT(nearEdge, 30);
}

} // namespace
