// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// 「詳しい列を表示」: the data page's columns after the stated four (N_D⁺,
// N_A⁻, n_i, Ei), headed in the user's language, holding what kelvara-sweep
// --columns writes for the same inputs, the ionised fractions in their
// tips; 「保存」 writing the stated bytes whatever they show. And what the
// further species do to a sweep in the window.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "LanguageSwitch.h"
#include "ModalDriver.h"
#include "WindowProbe.h"
#include "ui/MainWindow.h"
#include "ui/ModelDialog.h"
#include "ui/SpeciesTable.h"
#include "ui/SystemLocale.h"
#include "ui/WidgetOutput.h"
#include "ui_MainWindow.h"
#include "ui_ModelDialog.h"

namespace {

constexpr int kFirstDetail = 4;

// kelvara-sweep's output for the start-up inputs and extra options.
QByteArray CommandLineOutput(const QStringList& extra, const QStringList& environment = {}) {
    QProcess sweep;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : environment)
        variables.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    sweep.setProcessEnvironment(variables);
    sweep.start(QStringLiteral(KELVARA_SWEEP_PROGRAM),
                QStringList{QStringLiteral("--donor-level"), QStringLiteral("39"), QStringLiteral("--donor-density"),
                            QStringLiteral("1e16"), QStringLiteral("--acceptor-level"), QStringLiteral("45"),
                            QStringLiteral("--acceptor-density"), QStringLiteral("1e10")}
                    + extra);
    EXPECT_TRUE(sweep.waitForFinished(30000));
    EXPECT_EQ(sweep.exitCode(), 0) << sweep.readAllStandardError().toStdString();
    return sweep.readAllStandardOutput();
}

class DetailColumns : public ::testing::Test {
protected:
    void SetUp() override {
        if (SystemDecimalSeparator() != '.')
            GTEST_SKIP() << "the command line writes its numbers with a point";
    }

    // 「設定」→「詳細設定…」, then step on the dialog.
    void Open(const std::function<void(ModelDialog&)>& step) {
        ModalDriver driver;
        driver.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<ModelDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            step(*dialog);
        });
        driver.Run([&] { ui.ModelSettings1->trigger(); });
        EXPECT_TRUE(driver.AllStepsRan());
    }
    void ShowDetails(bool on) {
        Open([on](ModelDialog& dialog) {
            dialog.controls().DetailColumnsCheck->setChecked(on);
            dialog.controls().OKButton->click();
        });
    }

    QStringList Row(int row) const {
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column)
            cells << (grid.item(row, column) ? grid.item(row, column)->text() : QStringLiteral("<none>"));
        return cells;
    }
    // The detail columns' texts, a line a row, tab-separated, as
    // kelvara-sweep --table writes its rows.
    QByteArray DetailTexts() const {
        QByteArray text;
        for (int row = 1; row <= 100; ++row)
            text += Row(row).mid(kFirstDetail).join(QLatin1Char('\t')).toUtf8() + '\n';
        return text;
    }
    QByteArray Saved() {
        const QString path = dir.filePath(QStringLiteral("saved.txt"));
        EXPECT_TRUE(form.saveFile(path));
        return ReadAll(path);
    }

    QTemporaryDir dir;
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    QTableWidget& grid = *form.table();
};

TEST_F(DetailColumns, AreOffAtFirstAndComeAtOnceWithTheNumbersOfTheCommandLine) {
    ui.Button1->click();
    EXPECT_EQ(grid.columnCount(), 4);
    bool checked = true;
    Open([&checked](ModelDialog& dialog) {
        checked = dialog.controls().DetailColumnsCheck->isChecked();
        EXPECT_EQ(dialog.controls().DetailColumnsCheck->text(), QStringLiteral("詳しい列を表示"));
        dialog.controls().CancelButton->click();
    });
    EXPECT_FALSE(checked);
    const QByteArray stated = Saved();

    ShowDetails(true);
    ASSERT_EQ(grid.columnCount(), 8);
    EXPECT_EQ(Row(0).mid(kFirstDetail),
              (QStringList{"イオン化ドナー濃度 N_D+(T) [cm^-3]", "イオン化アクセプタ濃度 N_A-(T) [cm^-3]",
                           "真性キャリア濃度 n_i(T) [cm^-3]", "真性フェルミ準位 Ei(T) [eV]"}));
    // The run on the table, at once: the command line's table of the same
    // columns, row for row, under its header line.
    const QByteArray table = CommandLineOutput({"--columns", "ND+,NA-,ni,Ei", "--table"});
    EXPECT_EQ(DetailTexts(), table.mid(table.indexOf('\n') + 1));
    EXPECT_EQ(Saved(), stated);
    EXPECT_EQ(Saved(), CommandLineOutput({}));

    // And so for the next run; off again, they go.
    ui.Button1->click();
    EXPECT_EQ(DetailTexts(), table.mid(table.indexOf('\n') + 1));
    EXPECT_EQ(Saved(), stated);
    ShowDetails(false);
    EXPECT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(Saved(), stated);
}

