// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fit/FitParameters.h"

#include <charconv>
#include <cmath>

#include "carriers/ModelNeutrality.h"

namespace {

// The further species of a kind, species 2 being the first of them.
const std::vector<TImpurity>& Further(const TModel& model, TSpeciesKind kind) {
    return kind == TSpeciesKind::Donor ? model.furtherDonors : model.furtherAcceptors;
}
std::vector<TImpurity>& Further(TModel& model, TSpeciesKind kind) {
    return kind == TSpeciesKind::Donor ? model.furtherDonors : model.furtherAcceptors;
}

char LetterOf(TFitQuantity quantity) {
    switch (quantity) {
    case TFitQuantity::Level: return 'E';
    case TFitQuantity::Density: return 'N';
    case TFitQuantity::Degeneracy: return 'g';
    case TFitQuantity::HallFactor: break;
    }
    return '?';
}

// The field of the sample a parameter names; the sample must have it.
template <typename Sample>
auto& FieldOf(Sample& sample, const TParameter& p) {
    if (p.quantity == TFitQuantity::HallFactor)
        return sample.hallFactor;
    const bool donor = p.kind == TSpeciesKind::Donor;
    if (p.species == 1) {
        switch (p.quantity) {
        case TFitQuantity::Level: return donor ? sample.E_D1 : sample.E_A1;
        case TFitQuantity::Density: return donor ? sample.N_D1 : sample.N_A1;
        default: return donor ? sample.model.donorDegeneracy : sample.model.acceptorDegeneracy;
        }
    }
    auto& species = Further(sample.model, p.kind)[static_cast<std::size_t>(p.species - 2)];
    switch (p.quantity) {
    case TFitQuantity::Level: return species.level;
    case TFitQuantity::Density: return species.density;
    default: return species.degeneracy;
    }
}

} // namespace

std::string ParameterName(const TParameter& parameter) {
    if (parameter.quantity == TFitQuantity::HallFactor)
        return "r_H";
    return std::string(1, LetterOf(parameter.quantity)) + "_" + (parameter.kind == TSpeciesKind::Donor ? "D" : "A")
           + std::to_string(parameter.species);
}

std::optional<TParameter> ParameterNamed(std::string_view name) {
    if (name == "r_H")
        return TParameter{TFitQuantity::HallFactor, TSpeciesKind::Donor, 1};
    if (name.size() < 4 || name[1] != '_')
        return std::nullopt;
    TParameter parameter;
    switch (name[0]) {
    case 'E': parameter.quantity = TFitQuantity::Level; break;
    case 'N': parameter.quantity = TFitQuantity::Density; break;
    case 'g': parameter.quantity = TFitQuantity::Degeneracy; break;
    default: return std::nullopt;
    }
    if (name[2] == 'D')
        parameter.kind = TSpeciesKind::Donor;
    else if (name[2] == 'A')
        parameter.kind = TSpeciesKind::Acceptor;
    else
        return std::nullopt;
    const std::string_view digits = name.substr(3);
    if (digits.front() == '0')
        return std::nullopt;
    int species = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), species);
    if (error != std::errc() || end != digits.data() + digits.size() || species < 1
        || species > static_cast<int>(kMaxFurtherSpecies) + 1)
        return std::nullopt;
    parameter.species = species;
    return parameter;
}

const char* UnitOf(TFitQuantity quantity) {
    switch (quantity) {
    case TFitQuantity::Level: return "meV";
    case TFitQuantity::Density: return "cm^-3";
    case TFitQuantity::Degeneracy:
    case TFitQuantity::HallFactor: break;
    }
    return "";
}

bool HasParameter(const TSampleParameters& sample, const TParameter& parameter) {
    if (parameter.quantity == TFitQuantity::HallFactor || parameter.species == 1)
        return true;
    return parameter.species >= 2
           && static_cast<std::size_t>(parameter.species - 2) < Further(sample.model, parameter.kind).size();
}

double ValueOf(const TSampleParameters& sample, const TParameter& parameter) { return FieldOf(sample, parameter); }

void SetValue(TSampleParameters& sample, const TParameter& parameter, double value) {
    FieldOf(sample, parameter) = value;
}

TDopingInput DopingOf(const TSampleParameters& sample) {
    return MakeDopingInput(sample.E_D1, sample.N_D1, sample.E_A1, sample.N_A1);
}

std::optional<double> MeasuredDensityOf(const TSampleParameters& sample, TCarrier carrier, double T) {
    const TCarrierPoint point = SolveNeutrality(DopingOf(sample), T, sample.model);
    const double density = carrier == TCarrier::Electrons ? point.n : point.p;
    if (point.failure != TPointFailure::None || !(density > 0.0) || !std::isfinite(density))
        return std::nullopt;
    return density / sample.hallFactor;
}
