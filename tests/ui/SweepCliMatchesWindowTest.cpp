// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kelvara-sweep and the window give the same bytes for the same inputs:
// the command line's output is exactly what 「保存」 writes after 「実 行」,
// and its --table is exactly what the table shows.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>
#include <string>

#include "WindowProbe.h"
#include "ui/MainWindow.h"
#include "ui/SystemLocale.h"
#include "ui_MainWindow.h"

namespace {

struct Inputs {
    const char* name;
    const char* fields[4]; // E_D1, N_D1, E_A1, N_A1 as typed
};

void PrintTo(const Inputs& c, std::ostream* out) { *out << c.name; }

QByteArray SweepOutput(const Inputs& c, const QStringList& extra = {}) {
    QProcess sweep;
    sweep.start(QStringLiteral(KELVARA_SWEEP_PROGRAM),
                QStringList{QStringLiteral("--donor-level"), QString::fromLatin1(c.fields[0]),
                            QStringLiteral("--donor-density"), QString::fromLatin1(c.fields[1]),
                            QStringLiteral("--acceptor-level"), QString::fromLatin1(c.fields[2]),
                            QStringLiteral("--acceptor-density"), QString::fromLatin1(c.fields[3])}
                    + extra);
    EXPECT_TRUE(sweep.waitForFinished(30000));
    EXPECT_EQ(sweep.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sweep.exitCode(), 0) << sweep.readAllStandardError().toStdString();
    return sweep.readAllStandardOutput();
}

class SweepCliMatchesWindow : public ::testing::TestWithParam<Inputs> {
protected:
    QTemporaryDir dir;
    MainWindow form;
};

TEST_P(SweepCliMatchesWindow, ResultFileAndTableAreByteForByteTheWindows) {
    // The window reads and shows numbers with the locale's decimal
    // separator; the command line always uses a point.
    if (SystemDecimalSeparator() != '.')
        GTEST_SKIP() << "this locale's decimal separator is not a point";
    const Inputs& c = GetParam();
    Ui::MainWindow& ui = form.controls();
    ui.Edit1->setText(QString::fromLatin1(c.fields[0]));
    ui.Edit2->setText(QString::fromLatin1(c.fields[1]));
    ui.Edit3->setText(QString::fromLatin1(c.fields[2]));
    ui.Edit4->setText(QString::fromLatin1(c.fields[3]));
    ASSERT_EQ(BoxShownBy([&] { ui.Button1->click(); }), QString());
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    ASSERT_TRUE(form.saveFile(saved));

    const QByteArray file = SweepOutput(c);
    EXPECT_EQ(file.count('\n'), 100);
    EXPECT_EQ(file, ReadAll(saved));

    QByteArray shown;
    for (int row = 0; row <= 100; ++row) {
        QStringList cells;
        for (TColumn column : kAllColumns)
            cells << form.cellText(column, row);
        shown += cells.join(QLatin1Char('\t')).toUtf8() + '\n';
    }
    EXPECT_EQ(SweepOutput(c, {QStringLiteral("--table")}), shown);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SweepCliMatchesWindow,
                         ::testing::Values(Inputs{"Startup", {"39", "1e16", "45", "1e10"}},
                                           Inputs{"AcceptorDominated", {"39", "1e10", "45", "1e16"}},
                                           Inputs{"Undoped", {"39", "0", "45", "0"}},
                                           Inputs{"ZeroMeVDonorsAt1e17", {"0", "1e17", "45", "1e10"}},
                                           Inputs{"FractionalInputs", {"39.5", "2.5e15", "44.75", "1.25E11"}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
