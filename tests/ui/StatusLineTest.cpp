// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status line below 「閉じる」: after every run and every load it says,
// in plain words, what the table now holds and what not to trust in it.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <ostream>
#include <string>

#include "ModalDriver.h"
#include "WindowProbe.h"
#include "ui/ChartView.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

const QString kRough = QStringLiteral("概算の温度（許容誤差がキャリア密度に比べて大きい）: ");
const QString kNearBand = QStringLiteral("ボルツマン近似が使えない温度（Ef がバンド端から 3kT 以内）: ");

// count records of a computation's grid: 10 K, 20 K, …
QByteArray Lines(int count) {
    QByteArray lines;
    for (int r = 1; r <= count; ++r)
        lines += QByteArray::number(10 * r) + " 1 2 3\n";
    return lines;
}

class StatusLine : public ::testing::Test {
protected:
    QTemporaryDir dir;
    MainWindow form;
    Ui::MainWindow& ui = form.controls();

    void Run(const char* E_D1, const char* N_D1, const char* E_A1, const char* N_A1) {
        ui.Edit1->setText(QString::fromLatin1(E_D1));
        ui.Edit2->setText(QString::fromLatin1(N_D1));
        ui.Edit3->setText(QString::fromLatin1(E_A1));
        ui.Edit4->setText(QString::fromLatin1(N_A1));
        ASSERT_EQ(BoxShownBy([&] { ui.Button1->click(); }), QString());
    }
    QString Load(const QByteArray& bytes) {
        const QString path = dir.filePath(QStringLiteral("file.txt"));
        WriteAll(path, bytes);
        return BoxShownBy([&] { form.loadFile(path); });
    }
};

TEST_F(StatusLine, IsAnEmptyPlainWrappedLabelInTheFreeAreaBelowTheButtons) {
    form.show();
    const QLabel* label = ui.Label15;
    EXPECT_TRUE(label->text().isEmpty());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->wordWrap());
    const QRect place = label->geometry();
    EXPECT_EQ(place.left(), ui.BitBtn1->geometry().left());
    EXPECT_EQ(place.width(), ui.BitBtn1->geometry().width());
    EXPECT_EQ(place.top(), 400);
    EXPECT_GT(place.top(), ui.BitBtn1->geometry().bottom());
    EXPECT_LT(place.right(), ui.PageControl1->geometry().left());
    EXPECT_LE(place.bottom(), ui.centralwidget->height());
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

