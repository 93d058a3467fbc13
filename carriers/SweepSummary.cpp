// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/SweepSummary.h"

#include <cmath>
#include <limits>

namespace {

// What "off" means: more than this share of n or p, or this many eV of Ef.
constexpr double kRoughShare = 0.01;
constexpr double kRoughLevel = 1e-3;

// How far off a density is from the precise one, as a share of it.
double DensityOff(double density, double precise, double levelOff, double kT) {
    if (precise >= std::numeric_limits<double>::min() && std::isfinite(density))
        return std::fabs(density / precise - 1.0);
    return std::expm1(levelOff / kT);
}

} // namespace

bool IsRoughlySolved(const TCarrierPoint& point, const TCarrierPoint& precise, double kT) {
    const double levelOff = std::fabs(point.Ef - precise.Ef);
    return !(levelOff <= kRoughLevel) || DensityOff(point.n, precise.n, levelOff, kT) > kRoughShare
           || DensityOff(point.p, precise.p, levelOff, kT) > kRoughShare;
}

void TSweepSummary::Add(const TCarrierPoint& point, const TPointCheck& check) {
    ++temperatures;
    TPointStanding standingHere = TPointStanding::Solved;
    if (point.failure == TPointFailure::NoSignChange) {
        noSignChange.push_back(point.T);
        standingHere = TPointStanding::NoSignChange;
    } else if (point.failure == TPointFailure::NotComputable) {
        notComputable.push_back(point.T);
        standingHere = TPointStanding::NotComputable;
    } else if (!point.converged) {
        unsolved.push_back(point.T);
        standingHere = TPointStanding::Unsolved;
    } else if (check.rough) {
        rough.push_back(point.T);
        standingHere = TPointStanding::Rough;
    }
    if (check.nearBandEdge)
        nearBandEdge.push_back(point.T);
    standing.push_back(standingHere);
}
