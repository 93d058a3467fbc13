// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/GridClipboard.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QTableWidget>

#include <algorithm>
#include <climits>

QString SelectedCellsText(const QTableWidget& grid) {
    const QList<QTableWidgetSelectionRange> ranges = grid.selectedRanges();
    if (ranges.isEmpty())
        return {};
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const QTableWidgetSelectionRange& range : ranges) {
        top = std::min(top, range.topRow());
        left = std::min(left, range.leftColumn());
        bottom = std::max(bottom, range.bottomRow());
        right = std::max(right, range.rightColumn());
    }

    const QItemSelectionModel* selection = grid.selectionModel();
    const auto cellText = [&](int row, int column) {
        const QTableWidgetItem* item = grid.item(row, column);
        return item && selection->isSelected(grid.model()->index(row, column)) ? item->text() : QString();
    };
    // Rows below the last one with any text show nothing (the table's last
    // row is never filled): they are not copied as lines of bare tabs.
    const auto rowIsBlank = [&](int row) {
        for (int column = left; column <= right; ++column)
            if (!cellText(row, column).isEmpty())
                return false;
        return true;
    };
    while (bottom >= top && rowIsBlank(bottom))
        --bottom;

    QString text;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (column > left)
                text += QLatin1Char('\t');
            text += cellText(row, column);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void AddCopyCommands(QTableWidget* grid) {
    auto* copy = new QAction(QCoreApplication::translate("GridClipboard", "コピー(&C)"), grid);
    copy->setObjectName(QStringLiteral("CopyCells"));
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, grid, [grid] {
        const QString text = SelectedCellsText(*grid);
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });

    auto* selectAll = new QAction(QCoreApplication::translate("GridClipboard", "すべて選択(&A)"), grid);
    selectAll->setObjectName(QStringLiteral("SelectAllCells"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    QObject::connect(selectAll, &QAction::triggered, grid, &QTableWidget::selectAll);

    // The keys work wherever the grid has the focus, and nowhere else: the
    // same keys copy and select text in the doping fields.
    for (QAction* action : {copy, selectAll}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid->addAction(action);
    }
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Nothing to copy, nothing to offer.
    const auto updateCopy = [grid, copy] { copy->setEnabled(grid->selectionModel()->hasSelection()); };
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, copy, updateCopy);
    updateCopy();
}
