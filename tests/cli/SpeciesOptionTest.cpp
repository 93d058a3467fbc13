// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kelvara-sweep's --donor and --acceptor: species after the first of each
// kind, in the order given, solved with the rest.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/SweepArguments.h"
#include "cli/SweepCommand.h"
#include "support/SweepRun.h"

namespace {

TEST(SpeciesOption, AddsEachSpeciesInTheOrderGivenWithItsDegeneracyOrOne) {
    const TParsedArguments parsed =
        ParseSweepArguments(With(kStartup, {"--donor", "150:5e15:2", "--acceptor=300:1e15", "--donor", "52.5:3e14"}));
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.model.furtherDonors, (std::vector<TImpurity>{{150, 5e15, 2}, {52.5, 3e14, 1}}));
    EXPECT_EQ(parsed.options.model.furtherAcceptors, (std::vector<TImpurity>{{300, 1e15, 1}}));
    EXPECT_EQ(parsed.options.model.donorDegeneracy, 1.0); // the first donor's is its own option's

    Args eight = kStartup;
    for (int k = 0; k < 8; ++k)
        eight = With(eight, {"--acceptor", "45:1e10", "--donor", "45:1e10"});
    const TParsedArguments full = ParseSweepArguments(eight);
    ASSERT_EQ(full.error, "");
    EXPECT_EQ(full.options.model.furtherDonors.size(), 8u);
    EXPECT_EQ(full.options.model.furtherAcceptors.size(), 8u);
}

// Two donors through the command line against the independent solution
// (tests/carriers/reference/compensated.tsv, TwoDonors_300K, mpmath):
// Ef = 0.96454767316186 eV, n = 1.1636296301631627e16 cm^-3, N_D+ of both
// species 1.1637296301630988e16 cm^-3.
TEST(SpeciesOption, ATwoDonorSampleIsSolvedToTheIndependentValue) {
    const Outcome run = Sweep({"--donor-level",
                               "45",
                               "--donor-density",
                               "1e16",
                               "--donor-degeneracy",
                               "2",
                               "--acceptor-level",
                               "45",
                               "--acceptor-density",
                               "1e12",
                               "--acceptor-degeneracy",
                               "4",
                               "--donor",
                               "150:5e15:2",
                               "--temperatures",
                               "300:300:1",
                               "--precise",
                               "--table",
                               "--columns",
                               "Ef,n,ND+"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 2u);
    std::istringstream row(lines[1]);
    double Ef = 0, n = 0, ND = 0;
    row >> Ef >> n >> ND;
    EXPECT_NEAR(Ef, 0.96454767316186, 1e-9);
    EXPECT_NEAR(n / 1.1636296301631627e16, 1.0, 1e-9);
    EXPECT_NEAR(ND / 1.1637296301630988e16, 1.0, 1e-9);
    EXPECT_EQ(run.err, "kelvara-sweep: モデル: 標準の物質、g_D = 2、g_A = 4、ほか ドナー 1 種、精密\n");
}

// A further species of no density is none: every byte on both streams as
// without it, under the stated model (which it stays) and another.
TEST(SpeciesOption, OfNoDensityChangeNoByte) {
    for (const Args& model : {Args{}, Args{"--statistics", "fermi-dirac", "--precise"}}) {
        for (const Args& table : {Args{}, Args{"--table"}}) {
            const Outcome one = Sweep(With(With(kStartup, model), table));
            const Outcome two =
                Sweep(With(With(With(kStartup, model), table), {"--donor", "30:0:2", "--acceptor", "150:0"}));
            EXPECT_EQ(two.status, kExitOk);
            EXPECT_EQ(two.out, one.out);
            EXPECT_EQ(two.err, one.err);
        }
    }
}

} // namespace
