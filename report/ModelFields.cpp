// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ModelFields.h"

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "report/SpeciesFields.h"

namespace {

// Wide enough for every semiconductor, narrow enough to keep the
// arithmetic in range: α and β are not negative, so Eg(T) only falls.
constexpr std::array<TModelFieldRule, kAllModelFields.size()> kRules{{
    {"Eg", "eV", TrNoop("バンドギャップ（温度によらず一定）"), "--gap", 0.0, false, 10.0, &TModel::gap},
    {"Eg(0)", "eV", TrNoop("0 K のバンドギャップ。Eg(T) = Eg(0) − αT²/(T + β)（Varshni の式）"), "--gap0", 0.0, false,
     10.0, &TModel::gap0},
    {"α", "eV/K", TrNoop("Varshni の式の係数 α"), "--alpha", 0.0, true, 0.01, &TModel::alpha},
    {"β", "K", TrNoop("Varshni の式の係数 β（デバイ温度に近い値）"), "--beta", 0.0, true, 10000.0, &TModel::beta},
    {"mₑ", "m₀", TrNoop("電子の状態密度有効質量（自由電子の質量 m₀ を 1 として）"), "--electron-mass", 0.0, false,
     100.0, &TModel::electronMass},
    {"mₕ", "m₀", TrNoop("正孔の状態密度有効質量（自由電子の質量 m₀ を 1 として）"), "--hole-mass", 0.0, false, 100.0,
     &TModel::holeMass},
    {"g_D", "", TrNoop("ドナー準位の縮退因子（浅いドナーではふつう 2）"), "--donor-degeneracy", 0.0, false, 100.0,
     &TModel::donorDegeneracy},
    {"g_A", "", TrNoop("アクセプタ準位の縮退因子（浅いアクセプタではふつう 4）"), "--acceptor-degeneracy", 0.0, false,
     100.0, &TModel::acceptorDegeneracy},
}};

std::string Plain(double value) { return FormatGeneralNumber(value, '.'); }

} // namespace

const TModelFieldRule& RuleOf(TModelField field) { return kRules[static_cast<std::size_t>(field)]; }

std::string FieldTitle(TModelField field) {
    const TModelFieldRule& rule = RuleOf(field);
    return std::string(rule.name) + (*rule.unit ? std::string(" [") + rule.unit + "]" : "");
}

TFieldReading ReadModelField(TModelField field, std::string_view text, char decimalSeparator, std::string_view shown) {
    if (shown.empty())
        shown = text;
    TFieldReading reading;
    const std::optional<double> value = TryParseNumber(text, decimalSeparator);
    if (!value) {
        reading.problem = EConvertError(shown).what();
        return reading;
    }
    const TModelFieldRule& rule = RuleOf(field);
    const bool aboveLowest = rule.lowestAllowed ? *value >= rule.lowest : *value > rule.lowest;
    if (!aboveLowest || *value > rule.highest) {
        reading.problem = Substitute(rule.lowestAllowed ? Tr("'%1' は %2 以上 %3 以下の数にしてください")
                                                        : Tr("'%1' は %2 より大きく %3 以下の数にしてください"),
                                     {shown, Plain(rule.lowest), Plain(rule.highest)});
        return reading;
    }
    reading.value = *value;
    return reading;
}

std::string ModelProblem(const TModel& model, double highestT) {
    if (model.varshni && !(GapAt(model, highestT) > 0.0))
        return Substitute(Tr("Eg(T) = Eg(0) − αT²/(T + β) が %1 K で 0 以下になります。Eg(0)、α、β を見直してください"),
                          {Plain(highestT)});
    return "";
}

double HighestTemperature(const TTemperatureGrid& grid) { return grid.At(grid.Count() - 1); }

namespace {

bool IsVarshniField(TModelField field) {
    return field == TModelField::Gap0 || field == TModelField::Alpha || field == TModelField::Beta;
}

bool IsMaterialField(TModelField field) {
    return field != TModelField::DonorDegeneracy && field != TModelField::AcceptorDegeneracy;
}

TModelBuild Fault(TModelFault fault, std::string problem, std::optional<TModelField> field = std::nullopt) {
    TModelBuild build;
    build.fault = fault;
    build.field = field;
    build.problem = std::move(problem);
    return build;
}

} // namespace

