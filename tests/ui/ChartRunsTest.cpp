// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on the charts: each its own line in its own colour, the legend that
// names them from the second on, hiding and showing a run from the legend,
// taking the last one back, and the hover tip that says whose point it is.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QMenu>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "PictureCompare.h"
#include "ShownChart.h"
#include "WindowProbe.h"
#include "ui/ChartExport.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

QString LabelOf(int run) { return QStringLiteral("run %1").arg(run); }

// runs lines from 1000/T = 1 to 100 on a linear chart, run r rising from
// r + 1 to r + 1.5, so that at x = 50 each is at r + 1.25, clear of the
// plot's edges and of the others.
// Run run's 100 points on a slow slope from base: not drawn yet.
void AppendRun(ShownChart& shown, int run, double base) {
    shown.StartRun(LabelOf(run));
    for (int T = 10; T <= 1000; T += 10)
        shown.Append(1000.0 / T, base + 1000.0 / T / 200);
}

void AppendRuns(ShownChart& shown, int runs, int first = 0) {
    for (int run = first; run < first + runs; ++run)
        AppendRun(shown, run, 1.0 + run);
    shown.chart.Refresh();
    QApplication::processEvents();
}

// How far the pixels within a pixel of row y at column x are from ink of
// colour laid on white: each pixel is taken as the colour at the coverage
// that fits it best (antialiasing leaves a line's edge part white), and the
// best fit of those at least a third covered counts (its largest channel
// difference, 255 when none is).
int ColourDistanceNear(const QImage& image, int x, double y, const QColor& colour) {
    const double ink[] = {255.0 - colour.red(), 255.0 - colour.green(), 255.0 - colour.blue()};
    int best = 255;
    for (int row = static_cast<int>(std::floor(y)) - 1; row <= static_cast<int>(std::ceil(y)) + 1; ++row) {
        if (!image.valid(x, row))
            continue;
        const QColor c = image.pixelColor(x, row);
        const double seen[] = {255.0 - c.red(), 255.0 - c.green(), 255.0 - c.blue()};
        double dot = 0, norm = 0;
        for (int i = 0; i < 3; ++i) {
            dot += seen[i] * ink[i];
            norm += ink[i] * ink[i];
        }
        const double coverage = std::clamp(dot / norm, 0.0, 1.0);
        if (coverage < 1.0 / 3)
            continue;
        double worst = 0;
        for (int i = 0; i < 3; ++i)
            worst = std::max(worst, std::abs(seen[i] - coverage * ink[i]));
        best = std::min(best, static_cast<int>(std::lround(worst)));
    }
    return best;
}

// The pixel within a pixel of row y at column x that is furthest from
// white.
QColor InkiestPixelNear(const QImage& image, int x, double y) {
    QColor inkiest(Qt::white);
    for (int row = static_cast<int>(std::floor(y)) - 1; row <= static_cast<int>(std::ceil(y)) + 1; ++row)
        if (image.valid(x, row)) {
            const QColor c = image.pixelColor(x, row);
            if (c.red() + c.green() + c.blue() < inkiest.red() + inkiest.green() + inkiest.blue())
                inkiest = c;
        }
    return inkiest;
}

int Distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

