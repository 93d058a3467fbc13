// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runs as plain data: each run its own line per chart, in ascending x,
// with what its chart can draw of it and their extent; hiding, taking the
// last run back and clearing; and what a click on a legend entry does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "plot/LegendEntry.h"
#include "plot/RunSet.h"
#include "plot/RunStyle.h"

namespace {

// A set of one line per run, drawn on a linear axis.
TRunSet OneLine() { return TRunSet({TAxisScale::Linear}); }

std::vector<TChartPoint> RunOf(const TRunSet& runs, std::size_t run) { return runs.Points(run, 0); }

// A sweep appends 10 K first, so x descends; a run keeps ascending x.
void AppendSweep(TRunSet& runs, double value) {
    for (double T = 10; T <= 1000; T += 10)
        runs.Append(0, 1000.0 / T, value);
}

TEST(RunSet, KeepsAscendingXWithEqualXAfterTheExistingPoints) {
    TRunSet runs = OneLine();
    runs.Append(0, 100, 1);
    runs.Append(0, 50, 2);
    runs.Append(0, 100, 3);
    runs.Append(0, 1, 4);
    runs.Append(0, 50, 5);

    const std::vector<TChartPoint> expected{{1, 4}, {50, 2}, {50, 5}, {100, 1}, {100, 3}};
    EXPECT_EQ(runs.AllPoints(0), expected);
}

TEST(RunSet, KeepsValuesNoViewCanDrawAndPlotsOnlyTheDrawable) {
    TRunSet runs({TAxisScale::Logarithmic});
    runs.Append(0, 1, 0.0);
    runs.Append(0, 2, -5.0);
    runs.Append(0, 3, INFINITY);
    runs.Append(0, 4, NAN);
    runs.Append(0, 5, 1e16);
    ASSERT_EQ(runs.PointCount(0), 5u);
    EXPECT_TRUE(std::isnan(runs.AllPoints(0)[3].y));
    // On the logarithmic axis: log10 of the one positive finite value.
    EXPECT_EQ(runs.Plotted(0, 0), (std::vector<TChartPoint>{{5, 16.0}}));
    EXPECT_EQ(runs.ValueOf(0, 0, {5, 16.0}), 1e16);
    // Every finite x has its place across; y spans the plotted values.
    EXPECT_EQ(runs.Extent(0).xMin, 1.0);
    EXPECT_EQ(runs.Extent(0).xMax, 5.0);
    EXPECT_EQ(runs.Extent(0).yMin, 16.0);
    EXPECT_EQ(runs.Extent(0).yMax, 16.0);
}

TEST(RunSet, TwoSweepsInterleaveByX) {
    TRunSet runs = OneLine();
    for (int pass = 0; pass < 2; ++pass)
        for (double T = 10; T <= 1000; T += 10)
            runs.Append(0, 1000.0 / T, pass);
    ASSERT_EQ(runs.PointCount(0), 200u);
    const std::vector<TChartPoint> points = runs.AllPoints(0);
    for (std::size_t i = 0; i < points.size(); i += 2) {
        EXPECT_EQ(points[i].x, points[i + 1].x);
        EXPECT_EQ(points[i].y, 0);
        EXPECT_EQ(points[i + 1].y, 1);
    }
}

TEST(RunSet, AppendedRunsMergeStablyWithNaNXLast) {
    std::vector<TChartPoint> sorted{{1, 0}, {2, 0}, {NAN, 0}};
    std::vector<TChartPoint> batch{{2, 1}, {NAN, 1}, {0, 1}, {2, 2}, {1, 1}};
    MergeAppended(sorted, batch, [](const TChartPoint& p) { return p.x; });
    EXPECT_TRUE(batch.empty());
    ASSERT_EQ(sorted.size(), 8u);
    const double xs[] = {0, 1, 1, 2, 2, 2};
    const double ys[] = {1, 0, 1, 0, 1, 2}; // equal x: earlier points first
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(sorted[i].x, xs[i]);
        EXPECT_EQ(sorted[i].y, ys[i]);
    }
    EXPECT_TRUE(std::isnan(sorted[6].x) && sorted[6].y == 0);
    EXPECT_TRUE(std::isnan(sorted[7].x) && sorted[7].y == 1);
}

