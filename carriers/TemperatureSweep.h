// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "carriers/NeutralitySolver.h"
#include "carriers/ResultRows.h"
#include "carriers/SweepSummary.h"

// The temperatures visited: 10, 20, ... 1000 K, row r standing for 10 r K.
inline constexpr double kSweepFirstT = 10.0;
inline constexpr double kSweepStepT = 10.0;
inline constexpr double kSweepLastT = 1000.0;

// Solves at every temperature and sends each point to the three series at
// x = 1000/T and to table row T/10. Cell texts use decimalSeparator.
// Returns which temperatures were not solved, or only roughly.
TSweepSummary RunSweep(const TDopingInput& doping, TResultRowSink& sink, char decimalSeparator = '.');