// The tip of an N_D⁺ or N_A⁻ cell gives the ionised fractions, worked out
// here from the command line's numbers.
TEST_F(DetailColumns, SayTheIonisedFractionsInTheirTips) {
    ShowDetails(true);
    ui.Button1->click();
    const QByteArray table = CommandLineOutput({"--columns", "ND+,NA-", "--table"});
    const QList<QByteArray> lines = table.split('\n');
    for (int row : {1, 5, 30, 100}) {
        const QList<QByteArray> numbers = lines[row].split('\t');
        char donors[32], acceptors[32];
        std::snprintf(donors, sizeof donors, "%.6g", numbers[0].toDouble() / 1e16);
        std::snprintf(acceptors, sizeof acceptors, "%.6g", numbers[1].toDouble() / 1e10);
        const QString fractions = QStringLiteral("イオン化率 N_D⁺/N_D = %1、N_A⁻/N_A = %2")
                                      .arg(QLatin1String(donors), QLatin1String(acceptors));
        SCOPED_TRACE(row);
        EXPECT_TRUE(grid.item(row, kFirstDetail)->toolTip().startsWith(fractions))
            << grid.item(row, kFirstDetail)->toolTip().toStdString();
        EXPECT_TRUE(grid.item(row, kFirstDetail + 1)->toolTip().startsWith(fractions));
    }
    // 10 K is rough: its detail cells are marked as its others.
    EXPECT_EQ(grid.item(1, kFirstDetail + 2)->background().color(), FlaggedCellColour());
    EXPECT_EQ(grid.item(1, kFirstDetail + 2)->toolTip(), grid.item(1, 0)->toolTip());
    EXPECT_EQ(grid.item(2, kFirstDetail + 2)->background().style(), Qt::NoBrush);
}

// A loaded file has none of these numbers: its rows' detail cells are
// empty and say so; taking the load back brings the run before's again.
TEST_F(DetailColumns, AreEmptyForALoadedFileAndComeBackWithTheRunBefore) {
    ShowDetails(true);
    ui.Button1->click();
    const QByteArray computed = DetailTexts();
    const QString path = dir.filePath(QStringLiteral("saved.txt"));
    ASSERT_TRUE(form.saveFile(path));
    ASSERT_TRUE(form.loadFile(path));
    for (int row = 1; row <= 100; ++row)
        for (int column = kFirstDetail; column < 8; ++column) {
            ASSERT_EQ(grid.item(row, column)->text(), QString()) << row;
            EXPECT_EQ(grid.item(row, column)->toolTip(), QStringLiteral("読み込んだファイルにはこの値がありません"));
        }
    form.removeLastRun();
    EXPECT_EQ(DetailTexts(), computed);
}

// A measurement opened after the run is on the charts alone: the table,
// its detail columns included, keeps the run's, shown again or not.
TEST_F(DetailColumns, StayTheTablesRunsAfterAMeasurementIsOpened) {
    ui.Button1->click();
    ShowDetails(true);
    const QByteArray computed = DetailTexts();
    const QString measured = dir.filePath(QStringLiteral("measured.txt"));
    WriteAll(measured, "100 1e15\n200 5e15\n300 9e15\n");
    ASSERT_TRUE(form.loadMeasuredFile(measured));
    ASSERT_GT(form.runs().Count(), 1u);
    ShowDetails(false);
    ShowDetails(true);
    EXPECT_EQ(DetailTexts(), computed);
}

