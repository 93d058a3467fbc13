// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the user is told about a measured-data file that could not be
// taken: why it could not be read, or the first thing wrong in it and the
// line it is on. The window's message box and kelvara-fit say it alike.

#include <string>

#include "results/MeasuredData.h"

// One sentence in the user's language (Tr()), naming the line.
std::string DescribeMeasuredDataProblem(const TMeasuredProblem& problem);

// Why the file could not be read (any outcome but Read): a missing file, a
// folder or pipe, a file too large, a failed read. fileName is the name as
// it is to be shown.
std::string DescribeMeasuredFileFailure(const TFileRead& read, const std::string& fileName);

// What was taken: "40 点（35–400 K）を読み込みました", with the header line
// and the uncertainties when there are.
std::string DescribeMeasuredData(const TMeasuredData& data);