TEST(ChartRuns, OneRunIsTheRedLineWithoutALegendAndTheSecondBringsOne) {
    ShownChart shown(TAxisScale::Linear, {});
    AppendRuns(shown, 1);
    const QRectF plotAlone = shown.chart.Chart()->plotArea();
    EXPECT_FALSE(shown.chart.LegendShown());
    EXPECT_TRUE(shown.chart.LegendTexts().isEmpty());
    EXPECT_EQ(shown.chart.Series()->pen(), QPen(Qt::red, 1));
    EXPECT_EQ(shown.chart.Series()->count(), 100);
    for (std::size_t slot = 1; slot < kNamedRuns; ++slot)
        EXPECT_EQ(shown.chart.LineSeries()[slot]->count(), 0) << slot;

    AppendRuns(shown, 1, 1);
    EXPECT_TRUE(shown.chart.LegendShown());
    EXPECT_EQ(shown.chart.LegendTexts(), (QStringList{LabelOf(0), LabelOf(1)}));
    EXPECT_EQ(shown.chart.LineSeries()[0]->pen().color(), QColor(255, 0, 0));
    EXPECT_EQ(shown.chart.LineSeries()[1]->pen().color(), QColor(0, 114, 178));
    EXPECT_EQ(shown.chart.LineSeries()[1]->count(), 100);

    // Under the plot, inside the chart, covering no data: the plot gave up
    // the room.
    const QRectF legend = shown.chart.LegendRect();
    const QRectF plot = shown.chart.Chart()->plotArea();
    EXPECT_FALSE(legend.intersects(plot));
    EXPECT_GT(legend.top(), plot.bottom());
    EXPECT_TRUE(shown.chart.Chart()->rect().contains(legend));
    EXPECT_LT(plot.height(), plotAlone.height());

    // Back to one line: the single-run look again.
    shown.runs.RemoveLastRun();
    shown.chart.Refresh();
    QApplication::processEvents();
    EXPECT_FALSE(shown.chart.LegendShown());
    EXPECT_EQ(shown.chart.Chart()->plotArea(), plotAlone);
}

TEST(ChartRuns, EachRunHasItsColourAndTheNewestIsDrawnOnTop) {
    ShownChart shown(TAxisScale::Linear, {});
    AppendRuns(shown, 3);
    // A fourth run over the third's line.
    AppendRun(shown, 3, 3.0);
    shown.chart.Refresh();
    QApplication::processEvents();

    const QImage image = RenderChartImage(shown.chart, 1.0);
    const int x = static_cast<int>(shown.chart.Chart()->plotArea().center().x());
    const auto yOf = [&](double value) { return shown.ChartPointOf(50, value + 0.25).y(); };
    EXPECT_LE(ColourDistanceNear(image, x, yOf(1), QColor(255, 0, 0)), 40);
    EXPECT_LE(ColourDistanceNear(image, x, yOf(2), QColor(0, 114, 178)), 40);
    // The third run's orange is under the fourth's bluish green.
    EXPECT_LE(ColourDistanceNear(image, x, yOf(3), QColor(0, 158, 115)), 40);
    EXPECT_GT(ColourDistanceNear(image, x, yOf(3), QColor(230, 159, 0)), 100);
}

TEST(ChartRuns, TheNewestStaysOnTopAsRunsGoOnPastEight) {
    ShownChart shown(TAxisScale::Linear, {});
    AppendRuns(shown, 8);
    // Runs 8, 9 and 10 over run 7's line, each in the colour of its own.
    const QColor colours[] = {QColor(240, 228, 66), QColor(0, 114, 178), QColor(230, 159, 0)};
    for (int run = 8; run <= 10; ++run) {
        SCOPED_TRACE(run);
        AppendRun(shown, run, 8.0);
        shown.chart.Refresh();
        QApplication::processEvents();
        const QImage image = RenderChartImage(shown.chart, 1.0);
        const int x = static_cast<int>(shown.chart.Chart()->plotArea().center().x());
        const double y = shown.ChartPointOf(50, 8.25).y();
        EXPECT_LE(ColourDistanceNear(image, x, y, colours[run - 8]), 40);
        // Where the line is drawn fullest, its colour is the newest run's,
        // run 7's vermilion under it.
        const QColor inkiest = InkiestPixelNear(image, x, y);
        EXPECT_LT(Distance(inkiest, colours[run - 8]), Distance(inkiest, QColor(213, 94, 0)))
            << inkiest.red() << ", " << inkiest.green() << ", " << inkiest.blue();
    }
    ExpectViewDrawsRuns(shown.chart);
}

