// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one root search of carriers/ (the stated solver keeps its own
// bisection, bit for bit): a function of one variable bracketed by a sign
// change, searched until a stop rule the caller names is met or a budget of
// evaluations the caller gives is spent, in the manner of Boost.Math's
// bisect and toms748_solve. The result is the bracket, the last point and
// how the search ended, never an exception.
//
// Two methods over the same arguments:
//   - Bisect: the midpoint (lo + hi) * 0.5 every time, so the points it
//     visits are known in advance and the stop rule can look at each.
//   - Brent: Brent's method (GSL's gsl_root_fsolver_brent: inverse quadratic
//     interpolation where it helps, bisection where it does not), a handful
//     of evaluations on a smooth function where bisection needs fifty.

#include <functional>
#include <optional>

// The function searched: f(x), or nothing where it cannot be computed.
using TRootFunction = std::function<std::optional<double>(double x)>;

// Where the search starts: f(lo) and f(hi), already evaluated by the
// caller, differ in sign (or one is zero). lo < hi.
struct TRootBracket {
    double lo = 0.0, flo = 0.0;
    double hi = 0.0, fhi = 0.0;
};

// What a stop rule is shown after every evaluation.
struct TRootStep {
    double lo = 0.0, hi = 0.0; // the bracket as it now stands, lo <= hi
    double x = 0.0;            // Bisect: the point evaluated last; Brent: its best estimate of the root
};

// True ends the search.
using TRootStopRule = std::function<bool(const TRootStep& step)>;

// A named stop rule: the bracket is no wider than relative times the larger
// magnitude of its ends, plus absolute.
struct TBracketWidth {
    double relative = 0.0;
    double absolute = 0.0;
    bool operator()(const TRootStep& step) const;
};

enum class TRootEnd {
    StopRule,      // the stop rule said so
    ExactRoot,     // f was exactly zero at x (lo = hi = x)
    BracketClosed, // lo and hi are neighbouring doubles: nothing lies between them to try
    BudgetSpent,   // the budget of evaluations ran out first
    NotComputable, // f could not be computed at x (or gave a value that is not a number)
};

struct TRootResult {
    double lo = 0.0, hi = 0.0; // the bracket at the end
    double x = 0.0;            // as in TRootStep
    int evaluations = 0;       // made by the search; the bracket's two ends not counted
    TRootEnd end = TRootEnd::BudgetSpent;
};

// budget: at most this many evaluations.
TRootResult Bisect(const TRootFunction& f, const TRootBracket& bracket, const TRootStopRule& stop, int budget);
TRootResult Brent(const TRootFunction& f, const TRootBracket& bracket, const TRootStopRule& stop, int budget);
