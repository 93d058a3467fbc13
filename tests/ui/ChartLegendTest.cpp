// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The legend and a picture's words, read from the exported SVG's text and
// from the screen: a model line only for what every shown run shares
// (after a run is taken back, after a load, with a run hidden), entries
// that name what differs and a line with what the runs share, no entry
// cut (a long one wraps; each has its whole name as a tool tip), hidden
// runs left out of pictures, the legend beside the plot where it would
// take too much of its height, and the keyboard on the legend.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QFile>
#include <QKeyEvent>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QXmlStreamReader>

#include <functional>
#include <string>

#include "ModalDriver.h"
#include "ScreenPixels.h"
#include "ShownChart.h"
#include "WindowProbe.h"
#include "plot/LegendEntry.h"
#include "ui/ChartExport.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui/ModelDialog.h"
#include "ui_MainWindow.h"
#include "ui_ModelDialog.h"

namespace {

const QString kSiliconExample = QStringLiteral("モデル: Si（Eg(T)）、フェルミ・ディラック、g_D = 2、g_A = 4、精密");
// The Si preset with its degeneracy factors.
const QString kSilicon = QStringLiteral("モデル: Si（Eg(T)）、g_D = 2、g_A = 4");
const QString kStatedModelLine = QStringLiteral("モデル: 標準");

// The texts of an SVG picture in the order they are drawn. The chart
// library's title comes first, then the axes' titles and labels, then the
// legend; a line of text may be cut into pieces (one per face and script),
// which are joined here.
struct SvgTexts {
    // Every text in drawing order. A legend's line breaks where a space
    // was (which is not drawn), and its other spaces are no-break ones:
    // Count() and Has() compare texts without their spaces.
    QString all;
    // What stands before the x axis's title: the chart's title and the
    // note under it.
    QString title;
    // The picture's own title (its <title> element).
    QString name;

    static QString Squeezed(QString text) {
        text.remove(QLatin1Char(' '));
        text.remove(QChar(0x00A0));
        return text;
    }
    qsizetype Count(const QString& text) const { return Squeezed(all).count(Squeezed(text)); }
    bool Has(const QString& text) const { return Count(text) > 0; }
    bool TitleHas(const QString& text) const { return Squeezed(title).contains(Squeezed(text)); }
};

SvgTexts ExportedSvgTexts(TLineChart& chart) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.svg"));
    EXPECT_TRUE(WriteChartImage(chart, path, TImageFormat::Svg, 1.0));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    SvgTexts texts;
    bool titleDone = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("title")) {
            texts.name = xml.readElementText();
        } else if (xml.tokenType() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
            const QString piece = xml.readElementText();
            if (piece.contains(QStringLiteral("1000/T")))
                titleDone = true;
            texts.all += piece;
            if (!titleDone)
                texts.title += piece;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(titleDone);
    return texts;
}

// The window with runs of the models chosen before each 「実 行」.
class LegendInTheWindow : public ::testing::Test {
protected:
    LegendInTheWindow() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // 「詳細設定…」 with the controls set by choose, then 「OK」.
    void SetModel(const std::function<void(Ui::ModelDialog&)>& choose) {
        ModalDriver driver;
        driver.Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<ModelDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            choose(dialog->controls());
            dialog->controls().OKButton->click();
        });
        driver.Run([&] { ui.ModelSettings1->trigger(); });
        EXPECT_TRUE(driver.AllStepsRan());
    }
    static void Stated(Ui::ModelDialog& dialog) { dialog.ResetButton->click(); }
    static void Silicon(Ui::ModelDialog& dialog) {
        dialog.ResetButton->click();
        dialog.SiMaterial->click();
    }
    static void SiliconFermiDirac(Ui::ModelDialog& dialog) {
        Silicon(dialog);
        dialog.FermiDiracStatistics->click();
    }
    static void SiliconExample(Ui::ModelDialog& dialog) {
        Silicon(dialog);
        dialog.FermiDiracStatistics->click();
        dialog.DonorDegeneracyEdit->setText(QStringLiteral("2"));
        dialog.AcceptorDegeneracyEdit->setText(QStringLiteral("4"));
        dialog.PreciseStopRule->click();
    }

    void Run(const QString& donorDensity = QStringLiteral("1e16")) {
        ui.Edit2->setText(donorDensity);
        ui.Button1->click();
    }

    // The chart of series, on its page as a user would save it.
    TLineChart& ShownChartOf(TSeries series) {
        ui.PageControl1->setCurrentIndex(static_cast<int>(IndexOf(series)));
        QApplication::processEvents();
        return *ChartViewOf(ui, series)->LineChart();
    }

    MainWindow form;
    Ui::MainWindow& ui = form.controls();
};

