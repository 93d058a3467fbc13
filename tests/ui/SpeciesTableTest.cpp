// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// 「詳細設定…」's table of further donor and acceptor species: adding and
// taking away, the cells checked as typed and named when bad, the model
// the dialog hands back, and the keyboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

#include <functional>

#include "LanguageSwitch.h"
#include "ModalDriver.h"
#include "WindowProbe.h"
#include "ui/ModelDialog.h"
#include "ui/SpeciesTable.h"
#include "ui/SystemLocale.h"
#include "ui_MainWindow.h"
#include "ui_ModelDialog.h"

namespace {

constexpr int kLevel = 1;
constexpr int kDensity = 2;
constexpr int kDegeneracy = 3;

class SpeciesTable : public ::testing::Test {
protected:
    void SetUp() override {
        if (SystemDecimalSeparator() != '.')
            GTEST_SKIP() << "the values are written with a point here";
    }

    ModelDialog dialog;
    Ui::ModelDialog& ui = dialog.controls();
    TSpeciesTable& table = *dialog.speciesTable();
    QTableWidget& grid = *table.Grid();

    QString Text(int row, int column) const { return grid.item(row, column) ? grid.item(row, column)->text() : "?"; }
    QStringList Kinds() const {
        QStringList kinds;
        for (int row = 0; row < grid.rowCount(); ++row)
            kinds << Text(row, 0);
        return kinds;
    }
    // Types into a cell as the user does: the item's text, committed.
    void Type(int row, int column, const QString& text) { grid.item(row, column)->setText(text); }
    // Adds a species of kind with its texts; its row.
    int AddSpecies(QPushButton* button, const QString& level, const QString& density) {
        button->click();
        const int row = grid.currentRow();
        Type(row, kLevel, level);
        Type(row, kDensity, density);
        return row;
    }
    // Keys to whatever has the focus, as they come; "\r" is Enter, whose
    // edit the delegate commits on the next turn of the event loop.
    static void TypeKeys(const QString& keys) {
        for (QChar key : keys) {
            if (key == QLatin1Char('\r'))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::keyClicks(QApplication::focusWidget(), QString(key));
            QApplication::processEvents();
        }
    }
    bool Marked(int row, int column) const { return grid.item(row, column)->background().style() != Qt::NoBrush; }
};

TEST_F(SpeciesTable, StartsEmptyWithItsHeadersAndButtons) {
    EXPECT_EQ(ui.SpeciesBox->title(), QStringLiteral("ほかのドナーとアクセプタ"));
    EXPECT_EQ(grid.rowCount(), 0);
    QStringList headers;
    for (int column = 0; column < grid.columnCount(); ++column)
        headers << grid.horizontalHeaderItem(column)->text();
    EXPECT_EQ(headers, (QStringList{"種類", "準位 [meV]", "密度 [cm⁻³]", "縮退因子 g"}));
    EXPECT_EQ(table.AddDonorButton()->text(), QStringLiteral("ドナーを追加"));
    EXPECT_EQ(table.AddAcceptorButton()->text(), QStringLiteral("アクセプタを追加"));
    EXPECT_EQ(table.RemoveButton()->text(), QStringLiteral("削除"));
    EXPECT_FALSE(table.RemoveButton()->isEnabled());
    ui.OKButton->click();
    EXPECT_EQ(dialog.model(), TModel{});
}

// Eight of each kind and no more; the donors first, each numbered from 2,
// and the model has them all in the order of the table.
TEST_F(SpeciesTable, TakesEightOfEachKindIntoTheModel) {
    for (int k = 0; k < 8; ++k) {
        AddSpecies(table.AddAcceptorButton(), QString::number(100 + k), QStringLiteral("%1e13").arg(k + 1));
        AddSpecies(table.AddDonorButton(), QString::number(40 + k), QStringLiteral("%1e15").arg(k + 1));
    }
    EXPECT_FALSE(table.AddDonorButton()->isEnabled());
    EXPECT_FALSE(table.AddAcceptorButton()->isEnabled());
    EXPECT_EQ(table.AddDonorButton()->toolTip(), QStringLiteral("ほかのドナーは 8 種までです"));
    table.Add(TSpeciesKind::Donor); // a ninth is not added, whatever asks
    ASSERT_EQ(grid.rowCount(), 16);
    EXPECT_EQ(Kinds(),
              (QStringList{"ドナー D2", "ドナー D3", "ドナー D4", "ドナー D5", "ドナー D6", "ドナー D7", "ドナー D8",
                           "ドナー D9", "アクセプタ A2", "アクセプタ A3", "アクセプタ A4", "アクセプタ A5",
                           "アクセプタ A6", "アクセプタ A7", "アクセプタ A8", "アクセプタ A9"}));
    ui.DonorDegeneracyEdit->setText(QStringLiteral("2"));
    ASSERT_EQ(BoxShownBy([&] { ui.OKButton->click(); }), QString());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    TModel expected;
    expected.donorDegeneracy = 2.0;
    for (int k = 0; k < 8; ++k) {
        // A new species takes the g shown when it was added (1 then).
        expected.furtherDonors.push_back({40.0 + k, (k + 1) * 1e15, 1.0});
        expected.furtherAcceptors.push_back({100.0 + k, (k + 1) * 1e13, 1.0});
    }
    EXPECT_EQ(dialog.model(), expected);

    // Shown again as they were.
    ModelDialog again;
    again.setModel(dialog.model());
    ASSERT_EQ(again.speciesTable()->Grid()->rowCount(), 16);
    EXPECT_EQ(again.speciesTable()->Grid()->item(9, kDensity)->text(), QStringLiteral("20000000000000"));
    again.controls().OKButton->click();
    EXPECT_EQ(again.model(), expected);
}

TEST_F(SpeciesTable, ANewSpeciesTakesTheDegeneracyShownAndOpensItsLevel) {
    ui.AcceptorDegeneracyEdit->setText(QStringLiteral("4"));
    table.AddAcceptorButton()->click();
    EXPECT_EQ(Text(0, kDegeneracy), QStringLiteral("4"));
    EXPECT_EQ(grid.currentColumn(), kLevel);
    EXPECT_NE(grid.viewport()->findChild<QLineEdit*>(), nullptr); // the cell's editor
    // Emptied, it is no number, as an empty field is not.
    Type(0, kLevel, QStringLiteral("160"));
    Type(0, kDensity, QStringLiteral("1e15"));
    Type(0, kDegeneracy, QString());
    EXPECT_EQ(BoxShownBy([&] { ui.OKButton->click(); }),
              QStringLiteral("アクセプタの縮退因子 g_A2: '' は浮動小数点数ではありません"));
    Type(0, kDegeneracy, QStringLiteral("4"));
    ui.OKButton->click();
    ASSERT_EQ(dialog.model().furtherAcceptors.size(), 1u);
    EXPECT_EQ(dialog.model().furtherAcceptors[0], (TImpurity{160.0, 1e15, 4.0}));
}

TEST_F(SpeciesTable, RemovingASpeciesNumbersTheRestAgain) {
    AddSpecies(table.AddDonorButton(), "50", "1e15");
    AddSpecies(table.AddDonorButton(), "60", "2e15");
    AddSpecies(table.AddDonorButton(), "70", "3e15");
    AddSpecies(table.AddAcceptorButton(), "80", "4e15");
    grid.setCurrentCell(1, kDensity);
    table.RemoveButton()->click();
    EXPECT_EQ(Kinds(), (QStringList{"ドナー D2", "ドナー D3", "アクセプタ A2"}));
    EXPECT_EQ(Text(1, kLevel), QStringLiteral("70"));
    EXPECT_EQ(grid.item(1, kLevel)->toolTip(),
              QStringLiteral("ドナー準位 E_D3: 伝導帯の下端から測ったイオン化エネルギー（単位: meV）"));
    grid.setCurrentCell(2, kLevel);
    table.RemoveCurrent();
    ui.OKButton->click();
    TModel expected;
    expected.furtherDonors = {{50.0, 1e15, 1.0}, {70.0, 3e15, 1.0}};
    EXPECT_EQ(dialog.model(), expected);
}

// A bad cell is coloured as it is typed and says why, naming itself; good
// again, it is plain. OK then names the first bad one in a box, keeps the
// dialog open and goes to the cell.
TEST_F(SpeciesTable, ABadCellIsMarkedAsTypedAndNamedAtOk) {
    AddSpecies(table.AddDonorButton(), "50", "1e15");
    const int bad = AddSpecies(table.AddDonorButton(), "60", "-2e15");
    AddSpecies(table.AddAcceptorButton(), "abc", "1e14");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_FALSE(Marked(0, kDensity));
    ASSERT_TRUE(Marked(bad, kDensity));
    EXPECT_EQ(grid.item(bad, kDensity)->toolTip(),
              QStringLiteral("ドナー密度 N_D3: '-2e15' は 0 以上の数にしてください"));
    EXPECT_EQ(grid.item(bad, kDensity)->data(Qt::AccessibleDescriptionRole).toString(),
              grid.item(bad, kDensity)->toolTip());
    EXPECT_TRUE(Marked(2, kLevel));
    EXPECT_EQ(grid.item(2, kLevel)->toolTip(),
              QStringLiteral("アクセプタ準位 E_A2: 'abc' は浮動小数点数ではありません"));
    Type(2, kDegeneracy, QStringLiteral("0"));
    EXPECT_EQ(grid.item(2, kDegeneracy)->toolTip(),
              QStringLiteral("アクセプタの縮退因子 g_A2: '0' は 0 より大きく 100 以下の数にしてください"));

    EXPECT_EQ(BoxShownBy([&] { ui.OKButton->click(); }),
              QStringLiteral("ドナー密度 N_D3: '-2e15' は 0 以上の数にしてください"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.model(), TModel{});
    EXPECT_EQ(grid.currentRow(), bad);
    EXPECT_EQ(grid.currentColumn(), kDensity);
    EXPECT_EQ(dialog.focusWidget(), &grid); // where the focus is once the dialog is active again

    Type(bad, kDensity, QStringLiteral("2e15"));
    EXPECT_FALSE(Marked(bad, kDensity));
    EXPECT_EQ(BoxShownBy([&] { ui.OKButton->click(); }),
              QStringLiteral("アクセプタ準位 E_A2: 'abc' は浮動小数点数ではありません"));
}

// A typed text that looks like markup is shown as typed in the tip, and
// said as typed to a screen reader.
TEST_F(SpeciesTable, ABadCellsTipShowsMarkupAsTyped) {
    AddSpecies(table.AddDonorButton(), "<b>52</b>", "1e15");
    const QString said = QStringLiteral("ドナー準位 E_D2: '<b>52</b>' は浮動小数点数ではありません");
    QTextDocument shown;
    shown.setHtml(grid.item(0, kLevel)->toolTip());
    EXPECT_EQ(shown.toPlainText(), said);
    EXPECT_EQ(grid.item(0, kLevel)->data(Qt::AccessibleDescriptionRole).toString(), said);
}

// An empty level is not marked while the user has yet to type it, but is
// once OK has refused it.
TEST_F(SpeciesTable, AnEmptyCellIsMarkedOnlyOnceOkRefusedIt) {
    table.AddDonorButton()->click();
    EXPECT_FALSE(Marked(0, kLevel));
    dialog.show();
    EXPECT_EQ(BoxShownBy([&] { ui.OKButton->click(); }),
              QStringLiteral("ドナー準位 E_D2: '' は浮動小数点数ではありません"));
    EXPECT_TRUE(Marked(0, kLevel));
    EXPECT_TRUE(Marked(0, kDensity));
    EXPECT_FALSE(Marked(0, kDegeneracy));
}

// A level lies in the gap the other controls give, and is checked again
// when the gap changes.
TEST_F(SpeciesTable, ALevelIsCheckedInTheGapShown) {
    AddSpecies(table.AddAcceptorButton(), "600", "1e14");
    EXPECT_FALSE(Marked(0, kLevel));
    ui.CustomMaterial->click();
    ui.GapEdit->setText(QStringLiteral("0.5"));
    ASSERT_TRUE(Marked(0, kLevel));
    EXPECT_EQ(grid.item(0, kLevel)->toolTip(),
              QStringLiteral("アクセプタ準位 E_A2: '600' はバンドギャップの外です。0 以上 500\u00A0meV "
                             "未満にしてください（1000\u00A0K で Eg = 0.5\u00A0eV）"));
    EXPECT_EQ(BoxShownBy([&] { ui.OKButton->click(); }), grid.item(0, kLevel)->toolTip());
    ui.GapEdit->setText(QStringLiteral("0.7"));
    EXPECT_FALSE(Marked(0, kLevel));
    ui.OKButton->click();
    EXPECT_EQ(dialog.model().furtherAcceptors, (std::vector<TImpurity>{{600.0, 1e14, 1.0}}));
    EXPECT_EQ(dialog.model().gap, 0.7);
}

TEST_F(SpeciesTable, ResetTakesTheSpeciesAway) {
    AddSpecies(table.AddDonorButton(), "50", "1e15");
    ui.ResetButton->click();
    EXPECT_EQ(grid.rowCount(), 0);
    ui.OKButton->click();
    EXPECT_EQ(dialog.model(), TModel{});
}

// Tab reaches the table and leaves it; the keys add nothing by
// themselves, type into a cell and take a row away.
TEST_F(SpeciesTable, IsUsedFromTheKeyboard) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // In the order they are laid out: g_A, the table, its buttons, the stop rule.
    ui.AcceptorDegeneracyEdit->setFocus();
    QTest::keyClick(ui.AcceptorDegeneracyEdit, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &grid);
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), table.AddDonorButton());
    QTest::keyClick(table.AddDonorButton(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), table.AddAcceptorButton());
    QTest::keyClick(table.AddAcceptorButton(), Qt::Key_Tab); // 削除 is off with no row
    EXPECT_EQ(QApplication::focusWidget(), ui.StandardStopRule);
    QTest::keyClick(ui.StandardStopRule, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), table.AddDonorButton());
    QTest::keyClick(table.AddDonorButton(), Qt::Key_Space);
    ASSERT_EQ(grid.rowCount(), 1);
    // The level is open for typing; Enter commits it, the arrow goes on,
    // and a key typed on a cell opens it.
    TypeKeys(QStringLiteral("52\r"));
    EXPECT_EQ(Text(0, kLevel), QStringLiteral("52"));
    // Enter ends the cell's typing, not the dialog.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(QApplication::focusWidget(), &grid);
    QTest::keyClick(&grid, Qt::Key_Right);
    TypeKeys(QStringLiteral("3e15\r"));
    EXPECT_EQ(Text(0, kDensity), QStringLiteral("3e15"));
    // With rows in it too, Tab goes on to the buttons and Shift+Tab back.
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), table.AddDonorButton());
    QTest::keyClick(table.AddDonorButton(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), &grid);
    ASSERT_EQ(BoxShownBy([&] { QTest::keyClick(&grid, Qt::Key_Return); }), QString()); // Enter is 「OK」's
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.model().furtherDonors, (std::vector<TImpurity>{{52.0, 3e15, 1.0}}));

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    grid.setFocus();
    grid.setCurrentCell(0, kLevel);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.rowCount(), 0);
}

