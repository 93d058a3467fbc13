// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kelvara-sweep's --columns: the quantities a point carries besides T, Ef,
// n and p, in the order asked for, and the physics they must obey.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/SweepCommand.h"
#include "support/SweepRun.h"

namespace {

std::vector<std::string> CellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');)
        cells.push_back(cell);
    return cells;
}

// The table's rows as numbers, the header row left out.
std::vector<std::vector<double>> Numbers(const std::string& table) {
    std::vector<std::vector<double>> rows;
    const std::vector<std::string> lines = LinesOf(table);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        std::vector<double>& row = rows.emplace_back();
        for (const std::string& cell : CellsOf(lines[k]))
            row.push_back(std::stod(cell));
    }
    return rows;
}

// The four stated columns asked for by name are the stated bytes, in the
// file and (the headers being Japanese here) in the table.
TEST(ColumnsOption, TheStatedFourByNameAreTheStatedBytes) {
    for (const Args& table : {Args{}, Args{"--table"}}) {
        const Outcome stated = Sweep(With(kStartup, table));
        const Outcome named = Sweep(With(With(kStartup, table), {"--columns", "T,Ef,n,p"}));
        EXPECT_EQ(named.status, kExitOk);
        EXPECT_EQ(named.out, stated.out);
        EXPECT_EQ(named.err, stated.err);
    }
}

// In the order given, each the same text as in its own place, the table's
// headers with them; the file writes the same numbers as the records do.
TEST(ColumnsOption, WritesTheColumnsInTheOrderGiven) {
    const Outcome stated = Sweep(With(kStartup, {"--table"}));
    const Outcome chosen = Sweep(With(kStartup, {"--table", "--columns", "p,T,ND+,ni"}));
    EXPECT_EQ(chosen.status, kExitOk);
    const std::vector<std::string> statedLines = LinesOf(stated.out), lines = LinesOf(chosen.out);
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[0],
              "正孔濃度 p(T) [cm^-3]\t温度 T [K]\tイオン化ドナー濃度 N_D+(T) [cm^-3]\t真性キャリア濃度 n_i(T) [cm^-3]");
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> mine = CellsOf(lines[row]), theirs = CellsOf(statedLines[row]);
        ASSERT_EQ(mine.size(), 4u);
        EXPECT_EQ(mine[0], theirs[3]);
        EXPECT_EQ(mine[1], theirs[0]);
    }
    // Row 30, 300 K: the ionised donors balance n and p with the 1e10
    // acceptors to the stated tolerance, and n_i is the stated material's
    // √(Nc·Nv)·e^(-Eg/2kT), written out here.
    const std::vector<std::string> at300 = CellsOf(lines[30]), stated300 = CellsOf(statedLines[30]);
    EXPECT_LE(std::fabs(std::stod(stated300[2]) + 1e10 - std::stod(stated300[3]) - std::stod(at300[2])), 1e10);
    const double kT = 8.617e-5 * 300, Nc = 4.83e15 * std::pow(0.33 * 300, 1.5),
                 Nv = 4.83e15 * std::pow(0.55 * 300, 1.5);
    EXPECT_NEAR(std::stod(at300[3]) / (std::sqrt(Nc * Nv) * std::exp(-1.12 / (2 * kT))), 1.0, 1e-12);

    const Outcome file = Sweep(With(kStartup, {"--columns", "T,p"}));
    const std::vector<std::string> fileLines = LinesOf(file.out), statedFile = LinesOf(Sweep(kStartup).out);
    ASSERT_EQ(fileLines.size(), 100u);
    EXPECT_EQ(fileLines[29], "300       " + statedFile[29].substr(statedFile[29].rfind(' ') + 1));
}

// The balance the points carry holds to 1e-12 of its largest term in the
// table's own numbers under 精密 (compensated or not), and under Boltzmann
// statistics n·p = n_i² at every temperature where both are doubles.
TEST(ColumnsOption, TheIonisedDensitiesBalanceTheCarriersAndNTimesPIsNiSquared) {
    for (const Args& sample : {kStartup,
                               Args{"--donor-level", "45", "--donor-density", "1e16", "--acceptor-level", "300",
                                    "--acceptor-density", "1e16"},
                               Args{"--donor-level", "45", "--donor-density", "1e16", "--acceptor-level", "45",
                                    "--acceptor-density", "9999999999999998"},
                               // Every species counts in ND+ and NA-: two of each that cancel.
                               Args{"--donor-level", "45", "--donor-density", "1e16", "--acceptor-level", "45",
                                    "--acceptor-density", "7e15", "--donor", "150:5e15", "--acceptor", "300:8e15"}}) {
        for (const Args& statistics : {Args{}, Args{"--statistics", "fermi-dirac", "--donor-degeneracy", "2"}}) {
            const Outcome run =
                Sweep(With(With(sample, statistics), {"--precise", "--table", "--columns", "T,n,p,ND+,NA-,ni"}));
            ASSERT_EQ(run.status, kExitOk) << run.err;
            for (const std::vector<double>& row : Numbers(run.out)) {
                SCOPED_TRACE(row[0]);
                const double n = row[1], p = row[2], ND = row[3], NA = row[4], ni = row[5];
                EXPECT_LE(std::fabs((n + NA) - (p + ND)), 1e-12 * std::max({n, p, ND, NA}));
                if (statistics.empty() && p > 1e-150 && n > 1e-150 && ni > 1e-150) {
                    EXPECT_NEAR(n * p / (ni * ni), 1.0, 1e-12);
                }
            }
        }
    }
}

} // namespace
