// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The physical model a sweep is solved with: the material (band gap and
// density-of-states masses), the statistics of the bands, the degeneracy of
// the impurity levels and how precisely neutrality is solved. A
// default-constructed TModel is the program's stated model, and a sweep
// with it takes the stated code path unchanged (see IsStatedModel).
//
// Two sets of physical constants (see ConstantsOf): the stated material
// keeps the program's stated k = 8.617e-5 eV/K and Nc prefactor 4.83e15
// under every statistics and stop rule; every other material (the
// presets and カスタム) is solved with the CODATA 2018 constants
// (carriers/PhysicalConstants.h).

#include <cstddef>
#include <optional>
#include <vector>

#include "carriers/Material.h"

// SiC4H is 4H-SiC, GaN the wurtzite crystal.
enum class TMaterial { Standard, Si, Ge, GaAs, SiC4H, GaN, Custom };

enum class TStatistics {
    Boltzmann,  // n = Nc·exp(η)
    FermiDirac, // n = Nc·F½(η), the normalised Fermi–Dirac integral
};

enum class TStopRule {
    Standard, // the stated test: |residual| <= material::tolerance
    Precise,  // the Fermi level fixed to a few ulps (see ModelNeutrality.h)
};

// A donor or acceptor species after the first of each kind, whose level
// and density are the window's four fields (TDopingInput) and whose
// degeneracy factors are TModel's donorDegeneracy and acceptorDegeneracy.
// Every species takes part in neutrality (ModelNeutrality.h).
struct TImpurity {
    double level = 0.0;      // [meV] ionisation energy: below Ec for a donor, above Ev for an acceptor
    double density = 0.0;    // [cm^-3]
    double degeneracy = 1.0; // g in 1 / (1 + g·exp(±(Ef - E)/kT))
    bool operator==(const TImpurity&) const = default;
};

// Which of the two kinds a species is, for what names a species or one
// of its parts (the model dialog's table, the command line, the fit).
enum class TSpeciesKind { Donor, Acceptor };

// How many further species of each kind a model takes.
inline constexpr std::size_t kMaxFurtherSpecies = 8;

struct TModel {
    TMaterial material = TMaterial::Standard;
    // Varshni's Eg(T) = gap0 - alpha·T² / (T + beta) when on; gap when off.
    bool varshni = false;
    double gap = material::Ec - material::Ev;  // [eV]
    double gap0 = material::Ec - material::Ev; // [eV] Eg at 0 K
    double alpha = 0.0;                        // [eV/K]
    double beta = 0.0;                         // [K]
    double electronMass = material::me;        // density-of-states mass [m0]
    double holeMass = material::mh;            // density-of-states mass [m0]
    TStatistics statistics = TStatistics::Boltzmann;
    // N_D+ = N_D / (1 + g_D·exp((Ef - Ed)/kT)), N_A- = N_A / (1 + g_A·exp((Ea - Ef)/kT)).
    double donorDegeneracy = 1.0;
    double acceptorDegeneracy = 1.0;
    TStopRule stopRule = TStopRule::Standard;
    // Species beyond the first donor and the first acceptor, in the order
    // entered; at most kMaxFurtherSpecies of each.
    std::vector<TImpurity> furtherDonors;
    std::vector<TImpurity> furtherAcceptors;

    bool operator==(const TModel&) const = default;
};

// The material's parameter set (its gap with Varshni on, its
// density-of-states masses, g_D = 2 and g_A = 4), the statistics and the
// stop rule as in the stated model; Standard and Custom give the stated
// model. Model.cpp names each set's source.
TModel PresetModel(TMaterial material);

// The published values a preset is made of, as its source gives them.
struct TPresetSource {
    double gap0, alpha, beta; // Varshni's Eg(0) [eV], α [eV/K], β [K]
    double Nc300, Nv300;      // effective densities of states at 300 K [cm^-3]
};
// Empty for Standard and Custom.
std::optional<TPresetSource> PresetSourceOf(TMaterial material);

// Which constants a model is solved with.
enum class TConstants {
    Stated,     // k = 8.617e-5 eV/K, Nc = 4.83e15·m^1.5·T^1.5
    Codata2018, // k = kB/e = 8.617333262e-5 eV/K, Nc = 2(2π m m0 kB T/h²)^1.5
};
// Stated for the stated material: 標準, or カスタム whose gap (constant,
// 1.12 eV) and masses (0.33, 0.55) are the stated ones, since that is the
// stated material under another name; Codata2018 for every other.
TConstants ConstantsOf(const TModel& model);
// The Boltzmann constant the model is solved with [eV/K].
double BoltzmannConstant(const TModel& model);

// True when the physics is the stated model's: a 1.12 eV gap that does not
// change with temperature, masses 0.33 and 0.55 (and so the stated
// constants), Boltzmann statistics, both degeneracies 1, no further
// species (none of any density: one of density 0 is none) and the stated
// stop rule. Which material it is labelled with does not matter (カスタム
// with the stated values is it).
bool IsStatedModel(const TModel& model);

// The band gap at T [K], in eV.
double GapAt(const TModel& model, double T);

// Effective density of states of a band with density-of-states mass m [m0]
// at T [K], in cm^-3: the program's stated 4.83e15·m^1.5·T^1.5 (first
// principles, 2(2π m0 k T/h²)^1.5, gives 2.5094e19 for m = 1 at 300 K;
// this 2.5098e19, 0.016 % more).
double EffectiveDensityOfStates(double mass, double T);
// The same with the prefactor of the model's constants: the stated
// expression above for the stated ones, the first-principles prefactor
// for CODATA 2018.
double EffectiveDensityOfStates(const TModel& model, double mass, double T);
