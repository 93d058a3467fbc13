// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/TableTexts.h"

void TTableTexts::WriteCell(TColumn column, int row, const std::string& text) {
    if (row < 0)
        return;
    if (static_cast<std::size_t>(row) >= rows_.size())
        rows_.resize(static_cast<std::size_t>(row) + 1);
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(IndexOf(column))] = text;
}

const std::string& TTableTexts::Cell(TColumn column, int row) const {
    static const std::string kNone;
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return kNone;
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(IndexOf(column))];
}

std::string TabSeparatedTable(const TTableTexts& table) {
    std::string text;
    for (int row = 0; row < table.RowCount(); ++row) {
        for (TColumn column : kAllColumns) {
            if (column != TColumn::Temperature)
                text += '\t';
            text += row == 0 ? std::string(HeaderOf(column)) : table.Cell(column, row);
        }
        text += '\n';
    }
    return text;
}

TTableRecords RecordsOfTable(const TTableTexts& table, char decimalSeparator) {
    return ReadTableRecords([&table](TColumn column, int row) { return table.Cell(column, row); }, table.RowCount(),
                            decimalSeparator);
}