TModelBuild BuildModel(const TModelChoice& choice, char decimalSeparator, const TTemperatureGrid& grid,
                       const TModelNaming& naming) {
    const TModel base = PresetModel(choice.material);
    TModel model = base;
    model.statistics = choice.statistics;
    model.stopRule = choice.stopRule;

    bool constantGap = false;
    bool varshniGiven = false;
    std::array<bool, kAllModelFields.size()> given{};
    for (const TModelFieldText& entry : choice.fields) {
        const TFieldReading reading = entry.value
                                          ? TFieldReading{entry.value, {}}
                                          : ReadModelField(entry.field, entry.text, decimalSeparator, entry.shown);
        if (!reading.value)
            return Fault(TModelFault::Field, naming.field(entry.field) + ": " + reading.problem, entry.field);
        model.*RuleOf(entry.field).member = *reading.value;
        if (IsMaterialField(entry.field))
            model.material = TMaterial::Custom;
        constantGap |= entry.field == TModelField::Gap;
        varshniGiven |= IsVarshniField(entry.field);
        given[static_cast<std::size_t>(entry.field)] = true;
    }

    const bool varshni = choice.varshni.value_or(constantGap ? false : varshniGiven || base.varshni);
    if ((constantGap && varshniGiven) || (varshni && constantGap) || (!varshni && varshniGiven))
        return Fault(TModelFault::GapKindsMixed,
                     Substitute(Tr("%1 は %2、%3、%4 と一緒には指定できません"),
                                {naming.field(TModelField::Gap), naming.field(TModelField::Gap0),
                                 naming.field(TModelField::Alpha), naming.field(TModelField::Beta)}));
    const auto isGiven = [&given](TModelField field) { return given[static_cast<std::size_t>(field)]; };
    if (varshni && !base.varshni
        && !(isGiven(TModelField::Gap0) && isGiven(TModelField::Alpha) && isGiven(TModelField::Beta)))
        return Fault(TModelFault::VarshniIncomplete,
                     Substitute(Tr("%1 には Eg(T) の値がないので、%2、%3、%4 をすべて指定してください"),
                                {naming.material(choice.material), naming.field(TModelField::Gap0),
                                 naming.field(TModelField::Alpha), naming.field(TModelField::Beta)}));
    model.varshni = varshni;

    if (std::string problem = ModelProblem(model, HighestTemperature(grid)); !problem.empty())
        return Fault(TModelFault::GapCloses, std::move(problem));

    // The species last: a level is checked against the gap just built.
    const TModel read = model;
    for (std::size_t k = 0; k < choice.species.size(); ++k) {
        const TSpeciesText& text = choice.species[k];
        std::vector<TImpurity>& kind = FurtherSpecies(model, text.kind);
        const std::size_t number = kind.size() + 2;
        if (kind.size() == kMaxFurtherSpecies) {
            TModelBuild build =
                Fault(TModelFault::TooManySpecies,
                      Substitute(text.kind == TSpeciesKind::Donor ? Tr("ほかのドナーは %1 種までです")
                                                                  : Tr("ほかのアクセプタは %1 種までです"),
                                 {std::to_string(kMaxFurtherSpecies)}));
            build.species = k;
            return build;
        }
        const TSpeciesReading reading = ReadSpecies(text, decimalSeparator, read, grid);
        if (!reading.species) {
            const std::string name = naming.species ? naming.species(text, number, *reading.part)
                                                    : SpeciesPartName(text.kind, number, *reading.part);
            TModelBuild build = Fault(TModelFault::Species, name + ": " + reading.problem);
            build.species = k;
            build.speciesPart = reading.part;
            return build;
        }
        kind.push_back(*reading.species);
    }
    TModelBuild build;
    build.model = std::move(model);
    return build;
}
