// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/TemperatureOption.h"

#include <array>
#include <cmath>
#include <optional>

#include "cli/Quoting.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"

namespace {

constexpr std::array<const char*, 3> kParts{"START", "STOP", "STEP"};

std::string Plain(double value) { return FormatGeneralNumber(value, '.'); }

} // namespace

std::variant<TTemperatureGrid, std::string> ParseTemperatureGrid(std::string_view text) {
    std::array<double, 3> values{};
    std::size_t from = 0;
    for (std::size_t part = 0; part < kParts.size(); ++part) {
        const std::size_t colon = text.find(':', from);
        const bool last = part + 1 == kParts.size();
        if (last != (colon == std::string_view::npos))
            return Substitute(Tr("%1 は START:STOP:STEP の形ではありません"), {Quoted(text)});
        const std::string_view piece = text.substr(from, last ? std::string_view::npos : colon - from);
        const std::optional<double> value = TryParseNumber(piece, '.');
        if (!value)
            return std::string(kParts[part]) + ": " + EConvertError(OneLine(piece)).what();
        values[part] = *value;
        from = colon + 1;
    }
    const TTemperatureGrid grid{values[0], values[1], values[2]};
    for (std::size_t part = 0; part < 2; ++part) {
        if (!(values[part] > 0.0 && values[part] <= kHighestTemperature))
            return Substitute(Tr("%1 は 0 より大きく %2 K 以下にしてください: %3"),
                              {kParts[part], Plain(kHighestTemperature), Plain(values[part])});
    }
    if (grid.last < grid.first)
        return Substitute(Tr("STOP (%1) は START (%2) 以上にしてください"), {Plain(grid.last), Plain(grid.first)});
    if (!(grid.step > 0.0))
        return Substitute(Tr("STEP は 0 より大きくしてください: %1"), {Plain(grid.step)});
    // As a double first: a tiny step would overflow the count.
    const double steps = std::floor((grid.last - grid.first) / grid.step + 1e-9);
    if (!(steps + 1.0 <= static_cast<double>(kMostTemperatures)))
        return Substitute(Tr("温度が多すぎます（%1 点）。%2 点までにしてください"),
                          {Plain(steps + 1.0), std::to_string(kMostTemperatures)});
    return grid;
}
