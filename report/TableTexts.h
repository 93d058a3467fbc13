// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The result table as texts in memory, for the command line: the same
// cells the window's table holds after a run, and from them the same
// tab-separated copy and the same result file.

#include <array>
#include <string>
#include <vector>

#include <optional>

#include "carriers/TemperatureSweep.h"
#include "report/ResultRows.h"
#include "report/SweepColumns.h"
#include "report/TableRecords.h"

class TTableTexts final : public TResultRowSink {
public:
    void AppendPoint(TSeries, double, double) override {}
    void WriteCell(TColumn column, int row, const std::string& text) override;

    // Empty for a cell never written.
    const std::string& Cell(TColumn column, int row) const;
    // One more than the last row written: rows 1 … RowCount() - 1 hold data.
    int RowCount() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<std::array<std::string, kColumnCount>> rows_{1}; // row 0: the headers' place
};

// The headers, then every data row: cells separated by tabs, each row
// ending in a line feed, as the window's table is copied.
std::string TabSeparatedTable(const TTableTexts& table);

// The data rows read back as 「保存」 reads the window's table (see
// ReadTableRecords): the file then holds what the table shows.
TTableRecords RecordsOfTable(const TTableTexts& table, char decimalSeparator);

// A sweep in chosen columns (SweepColumns.h), for kelvara-sweep's
// --columns: the texts of each point, one row per temperature.
struct TColumnTable {
    std::vector<TPointQuantity> columns;
    std::vector<std::vector<std::string>> rows;
};
TColumnTable ColumnTable(const TSweepResult& sweep, const std::vector<TPointQuantity>& columns, char decimalSeparator);

// The headers in the user's language (Tr()), then the rows, cells
// separated by tabs, each row ending in a line feed.
std::string TabSeparatedTable(const TColumnTable& table);

// The rows' texts as numbers, read back as RecordsOfTable reads the
// stated table (each row right to left, the first bad cell reported).
struct TColumnRecords {
    std::vector<std::vector<double>> rows;
    std::optional<std::string> badCell; // the text of the first cell that is not a number
};
TColumnRecords RecordsOfTable(const TColumnTable& table, char decimalSeparator);
