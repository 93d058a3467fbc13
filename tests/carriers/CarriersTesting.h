// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What several of the physics tests check against, written out here rather
// than taken from the program.

#include "carriers/NeutralitySolver.h"

// [eV/K] the program's Boltzmann constant.
inline constexpr double kBoltzmann = 8.617e-5;

// The window's start-up inputs: E_D 39 meV, N_D 1e16 cm^-3, E_A 45 meV,
// N_A 1e10 cm^-3.
inline const TDopingInput kStartup = MakeDopingInput(39.0, 1e16, 45.0, 1e10);

// What charge neutrality leaves over at a point: zero where it holds.
inline double Residual(const TCarrierPoint& p) { return ((p.n + p.N_Aminus) - p.p) - p.N_Dplus; }
