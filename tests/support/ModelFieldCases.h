// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One table of typed values for the model's number fields, shared by the
// rule's own test, the command line's options and the 「詳細設定」 dialog:
// each must accept and refuse the same texts with the same words.

#include <ostream>

#include "report/ModelFields.h"

struct TModelFieldCase {
    const char* name;
    TModelField field;
    const char* text;
    double value;        // when accepted
    const char* problem; // when refused; nullptr when accepted
};

inline void PrintTo(const TModelFieldCase& c, std::ostream* out) { *out << c.name; }

inline constexpr TModelFieldCase kModelFieldCases[] = {
    {"GapLetters", TModelField::Gap, "abc", 0, "'abc' は浮動小数点数ではありません"},
    {"GapZero", TModelField::Gap, "0", 0, "'0' は 0 より大きく 10 以下の数にしてください"},
    {"GapAboveTen", TModelField::Gap, "10.5", 0, "'10.5' は 0 より大きく 10 以下の数にしてください"},
    {"GapTen", TModelField::Gap, "10", 10.0, nullptr},
    {"GapFraction", TModelField::Gap, "1.5", 1.5, nullptr},
    {"Gap0Negative", TModelField::Gap0, "-1", 0, "'-1' は 0 より大きく 10 以下の数にしてください"},
    {"Gap0Silicon", TModelField::Gap0, "1.17", 1.17, nullptr},
    {"AlphaNegative", TModelField::Alpha, "-1e-4", 0, "'-1e-4' は 0 以上 0.01 以下の数にしてください"},
    {"AlphaZero", TModelField::Alpha, "0", 0.0, nullptr},
    {"AlphaExponent", TModelField::Alpha, "4.73e-4", 4.73e-4, nullptr},
    {"BetaTooLarge", TModelField::Beta, "2e4", 0, "'2e4' は 0 以上 10000 以下の数にしてください"},
    {"BetaZero", TModelField::Beta, "0", 0.0, nullptr},
    {"ElectronMassZero", TModelField::ElectronMass, "0", 0, "'0' は 0 より大きく 100 以下の数にしてください"},
    {"ElectronMassSmall", TModelField::ElectronMass, "0.067", 0.067, nullptr},
    {"HoleMassBeyondDoubles", TModelField::HoleMass, "1e400", 0, "'1e400' は浮動小数点数ではありません"},
    {"HoleMassSpaces", TModelField::HoleMass, " 0.81 ", 0.81, nullptr},
    {"DonorDegeneracyEmpty", TModelField::DonorDegeneracy, "", 0, "'' は浮動小数点数ではありません"},
    {"DonorDegeneracyHalf", TModelField::DonorDegeneracy, "0.5", 0.5, nullptr},
    {"AcceptorDegeneracyNegative", TModelField::AcceptorDegeneracy, "-4", 0,
     "'-4' は 0 より大きく 100 以下の数にしてください"},
    {"AcceptorDegeneracyCommaDecimal", TModelField::AcceptorDegeneracy, "2,5", 0, "'2,5' は浮動小数点数ではありません"},
    {"AcceptorDegeneracyFour", TModelField::AcceptorDegeneracy, "4", 4.0, nullptr},
    // As a Japanese input method types them with its full-width mode on.
    {"DonorDegeneracyFullWidth", TModelField::DonorDegeneracy, "２", 2.0, nullptr},
    {"AlphaFullWidthExponent", TModelField::Alpha, "４．７３ｅ－４", 4.73e-4, nullptr},
    {"GapFullWidthAboveTen", TModelField::Gap, "１０．５", 0, "'１０．５' は 0 より大きく 10 以下の数にしてください"},
};