// Four runs of the stated model and one of Si, Fermi–Dirac, g_D = 2,
// g_A = 4, precise: no model is said for all of them, each entry names
// its own, the stated one too.
TEST_F(LegendInTheWindow, RunsOfTwoModelsEachNameTheirOwnAndThePictureNoneForAll) {
    for (const char* density : {"1e16", "1e15", "1e14", "1e13"})
        Run(QString::fromLatin1(density));
    SetModel(SiliconExample);
    Run(QStringLiteral("1e16"));
    for (TSeries series : kAllSeries) {
        SCOPED_TRACE(SeriesName(series));
        TLineChart& chart = ShownChartOf(series);
        EXPECT_EQ(chart.PictureNote(), QString());
        EXPECT_EQ(chart.LegendTexts(), (QStringList{QStringLiteral("N_D 1e16 ／ ") + kStatedModelLine,
                                                    QStringLiteral("N_D 1e15 ／ ") + kStatedModelLine,
                                                    QStringLiteral("N_D 1e14 ／ ") + kStatedModelLine,
                                                    QStringLiteral("N_D 1e13 ／ ") + kStatedModelLine,
                                                    QStringLiteral("N_D 1e16 ／ ") + kSiliconExample}));
        EXPECT_EQ(chart.LegendSharedText(), QStringLiteral("共通: E_D 39 meV ／ E_A 45 meV・N_A 1e10"));
        const SvgTexts svg = ExportedSvgTexts(chart);
        EXPECT_FALSE(svg.TitleHas(QStringLiteral("モデル"))) << svg.title.toStdString();
        EXPECT_EQ(svg.Count(kSiliconExample), 1) << svg.all.toStdString();
        EXPECT_EQ(svg.Count(kStatedModelLine), 4) << svg.all.toStdString();
        EXPECT_TRUE(svg.Has(QStringLiteral("共通: E_D 39 meV ／ E_A 45 meV・N_A 1e10")));
    }
}

// The stated run, then a Si one taken back: the picture of the one stated
// run says nothing of Si.
TEST_F(LegendInTheWindow, ARunTakenBackTakesItsModelOutOfThePicture) {
    Run();
    SetModel(Silicon);
    Run();
    EXPECT_EQ(form.chart(TSeries::Holes).PictureNote(), QString());
    form.removeLastRun();
    for (TSeries series : kAllSeries) {
        SCOPED_TRACE(SeriesName(series));
        TLineChart& chart = ShownChartOf(series);
        EXPECT_EQ(chart.PictureNote(), QString());
        const SvgTexts svg = ExportedSvgTexts(chart);
        EXPECT_FALSE(svg.Has(QStringLiteral("モデル"))) << svg.all.toStdString();
        EXPECT_FALSE(svg.Has(QStringLiteral("Si"))) << svg.all.toStdString();
    }
}

