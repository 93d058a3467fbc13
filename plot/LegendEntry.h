// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An entry of a chart's legend, and what a click on it means. From the
// second run on, the legend names the newest kNamedRuns runs one by one and
// sums up the older ones in one entry (plot/RunStyle.h); a click on a run's
// entry hides or shows that run, a click on the summing entry hides or
// shows the older runs together.

#include <cstddef>

class TRunSet;

struct TLegendEntry {
    enum class TKind { Run, OlderRuns };
    TKind kind = TKind::Run;
    std::size_t run = 0; // of a run's entry

    static TLegendEntry ForRun(std::size_t run) { return {TKind::Run, run}; }
    static TLegendEntry ForOlderRuns() { return {TKind::OlderRuns, 0}; }
    friend bool operator==(const TLegendEntry&, const TLegendEntry&) = default;
};

// Runs [from, to) shown or hidden.
struct TVisibilityChange {
    std::size_t from = 0;
    std::size_t to = 0;
    bool visible = true;
    friend bool operator==(const TVisibilityChange&, const TVisibilityChange&) = default;
};

// What a click on entry does to runs: a run's entry shows its run if it is
// hidden and hides it otherwise; the summing entry hides the older runs
// while any of them is shown, and shows them all once every one is hidden.
TVisibilityChange ClickedVisibility(const TLegendEntry& entry, const TRunSet& runs);
