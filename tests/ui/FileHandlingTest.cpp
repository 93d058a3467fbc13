// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include "WindowProbe.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

class FileHandling : public ::testing::Test {
protected:
    QTemporaryDir dir;
    MainWindow form;

    QString PathOf(const QString& name) const { return dir.filePath(name); }

    // Chooses a menu item, answering its file dialog with path (or a cancel
    // when path is empty) and closing at most one message box after it.
    QString RunWithDialog(QAction* item, const QString& path) {
        ModalDriver driver;
        QString message;
        if (path.isEmpty())
            driver.ThenCancel();
        else
            driver.ThenChooseFile(path);
        driver.ThenCloseMessageBox(&message);
        driver.Run([&] { item->trigger(); });
        return message;
    }

    // Calls saveFile or loadFile directly (the file dialog itself will not
    // accept a missing folder or a folder as a file name).
    QString RunDirect(bool (MainWindow::*operation)(const QString&), const QString& path) {
        ModalDriver driver;
        QString message;
        driver.ThenCloseMessageBox(&message);
        bool succeeded = true;
        driver.Run([&] { succeeded = (form.*operation)(path); });
        EXPECT_EQ(succeeded, message.isEmpty());
        return message;
    }
};

TEST_F(FileHandling, SaveWritesTheTableAndOpenBringsItBack) {
    form.controls().Button1->click();
    const QString path = PathOf(QStringLiteral("run.txt"));
    EXPECT_EQ(RunWithDialog(form.controls().Save1, path), QString());

    const QByteArray bytes = ReadAll(path);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 101); // 100 lines, each ended by "\n"
    EXPECT_EQ(lines[0], QByteArray("10       1.09375       1705.25       0"));
    EXPECT_TRUE(lines[99].startsWith("1000       "));
    EXPECT_TRUE(lines[100].isEmpty());

    MainWindow reopened;
    EXPECT_EQ(RunWithDialog(reopened.controls().Open1, path), QString());
    EXPECT_EQ(reopened.cellText(TColumn::Temperature, 1), QStringLiteral("10"));
    EXPECT_EQ(reopened.cellText(TColumn::FermiLevel, 1), QStringLiteral("1.09375"));
    EXPECT_EQ(reopened.cellText(TColumn::Electrons, 1), QStringLiteral("1705.25"));
    EXPECT_EQ(reopened.cellText(TColumn::Holes, 1), QStringLiteral("0"));
    EXPECT_EQ(reopened.cellText(TColumn::Temperature, 100), QStringLiteral("1000"));
    EXPECT_EQ(reopened.cellText(TColumn::Temperature, 0), QStringLiteral("温度 T [K]"));
    EXPECT_TRUE(reopened.cellText(TColumn::FermiLevel, 101).isEmpty());
    for (TSeries s : kAllSeries) {
        const auto& loaded = ChartPoints(reopened.chart(s));
        const auto& computed = ChartPoints(form.chart(s));
        ASSERT_EQ(loaded.size(), 100u);
        for (std::size_t i = 0; i < loaded.size(); ++i)
            EXPECT_EQ(loaded[i].x, computed[i].x);
    }

    // Saving what was loaded gives the same bytes again.
    const QString again = PathOf(QStringLiteral("again.txt"));
    ASSERT_TRUE(reopened.saveFile(again));
    EXPECT_EQ(ReadAll(again), bytes);
}

TEST_F(FileHandling, SavingBeforeAnyComputationWritesAnEmptyFile) {
    const QString path = PathOf(QStringLiteral("empty.txt"));
    EXPECT_TRUE(form.saveFile(path));
    EXPECT_EQ(ReadAll(path), QByteArray());
}

