// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ModelFields.h"

#include "platform/Messages.h"
#include "platform/NumberText.h"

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
