// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ModelFields.h"

#include "platform/NumberText.h"

namespace {

// Wide enough for every semiconductor, narrow enough to keep the
// arithmetic in range: α and β are not negative, so Eg(T) only falls.
constexpr std::array<TModelFieldRule, kAllModelFields.size()> kRules{{
    {"Eg", "eV", "バンドギャップ（温度によらず一定）", "--gap", 0.0, false, 10.0, &TModel::gap},
    {"Eg(0)", "eV", "0 K のバンドギャップ。Eg(T) = Eg(0) − αT²/(T + β)（Varshni の式）", "--gap0", 0.0, false, 10.0,
     &TModel::gap0},
    {"α", "eV/K", "Varshni の式の係数 α", "--alpha", 0.0, true, 0.01, &TModel::alpha},
    {"β", "K", "Varshni の式の係数 β（デバイ温度に近い値）", "--beta", 0.0, true, 10000.0, &TModel::beta},
    {"mₑ", "m₀", "電子の状態密度有効質量（自由電子の質量 m₀ を 1 として）", "--electron-mass", 0.0, false, 100.0,
     &TModel::electronMass},
    {"mₕ", "m₀", "正孔の状態密度有効質量（自由電子の質量 m₀ を 1 として）", "--hole-mass", 0.0, false, 100.0,
     &TModel::holeMass},
    {"g_D", "", "ドナー準位の縮退因子（浅いドナーではふつう 2）", "--donor-degeneracy", 0.0, false, 100.0,
     &TModel::donorDegeneracy},
    {"g_A", "", "アクセプタ準位の縮退因子（浅いアクセプタではふつう 4）", "--acceptor-degeneracy", 0.0, false, 100.0,
     &TModel::acceptorDegeneracy},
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
        reading.problem = "'" + std::string(shown) + "' は " + Plain(rule.lowest)
                          + (rule.lowestAllowed ? " 以上 " : " より大きく ") + Plain(rule.highest)
                          + " 以下の数にしてください";
        return reading;
    }
    reading.value = *value;
    return reading;
}

std::string ModelProblem(const TModel& model, double highestT) {
    if (model.varshni && !(GapAt(model, highestT) > 0.0))
        return "Eg(T) = Eg(0) − αT²/(T + β) が " + Plain(highestT)
               + " K で 0 以下になります。Eg(0)、α、β を見直してください";
    return "";
}
