// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runs a window shows, one list for all its charts. Each 「実 行」 and
// each loaded file is a run: a label for the legend and the hover tip,
// whether it is shown, what its owner knows of it (the inputs it was
// computed from, or the file it came from; the charts never read that),
// and one line per chart. A line keeps its points as they were given, in
// ascending x (a point whose x equals existing ones after them), and those
// of them its chart can draw, as plotted on that chart's axis (log10 y on
// a logarithmic one), with the extent of all runs' plotted points. Values
// no chart can draw stay among the points given; the charts decide what
// they show. Points leave only with their run: RemoveLastRun(), the command
// to take back the newest run, or Clear(), the command to empty the charts;
// TakeLastRun() and TakeAll() do the same and hand the runs over whole, as
// a set of their own that PutBack() restores exactly.

#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plot/AxisFit.h"
#include "plot/ChartPoint.h"
#include "plot/PlottedPoint.h"
#include "plot/RunName.h"

// How a run's lines are drawn: joined, as a sweep's or a loaded file's,
// or as markers alone, as a measurement's points.
enum class TRunDrawing { Line, Markers };

class TRunSet {
public:
    // One line per chart, line k plotted on scales[k].
    explicit TRunSet(std::vector<TAxisScale> scales);

    std::size_t LineCount() const { return scales_.size(); }
    TAxisScale Scale(std::size_t line) const { return scales_[line]; }

    // The points appended from here on are a new run, the newest, called
    // name (plot/RunName.h), or label as a whole, drawn as drawing says.
    // A run that is never given a point still counts: a file of nothing
    // drawable is a line all the same, if an empty one.
    void StartNamedRun(TRunName name, std::any source = {}, TRunDrawing drawing = TRunDrawing::Line);
    void StartRun(std::string label, std::any source = {}, TRunDrawing drawing = TRunDrawing::Line) {
        StartNamedRun(PlainName(std::move(label)), std::move(source), drawing);
    }
    // To a line of the newest run (the first point of a set without runs
    // starts an unnamed one).
    void Append(std::size_t line, double x, double y);
    // Gives a run's line other points, all at once (a measurement shown on
    // the other carrier's chart, say): the run's stamp changes.
    void ReplaceLine(std::size_t run, std::size_t line, const std::vector<TChartPoint>& points);
    // The temperatures the newest run's points stand for, where they are
    // not 1000/x: a file's own, whose records are placed by their rows.
    // Given as points (x, T).
    void SetTemperatures(std::vector<TChartPoint> temperatures);
    // Takes back the newest run, whole; nothing when there is none.
    void RemoveLastRun();
    void Clear();
    // The same, keeping what was taken: the runs, whole (label, visibility,
    // source, every point as given), as a set of the same lines. Taking
    // from a set without runs gives an empty one.
    TRunSet TakeLastRun();
    TRunSet TakeAll();
    // Puts taken runs back, in their order, before the run at position at
    // (Count() or beyond: after the newest), each with a stamp never given
    // before: the charts draw them anew. The sets' lines must agree.
    void PutBack(TRunSet taken, std::size_t at);
    // Flags the newest run's point at x, on every line, as one not to take
    // at face value (not solved, or only roughly): the charts draw it
    // hollow, and why says so in its hover tip. Flagging a point twice
    // flags it once, with the first why.
    void FlagPoint(double x, std::string why = {});
    // Shows or hides the runs [from, to); whether any of them changed.
    bool SetVisible(std::size_t from, std::size_t to, bool visible);

    std::size_t Count() const { return runs_.size(); }
    bool Empty() const { return runs_.empty(); }
    // Its name in parts, and whole (FullName), for the hover tip and the
    // legend's tool tip.
    const TRunName& Name(std::size_t run) const { return runs_[run].name; }
    const std::string& Label(std::size_t run) const { return runs_[run].label; }
    bool Visible(std::size_t run) const { return runs_[run].visible; }
    TRunDrawing Drawing(std::size_t run) const { return runs_[run].drawing; }
    // Whether any of the runs [from, to) is shown.
    bool AnyVisible(std::size_t from, std::size_t to) const;
    // What the owner said of the run, if it said it as a T; null otherwise.
    template <typename T>
    const T* SourceAs(std::size_t run) const {
        return std::any_cast<T>(&runs_[run].source);
    }
    // The x of a run's flagged points, ascending.
    const std::vector<double>& Flagged(std::size_t run) const { return runs_[run].flagged; }
    // Why a run's point at x is flagged; empty when it is not.
    const std::string& FlaggedWhy(std::size_t run, double x) const;
    // Changes whenever the run's points or flags do, and never comes back, even
    // for another run after Clear(): a picture of a run made at one stamp
    // is a picture of it as long as the stamp stays.
    std::uint64_t Stamp(std::size_t run) const { return runs_[run].stamp; }

    // A run's line: its points as given, and those its chart can draw as
    // plotted, both in ascending x.
    const std::vector<TChartPoint>& Points(std::size_t run, std::size_t line) const;
    const std::vector<TChartPoint>& Plotted(std::size_t run, std::size_t line) const;
    // The temperature [K] a run's point at x stands for: its own where it
    // was given one (SetTemperatures), 1000/x otherwise.
    double TemperatureAt(std::size_t run, double x) const;
    // The value a plotted point of a run's line stands for: on a
    // logarithmic axis the given value whose log10 it is.
    double ValueOf(std::size_t run, std::size_t line, const TChartPoint& plotted) const;

    // Every run's points on a line together, in line order: of equal x,
    // the earlier run's first. Built when asked for (the charts draw run by
    // run and never ask).
    std::vector<TChartPoint> AllPoints(std::size_t line) const;
    std::size_t PointCount(std::size_t line) const;
    // The extent of a line over every run, shown or hidden (hiding a run
    // leaves the axes as they are): x over the points given, y over the
    // plotted ones.
    const TDataExtent& Extent(std::size_t line) const { return extents_[line]; }

private:
    struct TLine {
        // In line order, and the points appended since they were last read,
        // which take their places all at once.
        std::vector<TChartPoint> given;
        std::vector<TChartPoint> plotted;
        std::vector<TChartPoint> givenWaiting;
        std::vector<TChartPoint> plottedWaiting;
    };
    struct TRun {
        TRunName name;
        std::string label;
        bool visible = true;
        std::any source;
        std::uint64_t stamp = 0;
        std::vector<TLine> lines;
        std::vector<TChartPoint> temperatures; // (x, T) in ascending x; none for 1000/x
        TRunDrawing drawing = TRunDrawing::Line;
        std::vector<double> flagged;         // in line order
        std::vector<std::string> flaggedWhy; // flagged's reasons, in its order
    };

    TRun& NewestRun();
    // The newest line's waiting points in their places (only the newest
    // run is ever appended to).
    const TLine& Settled(std::size_t run, std::size_t line) const;
    void RecomputeExtents();
    // The point counts and extents of the runs there are now.
    void Recount();

    std::vector<TAxisScale> scales_;
    // Sorting is deferred to the next read, which leaves the runs' contents
    // as they were: mutable for that alone.
    mutable std::vector<TRun> runs_;
    std::vector<TDataExtent> extents_;
    std::vector<std::size_t> counts_;
    std::uint64_t lastStamp_ = 0;
};
