// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The shape of a result as the window shows it: one row of the result table
// and one point on each of the three charts. A computation and a loaded file
// both put their values on screen through this, so the two always agree.

#include <array>
#include <cstddef>
#include <string>

#include "platform/Messages.h"

// The three charts, each with one series.
enum class TSeries { Electrons, Holes, FermiLevel };
inline constexpr std::array kAllSeries{TSeries::Electrons, TSeries::Holes, TSeries::FermiLevel};

// The four columns of the result table, left to right.
enum class TColumn { Temperature, FermiLevel, Electrons, Holes };
inline constexpr std::array kAllColumns{TColumn::Temperature, TColumn::FermiLevel, TColumn::Electrons, TColumn::Holes};

inline constexpr std::size_t kSeriesCount = kAllSeries.size();
inline constexpr std::size_t kColumnCount = kAllColumns.size();

// Positions for arrays and for the table widget.
constexpr std::size_t IndexOf(TSeries series) { return static_cast<std::size_t>(series); }
constexpr int IndexOf(TColumn column) { return static_cast<int>(column); }

// The column headers of the result table (row 0), UTF-8; the command line
// writes the same ones above its table, in every language (its output is
// for other programs), and the window shows them through Tr().
constexpr const char* HeaderOf(TColumn column) {
    switch (column) {
    case TColumn::Temperature: return TrNoop("温度 T [K]");
    case TColumn::FermiLevel: return TrNoop("フェルミ準位 Ef(T) [eV]");
    case TColumn::Electrons: return TrNoop("電子濃度 n(T) [cm^-3]");
    case TColumn::Holes: return TrNoop("正孔濃度 p(T) [cm^-3]");
    }
    return "?";
}

// Where rows and points go. The main window implements this over its
// widgets; tests and the command line keep them in memory.
class TResultRowSink {
public:
    virtual ~TResultRowSink() = default;
    virtual void AppendPoint(TSeries series, double x, double y) = 0;
    virtual void WriteCell(TColumn column, int row, const std::string& text) = 0;
    // Row row, whose points lie at x, is not to be taken at face value (not
    // solved, or only roughly), for the reason why says in a sentence; a
    // sink that shows nothing of it ignores it.
    virtual void FlagRow(int /*row*/, double /*x*/, const std::string& /*why*/) {}
};

// One table row and its three chart points. A computation and a loaded file
// differ only in how the temperature is written, so that text comes ready.
void ShowResultRow(TResultRowSink& sink, int row, double x, const std::string& temperatureText, double Ef, double n,
                   double p, char decimalSeparator);
