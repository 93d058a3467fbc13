// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The bridge between the result table's texts and the file's records, kept
// apart from the widgets so it can be tested on plain data.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "report/ResultRows.h"
#include "results/ResultFile.h"

// Returns the text of a table cell.
using TCellReader = std::function<std::string(TColumn column, int row)>;

// The records to save: consecutive rows from row 1 up to (not including) the
// first row whose Fermi-level cell is empty, or rowCount. Each row's cells
// are parsed right to left, so the first bad cell met is the one reported.
// Nothing is returned unless every cell converts.
struct TTableRecords {
    std::vector<TResultRecord> records;
    std::optional<std::string> badCell; // the text of the first cell that is not a number
};
TTableRecords ReadTableRecords(const TCellReader& cell, int rowCount, char decimalSeparator);

// The same, for the window, whose errors travel as exceptions: a bad cell
// throws EConvertError quoting it.
std::vector<TResultRecord> RecordsFromTable(const TCellReader& cell, int rowCount, char decimalSeparator);

// Puts loaded records where a computation would: record r (1-based) into
// table row r, and onto the three series at x = LoadedRecordX(r).
void ShowLoadedResults(const TLoadedResults& loaded, TResultRowSink& sink, char decimalSeparator);
// 1000 / (10 r): the x a sweep gives row r, taken from the record's
// position, not its temperature field.
double LoadedRecordX(int row);
