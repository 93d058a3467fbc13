// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/TemperatureSweep.h"

#include "carriers/ModelNeutrality.h"

namespace {

// The point at T, checked (SolveAndCheck) and counted.
void Take(TSweepResult& sweep, const TDopingInput& doping, double T, const TModel& model) {
    TCheckedPoint checked = SolveAndCheck(doping, T, model);
    checked.point.ni = checked.check.ni;
    checked.point.Ei = checked.check.Ei;
    sweep.summary.Add(checked.point, checked.check);
    sweep.points.push_back(checked.point);
}

} // namespace

TSweepResult RunSweep(const TDopingInput& doping) {
    TSweepResult sweep;
    sweep.points.reserve(100);
    sweep.summary.standing.reserve(100);
    for (double T = kSweepFirstT; T <= kSweepLastT; T += kSweepStepT)
        Take(sweep, doping, T, TModel{});
    return sweep;
}

TSweepResult RunSweep(const TDopingInput& doping, const TModel& model, const TTemperatureGrid& grid) {
    if (IsStatedModel(model) && grid == TTemperatureGrid{})
        return RunSweep(doping);
    TSweepResult sweep;
    sweep.summary.step = grid.step;
    const std::size_t count = grid.Count();
    sweep.points.reserve(count);
    sweep.summary.standing.reserve(count);
    for (std::size_t k = 0; k < count; ++k)
        Take(sweep, doping, grid.At(k), model);
    return sweep;
}
