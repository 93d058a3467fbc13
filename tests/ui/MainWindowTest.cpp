// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QLineSeries>
#include <QTableWidget>
#include <QTest>

#include "WindowProbe.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

class TForm1Test : public ::testing::Test {
protected:
    MainWindow form;
    Ui::MainWindow& ui = form.controls();

    QStringList AllCells() const { return TableTexts(form); }
};

TEST_F(TForm1Test, StartsWithTheDefaultDopingTheHeadersAndTheDataPageInFront) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(ui.Edit1->text(), QStringLiteral("39"));
    EXPECT_EQ(ui.Edit2->text(), QStringLiteral("1e16"));
    EXPECT_EQ(ui.Edit3->text(), QStringLiteral("45"));
    EXPECT_EQ(ui.Edit4->text(), QStringLiteral("1e10"));
    EXPECT_EQ(ui.PageControl1->currentWidget(), ui.TabSheet4);

    EXPECT_EQ(ui.StringGrid1->rowCount(), 102);
    EXPECT_EQ(ui.StringGrid1->columnCount(), 4);
    EXPECT_EQ(form.cellText(TColumn::Temperature, 0), QStringLiteral("温度 T [K]"));
    EXPECT_EQ(form.cellText(TColumn::FermiLevel, 0), QStringLiteral("フェルミ準位 Ef(T) [eV]"));
    EXPECT_EQ(form.cellText(TColumn::Electrons, 0), QStringLiteral("電子濃度 n(T) [cm^-3]"));
    EXPECT_EQ(form.cellText(TColumn::Holes, 0), QStringLiteral("正孔濃度 p(T) [cm^-3]"));
    for (int row = 1; row < 102; ++row)
        for (TColumn column : kAllColumns)
            ASSERT_TRUE(form.cellText(column, row).isEmpty()) << IndexOf(column) << "," << row;
    for (TSeries s : kAllSeries)
        EXPECT_EQ(ChartPointCount(form.chart(s)), 0u);
}

