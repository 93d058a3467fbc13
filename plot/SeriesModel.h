// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Everything a chart series has been given since it was last cleared, run
// by run. Each 「実 行」 and each loaded file is a run of its own: its own
// line, its points in order of temperature (ascending x). Taken together
// the runs are the chart's whole series, kept in ascending x, a point whose
// x equals existing ones after them. Zero, negative and non-finite values
// stay here even where a view cannot draw them; the view decides what it
// shows. Points leave only through Clear(), the user's explicit command to
// empty the charts, and RemoveLastRun(), the command to take back the
// newest run.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <span>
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
    // The points appended from here on form a new run. A run that was
    // started but never given a point still counts: a file of nothing
    // drawable is a line all the same, if an empty one.
    void StartRun() {
        SettleNewest();
        runs_.emplace_back();
        mergedCurrent_ = false;
    }
    // To the newest run; the first point of a model without runs starts one.
    void Append(double x, double y) {
        if (runs_.empty())
            runs_.emplace_back();
        pending_.push_back({x, y});
        ++count_;
        mergedCurrent_ = false;
    }
    // Takes back the newest run, whole; nothing when there is none.
    void RemoveLastRun() {
        if (runs_.empty())
            return;
        SettleNewest();
        count_ -= runs_.back().size();
        runs_.pop_back();
        mergedCurrent_ = false;
    }
    void Clear() {
        runs_.clear();
        pending_.clear();
        merged_.clear();
        count_ = 0;
        mergedCurrent_ = true;
    }

    std::size_t RunCount() const { return runs_.size(); }
    // Run r (0 the oldest), in ascending x.
    std::span<const TChartPoint> Run(std::size_t r) const {
        SettleNewest();
        return runs_[r];
    }

    // Every point of every run in series order: ascending x, and of equal
    // x the earlier run's first. Built when asked for (the charts draw run
    // by run and never ask), and kept until the points change.
    const std::vector<TChartPoint>& Points() const {
        if (!mergedCurrent_) {
            SettleNewest();
            merged_.clear();
            merged_.reserve(count_);
            for (const std::vector<TChartPoint>& run : runs_)
                merged_.insert(merged_.end(), run.begin(), run.end());
            // Stable: of equal x, the earlier run's points stay first.
            std::stable_sort(merged_.begin(), merged_.end(),
                             [](const TChartPoint& a, const TChartPoint& b) { return XBefore(a.x, b.x); });
            mergedCurrent_ = true;
        }
        return merged_;
    }
    std::size_t Count() const { return count_; }

private:
    // Appended points take their places in the newest run, all at once.
    void SettleNewest() const {
        if (!pending_.empty())
            MergeAppended(runs_.back(), pending_, [](const TChartPoint& p) { return p.x; });
    }

    // The sorting and the merge are deferred to the next read, which leaves
    // the model's contents as they were: mutable for that alone.
    mutable std::vector<std::vector<TChartPoint>> runs_;
    mutable std::vector<TChartPoint> pending_;
    mutable std::vector<TChartPoint> merged_;
    mutable bool mergedCurrent_ = true;
    std::size_t count_ = 0;
};
