// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A run's name in parts, so that a legend can say once what its runs
// share and, in each entry, what tells a run apart: 「E_D 39 meV」,
// 「N_D 1e16」, … and the model a run was solved with, or the name of the
// file it was loaded from.

#include <cstddef>
#include <string>
#include <vector>

struct TNamePart {
    // What the part names ("E_D", "model"): two runs' parts of one key say
    // the same when their texts are equal.
    std::string key;
    std::string text; // UTF-8
    // Parts of one group are written together, joined by 「・」; groups by
    // 「 ／ 」.
    std::size_t group = 0;
    // Said only where a shown run's part of the same key says otherwise:
    // the stated model, which goes without saying everywhere else.
    bool quiet = false;
    // A picture says it under its title when every run it shows shares it
    // (the model), rather than in its legend.
    bool noted = false;
    // More than a legend entry has room for, one line each ("" for
    // nothing): the further donor and acceptor species of a model that
    // has them, which its text only counts. A tool tip and a picture say
    // it in full.
    std::string detail = {};
    friend bool operator==(const TNamePart&, const TNamePart&) = default;
};

using TRunName = std::vector<TNamePart>;

// A name of one part, text itself (a file's name, a label given whole).
TRunName PlainName(std::string text);

// The parts in order, joined as their groups say: 「E_D 39 meV・N_D 1e16 ／
// E_A 45 meV・N_A 1e10」.
std::string JoinNameParts(const TRunName& parts);

// The run's whole name: every part but the quiet ones.
std::string FullName(const TRunName& name);

// The details of the parts that are said, one line each ("" for none).
std::string PartDetails(const TRunName& parts);

// The whole name, then the details on lines of their own: a tool tip's.
std::string NameWithDetails(const TRunName& name);
