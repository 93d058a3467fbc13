// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/LegendEntry.h"

#include "plot/RunSet.h"
#include "plot/RunStyle.h"

TVisibilityChange ClickedVisibility(const TLegendEntry& entry, const TRunSet& runs) {
    if (entry.kind == TLegendEntry::TKind::Run) {
        if (entry.run >= runs.Count())
            return {};
        return {entry.run, entry.run + 1, !runs.Visible(entry.run)};
    }
    const std::size_t older = ChooseLegend(runs.Count()).others;
    return {0, older, !runs.AnyVisible(0, older)};
}
