// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One press of "実 行" on the real window (offscreen), including the table
// and the redraw of all three charts, on a fresh window and on one that
// already holds 100 earlier runs (10 000 points per series).

#include <benchmark/benchmark.h>

#include "OffscreenBenchmarkMain.h"

#include <QApplication>
#include <QChartView>
#include <QTableWidget>

#include <memory>

#include "plot/RunSet.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

void PressAndRedraw(MainWindow& form) {
    Ui::MainWindow& ui = form.controls();
    ui.Button1->click();
    // Paint every chart and the table, visible page or not.
    for (QWidget* widget : {static_cast<QWidget*>(ui.Chart1), static_cast<QWidget*>(ui.Chart2),
                            static_cast<QWidget*>(ui.Chart3), static_cast<QWidget*>(ui.StringGrid1)})
        benchmark::DoNotOptimize(widget->grab());
}

void BM_PressOnFreshWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<MainWindow>();
        form->show();
        QApplication::processEvents();
        state.ResumeTiming();
        PressAndRedraw(*form);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PressOnFreshWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PressAfterHundredRuns(benchmark::State& state) {
    MainWindow form;
    form.show();
    for (int run = 0; run < 100; ++run)
        form.controls().Button1->click();
    QApplication::processEvents();
    // Each timed press adds another 100 points; 20 of them move the window
    // from 10 000 to 12 000 points per series.
    for (auto _ : state)
        PressAndRedraw(form);
    state.counters["points"] = static_cast<double>(form.runs().PointCount(IndexOf(TSeries::Electrons)));
}
BENCHMARK(BM_PressAfterHundredRuns)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
