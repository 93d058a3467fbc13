// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The model in words, as the user reads it after a run: the window's status
// line, the command line's standard error and the line under a saved
// chart's title all say the same thing.

#include <string>
#include <vector>

#include "carriers/Model.h"

// "" for the stated model (IsStatedModel): nothing is said then. Otherwise
// one line, "モデル: " and the parts that are not the stated model's,
// joined by "、": the material always ("Si（Eg(T)）", "カスタム（Eg 1.2 eV、
// mₑ 0.3、mₕ 0.5）", "標準の物質"), then "フェルミ・ディラック",
// "g_D = 2", "g_A = 4", the further species (FurtherSpeciesCount) and
// "精密" where chosen. Numbers as the table writes them, with
// decimalSeparator.
std::string DescribeModel(const TModel& model, char decimalSeparator = '.');

// The further species in a few words: "ほか ドナー 2 種", "ほか ドナー 2 種、
// アクセプタ 1 種"; "" for none. A species of density 0 is none.
std::string FurtherSpeciesCount(const TModel& model);

// The further species in full, one line each, donors first, numbered after
// the window's first of each kind: "ドナー 2: E_D2 52 meV・N_D2 5e15・g 2"
// (numbers as a run's name writes them), for a tool tip and a picture.
std::vector<std::string> FurtherSpeciesLines(const TModel& model, char decimalSeparator = '.');

// The model named even when it is the stated one: DescribeModel's words,
// or 「モデル: 標準」 (for a legend that sets runs of several models side
// by side).
std::string NameModel(const TModel& model, char decimalSeparator = '.');

// A material's name as the dialog and the command line's help give it.
std::string MaterialName(TMaterial material);
