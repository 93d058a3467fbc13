// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The quantities a swept point can be shown as: the table's stated four
// (T, Ef, n, p) and the ones the solver computes besides, the ionised
// donors and acceptors of every species, the intrinsic density and the
// intrinsic level. kelvara-sweep's --columns chooses among them; the
// window's extra columns are the same ones.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "carriers/Model.h"
#include "carriers/NeutralitySolver.h"

enum class TPointQuantity {
    Temperature,
    FermiLevel,
    Electrons,
    Holes,
    IonisedDonors,    // N_D+, every donor species
    IonisedAcceptors, // N_A-, every acceptor species
    IntrinsicDensity, // n_i
    IntrinsicLevel,   // Ei
};
inline constexpr std::array kAllQuantities{
    TPointQuantity::Temperature,      TPointQuantity::FermiLevel,
    TPointQuantity::Electrons,        TPointQuantity::Holes,
    TPointQuantity::IonisedDonors,    TPointQuantity::IonisedAcceptors,
    TPointQuantity::IntrinsicDensity, TPointQuantity::IntrinsicLevel,
};
// The stated table's, in its order.
inline const std::vector<TPointQuantity> kStatedQuantities{TPointQuantity::Temperature, TPointQuantity::FermiLevel,
                                                           TPointQuantity::Electrons, TPointQuantity::Holes};

// The window's extra columns (「詳しい列を表示」), after the stated four.
inline const std::vector<TPointQuantity> kDetailQuantities{
    TPointQuantity::IonisedDonors, TPointQuantity::IonisedAcceptors, TPointQuantity::IntrinsicDensity,
    TPointQuantity::IntrinsicLevel};

// The command line's name: "T", "Ef", "n", "p", "ND+", "NA-", "ni", "Ei".
const char* QuantityWord(TPointQuantity quantity);
// The quantity of that name, exactly as QuantityWord writes it (n is not
// N); empty for none.
std::optional<TPointQuantity> QuantityNamed(std::string_view word);

// The column header, marked for translation (show it through Tr()): the
// first four are the table's own headers (ResultRows.h's HeaderOf).
const char* QuantityHeader(TPointQuantity quantity);

// The value at a point, and its text as the table writes it: the
// temperature as a whole number where it is one, everything else as the
// table's number text with decimalSeparator.
double QuantityValue(const TCarrierPoint& point, TPointQuantity quantity);
std::string QuantityText(const TCarrierPoint& point, TPointQuantity quantity, char decimalSeparator);

// The ionised fractions at a point of a sweep whose donors and acceptors
// are N_D1 and N_A1 and the model's further species, in the user's
// language, for a tip: 「イオン化率 N_D⁺/N_D = 0.998721、N_A⁻/N_A = 1」, six
// significant digits with decimalSeparator; a kind of no density at all
// is said so (「N_A = 0」).
std::string IonisedFractionsText(const TCarrierPoint& point, double N_D1, double N_A1, const TModel& model,
                                 char decimalSeparator);

// A temperature as the table writes it: "300", or "299.5" off the whole
// numbers (a command-line grid's), so that it is not rounded away.
std::string TemperatureText(double T, char decimalSeparator);
