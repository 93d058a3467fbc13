// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// kelvara-sweep's command run in the test's own process: its arguments,
// exit status and both output streams, for the command-line tests.

#include <sstream>
#include <string>
#include <vector>

#include "cli/SweepCommand.h"

using Args = std::vector<std::string>;

// The window's start-up inputs.
inline const Args kStartup = {"--donor-level",    "39", "--donor-density",    "1e16",
                              "--acceptor-level", "45", "--acceptor-density", "1e10"};

// args with more after them.
inline Args With(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline Outcome Sweep(const Args& args) {
    std::ostringstream out;
    std::ostringstream err;
    Outcome outcome;
    outcome.status = RunSweepCommand(args, out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

// The lines of a text, without their line ends.
inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
