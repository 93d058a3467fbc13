// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/GridClipboard.h"

#include <QAction>
#include <QClipboard>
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
    QString text;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (column > left)
                text += QLatin1Char('\t');
            const QTableWidgetItem* item = grid.item(row, column);
            if (item && selection->isSelected(grid.model()->index(row, column)))
                text += item->text();
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void AddCopyCommands(QTableWidget* grid) {
    auto* copy = new QAction(QStringLiteral("コピー"), grid);
    copy->setObjectName(QStringLiteral("CopyCells"));
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, grid, [grid] {
        const QString text = SelectedCellsText(*grid);
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
    });

    auto* selectAll = new QAction(QStringLiteral("すべて選択"), grid);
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
