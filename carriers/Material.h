// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The material is fixed: these are constants of the program.
namespace material {
inline constexpr double Ev = 0.0;         // valence-band edge [eV], the zero of energy
inline constexpr double Ec = 1.12;        // conduction-band edge [eV]
inline constexpr double k = 8.617e-5;     // Boltzmann constant [eV/K]
inline constexpr double me = 0.33;        // electron effective mass [m0]
inline constexpr double mh = 0.55;        // hole effective mass [m0]
inline constexpr double C = 4.83e15;      // density-of-states prefactor [cm^-3 K^-3/2]
inline constexpr double meV = 0.001;      // [eV] per meV
inline constexpr double tolerance = 1e10; // neutrality: bound on |residual| [cm^-3]
} // namespace material
