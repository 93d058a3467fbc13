// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The charts under load, offscreen: one press of 「実 行」 on a fresh window
// and on windows whose charts already hold 10 000 and 100 000 points per
// series (100 and 1000 runs); what each kept run costs in memory; and, on a
// chart of 10 000 points, one hover (the tip of the nearest point) and one
// zoom (a dragged rectangle, then the repaint).
//
// The goal: a press at 1000 runs costs at most 1.5 times a press on a fresh
// window (compare BM_PressWithPointsPerSeries/100000 with
// BM_PressOnFreshWindow), and a kept run a bounded number of bytes
// (BM_MemoryPerKeptRun's bytes_per_run). Taking the last run back at 1000
// runs, and bringing it (or all 1000 after 「グラフを消去」) back, costs no
// more than a press there (BM_TakeBackAtThousandRuns,
// BM_UndoTakingBackAtThousandRuns, BM_UndoClearingAtThousandRuns).

#include <benchmark/benchmark.h>

#include "OffscreenBenchmarkMain.h"

#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QMouseEvent>
#include <QTableWidget>

#include <malloc.h>

#include <memory>

#include "plot/RunSet.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

// A press as the user gets it: the handler, the event loop's turn (layouts
// and the charts' redraws), and a paint of the three charts and the table.
void PressAndPaint(MainWindow& form) {
    Ui::MainWindow& ui = form.controls();
    ui.Button1->click();
    QApplication::processEvents();
    for (QWidget* widget : {static_cast<QWidget*>(ui.Chart1), static_cast<QWidget*>(ui.Chart2),
                            static_cast<QWidget*>(ui.Chart3), static_cast<QWidget*>(ui.StringGrid1)})
        benchmark::DoNotOptimize(widget->grab());
}

// A window after runs presses of slowly rising donor density, the last
// density left in the field for further presses.
std::unique_ptr<MainWindow> WindowAfterRuns(int runs) {
    auto form = std::make_unique<MainWindow>();
    form->show();
    for (int run = 0; run < runs; ++run) {
        form->controls().Edit2->setText(QString::number(1e16 * (1.0 + run / 1000.0), 'g', 6));
        form->controls().Button1->click();
    }
    QApplication::processEvents();
    return form;
}

void BM_PressOnFreshWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = WindowAfterRuns(0);
        state.ResumeTiming();
        PressAndPaint(*form);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PressOnFreshWindow)->Unit(benchmark::kMillisecond)->Iterations(30);

// Each timed press adds 100 points more, 2 % of the smaller load at most.
// The runs differ in their donor density, so that every one is a line of
// its own in the picture and the axes stay as they are.
void BM_PressWithPointsPerSeries(benchmark::State& state) {
    const auto form = WindowAfterRuns(static_cast<int>(state.range(0) / 100));
    for (auto _ : state)
        PressAndPaint(*form);
    state.counters["points"] = static_cast<double>(form->runs().PointCount(IndexOf(TSeries::Electrons)));
    state.counters["runs"] = static_cast<double>(form->runs().Count());
}
BENCHMARK(BM_PressWithPointsPerSeries)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);

// The worst press at 1000 runs: its line reaches beyond the axes, which
// fit themselves anew, so the older runs' picture is painted again whole,
// on each of the three charts. Every press has ten times the donors of the
// one before.
void BM_PressThatRefitsTheAxesAtThousandRuns(benchmark::State& state) {
    const auto form = WindowAfterRuns(1000);
    double donors = 1e16;
    for (auto _ : state) {
        state.PauseTiming();
        donors *= 10;
        form->controls().Edit2->setText(QString::number(donors, 'g', 3));
        state.ResumeTiming();
        PressAndPaint(*form);
    }
}
BENCHMARK(BM_PressThatRefitsTheAxesAtThousandRuns)->Unit(benchmark::kMillisecond)->Iterations(10);

// The heap a kept run takes, over all three charts and the window's own
// record of it: the growth in bytes in use (mallinfo2) over 1000 presses,
// after the first 100 have set up everything a press needs once.
void BM_MemoryPerKeptRun(benchmark::State& state) {
    constexpr int kRuns = 1000;
    for (auto _ : state) {
        auto form = WindowAfterRuns(100);
        malloc_trim(0);
        const std::size_t before = mallinfo2().uordblks;
        for (int run = 0; run < kRuns; ++run)
            form->controls().Button1->click();
        QApplication::processEvents();
        const std::size_t after = mallinfo2().uordblks;
        state.counters["bytes_per_run"] =
            (static_cast<double>(after) - static_cast<double>(before)) / static_cast<double>(kRuns);
        state.counters["runs"] = static_cast<double>(form->runs().Count());
    }
}
BENCHMARK(BM_MemoryPerKeptRun)->Unit(benchmark::kMillisecond)->Iterations(1);

