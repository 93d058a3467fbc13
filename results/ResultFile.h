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

// Writes the records, one line each, "\n" line ends, nothing else.
void WriteResultRecords(std::ostream& out, const std::vector<TResultRecord>& records);
std::string FormatResultRecords(const std::vector<TResultRecord>& records);

struct TLoadedResults {
    // Always kRecordsPerFile entries. Numbers are taken one after another,
    // separated by any white space; once one cannot be taken (end of data,
    // a token that is not a number, a value beyond the double range) no later
    // number is taken, and the remaining entries repeat the values the four
    // variables then hold. Before the first number they are all zero.
    std::array<TResultRecord, kRecordsPerFile> records{};
    int numbersRead = 0; // how many numbers were taken before extraction stopped
};

TLoadedResults ReadResultRecords(std::istream& in);
TLoadedResults ReadResultRecords(std::string_view text);
