// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/SpeciesOption.h"

#include <optional>
#include <vector>

#include "cli/Quoting.h"
#include "platform/Messages.h"
#include "report/SpeciesFields.h"

namespace {

constexpr char kPoint = '.';

std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (colon == std::string_view::npos)
            return parts;
        start = colon + 1;
    }
}

} // namespace

std::variant<TImpurity, std::string> ParseSpecies(std::string_view text, bool donor, const TModel& model,
                                                  const TTemperatureGrid& grid) {
    const std::string option = donor ? "--donor" : "--acceptor";
    const std::vector<std::string_view> parts = Parts(text);
    if (parts.size() < 2 || parts.size() > 3)
        return option + ": " + Substitute(Tr("%1 は LEVEL:DENSITY[:DEGENERACY] の形ではありません"), {Quoted(text)});
    // "--donor '45:abc': 'abc' は浮動小数点数ではありません"
    const std::string named = option + " " + Quoted(text) + ": ";
    // Each part by the further species' rules (report/SpeciesFields.h), the
    // dialog's table's too; the degeneracy is 1 when left out.
    TImpurity species;
    double* values[] = {&species.level, &species.density, &species.degeneracy};
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const TFieldReading reading =
            ReadSpeciesPart(donor ? TSpeciesKind::Donor : TSpeciesKind::Acceptor, kAllSpeciesParts[k],
                            {std::string(parts[k]), OneLine(parts[k])}, kPoint, model, grid);
        if (!reading.value)
            return named + reading.problem;
        *values[k] = *reading.value;
    }
    return species;
}
