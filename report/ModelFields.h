// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The model's number fields, one rule set for the 「詳細設定」 dialog and the
// command line alike: each field's name, unit, meaning, option and the
// values it takes. A value is read with the window's strict number parsing
// and then checked against its range; the sentence saying why a value was
// refused is the same in both places, each naming the field its own way.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "carriers/Model.h"
#include "carriers/TemperatureGrid.h"

enum class TModelField { Gap, Gap0, Alpha, Beta, ElectronMass, HoleMass, DonorDegeneracy, AcceptorDegeneracy };
inline constexpr std::array kAllModelFields{
    TModelField::Gap,          TModelField::Gap0,     TModelField::Alpha,           TModelField::Beta,
    TModelField::ElectronMass, TModelField::HoleMass, TModelField::DonorDegeneracy, TModelField::AcceptorDegeneracy,
};

struct TModelFieldRule {
    const char* name;    // as the dialog labels it: "Eg(0)"
    const char* unit;    // "eV"; "" for a pure number
    const char* meaning; // one Japanese sentence, for the tool tip (shown through Tr())
    const char* option;  // the command line's: "--gap0"
    double lowest;       // the range the value must lie in
    bool lowestAllowed;  // false: strictly above lowest
    double highest;      // always allowed
    double TModel::*member;
};

const TModelFieldRule& RuleOf(TModelField field);

// "Eg(0) [eV]" or "g_D": how a message and the dialog name the field.
std::string FieldTitle(TModelField field);

// The value, or why it is refused: "'abc' は浮動小数点数ではありません"
// (the main fields' words) or "'-1' は 0 より大きく 10 以下の数にしてください".
struct TFieldReading {
    std::optional<double> value;
    std::string problem; // empty when value is there
};
// The message quotes shown (the text as the caller can display it, with
// control characters escaped, say); empty: text itself.
TFieldReading ReadModelField(TModelField field, std::string_view text, char decimalSeparator,
                             std::string_view shown = {});

// What is wrong with a whole model whose every field passed, when swept up
// to highestT [K]: a Varshni gap that closes (at 0 eV or below). "" when
// nothing is.
std::string ModelProblem(const TModel& model, double highestT);

// The highest temperature a sweep over grid visits [K]: its last one,
// which is STOP only when STOP is a whole number of steps from START.
double HighestTemperature(const TTemperatureGrid& grid);

// ------------------------------------------------------------ the builder

// One field as the user gave it.
struct TModelFieldText {
    TModelField field;
    std::string text;  // as typed
    std::string shown; // as a message quotes it (control characters escaped, say); empty: text
    // The exact value, where the text is one the caller showed for it and
    // was left as it is (the text has only 15 digits); empty: read text.
    std::optional<double> value = std::nullopt;
};

// A further donor or acceptor species (after the first of each kind) as
// the user gave it: its level [meV from its band], density [cm^-3] and
// degeneracy factor, read by report/SpeciesFields.h's rules.
enum class TSpeciesPart { Level, Density, Degeneracy };
inline constexpr std::array kAllSpeciesParts{TSpeciesPart::Level, TSpeciesPart::Density, TSpeciesPart::Degeneracy};

struct TSpeciesPartText {
    std::string text;  // as typed
    std::string shown; // as a message quotes it (control characters escaped, say); empty: text
};

struct TSpeciesText {
    TSpeciesKind kind = TSpeciesKind::Donor;
    std::array<TSpeciesPartText, kAllSpeciesParts.size()> parts;
    const TSpeciesPartText& Part(TSpeciesPart part) const { return parts[static_cast<std::size_t>(part)]; }
};

// What the user chose and typed, in the dialog or on the command line.
struct TModelChoice {
    TMaterial material = TMaterial::Standard; // whose set the model starts from
    // Varshni's Eg(T) or a constant gap, where the user chose it (the
    // dialog's box); empty: the kind of the gap fields given, or else the
    // material's own.
    std::optional<bool> varshni;
    TStatistics statistics = TStatistics::Boltzmann;
    TStopRule stopRule = TStopRule::Standard;
    // The fields given, each at most once, in the order given: a bad one
    // is reported first come, first served.
    std::vector<TModelFieldText> fields;
    // The further species, donors and acceptors in any order: each kind's
    // are numbered in the order given, from 2 (species 1 being the doping
    // fields').
    std::vector<TSpeciesText> species;
};

// How the caller's messages name a field ("Eg(0) [eV]" in the dialog,
// "--gap0" on the command line) and a material ("標準", "--material
// standard").
// A further species' part, by its kind's number (from 2) and the text
// given (the command line quotes its option's value): null names it as
// the dialog does, SpeciesPartName (「ドナー準位 E_D2」).
struct TModelNaming {
    std::string (*field)(TModelField);
    std::string (*material)(TMaterial);
    std::string (*species)(const TSpeciesText&, std::size_t number, TSpeciesPart) = nullptr;
};

enum class TModelFault {
    None,
    Field,             // a field's text: not a number, or out of its range
    GapKindsMixed,     // a constant gap together with Varshni's values
    VarshniIncomplete, // Eg(T) on a material that has no set of its own, short of a value
    GapCloses,         // Eg(T) reaches 0 within the sweep
    Species,           // a further species' part: not a number, or out of its range
    TooManySpecies,    // more than kMaxFurtherSpecies further species of a kind
};

struct TModelBuild {
    std::optional<TModel> model; // empty when a fault was found
    TModelFault fault = TModelFault::None;
    std::optional<TModelField> field; // the field at fault, for Field
    // The species at fault (its place in TModelChoice::species) and its
    // part, for Species; the first one too many, for TooManySpecies.
    std::optional<std::size_t> species;
    std::optional<TSpeciesPart> speciesPart;
    std::string problem; // one sentence, with the names in it
};

// The one way a model is made from what the user chose and typed, for the
// dialog and the command line alike:
// - each field given is read (ReadModelField) in the order given;
// - the model is the material's set (PresetModel), each value given
//   written over it; a value of the material itself (the gap, Varshni's
//   three, a mass) makes it カスタム, a degeneracy factor does not; what is
//   not given stays the set's, also the values of the kind of gap not in
//   use;
// - the gap follows Varshni's Eg(T) as chosen, or else when any of Eg(0),
//   α and β is given, or else as in the set; a constant gap given with any
//   of those is refused, and Eg(T) on a material with no set of its own
//   takes all three;
// - Eg(T) must stay above 0 eV up to the sweep's highest temperature
//   (HighestTemperature(grid));
// - then each further species is read (ReadSpecies, its level in the gap
//   of the model built), in the order given, into furtherDonors and
//   furtherAcceptors; at most kMaxFurtherSpecies of each kind.
TModelBuild BuildModel(const TModelChoice& choice, char decimalSeparator, const TTemperatureGrid& grid,
                       const TModelNaming& naming);