// The handler, the event loop's turn and a paint, as for a press.
template <typename Command>
void CommandAndPaint(MainWindow& form, Command command) {
    command();
    QApplication::processEvents();
    Ui::MainWindow& ui = form.controls();
    for (QWidget* widget : {static_cast<QWidget*>(ui.Chart1), static_cast<QWidget*>(ui.Chart2),
                            static_cast<QWidget*>(ui.Chart3), static_cast<QWidget*>(ui.StringGrid1)})
        benchmark::DoNotOptimize(widget->grab());
}

// 「最後の実行を消す」 at 1000 runs: the table and the fields go back to the
// run before, and every chart draws one run fewer.
void BM_TakeBackAtThousandRuns(benchmark::State& state) {
    const auto form = WindowAfterRuns(1000);
    for (auto _ : state) {
        CommandAndPaint(*form, [&] { form->removeLastRun(); });
        state.PauseTiming();
        CommandAndPaint(*form, [&] { form->undoTakingBack(); });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TakeBackAtThousandRuns)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UndoTakingBackAtThousandRuns(benchmark::State& state) {
    const auto form = WindowAfterRuns(1000);
    for (auto _ : state) {
        state.PauseTiming();
        CommandAndPaint(*form, [&] { form->removeLastRun(); });
        state.ResumeTiming();
        CommandAndPaint(*form, [&] { form->undoTakingBack(); });
    }
}
BENCHMARK(BM_UndoTakingBackAtThousandRuns)->Unit(benchmark::kMillisecond)->Iterations(20);

// All 1000 runs back after 「グラフを消去」.
void BM_UndoClearingAtThousandRuns(benchmark::State& state) {
    const auto form = WindowAfterRuns(1000);
    for (auto _ : state) {
        state.PauseTiming();
        CommandAndPaint(*form, [&] { form->clearCharts(); });
        state.ResumeTiming();
        CommandAndPaint(*form, [&] { form->undoTakingBack(); });
    }
    state.counters["runs"] = static_cast<double>(form->runs().Count());
}
BENCHMARK(BM_UndoClearingAtThousandRuns)->Unit(benchmark::kMillisecond)->Iterations(10);

// The electron chart in front, after 100 runs of different doping, so the
// line is thick with points of equal x.
struct LoadedChart {
    std::unique_ptr<MainWindow> form = std::make_unique<MainWindow>();
    TChartView* view;
    TLineChart* chart;

    LoadedChart() {
        Ui::MainWindow& ui = form->controls();
        form->show();
        ui.PageControl1->setCurrentWidget(ui.TabSheet1);
        for (int run = 0; run < 100; ++run) {
            ui.Edit2->setText(QString::number(1e14 * (1 + run)));
            ui.Button1->click();
        }
        QApplication::processEvents();
        view = ui.Chart1;
        chart = view->LineChart();
    }
    QPoint PixelOf(const QPointF& plotted) const {
        return view->mapFromScene(chart->Chart()->mapToScene(chart->Chart()->mapToPosition(plotted)));
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) const {
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
};

void BM_HoverOnTenThousandPoints(benchmark::State& state) {
    LoadedChart loaded;
    const QList<QPointF> drawn = loaded.chart->Series()->points();
    // Alternate between two points on the line, so each hover finds a new one.
    const QPoint at[] = {loaded.PixelOf(drawn[drawn.size() / 3]), loaded.PixelOf(drawn[drawn.size() * 2 / 3])};
    int i = 0;
    for (auto _ : state) {
        loaded.Send(QEvent::MouseMove, at[i++ % 2], Qt::NoButton, Qt::NoButton);
        QApplication::processEvents();
    }
    state.counters["points"] = static_cast<double>(loaded.chart->Runs().PointCount(loaded.chart->Line()));
}
BENCHMARK(BM_HoverOnTenThousandPoints)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_ZoomOnTenThousandPoints(benchmark::State& state) {
    LoadedChart loaded;
    const QRectF area = loaded.chart->Chart()->plotArea();
    const QPoint from = loaded.view->mapFromScene(loaded.chart->Chart()->mapToScene(area.topLeft())) + QPoint(5, 5);
    const QPoint to = loaded.view->mapFromScene(loaded.chart->Chart()->mapToScene(area.center()));
    for (auto _ : state) {
        loaded.Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        loaded.Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        loaded.Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
        benchmark::DoNotOptimize(loaded.view->grab());
        state.PauseTiming();
        loaded.view->ResetZoom();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ZoomOnTenThousandPoints)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
