// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in English, as a user whose first language is English sees
// it: every text of every window translated, no Japanese character left
// outside what the user typed, and the numbers exactly the Japanese
// program's.

#include <gtest/gtest.h>

#include <QChart>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "LanguageSwitch.h"
#include "WindowProbe.h"
#include "ui/AboutBox.h"
#include "ui/ChartView.h"
#include "ui/ModelDialog.h"
#include "ui/NameOnlyIconProvider.h"

namespace {

class English : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(english_.Ready()) << "no English translations built"; }

private:
    TEnglishProgram english_;
};

QStringList MenuTitles(const QMenuBar& bar) {
    QStringList titles;
    for (const QAction* action : bar.actions())
        titles << action->text();
    return titles;
}

QStringList ActionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

TEST_F(English, TheMainWindowSpeaksItInTextbookTerms) {
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(ui.Label1->text(), QStringLiteral("Donor level E"));
    EXPECT_EQ(ui.Label5->text(), QStringLiteral("D1"));
    EXPECT_EQ(ui.Label2->text(), QStringLiteral("Donor density N"));
    EXPECT_EQ(ui.Label6->text(), QStringLiteral("D1"));
    EXPECT_EQ(ui.Label3->text(), QStringLiteral("Acceptor level E"));
    EXPECT_EQ(ui.Label7->text(), QStringLiteral("A1"));
    EXPECT_EQ(ui.Label4->text(), QStringLiteral("Acceptor density N"));
    EXPECT_EQ(ui.Label9->text(), QStringLiteral("meV"));
    EXPECT_EQ(ui.Label10->text(), QStringLiteral("cm"));
    EXPECT_EQ(ui.Label11->text(), QStringLiteral("−3"));
    EXPECT_EQ(ui.Button1->text(), QStringLiteral("Run"));
    EXPECT_EQ(ui.BitBtn1->text(), QStringLiteral("&Close"));
    const QStringList tabs{ui.PageControl1->tabText(0), ui.PageControl1->tabText(1), ui.PageControl1->tabText(2),
                           ui.PageControl1->tabText(3), ui.PageControl1->tabText(4)};
    EXPECT_EQ(tabs, (QStringList{"Electron density", "Hole density", "Fermi level", "Data", "Measured data"}));
    EXPECT_EQ(MenuTitles(*ui.MainMenu1), (QStringList{"&File", "&Settings", "&Graph", "&Analysis", "&Help"}));
    EXPECT_EQ(ActionTexts(*ui.File1), (QStringList{"&Open", "&Save", "Open &Measured Data…", "E&xit"}));
    EXPECT_EQ(ActionTexts(*ui.Analysis1), (QStringList{"&Fit…"}));
    EXPECT_EQ(ActionTexts(*ui.Help1), (QStringList{"&How to Use", "&Version"}));
    EXPECT_EQ(form.chart(TSeries::Electrons).Chart()->title(), QStringLiteral("Electron density vs. temperature\n"));
    EXPECT_EQ(form.chart(TSeries::Holes).Chart()->title(), QStringLiteral("Hole density vs. temperature"));
    EXPECT_EQ(form.chart(TSeries::FermiLevel).Chart()->title(), QStringLiteral("Fermi level vs. temperature"));
    EXPECT_EQ(form.cellText(TColumn::Temperature, 0), QStringLiteral("Temp. T [K]"));
    // The first column is laid out 81 pixels wide: its header stands whole.
    EXPECT_LE(QFontMetrics(ui.StringGrid1->font()).horizontalAdvance(form.cellText(TColumn::Temperature, 0)) + 6,
              ui.StringGrid1->columnWidth(0));
    EXPECT_EQ(form.cellText(TColumn::Holes, 0), QStringLiteral("Hole density p(T) [cm^-3]"));

    EXPECT_EQ(JapaneseLeftIn(form), "");
}