TEST(RunSet, ClearLeavesNothingBehind) {
    TRunSet runs = OneLine();
    runs.Append(0, 1, 1);
    (void)runs.AllPoints(0);
    runs.Append(0, 2, 2); // still waiting to be sorted in
    runs.Clear();
    EXPECT_EQ(runs.PointCount(0), 0u);
    EXPECT_TRUE(runs.AllPoints(0).empty());
    EXPECT_EQ(runs.Count(), 0u);
    EXPECT_FALSE(runs.Extent(0).HasX());
    // The points of the next run are its own alone: none of those waiting
    // to be sorted in before the clear comes back with them.
    runs.Append(0, 3, 3);
    EXPECT_EQ(runs.Count(), 1u);
    EXPECT_EQ(RunOf(runs, 0), (std::vector<TChartPoint>{{3, 3}}));
    EXPECT_EQ(runs.AllPoints(0), (std::vector<TChartPoint>{{3, 3}}));
    EXPECT_EQ(runs.Extent(0).xMin, 3.0);
}

TEST(RunSet, EachRunIsItsOwnLineInTemperatureOrderAndTogetherTheyAreTheSeries) {
    TRunSet runs = OneLine();
    runs.StartRun("a");
    runs.Append(0, 100, 1);
    runs.Append(0, 50, 2);
    runs.Append(0, 1, 3);
    runs.StartRun("b");
    runs.Append(0, 50, 4);
    runs.Append(0, 100, 5);
    runs.Append(0, 2, 6);

    ASSERT_EQ(runs.Count(), 2u);
    EXPECT_EQ(runs.Label(0), "a");
    EXPECT_EQ(runs.Label(1), "b");
    EXPECT_EQ(RunOf(runs, 0), (std::vector<TChartPoint>{{1, 3}, {50, 2}, {100, 1}}));
    EXPECT_EQ(RunOf(runs, 1), (std::vector<TChartPoint>{{2, 6}, {50, 4}, {100, 5}}));
    // The whole series: ascending x, of equal x the earlier run's first.
    EXPECT_EQ(runs.AllPoints(0), (std::vector<TChartPoint>{{1, 3}, {2, 6}, {50, 2}, {50, 4}, {100, 1}, {100, 5}}));
    EXPECT_EQ(runs.PointCount(0), 6u);
}

TEST(RunSet, TwoSweepsAreTwoLinesThatNeverJoin) {
    TRunSet runs = OneLine();
    for (double value : {1.0, 2.0}) {
        runs.StartRun({});
        AppendSweep(runs, value);
    }
    ASSERT_EQ(runs.Count(), 2u);
    for (std::size_t run = 0; run < 2; ++run) {
        const std::vector<TChartPoint> line = RunOf(runs, run);
        ASSERT_EQ(line.size(), 100u);
        EXPECT_EQ(line.front().x, 1.0);
        EXPECT_EQ(line.back().x, 100.0);
        for (std::size_t i = 0; i < line.size(); ++i)
            EXPECT_EQ(line[i].y, static_cast<double>(run + 1)) << i;
    }
}

TEST(RunSet, PointsWithoutAStartedRunAndEmptyRunsAreRunsToo) {
    TRunSet runs = OneLine();
    runs.Append(0, 2, 1); // the first point starts a run
    runs.Append(0, 1, 2);
    EXPECT_EQ(runs.Count(), 1u);
    runs.StartRun("empty"); // a file of nothing drawable is still a line
    EXPECT_EQ(runs.Count(), 2u);
    EXPECT_TRUE(runs.Points(1, 0).empty());
    EXPECT_EQ(runs.AllPoints(0), (std::vector<TChartPoint>{{1, 2}, {2, 1}}));
}

TEST(RunSet, RemovingTheLastRunTakesBackExactlyItsPointsAndItsExtent) {
    TRunSet runs = OneLine();
    runs.StartRun({});
    AppendSweep(runs, 1.0);
    const std::vector<TChartPoint> before = runs.AllPoints(0);
    runs.StartRun({});
    AppendSweep(runs, 2.0); // not yet read: still waiting to be sorted
    runs.Append(0, 1000, 50.0);
    EXPECT_EQ(runs.Extent(0).xMax, 1000.0);
    runs.RemoveLastRun();
    EXPECT_EQ(runs.Count(), 1u);
    EXPECT_EQ(runs.PointCount(0), 100u);
    EXPECT_EQ(runs.AllPoints(0), before);
    // The axes are fitted to what is left: the first sweep's x and y.
    EXPECT_EQ(runs.Extent(0).xMax, 100.0);
    EXPECT_EQ(runs.Extent(0).yMax, 1.0);
    runs.RemoveLastRun();
    runs.RemoveLastRun(); // nothing left: nothing happens
    EXPECT_EQ(runs.Count(), 0u);
    EXPECT_EQ(runs.PointCount(0), 0u);
    EXPECT_TRUE(runs.AllPoints(0).empty());
}