struct RunCase {
    const char* name;
    const char* fields[4];
    QString said;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class StatusAfterARun : public StatusLine, public ::testing::WithParamInterface<RunCase> {};

TEST_P(StatusAfterARun, CountsTheSolvedTemperaturesAndNamesTheFlaggedOnes) {
    const RunCase& c = GetParam();
    Run(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
    EXPECT_EQ(ui.Label15->text(), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    StatusLine, StatusAfterARun,
    ::testing::Values(
        // The coldest start-up point balances only 1e10 acceptors against a
        // 1e10 tolerance, which leaves n 2.7 times the precise value; every
        // other temperature is within 1 % of it.
        RunCase{"StartupInputs",
                {"39", "1e16", "45", "1e10"},
                QStringLiteral("全 100 点で中性条件を満たしました\n") + kRough + QStringLiteral("10\u00A0K")},
        RunCase{"Undoped",
                {"39", "0", "45", "0"},
                QStringLiteral("全 100 点で中性条件を満たしました\n") + kRough + QStringLiteral("10–360\u00A0K")},
        // Donors on the band edge hold the Fermi level within 3 kT of it,
        // where the Boltzmann statistics are off.
        RunCase{"ZeroMeVDonorsAt1e17",
                {"0", "1e17", "45", "1e10"},
                QStringLiteral("99/100 点で中性条件を満たしました\n中性条件を満たせなかった温度: 10\u00A0K\n")
                    + kNearBand + QStringLiteral("10–160\u00A0K。フェルミ・ディラック統計を使ってください")},
        RunCase{"HeavyDoping",
                {"39", "1e18", "45", "1e17"},
                QStringLiteral("全 100 点で中性条件を満たしました\n") + kNearBand
                    + QStringLiteral("100–680\u00A0K。フェルミ・ディラック統計を使ってください")}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct LoadCase {
    const char* name;
    QByteArray (*bytes)();
    QString said;
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class StatusAfterALoad : public StatusLine, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(StatusAfterALoad, SaysHowMuchOfTheFileWasTaken) {
    const LoadCase& c = GetParam();
    Run("39", "1e16", "45", "1e10");
    EXPECT_EQ(Load(c.bytes()), QString());
    EXPECT_EQ(ui.Label15->text(), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    StatusLine, StatusAfterALoad,
    ::testing::Values(
        LoadCase{"HundredRecords", [] { return Lines(100); }, QStringLiteral("100 レコードを読み込みました")},
        LoadCase{"TenRecords", [] { return Lines(10); },
                 QStringLiteral("10 レコードを読み込みました。11〜100 行目は最後の値の繰り返しです")},
        LoadCase{"TwoHundredLines", [] { return Lines(200); },
                 QStringLiteral("100 レコードを読み込みました。残りのデータは読み込んでいません")},
        LoadCase{"BinaryJunk", [] { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); },
                 QStringLiteral("数値を読み取れませんでした。すべて 0 です")},
        LoadCase{"Utf16",
                 [] {
                     return QByteArray("\xff\xfe"
                                       "1\0"
                                       "0\0"
                                       " \0"
                                       "1\0",
                                       10);
                 },
                 QStringLiteral("数値を読み取れませんでした。すべて 0 です")},
        LoadCase{"ByteOrderMark", [] { return "\xef\xbb\xbf" + Lines(100); },
                 QStringLiteral("数値を読み取れませんでした。すべて 0 です")},
        LoadCase{"Empty", [] { return QByteArray(); }, QStringLiteral("データがありませんでした。すべて 0 です")}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(StatusLine, EachRunOrLoadReplacesTheLastOneAndAFailedOneLeavesIt) {
    Run("39", "0", "45", "0");
    const QString undoped = ui.Label15->text();
    EXPECT_EQ(Load(Lines(10)), QString());
    EXPECT_TRUE(ui.Label15->text().startsWith(QStringLiteral("10 レコード")));
    Run("39", "1e18", "45", "1e17");
    const QString heavy = QStringLiteral("全 100 点で中性条件を満たしました\n") + kNearBand
                          + QStringLiteral("100–680\u00A0K。フェルミ・ディラック統計を使ってください");
    EXPECT_EQ(ui.Label15->text(), heavy);

    // Neither a field that is not a number nor a file that cannot be opened
    // replaces what the line says about the table, which they leave alone.
    ui.Edit2->setText(QStringLiteral("abc"));
    EXPECT_FALSE(BoxShownBy([&] { ui.Button1->click(); }).isEmpty());
    EXPECT_EQ(BoxShownBy([&] { form.loadFile(dir.filePath(QStringLiteral("missing.txt"))); }), kOpenFailed);
    EXPECT_EQ(ui.Label15->text(), heavy);
    EXPECT_NE(undoped, ui.Label15->text());
}

TEST_F(StatusLine, AnEditAfterARunSaysTheChartsShowTheInputsBeforeIt) {
    form.show();
    QTest::keyClicks(ui.Edit2, QStringLiteral("0")); // before any run: nothing to say
    EXPECT_TRUE(ui.Label15->text().isEmpty());
    ui.Edit2->setText(QStringLiteral("1e16"));
    Run("39", "1e16", "45", "1e10");
    const QString solved = ui.Label15->text();

    QTest::keyClicks(ui.Edit4, QStringLiteral("0"));
    EXPECT_EQ(ui.Label15->text(), QStringLiteral("入力が変わりました。「実 行」で計算し直します"));
    // Typed back to what was run: the line says what it said.
    QTest::keyClick(ui.Edit4, Qt::Key_Backspace);
    EXPECT_EQ(ui.Label15->text(), solved);
    QTest::keyClicks(ui.Edit1, QStringLiteral("5"));
    EXPECT_EQ(ui.Label15->text(), QStringLiteral("入力が変わりました。「実 行」で計算し直します"));
    ASSERT_EQ(BoxShownBy([&] { ui.Button1->click(); }), QString());
    EXPECT_TRUE(ui.Label15->text().startsWith(QStringLiteral("全 100 点で"))); // the new run's
}

TEST_F(StatusLine, SavingPicturesAndEmptyingTheChartsSayWhatWasDoneAndWhere) {
    form.show();
    Run("39", "1e16", "45", "1e10");
    Run("39", "1e15", "45", "1e10");
    // The name as plain text: markup in it is not read.
    const QString saved = dir.filePath(QStringLiteral("<i>結果.txt"));
    ASSERT_EQ(BoxShownBy([&] { form.saveFile(saved); }), QString());
    EXPECT_EQ(ui.Label15->text(), QStringLiteral("保存しました: <i>結果.txt"));

    ModalDriver picture;
    picture.ThenChooseFile(dir.filePath(QStringLiteral("chart.png")));
    picture.Run([&] { ui.Chart2->SaveImage(); });
    ASSERT_TRUE(picture.AllStepsRan());
    EXPECT_EQ(ui.Label15->text(), QStringLiteral("画像を保存しました: chart.png"));
    ui.Chart1->CopyImage();
    EXPECT_EQ(ui.Label15->text(), QStringLiteral("画像をコピーしました"));

    ui.Chart3->RemoveLastRun();
    EXPECT_EQ(ui.Label15->text(),
              QStringLiteral("最後の実行を消しました: E_D 39 meV・N_D 1e15 ／ E_A 45 meV・N_A 1e10\n"
                             "表と入力は一つ前の実行に戻りました（Ctrl+Z で元に戻せます）"));
    ModalDriver yes;
    yes.ThenPress(QMessageBox::Yes);
    yes.Run([&] { ui.Chart1->AskToClear(); });
    EXPECT_EQ(ui.Label15->text(), QStringLiteral("グラフを消去しました（データの表はそのままです）"));
    EXPECT_EQ(ui.Label15->textFormat(), Qt::PlainText);
}

} // namespace
