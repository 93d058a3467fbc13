// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/RunWords.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "carriers/IntrinsicLevel.h"
#include "carriers/Material.h"
#include "report/ModelWords.h"

std::string ShortNumber(double value, char decimalSeparator) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    std::string text(buffer, result.ptr); // "39", "1e+16", "2.5e-05", "inf"
    const std::size_t e = text.find('e');
    if (e != std::string::npos)
        text = text.substr(0, e + 1) + std::to_string(std::atoi(text.c_str() + e + 1));
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

namespace {

// The further species, one a line.
std::string SpeciesDetail(const TModel& model, char decimalSeparator) {
    std::string detail;
    for (const std::string& line : FurtherSpeciesLines(model, decimalSeparator))
        detail += (detail.empty() ? "" : "\n") + line;
    return detail;
}

} // namespace

std::vector<TRunWord> RunWords(double E_D1, double N_D1, double E_A1, double N_A1, const TModel& model,
                               char decimalSeparator) {
    const auto number = [decimalSeparator](double value) { return ShortNumber(value, decimalSeparator); };
    return {{"E_D", "E_D " + number(E_D1) + " meV", 0, false, false},
            {"N_D", "N_D " + number(N_D1), 0, false, false},
            {"E_A", "E_A " + number(E_A1) + " meV", 1, false, false},
            {"N_A", "N_A " + number(N_A1), 1, false, false},
            {"model", NameModel(model, decimalSeparator), 2, IsStatedModel(model), true,
             SpeciesDetail(model, decimalSeparator)}};
}

std::string RunLabel(double E_D1, double N_D1, double E_A1, double N_A1, const TModel& model, char decimalSeparator) {
    std::string label;
    std::size_t group = 0;
    for (const TRunWord& word : RunWords(E_D1, N_D1, E_A1, N_A1, model, decimalSeparator)) {
        if (word.quiet)
            continue;
        if (!label.empty())
            label += word.group == group ? "・" : " ／ ";
        label += word.text;
        group = word.group;
    }
    return label;
}

std::vector<TLevelCurve> BandLevels(double E_D1, double E_A1, const TModel& model,
                                    const std::vector<double>& temperatures) {
    std::vector<TLevelCurve> curves{{"E", "c", false, {}},
                                    {"E", "v", false, {}},
                                    {"E", "D", false, {}},
                                    {"E", "A", false, {}},
                                    {"E", "i", true, {}}};
    for (double T : temperatures) {
        const double x = 1000.0 / T;
        const double Ec = GapAt(model, T);
        const double levels[] = {Ec, material::Ev, Ec - E_D1 * material::meV, material::Ev + E_A1 * material::meV,
                                 IntrinsicLevel(model, T)};
        for (std::size_t i = 0; i < curves.size(); ++i)
            curves[i].points.emplace_back(x, levels[i]);
    }
    // The further species, numbered as the species table numbers them (from
    // 2, a species of density 0 keeping its number but drawn as none, for
    // it counts as none); the first of a kind is then E_D1 or E_A1.
    const auto addFurther = [&](const std::vector<TImpurity>& species, bool donor) {
        const std::string kind = donor ? "D" : "A";
        const std::size_t first = donor ? 2 : 3; // E_D, E_A above
        bool any = false;
        for (std::size_t i = 0; i < species.size(); ++i) {
            if (species[i].density == 0.0)
                continue;
            any = true;
            TLevelCurve curve{"E", kind + std::to_string(i + 2), false, {}};
            for (double T : temperatures) {
                const double E = donor ? GapAt(model, T) - species[i].level * material::meV
                                       : material::Ev + species[i].level * material::meV;
                curve.points.emplace_back(1000.0 / T, E);
            }
            curves.push_back(std::move(curve));
        }
        if (any)
            curves[first].subscript = kind + "1";
    };
    addFurther(model.furtherDonors, true);
    addFurther(model.furtherAcceptors, false);
    for (TLevelCurve& curve : curves)
        std::sort(curve.points.begin(), curve.points.end());
    return curves;
}
