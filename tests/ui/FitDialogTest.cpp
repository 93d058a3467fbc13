// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// 「解析」→「フィット…」's dialog on its own: its parameters, a fit run off
// the window's thread and its results, what a bad value or a refused fit
// says, a long fit's progress and 「中止」, and the two result buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "ModalDriver.h"
#include "fit/SyntheticData.h"
#include "report/FitReport.h"
#include "ui/FitDialog.h"
#include "ui/ResidualChart.h"

namespace {

const QStringList kFields{QStringLiteral("39"), QStringLiteral("1e16"), QStringLiteral("45"), QStringLiteral("1e10")};

QStringList Column(const QTableWidget* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// Exact electron densities of the compensated donor sample, 40 to 400 K.
std::vector<TFitPoint> ExactData(int count = 40) {
    return Measure(CompensatedDonor(), TCarrier::Electrons, EvenTemperatures(40, 400, count), 0.0, 0);
}

// Runs the fit as a click does and waits for its results.
void FitAndWait(FitDialog& dialog) {
    dialog.fitButton()->click();
    dialog.waitForFit();
}

TEST(FitDialog, ListsEveryParameterOfTheModelWithTheFieldsAsStartValues) {
    FitDialog dialog;
    TModel model;
    model.donorDegeneracy = 2.0;
    model.furtherDonors.push_back({90.0, 3e15, 2.0});
    dialog.setStart(kFields, model);
    QTableWidget* table = dialog.parameterTable();
    EXPECT_EQ(Column(table, 1),
              (QStringList{"E_D1", "N_D1", "g_D1", "E_D2", "N_D2", "g_D2", "E_A1", "N_A1", "g_A1", "r_H"}));
    EXPECT_EQ(Column(table, 2), (QStringList{"39", "1e16", "2", "90", "3E15", "2", "45", "1e10", "1", "1"}));
    EXPECT_EQ(Column(table, 3), (QStringList{"meV", "cm^-3", "", "meV", "cm^-3", "", "meV", "cm^-3", "", ""}));
    // E_D1, N_D1 and N_A1 are free at first.
    std::vector<std::string> free;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->checkState() == Qt::Checked)
            free.push_back(table->item(row, 1)->text().toStdString());
    EXPECT_EQ(free, (std::vector<std::string>{"E_D1", "N_D1", "N_A1"}));
}

TEST(FitDialog, FitsOffTheWindowsThreadAndShowsTheResults) {
    FitDialog dialog;
    dialog.setStart(kFields, TModel{});
    dialog.setMeasurement(ExactData(), QStringLiteral("n.txt"));
    QSignalSpy fitted(&dialog, &FitDialog::fitted);
    FitAndWait(dialog);
    ASSERT_EQ(fitted.count(), 1);
    ASSERT_TRUE(dialog.result());
    EXPECT_EQ(dialog.result()->outcome, TFitOutcome::Fitted);
    const QTableWidget* results = dialog.resultTable();
    EXPECT_EQ(Column(results, 0), (QStringList{"E_D1", "N_D1", "N_A1"}));
    EXPECT_EQ(Column(results, 1), (QStringList{"45", "1E16", "1E15"}));
    EXPECT_EQ(Column(results, 5), (QStringList{"meV", "cm^-3", "cm^-3"}));
    EXPECT_TRUE(dialog.summaryLabel()->text().contains(QStringLiteral("点の数: 40、自由なパラメータ: 3、自由度: 37")));
    EXPECT_EQ(dialog.warningLabel()->text(),
              QStringLiteral("E_D1 と N_A1 の相関が強すぎます（r = -0.99）：どちらかを固定してください"));
    EXPECT_EQ(dialog.correlationTable()->rowCount(), 3);
    EXPECT_EQ(dialog.residualChart()->Fitted()->count(), 40);
    EXPECT_EQ(dialog.residualChart()->Excluded()->count(), 0);
    EXPECT_TRUE(dialog.applyButton()->isEnabled());
    EXPECT_TRUE(dialog.copyButton()->isEnabled());
}

TEST(FitDialog, TheRangeAndTheCarrierGoIntoTheRequest) {
    FitDialog dialog;
    dialog.setStart(kFields, TModel{});
    dialog.setMeasurement(ExactData(37), QStringLiteral("n.txt")); // 40, 50, … 400 K
    dialog.lowestTField()->setText(QStringLiteral("100"));
    dialog.highestTField()->setText(QStringLiteral("300"));
    dialog.setFree({TFitQuantity::Level, TSpeciesKind::Acceptor, 1}, true);
    const std::optional<TFitRequest> request = dialog.request();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->lowestT, 100.0);
    EXPECT_EQ(request->highestT, 300.0);
    EXPECT_EQ(request->carrier, TCarrier::Electrons);
    EXPECT_EQ(request->free.size(), 4u);
    EXPECT_EQ(request->start.E_D1, 39.0);
    EXPECT_EQ(request->start.N_A1, 1e10);
    dialog.setFree({TFitQuantity::Level, TSpeciesKind::Acceptor, 1}, false);
    FitAndWait(dialog);
    ASSERT_TRUE(dialog.result());
    EXPECT_EQ(dialog.result()->points, 21);
    // The points outside the range are the hollow ones.
    EXPECT_EQ(dialog.residualChart()->Fitted()->count(), 21);
    EXPECT_EQ(dialog.residualChart()->Excluded()->count(), 16);
    dialog.holesButton()->click();
    EXPECT_EQ(dialog.request()->carrier, TCarrier::Holes);
}

