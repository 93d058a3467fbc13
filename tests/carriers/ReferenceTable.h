// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tables of independent neutrality values that
// tests/carriers/reference/neutrality_reference.py writes (mpmath, the
// textbook balance in arbitrary precision; see the script), read into
// samples the program can solve. The tests read them; none runs the script.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "carriers/Model.h"
#include "carriers/NeutralitySolver.h"

struct TReferenceSpecies {
    double level = 0.0, density = 0.0, degeneracy = 1.0;
};

struct TReferenceCase {
    std::string name;
    TStatistics statistics = TStatistics::Boltzmann;
    double T = 0.0;
    std::vector<TReferenceSpecies> donors, acceptors;
    double Ef = 0.0, n = 0.0, p = 0.0, N_Dplus = 0.0, N_Aminus = 0.0; // the independent values

    // The first species of each kind is the window's four fields and its
    // degeneracy the model's; the rest are further species.
    TDopingInput Doping() const {
        return MakeDopingInput(donors.at(0).level, donors.at(0).density, acceptors.at(0).level,
                               acceptors.at(0).density);
    }
    TModel Model(TStopRule rule) const {
        TModel model;
        model.statistics = statistics;
        model.stopRule = rule;
        model.donorDegeneracy = donors.at(0).degeneracy;
        model.acceptorDegeneracy = acceptors.at(0).degeneracy;
        for (std::size_t k = 1; k < donors.size(); ++k)
            model.furtherDonors.push_back({donors[k].level, donors[k].density, donors[k].degeneracy});
        for (std::size_t k = 1; k < acceptors.size(); ++k)
            model.furtherAcceptors.push_back({acceptors[k].level, acceptors[k].density, acceptors[k].degeneracy});
        return model;
    }
};

// A value below the doubles' range reads as 0 (strtod's underflow).
inline double ReferenceNumber(const std::string& text) {
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    return errno == ERANGE && std::abs(value) < 1.0 ? 0.0 : value;
}

inline std::vector<std::string> SplitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

inline std::vector<TReferenceSpecies> ReferenceSpecies(const std::string& text) {
    std::vector<TReferenceSpecies> species;
    for (const std::string& one : SplitOn(text, ',')) {
        const std::vector<std::string> fields = SplitOn(one, ':');
        species.push_back({std::stod(fields.at(0)), std::stod(fields.at(1)), std::stod(fields.at(2))});
    }
    return species;
}

// name is a file of the reference folder ("compensated.tsv").
inline std::vector<TReferenceCase> ReadReferenceTable(const std::string& name) {
    std::ifstream in(std::string(KELVARA_CARRIERS_TABLES) + "/reference/" + name);
    EXPECT_TRUE(in) << name;
    std::vector<TReferenceCase> cases;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string> f = SplitOn(line, '\t');
        if (f.size() != 10) {
            ADD_FAILURE() << "not a reference row: " << line;
            continue;
        }
        TReferenceCase c;
        c.name = f[0];
        c.statistics = f[1] == "fermi-dirac" ? TStatistics::FermiDirac : TStatistics::Boltzmann;
        c.T = std::stod(f[2]);
        c.donors = ReferenceSpecies(f[3]);
        c.acceptors = ReferenceSpecies(f[4]);
        c.Ef = ReferenceNumber(f[5]);
        c.n = ReferenceNumber(f[6]);
        c.p = ReferenceNumber(f[7]);
        c.N_Dplus = ReferenceNumber(f[8]);
        c.N_Aminus = ReferenceNumber(f[9]);
        cases.push_back(c);
    }
    return cases;
}
