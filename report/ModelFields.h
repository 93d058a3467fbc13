// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The model's number fields, one rule set for the 「詳細設定」 dialog and the
// command line alike: each field's name, unit, meaning, option and the
// values it takes. A value is read with the window's strict number parsing
// and then checked against its range; the sentence saying why a value was
// refused is the same in both places, each naming the field its own way.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "carriers/Model.h"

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
// to highestT [K]: a Varshni gap that closes. "" when nothing is.
std::string ModelProblem(const TModel& model, double highestT);