TEST(RunSet, NanXGoesToTheEndOfItsRun) {
    TRunSet runs = OneLine();
    runs.StartRun({});
    runs.Append(0, NAN, 1);
    runs.Append(0, 3, 2);
    runs.Append(0, 1, 3);
    const std::vector<TChartPoint> line = RunOf(runs, 0);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0], (TChartPoint{1, 3}));
    EXPECT_EQ(line[1], (TChartPoint{3, 2}));
    EXPECT_TRUE(std::isnan(line[2].x));
}

TEST(RunSet, EachLineIsItsChartsOnItsOwnScaleAndEachRunKeepsItsSource) {
    TRunSet runs({TAxisScale::Logarithmic, TAxisScale::Linear});
    runs.StartRun("computed", 39.0);
    runs.Append(0, 1, 1e10);
    runs.Append(1, 1, -0.5);
    runs.StartRun("file.txt", std::string("file.txt"));
    runs.Append(0, 2, 1e12);
    EXPECT_EQ(runs.Plotted(0, 0), (std::vector<TChartPoint>{{1, 10.0}}));
    EXPECT_EQ(runs.Plotted(0, 1), (std::vector<TChartPoint>{{1, -0.5}}));
    EXPECT_TRUE(runs.Points(1, 1).empty());
    EXPECT_EQ(runs.PointCount(0), 2u);
    EXPECT_EQ(runs.PointCount(1), 1u);
    EXPECT_EQ(runs.Extent(0).yMax, 12.0);
    EXPECT_EQ(runs.Extent(1).yMax, -0.5);
    ASSERT_NE(runs.SourceAs<double>(0), nullptr);
    EXPECT_EQ(*runs.SourceAs<double>(0), 39.0);
    EXPECT_EQ(runs.SourceAs<double>(1), nullptr);
    EXPECT_EQ(*runs.SourceAs<std::string>(1), "file.txt");
}

// A picture of a run made at a stamp is a picture of it while the stamp
// stays: it changes with the run's points, and no later run, even after a
// clear, takes up a stamp given before.
TEST(RunSet, AStampChangesWithTheRunsPointsAndIsNeverGivenAgain) {
    TRunSet runs = OneLine();
    runs.StartRun("a");
    runs.Append(0, 1, 1);
    const std::uint64_t first = runs.Stamp(0);
    runs.StartRun("b");
    EXPECT_EQ(runs.Stamp(0), first); // a new run leaves the older alone
    const std::uint64_t second = runs.Stamp(1);
    runs.Append(0, 2, 2);
    EXPECT_NE(runs.Stamp(1), second);
    runs.SetVisible(0, 1, false);
    EXPECT_EQ(runs.Stamp(0), first); // hiding is not a change of points
    std::vector<std::uint64_t> given{first, second, runs.Stamp(1)};
    runs.Clear();
    runs.StartRun("a");
    runs.Append(0, 1, 1);
    for (std::uint64_t stamp : given)
        EXPECT_NE(runs.Stamp(0), stamp);
    runs.RemoveLastRun();
    runs.StartRun("a");
    for (std::uint64_t stamp : given)
        EXPECT_NE(runs.Stamp(0), stamp);
}

// A run's flagged points are its own, in ascending x, each once; flagging
// one is a change of the run.
TEST(RunSet, FlaggedPointsBelongToTheirRun) {
    TRunSet runs = OneLine();
    runs.StartRun("a");
    runs.Append(0, 100, 1);
    runs.FlagPoint(100);
    runs.StartRun("b");
    const std::uint64_t before = runs.Stamp(1);
    for (double x : {50.0, 100.0, 10.0, 50.0, std::nan("")})
        runs.FlagPoint(x);
    EXPECT_NE(runs.Stamp(1), before);
    EXPECT_EQ(runs.Flagged(0), std::vector<double>{100});
    ASSERT_EQ(runs.Flagged(1).size(), 4u);
    EXPECT_EQ(runs.Flagged(1)[0], 10);
    EXPECT_EQ(runs.Flagged(1)[1], 50);
    EXPECT_EQ(runs.Flagged(1)[2], 100);
    EXPECT_TRUE(std::isnan(runs.Flagged(1)[3]));
    const std::uint64_t flagged = runs.Stamp(1);
    runs.FlagPoint(50);
    EXPECT_EQ(runs.Stamp(1), flagged); // already flagged: no change
    runs.RemoveLastRun();
    runs.StartRun("c");
    EXPECT_TRUE(runs.Flagged(1).empty());
    runs.Clear();
    runs.FlagPoint(7); // as a point does, it starts an unnamed run
    EXPECT_EQ(runs.Flagged(0), std::vector<double>{7});
}

