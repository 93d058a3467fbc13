// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The value of --columns: the names of the columns to write, separated by
// commas, in the order to write them ("T,Ef,n,ND+").

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "report/SweepColumns.h"

// The columns, or one sentence (in the user's language) saying what is
// wrong: a name that is none of T, Ef, n, p, ND+, NA-, ni and Ei (as
// written: case tells n from N), an empty one, or one given twice.
std::variant<std::vector<TPointQuantity>, std::string> ParseColumns(std::string_view text);