TEST(ChartRuns, PastEightRunsTheOlderArePaintedPaleAndSummedUpInTheLegend) {
    ShownChart shown(TAxisScale::Linear, {});
    AppendRuns(shown, 12);
    QStringList named;
    for (int run = 4; run < 12; ++run)
        named << LabelOf(run);
    EXPECT_EQ(shown.chart.LegendTexts(), named + QStringList{QStringLiteral("ほか 4 件")});
    // The named ones are the line series; the rest are drawn all the same.
    for (std::size_t run = 0; run < 12; ++run) {
        const QLineSeries* series = shown.chart.SeriesOfRun(run);
        if (run < 4) {
            EXPECT_EQ(series, nullptr) << run;
            continue;
        }
        ASSERT_NE(series, nullptr) << run;
        EXPECT_DOUBLE_EQ(series->at(0).y(), 1.005 + static_cast<double>(run)) << run;
    }
    EXPECT_EQ(shown.chart.DrawnLine(0).size(), 100);
    EXPECT_EQ(shown.chart.DrawnPointCount(), 1200u);

    // In a PNG and in an SVG alike: run 0 is red, thin and pale; run 4,
    // named, is at full strength.
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("runs.svg"));
    ASSERT_TRUE(WriteChartImage(shown.chart, svg, TImageFormat::Svg, 1.0));
    for (const QImage& image : {RenderChartImage(shown.chart, 1.0), DrawnSvg(svg, 1.0)}) {
        const int x = static_cast<int>(shown.chart.Chart()->plotArea().center().x());
        const double y0 = shown.ChartPointOf(50, 1.25).y();
        QColor palest(255, 255, 255);
        for (int row = static_cast<int>(y0) - 1; row <= static_cast<int>(y0) + 1; ++row)
            if (image.pixelColor(x, row).green() < palest.green())
                palest = image.pixelColor(x, row);
        EXPECT_GT(palest.red(), 240);
        EXPECT_GT(palest.green(), 150); // pale: nowhere near the full red of (255, 0, 0)
        EXPECT_LT(palest.green(), 245); // but drawn
        EXPECT_GT(palest.red() - palest.green(), 10);
        EXPECT_LE(ColourDistanceNear(image, x, shown.ChartPointOf(50, 5.25).y(), QColor(204, 121, 167)), 40);
    }
}

TEST(ChartRuns, AfterAThousandRunsTheLegendStillNamesEightAndTheRestAndThePlotKeepsItsRoom) {
    ShownChart shown(TAxisScale::Logarithmic, {});
    for (int run = 0; run < 1000; ++run) {
        shown.StartRun(QStringLiteral("E_D 39 meV・N_D %1e14 ／ E_A 45 meV・N_A 1e10").arg(run));
        for (int T = 10; T <= 1000; T += 10)
            shown.Append(1000.0 / T, (run + 1) * 1e14 / T);
    }
    shown.chart.Refresh();
    QApplication::processEvents();
    const QStringList texts = shown.chart.LegendTexts();
    ASSERT_EQ(texts.size(), 9);
    EXPECT_EQ(texts.front(), QStringLiteral("E_D 39 meV・N_D 992e14 ／ E_A 45 meV・N_A 1e10"));
    EXPECT_EQ(texts.back(), QStringLiteral("ほか 992 件"));
    const QRectF legend = shown.chart.LegendRect();
    const QRectF plot = shown.chart.Chart()->plotArea();
    EXPECT_TRUE(shown.chart.Chart()->rect().contains(legend));
    EXPECT_FALSE(legend.intersects(plot));
    EXPECT_GT(plot.height(), 200);
    // Every entry has a row of its own height, its whole name on it.
    for (int run = 992; run < 1000; ++run) {
        const QRectF entry = shown.chart.LegendEntryRect(TLegendEntry::ForRun(static_cast<std::size_t>(run)));
        EXPECT_GE(entry.height(), 12) << run;
        EXPECT_TRUE(legend.contains(entry)) << run;
    }
}

} // namespace

namespace {

// ------------------------------------------------------ in the window

class RunsInTheWindow : public ::testing::Test {
protected:
    RunsInTheWindow() {
        form.show();
        for (const char* density : {"1e16", "1e14"}) {
            ui.Edit2->setText(QString::fromLatin1(density));
            ui.Button1->click();
        }
        ui.PageControl1->setCurrentWidget(ui.TabSheet1);
        QApplication::processEvents();
    }
    TChartView* ViewOf(TSeries series) const { return ChartViewOf(ui, series); }
    void ClickLegend(TSeries series, const TLegendEntry& entry) {
        TChartView* view = ViewOf(series);
        TLineChart& chart = *view->LineChart();
        const QRectF rect = chart.LegendEntryRect(entry);
        ASSERT_FALSE(rect.isEmpty());
        ClickViewport(*view, view->mapFromScene(chart.Chart()->mapToScene(rect.center())));
    }

