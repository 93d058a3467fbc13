// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The value of --temperatures, START:STOP:STEP in kelvins, numbers written
// as the doping options' ('.' as the decimal separator).

#include <string>
#include <string_view>
#include <variant>

#include "carriers/TemperatureGrid.h"

// The limits of a grid the command line accepts.
inline constexpr double kHighestTemperature = 10000.0; // [K]
inline constexpr std::size_t kMostTemperatures = 100000;

// The grid, or one sentence (in the user's language) saying what is wrong with the text
// (quoting it with control characters escaped). Every temperature lies in
// (0, kHighestTemperature]; STOP >= START; STEP > 0; at most
// kMostTemperatures of them.
std::variant<TTemperatureGrid, std::string> ParseTemperatureGrid(std::string_view text);
