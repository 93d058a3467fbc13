// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which points of a sweep the user should not take at face value. The
// sentences that say so are the report library's.

#include <vector>

#include "carriers/NeutralitySolver.h"
#include "carriers/TemperatureGrid.h"

// Off from the precise solution of the same point by more than 1 % in n or
// p, or by more than 1 meV in Ef. A density the doubles cannot hold
// (below about 2e-308 cm^-3) is judged by the Fermi level instead, by how
// far e^(|ΔEf|/kT) is from 1 (exact for Boltzmann statistics, an upper
// bound for Fermi–Dirac's). kT [eV] is the point's.
bool IsRoughlySolved(const TCarrierPoint& point, const TCarrierPoint& precise, double kT);

// What a point of a sweep is, for a sentence and for how it is drawn: only
// a solved point is taken at face value; the others are drawn hollow and
// their table cells marked.
enum class TPointStanding {
    Solved,
    Rough,        // see IsRoughlySolved
    Unsolved,     // the bisection stopped without reaching the tolerance
    NoSignChange, // TPointFailure::NoSignChange
    NotComputable // TPointFailure::NotComputable
};

// What the sweep learns of a point beyond its own numbers
// (ModelNeutrality.h's SolveAndCheck).
struct TPointCheck {
    bool rough = false;
    // Boltzmann statistics with Ef within 3 kT of a band edge or beyond it:
    // there exp(η) is no longer F½(η) (by 2 % 3 kT below the edge, and
    // ever more above).
    bool nearBandEdge = false;
    double ni = 0.0, Ei = 0.0; // the intrinsic density [cm^-3] and level [eV]
};

struct TSweepSummary {
    int temperatures = 0;
    std::vector<double> unsolved;         // [K] the bisection stopped without reaching the tolerance
    std::vector<double> rough;            // [K] see IsRoughlySolved
    std::vector<double> noSignChange;     // [K] TPointFailure::NoSignChange
    std::vector<double> notComputable;    // [K] TPointFailure::NotComputable
    std::vector<double> nearBandEdge;     // [K] see TPointCheck
    std::vector<TPointStanding> standing; // one per point, in the sweep's order
    double step = kSweepStepT;            // [K] between neighbouring temperatures of the sweep

    void Add(const TCarrierPoint& point, const TPointCheck& check);
    int Solved() const {
        return temperatures - static_cast<int>(unsolved.size() + noSignChange.size() + notComputable.size());
    }
    // Whether point k (0-based) is to be drawn hollow: rough or not solved.
    bool Hollow(std::size_t k) const { return k < standing.size() && standing[k] != TPointStanding::Solved; }
};
