// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// kelvara-sweep: the window's 「実 行」 and 「保存」 for scripts. The same
// sweep, the same table texts and the same result file, with no window.
// Everything but the process itself lives here so it can be tested in
// place.

#include <iosfwd>
#include <string>
#include <vector>

inline constexpr char kSweepCommandName[] = "kelvara-sweep";

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // the sweep ran but its output could not be written
inline constexpr int kExitUsage = 2;  // a bad, missing or unknown option

struct TSweepOptions {
    double E_D1 = 0.0;      // donor ionisation energy [meV]
    double N_D1 = 0.0;      // donor density [cm^-3]
    double E_A1 = 0.0;      // acceptor ionisation energy [meV]
    double N_A1 = 0.0;      // acceptor density [cm^-3]
    std::string outputPath; // empty: standard output
    bool table = false;     // the table's texts instead of the result file
};

enum class TSweepCommand { Sweep, Help, Version };

struct TParsedArguments {
    TSweepCommand command = TSweepCommand::Sweep;
    TSweepOptions options;
    std::string error; // one line naming the option; empty when all is well
};

// args: the arguments after the program name. Every doping option is
// required and parsed with the window's strict number parsing ('.' as the
// decimal separator); "--name value" and "--name=value" both work.
TParsedArguments ParseSweepArguments(const std::vector<std::string>& args);

std::string SweepUsage();

// Runs the whole command: output on out (or into the -o file), messages
// and warnings on err. Returns the exit status.
int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
