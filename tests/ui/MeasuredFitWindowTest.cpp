// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window with measured data: 「ファイル」→「測定データを開く…」 puts the
// points on the n chart as markers named by the file and their rows on the
// 「測定データ」 page; a bad file says what is wrong, on which line, and
// loses nothing; 「解析」→「フィット…」 fits, draws the fitted curve as a run,
// shades what the range leaves out, fills in the residuals, moves the
// markers to the p chart for holes; 「入力欄に反映」 fills the fields.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>

#include <sstream>

#include "LanguageSwitch.h"
#include "WindowProbe.h"
#include "fit/SyntheticData.h"
#include "ui/FitDialog.h"
#include "ui/ResidualChart.h"

namespace {

// A data file's text of points.
std::string DataText(const std::vector<TFitPoint>& points) {
    std::ostringstream text;
    text.precision(17);
    text << "# made by the program's model\nT n\n";
    for (const TFitPoint& p : points)
        text << p.T << '\t' << p.density << '\n';
    return text.str();
}

class MeasuredFitWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    MainWindow form;

    QString Write(const QString& name, const std::string& text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return file.fileName();
    }
    // Exact n(T) of the compensated donor sample, 40, 50, … 400 K.
    QString ExactData() {
        return Write(QStringLiteral("hall.txt"),
                     DataText(Measure(CompensatedDonor(), TCarrier::Electrons, EvenTemperatures(40, 400, 37), 0.0, 0)));
    }
    // Loads, answering the message box a bad file shows; its text.
    QString Load(const QString& path) {
        ModalDriver driver;
        QString message;
        driver.ThenCloseMessageBox(&message);
        bool loaded = false;
        driver.Run([&] { loaded = form.loadMeasuredFile(path); });
        EXPECT_EQ(loaded, message.isEmpty());
        return message;
    }
    FitDialog& OpenFit() {
        form.controls().Fit1->trigger();
        EXPECT_NE(form.fitDialog(), nullptr);
        return *form.fitDialog();
    }
    QStringList Labels() const {
        QStringList labels;
        for (std::size_t r = 0; r < form.runs().Count(); ++r)
            labels << QString::fromStdString(form.runs().Label(r));
        return labels;
    }
};

TEST_F(MeasuredFitWindow, OpeningShowsMarkersNamedByTheFileAndTheRows) {
    form.controls().Button1->click(); // a run of the start-up inputs first
    const QString before = form.cellText(TColumn::Electrons, 30);
    EXPECT_EQ(Load(ExactData()), QString());
    ASSERT_EQ(form.runs().Count(), 2u);
    EXPECT_EQ(form.runs().Label(1), "hall.txt");
    EXPECT_EQ(form.runs().Drawing(1), TRunDrawing::Markers);
    EXPECT_EQ(form.runs().Points(1, IndexOf(TSeries::Electrons)).size(), 37u);
    EXPECT_TRUE(form.runs().Points(1, IndexOf(TSeries::Holes)).empty());
    EXPECT_EQ(form.cellText(TColumn::Electrons, 30), before); // the result table keeps its rows
    EXPECT_TRUE(form.chart(TSeries::Electrons).LegendTexts().contains(QStringLiteral("hall.txt")));
    const QTableWidget* rows = form.measuredTable();
    ASSERT_EQ(rows->rowCount(), 37);
    EXPECT_EQ(rows->item(0, 0)->text(), QStringLiteral("3")); // after the comment and the header
    EXPECT_EQ(rows->item(0, 1)->text(), QStringLiteral("40"));
    EXPECT_EQ(rows->horizontalHeaderItem(2)->text(), QStringLiteral("密度 [cm⁻³]"));
    EXPECT_EQ(form.statusLine()->text(), QStringLiteral("測定点 37 個（40–400 K、不確かさなし）を読み込みました"));
}

struct BadFile {
    const char* name;
    const char* text;
    const char* message; // after "bad.txt: "
};

void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

class MeasuredFitWindowBadFile : public MeasuredFitWindow, public ::testing::WithParamInterface<BadFile> {};

