// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/SpeciesFields.h"

#include "platform/Messages.h"
#include "report/DopingFields.h"

namespace {

bool IsDonor(TSpeciesKind kind) { return kind == TSpeciesKind::Donor; }

// The doping field whose rule a level or a density follows.
TDopingField DopingFieldOf(TSpeciesKind kind, TSpeciesPart part) {
    if (part == TSpeciesPart::Level)
        return IsDonor(kind) ? TDopingField::DonorLevel : TDopingField::AcceptorLevel;
    return IsDonor(kind) ? TDopingField::DonorDensity : TDopingField::AcceptorDensity;
}

TModelField DegeneracyFieldOf(TSpeciesKind kind) {
    return IsDonor(kind) ? TModelField::DonorDegeneracy : TModelField::AcceptorDegeneracy;
}

} // namespace

std::string SpeciesPartSymbol(TSpeciesKind kind, std::size_t number, TSpeciesPart part) {
    const char* letter = part == TSpeciesPart::Level ? "E" : part == TSpeciesPart::Density ? "N" : "g";
    return std::string(letter) + (IsDonor(kind) ? "_D" : "_A") + std::to_string(number);
}

std::string SpeciesPartName(TSpeciesKind kind, std::size_t number, TSpeciesPart part) {
    const char* words = nullptr;
    switch (part) {
    case TSpeciesPart::Level: words = IsDonor(kind) ? TrNoop("ドナー準位 %1") : TrNoop("アクセプタ準位 %1"); break;
    case TSpeciesPart::Density: words = IsDonor(kind) ? TrNoop("ドナー密度 %1") : TrNoop("アクセプタ密度 %1"); break;
    case TSpeciesPart::Degeneracy:
        words = IsDonor(kind) ? TrNoop("ドナーの縮退因子 %1") : TrNoop("アクセプタの縮退因子 %1");
        break;
    }
    return Substitute(Tr(words), {SpeciesPartSymbol(kind, number, part)});
}

const char* SpeciesPartUnit(TSpeciesPart part) {
    switch (part) {
    case TSpeciesPart::Level: return "meV";
    case TSpeciesPart::Density: return "cm^-3";
    case TSpeciesPart::Degeneracy: return "";
    }
    return "";
}

TFieldReading ReadSpeciesPart(TSpeciesKind kind, TSpeciesPart part, const TSpeciesPartText& text, char decimalSeparator,
                              const TModel& model, const TTemperatureGrid& grid) {
    const std::string_view shown = text.shown.empty() ? std::string_view(text.text) : std::string_view(text.shown);
    if (part == TSpeciesPart::Degeneracy)
        return ReadModelField(DegeneracyFieldOf(kind), text.text, decimalSeparator, shown);
    TFieldReading reading = ReadDopingField(text.text, decimalSeparator, shown);
    if (!reading.value)
        return reading;
    if (std::string problem = DopingProblem(DopingFieldOf(kind, part), *reading.value, shown, model, grid);
        !problem.empty())
        return {std::nullopt, std::move(problem)};
    return reading;
}

TSpeciesReading ReadSpecies(const TSpeciesText& text, char decimalSeparator, const TModel& model,
                            const TTemperatureGrid& grid) {
    TSpeciesReading reading;
    std::array<double, kAllSpeciesParts.size()> values{};
    for (TSpeciesPart part : kAllSpeciesParts) {
        const TFieldReading value = ReadSpeciesPart(text.kind, part, text.Part(part), decimalSeparator, model, grid);
        if (!value.value) {
            reading.part = part;
            reading.problem = value.problem;
            return reading;
        }
        values[static_cast<std::size_t>(part)] = *value.value;
    }
    reading.species = TImpurity{values[static_cast<std::size_t>(TSpeciesPart::Level)],
                                values[static_cast<std::size_t>(TSpeciesPart::Density)],
                                values[static_cast<std::size_t>(TSpeciesPart::Degeneracy)]};
    return reading;
}

const std::vector<TImpurity>& FurtherSpecies(const TModel& model, TSpeciesKind kind) {
    return IsDonor(kind) ? model.furtherDonors : model.furtherAcceptors;
}

std::vector<TImpurity>& FurtherSpecies(TModel& model, TSpeciesKind kind) {
    return IsDonor(kind) ? model.furtherDonors : model.furtherAcceptors;
}
