// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the user is told after a load: how much of the file was taken and
// what the rows that the file did not fill show instead. The window's
// status line shows it.

#include <string>

#include "results/ResultFile.h"

// One or two sentences in the user's language (Tr()), UTF-8.
std::string DescribeLoad(const TLoadedResults& loaded);

// Whether the temperatures read from the file are those of a computation,
// 10, 20, … K in the file's order (the rows the file did not fill, which
// repeat its last values, aside). A file saved from another temperature
// grid is loaded as any other, each record where its row's temperature
// would be: then the user is told so.
bool OnTheStatedGrid(const TLoadedResults& loaded);
// The sentence that says so (Tr()), UTF-8; empty for a file on the grid.
std::string DescribeLoadedTemperatures(const TLoadedResults& loaded);
