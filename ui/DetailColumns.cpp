// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DetailColumns.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

#include "platform/Messages.h"
#include "report/ResultRows.h"
#include "report/SweepColumns.h"
#include "report/SweepReport.h"
#include "ui/HeadlineFit.h"
#include "ui/WidgetOutput.h"

namespace {

constexpr int kStatedColumns = static_cast<int>(kColumnCount);
const int kAllColumnsShown = kStatedColumns + static_cast<int>(kDetailQuantities.size());

QTableWidgetItem* CellAt(QTableWidget& grid, int row, int column) {
    QTableWidgetItem* item = grid.item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid.setItem(row, column, item);
    }
    return item;
}

} // namespace

bool DetailColumnsShown(const QTableWidget& grid) { return grid.columnCount() > kStatedColumns; }

void ShowDetailColumns(QTableWidget& grid, bool shown) {
    if (shown == DetailColumnsShown(grid))
        return;
    grid.setColumnCount(shown ? kAllColumnsShown : kStatedColumns);
    // The header row as tall as its headers need, with the new ones or without.
    grid.setRowHeight(0, grid.verticalHeader()->defaultSectionSize());
    if (shown) {
        for (std::size_t k = 0; k < kDetailQuantities.size(); ++k)
            CellAt(grid, 0, kStatedColumns + static_cast<int>(k))
                ->setText(QString::fromUtf8(Tr(QuantityHeader(kDetailQuantities[k]))));
    }
    FitHeaderRow(&grid, 0);
}

void WriteDetailColumns(QTableWidget& grid, const TSweepResult* sweep, double N_D1, double N_A1, const TModel& model,
                        char decimalSeparator) {
    if (!DetailColumnsShown(grid))
        return;
    const QString none = QCoreApplication::translate("DetailColumns", "読み込んだファイルにはこの値がありません");
    for (int row = 1; row < grid.rowCount(); ++row) {
        const std::size_t k = static_cast<std::size_t>(row - 1);
        const bool has = sweep && k < sweep->points.size();
        const QString why = has ? QString::fromStdString(FlaggedPointWords(sweep->summary, k)) : QString();
        QString fractions;
        if (has)
            fractions =
                QString::fromStdString(IonisedFractionsText(sweep->points[k], N_D1, N_A1, model, decimalSeparator));
        for (std::size_t q = 0; q < kDetailQuantities.size(); ++q) {
            QTableWidgetItem* item = CellAt(grid, row, kStatedColumns + static_cast<int>(q));
            const TPointQuantity quantity = kDetailQuantities[q];
            item->setText(has ? QString::fromStdString(QuantityText(sweep->points[k], quantity, decimalSeparator))
                              : QString());
            const bool ionised =
                quantity == TPointQuantity::IonisedDonors || quantity == TPointQuantity::IonisedAcceptors;
            QString tip = !has ? (sweep ? QString() : none) : ionised ? fractions : QString();
            if (!why.isEmpty())
                tip = tip.isEmpty() ? why : tip + QLatin1Char('\n') + why;
            item->setToolTip(tip);
            item->setData(Qt::AccessibleDescriptionRole, tip.isEmpty() ? QVariant() : QVariant(tip));
            if (why.isEmpty())
                item->setData(Qt::BackgroundRole, QVariant());
            else
                item->setBackground(FlaggedCellColour());
        }
    }
}