// In any locale the cells take and show its decimal separator, as the
// fields do.
TEST(SpeciesTableInTheLocale, ReadsAndShowsTheLocalesDecimalSeparator) {
    const QChar separator = QLatin1Char(SystemDecimalSeparator());
    ModelDialog dialog;
    TSpeciesTable& table = *dialog.speciesTable();
    table.Add(TSpeciesKind::Acceptor);
    table.Grid()->item(0, kLevel)->setText(QStringLiteral("52") + separator + QStringLiteral("5"));
    table.Grid()->item(0, kDensity)->setText(QStringLiteral("2") + separator + QStringLiteral("5e15"));
    table.Grid()->item(0, kDegeneracy)->setText(QStringLiteral("4"));
    ASSERT_EQ(BoxShownBy([&] { dialog.controls().OKButton->click(); }), QString());
    EXPECT_EQ(dialog.model().furtherAcceptors, (std::vector<TImpurity>{{52.5, 2.5e15, 4.0}}));
    ModelDialog again;
    again.setModel(dialog.model());
    EXPECT_EQ(again.speciesTable()->Grid()->item(0, kLevel)->text(),
              QStringLiteral("52") + separator + QStringLiteral("5"));
}

// In English every text of the table is English: its headers, kinds,
// buttons and each cell's tip, a bad one's included.
TEST(SpeciesTableInEnglish, SaysEverythingInEnglish) {
    TEnglishProgram english;
    ASSERT_TRUE(english.Ready()) << "no English translations built";
    ModelDialog dialog;
    TSpeciesTable& table = *dialog.speciesTable();
    table.Add(TSpeciesKind::Donor);
    table.Add(TSpeciesKind::Donor);
    table.Add(TSpeciesKind::Acceptor);
    QTableWidget& grid = *table.Grid();
    grid.item(1, kDensity)->setText(QStringLiteral("-1"));
    QStringList texts = ShownTexts(dialog);
    for (int column = 0; column < grid.columnCount(); ++column)
        texts << grid.horizontalHeaderItem(column)->text() << grid.horizontalHeaderItem(column)->toolTip();
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            texts << grid.item(row, column)->toolTip()
                  << grid.item(row, column)->data(Qt::AccessibleDescriptionRole).toString();
    texts << grid.accessibleName() << grid.accessibleDescription();
    for (const QString& text : texts)
        EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
    EXPECT_EQ(grid.item(1, 0)->text(), QStringLiteral("Donor D3"));
    EXPECT_EQ(grid.item(2, 0)->text(), QStringLiteral("Acceptor A2"));
    EXPECT_EQ(grid.item(1, kDensity)->toolTip(),
              QStringLiteral("Donor density N_D3: '-1' must be a number of at least 0"));
    EXPECT_EQ(grid.item(0, kLevel)->toolTip(),
              QStringLiteral("Donor level E_D2: ionisation energy below the conduction band edge (unit: meV)"));
}

