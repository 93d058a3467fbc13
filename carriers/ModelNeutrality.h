// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Charge neutrality under any model (Model.h). The stated model goes to the
// stated solver unchanged, so its points keep every bit. Every other model
// is solved here, differently in three ways:
//   - The search bracket is [Ev - 1 eV, Ec + 1 eV], so the Fermi level may
//     enter a band. If the balance does not change sign across it, the
//     point says so (TPointFailure::NoSignChange) instead of returning an
//     edge, and carries no numbers.
//   - The balance is two sums of positive terms that never cancel, each
//     species written by its smaller part (mostly ionised: N+ = N - N0,
//     with N0 computed directly), in logarithms, so that it neither goes
//     flat in a compensated sample nor underflows (p ≈ 1e-527 cm^-3 at
//     10 K); ModelNeutrality.cpp says why it cannot go flat. Every donor and
//     acceptor species takes part: the first of each kind (TDopingInput)
//     and the model's further ones.
//   - Two stop rules, both through the shared root search (RootSearch.h).
//     Standard: bisection until |n + N_A- - p - N_D+| is within
//     material::tolerance, as stated. Precise: Brent's method until the
//     bracket is a few ulps of Ef wide (see kPreciseBudget for the
//     guard): n and p within a few parts in 1e12 of
//     the exact solution, compensated or not, from 1 K to 10 000 K.
// Donor and acceptor levels follow the band edges: Ed = Eg(T) - E_D1,
// Ea = E_A1 above Ev = 0, and likewise for the further species.

#include "carriers/Model.h"
#include "carriers/NeutralitySolver.h"
#include "carriers/SweepSummary.h"

// Half the width the bracket grows by on each side [eV].
inline constexpr double kBracketMargin = 1.0;

// Evaluations the precise rule may spend at one temperature. Brent's
// method needs about 10 here; even pure bisection from the 3 eV bracket
// to ulps of a Fermi level 1e-6 eV from Ev needs fewer than 80.
inline constexpr int kPreciseBudget = 300;

// T > 0. The stated model: exactly SolveNeutrality(doping, T).
TCarrierPoint SolveNeutrality(const TDopingInput& doping, double T, const TModel& model);

// SolveNeutrality(doping, T, model) and what a sweep adds to the point:
//   - rough: a point solved to the stated tolerance is compared with the
//     precise solution (IsRoughlySolved: 1 % in n or p, 1 meV in Ef). Most
//     points are cleared with one evaluation: from the balance and its
//     slope at the point's Ef the neutral level is bounded within
//     min(1 meV, kT·ln 1.01), which no point off by those can pass (see
//     DistanceToNeutralBound in ModelNeutrality.cpp); only the others are
//     solved precisely. A point the precise rule cannot solve is rough.
//   - nearBandEdge under Boltzmann statistics, from the precise Ef where
//     it was solved, the point's own otherwise.
//   - the intrinsic density and level (IntrinsicLevel.h).
// Points not solved (failure, not converged) are their own flag.
struct TCheckedPoint {
    TCarrierPoint point;
    TPointCheck check;
};
TCheckedPoint SolveAndCheck(const TDopingInput& doping, double T, const TModel& model);