struct BadValue {
    const char* name;
    std::function<void(FitDialog&)> set;
    const char* message;
};

void PrintTo(const BadValue& c, std::ostream* out) { *out << c.name; }

class FitDialogBadValue : public ::testing::TestWithParam<BadValue> {};

// A bad value names its parameter or field, starts no fit and keeps the
// results shown.
TEST_P(FitDialogBadValue, SaysWhichAndFitsNothing) {
    FitDialog dialog;
    dialog.setStart(kFields, TModel{});
    dialog.setMeasurement(ExactData(), QStringLiteral("n.txt"));
    FitAndWait(dialog);
    const QStringList before = Column(dialog.resultTable(), 1);
    GetParam().set(dialog);
    QSignalSpy fitted(&dialog, &FitDialog::fitted);
    QString said;
    ModalDriver driver;
    driver.ThenCloseMessageBox(&said);
    driver.Run([&] { dialog.fitButton()->click(); });
    EXPECT_EQ(said, QString::fromUtf8(GetParam().message));
    EXPECT_FALSE(dialog.running());
    EXPECT_EQ(fitted.count(), 0);
    EXPECT_EQ(Column(dialog.resultTable(), 1), before);
}

INSTANTIATE_TEST_SUITE_P(
    FitDialog, FitDialogBadValue,
    ::testing::Values(BadValue{"NotANumber",
                               [](FitDialog& d) {
                                   d.setValueText({TFitQuantity::Level, TSpeciesKind::Donor, 1}, "4x5");
                               },
                               "E_D1: '4x5' は浮動小数点数ではありません"},
                      BadValue{"NegativeDensity",
                               [](FitDialog& d) {
                                   d.setValueText({TFitQuantity::Density, TSpeciesKind::Acceptor, 1}, "-1e15");
                               },
                               "N_A1: '-1e15' は 0 以上にしてください"},
                      BadValue{"HallFactorZero",
                               [](FitDialog& d) {
                                   d.setValueText({TFitQuantity::HallFactor, TSpeciesKind::Donor, 1}, "0");
                               },
                               "r_H: '0' は 0 より大きく 10 以下の数にしてください"},
                      BadValue{"RangeNotANumber", [](FitDialog& d) { d.lowestTField()->setText("4O"); },
                               "範囲の下限: '4O' は浮動小数点数ではありません"},
                      BadValue{"RangeReversed",
                               [](FitDialog& d) {
                                   d.lowestTField()->setText("300");
                                   d.highestTField()->setText("100");
                               },
                               "範囲の下限は上限より小さくしてください"},
                      BadValue{
                          "MoreFreeParametersThanPoints",
                          [](FitDialog& d) {
                              d.lowestTField()->setText("390");
                              d.setFree({TFitQuantity::Level, TSpeciesKind::Acceptor, 1}, true);
                          },
                          "フィットする範囲の測定点が 2 個で、自由なパラメータ 4 個より少ないのでフィットできません"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FitDialog, ApplyHandsTheFittedSampleOver) {
    FitDialog dialog;
    dialog.setStart(kFields, TModel{});
    dialog.setMeasurement(ExactData(), QStringLiteral("n.txt"));
    QSignalSpy applied(&dialog, &FitDialog::applyRequested);
    FitAndWait(dialog);
    dialog.applyButton()->click();
    ASSERT_EQ(applied.count(), 1);
    const auto sample = applied.at(0).at(0).value<TSampleParameters>();
    EXPECT_NEAR(sample.E_D1, 45.0, 1e-4);
    EXPECT_NEAR(sample.N_D1, 1e16, 1e10);
    EXPECT_NEAR(sample.N_A1, 1e15, 1e9);
    EXPECT_EQ(sample.E_A1, 45.0); // held at the field's value
}

TEST(FitDialog, CopyPutsTheResultsOnTheClipboardSeparatedByTabs) {
    FitDialog dialog;
    dialog.setStart(kFields, TModel{});
    dialog.setMeasurement(ExactData(), QStringLiteral("n.txt"));
    FitAndWait(dialog);
    QApplication::clipboard()->clear();
    dialog.copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(FitResultsTabSeparated(*dialog.result(), '.')));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("パラメータ\t値\t標準誤差")));
}

