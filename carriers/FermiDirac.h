// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Fermi–Dirac integral of order ½ in the normalised convention,
// F½(η) = 1/Γ(3/2) ∫₀^∞ √x / (1 + exp(x − η)) dx, so that a band holds
// Nc·F½(η) carriers and F½(η) → exp(η) far below the band edge.
//
// GSL computes it in the middle range, with GSL's abort-on-error handler
// turned off before its first call (GslErrors.h): an error becomes an empty
// result, never an abort.

#include <optional>

// Beyond these the closed forms are exact in double precision and GSL is
// not asked: below, F½ = exp(η) (the next term, exp(2η)/2^1.5, is under
// half an ulp); above, where exp(η) would overflow, the degenerate
// (Sommerfeld) series to η^-4.
inline constexpr double kNonDegenerateEta = -37.0;
inline constexpr double kDegenerateEta = 700.0;

// ln F½(η); empty when η is not a number or GSL reports an error.
std::optional<double> LogFermiDiracHalf(double eta);

// F½(η) itself, which may underflow to 0 or overflow to infinity.
std::optional<double> FermiDiracHalf(double eta);

// d ln F½ / dη = F₋½(η) / F½(η): 1 far below the band edge, falling as
// 1.5/η far above it. Empty when η is not a number or GSL reports an error.
std::optional<double> FermiDiracHalfLogSlope(double eta);