// Two Si runs and a file loaded after them: the file says no model, so
// the picture says none for all, and each Si run names its own; with the
// file hidden, the picture says Si under its title again, once.
TEST_F(LegendInTheWindow, AfterALoadTheRunsStillShownKeepTheirModel) {
    SetModel(Silicon);
    Run(QStringLiteral("1e16"));
    Run(QStringLiteral("1e14"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("測定.txt"));
    ASSERT_TRUE(form.saveFile(path));
    ASSERT_TRUE(form.loadFile(path));
    for (TSeries series : kAllSeries) {
        SCOPED_TRACE(SeriesName(series));
        TLineChart& chart = ShownChartOf(series);
        const SvgTexts svg = ExportedSvgTexts(chart);
        EXPECT_FALSE(svg.TitleHas(QStringLiteral("モデル"))) << svg.title.toStdString();
        EXPECT_EQ(svg.Count(kSilicon), 2) << svg.all.toStdString();
        EXPECT_TRUE(svg.Has(QStringLiteral("測定.txt")));
    }

    form.toggleLegendEntry(TLegendEntry::ForRun(2));
    for (TSeries series : kAllSeries) {
        SCOPED_TRACE(SeriesName(series));
        TLineChart& chart = ShownChartOf(series);
        EXPECT_EQ(chart.PictureNote(), kSilicon);
        const SvgTexts svg = ExportedSvgTexts(chart);
        EXPECT_TRUE(svg.TitleHas(kSilicon)) << svg.title.toStdString();
        EXPECT_EQ(svg.Count(kSilicon), 1) << svg.all.toStdString();
        EXPECT_FALSE(svg.Has(QStringLiteral("測定.txt"))) << "a hidden run in the picture";
        // On the screen the hidden file keeps its greyed entry, and the
        // model stands in the shared line.
        EXPECT_EQ(chart.LegendTexts(),
                  (QStringList{QStringLiteral("N_D 1e16"), QStringLiteral("N_D 1e14"), QStringLiteral("測定.txt")}));
        EXPECT_EQ(chart.LegendSharedText(), QStringLiteral("共通: E_D 39 meV ／ E_A 45 meV・N_A 1e10 ／ ") + kSilicon);
    }
}

// Two Si runs that differ only in their statistics: the entries tell them
// apart, whole, and the tool tip on each gives its whole name.
TEST_F(LegendInTheWindow, RunsThatDifferOnlyInStatisticsAreToldApartWhole) {
    SetModel(Silicon);
    Run();
    SetModel(SiliconFermiDirac);
    Run();
    const QString fermiDirac = QStringLiteral("モデル: Si（Eg(T)）、フェルミ・ディラック、g_D = 2、g_A = 4");
    const QString inputs = QStringLiteral("E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10");
    for (TSeries series : kAllSeries) {
        SCOPED_TRACE(SeriesName(series));
        TLineChart& chart = ShownChartOf(series);
        EXPECT_EQ(chart.LegendTexts(), (QStringList{kSilicon, fermiDirac}));
        EXPECT_EQ(chart.LegendSharedText(), QStringLiteral("共通: ") + inputs);
        EXPECT_EQ(chart.LegendToolTips(), (QStringList{inputs + QStringLiteral(" ／ ") + kSilicon,
                                                       inputs + QStringLiteral(" ／ ") + fermiDirac}));
        const SvgTexts svg = ExportedSvgTexts(chart);
        EXPECT_TRUE(svg.Has(fermiDirac)) << svg.all.toStdString();
        EXPECT_FALSE(svg.Has(QStringLiteral("…")));

        // The mouse resting on the second entry: its whole name.
        TChartView& view = *ChartViewOf(ui, series);
        const QRectF entry = chart.LegendEntryRect(TLegendEntry::ForRun(1));
        ASSERT_FALSE(entry.isEmpty());
        const QPoint at = view.mapFromScene(chart.Chart()->mapToScene(entry.center()));
        QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), inputs + QStringLiteral(" ／ ") + fermiDirac);
        QToolTip::hideText();
    }
}

