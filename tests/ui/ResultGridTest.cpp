// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 「データ」 table as a user works it: cells copied to the clipboard as a
// spreadsheet pastes them, the whole table selected, nothing edited, and the
// keyboard moving between cells and on out of the table.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <cstdio>
#include <ostream>
#include <vector>

#include "WindowProbe.h"
#include "ui/GridClipboard.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

// A window after one run at the start-up inputs, shown and active so that
// its keys reach it as a user's would.
class ResultGrid : public ::testing::Test {
protected:
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    QTableWidget* grid = ui.StringGrid1;

    void SetUp() override {
        ui.Button1->click();
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        grid->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("<before>"));
    }

    static QString Clipboard() { return QApplication::clipboard()->text(); }

    QAction* Action(const char* name) const { return grid->findChild<QAction*>(QString::fromLatin1(name)); }
};

struct Range {
    int top, left, bottom, right;
};

struct CopyCase {
    const char* name;
    std::vector<Range> selected;
    // Cells as "row,column" (the window's own text for it), tabs and line
    // feeds as they are; a cell outside the selection's ranges is "-".
    std::vector<std::vector<const char*>> expected;
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }

class CopyingCells : public ResultGrid, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyingCells, CtrlCPutsTheSelectionOnTheClipboardExactlyAsShown) {
    const CopyCase& c = GetParam();
    for (const Range& r : c.selected)
        grid->setRangeSelected(QTableWidgetSelectionRange(r.top, r.left, r.bottom, r.right), true);

    QString expected;
    for (const auto& row : c.expected) {
        QStringList cells;
        for (const char* cell : row) {
            int r = 0, col = 0;
            if (std::sscanf(cell, "%d,%d", &r, &col) == 2)
                cells << form.cellText(static_cast<TColumn>(col), r);
            else
                cells << QString();
        }
        expected += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }

    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), expected);
    EXPECT_EQ(SelectedCellsText(*grid), expected);
}

INSTANTIATE_TEST_SUITE_P(
    ResultGrid, CopyingCells,
    ::testing::Values(
        CopyCase{"OneCell", {{1, 1, 1, 1}}, {{"1,1"}}},
        CopyCase{"Block", {{1, 0, 3, 2}}, {{"1,0", "1,1", "1,2"}, {"2,0", "2,1", "2,2"}, {"3,0", "3,1", "3,2"}}},
        CopyCase{"HeaderRow", {{0, 0, 0, 3}}, {{"0,0", "0,1", "0,2", "0,3"}}},
        // The table's last row is never filled: no line of bare tabs for it.
        CopyCase{"TheEmptyLastRowIsNotCopied", {{100, 2, 101, 3}}, {{"100,2", "100,3"}}},
        // Two ranges (set by a program; a user's selection is
        // one block): the cells between them stay empty.
        CopyCase{"TwoRanges", {{1, 0, 1, 0}, {3, 2, 3, 2}}, {{"1,0", "-", "-"}, {"-", "-", "-"}, {"-", "-", "3,2"}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ResultGrid, CopiedTextIsWhatTheTableShows) {
    // Written out once, so that the case table above cannot agree with a
    // wrong cell text.
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 3), true);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(),
              QStringLiteral("温度 T [K]\tフェルミ準位 Ef(T) [eV]\t電子濃度 n(T) [cm^-3]\t正孔濃度 p(T) [cm^-3]\n"
                             "10\t1.09375\t1705.25235053131\t0\n"));
}

