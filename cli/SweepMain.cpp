// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kelvara-sweep: the temperature sweep of Kelvara's main window for
// scripts. See SweepCommand.h; `kelvara-sweep --help` for the options.

#include <iostream>
#include <string>
#include <vector>

#include "cli/SweepCommand.h"
#include "platform/Messages.h"

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    // Messages in English or Japanese; what goes to standard output is the
    // same in both.
    UseLanguageOfEnvironment();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunSweepCommand(args, std::cout, std::cerr);
}
