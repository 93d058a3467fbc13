// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/Model.h"

#include <algorithm>
#include <cmath>

#include "carriers/PhysicalConstants.h"

namespace {

// The density-of-states mass [m0] whose first-principles Nc at 300 K is
// N300, so that the preset's Nc and Nv at 300 K are the published ones.
double MassAt300K(double N300) {
    const double perUnitMass = FirstPrinciplesDensityOfStatesPrefactor() * std::sqrt(std::pow(300.0, 3.0));
    return std::cbrt(std::pow(N300 / perUnitMass, 2.0));
}

// Nc = A·T^1.5 as a source writes it, at 300 K.
double At300K(double A) { return A * std::sqrt(std::pow(300.0, 3.0)); }

} // namespace

std::optional<TPresetSource> PresetSourceOf(TMaterial material) {
    // One source per material, never a mix. The masses are constant, so
    // Nc and Nv grow as T^1.5 from their published 300 K values; Eg(T) is
    // the source's Varshni fit. The intrinsic density each gives at 300 K
    // is in the README's table of materials.
    switch (material) {
    case TMaterial::Si:
        // S. M. Sze and K. K. Ng, Physics of Semiconductor Devices, 3rd ed.
        // (Wiley, 2007): Eg(T) of p. 16, Fig. 6 (Eg(0) = 1.169 eV,
        // α = 4.9e-4 eV/K, β = 655 K; 1.1228 eV at 300 K, where Appendix G
        // gives 1.12 eV); Nc = 2.8e19 and Nv = 2.65e19 cm^-3 at 300 K,
        // Appendix G.
        return TPresetSource{1.169, 4.9e-4, 655.0, 2.8e19, 2.65e19};
    case TMaterial::Ge:
        // S. M. Sze, Physics of Semiconductor Devices, 2nd ed. (Wiley,
        // 1981): Eg(T) of ch. 1, Fig. 6 (Eg(0) = 0.7437 eV,
        // α = 4.774e-4 eV/K, β = 235 K; 0.6634 eV at 300 K, Appendix G
        // 0.66 eV); Nc = 1.04e19 and Nv = 6.0e18 cm^-3 at 300 K, Appendix G
        // (the 3rd edition's table gives the same two).
        return TPresetSource{0.7437, 4.774e-4, 235.0, 1.04e19, 6.0e18};
    case TMaterial::GaAs:
        // S. M. Sze, Physics of Semiconductor Devices, 2nd ed. (Wiley,
        // 1981): Eg(T) of ch. 1, Fig. 6 (Eg(0) = 1.519 eV,
        // α = 5.405e-4 eV/K, β = 204 K; 1.4225 eV at 300 K, Appendix G
        // 1.424 eV); Nc = 4.7e17 and Nv = 7.0e18 cm^-3 at 300 K, Appendix G.
        // (The 3rd edition's Nv, 9.0e18, goes with its 1.424 eV: with this
        // Eg(T) it would give n_i = 2.32e6 cm^-3 at 300 K, above every
        // published value.)
        return TPresetSource{1.519, 5.405e-4, 204.0, 4.7e17, 7.0e18};
    case TMaterial::SiC4H:
        // Yu. Goldberg, M. E. Levinshtein and S. L. Rumyantsev, "Silicon
        // Carbide", ch. 5 of M. E. Levinshtein, S. L. Rumyantsev and
        // M. S. Shur (eds.), Properties of Advanced Semiconductor Materials:
        // GaN, AlN, InN, BN, SiC, SiGe (Wiley, 2001), §5.2: for 4H-SiC
        // Eg(T) = Eg(0) − 6.5e-4·T²/(T + 1300) with Eg(0) = 3.265 eV
        // (3.23 eV at 300 K), Nc = 3.25e15·T^1.5 and Nv = 4.8e15·T^1.5 cm^-3.
        return TPresetSource{3.265, 6.5e-4, 1300.0, At300K(3.25e15), At300K(4.8e15)};
    case TMaterial::GaN:
        // V. Bougrov, M. E. Levinshtein, S. L. Rumyantsev and A. Zubrilov,
        // "Gallium Nitride", ch. 1 of the same book (2001), §1.2, wurtzite:
        // Eg(T) = 3.47 − 7.7e-4·T²/(T + 600) eV (3.39 eV at 300 K),
        // Nc = 4.3e14·T^1.5 and Nv = 8.9e15·T^1.5 cm^-3 (2.3e18 and 4.6e19
        // at 300 K).
        return TPresetSource{3.47, 7.7e-4, 600.0, At300K(4.3e14), At300K(8.9e15)};
    case TMaterial::Standard:
    case TMaterial::Custom: break;
    }
    return std::nullopt;
}

TModel PresetModel(TMaterial material) {
    TModel model;
    model.material = material;
    const std::optional<TPresetSource> source = PresetSourceOf(material);
    if (!source)
        return model;
    model.varshni = true;
    model.gap0 = source->gap0;
    model.alpha = source->alpha;
    model.beta = source->beta;
    model.gap = GapAt(model, 300.0); // what Varshni gives at 300 K, kept when it is turned off
    model.electronMass = MassAt300K(source->Nc300);
    model.holeMass = MassAt300K(source->Nv300);
    // Shallow donors bind an electron of either spin, shallow acceptors a
    // hole in the fourfold valence-band edge.
    model.donorDegeneracy = 2.0;
    model.acceptorDegeneracy = 4.0;
    return model;
}

TConstants ConstantsOf(const TModel& model) {
    const TModel stated;
    if (model.material == TMaterial::Standard)
        return TConstants::Stated;
    const bool statedMaterial = model.material == TMaterial::Custom && !model.varshni && model.gap == stated.gap
                                && model.electronMass == stated.electronMass && model.holeMass == stated.holeMass;
    return statedMaterial ? TConstants::Stated : TConstants::Codata2018;
}

double BoltzmannConstant(const TModel& model) {
    return ConstantsOf(model) == TConstants::Stated ? material::k : codata2018::k;
}

bool IsStatedModel(const TModel& model) {
    // A further species of no density is no species.
    const auto none = [](const TImpurity& species) { return species.density == 0.0; };
    if (!std::ranges::all_of(model.furtherDonors, none) || !std::ranges::all_of(model.furtherAcceptors, none))
        return false;
    TModel labelled = model;
    labelled.furtherDonors.clear();
    labelled.furtherAcceptors.clear();
    labelled.material = TMaterial::Standard;
    // The Varshni parameters do not count while Varshni is off.
    if (!labelled.varshni) {
        labelled.gap0 = TModel{}.gap0;
        labelled.alpha = TModel{}.alpha;
        labelled.beta = TModel{}.beta;
    }
    return labelled == TModel{};
}

double GapAt(const TModel& model, double T) {
    if (!model.varshni)
        return model.gap;
    return model.gap0 - model.alpha * T * T / (T + model.beta);
}

double EffectiveDensityOfStates(double mass, double T) {
    // The stated solver's expression, in its order.
    const double T3 = std::sqrt(std::pow(T, 3.0));
    return (std::sqrt(std::pow(mass, 3.0)) * material::C) * T3;
}

double EffectiveDensityOfStates(const TModel& model, double mass, double T) {
    if (ConstantsOf(model) == TConstants::Stated)
        return EffectiveDensityOfStates(mass, T);
    const double T3 = std::sqrt(std::pow(T, 3.0));
    return (std::sqrt(std::pow(mass, 3.0)) * FirstPrinciplesDensityOfStatesPrefactor()) * T3;
}