TEST_F(FileHandling, LoadingAppendsToTheChartsAndReplacesOnlyTheDataRows) {
    form.controls().Button1->click();
    const QString path = PathOf(QStringLiteral("short.txt"));
    WriteAll(path, "10 1 2 3\n20 4 5 6\n");
    ASSERT_TRUE(form.loadFile(path));

    for (TSeries s : kAllSeries)
        EXPECT_EQ(ChartPointCount(form.chart(s)), 200u);
    EXPECT_EQ(form.cellText(TColumn::Temperature, 2), QStringLiteral("20"));
    EXPECT_EQ(form.cellText(TColumn::Temperature, 100), QStringLiteral("20")); // the last record repeats
    EXPECT_EQ(form.cellText(TColumn::Holes, 100), QStringLiteral("6"));
    EXPECT_EQ(form.cellText(TColumn::Holes, 0), QStringLiteral("正孔濃度 p(T) [cm^-3]"));
    EXPECT_TRUE(form.cellText(TColumn::Temperature, 101).isEmpty());
}

TEST_F(FileHandling, CancelledDialogsChangeNothing) {
    form.controls().Button1->click();
    const QString existing = PathOf(QStringLiteral("existing.txt"));
    WriteAll(existing, "old contents\n");
    form.SaveDialog1->selectFile(existing); // a name left from an earlier save
    const QStringList before = Snapshot(form);

    EXPECT_EQ(RunWithDialog(form.controls().Save1, QString()), QString());
    EXPECT_EQ(RunWithDialog(form.controls().Open1, QString()), QString());

    EXPECT_EQ(ReadAll(existing), QByteArray("old contents\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("existing.txt")});
    EXPECT_EQ(Snapshot(form), before);
}

struct UnopenableCase {
    const char* name;
    const char* relativePath; // inside the temporary folder
};

void PrintTo(const UnopenableCase& c, std::ostream* out) { *out << c.name; }

class UnopenableFile : public FileHandling, public ::testing::WithParamInterface<UnopenableCase> {};

// The program tells the user and carries on with everything on screen:
// unsaved results are never thrown away because a file could not be opened.
TEST_P(UnopenableFile, ShowsTheOpenFailureAndKeepsEverything) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    form.show();
    form.controls().Button1->click();
    const QStringList before = Snapshot(form);
    const QString path = PathOf(QString::fromUtf8(GetParam().relativePath));

    for (auto operation : {&MainWindow::saveFile, &MainWindow::loadFile}) {
        EXPECT_EQ(RunDirect(operation, path), kOpenFailed);
        EXPECT_EQ(Snapshot(form), before);
        EXPECT_TRUE(form.isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(FileHandling, UnopenableFile,
                         ::testing::Values(UnopenableCase{"MissingFolder", "no/such/folder/run.txt"},
                                           UnopenableCase{"Directory", "folder"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FileHandling, LoadingAMissingFileShowsTheOpenFailure) {
    EXPECT_EQ(RunDirect(&MainWindow::loadFile, PathOf(QStringLiteral("missing.txt"))), kOpenFailed);
}

TEST_F(FileHandling, ACellThatIsNotANumberStopsTheSaveAndLeavesTheOldFileAlone) {
    form.controls().Button1->click();
    const QString path = PathOf(QStringLiteral("good.txt"));
    ASSERT_TRUE(form.saveFile(path));
    const QByteArray good = ReadAll(path);

    form.controls().StringGrid1->item(7, 2)->setText(QStringLiteral("INF"));
    ModalDriver driver;
    QString message;
    driver.ThenChooseFile(path);
    driver.ThenPress(QMessageBox::Yes); // yes, replace the existing file
    driver.ThenCloseMessageBox(&message);
    driver.Run([&] { form.controls().Save1->trigger(); });
    EXPECT_EQ(message, QStringLiteral("'INF' は浮動小数点数ではありません"));
    EXPECT_EQ(ReadAll(path), good);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("good.txt")});
}

TEST_F(FileHandling, SaveDialogOffersTextFilesFirstWithTheTxtSuffix) {
    EXPECT_EQ(form.SaveDialog1->defaultSuffix(), QStringLiteral("txt"));
    ASSERT_EQ(form.SaveDialog1->nameFilters().size(), 2);
    EXPECT_TRUE(form.SaveDialog1->nameFilters()[0].startsWith(QStringLiteral("テキストファイル")));
    EXPECT_TRUE(form.SaveDialog1->nameFilters()[1].startsWith(QStringLiteral("すべてのファイル")));
    EXPECT_TRUE(form.OpenDialog1->nameFilters().isEmpty() || form.OpenDialog1->nameFilters().value(0).contains('*'));
}

} // namespace