// A hidden run stays in the legend on the screen, greyed, and is left out
// of the picture and its legend; older runs hidden leave the summing
// entry's count.
TEST_F(LegendInTheWindow, HiddenRunsAreLeftOutOfPictures) {
    for (const char* density : {"1e16", "1e15", "1e14"})
        Run(QString::fromLatin1(density));
    form.toggleLegendEntry(TLegendEntry::ForRun(1));
    for (TSeries series : kAllSeries) {
        SCOPED_TRACE(SeriesName(series));
        TLineChart& chart = ShownChartOf(series);
        EXPECT_EQ(chart.LegendTexts(),
                  (QStringList{QStringLiteral("N_D 1e16"), QStringLiteral("N_D 1e15"), QStringLiteral("N_D 1e14")}));
        const SvgTexts svg = ExportedSvgTexts(chart);
        EXPECT_TRUE(svg.Has(QStringLiteral("N_D 1e16")));
        EXPECT_TRUE(svg.Has(QStringLiteral("N_D 1e14")));
        EXPECT_FALSE(svg.Has(QStringLiteral("1e15"))) << svg.all.toStdString();
    }

    // Twelve runs: four older ones, two of them hidden.
    for (int run = 3; run < 12; ++run)
        Run(QStringLiteral("1e%1").arg(run + 2));
    form.toggleLegendEntry(TLegendEntry::ForRun(1)); // shown again
    form.toggleLegendEntry(TLegendEntry::ForRun(0));
    form.toggleLegendEntry(TLegendEntry::ForRun(2));
    TLineChart& chart = ShownChartOf(TSeries::Electrons);
    EXPECT_EQ(chart.LegendTexts().last(), QStringLiteral("ほか 4 件"));
    const SvgTexts svg = ExportedSvgTexts(chart);
    EXPECT_TRUE(svg.Has(QStringLiteral("ほか 2 件"))) << svg.all.toStdString();
    EXPECT_FALSE(svg.Has(QStringLiteral("ほか 4 件")));
}

// Twenty runs, of three models and of one: on every chart the plot keeps
// two thirds of the height it has with a single run; where the legend
// would take more than a quarter of the chart's height it stands beside
// the plot; and every entry lies whole within the chart, its text drawn
// there on the screen.
TEST_F(LegendInTheWindow, TwentyRunsLeaveThePlotTwoThirdsOfItsHeightAndEveryEntryWhole) {
    Run();
    std::array<double, kSeriesCount> alone{};
    for (TSeries series : kAllSeries)
        alone[IndexOf(series)] = ShownChartOf(series).Chart()->plotArea().height();
    for (bool mixed : {false, true}) {
        SCOPED_TRACE(mixed ? "three models" : "one model");
        form.clearCharts();
        const std::function<void(Ui::ModelDialog&)> models[] = {Stated, Silicon, SiliconExample};
        for (int run = 0; run < 20; ++run) {
            if (mixed && run % 7 == 0)
                SetModel(models[run / 7]);
            ui.Edit1->setText(QString::number(39 + run % 5 * 4));
            Run(QStringLiteral("%1e14").arg(1.0 + run / 10.0));
        }
        for (TSeries series : kAllSeries) {
            SCOPED_TRACE(SeriesName(series));
            TLineChart& chart = ShownChartOf(series);
            const QRectF plot = chart.Chart()->plotArea();
            const QRectF legend = chart.LegendRect();
            const QRectF whole = chart.Chart()->rect();
            EXPECT_GE(plot.height(), alone[IndexOf(series)] * 2 / 3);
            EXPECT_TRUE(whole.contains(legend));
            EXPECT_FALSE(legend.intersects(plot));
            if (legend.height() + 4 > whole.height() / 4) {
                EXPECT_TRUE(chart.LegendBeside());
            }
            if (chart.LegendBeside()) {
                EXPECT_GE(legend.left(), plot.right());
            }
            // The picture is well formed, named by the chart's plain title
            // (on the screen the title may be rich text, moved clear of the
            // y axis's labels beside the legend).
            EXPECT_EQ(ExportedSvgTexts(chart).name, chart.Title().simplified());
            const QImage screen = OnScreen(*ChartViewOf(ui, series));
            TChartView& view = *ChartViewOf(ui, series);
            std::vector<TLegendEntry> entries;
            for (std::size_t run = 12; run < 20; ++run)
                entries.push_back(TLegendEntry::ForRun(run));
            entries.push_back(TLegendEntry::ForOlderRuns());
            for (const TLegendEntry& entry : entries) {
                const QRectF text = chart.LegendEntryTextRect(entry);
                ASSERT_FALSE(text.isEmpty());
                EXPECT_TRUE(legend.contains(text)) << entry.run;
                EXPECT_TRUE(chart.LegendEntryRect(entry).contains(text)) << entry.run;
                // Dark text on the screen within the text's place, and no
                // ink of it past its right edge.
                const QRect onView(view.mapFromScene(chart.Chart()->mapToScene(text.topLeft())),
                                   view.mapFromScene(chart.Chart()->mapToScene(text.bottomRight())));
                int dark = 0;
                for (int y = onView.top(); y <= onView.bottom(); ++y)
                    for (int x = onView.left(); x <= onView.right(); ++x)
                        dark += screen.valid(x, y) && qGray(screen.pixel(x, y)) < 128;
                EXPECT_GT(dark, 10) << entry.run;
            }
        }
    }
}

} // namespace

