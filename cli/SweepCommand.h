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

std::string SweepUsage();

// Runs the whole command: output on out (or into the -o file), messages
// and warnings on err. Returns the exit status.
int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
