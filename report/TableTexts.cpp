// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/TableTexts.h"

#include "platform/Messages.h"
#include "platform/NumberText.h"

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

TColumnTable ColumnTable(const TSweepResult& sweep, const std::vector<TPointQuantity>& columns, char decimalSeparator) {
    TColumnTable table;
    table.columns = columns;
    table.rows.reserve(sweep.points.size());
    for (const TCarrierPoint& point : sweep.points) {
        std::vector<std::string>& row = table.rows.emplace_back();
        for (TPointQuantity quantity : columns)
            row.push_back(QuantityText(point, quantity, decimalSeparator));
    }
    return table;
}

std::string TabSeparatedTable(const TColumnTable& table) {
    std::string text;
    const auto line = [&text](const std::vector<std::string>& cells) {
        for (std::size_t k = 0; k < cells.size(); ++k)
            text += (k > 0 ? "\t" : "") + cells[k];
        text += '\n';
    };
    std::vector<std::string> headers;
    for (TPointQuantity quantity : table.columns)
        headers.push_back(Tr(QuantityHeader(quantity)));
    line(headers);
    for (const std::vector<std::string>& row : table.rows)
        line(row);
    return text;
}

TColumnRecords RecordsOfTable(const TColumnTable& table, char decimalSeparator) {
    TColumnRecords records;
    for (const std::vector<std::string>& cells : table.rows) {
        std::vector<double> row(cells.size());
        for (std::size_t k = cells.size(); k-- > 0;) {
            const std::optional<double> value = TryParseNumber(cells[k], decimalSeparator);
            if (!value) {
                records.rows.clear();
                records.badCell = cells[k];
                return records;
            }
            row[k] = *value;
        }
        records.rows.push_back(std::move(row));
    }
    return records;
}
