// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ModelWords.h"

#include <vector>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "report/RunWords.h"

namespace {

// The species of a list that are there: density 0 is none (IsStatedModel).
std::vector<TImpurity> SpeciesThere(const std::vector<TImpurity>& species) {
    std::vector<TImpurity> there;
    for (const TImpurity& one : species)
        if (one.density != 0.0)
            there.push_back(one);
    return there;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : Tr("、")) + part;
    return text;
}

std::string Gap(const TModel& model, char separator) {
    const auto number = [separator](double value) { return FormatGeneralNumber(value, separator); };
    if (!model.varshni)
        return "Eg " + number(model.gap) + " eV";
    return Substitute(Tr("Eg(0) %1 eV、α %2 eV/K、β %3 K"),
                      {number(model.gap0), number(model.alpha), number(model.beta)});
}

std::string Material(const TModel& model, char separator) {
    switch (model.material) {
    case TMaterial::Standard: return Tr("標準の物質");
    case TMaterial::Custom:
        return Substitute(Tr("カスタム（%1、mₑ %2、mₕ %3）"),
                          {Gap(model, separator), FormatGeneralNumber(model.electronMass, separator),
                           FormatGeneralNumber(model.holeMass, separator)});
    case TMaterial::Si:
    case TMaterial::Ge:
    case TMaterial::GaAs:
    case TMaterial::SiC4H:
    case TMaterial::GaN: break;
    }
    // A preset's own set: only whether its gap follows the temperature.
    return model.varshni ? Substitute(Tr("%1（Eg(T)）"), {MaterialName(model.material)})
                         : Substitute(Tr("%1（Eg %2 eV）"),
                                      {MaterialName(model.material), FormatGeneralNumber(model.gap, separator)});
}

} // namespace

std::string FurtherSpeciesCount(const TModel& model) {
    const std::size_t donors = SpeciesThere(model.furtherDonors).size();
    const std::size_t acceptors = SpeciesThere(model.furtherAcceptors).size();
    std::vector<std::string> kinds;
    if (donors > 0)
        kinds.push_back(Substitute(Tr("ドナー %1 種"), {std::to_string(donors)}));
    if (acceptors > 0)
        kinds.push_back(Substitute(Tr("アクセプタ %1 種"), {std::to_string(acceptors)}));
    if (kinds.empty())
        return "";
    return Substitute(Tr("ほか %1"), {Join(kinds)});
}

std::vector<std::string> FurtherSpeciesLines(const TModel& model, char decimalSeparator) {
    const auto number = [decimalSeparator](double value) { return ShortNumber(value, decimalSeparator); };
    std::vector<std::string> lines;
    for (const bool donor : {true, false}) {
        int index = 1; // the first of each kind is the window's fields
        for (const TImpurity& species : SpeciesThere(donor ? model.furtherDonors : model.furtherAcceptors)) {
            const std::string k = std::to_string(++index);
            lines.push_back(
                Substitute(donor ? Tr("ドナー %1: E_D%1 %2 meV・N_D%1 %3・g %4")
                                 : Tr("アクセプタ %1: E_A%1 %2 meV・N_A%1 %3・g %4"),
                           {k, number(species.level), number(species.density), number(species.degeneracy)}));
        }
    }
    return lines;
}

std::string MaterialName(TMaterial material) {
    switch (material) {
    case TMaterial::Standard: return Tr("標準");
    case TMaterial::Si: return "Si";
    case TMaterial::Ge: return "Ge";
    case TMaterial::GaAs: return "GaAs";
    case TMaterial::SiC4H: return "4H-SiC";
    case TMaterial::GaN: return "GaN";
    case TMaterial::Custom: return Tr("カスタム");
    }
    return "?";
}

std::string DescribeModel(const TModel& model, char decimalSeparator) {
    if (IsStatedModel(model))
        return "";
    std::vector<std::string> parts{Material(model, decimalSeparator)};
    if (model.statistics == TStatistics::FermiDirac)
        parts.push_back(Tr("フェルミ・ディラック"));
    if (model.donorDegeneracy != 1.0)
        parts.push_back("g_D = " + FormatGeneralNumber(model.donorDegeneracy, decimalSeparator));
    if (model.acceptorDegeneracy != 1.0)
        parts.push_back("g_A = " + FormatGeneralNumber(model.acceptorDegeneracy, decimalSeparator));
    if (const std::string species = FurtherSpeciesCount(model); !species.empty())
        parts.push_back(species);
    if (model.stopRule == TStopRule::Precise)
        parts.push_back(Tr("精密"));
    return Substitute(Tr("モデル: %1"), {Join(parts)});
}

std::string NameModel(const TModel& model, char decimalSeparator) {
    if (IsStatedModel(model))
        return Substitute(Tr("モデル: %1"), {MaterialName(TMaterial::Standard)});
    return DescribeModel(model, decimalSeparator);
}
