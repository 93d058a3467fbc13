// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// kelvara-fit's command line, read into plain options: the measured-data
// file, every model option of kelvara-sweep (read by the same reader,
// SweepArguments.h), and the fit's own: --free, --carrier, --range,
// --hall-factor and --json.

#include <limits>
#include <string>
#include <vector>

#include "cli/SweepArguments.h"
#include "fit/FitParameters.h"

// The doping options' values when not given: the window's start-up inputs,
// the starting values of the parameters set free.
inline constexpr double kFitStartE_D1 = 39.0;
inline constexpr double kFitStartN_D1 = 1e16;
inline constexpr double kFitStartE_A1 = 45.0;
inline constexpr double kFitStartN_A1 = 1e10;

struct TFitOptions {
    std::string dataPath;
    TSweepOptions sample; // doping (the start and held values) and model
    std::vector<TParameter> free;
    TCarrier carrier = TCarrier::Electrons;
    double lowestT = 0.0;
    double highestT = std::numeric_limits<double>::infinity();
    double hallFactor = 1.0;
    bool json = false;
};

struct TParsedFitArguments {
    TSweepCommand command = TSweepCommand::Sweep; // Sweep: fit
    TFitOptions options;
    std::string error; // one line naming the option; empty when all is well
};

// args: the arguments after the program name. --help and --version win
// wherever they stand. DATA and --free are required; the free parameters
// must be of species the model has.
TParsedFitArguments ParseFitArguments(const std::vector<std::string>& args);

// The sample a fit starts from: the doping, the model and the Hall factor.
TSampleParameters StartOf(const TFitOptions& options);