    MainWindow form;
    Ui::MainWindow& ui = form.controls();
};

// Each entry names what tells its run apart, the line above them what the
// runs share; an entry's tool tip names its run whole.
TEST_F(RunsInTheWindow, EachRunIsNamedByItsInputsOnEveryChart) {
    const QStringList names{QStringLiteral("E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10"),
                            QStringLiteral("E_D 39 meV・N_D 1e14 ／ E_A 45 meV・N_A 1e10")};
    for (TSeries s : kAllSeries) {
        EXPECT_EQ(form.chart(s).LegendTexts(), (QStringList{QStringLiteral("N_D 1e16"), QStringLiteral("N_D 1e14")}))
            << SeriesName(s);
        EXPECT_EQ(form.chart(s).LegendSharedText(), QStringLiteral("共通: E_D 39 meV ／ E_A 45 meV・N_A 1e10"))
            << SeriesName(s);
        EXPECT_EQ(form.chart(s).LegendToolTips(), names) << SeriesName(s);
    }
}

TEST_F(RunsInTheWindow, ALoadedFileIsARunNamedByTheFileAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("結果 <1>.txt"));
    ASSERT_TRUE(form.saveFile(path));
    ASSERT_TRUE(form.loadFile(path));
    for (TSeries s : kAllSeries)
        EXPECT_EQ(form.chart(s).LegendTexts().last(), QStringLiteral("結果 <1>.txt")) << SeriesName(s);
}

TEST_F(RunsInTheWindow, ClickingALegendEntryHidesThatRunOnAllThreeChartsAndAgainShowsIt) {
    ClickLegend(TSeries::Electrons, TLegendEntry::ForRun(0));
    for (TSeries s : kAllSeries) {
        SCOPED_TRACE(SeriesName(s));
        const TLineChart& chart = form.chart(s);
        EXPECT_FALSE(chart.Runs().Visible(0));
        EXPECT_TRUE(chart.Runs().Visible(1));
        EXPECT_TRUE(chart.DrawnLine(0).isEmpty());
        EXPECT_FALSE(chart.SeriesOfRun(0)->isVisible());
        EXPECT_EQ(ChartPointCount(chart), 200u); // hidden, not gone
        EXPECT_EQ(chart.LegendTexts().size(), 2);
    }
    ClickLegend(TSeries::FermiLevel, TLegendEntry::ForRun(0)); // from another chart
    for (TSeries s : kAllSeries) {
        EXPECT_TRUE(form.chart(s).Runs().Visible(0)) << SeriesName(s);
        EXPECT_TRUE(form.chart(s).SeriesOfRun(0)->isVisible()) << SeriesName(s);
        ExpectViewDrawsRuns(form.chart(s));
    }
}

TEST_F(RunsInTheWindow, TheSummingEntryHidesAndShowsTheOlderRunsTogether) {
    for (int run = 0; run < 8; ++run)
        ui.Button1->click();
    ASSERT_EQ(form.chart(TSeries::Holes).LegendTexts().last(), QStringLiteral("ほか 2 件"));
    ClickLegend(TSeries::Holes, TLegendEntry::ForOlderRuns());
    for (TSeries s : kAllSeries) {
        EXPECT_FALSE(form.chart(s).Runs().Visible(0)) << SeriesName(s);
        EXPECT_FALSE(form.chart(s).Runs().Visible(1)) << SeriesName(s);
        EXPECT_TRUE(form.chart(s).Runs().Visible(2)) << SeriesName(s);
    }
    ClickLegend(TSeries::Holes, TLegendEntry::ForOlderRuns());
    for (TSeries s : kAllSeries)
        EXPECT_TRUE(form.chart(s).Runs().Visible(0) && form.chart(s).Runs().Visible(1)) << SeriesName(s);
}