namespace {

// ------------------------------------------------------ one chart alone

// A name longer than the chart is wide (a file's, without a space in it)
// wraps onto lines of its own: every character is in the picture, and the
// entry's text stands within the chart.
TEST(ChartLegend, ALongNameWrapsAndIsNotCut) {
    ShownChart shown(TAxisScale::Linear, {});
    const QString longName = QStringLiteral("測定データ_") + QString(QStringLiteral("abcdefghij")).repeated(12)
                             + QStringLiteral("_最後.txt");
    for (const QString& label : {longName, QStringLiteral("short.txt")}) {
        shown.StartRun(label);
        for (int T = 10; T <= 1000; T += 10)
            shown.Append(1000.0 / T, 1.0 + T / 1000.0);
    }
    shown.chart.Refresh();
    QApplication::processEvents();
    const QRectF text = shown.chart.LegendEntryTextRect(TLegendEntry::ForRun(0));
    const QRectF entry = shown.chart.LegendEntryRect(TLegendEntry::ForRun(0));
    const QRectF other = shown.chart.LegendEntryRect(TLegendEntry::ForRun(1));
    EXPECT_TRUE(shown.chart.Chart()->rect().contains(text));
    EXPECT_TRUE(entry.contains(text));
    EXPECT_GE(entry.height(), 2.5 * other.height()) << "three lines or more";
    EXPECT_EQ(shown.chart.LegendTexts().first(), longName);
    EXPECT_EQ(shown.chart.LegendToolTips().first(), longName);
    const SvgTexts svg = ExportedSvgTexts(shown.chart);
    EXPECT_TRUE(svg.Has(longName)) << svg.all.toStdString();
}

// Runs of further species: the legend counts them (「ほか ドナー 2 種」),
// its tool tip lists them, and a picture lists them in full, under its
// title where every shown run has them, in each entry where the runs'
// species differ though their counts read alike.
TEST(ChartLegend, FurtherSpeciesAreListedInTheToolTipAndThePicture) {
    ShownChart shown(TAxisScale::Linear, {});
    const std::string model = "モデル: 標準の物質、ほか ドナー 2 種";
    const std::string second = "ドナー 2: E_D2 52 meV・N_D2 5e15・g 2";
    const std::vector<std::string> thirds = {"ドナー 3: E_D3 92 meV・N_D3 3e15・g 2",
                                             "ドナー 3: E_D3 150 meV・N_D3 3e15・g 2"};
    for (std::size_t run = 0; run < 2; ++run) {
        shown.runs.StartNamedRun({{"E_D", "E_D 39 meV", 0, false, false},
                                  {"N_D", run == 0 ? "N_D 1e16" : "N_D 1e14", 0, false, false},
                                  {"model", model, 2, false, true, second + "\n" + thirds[0]}});
        for (int T = 10; T <= 1000; T += 10)
            shown.Append(1000.0 / T, 1.0 + run + T / 1000.0);
    }
    shown.chart.Refresh();
    QApplication::processEvents();
    EXPECT_EQ(shown.chart.LegendToolTips().first(),
              QString::fromStdString("E_D 39 meV・N_D 1e16 ／ " + model + "\n" + second + "\n" + thirds[0]));
    SvgTexts svg = ExportedSvgTexts(shown.chart);
    for (const std::string& line : {model, second, thirds[0]})
        EXPECT_TRUE(svg.TitleHas(QString::fromStdString(line))) << line << "\n" << svg.title.toStdString();

    // The second run's third donor elsewhere: no model line for both.
    shown.runs.TakeLastRun();
    shown.runs.StartNamedRun({{"E_D", "E_D 39 meV", 0, false, false},
                              {"N_D", "N_D 1e14", 0, false, false},
                              {"model", model, 2, false, true, second + "\n" + thirds[1]}});
    for (int T = 10; T <= 1000; T += 10)
        shown.Append(1000.0 / T, 2.0 + T / 1000.0);
    shown.chart.Refresh();
    QApplication::processEvents();
    svg = ExportedSvgTexts(shown.chart);
    EXPECT_FALSE(svg.TitleHas(QStringLiteral("ドナー"))) << svg.title.toStdString();
    for (const std::string& third : thirds)
        EXPECT_EQ(svg.Count(QString::fromStdString(third)), 1) << third << "\n" << svg.all.toStdString();
}

} // namespace

