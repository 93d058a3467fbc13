// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

#include <QString>

class QTableWidget;

namespace Ui {
class MainWindow;
}

// What a screen reader says of the main window's controls, through Qt's
// accessibility interface, in the interface's language: each field names
// its quantity and unit (and its tool tip says more), the buttons say what
// they do, the tab control what its pages hold, the table its columns, and
// each chart what it shows and how many runs it holds. A chart counts its
// runs when it is asked, so the count follows every run, load, removal and
// hidden line without being told. Call once, after the table's headers are
// in place.
// The result table's name, and a description that lists the columns its
// header row shows now (again after 「詳しい列を表示」 changed them).
void DescribeResultTable(QTableWidget& table);

void NameControlsForScreenReaders(Ui::MainWindow& ui);

// The sentence about a chart's runs: 「実行はまだありません」,
// 「実行 3 件」, 「実行 3 件（うち 1 件は非表示）」.
QString RunsSentence(std::size_t runs, std::size_t hidden);
