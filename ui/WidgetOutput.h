// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "report/ResultRows.h"

#include <QColor>
#include <QString>

class QTableWidget;
class TRunSet;

// A cell of the result table, written in place; a mark the cell had is
// its old value's and goes.
void WriteTableCell(QTableWidget& grid, TColumn column, int row, const std::string& text);
// Every cell of row marked as not to be taken at face value: the ground
// FlaggedCellColour(), and why as its tool tip and as what a screen reader
// says of it. Only the look changes: 「保存」 writes the texts alone.
void FlagTableRow(QTableWidget& grid, int row, const QString& why);
// A pale amber that black text stays readable on.
QColor FlaggedCellColour();

// The main window's side of a result row: cells into the result table,
// points into the newest run of the window's runs, one line per chart.
// The charts show them once the caller has the whole run or file in.
class TWidgetOutput final : public TResultRowSink {
public:
    TWidgetOutput(QTableWidget& grid, TRunSet& runs);

    void AppendPoint(TSeries series, double x, double y) override;
    void WriteCell(TColumn column, int row, const std::string& text) override;
    // The row's cells marked (FlagTableRow), its points flagged in the run.
    void FlagRow(int row, double x, const std::string& why) override;

private:
    QTableWidget& grid_;
    TRunSet& runs_;
};
