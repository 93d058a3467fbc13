// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/TemperatureSweep.h"

#include "carriers/ModelNeutrality.h"

TSweepResult RunSweep(const TDopingInput& doping) {
    TSweepResult sweep;
    sweep.points.reserve(100);
    for (double T = kSweepFirstT; T <= kSweepLastT; T += kSweepStepT) {
        sweep.points.push_back(SolveNeutrality(doping, T));
        sweep.summary.Add(sweep.points.back());
    }
    return sweep;
}

TSweepResult RunSweep(const TDopingInput& doping, const TModel& model, const TTemperatureGrid& grid) {
    if (IsStatedModel(model) && grid == TTemperatureGrid{})
        return RunSweep(doping);
    TSweepResult sweep;
    sweep.summary.step = grid.step;
    const std::size_t count = grid.Count();
    sweep.points.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        sweep.points.push_back(SolveNeutrality(doping, grid.At(k), model));
        sweep.summary.Add(sweep.points.back());
    }
    return sweep;
}