// -------------------------------------------- taking runs back, and undoing it

// Everything a run set holds that can be seen, run by run and line by line.
struct Seen {
    std::vector<std::string> labels;
    std::vector<bool> visible;
    std::vector<std::string> sources;
    std::vector<std::vector<TChartPoint>> given, plotted;
    std::vector<std::vector<double>> flagged;
    std::vector<std::size_t> counts;
    std::vector<double> extents;

    bool operator==(const Seen&) const = default;
};

Seen SeenIn(const TRunSet& runs) {
    Seen seen;
    for (std::size_t run = 0; run < runs.Count(); ++run) {
        seen.labels.push_back(runs.Label(run));
        seen.visible.push_back(runs.Visible(run));
        const std::string* source = runs.SourceAs<std::string>(run);
        seen.sources.push_back(source ? *source : "(none)");
        seen.flagged.push_back(runs.Flagged(run));
        for (std::size_t line = 0; line < runs.LineCount(); ++line) {
            seen.given.push_back(runs.Points(run, line));
            seen.plotted.push_back(runs.Plotted(run, line));
        }
    }
    for (std::size_t line = 0; line < runs.LineCount(); ++line) {
        seen.counts.push_back(runs.PointCount(line));
        const TDataExtent& e = runs.Extent(line);
        seen.extents.insert(seen.extents.end(), {e.xMin, e.xMax, e.yMin, e.yMax});
    }
    return seen;
}

// Run name: a line of 100 points on a log axis (values from 10^scale up,
// one of them 0, which the axis cannot draw) and a linear one, its source
// the name again, hidden when the name starts with "hidden". The points
// come in as a sweep gives them, descending x, and the coldest and the
// one at 10·scale K are flagged.
void AddRun(TRunSet& runs, const std::string& name, double scale) {
    runs.StartRun(name, name);
    for (double T = 10; T <= 1000; T += 10) {
        runs.Append(0, 1000.0 / T, T == 10 ? 0.0 : std::pow(10.0, scale) * T);
        runs.Append(1, 1000.0 / T, -scale / T);
        if (T == 10 || T == 10 * std::round(scale))
            runs.FlagPoint(1000.0 / T);
    }
    if (name.rfind("hidden", 0) == 0)
        runs.SetVisible(runs.Count() - 1, runs.Count(), false);
}

TRunSet TwoLines() { return TRunSet({TAxisScale::Logarithmic, TAxisScale::Linear}); }

struct TakeBackCase {
    const char* name;
    // What the set held, what is done to it, and the runs it must then hold
    // as if made in that order from the start.
    std::vector<std::pair<std::string, double>> before;
    void (*act)(TRunSet&);
    std::vector<std::pair<std::string, double>> expected;
    std::vector<std::string> cameBack;
};

void PrintTo(const TakeBackCase& c, std::ostream* out) { *out << c.name; }

class TakeBack : public ::testing::TestWithParam<TakeBackCase> {};

