// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kelvara-fit: a measured n(T) or p(T) fitted with Kelvara's model. See
// FitCommand.h; `kelvara-fit --help` for the options.

#include <iostream>
#include <string>
#include <vector>

#include "cli/FitCommand.h"
#include "platform/Messages.h"

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    UseLanguageOfEnvironment();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunFitCommand(args, std::cout, std::cerr);
}
