// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/FermiDirac.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_sf_fermi_dirac.h>

#include <cmath>
#include <numbers>

#include "carriers/GslErrors.h"

namespace {

// ln F½(η) for η >= kDegenerateEta: η^1.5/Γ(5/2) · (1 + π²/8·η^-2 + 7π⁴/640·η^-4);
// the next term is below 1e-16 there.
double LogDegenerate(double eta) {
    constexpr double pi2 = std::numbers::pi * std::numbers::pi;
    const double inverse2 = 1.0 / (eta * eta);
    const double gamma52 = 0.75 * std::sqrt(std::numbers::pi);
    return 1.5 * std::log(eta) - std::log(gamma52)
           + std::log1p(inverse2 * (pi2 / 8.0 + inverse2 * (7.0 * pi2 * pi2 / 640.0)));
}

// d/dη of LogDegenerate: 1.5/η + y'/(1 + y), y = π²/8·η^-2 + 7π⁴/640·η^-4.
double LogDegenerateSlope(double eta) {
    constexpr double pi2 = std::numbers::pi * std::numbers::pi;
    const double inverse2 = 1.0 / (eta * eta);
    const double y = inverse2 * (pi2 / 8.0 + inverse2 * (7.0 * pi2 * pi2 / 640.0));
    const double dy = -inverse2 / eta * (2.0 * pi2 / 8.0 + inverse2 * (4.0 * 7.0 * pi2 * pi2 / 640.0));
    return 1.5 / eta + dy / (1.0 + y);
}

} // namespace

std::optional<double> FermiDiracHalf(double eta) {
    if (std::isnan(eta))
        return std::nullopt;
    if (eta <= kNonDegenerateEta)
        return std::exp(eta);
    if (eta >= kDegenerateEta)
        return std::exp(LogDegenerate(eta));
    TurnGslAbortOff();
    gsl_sf_result result;
    if (gsl_sf_fermi_dirac_half_e(eta, &result) != GSL_SUCCESS || !std::isfinite(result.val) || result.val <= 0.0)
        return std::nullopt;
    return result.val;
}

std::optional<double> LogFermiDiracHalf(double eta) {
    if (std::isnan(eta))
        return std::nullopt;
    if (eta <= kNonDegenerateEta)
        return eta;
    if (eta >= kDegenerateEta)
        return LogDegenerate(eta);
    const std::optional<double> value = FermiDiracHalf(eta);
    if (!value)
        return std::nullopt;
    return std::log(*value);
}

std::optional<double> FermiDiracHalfLogSlope(double eta) {
    if (std::isnan(eta))
        return std::nullopt;
    if (eta <= kNonDegenerateEta)
        return 1.0;
    if (eta >= kDegenerateEta)
        return LogDegenerateSlope(eta);
    const std::optional<double> half = FermiDiracHalf(eta);
    TurnGslAbortOff();
    gsl_sf_result minusHalf;
    if (!half || gsl_sf_fermi_dirac_mhalf_e(eta, &minusHalf) != GSL_SUCCESS || !std::isfinite(minusHalf.val)
        || minusHalf.val <= 0.0)
        return std::nullopt;
    return minusHalf.val / *half;
}
