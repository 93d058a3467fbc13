// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/TemperatureSweep.h"

TSweepResult RunSweep(const TDopingInput& doping) {
    TSweepResult sweep;
    sweep.points.reserve(100);
    for (double T = kSweepFirstT; T <= kSweepLastT; T += kSweepStepT) {
        sweep.points.push_back(SolveNeutrality(doping, T));
        sweep.summary.Add(sweep.points.back());
    }
    return sweep;
}
