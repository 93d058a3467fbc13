// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/RunSet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

namespace {

double XOf(const TChartPoint& p) { return p.x; }

} // namespace

TRunSet::TRunSet(std::vector<TAxisScale> scales)
    : scales_(std::move(scales)), extents_(scales_.size()), counts_(scales_.size(), 0) {}

TRunSet::TRun& TRunSet::NewestRun() {
    if (runs_.empty())
        StartRun({});
    return runs_.back();
}

void TRunSet::StartNamedRun(TRunName name, std::any source, TRunDrawing drawing) {
    if (!runs_.empty()) {
        // The finished run takes its order and keeps no room to grow.
        for (std::size_t line = 0; line < LineCount(); ++line) {
            (void)Settled(runs_.size() - 1, line);
            TLine& finished = runs_.back().lines[line];
            for (std::vector<TChartPoint>* points :
                 {&finished.given, &finished.plotted, &finished.givenWaiting, &finished.plottedWaiting})
                points->shrink_to_fit();
        }
    }
    std::string label = FullName(name);
    runs_.push_back({std::move(name),
                     std::move(label),
                     true,
                     std::move(source),
                     ++lastStamp_,
                     std::vector<TLine>(LineCount()),
                     {},
                     drawing,
                     {},
                     {}});
}

void TRunSet::ReplaceLine(std::size_t run, std::size_t line, const std::vector<TChartPoint>& points) {
    TLine& to = runs_[run].lines[line];
    counts_[line] -= to.given.size() + to.givenWaiting.size();
    to = TLine{};
    for (const TChartPoint& p : points) {
        to.givenWaiting.push_back(p);
        if (const std::optional<TChartPoint> plotted = PlottedPoint(p, scales_[line]))
            to.plottedWaiting.push_back(*plotted);
    }
    counts_[line] += points.size();
    runs_[run].stamp = ++lastStamp_;
    RecomputeExtents();
}

void TRunSet::Append(std::size_t line, double x, double y) {
    TRun& run = NewestRun();
    TLine& to = run.lines[line];
    to.givenWaiting.push_back({x, y});
    ++counts_[line];
    extents_[line].AddX(x);
    if (const std::optional<TChartPoint> plotted = PlottedPoint({x, y}, scales_[line])) {
        to.plottedWaiting.push_back(*plotted);
        extents_[line].AddY(plotted->y);
    }
    run.stamp = ++lastStamp_;
}

void TRunSet::FlagPoint(double x, std::string why) {
    TRun& run = NewestRun();
    const auto at = std::lower_bound(run.flagged.begin(), run.flagged.end(), x, XBefore);
    if (at != run.flagged.end() && (*at == x || (std::isnan(*at) && std::isnan(x))))
        return;
    run.flaggedWhy.insert(run.flaggedWhy.begin() + (at - run.flagged.begin()), std::move(why));
    run.flagged.insert(at, x);
    run.stamp = ++lastStamp_;
}

const std::string& TRunSet::FlaggedWhy(std::size_t run, double x) const {
    static const std::string kNone;
    const TRun& r = runs_[run];
    const auto at = std::lower_bound(r.flagged.begin(), r.flagged.end(), x, XBefore);
    if (at == r.flagged.end() || *at != x)
        return kNone;
    return r.flaggedWhy[static_cast<std::size_t>(at - r.flagged.begin())];
}

void TRunSet::SetTemperatures(std::vector<TChartPoint> temperatures) {
    std::stable_sort(temperatures.begin(), temperatures.end(),
                     [](const TChartPoint& a, const TChartPoint& b) { return a.x < b.x; });
    NewestRun().temperatures = std::move(temperatures);
}

double TRunSet::TemperatureAt(std::size_t run, double x) const {
    const std::vector<TChartPoint>& own = runs_[run].temperatures;
    const auto at =
        std::lower_bound(own.begin(), own.end(), x, [](const TChartPoint& p, double value) { return p.x < value; });
    if (at != own.end() && at->x == x)
        return at->y;
    return 1000.0 / x;
}

void TRunSet::RemoveLastRun() {
    if (runs_.empty())
        return;
    for (std::size_t line = 0; line < LineCount(); ++line)
        counts_[line] -= runs_.back().lines[line].given.size() + runs_.back().lines[line].givenWaiting.size();
    runs_.pop_back();
    RecomputeExtents();
}

