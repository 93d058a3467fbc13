// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The result table as a run left it, made again from the run's own lines
// in the window's runs: after the newest run is taken back, the table shows
// the one before it exactly as that run or load wrote it, through the same
// rows (report/SweepReport.h, report/TableRecords.h), so that 「保存」 writes
// the same bytes as it did then. The run list stays the one store of the
// numbers; a run keeps only what its lines do not say: its temperatures.

#include <cstddef>
#include <vector>

#include "carriers/SweepSummary.h"

class QTableWidget;
class TRunSet;

enum class TRunOrigin {
    Computed, // by 「実 行」: row r at the r-th temperature, x = 1000 / T
    Loaded,   // from a file: row r at x = 1000 / (10 r), T as the file gave it
};

// Rows 1 on of grid as run of runs wrote them; temperatures are the run's,
// coldest first (those of the sweep, or a loaded file's T column). A
// computed run's rows are marked as its sweep's summary says (the points
// not to take at face value).
void ShowRunInTable(QTableWidget& grid, const TRunSet& runs, std::size_t run, TRunOrigin origin,
                    const std::vector<double>& temperatures, char decimalSeparator, const TSweepSummary& summary = {});

// Rows 1 on of grid empty, as at start-up: only the header row is left.
void EmptyTableRows(QTableWidget& grid);
