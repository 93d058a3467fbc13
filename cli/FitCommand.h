// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// kelvara-fit: the window's 「解析」→「フィット…」 for scripts. A measured
// n(T) or p(T) fitted with the model the options describe; the results
// table (or, with --json, one JSON object) on standard output, the
// messages and warnings on standard error.

#include <iosfwd>
#include <string>
#include <vector>

#include "fit/MeasurementFit.h"

inline constexpr char kFitCommandName[] = "kelvara-fit";

// Exit statuses.
inline constexpr int kFitExitOk = 0;
inline constexpr int kFitExitUnreadable = 1;   // the data file could not be read
inline constexpr int kFitExitUsage = 2;        // a bad option, or bad data
inline constexpr int kFitExitNotConverged = 3; // the fit ran but did not converge

std::string FitUsage();

// The exit status of a fit that ran: 0 when it converged (also with a
// singular covariance or a strong correlation, which are warned about),
// 3 when it did not.
int FitExitStatus(const TFitResult& result);

int RunFitCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
