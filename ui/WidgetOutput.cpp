// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/WidgetOutput.h"

#include <QTableWidget>

#include "plot/RunSet.h"

TWidgetOutput::TWidgetOutput(QTableWidget& grid, TRunSet& runs) : grid_(grid), runs_(runs) {}

void TWidgetOutput::AppendPoint(TSeries series, double x, double y) { runs_.Append(IndexOf(series), x, y); }

void TWidgetOutput::WriteCell(TColumn column, int row, const std::string& text) {
    WriteTableCell(grid_, column, row, text);
}

void TWidgetOutput::FlagRow(int row, double x, const std::string& why) {
    FlagTableRow(grid_, row, QString::fromStdString(why));
    runs_.FlagPoint(x, why);
}

void WriteTableCell(QTableWidget& grid, TColumn column, int row, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (QTableWidgetItem* item = grid.item(row, IndexOf(column))) {
        item->setText(value);
        item->setData(Qt::BackgroundRole, QVariant());
        item->setToolTip(QString());
        item->setData(Qt::AccessibleDescriptionRole, QVariant());
    } else {
        grid.setItem(row, IndexOf(column), new QTableWidgetItem(value));
    }
}

QColor FlaggedCellColour() { return QColor(255, 228, 160); }

void FlagTableRow(QTableWidget& grid, int row, const QString& why) {
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (QTableWidgetItem* item = grid.item(row, column)) {
            item->setBackground(FlaggedCellColour());
            item->setToolTip(why);
            item->setData(Qt::AccessibleDescriptionRole, why);
        }
    }
}