// A slow fit: many points and five free parameters. While it runs the
// window's event loop keeps turning; after kProgressDelay its progress and
// 「中止」 show, and 「中止」 stops it.
TEST(FitDialog, ALongFitShowsProgressAndCanBeCancelled) {
    FitDialog dialog;
    dialog.setStart(kFields, TModel{});
    dialog.setMeasurement(ExactData(4000), QStringLiteral("many.txt"));
    for (const TFitQuantity q : {TFitQuantity::Level, TFitQuantity::Degeneracy})
        dialog.setFree({q, TSpeciesKind::Acceptor, 1}, true);
    dialog.show();
    dialog.fitButton()->click();
    ASSERT_TRUE(dialog.running());
    EXPECT_FALSE(dialog.cancelButton()->isVisible()) << "shown before the delay";
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    QElapsedTimer clock;
    clock.start();
    // At least 0.4 s, and on a loaded machine (CI runs several tests a
    // processor) until the ticker has had its turns: a loop that stalls
    // while fitting gets none until the fit ends.
    while ((clock.elapsed() < 400 || ticks <= 10) && clock.elapsed() < 20000 && dialog.running())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(dialog.running()) << "the fit ended too soon to be seen running, after " << ticks << " ticks";
    EXPECT_GT(ticks, 10) << "the event loop stalled while fitting";
    EXPECT_TRUE(dialog.progressBar()->isVisible());
    EXPECT_TRUE(dialog.cancelButton()->isVisible());
    dialog.cancelButton()->click();
    clock.restart();
    while (dialog.running() && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(dialog.running());
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("フィットを中止しました"));
    EXPECT_FALSE(dialog.result());
    EXPECT_FALSE(dialog.cancelButton()->isVisible());
    EXPECT_TRUE(dialog.fitButton()->isEnabled());
}

TEST(FitDialog, ClosedWhileFittingStopsTheFit) {
    auto* dialog = new FitDialog;
    dialog->setStart(kFields, TModel{});
    dialog->setMeasurement(ExactData(4000), QStringLiteral("many.txt"));
    dialog->show();
    dialog->fitButton()->click();
    QElapsedTimer clock;
    clock.start();
    dialog->close();
    EXPECT_FALSE(dialog->running());
    EXPECT_LT(clock.elapsed(), 5000);
    delete dialog;
}

// Species added in the dialog are fitted like the fields' ones: two
// nitrogen sites in 4H-SiC from the program's own n(T).
TEST(FitDialog, FitsSpeciesAddedInTheDialog) {
    FitDialog dialog;
    dialog.setStart({QStringLiteral("50"), QStringLiteral("3e15"), QStringLiteral("200"), QStringLiteral("1e15")},
                    PresetModel(TMaterial::SiC4H));
    dialog.setMeasurement(Measure(NitrogenOnTwoSites(), TCarrier::Electrons, EvenTemperatures(40, 600, 40), 0.0, 0),
                          QStringLiteral("sic.txt"));
    dialog.addDonorButton()->click();
    EXPECT_EQ(Column(dialog.parameterTable(), 1),
              (QStringList{"E_D1", "N_D1", "g_D1", "E_D2", "N_D2", "g_D2", "E_A1", "N_A1", "g_A1", "r_H"}));
    // A deeper start, as dense as the first donor, free to be fitted.
    EXPECT_EQ(dialog.valueText(kE_D2), QStringLiteral("100"));
    EXPECT_EQ(dialog.valueText(kN_D2), QStringLiteral("3E15"));
    EXPECT_EQ(dialog.valueText({TFitQuantity::Degeneracy, TSpeciesKind::Donor, 2}), QStringLiteral("2"));
    EXPECT_TRUE(dialog.isFree(kE_D2));
    EXPECT_TRUE(dialog.isFree(kN_D2));
    QSignalSpy applied(&dialog, &FitDialog::applyRequested);
    FitAndWait(dialog);
    ASSERT_TRUE(dialog.result());
    ASSERT_EQ(dialog.result()->outcome, TFitOutcome::Fitted);
    EXPECT_EQ(Column(dialog.resultTable(), 0), (QStringList{"E_D1", "N_D1", "E_D2", "N_D2", "N_A1"}));
    EXPECT_NEAR(dialog.result()->estimates[2].value, 91.8, 91.8e-6);
    dialog.applyButton()->click();
    ASSERT_EQ(applied.count(), 1);
    const auto sample = applied.at(0).at(0).value<TSampleParameters>();
    ASSERT_EQ(sample.model.furtherDonors.size(), 1u);
    EXPECT_NEAR(sample.model.furtherDonors[0].density, 6e15, 6e9);
}

