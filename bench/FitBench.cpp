// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fit of a measurement on its own: 40 points of the program's own
// n(T) with 3 % noise, under Boltzmann statistics, fitted (always with the
// precise rule) with the several starts, by Levenberg–Marquardt with and
// without geodesic acceleration. Goals: the three-parameter fit within
// 50 ms, the five-parameter fit of two donors and their compensation within
// 1 s.

#include <benchmark/benchmark.h>

#include "fit/MeasurementFit.h"
#include "fit/SyntheticData.h"

namespace {

TFitRequest ThreeParameters() {
    TFitRequest request;
    const TSampleParameters truth = CompensatedDonor();
    request.points = Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 400, 40), 0.03, 11);
    request.start = truth;
    request.start.E_D1 *= 2.0; // a start as far off as the fit must cope with
    request.start.N_D1 *= 0.1;
    request.start.N_A1 *= 10.0;
    request.free = {kE_D1, kN_D1, kN_A1};
    return request;
}

void Fit(benchmark::State& state, const TFitRequest& request, TFitStep step) {
    TFitResult result;
    for (auto _ : state) {
        result = FitMeasurement(request, step);
        benchmark::DoNotOptimize(result);
    }
    if (result.outcome != TFitOutcome::Fitted)
        state.SkipWithError("the fit did not converge");
    state.counters["starts"] = result.startsTried;
    state.counters["iterations"] = result.iterations;
    state.counters["evaluations"] = static_cast<double>(result.evaluations);
}

void BM_FitThreeParameters(benchmark::State& state) { Fit(state, ThreeParameters(), TFitStep::LevenbergMarquardt); }
BENCHMARK(BM_FitThreeParameters)->Unit(benchmark::kMillisecond);

void BM_FitThreeParametersAccelerated(benchmark::State& state) {
    Fit(state, ThreeParameters(), TFitStep::GeodesicAcceleration);
}
BENCHMARK(BM_FitThreeParametersAccelerated)->Unit(benchmark::kMillisecond);

// 4H-SiC's nitrogen on its two sites and the aluminium that compensates
// it: five free parameters, 40 points from 40 to 600 K, the start 2× and
// 10× off; the starts are 26 (each pair of spread levels for the two free
// levels, from the user's densities and from the data's).
TFitRequest FiveParameters() {
    TFitRequest request;
    const TSampleParameters truth = NitrogenOnTwoSites();
    request.points = Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 600, 40), 0.03, 7);
    request.start = truth;
    request.start.E_D1 *= 2.0;
    request.start.N_D1 *= 10.0;
    request.start.model.furtherDonors[0].level *= 2.0;
    request.start.model.furtherDonors[0].density *= 10.0;
    request.start.N_A1 *= 0.1;
    request.free = {kE_D1, kN_D1, kE_D2, kN_D2, kN_A1};
    return request;
}

void BM_FitFiveParametersTwoDonors(benchmark::State& state) {
    Fit(state, FiveParameters(), TFitStep::LevenbergMarquardt);
}
BENCHMARK(BM_FitFiveParametersTwoDonors)->Unit(benchmark::kMillisecond);

void BM_FitFiveParametersTwoDonorsAccelerated(benchmark::State& state) {
    Fit(state, FiveParameters(), TFitStep::GeodesicAcceleration);
}
BENCHMARK(BM_FitFiveParametersTwoDonorsAccelerated)->Unit(benchmark::kMillisecond);

} // namespace
