// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A point of a chart's line, and the order of points along a line:
// ascending x, a point whose x equals existing ones after them.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

struct TChartPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const TChartPoint&, const TChartPoint&) = default;
};

// The order of x along a line: ascending, with NaN after every number so
// that a point without a place simply goes to the end.
inline bool XBefore(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

// Merges batch (in the order it was appended) into sorted, which is already
// in line order: a stable sort of the batch, then a stable merge that puts
// a batch point after the existing ones of equal x. Inserting a run of
// points one by one would move the whole tail of a long line each time.
template <typename T, typename XOf>
void MergeAppended(std::vector<T>& sorted, std::vector<T>& batch, XOf xOf) {
    if (batch.empty())
        return;
    const auto before = [&xOf](const T& a, const T& b) { return XBefore(xOf(a), xOf(b)); };
    std::stable_sort(batch.begin(), batch.end(), before);
    if (sorted.empty() || !before(batch.front(), sorted.back())) {
        sorted.insert(sorted.end(), batch.begin(), batch.end()); // the common case of new points at the end
    } else {
        std::vector<T> merged;
        merged.reserve(sorted.size() + batch.size());
        std::merge(sorted.begin(), sorted.end(), batch.begin(), batch.end(), std::back_inserter(merged), before);
        sorted.swap(merged);
    }
    batch.clear();
}
