// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The CODATA 2018 values (E. Tiesinga, P. J. Mohr, D. B. Newell and
// B. N. Taylor, Rev. Mod. Phys. 93, 025010 (2021), Table XXXI) that every
// material but the stated one is solved with. Since the 2019 SI the
// Planck constant, the elementary charge and the Boltzmann constant are
// exact; the electron mass is measured.
namespace codata2018 {
inline constexpr double h = 6.62607015e-34;           // Planck constant [J s], exact
inline constexpr double e = 1.602176634e-19;          // elementary charge [C], exact
inline constexpr double kB = 1.380649e-23;            // Boltzmann constant [J/K], exact
inline constexpr double m0 = 9.1093837015e-31;        // electron mass [kg]
inline constexpr double pi = 3.141592653589793238463; // π
// The Boltzmann constant in eV/K, kB/e = 8.617333262…e-5.
inline constexpr double k = kB / e;
} // namespace codata2018

// The effective density of states of a band of density-of-states mass m0
// per (temperature in kelvin)^1.5, 2(2π m0 kB/h²)^1.5, in cm^-3 K^-1.5:
// 4.8294e15 (the stated model's rounded 4.83e15 is 0.013 % more).
double FirstPrinciplesDensityOfStatesPrefactor();
