// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/SweepSummary.h"

#include <algorithm>
#include <cmath>

#include "carriers/Material.h"

namespace {

// "Not small" means the tolerance is more than this share of the densities.
constexpr double kRoughShare = 0.01;

} // namespace

bool IsRoughlySolved(const TCarrierPoint& point) {
    if (!point.converged)
        return false;
    const double largest =
        std::max({std::fabs(point.n), std::fabs(point.p), std::fabs(point.N_Dplus), std::fabs(point.N_Aminus)});
    return material::tolerance > kRoughShare * largest;
}

void TSweepSummary::Add(const TCarrierPoint& point) {
    ++temperatures;
    if (!point.converged)
        unsolved.push_back(point.T);
    else if (IsRoughlySolved(point))
        rough.push_back(point.T);
}
