// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The numeric core on its own: one sweep of 100 temperatures.

#include <benchmark/benchmark.h>

#include "carriers/TemperatureSweep.h"
#include "report/SweepReport.h"

namespace {

const TDopingInput kStartup = MakeDopingInput(39.0, 1e16, 45.0, 1e10);

// Keeps nothing, but makes sure the texts are really produced.
class DiscardingOutput final : public TResultRowSink {
public:
    void AppendPoint(TSeries, double x, double y) override { benchmark::DoNotOptimize(x + y); }
    void WriteCell(TColumn, int, const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

void BM_SolveHundredTemperatures(benchmark::State& state) {
    int passes = 0;
    for (auto _ : state) {
        passes = 0;
        for (double T = kSweepFirstT; T <= kSweepLastT; T += kSweepStepT) {
            const TCarrierPoint point = SolveNeutrality(kStartup, T);
            passes += point.passes;
            benchmark::DoNotOptimize(point);
        }
    }
    state.counters["passes"] = passes;
}
BENCHMARK(BM_SolveHundredTemperatures)->Unit(benchmark::kMicrosecond);

// What a press costs before any widget is touched: solving plus the table texts.
void BM_RunSweep(benchmark::State& state) {
    DiscardingOutput output;
    for (auto _ : state)
        ShowSweep(RunSweep(kStartup), output, '.');
}
BENCHMARK(BM_RunSweep)->Unit(benchmark::kMicrosecond);

// The sweep alone, as it returns its points.
void BM_SweepPoints(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(RunSweep(kStartup));
}
BENCHMARK(BM_SweepPoints)->Unit(benchmark::kMicrosecond);

} // namespace
