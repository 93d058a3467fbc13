// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The result file: plain ASCII, one record per line, four numbers
// (T, Ef, n, p) separated by seven spaces, each written like printf("%g")
// in the classic locale. Independent of the user's locale and of any window.

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

struct TResultRecord {
    double T = 0.0;
    double Ef = 0.0;
    double n = 0.0;
    double p = 0.0;
};

// A file always fills this many table rows when it is loaded.
inline constexpr int kRecordsPerFile = 100;

// The records, one line each, "\n" line ends, nothing else.
std::string FormatResultRecords(const std::vector<TResultRecord>& records);

// Rows of any length written the same way, for kelvara-sweep's --columns:
// a file of other columns than the four is no result file the window can
// load.
std::string FormatNumberRows(const std::vector<std::vector<double>>& rows);

// Why taking numbers stopped.
enum class TReadEnd {
    AllRecords,   // all kRecordsPerFile records were taken
    DataLeftOver, // all of them, and the data went on after the last one
    EndOfData,    // the data ended (white space aside) before the last record
    NotANumber,   // a token that is not a number, or is beyond the double range
};

struct TLoadedResults {
    // Always kRecordsPerFile entries. Numbers are taken one after another,
    // separated by any white space; once one cannot be taken (end of data,
    // a token that is not a number, a value beyond the double range) no later
    // number is taken, and the remaining entries repeat the values the four
    // variables then hold. Before the first number they are all zero.
    std::array<TResultRecord, kRecordsPerFile> records{};
    int numbersRead = 0; // how many numbers were taken before extraction stopped
    // Looking past the last record needs reading on, so only the text
    // overload and the file loader (ResultFileOpen.h) report DataLeftOver;
    // a stream is left just after the last number taken.
    TReadEnd end = TReadEnd::EndOfData;
};

TLoadedResults ReadResultRecords(std::istream& in);
TLoadedResults ReadResultRecords(std::string_view text);

// Whether anything but white space remains in a stream (which it reads on
// to find out): for telling the user that a file held more than was loaded.
bool HasDataLeft(std::istream& in);