TEST_F(RunsInTheWindow, TheLastRunLeavesEveryChartAndTheTableAndFieldsShowTheRunBefore) {
    std::unique_ptr<QMenu> menu(ViewOf(TSeries::Holes)->CreateContextMenu());
    QAction* removeLast = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("最後の実行を消す(&R)"))
            removeLast = action;
    ASSERT_NE(removeLast, nullptr);
    ASSERT_TRUE(removeLast->isEnabled());
    removeLast->trigger();

    MainWindow first; // the first run alone
    first.controls().Button1->click();
    for (TSeries s : kAllSeries) {
        SCOPED_TRACE(SeriesName(s));
        EXPECT_EQ(form.chart(s).Runs().Count(), 1u);
        EXPECT_EQ(ChartPoints(form.chart(s)), ChartPoints(first.chart(s)));
        EXPECT_FALSE(form.chart(s).LegendShown());
        ExpectViewDrawsRuns(form.chart(s));
    }
    // The table and the fields are the first run's again.
    EXPECT_EQ(TableTexts(form), TableTexts(first));
    EXPECT_EQ(ui.Edit2->text(), QStringLiteral("1e16"));

    ViewOf(TSeries::Electrons)->RemoveLastRun();
    ViewOf(TSeries::Electrons)->RemoveLastRun(); // none left: nothing happens
    for (TSeries s : kAllSeries)
        EXPECT_EQ(ChartPointCount(form.chart(s)), 0u);
    const MainWindow fresh; // and the table as at start-up
    EXPECT_EQ(TableTexts(form), TableTexts(fresh));
    std::unique_ptr<QMenu> empty(ViewOf(TSeries::Holes)->CreateContextMenu());
    for (QAction* action : empty->actions()) {
        if (action->text() == QStringLiteral("最後の実行を消す(&R)")) {
            EXPECT_FALSE(action->isEnabled());
        }
    }
}

} // namespace

namespace {

// ------------------------------------------------------------- hover

TEST(ChartRunHover, TheTipNamesTheRunOfThePointUnderTheMouse) {
    ShownChart shown(TAxisScale::Logarithmic, {"n", "cm^-3"});
    for (int run = 0; run < 2; ++run) {
        shown.StartRun(LabelOf(run));
        for (int T = 10; T <= 1000; T += 10)
            shown.Append(1000.0 / T, (run ? 1e14 : 1e10) * T);
    }
    shown.chart.Refresh();
    QApplication::processEvents();
    shown.MouseMove(shown.PixelOf(20.0, std::log10(1e14 * 50)) + QPoint(1, 1));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("run 1\nT = 50 K\nn = 5.00e+15 cm^-3"));
    shown.MouseMove(shown.PixelOf(20.0, std::log10(1e10 * 50)) + QPoint(1, -1));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("run 0\nT = 50 K\nn = 5.00e+11 cm^-3"));

    // A hidden run has no tip.
    shown.runs.SetVisible(0, 1, false);
    shown.chart.Refresh();
    shown.MouseMove(shown.PixelOf(20.0, std::log10(1e10 * 50)) + QPoint(1, -1));
    QElapsedTimer clock;
    clock.start();
    while (QToolTip::isVisible() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST(ChartRunHover, AFileNameThatLooksLikeMarkupIsShownAsItIs) {
    ShownChart shown(TAxisScale::Linear, {"Ef", "eV"});
    AppendRuns(shown, 1);
    shown.StartRun(QStringLiteral("<b>太字</b> & <i>x.txt"));
    for (int T = 10; T <= 1000; T += 10)
        shown.Append(1000.0 / T, 5.0);
    shown.chart.Refresh();
    QApplication::processEvents();
    shown.MouseMove(shown.PixelOf(20.0, 5.0));
    ASSERT_TRUE(QToolTip::isVisible());
    QTextDocument shownText;
    shownText.setHtml(QToolTip::text());
    EXPECT_EQ(shownText.toPlainText(), QStringLiteral("<b>太字</b> & <i>x.txt\nT = 50 K\nEf = 5.0000 eV"));
}

TEST(ChartRunHover, TheTipStaysWhileTheMouseRestsOnThePoint) {
    ShownChart shown(TAxisScale::Linear, {"Ef", "eV"});
    AppendRuns(shown, 1);
    const QPoint on = shown.PixelOf(10.0, 1.05);
    shown.MouseMove(on);
    ASSERT_TRUE(QToolTip::isVisible());
    const QString tip = QToolTip::text();
    EXPECT_EQ(tip, QStringLiteral("T = 100 K\nEf = 1.0500 eV")); // one line: no run named

    // The application's own event for a resting mouse comes after a
    // moment; the tip outlives it, and the seconds after.
    shown.Rest(on);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(QToolTip::isVisible()) << clock.elapsed() << " ms";
    }
    EXPECT_EQ(QToolTip::text(), tip);

    shown.MouseMove(on + QPoint(0, 40));
    clock.start();
    while (QToolTip::isVisible() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(QToolTip::isVisible());
}

} // namespace

