// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/PhysicalConstants.h"

#include <cmath>

double FirstPrinciplesDensityOfStatesPrefactor() {
    using namespace codata2018;
    // [m^-3 K^-1.5] to [cm^-3 K^-1.5].
    static const double prefactor = 2.0 * std::pow(2.0 * pi * m0 * kB / (h * h), 1.5) * 1e-6;
    return prefactor;
}
