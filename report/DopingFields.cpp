// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/DopingFields.h"

#include <cmath>
#include <cstddef>

#include "carriers/Material.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"

namespace {

struct TDopingRule {
    const char* name; // shown through Tr()
    const char* option;
    bool level; // an ionisation energy [meV]; else a density [cm^-3]
};

constexpr std::array<TDopingRule, kAllDopingFields.size()> kRules{{
    {TrNoop("ドナー準位 E_D1"), "--donor-level", true},
    {TrNoop("ドナー密度 N_D1"), "--donor-density", false},
    {TrNoop("アクセプタ準位 E_A1"), "--acceptor-level", true},
    {TrNoop("アクセプタ密度 N_A1"), "--acceptor-density", false},
}};

const TDopingRule& Rule(TDopingField field) { return kRules[static_cast<std::size_t>(field)]; }

// A bound as a message gives it: cut (never rounded up) to `places`
// decimals, so that a value below the number shown is never refused.
std::string Down(double value, double places) {
    const double scale = std::pow(10.0, places);
    return FormatGeneralNumber(std::floor(value * scale) / scale, '.');
}

} // namespace

std::string DopingFieldName(TDopingField field) { return Tr(Rule(field).name); }

const char* DopingOption(TDopingField field) { return Rule(field).option; }

TFieldReading ReadDopingField(std::string_view text, char decimalSeparator, std::string_view shown) {
    if (shown.empty())
        shown = text;
    TFieldReading reading;
    if (const std::optional<double> value = TryParseNumber(text, decimalSeparator))
        reading.value = *value;
    else
        reading.problem = EConvertError(shown).what();
    return reading;
}

std::string DopingProblem(TDopingField field, double value, std::string_view shown, const TModel& model,
                          const TTemperatureGrid& grid) {
    if (!Rule(field).level) {
        if (value >= 0.0) // -0 is none at all
            return "";
        return Substitute(Tr("'%1' は 0 以上の数にしてください"), {shown});
    }
    // Measured from its band's edge, the level lies in the gap while the
    // energy is below the gap, in the solver's own arithmetic (Ec - E_D1·meV
    // above Ev, Ev + E_A1·meV below Ec).
    const double highestT = HighestTemperature(grid);
    const double gap = GapAt(model, highestT);
    if (value >= 0.0 && value * material::meV < gap)
        return "";
    // Each number with its unit after a no-break space, so that a line
    // never ends between them.
    return Substitute(Tr("'%1' はバンドギャップの外です。0 以上 %2 未満にしてください（%3 で Eg = %4）"),
                      {shown, Down(gap / material::meV, 3) + "\u00A0meV",
                       FormatGeneralNumber(highestT, '.') + "\u00A0K",
                       FormatGeneralNumber(std::round(gap * 1e4) / 1e4, '.') + "\u00A0eV"});
}
