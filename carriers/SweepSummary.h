// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which points of a sweep the user should not take at face value. The
// sentences that say so are the report library's.

#include <vector>

#include "carriers/NeutralitySolver.h"
#include "carriers/TemperatureGrid.h"

// Met the residual test, but the absolute tolerance is not small against
// the densities of that pass: it exceeds 1% of the largest of n, p, N_D+
// and N_A-. Such a point can be off by a large factor (with no doping at
// all the first midpoint already passes). Unsolved points are not rough,
// nor are points solved to double precision (tolerance 0).
bool IsRoughlySolved(const TCarrierPoint& point);

struct TSweepSummary {
    int temperatures = 0;
    std::vector<double> unsolved;      // [K] the bisection stopped without reaching the tolerance
    std::vector<double> rough;         // [K] see IsRoughlySolved
    std::vector<double> noSignChange;  // [K] TPointFailure::NoSignChange
    std::vector<double> notComputable; // [K] TPointFailure::NotComputable
    double step = kSweepStepT;         // [K] between neighbouring temperatures of the sweep

    void Add(const TCarrierPoint& point);
    int Solved() const {
        return temperatures - static_cast<int>(unsolved.size() + noSignChange.size() + notComputable.size());
    }
};
