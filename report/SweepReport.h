// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A sweep as the user reads it: each point as a table row and three chart
// points, and the sentences that say how well it was solved. The window's
// status line and the command line's warnings are the same texts.

#include <string>
#include <vector>

#include "carriers/Model.h"
#include "carriers/TemperatureSweep.h"
#include "report/ResultRows.h"

// Sends point r (1-based) to table row r and to the three series at
// x = 1000/T, the temperature as a whole number (the table's picture) and
// the rest as the table's number text with decimalSeparator. A temperature
// that is not a whole number (a command-line grid's) is written as the
// other numbers are, so that it is not rounded away.
void ShowSweep(const TSweepResult& sweep, TResultRowSink& sink, char decimalSeparator);

// Why point k (0-based) of the sweep is not to be taken at face value
// (TSweepSummary::Hollow), in one sentence for its table row's tip
// (「概算の点です（…）」); "" for a point solved. ShowSweep flags each such
// row with it.
std::string FlaggedPointWords(const TSweepSummary& summary, std::size_t k);

// Runs of sweep temperatures step apart as "10–90、200、300–320 K" (a
// no-break space before the K); empty for none.
std::string TemperatureRanges(const std::vector<double>& temperatures, double step = kSweepStepT);

// One line per kind of flagged point, for a warning; none when all is well:
// unsolved, without a sign change, not computable, rough, and (Boltzmann
// statistics) within 3 kT of a band edge, in that order.
std::vector<std::string> SweepWarnings(const TSweepSummary& summary);

// The status line after a run: how many temperatures were solved, the
// model when it is not the stated one (DescribeModel), then the warnings,
// one per line.
std::string DescribeSweep(const TSweepSummary& summary, const TModel& model = {}, char decimalSeparator = '.');
