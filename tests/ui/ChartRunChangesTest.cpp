// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a chart shows after its runs change, read from the screen: a run
// taken back takes its line and its share of the axes with it, cleared
// charts keep nothing of the old picture, hidden runs leave the picture
// and shown ones come back. Each picture is compared pixel for pixel with
// that of a chart given the runs as they are now from the start, and where
// runs are hidden, with where their lines would be.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ScreenPixels.h"
#include "ShownChart.h"
#include "WindowProbe.h"
#include "plot/LegendEntry.h"
#include "plot/RunSet.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

// Run run's 100 points, from 1000/T = 1 to 100 on a slow slope up from
// base: at x = 50 at base + 0.25.
void AppendSlopedRun(ShownChart& shown, std::size_t run, double base) {
    shown.StartRun(QStringLiteral("run %1").arg(run));
    for (int T = 10; T <= 1000; T += 10)
        shown.Append(1000.0 / T, base + 1000.0 / T / 200);
}

// Bases 1, 2, … count: twelve runs are four older ones under eight named.
std::vector<double> Bases(int count) {
    std::vector<double> bases;
    for (int run = 0; run < count; ++run)
        bases.push_back(1.0 + run);
    return bases;
}

// A chart given runs of these bases, those in hidden hidden, from the start.
std::unique_ptr<ShownChart> ChartGivenRuns(const std::vector<double>& bases, const std::vector<std::size_t>& hidden) {
    auto shown = std::make_unique<ShownChart>(TAxisScale::Linear, TQuantity{});
    for (std::size_t run = 0; run < bases.size(); ++run)
        AppendSlopedRun(*shown, run, bases[run]);
    for (std::size_t run : hidden)
        shown->runs.SetVisible(run, run + 1, false);
    shown->chart.Refresh();
    return shown;
}

struct ChangeCase {
    const char* name;
    std::vector<double> before;
    std::vector<std::size_t> hiddenBefore;
    // What the window's commands would do to the runs.
    std::function<void(ShownChart&)> change;
    std::vector<double> after;
    std::vector<std::size_t> hiddenAfter;
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

const ChangeCase kChanges[] = {
    // The twelfth run taken back: the fourth becomes a named line, and the
    // older runs' picture holds three runs, not four.
    {"TakingBackTheTwelfthRun", Bases(12), {}, [](ShownChart& s) { s.runs.RemoveLastRun(); }, Bases(11), {}},
    // The axes fit the runs that are left, not the one taken back.
    {"TakingBackARunFarAboveTheRest",
     {1.0, 2.0, 50.0},
     {},
     [](ShownChart& s) { s.runs.RemoveLastRun(); },
     {1.0, 2.0},
     {}},
    {"TakingBackEveryRun",
     Bases(12),
     {},
     [](ShownChart& s) {
         for (int run = 0; run < 12; ++run)
             s.runs.RemoveLastRun();
     },
     {},
     {}},
    // 「グラフを消去」, then twelve runs over the same ranges in the other
    // order: nothing of the old older runs' picture comes back.
    {"ClearingThenNewRuns",
     Bases(12),
     {},
     [](ShownChart& s) {
         s.runs.Clear();
         s.chart.ResetZoom();
         for (std::size_t run = 0; run < 12; ++run)
             AppendSlopedRun(s, run, 12.0 - static_cast<double>(run));
     },
     {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
     {}},
    {"HidingTheOlderRuns",
     Bases(12),
     {},
     [](ShownChart& s) { s.runs.SetVisible(0, 4, false); },
     Bases(12),
     {0, 1, 2, 3}},
    {"HidingOneOlderRun", Bases(12), {}, [](ShownChart& s) { s.runs.SetVisible(2, 3, false); }, Bases(12), {2}},
    {"ShowingTheOlderRunsAgain",
     Bases(12),
     {0, 1, 2, 3},
     [](ShownChart& s) { s.runs.SetVisible(0, 4, true); },
     Bases(12),
     {}},
};

class ChartRunChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChartRunChanges, LeaveThePictureOfTheRunsAsTheyAreNow) {
    const ChangeCase& c = GetParam();
    const std::unique_ptr<ShownChart> changed = ChartGivenRuns(c.before, c.hiddenBefore);
    const QImage before = OnScreen(changed->view); // painted, older runs' picture and all
    c.change(*changed);
    changed->chart.Refresh();
    const QImage now = OnScreen(changed->view);

