// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What several of the physics tests check against, written out here rather
// than taken from the program.

#include <cstring>

#include "carriers/Model.h"
#include "carriers/NeutralitySolver.h"

// [eV/K] the stated material's Boltzmann constant.
inline constexpr double kBoltzmann = 8.617e-5;
// Every other material's constants, CODATA 2018: kB/e, and 2(2π m0 kB/h²)^1.5
// (mpmath, tests/carriers/material_reference.py).
inline constexpr double kCodata = 8.617333262145177e-5;         // [eV/K]
inline constexpr double kCodataPrefactor = 4.82936607914393e15; // [cm^-3 K^-1.5]

// The window's start-up inputs: E_D 39 meV, N_D 1e16 cm^-3, E_A 45 meV,
// N_A 1e10 cm^-3.
inline const TDopingInput kStartup = MakeDopingInput(39.0, 1e16, 45.0, 1e10);

// What charge neutrality leaves over at a point: zero where it holds.
inline double Residual(const TCarrierPoint& p) { return ((p.n + p.N_Aminus) - p.p) - p.N_Dplus; }

// No impurity at all, at the start-up levels.
inline const TDopingInput kUndoped = MakeDopingInput(39.0, 0.0, 45.0, 0.0);

// model solved with the precise stop rule.
inline TModel Precise(TModel model) {
    model.stopRule = TStopRule::Precise;
    return model;
}

// Whether two doubles are the same bits (a NaN equal to itself, 0 and -0 apart).
inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
