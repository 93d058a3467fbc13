// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/ColumnsOption.h"

#include <algorithm>

#include "cli/Quoting.h"
#include "platform/Messages.h"

std::variant<std::vector<TPointQuantity>, std::string> ParseColumns(std::string_view text) {
    std::vector<TPointQuantity> columns;
    for (std::size_t start = 0;;) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view name = text.substr(start, comma - start);
        if (name.empty())
            return Substitute(Tr("列の名前が空です: %1"), {Quoted(std::string(text))});
        const std::optional<TPointQuantity> quantity = QuantityNamed(name);
        if (!quantity) {
            std::string names;
            for (TPointQuantity each : kAllQuantities)
                names += (names.empty() ? "" : Tr("、")) + std::string(QuantityWord(each));
            return Substitute(Tr("%1 は %2 のどれかにしてください"), {Quoted(std::string(name)), names});
        }
        if (std::find(columns.begin(), columns.end(), *quantity) != columns.end())
            return Substitute(Tr("%1 が二度あります"), {Quoted(std::string(name))});
        columns.push_back(*quantity);
        if (comma == text.size())
            return columns;
        start = comma + 1;
    }
}