// Further species through the dialog: a second donor of density 0 gives
// the one-species table, text for text; one of some density changes it as
// the command line's --donor does.
TEST_F(DetailColumns, FurtherSpeciesChangeTheTableAsOnTheCommandLine) {
    ShowDetails(true);
    ui.Button1->click();
    QStringList one;
    for (int row = 1; row <= 100; ++row)
        one << Row(row).join(QLatin1Char('\t'));
    const QString oneStatus = ui.Label15->text();

    const auto second = [this](const char* density) {
        Open([density](ModelDialog& dialog) {
            TSpeciesTable& table = *dialog.speciesTable();
            table.SetSpecies(TModel{});
            table.Add(TSpeciesKind::Donor);
            table.Grid()->item(0, 1)->setText(QStringLiteral("120"));
            table.Grid()->item(0, 2)->setText(QString::fromLatin1(density));
            dialog.controls().OKButton->click();
        });
        ui.Button1->click();
    };
    second("0");
    QStringList zero;
    for (int row = 1; row <= 100; ++row)
        zero << Row(row).join(QLatin1Char('\t'));
    EXPECT_EQ(zero, one);
    EXPECT_EQ(ui.Label15->text(), oneStatus);

    second("3e15");
    const QByteArray table =
        CommandLineOutput({"--donor", "120:3e15", "--columns", "T,Ef,n,p,ND+,NA-,ni,Ei", "--table"});
    QByteArray shown;
    for (int row = 1; row <= 100; ++row)
        shown += Row(row).join(QLatin1Char('\t')).toUtf8() + '\n';
    EXPECT_EQ(shown, table.mid(table.indexOf('\n') + 1));
    EXPECT_NE(shown.split('\n')[29], one[29].toUtf8());
    EXPECT_TRUE(ui.Label15->text().contains(QStringLiteral("ほか ドナー 1 種"))) << ui.Label15->text().toStdString();
    // The fraction counts both donors: 1e16 + 3e15.
    const QList<QByteArray> at300 = table.split('\n')[30].split('\t');
    char donors[32];
    std::snprintf(donors, sizeof donors, "%.6g", at300[4].toDouble() / 1.3e16);
    EXPECT_TRUE(grid.item(30, kFirstDetail)
                    ->toolTip()
                    .startsWith(QStringLiteral("イオン化率 N_D⁺/N_D = %1、").arg(QLatin1String(donors))));
}

TEST(DetailColumnsInEnglish, AreHeadedInEnglish) {
    TEnglishProgram english;
    ASSERT_TRUE(english.Ready()) << "no English translations built";
    MainWindow form;
    ModalDriver driver;
    driver.Then([](QWidget* modal) {
        auto* dialog = qobject_cast<ModelDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->controls().DetailColumnsCheck->text(), QStringLiteral("Show More Columns"));
        EXPECT_FALSE(HasJapanese(dialog->controls().DetailColumnsCheck->toolTip()));
        dialog->controls().DetailColumnsCheck->setChecked(true);
        dialog->controls().OKButton->click();
    });
    driver.Run([&] { form.controls().ModelSettings1->trigger(); });
    form.controls().Button1->click();
    QStringList headers;
    for (int column = kFirstDetail; column < form.table()->columnCount(); ++column)
        headers << form.table()->item(0, column)->text();
    EXPECT_EQ(headers, (QStringList{"Ionised donor density N_D+(T) [cm^-3]", "Ionised acceptor density N_A-(T) [cm^-3]",
                                    "Intrinsic carrier density n_i(T) [cm^-3]", "Intrinsic level Ei(T) [eV]"}));
    // As the command line heads them for an English user.
    const QByteArray table =
        CommandLineOutput({"--columns", "ND+,NA-,ni,Ei", "--table"}, {"LANGUAGE=en", "LC_ALL=en_US.UTF-8"});
    EXPECT_EQ(headers.join(QLatin1Char('\t')).toUtf8(), table.left(table.indexOf('\n')));
    EXPECT_TRUE(
        form.table()->item(30, kFirstDetail)->toolTip().startsWith(QStringLiteral("Ionised fractions N_D⁺/N_D = ")));
    EXPECT_FALSE(HasJapanese(form.table()->accessibleDescription()))
        << form.table()->accessibleDescription().toStdString();
    EXPECT_TRUE(form.table()->accessibleDescription().contains(QStringLiteral("Intrinsic level Ei(T) [eV]")));
}

} // namespace
