// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A measured carrier density against temperature, as a text file: one
// point a line, the columns T [K], the density [cm^-3] and, optionally, its
// standard uncertainty [cm^-3], separated by commas, tabs or spaces. Lines
// whose first character (after blanks) is '#', blank lines and one header
// line of words before the first point are skipped. Numbers are written
// with a '.' whatever the locale. Either every point has an uncertainty or
// none has.
//
// The reader gives back plain rows, or the first thing wrong with the file
// and the line it is on; never some of the rows. What the user reads about
// it is report/MeasuredDataReport's.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "results/ResultFileOpen.h"

struct TMeasuredRow {
    double T = 0.0;           // [K], > 0
    double density = 0.0;     // [cm^-3], > 0
    double uncertainty = 0.0; // [cm^-3], > 0 when the file has a third column; 0 when it has none
    int line = 0;             // the file's line it came from, from 1
};

enum class TMeasuredProblemKind {
    None,
    NoPoints,               // no line with numbers at all
    NotANumber,             // column is not a number (or beyond the double range)
    EmptyColumn,            // two separators with nothing between (",,"), or one at an end
    TooFewColumns,          // fewer than two columns
    TooManyColumns,         // more than three
    TemperatureNotPositive, // T <= 0
    DensityNotPositive,     // density <= 0
    UncertaintyNegative,    // uncertainty < 0
    UncertaintyZero,        // uncertainty == 0: a point of infinite weight
    UncertaintyMissing,     // this line has two columns, an earlier one three
    UncertaintyUnexpected,  // this line has three columns, an earlier one two
    SameTemperature,        // this line's T is otherLine's
};

// The columns as the problem names them.
enum class TMeasuredColumn { None, Temperature, Density, Uncertainty };

struct TMeasuredProblem {
    TMeasuredProblemKind kind = TMeasuredProblemKind::None;
    int line = 0; // where it is, from 1; 0 for NoPoints
    TMeasuredColumn column = TMeasuredColumn::None;
    int columns = 0;   // how many the line has (TooFewColumns, TooManyColumns)
    std::string text;  // the column's text as written, cut to kShownTextBytes
    int otherLine = 0; // SameTemperature: the earlier line; Uncertainty*: the line that set the rule
};

// The longest column text a problem quotes (a binary file's "number" could
// be megabytes long). Cut at a UTF-8 character's start.
inline constexpr std::size_t kShownTextBytes = 40;

struct TMeasuredData {
    std::vector<TMeasuredRow> rows; // in the file's order; empty when problem is set
    bool hasUncertainty = false;
    int headerLine = 0; // the header skipped, 0 when none
    TMeasuredProblem problem;
    bool Ok() const { return problem.kind == TMeasuredProblemKind::None; }
};

TMeasuredData ParseMeasuredData(std::string_view text);

// The largest measured-data file read: some hundred thousand points, far
// more than a measurement has and than a fit should be asked to take.
inline constexpr std::size_t kMaxMeasuredDataBytes = 4 * 1024 * 1024;

// The file at path, read as ResultFileOpen reads (never blocking, never
// more than kMaxMeasuredDataBytes), then parsed. data is meaningful only
// when file.outcome is Read; file.bytes is left empty.
struct TMeasuredLoad {
    TFileRead file;
    TMeasuredData data;
};

TMeasuredLoad LoadMeasuredData(const std::string& path);
