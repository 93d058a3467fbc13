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