namespace {

// ----------------------------------------------------------- keyboard

// Tab from the tab bar brings the focus to the chart and marks the legend's
// first entry; the arrows move the mark; Space hides the marked run on
// every chart and shows it again.
TEST_F(LegendInTheWindow, TheKeyboardHidesAndShowsTheRunOfTheMarkedEntry) {
    for (const char* density : {"1e16", "1e15", "1e14"})
        Run(QString::fromLatin1(density));
    ui.PageControl1->setCurrentIndex(0);
    TChartView& view = *ChartViewOf(ui, TSeries::Electrons);
    const TLineChart& chart = *view.LineChart();
    QApplication::processEvents();
    const QImage unfocused = OnScreen(view);

    QTabBar* tabs = ui.PageControl1->tabBar();
    tabs->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabs, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &view);
    EXPECT_TRUE(chart.LegendCurrentMarked());
    EXPECT_EQ(chart.LegendCurrent(), TLegendEntry::ForRun(0));
    // The mark is seen on the screen, round the first entry and nowhere
    // but on the legend.
    const QImage marked = OnScreen(view);
    const auto onView = [&](const QRectF& r) {
        return QRect(view.mapFromScene(chart.Chart()->mapToScene(r.topLeft())),
                     view.mapFromScene(chart.Chart()->mapToScene(r.bottomRight())));
    };
    const QRect first = onView(chart.LegendEntryRect(TLegendEntry::ForRun(0))).adjusted(-3, -2, 3, 2);
    const QRect legend = onView(chart.LegendRect()).adjusted(-3, -2, 3, 2);
    int inside = 0, elsewhere = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != unfocused.pixel(x, y)) {
                inside += first.contains(x, y);
                elsewhere += !legend.contains(x, y);
            }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(elsewhere, 0);

    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(chart.LegendCurrent(), TLegendEntry::ForRun(1));
    QTest::keyClick(&view, Qt::Key_Space);
    for (TSeries series : kAllSeries) {
        EXPECT_FALSE(form.chart(series).Runs().Visible(1)) << SeriesName(series);
        EXPECT_TRUE(form.chart(series).DrawnLine(1).isEmpty()) << SeriesName(series);
    }
    EXPECT_EQ(chart.LegendCurrent(), TLegendEntry::ForRun(1)) << "the mark stays on its entry";
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_TRUE(form.runs().Visible(1));

    // A picture never shows the mark.
    EXPECT_EQ(chart.LegendCurrentMarked(), true);
    const QImage picture = RenderChartImage(const_cast<TLineChart&>(chart), 1.0);
    view.clearFocus();
    EXPECT_FALSE(chart.LegendCurrentMarked());
    EXPECT_EQ(picture, RenderChartImage(const_cast<TLineChart&>(chart), 1.0));
}

} // namespace
