// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the runs on a chart look and which of them the legend names. Runs are
// counted from 0, the oldest; the newest is drawn last, on top. One run is
// the single red line the charts have always drawn, without a legend.
// Later runs take the colours of Okabe and Ito's palette, which stay apart
// for readers with any common colour-vision deficiency; past kNamedRuns
// runs, the older ones are drawn thin and pale and the legend sums them up.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// How many of the newest runs the legend names, and draws at full strength.
inline constexpr std::size_t kNamedRuns = 8;

struct TRgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const TRgb&, const TRgb&) = default;
};

// The first run's colour: the red of the single line.
inline constexpr TRgb kFirstRunColour{255, 0, 0};

// The colours of runs 1, 2, ... in turn: Okabe and Ito's eight, the
// vermilion (too near the first run's red) and the yellow (too pale on
// white) last.
inline constexpr TRgb kRunPalette[] = {
    {0, 114, 178},   // blue
    {230, 159, 0},   // orange
    {0, 158, 115},   // bluish green
    {204, 121, 167}, // reddish purple
    {86, 180, 233},  // sky blue
    {0, 0, 0},       // black
    {213, 94, 0},    // vermilion
    {240, 228, 66},  // yellow
};

struct TRunStyle {
    TRgb colour;
    double width = 1.0; // in pixels
    // Named in the legend and drawn at full strength; otherwise one of the
    // older runs, thin and pale.
    bool named = true;
    friend bool operator==(const TRunStyle&, const TRunStyle&) = default;
};

// The width of a named line (the single line's) and of an older one.
inline constexpr double kNamedWidth = 1.0;
inline constexpr double kOlderWidth = 0.6;
// How far an older run's colour is taken towards white.
inline constexpr double kOlderPaleness = 0.7;

// The colour a run keeps for good, however many come after it.
TRgb RunColour(std::size_t run);

// Run run (0 the oldest) of runCount.
TRunStyle RunStyle(std::size_t run, std::size_t runCount);

// What the legend shows of runCount runs: nothing for fewer than two;
// otherwise the newest kNamedRuns (oldest of them first) and how many older
// ones the last entry sums up.
struct TLegendChoice {
    std::vector<std::size_t> named;
    std::size_t others = 0;
    bool Shown() const { return !named.empty(); }
    friend bool operator==(const TLegendChoice&, const TLegendChoice&) = default;
};
TLegendChoice ChooseLegend(std::size_t runCount);

// The entry that sums up the older runs, UTF-8: 「ほか 992 件」.
std::string OtherRunsLabel(std::size_t others);

// Where the legend's entries go, in the legend's own coordinates: under
// the plot, row by row in as many equal columns as the width allows (at
// least one), each column as wide as the widest entry or the whole width,
// whichever is less; or beside it, column by column.
struct TLegendLayout {
    struct TPlace {
        double x = 0.0; // from the legend's left edge
        double y = 0.0; // from its top
        double width = 0.0;
        double height = 0.0;
    };
    std::vector<TPlace> places; // one per entry, in order
    std::size_t columns = 0;
    std::size_t rows = 0;
    double width = 0.0;
    double height = 0.0;
};

// Entries of one line each, rowHeight high.
TLegendLayout LayOutLegend(const std::vector<double>& entryWidths, double available, double rowHeight,
                           double columnGap);

// How tall entry i is when given width (a long one wraps onto more lines).
using TEntryHeight = std::function<double(std::size_t entry, double width)>;

// Under the plot: rows in equal columns within available, each row as
// tall as its tallest entry, rowGap between rows.
TLegendLayout LayOutLegendRows(const std::vector<double>& entryWidths, double available, const TEntryHeight& heightOf,
                               double rowGap, double columnGap);

// Beside the plot: down the first column, then the next, in columns of
// one width, the narrowest legend whose entries stand within
// availableHeight: as few columns as may be, each no narrower than
// leastColumn (or the widest entry, if less) and all together within
// maxWidth. Nothing when no such legend exists.
std::optional<TLegendLayout> LayOutLegendColumns(const std::vector<double>& entryWidths, double leastColumn,
                                                 double maxWidth, double availableHeight, const TEntryHeight& heightOf,
                                                 double rowGap, double columnGap);