TEST_P(TakeBack, PutsBackExactlyWhatWasTakenWhereItWas) {
    const TakeBackCase& c = GetParam();
    TRunSet runs = TwoLines();
    std::vector<std::uint64_t> stamps;
    for (const auto& [name, scale] : c.before) {
        AddRun(runs, name, scale);
        stamps.push_back(runs.Stamp(runs.Count() - 1));
    }
    c.act(runs);
    TRunSet expected = TwoLines();
    for (const auto& [name, scale] : c.expected)
        AddRun(expected, name, scale);
    EXPECT_EQ(SeenIn(runs), SeenIn(expected));
    // What came back is drawn anew, with a stamp never given before; what
    // stayed keeps its stamp, and its picture.
    for (std::size_t run = 0; run < runs.Count(); ++run) {
        const bool cameBack = std::find(c.cameBack.begin(), c.cameBack.end(), runs.Label(run)) != c.cameBack.end();
        const bool stampGivenBefore = std::find(stamps.begin(), stamps.end(), runs.Stamp(run)) != stamps.end();
        const bool stayed = run < c.before.size() && runs.Label(run) == c.before[run].first && !cameBack;
        if (cameBack) {
            EXPECT_FALSE(stampGivenBefore) << runs.Label(run);
        } else if (stayed) {
            EXPECT_EQ(runs.Stamp(run), stamps[run]) << runs.Label(run);
        }
    }
}

