// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Charge neutrality of a semiconductor with one donor and one acceptor
// species, solved for the Fermi level by bisection across the band gap.
// Energies in eV measured up from the valence-band edge, densities in
// cm^-3, temperatures in K.

#include <limits>

#include "carriers/Material.h"

// The doping as entered, plus the two level positions derived from it.
struct TDopingInput {
    double E_D1 = 0.0; // donor ionisation energy [meV], below Ec
    double N_D1 = 0.0; // donor density [cm^-3]
    double E_A1 = 0.0; // acceptor ionisation energy [meV], above Ev
    double N_A1 = 0.0; // acceptor density [cm^-3]
    double Ed = 0.0;   // donor level [eV]
    double Ea = 0.0;   // acceptor level [eV]
};

// Fills in Ed and Ea from the four entered values.
TDopingInput MakeDopingInput(double E_D1, double N_D1, double E_A1, double N_A1);

// Why a point has no solution at all. Its Ef, n and p are then not numbers
// (only a sweep with a model other than the stated one has such points).
enum class TPointFailure {
    None,
    NoSignChange, // the neutral level lies outside the search bracket
    NotComputable // a density is negative or not a number, or F½ failed
};

// The solution at one temperature: the values of the final bisection pass.
struct TCarrierPoint {
    double T = 0.0;
    double Ef = 0.0;
    double n = 0.0;
    double p = 0.0;
    double N_Dplus = 0.0;  // ionised donors, every species of them
    double N_Aminus = 0.0; // ionised acceptors, every species of them
    // The intrinsic density and level at T, filled in by the sweep
    // (TemperatureSweep.h); not numbers where a point is solved alone.
    double ni = std::numeric_limits<double>::quiet_NaN();
    double Ei = std::numeric_limits<double>::quiet_NaN();
    int passes = 0;         // bisection passes actually made
    bool converged = false; // false: stopped because the midpoint stopped moving
    // The bound on |residual| the point was solved to [cm^-3]; 0 when the
    // Fermi level was fixed to double precision.
    double tolerance = material::tolerance;
    TPointFailure failure = TPointFailure::None;
};

// T > 0. A pure function: every call starts again from the whole gap.
TCarrierPoint SolveNeutrality(const TDopingInput& doping, double T);
