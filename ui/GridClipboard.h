// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QTableWidget;

// The cells of the grid's selection as a spreadsheet pastes them: rows
// from top to bottom, each ending in a line feed, the cells of a row left
// to right separated by tabs, each cell's text exactly as the grid shows
// it. Cells inside the selection's bounds that are not selected themselves
// come out empty, so the grid keeps its shape; rows after the last one
// with any text are left out. Empty when nothing with text is selected.
QString SelectedCellsText(const QTableWidget& grid);

// Makes the result grid one a user can copy from: 「コピー」 (Ctrl+C) puts
// its selection on the clipboard as SelectedCellsText, 「すべて選択」
// (Ctrl+A) selects the whole grid, both on the right-click menu too. The
// grid stays read-only; its layout lets a range of cells be selected.
void AddCopyCommands(QTableWidget* grid);