// Through the window: a cancelled dialog leaves the model, species and all.
class SpeciesSettings : public ::testing::Test {
protected:
    MainWindow form;

    void Open(const std::function<void(ModelDialog&)>& step) {
        ModalDriver driver;
        driver.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<ModelDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            step(*dialog);
        });
        driver.Run([&] { form.controls().ModelSettings1->trigger(); });
        EXPECT_TRUE(driver.AllStepsRan());
    }
};

TEST_F(SpeciesSettings, CancelKeepsTheSpeciesAccepted) {
    Open([](ModelDialog& dialog) {
        TSpeciesTable& table = *dialog.speciesTable();
        table.Add(TSpeciesKind::Donor);
        table.Grid()->item(0, kLevel)->setText(QStringLiteral("52"));
        table.Grid()->item(0, kDensity)->setText(QStringLiteral("3e15"));
        dialog.controls().OKButton->click();
    });
    TModel accepted;
    accepted.furtherDonors = {{52.0, 3e15, 1.0}};
    ASSERT_EQ(form.model(), accepted);
    Open([](ModelDialog& dialog) {
        TSpeciesTable& table = *dialog.speciesTable();
        EXPECT_EQ(table.Grid()->rowCount(), 1);
        table.Add(TSpeciesKind::Acceptor);
        table.Grid()->item(1, kLevel)->setText(QStringLiteral("100"));
        table.Grid()->item(1, kDensity)->setText(QStringLiteral("1e14"));
        table.Grid()->setCurrentCell(0, kLevel);
        table.RemoveCurrent();
        dialog.controls().CancelButton->click();
    });
    EXPECT_EQ(form.model(), accepted);
    Open([](ModelDialog& dialog) {
        TSpeciesTable& table = *dialog.speciesTable();
        ASSERT_EQ(table.Grid()->rowCount(), 1);
        EXPECT_EQ(table.Grid()->item(0, 0)->text(), QStringLiteral("ドナー D2"));
        EXPECT_EQ(table.Grid()->item(0, kDensity)->text(), QStringLiteral("3E15"));
        dialog.controls().CancelButton->click();
    });
}

} // namespace