TRunSet TRunSet::TakeLastRun() {
    TRunSet taken(scales_);
    if (runs_.empty())
        return taken;
    // Settled, so that what is kept takes no room to grow.
    for (std::size_t line = 0; line < LineCount(); ++line)
        (void)Settled(runs_.size() - 1, line);
    taken.runs_.push_back(std::move(runs_.back()));
    runs_.pop_back();
    taken.Recount();
    Recount();
    return taken;
}

TRunSet TRunSet::TakeAll() {
    TRunSet taken(scales_);
    taken.runs_.swap(runs_);
    taken.Recount();
    Recount();
    return taken;
}

void TRunSet::PutBack(TRunSet taken, std::size_t at) {
    if (taken.LineCount() != LineCount() || taken.runs_.empty())
        return;
    for (TRun& run : taken.runs_)
        run.stamp = ++lastStamp_;
    const auto where = runs_.begin() + static_cast<std::ptrdiff_t>(std::min(at, runs_.size()));
    runs_.insert(where, std::make_move_iterator(taken.runs_.begin()), std::make_move_iterator(taken.runs_.end()));
    Recount();
}

void TRunSet::Recount() {
    std::fill(counts_.begin(), counts_.end(), 0);
    for (const TRun& run : runs_)
        for (std::size_t line = 0; line < LineCount(); ++line)
            counts_[line] += run.lines[line].given.size() + run.lines[line].givenWaiting.size();
    RecomputeExtents();
}

void TRunSet::Clear() {
    runs_.clear();
    std::fill(counts_.begin(), counts_.end(), 0);
    RecomputeExtents();
}

bool TRunSet::SetVisible(std::size_t from, std::size_t to, bool visible) {
    bool changed = false;
    for (std::size_t run = from; run < std::min(to, runs_.size()); ++run)
        if (runs_[run].visible != visible) {
            runs_[run].visible = visible;
            changed = true;
        }
    return changed;
}

bool TRunSet::AnyVisible(std::size_t from, std::size_t to) const {
    for (std::size_t run = from; run < std::min(to, runs_.size()); ++run)
        if (runs_[run].visible)
            return true;
    return false;
}

const TRunSet::TLine& TRunSet::Settled(std::size_t run, std::size_t line) const {
    TLine& l = runs_[run].lines[line];
    MergeAppended(l.given, l.givenWaiting, XOf);
    MergeAppended(l.plotted, l.plottedWaiting, XOf);
    return l;
}

const std::vector<TChartPoint>& TRunSet::Points(std::size_t run, std::size_t line) const {
    return Settled(run, line).given;
}

const std::vector<TChartPoint>& TRunSet::Plotted(std::size_t run, std::size_t line) const {
    return Settled(run, line).plotted;
}

double TRunSet::ValueOf(std::size_t run, std::size_t line, const TChartPoint& plotted) const {
    if (scales_[line] == TAxisScale::Linear)
        return plotted.y;
    const std::vector<TChartPoint>& given = Points(run, line);
    const auto [from, to] = std::equal_range(given.begin(), given.end(), TChartPoint{plotted.x, 0.0},
                                             [](const TChartPoint& a, const TChartPoint& b) { return a.x < b.x; });
    for (auto p = from; p != to; ++p)
        if (p->y > 0.0 && std::log10(p->y) == plotted.y)
            return p->y;
    return std::pow(10.0, plotted.y);
}

std::vector<TChartPoint> TRunSet::AllPoints(std::size_t line) const {
    std::vector<TChartPoint> all;
    all.reserve(PointCount(line));
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        const std::vector<TChartPoint>& given = Points(run, line);
        all.insert(all.end(), given.begin(), given.end());
    }
    // Stable: of equal x, the earlier run's points stay first.
    std::stable_sort(all.begin(), all.end(),
                     [](const TChartPoint& a, const TChartPoint& b) { return XBefore(a.x, b.x); });
    return all;
}

std::size_t TRunSet::PointCount(std::size_t line) const { return counts_[line]; }

void TRunSet::RecomputeExtents() {
    for (std::size_t line = 0; line < LineCount(); ++line) {
        TDataExtent extent;
        for (std::size_t run = 0; run < runs_.size(); ++run) {
            const TLine& l = Settled(run, line);
            for (const TChartPoint& p : l.given)
                extent.AddX(p.x);
            for (const TChartPoint& p : l.plotted)
                extent.AddY(p.y);
        }
        extents_[line] = extent;
    }
}
