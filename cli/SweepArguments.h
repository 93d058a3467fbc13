// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// kelvara-sweep's command line, read into plain options.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "carriers/Model.h"
#include "carriers/TemperatureSweep.h"
#include "report/SweepColumns.h"

struct TSweepOptions {
    double E_D1 = 0.0;      // donor ionisation energy [meV]
    double N_D1 = 0.0;      // donor density [cm^-3]
    double E_A1 = 0.0;      // acceptor ionisation energy [meV]
    double N_A1 = 0.0;      // acceptor density [cm^-3]
    std::string outputPath; // empty: standard output (also for "-o -")
    bool table = false;     // the table's texts instead of the result file
    TModel model;           // the stated model unless options change it
    TTemperatureGrid grid;  // 10:1000:10 unless --temperatures changes it
    // --columns: the columns to write, in order; empty: the stated table
    // (the four columns, the stated headers in every language).
    std::optional<std::vector<TPointQuantity>> columns;
};

enum class TSweepCommand { Sweep, Help, Version };

struct TParsedArguments {
    TSweepCommand command = TSweepCommand::Sweep;
    TSweepOptions options;
    std::string error; // one line naming the option; empty when all is well
};

// args: the arguments after the program name. --help and --version win
// wherever they stand. Every doping option is required and parsed with the
// window's strict number parsing ('.' as the decimal separator);
// "--name value" and "--name=value" both work, as do "-o FILE" and "-oFILE";
// "-o -" is standard output, and an empty or '='-prefixed FILE an error.
// The model options start from --material's set (the stated one when it is
// not given); --gap, --gap0, --alpha, --beta, --electron-mass and
// --hole-mass change it into カスタム. --gap sets a constant gap, and any of
// --gap0, --alpha and --beta Varshni's (all three from the stated material,
// which has none); the two kinds do not mix. --donor and --acceptor
// (SpeciesOption.h), each up to eight times, add species after the first
// of their kind, in the order given; all are read after the model.
TParsedArguments ParseSweepArguments(const std::vector<std::string>& args);

// Another command that takes every model option of kelvara-sweep
// (kelvara-fit) reads them with the same reader, and its own options
// beside them. The model's options mean the same in both, and their
// messages are the same.
struct TOtherCommandOptions {
    std::vector<std::string> withValue;    // its options that take a value ("--free")
    std::vector<std::string> withoutValue; // and those that do not ("--json")
    // Takes one of them (value empty for one without a value); "" when all
    // is well, else the one line naming what is wrong.
    std::function<std::string(const std::string& name, const std::string& value)> take;
    // Takes an argument that is no option (a file name); "" or the line.
    std::function<std::string(const std::string& word)> takeOperand;
    // The doping options' values when they are not given (they are the
    // starting values there, and need not all be given).
    double E_D1 = 0.0, N_D1 = 0.0, E_A1 = 0.0, N_A1 = 0.0;
};

// The model and doping options as ParseSweepArguments reads them, without
// kelvara-sweep's -o, --table and --temperatures, and with the other
// command's options. The gap is not checked against any temperature here:
// the command checks it at its own.
TParsedArguments ParseModelArguments(const std::vector<std::string>& args, const TOtherCommandOptions& other);