const TakeBackCase kTakeBackCases[] = {
    {"TheLastRunTakenLeavesTheOthersAsBefore",
     {{"a", 10}, {"hidden b", 14}},
     [](TRunSet& runs) { EXPECT_EQ(SeenIn(runs.TakeLastRun()).labels, (std::vector<std::string>{"hidden b"})); },
     {{"a", 10}},
     {}},
    {"TheLastRunPutBackAtTheEnd",
     {{"a", 10}, {"hidden b", 14}},
     [](TRunSet& runs) { runs.PutBack(runs.TakeLastRun(), runs.Count()); },
     {{"a", 10}, {"hidden b", 14}},
     {"hidden b"}},
    {"TheLastRunPutBackBeforeARunMadeSince",
     {{"a", 10}, {"b", 14}},
     [](TRunSet& runs) {
         TRunSet taken = runs.TakeLastRun();
         AddRun(runs, "c", 12);
         runs.PutBack(std::move(taken), 1);
     },
     {{"a", 10}, {"b", 14}, {"c", 12}},
     {"b"}},
    {"AllTakenLeaveNothing",
     {{"a", 10}, {"hidden b", 14}},
     [](TRunSet& runs) { EXPECT_EQ(runs.TakeAll().Count(), 2u); },
     {},
     {}},
    {"AllPutBackBeforeTheRunsMadeSince",
     {{"hidden a", 10}, {"b", 14}},
     [](TRunSet& runs) {
         TRunSet taken = runs.TakeAll();
         AddRun(runs, "c", 20);
         runs.PutBack(std::move(taken), 0);
     },
     {{"hidden a", 10}, {"b", 14}, {"c", 20}},
     {"hidden a", "b"}},
    {"NothingToTakeGivesAnEmptySet",
     {},
     [](TRunSet& runs) {
         runs.PutBack(runs.TakeLastRun(), 0);
         runs.PutBack(runs.TakeAll(), 0);
     },
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(RunSet, TakeBack, ::testing::ValuesIn(kTakeBackCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A run taken back before it was ever read still has its points in order,
// and a run appended after putting back grows the newest.
TEST(RunSet, ARunTakenBeforeItWasReadComesBackInOrder) {
    TRunSet runs = TwoLines();
    AddRun(runs, "a", 10);
    TRunSet taken = runs.TakeLastRun(); // its points were never sorted in
    runs.PutBack(std::move(taken), 0);
    runs.Append(0, 0.5, 7.0);
    TRunSet expected = TwoLines();
    AddRun(expected, "a", 10);
    expected.Append(0, 0.5, 7.0);
    EXPECT_EQ(SeenIn(runs), SeenIn(expected));
}

// ------------------------------------------------------ legend clicks

// count runs, those in hidden hidden.
TRunSet RunsWith(std::size_t count, const std::vector<std::size_t>& hidden) {
    TRunSet runs = OneLine();
    for (std::size_t run = 0; run < count; ++run)
        runs.StartRun(std::to_string(run));
    for (std::size_t run : hidden)
        runs.SetVisible(run, run + 1, false);
    return runs;
}

struct ClickCase {
    const char* name;
    std::size_t runs;
    std::vector<std::size_t> hidden;
    TLegendEntry clicked;
    TVisibilityChange expected;
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

const ClickCase kClicks[] = {
    {"ARunShownIsHidden", 3, {}, TLegendEntry::ForRun(1), {1, 2, false}},
    {"ARunHiddenIsShown", 3, {1}, TLegendEntry::ForRun(1), {1, 2, true}},
    {"OlderRunsAllShownAreHidden", 12, {}, TLegendEntry::ForOlderRuns(), {0, 4, false}},
    // Hidden while any of them is shown: one shown among hidden ones is
    // enough, and one hidden among shown ones does not turn them on.
    {"OlderRunsOneShownAreHidden", 12, {0, 1, 3}, TLegendEntry::ForOlderRuns(), {0, 4, false}},
    {"OlderRunsOneHiddenAreHidden", 12, {2}, TLegendEntry::ForOlderRuns(), {0, 4, false}},
    {"OlderRunsAllHiddenAreShown", 12, {0, 1, 2, 3}, TLegendEntry::ForOlderRuns(), {0, 4, true}},
    {"ARunNoLongerThereChangesNothing", 2, {}, TLegendEntry::ForRun(5), {0, 0, true}},
};

class LegendClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(LegendClick, ShowsOrHidesWhatTheEntryNames) {
    const ClickCase& c = GetParam();
    const TRunSet runs = RunsWith(c.runs, c.hidden);
    EXPECT_EQ(ClickedVisibility(c.clicked, runs), c.expected);
}

INSTANTIATE_TEST_SUITE_P(RunSet, LegendClick, ::testing::ValuesIn(kClicks),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A measurement's run is drawn as markers; moved to another chart's line
// (the other carrier), its points leave the first line whole, the counts
// and extents follow, and its stamp changes so that the charts draw it anew.
TEST(RunSet, AMarkersRunsLineCanBeReplaced) {
    TRunSet runs({TAxisScale::Logarithmic, TAxisScale::Logarithmic});
    runs.StartRun("measured.txt", {}, TRunDrawing::Markers);
    runs.Append(0, 10.0, 1e14);
    runs.Append(0, 2.5, 1e16);
    runs.StartRun("fit");
    runs.Append(0, 5.0, 1e15);
    EXPECT_EQ(runs.Drawing(0), TRunDrawing::Markers);
    EXPECT_EQ(runs.Drawing(1), TRunDrawing::Line);
    const std::uint64_t before = runs.Stamp(0);

    const std::vector<TChartPoint> moved{{10.0, 1e14}, {2.5, 1e16}};
    runs.ReplaceLine(0, 1, moved);
    runs.ReplaceLine(0, 0, {});
    EXPECT_NE(runs.Stamp(0), before);
    EXPECT_TRUE(runs.Points(0, 0).empty());
    EXPECT_EQ(runs.Points(0, 1), (std::vector<TChartPoint>{{2.5, 1e16}, {10.0, 1e14}}));
    EXPECT_EQ(runs.Plotted(0, 1), (std::vector<TChartPoint>{{2.5, 16.0}, {10.0, 14.0}}));
    EXPECT_EQ(runs.PointCount(0), 1u);
    EXPECT_EQ(runs.PointCount(1), 2u);
    // The first line now spans the fit's one point only.
    EXPECT_EQ(runs.Extent(0).xMin, 5.0);
    EXPECT_EQ(runs.Extent(0).xMax, 5.0);
    EXPECT_EQ(runs.Extent(1).yMax, 16.0);
    EXPECT_EQ(runs.Drawing(0), TRunDrawing::Markers);
}

// A file's records stand where its rows' temperatures would be; each
// point keeps the file's own temperature for the hover tip.
TEST(RunSet, ARunCanKeepTheTemperaturesItsPointsStandFor) {
    TRunSet runs = OneLine();
    runs.StartRun("computed");
    AppendSweep(runs, 1.0);
    runs.StartRun("file");
    AppendSweep(runs, 2.0);
    std::vector<TChartPoint> temperatures;
    for (int row = 1; row <= 100; ++row)
        temperatures.push_back({1000.0 / (10.0 * row), 5.0 * row});
    runs.SetTemperatures(temperatures);
    EXPECT_DOUBLE_EQ(runs.TemperatureAt(1, 100.0), 5.0);
    EXPECT_DOUBLE_EQ(runs.TemperatureAt(1, 1.0), 500.0);
    EXPECT_DOUBLE_EQ(runs.TemperatureAt(1, 1000.0 / 300.0), 150.0);
    // Without temperatures of its own, a point stands for 1000/x.
    EXPECT_DOUBLE_EQ(runs.TemperatureAt(0, 1000.0 / 300.0), 300.0);
    EXPECT_DOUBLE_EQ(runs.TemperatureAt(1, 3.0), 1000.0 / 3.0);
}

} // namespace