// Removing a species takes its rows; those after it move up a number,
// with the values typed for them.
TEST(FitDialog, RemovingASpeciesRenumbersTheOnesAfterIt) {
    FitDialog dialog;
    dialog.setStart(kFields, TModel{});
    dialog.addAcceptorButton()->click();
    dialog.addAcceptorButton()->click();
    dialog.setValueText({TFitQuantity::Level, TSpeciesKind::Acceptor, 3}, QStringLiteral("333"));
    dialog.setFree({TFitQuantity::Density, TSpeciesKind::Acceptor, 3}, false);
    EXPECT_FALSE(dialog.removeSpeciesButton()->isEnabled());
    dialog.parameterTable()->setCurrentCell(6, 1); // E_A2
    ASSERT_EQ(dialog.parameterTable()->item(6, 1)->text(), QStringLiteral("E_A2"));
    EXPECT_TRUE(dialog.removeSpeciesButton()->isEnabled());
    dialog.removeSpeciesButton()->click();
    EXPECT_EQ(Column(dialog.parameterTable(), 1),
              (QStringList{"E_D1", "N_D1", "g_D1", "E_A1", "N_A1", "g_A1", "E_A2", "N_A2", "g_A2", "r_H"}));
    EXPECT_EQ(dialog.valueText({TFitQuantity::Level, TSpeciesKind::Acceptor, 2}), QStringLiteral("333"));
    EXPECT_FALSE(dialog.isFree({TFitQuantity::Density, TSpeciesKind::Acceptor, 2}));
    ASSERT_EQ(dialog.model().furtherAcceptors.size(), 1u);
    // The fields' rows are not species of their own to remove.
    dialog.parameterTable()->setCurrentCell(0, 1);
    EXPECT_FALSE(dialog.removeSpeciesButton()->isEnabled());
}

// The focus goes back to 「フィット」 after a fit, so that Enter fits again
// and does not press the control the focus fell to meanwhile.
TEST(FitDialog, TheFocusComesBackToTheFitButton) {
    FitDialog dialog;
    dialog.setStart(kFields, TModel{});
    dialog.setMeasurement(ExactData(), QStringLiteral("n.txt"));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.fitButton()->setFocus();
    dialog.fitButton()->click();
    dialog.waitForFit();
    EXPECT_TRUE(dialog.fitButton()->hasFocus());
    const std::size_t rows = static_cast<std::size_t>(dialog.parameterTable()->rowCount());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    dialog.waitForFit();
    EXPECT_EQ(static_cast<std::size_t>(dialog.parameterTable()->rowCount()), rows) << "Enter added a species";
}

// The same from the parameters' table, where the focus stands when the
// dialog opens: Enter there presses 「フィット」, the default button, and
// after the fit the focus is back in the table.
TEST(FitDialog, TheFocusComesBackToTheTable) {
    FitDialog dialog;
    dialog.setStart(kFields, TModel{});
    dialog.setMeasurement(ExactData(), QStringLiteral("n.txt"));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.parameterTable()->setFocus();
    const std::size_t rows = static_cast<std::size_t>(dialog.parameterTable()->rowCount());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    dialog.waitForFit();
    ASSERT_TRUE(dialog.result());
    EXPECT_TRUE(dialog.parameterTable()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    dialog.waitForFit();
    EXPECT_EQ(static_cast<std::size_t>(dialog.parameterTable()->rowCount()), rows) << "Enter added a species";
}

} // namespace
