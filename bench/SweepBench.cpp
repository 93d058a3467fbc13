// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The numeric core on its own: one sweep of 100 temperatures. Goals: the
// default sweep (BM_SweepPoints, BM_RunSweep) at most 1.5 times what it
// cost before every point was checked against the precise solution, and
// a compensated sweep under 精密 (CompensatedPrecise) at most three times
// an uncompensated one (SweepWithModel/Precise).

#include <benchmark/benchmark.h>

#include <functional>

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

// Sweeps doping under model for each round, and counts the bisection
// passes of the last one.
void TimeSweep(benchmark::State& state, const TDopingInput& doping, const TModel& model) {
    int passes = 0;
    for (auto _ : state) {
        const TSweepResult sweep = RunSweep(doping, model);
        passes = 0;
        for (const TCarrierPoint& point : sweep.points)
            passes += point.passes;
        benchmark::DoNotOptimize(sweep);
    }
    state.counters["passes"] = passes;
}

// The sweep alone, as it returns its points.
void BM_SweepPoints(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(RunSweep(kStartup));
}
BENCHMARK(BM_SweepPoints)->Unit(benchmark::kMicrosecond);

// One sweep of the start-up doping under each option alone, and under
// Fermi–Dirac with the precise stop rule together (which should cost at
// most three times the stated sweep, BM_SweepPoints).
void SweepWithModel(benchmark::State& state, const std::function<void(TModel&)>& set) {
    TModel model;
    set(model);
    TimeSweep(state, kStartup, model);
}
BENCHMARK_CAPTURE(SweepWithModel, Si, [](TModel& m) { m = PresetModel(TMaterial::Si); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SweepWithModel, Gap, [](TModel& m) { m.gap = 1.1; })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SweepWithModel, ElectronMass, [](TModel& m) {
    m.electronMass = 1.08;
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SweepWithModel, FermiDirac, [](TModel& m) {
    m.statistics = TStatistics::FermiDirac;
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SweepWithModel, DonorDegeneracy, [](TModel& m) {
    m.donorDegeneracy = 2.0;
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SweepWithModel, AcceptorDegeneracy, [](TModel& m) {
    m.acceptorDegeneracy = 4.0;
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SweepWithModel, Precise, [](TModel& m) {
    m.stopRule = TStopRule::Precise;
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SweepWithModel, FermiDiracPrecise, [](TModel& m) {
    m.statistics = TStatistics::FermiDirac;
    m.stopRule = TStopRule::Precise;
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SweepWithModel, Everything, [](TModel& m) {
    m = PresetModel(TMaterial::Si);
    m.statistics = TStatistics::FermiDirac;
    m.donorDegeneracy = 2.0;
    m.acceptorDegeneracy = 4.0;
    m.stopRule = TStopRule::Precise;
})->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// A compensated sample under 精密 (N_D = N_A, a shallow donor and a deep
// acceptor): at most three times the uncompensated start-up sweep,
// SweepWithModel/Precise.
void CompensatedPrecise(benchmark::State& state, const TDopingInput& doping) {
    TModel model;
    model.stopRule = TStopRule::Precise;
    TimeSweep(state, doping, model);
}
BENCHMARK_CAPTURE(CompensatedPrecise, Equal, MakeDopingInput(45.0, 1e16, 300.0, 1e16))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CompensatedPrecise, ShortBy1e12, MakeDopingInput(45.0, 1e16, 45.0, 1e16 * (1 - 1e-12)))
    ->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The start-up doping with three further species (two donors, one
// acceptor), under each statistics and stop rule.
void ThreeFurtherSpecies(benchmark::State& state, TStatistics statistics, TStopRule rule) {
    TModel model;
    model.statistics = statistics;
    model.stopRule = rule;
    model.donorDegeneracy = 2.0;
    model.furtherDonors = {{52.0, 5e15, 2.0}, {150.0, 2e15, 2.0}};
    model.furtherAcceptors = {{300.0, 3e15, 4.0}};
    TimeSweep(state, kStartup, model);
}
BENCHMARK_CAPTURE(ThreeFurtherSpecies, Boltzmann, TStatistics::Boltzmann, TStopRule::Standard)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ThreeFurtherSpecies, BoltzmannPrecise, TStatistics::Boltzmann, TStopRule::Precise)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ThreeFurtherSpecies, FermiDirac, TStatistics::FermiDirac, TStopRule::Standard)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ThreeFurtherSpecies, FermiDiracPrecise, TStatistics::FermiDirac, TStopRule::Precise)
    ->Unit(benchmark::kMicrosecond);

// The stated model on a compensated sample: most points are rough, so each
// of them is solved precisely as well to say so.
void CompensatedStated(benchmark::State& state) {
    const TDopingInput doping = MakeDopingInput(45.0, 1e16, 300.0, 1e16);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunSweep(doping));
}
BENCHMARK(CompensatedStated)->Unit(benchmark::kMicrosecond);

} // namespace
