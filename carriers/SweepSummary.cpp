// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/SweepSummary.h"

#include <algorithm>
#include <cmath>

namespace {

// "Not small" means the tolerance is more than this share of the densities.
constexpr double kRoughShare = 0.01;

} // namespace

bool IsRoughlySolved(const TCarrierPoint& point) {
    if (!point.converged)
        return false;
    const double largest =
        std::max({std::fabs(point.n), std::fabs(point.p), std::fabs(point.N_Dplus), std::fabs(point.N_Aminus)});
    return point.tolerance > kRoughShare * largest;
}

void TSweepSummary::Add(const TCarrierPoint& point) {
    ++temperatures;
    if (point.failure == TPointFailure::NoSignChange)
        noSignChange.push_back(point.T);
    else if (point.failure == TPointFailure::NotComputable)
        notComputable.push_back(point.T);
    else if (!point.converged)
        unsolved.push_back(point.T);
    else if (IsRoughlySolved(point))
        rough.push_back(point.T);
}
