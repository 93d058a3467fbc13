// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The intrinsic level Ei(T): where the Fermi level of the pure material
// lies, so that n = p. Measured, like every energy here, up from the
// valence band.

#include "carriers/Model.h"

// T > 0, in eV. Boltzmann statistics give the closed form
// Ei = Eg(T)/2 + (kT/2)·ln(Nv/Nc); under Fermi–Dirac statistics n = p is
// solved for (Brent's method, RootSearch.h), and where F½ cannot be
// computed the closed form stands.
double IntrinsicLevel(const TModel& model, double T);

// The intrinsic level [eV] and density [cm^-3] from one temperature's
// constants, for a caller that has them: kT [eV], Ec [eV] above Ev, and
// the logarithms of the bands' effective densities of states. Under
// Boltzmann statistics n_i = √(Nc·Nv)·exp(-Eg/2kT), so n·p = n_i² at any
// Fermi level; under Fermi–Dirac statistics n_i = n(Ei) = p(Ei).
struct TIntrinsic {
    double Ei = 0.0;
    double ni = 0.0;
};
TIntrinsic IntrinsicAt(TStatistics statistics, double kT, double Ec, double logNc, double logNv);