TEST_F(TForm1Test, LayoutKeepsTheDesignedPlacesAndTabOrder) {
    EXPECT_EQ(ui.Button1->geometry(), QRect(48, 232, 193, 89));
    EXPECT_EQ(ui.Button1->text(), QStringLiteral("実 行"));
    EXPECT_EQ(ui.BitBtn1->text(), QStringLiteral("閉じる(&C)"));
    EXPECT_EQ(ui.PageControl1->geometry(), QRect(272, 24, 537, 521));
    EXPECT_EQ(ui.StringGrid1->columnWidth(0), 81);
    EXPECT_EQ(ui.StringGrid1->columnWidth(3), 150);
    EXPECT_EQ(ui.Edit1->nextInFocusChain(), ui.Edit2);
    EXPECT_EQ(ui.Edit4->nextInFocusChain(), ui.Button1);
    EXPECT_EQ(ui.Button1->nextInFocusChain(), ui.BitBtn1);
    EXPECT_EQ(ui.StringGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(TForm1Test, OneRunFillsTheTableAndHundredPointsPerChart) {
    ui.Button1->click();

    for (int row = 1; row <= 100; ++row)
        EXPECT_EQ(form.cellText(TColumn::Temperature, row), QString::number(10 * row));
    EXPECT_EQ(form.cellText(TColumn::FermiLevel, 1), QStringLiteral("1.09375"));
    EXPECT_EQ(form.cellText(TColumn::Holes, 1), QStringLiteral("0"));
    EXPECT_EQ(form.cellText(TColumn::Temperature, 0), QStringLiteral("温度 T [K]"));
    for (TColumn column : kAllColumns)
        EXPECT_TRUE(form.cellText(column, 101).isEmpty());

    for (TSeries s : kAllSeries) {
        const auto& points = ChartPoints(form.chart(s));
        ASSERT_EQ(points.size(), 100u);
        EXPECT_EQ(points.front().x, 1.0);
        EXPECT_EQ(points.back().x, 100.0);
    }
    // The hole chart keeps 10 K's zero but cannot draw it on a log axis.
    EXPECT_EQ(ChartPoints(form.chart(TSeries::Holes)).back().y, 0.0);
    EXPECT_EQ(form.chart(TSeries::Holes).Series()->count(), 99);
    EXPECT_EQ(form.chart(TSeries::Electrons).Series()->count(), 100);
    EXPECT_EQ(form.chart(TSeries::FermiLevel).Series()->count(), 100);
}

TEST_F(TForm1Test, SecondRunAddsAnotherHundredPointsAndOverwritesTheTable) {
    ui.Button1->click();
    ui.Edit2->setText(QStringLiteral("1e15"));
    ui.Button1->click();

    for (TSeries s : kAllSeries) {
        EXPECT_EQ(ChartPointCount(form.chart(s)), 200u);
        EXPECT_EQ(form.chart(s).Runs().Count(), 2u); // two lines, not one of 200 points
    }
    EXPECT_EQ(form.chart(TSeries::Electrons).DrawnPointCount(), 200u);

    MainWindow fresh;
    fresh.controls().Edit2->setText(QStringLiteral("1e15"));
    fresh.controls().Button1->click();
    EXPECT_EQ(AllCells(), TableTexts(fresh));
}

struct BadFieldCase {
    const char* name;
    const char* edit1;
    const char* edit2;
    const char* edit3;
    const char* edit4;
    const char* message;
};

void PrintTo(const BadFieldCase& c, std::ostream* out) { *out << c.name; }

class TForm1BadField : public TForm1Test, public ::testing::WithParamInterface<BadFieldCase> {};

TEST_P(TForm1BadField, ReportsTheFirstBadFieldAndChangesNothing) {
    ui.Button1->click(); // something on screen that must survive
    const QStringList before = AllCells();

    const BadFieldCase& c = GetParam();
    ui.Edit1->setText(QString::fromUtf8(c.edit1));
    ui.Edit2->setText(QString::fromUtf8(c.edit2));
    ui.Edit3->setText(QString::fromUtf8(c.edit3));
    ui.Edit4->setText(QString::fromUtf8(c.edit4));

    ModalDriver driver;
    QString shown;
    driver.ThenCloseMessageBox(&shown);
    driver.Run([&] { ui.Button1->click(); });

    EXPECT_TRUE(driver.AllStepsRan());
    EXPECT_EQ(shown, QString::fromUtf8(c.message));
    EXPECT_EQ(AllCells(), before);
    for (TSeries s : kAllSeries)
        EXPECT_EQ(ChartPointCount(form.chart(s)), 100u);
}

// Each message names its field as the screen reader does: 「ドナー密度 N_D1: …」.
// A density is not negative, and a level lies in the gap at every
// temperature swept: from 0 at its band's edge to below 1120 meV (the
// stated 1.12 eV gap).
INSTANTIATE_TEST_SUITE_P(
    run, TForm1BadField,
    ::testing::Values(
        BadFieldCase{"Letters", "39", "abc", "45", "1e10", "ドナー密度 N_D1: 'abc' は浮動小数点数ではありません"},
        BadFieldCase{"Empty", "", "1e16", "45", "1e10", "ドナー準位 E_D1: '' は浮動小数点数ではありません"},
        BadFieldCase{"FirstOfSeveral", "39", "x", "y", "z", "ドナー密度 N_D1: 'x' は浮動小数点数ではありません"},
        BadFieldCase{"LastField", "39", "1e16", "45", "1e10 cm",
                     "アクセプタ密度 N_A1: '1e10 cm' は浮動小数点数ではありません"},
        BadFieldCase{"Japanese", "三九", "1e16", "45", "1e10", "ドナー準位 E_D1: '三九' は浮動小数点数ではありません"},
        BadFieldCase{"OutOfRange", "39", "1e400", "45", "1e10",
                     "ドナー密度 N_D1: '1e400' は浮動小数点数ではありません"},
        BadFieldCase{"NegativeDonorDensity", "39", "-1e16", "45", "1e10",
                     "ドナー密度 N_D1: '-1e16' は 0 以上の数にしてください"},
        BadFieldCase{"NegativeAcceptorDensity", "39", "1e16", "45", "-1",
                     "アクセプタ密度 N_A1: '-1' は 0 以上の数にしてください"},
        BadFieldCase{"DonorLevelAboveTheConductionBand", "-1", "1e16", "45", "1e10",
                     "ドナー準位 E_D1: '-1' はバンドギャップの外です。0 以上 1120\u00A0meV "
                     "未満にしてください（1000\u00A0K で Eg "
                     "= 1.12\u00A0eV）"},
        BadFieldCase{"AcceptorLevelAtTheConductionBand", "39", "1e16", "1120", "1e10",
                     "アクセプタ準位 E_A1: '1120' はバンドギャップの外です。0 以上 1120\u00A0meV "
                     "未満にしてください（1000\u00A0K "
                     "で Eg = 1.12\u00A0eV）"},
        // The first field that will not do, in the fields' order, whatever
        // is wrong with it.
        BadFieldCase{"FirstBadOfEveryKind", "39", "-1e16", "2000", "x",
                     "ドナー密度 N_D1: '-1e16' は 0 以上の数にしてください"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A level at its band's edge and one just inside the far edge are in the
// gap; so are a density of 0 and a negative zero.
TEST_F(TForm1Test, LevelsAtTheBandEdgesAndZeroDensitiesRun) {
    ui.Edit1->setText(QStringLiteral("0"));
    ui.Edit2->setText(QStringLiteral("-0"));
    ui.Edit3->setText(QStringLiteral("1119.999"));
    ui.Edit4->setText(QStringLiteral("0"));
    EXPECT_EQ(BoxShownBy([&] { ui.Button1->click(); }), QString());
    EXPECT_EQ(form.cellText(TColumn::Temperature, 100), QStringLiteral("1000"));
}

// The message box leaves the user in the field to mend, its text selected.
TEST_F(TForm1Test, ABadFieldTakesTheFocusWithItsTextSelected) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ui.Edit3->setText(QStringLiteral("2000"));
    ui.Button1->setFocus();
    EXPECT_NE(BoxShownBy([&] { ui.Button1->click(); }), QString());
    // The window's focus widget: the one the window gives the focus to as
    // it becomes active again.
    EXPECT_EQ(form.focusWidget(), ui.Edit3);
    EXPECT_EQ(ui.Edit3->selectedText(), QStringLiteral("2000"));
}

// Typed with a Japanese input method's full-width mode on, the numbers run
// as their ASCII forms would, and the fields keep what was typed.
TEST_F(TForm1Test, FullWidthNumbersRunAsTheirAsciiForms) {
    const QStringList typed{QStringLiteral("３９"), QStringLiteral("１e16"), QStringLiteral("４５．０"),
                            QStringLiteral("１Ｅ＋１０")};
    ui.Edit1->setText(typed[0]);
    ui.Edit2->setText(typed[1]);
    ui.Edit3->setText(typed[2]);
    ui.Edit4->setText(typed[3]);
    EXPECT_EQ(BoxShownBy([&] { ui.Button1->click(); }), QString());
    EXPECT_EQ((QStringList{ui.Edit1->text(), ui.Edit2->text(), ui.Edit3->text(), ui.Edit4->text()}), typed);

    MainWindow ascii;
    ascii.controls().Button1->click();
    EXPECT_EQ(AllCells(), TableTexts(ascii));
    EXPECT_EQ(form.chart(TSeries::Electrons).Runs().Label(0), ascii.chart(TSeries::Electrons).Runs().Label(0));
}

TEST_F(TForm1Test, EveryWayOfClosingClosesTheWindow) {
    form.show();
    ui.N2->trigger();
    EXPECT_FALSE(form.isVisible());

    form.show();
    ui.BitBtn1->click();
    EXPECT_FALSE(form.isVisible());
}

struct EnterKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const EnterKey& k, std::ostream* out) { *out << k.name; }

class EnterOnAFocusedButton : public TForm1Test, public ::testing::WithParamInterface<EnterKey> {
protected:
    void SetUp() override {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void Press(QWidget* button) {
        button->setFocus();
        ASSERT_TRUE(button->hasFocus());
        QTest::keyClick(button, GetParam().key, GetParam().modifiers);
    }
};

TEST_P(EnterOnAFocusedButton, RunsTheComputation) {
    Press(ui.Button1);
    EXPECT_EQ(form.cellText(TColumn::FermiLevel, 1), QStringLiteral("1.09375"));
    for (TSeries s : kAllSeries)
        EXPECT_EQ(ChartPointCount(form.chart(s)), 100u);
    EXPECT_TRUE(form.isVisible());
}

TEST_P(EnterOnAFocusedButton, ClosesTheWindow) {
    Press(ui.BitBtn1);
    EXPECT_FALSE(form.isVisible());
}

// As in every form of this kind, Enter in any of the four fields runs 「実 行」
// with what the fields then hold.
TEST_P(EnterOnAFocusedButton, InAFieldRunsTheComputation) {
    const std::array<QLineEdit*, 4> fields{ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(fields[i]->objectName().toStdString());
        ui.Edit2->setText(QStringLiteral("%1e15").arg(i + 2));
        Press(fields[i]);
        EXPECT_EQ(form.chart(TSeries::Electrons).Runs().Count(), i + 1);
        MainWindow fresh;
        fresh.controls().Edit2->setText(ui.Edit2->text());
        fresh.controls().Button1->click();
        EXPECT_EQ(TableTexts(form), TableTexts(fresh));
    }
    EXPECT_TRUE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterOnAFocusedButton,
                         ::testing::Values(EnterKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                           EnterKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TForm1Test, MenuHoldsTheSixItems) {
    // The stated captions, each with its key letter.
    EXPECT_EQ(ui.File1->title(), QStringLiteral("ファイル(&F)"));
    EXPECT_EQ(ui.Open1->text(), QStringLiteral("開く(&O)"));
    EXPECT_EQ(ui.Save1->text(), QStringLiteral("保存(&S)"));
    EXPECT_EQ(ui.N2->text(), QStringLiteral("終わり(&X)"));
    EXPECT_EQ(ui.Help1->title(), QStringLiteral("ヘルプ(&H)"));
    EXPECT_EQ(ui.N1->text(), QStringLiteral("バージョン(&V)"));
}

// The usual keys on the stated items; F1 is the help page's, and the
// version box has none.
TEST_F(TForm1Test, MenuItemsHaveTheirShortcuts) {
    EXPECT_EQ(ui.Open1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(ui.Save1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(ui.N2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(ui.Usage1->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(ui.N1->shortcut().isEmpty());
    EXPECT_EQ(ui.ModelSettings1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));

    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ModalDriver driver;
    QString title;
    driver.Then([&title](QWidget* modal) {
        title = modal->objectName();
        static_cast<QDialog*>(modal)->reject();
    });
    driver.Run([&] { QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier); });
    EXPECT_EQ(title, QStringLiteral("SaveDialog1"));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TForm1Test, EachFieldSaysWhatItHoldsAndInWhichUnit) {
    EXPECT_EQ(ui.Edit1->toolTip(), QStringLiteral("ドナーのイオン化エネルギー（伝導帯の下端から測る）[meV]"));
    EXPECT_EQ(ui.Edit2->toolTip(), QStringLiteral("ドナーの密度 [cm⁻³]"));
    EXPECT_EQ(ui.Edit3->toolTip(), QStringLiteral("アクセプタのイオン化エネルギー（価電子帯の上端から測る）[meV]"));
    EXPECT_EQ(ui.Edit4->toolTip(), QStringLiteral("アクセプタの密度 [cm⁻³]"));
}

} // namespace