TEST_F(ResultGrid, CtrlASelectsTheWholeTable) {
    grid->setCurrentCell(5, 1);
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid->selectedItems().size(), 4 * 101); // row 101 has no items yet
    EXPECT_EQ(grid->selectedRanges().size(), 1);
    EXPECT_EQ(grid->selectedRanges().value(0).rowCount(), 102);
    EXPECT_EQ(grid->selectedRanges().value(0).columnCount(), 4);

    // What is copied is what the command line writes for the same inputs:
    // the header and 100 rows, and no line of bare tabs for the empty last
    // row.
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QProcess sweep;
    sweep.start(QStringLiteral(KELVARA_SWEEP_PROGRAM),
                {QStringLiteral("--donor-level"), QStringLiteral("39"), QStringLiteral("--donor-density"),
                 QStringLiteral("1e16"), QStringLiteral("--acceptor-level"), QStringLiteral("45"),
                 QStringLiteral("--acceptor-density"), QStringLiteral("1e10"), QStringLiteral("--table")});
    ASSERT_TRUE(sweep.waitForFinished(30000));
    ASSERT_EQ(sweep.exitCode(), 0);
    EXPECT_EQ(Clipboard(), QString::fromUtf8(sweep.readAllStandardOutput()));
    EXPECT_EQ(Clipboard().count(QLatin1Char('\n')), 101);
}

TEST_F(ResultGrid, TheRightClickMenuOffersCopyAndSelectAll) {
    EXPECT_EQ(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (const QAction* action : grid->actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("コピー(&C)"), QStringLiteral("すべて選択(&A)")}));
    QAction* copy = Action("CopyCells");
    QAction* selectAll = Action("SelectAllCells");
    ASSERT_TRUE(copy && selectAll);
    EXPECT_EQ(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(selectAll->shortcut(), QKeySequence(QKeySequence::SelectAll));

    // Nothing selected: nothing to copy.
    grid->clearSelection();
    EXPECT_FALSE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(Clipboard(), QStringLiteral("<before>"));

    selectAll->trigger();
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("温度 T [K]\t")));
}

TEST_F(ResultGrid, TheKeysCopyOnlyFromTheTableWhenItHasTheFocus) {
    grid->selectAll();
    ui.Edit2->setFocus();
    ui.Edit2->selectAll();
    QTest::keyClick(ui.Edit2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("1e16"));
    QTest::keyClick(ui.Edit2, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid->selectedItems().size(), 4 * 101); // unchanged: Ctrl+A selected the field's text
}

TEST_F(ResultGrid, EmptyCellsAloneCopyNothing) {
    grid->setRangeSelected(QTableWidgetSelectionRange(101, 0, 101, 3), true);
    EXPECT_EQ(SelectedCellsText(*grid), QString());
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("<before>"));
}

// Ctrl+C means "copy the table" only inside the table: on 「実 行」 or on a
// chart it copies nothing, though the whole table is selected.
TEST_F(ResultGrid, CtrlCElsewhereLeavesTheClipboardAlone) {
    grid->selectAll();
    ui.Button1->setFocus();
    ASSERT_TRUE(ui.Button1->hasFocus());
    QTest::keyClick(ui.Button1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("<before>"));

    ui.PageControl1->setCurrentWidget(ui.TabSheet1);
    ui.Chart1->setFocus();
    ASSERT_TRUE(ui.Chart1->hasFocus());
    QTest::keyClick(ui.Chart1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("<before>"));
}

TEST_F(ResultGrid, StaysReadOnly) {
    const QStringList before = TableTexts(form);
    grid->setCurrentCell(1, 1);
    const QRect cell = grid->visualItemRect(grid->item(1, 1));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::keyClicks(grid, QStringLiteral("99"));
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClick(grid, Qt::Key_Delete);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(grid->viewport()->findChildren<QLineEdit*>().isEmpty()); // no cell editor was opened
    EXPECT_EQ(TableTexts(form), before);
}

TEST_F(ResultGrid, ArrowsMoveBetweenCellsAndTabMovesOnOutOfTheTable) {
    grid->setCurrentCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 2);

    // The table is the last stop of the tab order: Tab goes round to the
    // first field, Shift+Tab back to the page tabs.
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui.Edit1);
    EXPECT_EQ(grid->currentRow(), 2); // the cell the user was on stays current
    EXPECT_EQ(grid->currentColumn(), 2);

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), ui.PageControl1->tabBar());
}

} // namespace
