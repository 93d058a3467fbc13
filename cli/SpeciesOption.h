// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The value of --donor and --acceptor, a further species after the first
// of its kind: LEVEL:DENSITY[:DEGENERACY], the level in meV from its band's
// edge, the density in cm^-3 and the degeneracy factor (1 when left out),
// numbers written as the doping options' ('.' as the decimal separator).

#include <string>
#include <string_view>
#include <variant>

#include "carriers/Model.h"
#include "carriers/TemperatureGrid.h"

// How many of each option the command line takes: the model's further species.
inline constexpr std::size_t kMostSpeciesOptions = kMaxFurtherSpecies;

// The species, or one line (in the user's language) naming the option
// and the value and saying what is wrong with it: not of the form, a part
// that is not a number, a level outside the band gap of model at any
// temperature of grid, a negative density, or a degeneracy factor outside
// (0, 100], by the same rules as the first species' fields and the
// degeneracy options. donor: --donor's, else --acceptor's.
std::variant<TImpurity, std::string> ParseSpecies(std::string_view text, bool donor, const TModel& model,
                                                  const TTemperatureGrid& grid);
