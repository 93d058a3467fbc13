// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A fit as the user reads it, the same in the window and from kelvara-fit:
// the results table (a parameter a row), the summary lines, the
// correlation matrix, the sentences about what went wrong or should be
// looked at, the tab-separated copy and the JSON object.

#include <string>
#include <vector>

#include "fit/MeasurementFit.h"
#include "results/MeasuredData.h"

// The measured rows as the fit takes them.
std::vector<TFitPoint> FitPointsOf(const TMeasuredData& data);

// A table of texts: its header row, then its rows.
struct TTextTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// パラメータ, 値, 標準誤差, 95 % 下限, 95 % 上限, 単位: a free parameter a
// row, numbers with decimalSeparator; "—" for an error or interval the
// fit could not give.
TTextTable FitResultsTable(const TFitResult& result, char decimalSeparator);

// The correlation matrix of the fitted variables, headed by the
// parameters' names; empty when the fit gave none.
TTextTable CorrelationTable(const TFitResult& result, char decimalSeparator);

// The reduced χ², the number of points and of free parameters, and the
// degrees of freedom, a line each.
std::vector<std::string> FitSummaryLines(const TFitResult& result, char decimalSeparator);

// What the user should know beyond the numbers: why the fit did not
// converge, why there are no intervals, the pair correlated too strongly
// (「E_D1 と N_D1 の相関が強すぎます（r = 0.98）：どちらかを固定してください」).
// Empty when there is nothing to say.
std::vector<std::string> FitWarnings(const TFitResult& result, char decimalSeparator);

// Why a fit was refused, one sentence (the result's outcome is Refused).
std::string DescribeFitRefusal(const TFitResult& result, const TFitRequest& request);

// The table, the summary, the correlation matrix and the warnings as
// tab-separated lines, for the clipboard (「結果をコピー」).
std::string FitResultsTabSeparated(const TFitResult& result, char decimalSeparator);

// The table, the summary and the correlation matrix in aligned columns,
// for a terminal (kelvara-fit).
std::string FitResultsText(const TFitResult& result);

// One JSON object: {"parameters": {"E_D1": {"value": …, "stderr": …,
// "ci95": [low, high], "unit": "meV"}, …}, "chi2_reduced": …, "points": …,
// "free": …, "correlation": [[…]], "converged": true}. Numbers as the
// shortest text that reads back as the same double; null where a value
// could not be given (no intervals, no degrees of freedom).
std::string FitResultsJson(const TFitResult& result);

// A number with digits significant digits, the table's way ("1.0195E16",
// "44.205"), with decimalSeparator.
std::string FormatSignificant(double value, int digits, char decimalSeparator);