namespace {

// ------------------------------------------------- no sawtooth, ever

// Every line the chart draws, as given to the painter: the line series it
// shows and, under them, the older runs' lines.
QList<QList<QPointF>> DrawnLines(const TLineChart& chart) {
    QList<QList<QPointF>> lines;
    for (const QLineSeries* series : chart.LineSeries())
        if (series->isVisible() && series->count() > 0)
            lines << series->points();
    const std::size_t older = chart.Runs().Count() > kNamedRuns ? chart.Runs().Count() - kNamedRuns : 0;
    for (std::size_t run = 0; run < older; ++run)
        if (!chart.DrawnLine(run).isEmpty())
            lines << chart.DrawnLine(run);
    return lines;
}

// No segment of any drawn line joins a point of one run to a point of
// another: each segment's two ends are points of one and the same run, and
// every line runs one way across.
void ExpectNoSegmentJoinsTwoRuns(const TLineChart& chart) {
    std::vector<QList<QPointF>> runs;
    for (std::size_t run = 0; run < chart.Runs().Count(); ++run) {
        QList<QPointF> points = DrawablePoints(chart, run);
        for (QPointF& p : points)
            p = QPointF(p.x() * chart.PlotScaleX(), p.y() * chart.PlotScaleY());
        runs.push_back(points);
    }
    const auto sameRun = [&runs](const QPointF& a, const QPointF& b) {
        return std::any_of(runs.begin(), runs.end(),
                           [&](const QList<QPointF>& run) { return run.contains(a) && run.contains(b); });
    };
    int segments = 0;
    for (const QList<QPointF>& line : DrawnLines(chart)) {
        for (qsizetype i = 1; i < line.size(); ++i, ++segments) {
            EXPECT_TRUE(sameRun(line[i - 1], line[i]))
                << "a segment from (" << line[i - 1].x() << ", " << line[i - 1].y() << ") to (" << line[i].x() << ", "
                << line[i].y() << ") joins two runs";
            EXPECT_LT(line[i - 1].x(), line[i].x()) << "the line turns back at " << line[i].x();
        }
    }
    EXPECT_GT(segments, 0);
}

TEST_F(RunsInTheWindow, NoDrawnSegmentJoinsPointsOfTwoRuns) {
    for (TSeries s : kAllSeries) {
        SCOPED_TRACE(SeriesName(s));
        const TLineChart& chart = form.chart(s);
        ASSERT_EQ(chart.Runs().Count(), 2u);
        EXPECT_EQ(DrawnLines(chart).size(), 2);
        ExpectNoSegmentJoinsTwoRuns(chart);
    }
}

TEST_F(RunsInTheWindow, NoDrawnSegmentJoinsTwoRunsOnceOlderRunsArePaintedTogether) {
    // Twelve runs in all, their dopings alternating, a loaded file among
    // them: four are older runs, painted under the named eight.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.txt"));
    ASSERT_TRUE(form.saveFile(path));
    ASSERT_TRUE(form.loadFile(path));
    for (int run = 0; run < 9; ++run) {
        ui.Edit2->setText(run % 2 ? QStringLiteral("1e14") : QStringLiteral("1e17"));
        ui.Button1->click();
    }
    QApplication::processEvents();
    for (TSeries s : kAllSeries) {
        SCOPED_TRACE(SeriesName(s));
        const TLineChart& chart = form.chart(s);
        ASSERT_EQ(chart.Runs().Count(), 12u);
        EXPECT_EQ(DrawnLines(chart).size(), 12);
        ExpectNoSegmentJoinsTwoRuns(chart);
    }
}

} // namespace