// The same run in both languages: the same numbers in the table, the same
// points on the charts, the same file; only the words differ.
TEST(EnglishAndJapanese, ShowTheSameNumbersAndSaveTheSameBytes) {
    QTemporaryDir dir;
    const QString japaneseFile = dir.filePath(QStringLiteral("japanese.txt"));
    const QString englishFile = dir.filePath(QStringLiteral("english.txt"));

    MainWindow japanese;
    japanese.run();
    EXPECT_TRUE(japanese.statusLine()->text().startsWith(QStringLiteral("全 100 点で中性条件を満たしました")));
    ASSERT_TRUE(japanese.saveFile(japaneseFile));
    EXPECT_EQ(japanese.statusLine()->text(), QStringLiteral("保存しました: japanese.txt"));

    TEnglishProgram program;
    ASSERT_TRUE(program.Ready());
    MainWindow english;
    english.run();
    EXPECT_TRUE(
        english.statusLine()->text().startsWith(QStringLiteral("Charge neutrality met at all 100 temperatures")));
    ASSERT_TRUE(english.saveFile(englishFile));
    EXPECT_EQ(english.statusLine()->text(), QStringLiteral("Saved: english.txt"));
    EXPECT_EQ(JapaneseLeftIn(english), "");

    // Row 0 holds the headers, the only words of the table.
    QStringList japaneseShown = Snapshot(japanese);
    QStringList englishShown = Snapshot(english);
    japaneseShown.remove(0, kColumnCount);
    englishShown.remove(0, kColumnCount);
    EXPECT_EQ(englishShown, japaneseShown);
    EXPECT_EQ(ReadAll(englishFile), ReadAll(japaneseFile));
    EXPECT_EQ(ReadAll(englishFile).count('\n'), 100);
}

TEST_F(English, TheDialogsTooAndTheChartsMenus) {
    MainWindow form;
    AboutBox about(&form);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Version information"));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Version"))->text(), QStringLiteral("Version1.0"));
    EXPECT_EQ(JapaneseLeftIn(about), "");

    ModelDialog model(&form);
    EXPECT_EQ(model.windowTitle(), QStringLiteral("Model"));
    EXPECT_EQ(JapaneseLeftIn(model), "");

    std::unique_ptr<QMenu> menu(form.controls().Chart1->CreateContextMenu());
    EXPECT_EQ(ActionTexts(*menu),
              (QStringList{"&Save Picture…", "&Copy Picture", "Show &All", "Show &Temperature Scale",
                           "&Remove Last Run", "Cl&ear Charts", "&Undo"}));
    std::unique_ptr<QMenu> fermiMenu(form.controls().Chart3->CreateContextMenu());
    EXPECT_TRUE(ActionTexts(*fermiMenu).contains(QStringLiteral("Show &Levels")));

    for (QFileDialog* dialog : {form.SaveDialog1.Get(), form.OpenDialog1.Get()}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_FALSE(HasJapanese(dialog->windowTitle())) << dialog->windowTitle().toStdString();
        for (const QString& filter : dialog->nameFilters())
            EXPECT_FALSE(HasJapanese(filter)) << filter.toStdString();
    }
    EXPECT_EQ(form.SaveDialog1->windowTitle(), QStringLiteral("Save As"));
    EXPECT_EQ(form.SaveDialog1->nameFilters(), (QStringList{"Text files (*.txt)", "All files (*)"}));
    EXPECT_EQ(form.OpenDialog1->windowTitle(), QStringLiteral("Open File"));

    QTemporaryDir dir;
    const TNameOnlyIconProvider types;
    EXPECT_EQ(types.type(QFileInfo(dir.path())), QStringLiteral("Folder"));
    WriteAll(dir.filePath(QStringLiteral("run.txt")), "1");
    WriteAll(dir.filePath(QStringLiteral("run.dat")), "1");
    EXPECT_EQ(types.type(QFileInfo(dir.filePath(QStringLiteral("run.txt")))), QStringLiteral("Text file"));
    EXPECT_EQ(types.type(QFileInfo(dir.filePath(QStringLiteral("run.dat")))), QStringLiteral("File"));
}

} // namespace
