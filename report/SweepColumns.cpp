// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/SweepColumns.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "report/ResultRows.h"

namespace {

struct TQuantityRule {
    const char* word;
    const char* header;
    double TCarrierPoint::*member;
};

constexpr std::array<TQuantityRule, kAllQuantities.size()> kRules{{
    {"T", HeaderOf(TColumn::Temperature), &TCarrierPoint::T},
    {"Ef", HeaderOf(TColumn::FermiLevel), &TCarrierPoint::Ef},
    {"n", HeaderOf(TColumn::Electrons), &TCarrierPoint::n},
    {"p", HeaderOf(TColumn::Holes), &TCarrierPoint::p},
    {"ND+", TrNoop("イオン化ドナー濃度 N_D+(T) [cm^-3]"), &TCarrierPoint::N_Dplus},
    {"NA-", TrNoop("イオン化アクセプタ濃度 N_A-(T) [cm^-3]"), &TCarrierPoint::N_Aminus},
    {"ni", TrNoop("真性キャリア濃度 n_i(T) [cm^-3]"), &TCarrierPoint::ni},
    {"Ei", TrNoop("真性フェルミ準位 Ei(T) [eV]"), &TCarrierPoint::Ei},
}};

const TQuantityRule& Rule(TPointQuantity quantity) { return kRules[static_cast<std::size_t>(quantity)]; }

} // namespace

const char* QuantityWord(TPointQuantity quantity) { return Rule(quantity).word; }

std::optional<TPointQuantity> QuantityNamed(std::string_view word) {
    for (TPointQuantity quantity : kAllQuantities)
        if (word == Rule(quantity).word)
            return quantity;
    return std::nullopt;
}

const char* QuantityHeader(TPointQuantity quantity) { return Rule(quantity).header; }

double QuantityValue(const TCarrierPoint& point, TPointQuantity quantity) { return point.*Rule(quantity).member; }

std::string QuantityText(const TCarrierPoint& point, TPointQuantity quantity, char decimalSeparator) {
    if (quantity == TPointQuantity::Temperature)
        return TemperatureText(point.T, decimalSeparator);
    return FormatGeneralNumber(QuantityValue(point, quantity), decimalSeparator);
}

namespace {

// A density's share of its kind's total, six significant digits; the
// total alone when it is none (or not a number).
std::string Fraction(const char* ionised, const char* total, double value, double all, char decimalSeparator) {
    if (!(all > 0.0) || !std::isfinite(all))
        return std::string(total) + " = " + FormatGeneralNumber(all, decimalSeparator);
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value / all);
    std::string shown(text);
    for (char& c : shown)
        if (c == '.')
            c = decimalSeparator;
    return std::string(ionised) + "/" + total + " = " + shown;
}

double Total(double first, const std::vector<TImpurity>& further) {
    double total = first;
    for (const TImpurity& species : further)
        total += species.density;
    return total;
}

} // namespace

std::string IonisedFractionsText(const TCarrierPoint& point, double N_D1, double N_A1, const TModel& model,
                                 char decimalSeparator) {
    return Substitute(Tr("イオン化率 %1、%2"),
                      {Fraction("N_D⁺", "N_D", point.N_Dplus, Total(N_D1, model.furtherDonors), decimalSeparator),
                       Fraction("N_A⁻", "N_A", point.N_Aminus, Total(N_A1, model.furtherAcceptors), decimalSeparator)});
}

std::string TemperatureText(double T, char decimalSeparator) {
    return T == std::floor(T) ? FormatWholeNumber(T) : FormatGeneralNumber(T, decimalSeparator);
}
