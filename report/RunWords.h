// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a run is called and what the Fermi-level chart marks beside it: the
// name its line goes by in the charts' legends and hover tips, and the
// band edges, impurity levels and intrinsic level of its inputs.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "carriers/Model.h"

// A run's name in words, part by part, so that a legend can say once what
// its runs share: 「E_D 39 meV」, 「N_D 1e16」 (the donors, written
// together), 「E_A 45 meV」, 「N_A 1e10」 (the acceptors), then the model
// in DescribeModel's words. Each number in six significant digits at most,
// with decimalSeparator and a plain exponent ("1e16", "2.5e-3"). The stated
// model is named too, 「モデル: 標準」, but quiet: said only beside a run
// of another model.
struct TRunWord {
    std::string key;       // "E_D", "N_D", "E_A", "N_A", "model"
    std::string text;      // UTF-8
    std::size_t group = 0; // the donors 0, the acceptors 1, the model 2
    bool quiet = false;    // the stated model
    bool model = false;    // the model's part
    // The model's further species in full, one a line (FurtherSpeciesLines),
    // which its text only counts; "" for none and for the other parts.
    std::string detail = {};
};
std::vector<TRunWord> RunWords(double E_D1, double N_D1, double E_A1, double N_A1, const TModel& model = {},
                               char decimalSeparator = '.');

// The same run in one line: 「E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10」,
// a model other than the stated one after a further 「／」.
std::string RunLabel(double E_D1, double N_D1, double E_A1, double N_A1, const TModel& model = {},
                     char decimalSeparator = '.');

// A number as a run's name writes it: "39", "1e16", "0.5".
std::string ShortNumber(double value, char decimalSeparator = '.');

// One landmark of the Fermi-level chart: an energy E(T) drawn against
// x = 1000/T, named symbol with a subscript ("E" and "c" for Ec).
struct TLevelCurve {
    std::string symbol = "E";
    std::string subscript;
    bool dotted = false;                           // the intrinsic level; the others are dashed
    std::vector<std::pair<double, double>> points; // (x, E [eV]), in ascending x
};

// The landmarks of a run at its temperatures [K], energies measured up from
// the valence band like its Fermi level: Ec (the gap, following Eg(T) where
// the model says so), Ev, E_D = Ec - E_D1, E_A = Ev + E_A1 (dashed), and
// Ei(T) (dotted), in that order; then each further donor and acceptor of
// the model (E_D2, …, E_A2, …, dashed), the first of its kind then named
// E_D1 or E_A1.
std::vector<TLevelCurve> BandLevels(double E_D1, double E_A1, const TModel& model,
                                    const std::vector<double>& temperatures);
