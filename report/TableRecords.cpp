// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/TableRecords.h"

#include "platform/NumberText.h"

namespace {

// The cell's number, or its text kept in bad when it is none.
std::optional<double> CellNumber(const std::string& text, char decimalSeparator, std::optional<std::string>& bad) {
    const std::optional<double> value = TryParseNumber(text, decimalSeparator);
    if (!value)
        bad = text;
    return value;
}

} // namespace

TTableRecords ReadTableRecords(const TCellReader& cell, int rowCount, char decimalSeparator) {
    TTableRecords table;
    std::optional<std::string>& bad = table.badCell;
    // Row 0 holds the column headers.
    for (int row = 1; row < rowCount && !cell(TColumn::FermiLevel, row).empty(); ++row) {
        // Right to left: of several bad cells in a row, the rightmost is the
        // one reported.
        const std::optional<double> p = CellNumber(cell(TColumn::Holes, row), decimalSeparator, bad);
        const std::optional<double> n = p ? CellNumber(cell(TColumn::Electrons, row), decimalSeparator, bad) : p;
        const std::optional<double> Ef = n ? CellNumber(cell(TColumn::FermiLevel, row), decimalSeparator, bad) : n;
        const std::optional<double> T = Ef ? CellNumber(cell(TColumn::Temperature, row), decimalSeparator, bad) : Ef;
        if (!T) {
            table.records.clear();
            return table;
        }
        table.records.push_back({*T, *Ef, *n, *p});
    }
    return table;
}

std::vector<TResultRecord> RecordsFromTable(const TCellReader& cell, int rowCount, char decimalSeparator) {
    TTableRecords table = ReadTableRecords(cell, rowCount, decimalSeparator);
    if (table.badCell)
        throw EConvertError(*table.badCell);
    return std::move(table.records);
}

void ShowLoadedResults(const TLoadedResults& loaded, TResultRowSink& sink, char decimalSeparator) {
    for (int row = 1; row <= kRecordsPerFile; ++row) {
        const TResultRecord& record = loaded.records[static_cast<std::size_t>(row - 1)];
        const double x = LoadedRecordX(row);
        ShowResultRow(sink, row, x, FormatGeneralNumber(record.T, decimalSeparator), record.Ef, record.n, record.p,
                      decimalSeparator);
    }
}

double LoadedRecordX(int row) { return 1000.0 / (10.0 * static_cast<double>(row)); }
