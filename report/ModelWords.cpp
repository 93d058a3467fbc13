// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ModelWords.h"

#include <vector>

#include "platform/NumberText.h"

namespace {

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "、") + part;
    return text;
}

std::string Gap(const TModel& model, char separator) {
    const auto number = [separator](double value) { return FormatGeneralNumber(value, separator); };
    if (!model.varshni)
        return "Eg " + number(model.gap) + " eV";
    return "Eg(0) " + number(model.gap0) + " eV、α " + number(model.alpha) + " eV/K、β " + number(model.beta) + " K";
}

std::string Material(const TModel& model, char separator) {
    switch (model.material) {
    case TMaterial::Standard: return "標準の物質";
    case TMaterial::Custom:
        return "カスタム（" + Gap(model, separator) + "、mₑ " + FormatGeneralNumber(model.electronMass, separator)
               + "、mₕ " + FormatGeneralNumber(model.holeMass, separator) + "）";
    case TMaterial::Si:
    case TMaterial::Ge:
    case TMaterial::GaAs: break;
    }
    // A preset's own set: only whether its gap follows the temperature.
    return MaterialName(model.material)
           + (model.varshni ? "（Eg(T)）" : "（Eg " + FormatGeneralNumber(model.gap, separator) + " eV）");
}

} // namespace

std::string MaterialName(TMaterial material) {
    switch (material) {
    case TMaterial::Standard: return "標準";
    case TMaterial::Si: return "Si";
    case TMaterial::Ge: return "Ge";
    case TMaterial::GaAs: return "GaAs";
    case TMaterial::Custom: return "カスタム";
    }
    return "?";
}

std::string DescribeModel(const TModel& model, char decimalSeparator) {
    if (IsStatedModel(model))
        return "";
    std::vector<std::string> parts{Material(model, decimalSeparator)};
    if (model.statistics == TStatistics::FermiDirac)
        parts.push_back("フェルミ・ディラック");
    if (model.donorDegeneracy != 1.0)
        parts.push_back("g_D = " + FormatGeneralNumber(model.donorDegeneracy, decimalSeparator));
    if (model.acceptorDegeneracy != 1.0)
        parts.push_back("g_A = " + FormatGeneralNumber(model.acceptorDegeneracy, decimalSeparator));
    if (model.stopRule == TStopRule::Precise)
        parts.push_back("精密");
    return "モデル: " + Join(parts);
}