    const std::unique_ptr<ShownChart> reference = ChartGivenRuns(c.after, c.hiddenAfter);
    const QImage expected = OnScreen(reference->view);
    ASSERT_GT(PixelsApart(before, expected), 0) << "the change changes nothing to see";
    EXPECT_EQ(PixelsApart(now, expected), 0);

    // Hidden runs are not drawn, shown ones are: at x = 50, on the screen.
    for (std::size_t run = 0; run < c.after.size(); ++run) {
        const QPoint at = changed->PixelOf(50.0, c.after[run] + 0.25);
        const bool hidden = std::find(c.hiddenAfter.begin(), c.hiddenAfter.end(), run) != c.hiddenAfter.end();
        EXPECT_EQ(LineInkNear(now, at.x(), at.y()), !hidden) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartRunChanges, ::testing::ValuesIn(kChanges),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace

namespace {

// ------------------------------------------------------ in the window

// The legend's summing entry hides the older runs while any of them is
// shown, not only while all are: with the first run hidden before it was
// an older one, a click hides the other three.
TEST(ChartRunChangesInTheWindow, TheOlderRunsEntryHidesThemAllWhileAnyOfThemIsShown) {
    MainWindow form;
    Ui::MainWindow& ui = form.controls();
    form.show();
    ui.PageControl1->setCurrentWidget(ui.TabSheet3);
    TChartView& view = *ChartViewOf(ui, TSeries::FermiLevel);
    const TLineChart& chart = *view.LineChart();
    const auto clickLegend = [&](const TLegendEntry& entry) {
        QApplication::processEvents();
        const QRectF rect = chart.LegendEntryRect(entry);
        ASSERT_FALSE(rect.isEmpty());
        ClickViewport(view, view.mapFromScene(chart.Chart()->mapToScene(rect.center())));
    };
    // Four older runs two decades of donors apart, then eight alike.
    for (int run = 0; run < 12; ++run) {
        ui.Edit2->setText(run < 4 ? QStringLiteral("1e%1").arg(10 + 2 * run) : QStringLiteral("1e18"));
        ui.Button1->click();
        if (run == 1)
            clickLegend(TLegendEntry::ForRun(0));
    }
    // Where each older run's line is at 300 K, on the view.
    const auto placeOf = [&](std::size_t run) {
        for (const TChartPoint& p : form.runs().Points(run, IndexOf(TSeries::FermiLevel)))
            if (p.x == 1000.0 / 300.0)
                return view.mapFromScene(chart.Chart()->mapToScene(chart.Chart()->mapToPosition(
                    QPointF(p.x * chart.PlotScaleX(), p.y * chart.PlotScaleY()), chart.Series())));
        ADD_FAILURE() << "no point at 300 K";
        return QPoint();
    };
    const QImage before = OnScreen(view);
    EXPECT_FALSE(LineInkNear(before, placeOf(0).x(), placeOf(0).y()));
    for (std::size_t run = 1; run < 4; ++run)
        EXPECT_TRUE(LineInkNear(before, placeOf(run).x(), placeOf(run).y())) << "run " << run;

    clickLegend(TLegendEntry::ForOlderRuns());
    const QImage after = OnScreen(view);
    for (std::size_t run = 0; run < 4; ++run)
        EXPECT_FALSE(LineInkNear(after, placeOf(run).x(), placeOf(run).y())) << "run " << run;

    // Once all are hidden, the next click shows all four.
    clickLegend(TLegendEntry::ForOlderRuns());
    const QImage again = OnScreen(view);
    for (std::size_t run = 0; run < 4; ++run)
        EXPECT_TRUE(LineInkNear(again, placeOf(run).x(), placeOf(run).y())) << "run " << run;
}

} // namespace