// Nothing already shown is lost: the runs, the tables, the status line and
// the measurement shown before stay as they were.
TEST_P(MeasuredFitWindowBadFile, LoadsNothingAndLosesNothing) {
    form.controls().Button1->click();
    ASSERT_EQ(Load(ExactData()), QString());
    const QStringList labels = Labels();
    const QString status = form.statusLine()->text();
    const QString cell = form.cellText(TColumn::Electrons, 50);
    const std::size_t points = form.runs().PointCount(IndexOf(TSeries::Electrons));
    const QString message = Load(Write(QStringLiteral("bad.txt"), GetParam().text));
    EXPECT_EQ(message, QStringLiteral("bad.txt: ") + QString::fromUtf8(GetParam().message));
    EXPECT_EQ(Labels(), labels);
    EXPECT_EQ(form.statusLine()->text(), status);
    EXPECT_EQ(form.cellText(TColumn::Electrons, 50), cell);
    EXPECT_EQ(form.runs().PointCount(IndexOf(TSeries::Electrons)), points);
    EXPECT_EQ(form.measured().rows.size(), 37u);
    EXPECT_EQ(form.measuredTable()->rowCount(), 37);
}

INSTANTIATE_TEST_SUITE_P(
    MeasuredFitWindow, MeasuredFitWindowBadFile,
    ::testing::Values(
        BadFile{"TemperatureNotPositive", "T n\n100 1e16\n0 1e15\n", "3 行目: 温度 '0' は 0 K より大きくしてください"},
        BadFile{"DensityNotPositive", "100 1e16\n200 -2e16\n", "2 行目: 密度 '-2e16' は 0 より大きくしてください"},
        BadFile{"DensityNotANumber", "100 1e16\n200 1e16x\n",
                "2 行目: 密度 '1e16x' は数値ではありません（小数点は '.' です）"},
        BadFile{"UncertaintyNegative", "100 1e16 1e14\n200 2e16 -1e14\n", "2 行目: 不確かさ '-1e14' が負です"},
        BadFile{"SameTemperature", "100 1e16\n200 2e16\n200 3e16\n", "3 行目: 温度 200 K は 2 行目と同じです"},
        BadFile{"TooFewColumns", "100 1e16\n150\n", "2 行目: 列が 1 つしかありません。温度と密度の 2 列が要ります"},
        BadFile{"NoPoints", "",
                "数値の行がありません。各行に温度 [K] と密度 [cm^-3]（と、あれば不確かさ [cm^-3]）を書いてください"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MeasuredFitWindow, AFileThatCannotBeReadLosesNothing) {
    ASSERT_EQ(Load(ExactData()), QString());
    const QStringList labels = Labels();
    EXPECT_EQ(Load(dir.filePath(QStringLiteral("missing.txt"))),
              QStringLiteral("missing.txt: ファイルのオープンに失敗しました。ファイルがありません。"));
    EXPECT_EQ(Load(dir.path()),
              QFileInfo(dir.path()).fileName()
                  + QStringLiteral(": 通常のファイルではありません（フォルダ、デバイス、名前付きパイプなど）"));
    EXPECT_EQ(Labels(), labels);
    EXPECT_EQ(form.measured().rows.size(), 37u);
}

TEST_F(MeasuredFitWindow, FitWithoutDataSaysWhereToOpenThem) {
    ModalDriver driver;
    QString message;
    driver.ThenCloseMessageBox(&message);
    driver.Run([&] { form.controls().Fit1->trigger(); });
    EXPECT_EQ(message, QStringLiteral("測定データがありません。「ファイル」→「測定データを開く…」で開いてください"));
    EXPECT_EQ(form.fitDialog(), nullptr);
}

TEST_F(MeasuredFitWindow, AFitDrawsTheFittedCurveShadesTheRangeAndFillsInTheResiduals) {
    ASSERT_EQ(Load(ExactData()), QString());
    FitDialog& dialog = OpenFit();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    // The start values are the fields'.
    EXPECT_EQ(dialog.valueText({TFitQuantity::Level, TSpeciesKind::Donor, 1}), QStringLiteral("39"));
    dialog.lowestTField()->setText(QStringLiteral("50"));
    dialog.fitButton()->click();
    dialog.waitForFit();
    ASSERT_TRUE(dialog.result());
    ASSERT_EQ(form.runs().Count(), 2u);
    const QString label = QString::fromStdString(form.runs().Label(1));
    EXPECT_TRUE(label.startsWith(QStringLiteral("フィット ／ E_D 45 meV・N_D 1e16"))) << label.toStdString();
    EXPECT_EQ(form.runs().Drawing(1), TRunDrawing::Line);
    // Over the measured temperatures, 40 to 400 K, in 200 points; the table
    // keeps its rows.
    const auto& curve = form.runs().Points(1, IndexOf(TSeries::Electrons));
    ASSERT_EQ(curve.size(), 200u);
    EXPECT_DOUBLE_EQ(curve.front().x, 1000.0 / 400.0);
    EXPECT_DOUBLE_EQ(curve.back().x, 1000.0 / 40.0);
    EXPECT_TRUE(form.cellText(TColumn::Electrons, 30).isEmpty());
    EXPECT_EQ(form.controls().PageControl1->currentWidget(), form.controls().TabSheet1);
    EXPECT_TRUE(form.statusLine()->text().startsWith(QStringLiteral("フィットしました")));
    // Below 50 K is left out: x = 1000/T beyond 20.
    const auto& shaded = form.chart(TSeries::Electrons).ShadedStretches();
    ASSERT_EQ(shaded.size(), 1u);
    EXPECT_DOUBLE_EQ(shaded[0].first, 20.0);
    EXPECT_TRUE(form.chart(TSeries::Holes).ShadedStretches().empty());
    // The residuals, the excluded 40 K one in brackets.
    const QTableWidget* rows = form.measuredTable();
    EXPECT_TRUE(rows->item(0, 4)->text().startsWith(QStringLiteral("("))) << rows->item(0, 4)->text().toStdString();
    EXPECT_FALSE(rows->item(1, 4)->text().isEmpty());
    EXPECT_FALSE(rows->item(1, 4)->text().startsWith(QStringLiteral("(")));
}

TEST_F(MeasuredFitWindow, ApplyPutsTheFittedValuesIntoTheFields) {
    ASSERT_EQ(Load(ExactData()), QString());
    FitDialog& dialog = OpenFit();
    dialog.fitButton()->click();
    dialog.waitForFit();
    dialog.applyButton()->click();
    EXPECT_EQ(form.controls().Edit1->text(), QStringLiteral("45"));
    EXPECT_EQ(form.controls().Edit2->text(), QStringLiteral("1E16"));
    EXPECT_EQ(form.controls().Edit3->text(), QStringLiteral("45"));
    EXPECT_EQ(form.controls().Edit4->text(), QStringLiteral("1E15"));
    EXPECT_EQ(form.statusLine()->text(), QStringLiteral("フィットした値を入力欄に入れました。「実 行」で計算します"));
}

TEST_F(MeasuredFitWindow, HolesMoveTheMarkersToThePChart) {
    ASSERT_EQ(Load(ExactData()), QString());
    FitDialog& dialog = OpenFit();
    dialog.holesButton()->click();
    EXPECT_TRUE(form.runs().Points(0, IndexOf(TSeries::Electrons)).empty());
    EXPECT_EQ(form.runs().Points(0, IndexOf(TSeries::Holes)).size(), 37u);
    dialog.electronsButton()->click();
    EXPECT_EQ(form.runs().Points(0, IndexOf(TSeries::Electrons)).size(), 37u);
}

// Cleared from the charts, the markers come back with the next fit.
TEST_F(MeasuredFitWindow, MarkersTakenOffComeBackWithTheFit) {
    ASSERT_EQ(Load(ExactData()), QString());
    form.clearCharts();
    FitDialog& dialog = OpenFit();
    dialog.fitButton()->click();
    dialog.waitForFit();
    EXPECT_EQ(Labels().first(), QStringLiteral("hall.txt"));
    EXPECT_EQ(form.runs().Drawing(0), TRunDrawing::Markers);
}

// The markers and the fitted curve are on the charts alone: taking them
// back leaves the table and the fields with the 「実 行」 before them.
TEST_F(MeasuredFitWindow, TakingBackTheFitOrTheMarkersLeavesTheTableOfTheRunBefore) {
    form.controls().Edit1->setText(QStringLiteral("50"));
    form.controls().Button1->click();
    const QString cell = form.cellText(TColumn::Electrons, 30);
    ASSERT_FALSE(cell.isEmpty());
    ASSERT_EQ(Load(ExactData()), QString());
    FitDialog& dialog = OpenFit();
    dialog.fitButton()->click();
    dialog.waitForFit();
    ASSERT_EQ(form.runs().Count(), 3u);
    EXPECT_EQ(form.cellText(TColumn::Electrons, 30), cell);
    form.removeLastRun(); // the fitted curve
    EXPECT_EQ(form.cellText(TColumn::Electrons, 30), cell);
    EXPECT_EQ(form.controls().Edit1->text(), QStringLiteral("50"));
    form.removeLastRun(); // the markers
    EXPECT_EQ(form.cellText(TColumn::Electrons, 30), cell);
    EXPECT_EQ(form.controls().Edit1->text(), QStringLiteral("50"));
    ASSERT_EQ(form.runs().Count(), 1u);
}

QStringList Headers(const QTableWidget* table) {
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << (table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString());
    return headers;
}

// In English: the menus, the file dialog, the fit's dialog with its results
// and warnings, the measured rows' headers and the status line.
// Before any measurement the page's table stands ready, its headers as
// the user first sees them: set when the page is first opened (the window
// leaves them until then), read here from the widget itself.
TEST(MeasuredFitWindowPage, TheEmptyTableHasItsHeadersWhenThePageIsFirstOpened) {
    MainWindow form;
    form.show();
    form.controls().PageControl1->setCurrentWidget(form.controls().TabSheet5);
    EXPECT_EQ(Headers(form.controls().MeasuredGrid),
              (QStringList{"行", "T [K]", "密度 [cm⁻³]", "不確かさ [cm⁻³]", "残差 ln 測定 − ln フィット"}));
    EXPECT_EQ(form.controls().MeasuredGrid->rowCount(), 0);
}

TEST(MeasuredFitWindowInEnglish, SpeaksEnglishThroughout) {
    TEnglishProgram english;
    ASSERT_TRUE(english.Ready());
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("hall.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string text =
        DataText(Measure(CompensatedDonor(), TCarrier::Electrons, EvenTemperatures(40, 400, 37), 0.0, 0));
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    MainWindow form;
    EXPECT_EQ(form.controls().OpenMeasured1->text(), QStringLiteral("Open &Measured Data…"));
    EXPECT_EQ(form.OpenMeasuredDialog1->windowTitle(), QStringLiteral("Open Measured Data"));
    EXPECT_EQ(form.OpenMeasuredDialog1->nameFilters(),
              (QStringList{"Measured data (*.txt *.csv *.dat *.tsv)", "All files (*)"}));
    ASSERT_TRUE(form.loadMeasuredFile(file.fileName()));
    EXPECT_EQ(form.statusLine()->text(), QStringLiteral("Measured points read: 37 (40–400 K, without uncertainties)"));
    form.controls().Fit1->trigger();
    FitDialog& dialog = *form.fitDialog();
    dialog.fitButton()->click();
    dialog.waitForFit();
    EXPECT_EQ(JapaneseLeftIn(dialog), "");
    // The residuals' chart is drawn, not made of widgets: its words too.
    EXPECT_EQ(dialog.residualChart()->AxisX()->titleText(), QStringLiteral("1000/T [1/K]"));
    EXPECT_EQ(dialog.residualChart()->AxisY()->titleText(), QStringLiteral("Residual"));
    EXPECT_EQ(dialog.lowestTField()->placeholderText(), QStringLiteral("none"));
    EXPECT_EQ(Headers(dialog.resultTable()),
              (QStringList{"Parameter", "Value", "Std. error", "95 % low", "95 % high", "Unit"}));
    EXPECT_EQ(Headers(dialog.parameterTable()), (QStringList{"Free", "Parameter", "Start or held value", "Unit"}));
    EXPECT_EQ(dialog.warningLabel()->text(),
              QStringLiteral("E_D1 and N_A1 are too strongly correlated (r = -0.99): hold one of them"));
    EXPECT_EQ(Headers(form.measuredTable()), (QStringList{"Line", "T [K]", "Density [cm⁻³]", "Uncertainty [cm⁻³]",
                                                          "Residual ln measured − ln fitted"}));
    EXPECT_TRUE(form.statusLine()->text().startsWith(QStringLiteral("Fitted (reduced χ² = ")));
    EXPECT_TRUE(QString::fromStdString(form.runs().Label(1)).startsWith(QStringLiteral("Fit ／ ")));
    EXPECT_EQ(JapaneseLeftIn(form), "");
}

} // namespace
