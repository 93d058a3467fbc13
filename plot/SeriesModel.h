// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Everything a chart series has been given since it was last cleared.
// Points are kept in ascending x, and a point whose x equals existing ones
// goes after them. Zero, negative and non-finite values stay here even where
// a view cannot draw them; the view decides what it shows. Points leave only
// through Clear(), the user's explicit command to empty the charts.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

struct TChartPoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const TChartPoint&, const TChartPoint&) = default;
};

// The order of x along a series: ascending, with NaN after every number so
// that a point without a place simply goes to the end.
inline bool XBefore(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

// Merges batch (in the order it was appended) into sorted, which is already
// in series order: a stable sort of the batch, then a stable merge that puts
// a batch point after the existing ones of equal x. Inserting a run of
// points one by one would move the whole tail of a long series each time.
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

class TSeriesModel {
public:
    void Append(double x, double y) { pending_.push_back({x, y}); }
    void Clear() {
        points_.clear();
        pending_.clear();
    }

    // Appended points take their places here, all of a run at once.
    const std::vector<TChartPoint>& Points() const {
        MergeAppended(points_, pending_, [](const TChartPoint& p) { return p.x; });
        return points_;
    }
    std::size_t Count() const { return points_.size() + pending_.size(); }

private:
    // The merge is deferred to the next read, which leaves the model's
    // contents as they were: both are mutable for that alone.
    mutable std::vector<TChartPoint> points_;
    mutable std::vector<TChartPoint> pending_;
};
