// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The temperature sweep behind 「実 行」: the solver at every temperature of
// the run, as plain points. What becomes of them (table texts, chart
// points, sentences) is the report library's business.

#include <vector>

#include "carriers/Model.h"
#include "carriers/NeutralitySolver.h"
#include "carriers/SweepSummary.h"
#include "carriers/TemperatureGrid.h"

// Every point carries its intrinsic density and level (ni, Ei) besides
// what the solver gave it.
struct TSweepResult {
    std::vector<TCarrierPoint> points; // one per temperature, coldest first
    TSweepSummary summary;             // which of them not to take at face value, and why
};

// Solves at T = 10, 20, ... 1000 K. The temperature is a double stepped by
// adding 10.0, so every T is exactly the whole number it names.
TSweepResult RunSweep(const TDopingInput& doping);

// Solves at every temperature of the grid under the model. The stated
// model on the default grid is exactly RunSweep(doping).
TSweepResult RunSweep(const TDopingInput& doping, const TModel& model, const TTemperatureGrid& grid = {});
