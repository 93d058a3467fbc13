// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The further donor and acceptor species (after the first of each kind,
// which are the four doping fields): each one's level, density and
// degeneracy factor as the user gives them, the values they take and how a
// message names them, for the 「詳細設定」 dialog's table and the command
// line alike. A level and a density take the doping fields' rules
// (report/DopingFields.h: a level in the gap at every temperature swept, a
// density not negative), a degeneracy factor the 縮退因子 fields' (above 0,
// at most 100). The species as typed (TSpeciesText) are part of what the
// model builder takes (report/ModelFields.h).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "carriers/Model.h"
#include "carriers/TemperatureGrid.h"
#include "report/ModelFields.h"

// Species number is that of its kind, counting the four fields' species
// as 1: the first further donor is donor 2. As a message and the dialog's
// table name a part, in the user's language: 「ドナー準位 E_D2」,
// 「アクセプタ密度 N_A3」, 「ドナーの縮退因子 g_D2」.
std::string SpeciesPartName(TSpeciesKind kind, std::size_t number, TSpeciesPart part);
// The symbol alone: "E_D2", "N_A3", "g_D2".
std::string SpeciesPartSymbol(TSpeciesKind kind, std::size_t number, TSpeciesPart part);
// Its unit: "meV", "cm^-3", "" for the degeneracy factor.
const char* SpeciesPartUnit(TSpeciesPart part);

// One part's value, or why it is refused ("'abc' は浮動小数点数ではありません",
// "'-1' は 0 以上の数にしてください"), for a sweep over grid with model (the
// gap a level must lie in). An empty text is no number, in every part.
TFieldReading ReadSpeciesPart(TSpeciesKind kind, TSpeciesPart part, const TSpeciesPartText& text, char decimalSeparator,
                              const TModel& model, const TTemperatureGrid& grid);

// A whole species, or its first bad part in the order level, density,
// degeneracy and why.
struct TSpeciesReading {
    std::optional<TImpurity> species;
    std::optional<TSpeciesPart> part; // the part at fault
    std::string problem;              // without the part's name
};
TSpeciesReading ReadSpecies(const TSpeciesText& text, char decimalSeparator, const TModel& model,
                            const TTemperatureGrid& grid);

// The species of a kind in the model's lists (furtherDonors or furtherAcceptors).
const std::vector<TImpurity>& FurtherSpecies(const TModel& model, TSpeciesKind kind);
std::vector<TImpurity>& FurtherSpecies(TModel& model, TSpeciesKind kind);
