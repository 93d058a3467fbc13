// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a fit can vary: every level, density and degeneracy factor of every
// donor and acceptor species of a sample, and the Hall factor, each named
// as its field is ("E_D1", "N_D1", "g_D1", "E_A1", "N_A1", "g_A1", then
// "E_D2" … for the further species, and "r_H"). Plain values on a plain
// struct; nothing here fits.

#include <optional>
#include <string>
#include <string_view>

#include "carriers/Model.h"
#include "carriers/NeutralitySolver.h"

enum class TFitQuantity {
    Level,      // E [meV], from the species' band edge
    Density,    // N [cm^-3]
    Degeneracy, // g, a pure number
    HallFactor, // r_H: the true density is r_H times the measured (Hall) one
};

struct TParameter {
    TFitQuantity quantity = TFitQuantity::Level;
    TSpeciesKind kind = TSpeciesKind::Donor; // not used by the Hall factor
    int species = 1;                         // 1 for the four fields, 2 … for the further species
    bool operator==(const TParameter&) const = default;
};

// A sample as the fit sees it: the four fields, the model with its
// degeneracy factors and further species, and the Hall factor.
struct TSampleParameters {
    double E_D1 = 0.0; // [meV]
    double N_D1 = 0.0; // [cm^-3]
    double E_A1 = 0.0; // [meV]
    double N_A1 = 0.0; // [cm^-3]
    TModel model;
    double hallFactor = 1.0;
    bool operator==(const TSampleParameters&) const = default;
};

// "E_D1", "N_A2", "g_D1", "r_H".
std::string ParameterName(const TParameter& parameter);
// The parameter a name stands for, whether or not a sample has it; empty
// for anything else ("E_D0", "e_d1", "N_X1").
std::optional<TParameter> ParameterNamed(std::string_view name);
// "meV", "cm^-3", or "" for a pure number.
const char* UnitOf(TFitQuantity quantity);

// Whether the sample has the species the parameter belongs to.
bool HasParameter(const TSampleParameters& sample, const TParameter& parameter);
// The value of a parameter the sample has, in its unit.
double ValueOf(const TSampleParameters& sample, const TParameter& parameter);
void SetValue(TSampleParameters& sample, const TParameter& parameter, double value);

// The doping the solver takes from the four fields.
TDopingInput DopingOf(const TSampleParameters& sample);

// The largest Hall factor taken (it is about 1; 2 is already far).
inline constexpr double kHighestHallFactor = 10.0;

// Which carrier was measured.
enum class TCarrier { Electrons, Holes };

// The density of that carrier at T [K] with the sample's model, as the
// measurement would show it (divided by the Hall factor); empty when
// neutrality cannot be solved there.
std::optional<double> MeasuredDensityOf(const TSampleParameters& sample, TCarrier carrier, double T);
