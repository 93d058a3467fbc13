// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/TableRecords.h"

#include "platform/NumberText.h"

std::vector<TResultRecord> RecordsFromTable(const TCellReader& cell, int rowCount, char decimalSeparator) {
    std::vector<TResultRecord> records;
    // Row 0 holds the column headers.
    for (int row = 1; row < rowCount && !cell(TColumn::FermiLevel, row).empty(); ++row) {
        // Right to left: of several bad cells in a row, the rightmost is the
        // one reported.
        const double p = ParseNumber(cell(TColumn::Holes, row), decimalSeparator);
        const double n = ParseNumber(cell(TColumn::Electrons, row), decimalSeparator);
        const double Ef = ParseNumber(cell(TColumn::FermiLevel, row), decimalSeparator);
        const double T = ParseNumber(cell(TColumn::Temperature, row), decimalSeparator);
        records.push_back({T, Ef, n, p});
    }
    return records;
}

void ShowLoadedResults(const TLoadedResults& loaded, TResultRowSink& sink, char decimalSeparator) {
    for (int row = 1; row <= kRecordsPerFile; ++row) {
        const TResultRecord& record = loaded.records[static_cast<std::size_t>(row - 1)];
        // The same x a sweep gives row r: 1000 / T with T = 10 r. Taken from
        // the record's position, not its temperature field.
        const double x = 1000.0 / (10.0 * static_cast<double>(row));
        ShowResultRow(sink, row, x, FormatGeneralNumber(record.T, decimalSeparator), record.Ef, record.n, record.p,
                      decimalSeparator);
    }
}
