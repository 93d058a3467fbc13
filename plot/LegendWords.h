// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a chart's legend says of its runs (plot/RunName.h): a line above the
// entries with what every shown run shares, and in each entry what tells
// its run apart; and what a picture of the chart says under its title.
// All of it is worked out from the runs shown at the moment asked, so that
// no word of it is untrue of a line drawn: a part is shared only when
// every shown run has it, with the same text (a loaded file, which names
// no inputs and no model, shares none), and a run whose model is not the
// one all shown runs share names its own in full.
//
// On the screen the shared line holds every shared part. A picture says
// the shared noted parts (the model) under its title instead, even of a
// single run, and its legend leaves them out.

#include <cstddef>
#include <string>
#include <vector>

class TRunSet;

enum class TLegendUse { Screen, Picture };

struct TLegendWords {
    // 「共通: E_A 45 meV・N_A 1e10」, or empty: with fewer than two shown
    // runs, or where taking the shared parts out would leave an entry
    // with nothing to say (runs alike in every part).
    std::string shared;
    // A picture's line under its title, 「モデル: Si（Eg(T)）」; empty for
    // none, and always on the screen.
    std::string note;
    // One per run asked for, in that order: its parts but the shared ones
    // (its whole name where nothing is shared).
    std::vector<std::string> entries;
};

// The words for the entries of entryRuns (shown or hidden).
TLegendWords NameRunsForLegend(const TRunSet& runs, const std::vector<std::size_t>& entryRuns, TLegendUse use);

// The line under a picture's title alone: the noted parts every shown run
// shares.
std::string PictureNoteOf(const TRunSet& runs);
