// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/RootSearch.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_roots.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "carriers/GslErrors.h"

namespace {

bool Neighbours(double lo, double hi) { return std::nextafter(lo, hi) >= hi; }

// The caller's function as GSL calls it: the bracket's ends come from the
// values the caller already has (GSL evaluates them again when it starts),
// every other point is counted, and a point that cannot be computed is a
// value GSL refuses (not a number), which ends its iteration with
// GSL_EBADFUNC.
struct TGslCall {
    const TRootFunction& f;
    const TRootBracket& bracket;
    int evaluations = 0;
    double last = 0.0; // the point evaluated last

    static double Evaluate(double x, void* self) {
        auto& call = *static_cast<TGslCall*>(self);
        if (x == call.bracket.lo)
            return call.bracket.flo;
        if (x == call.bracket.hi)
            return call.bracket.fhi;
        ++call.evaluations;
        call.last = x;
        const std::optional<double> value = call.f(x);
        return value ? *value : std::numeric_limits<double>::quiet_NaN();
    }
};

struct TSolverFree {
    void operator()(gsl_root_fsolver* solver) const { gsl_root_fsolver_free(solver); }
};

// One solver per thread, made on first use: a sweep asks for one at every
// temperature.
gsl_root_fsolver* BrentSolver() {
    thread_local const std::unique_ptr<gsl_root_fsolver, TSolverFree> solver(
        gsl_root_fsolver_alloc(gsl_root_fsolver_brent));
    return solver.get();
}

} // namespace

bool TBracketWidth::operator()(const TRootStep& step) const {
    return step.hi - step.lo <= relative * std::max(std::fabs(step.lo), std::fabs(step.hi)) + absolute;
}

TRootResult Bisect(const TRootFunction& f, const TRootBracket& bracket, const TRootStopRule& stop, int budget) {
    // Which way f goes decides which end a midpoint replaces.
    const bool rising = bracket.flo < bracket.fhi;
    TRootResult result;
    result.lo = bracket.lo;
    result.hi = bracket.hi;
    result.x = bracket.lo;
    while (result.evaluations < budget) {
        const double mid = (result.lo + result.hi) * 0.5;
        if (mid == result.lo || mid == result.hi) {
            result.end = TRootEnd::BracketClosed;
            return result;
        }
        const std::optional<double> value = f(mid);
        ++result.evaluations;
        result.x = mid;
        if (!value || std::isnan(*value)) {
            result.end = TRootEnd::NotComputable;
            return result;
        }
        if (*value == 0.0)
            result.lo = result.hi = mid;
        else if ((*value > 0.0) == rising)
            result.hi = mid;
        else
            result.lo = mid;
        if (stop({result.lo, result.hi, mid})) {
            result.end = TRootEnd::StopRule;
            return result;
        }
        if (*value == 0.0) {
            result.end = TRootEnd::ExactRoot;
            return result;
        }
    }
    result.end = TRootEnd::BudgetSpent;
    return result;
}

TRootResult Brent(const TRootFunction& f, const TRootBracket& bracket, const TRootStopRule& stop, int budget) {
    TurnGslAbortOff();
    TGslCall call{f, bracket};
    gsl_function function{&TGslCall::Evaluate, &call};
    gsl_root_fsolver* solver = BrentSolver();
    TRootResult result;
    result.lo = bracket.lo;
    result.hi = bracket.hi;
    result.x = bracket.lo;
    if (solver == nullptr || gsl_root_fsolver_set(solver, &function, bracket.lo, bracket.hi) != GSL_SUCCESS) {
        result.end = TRootEnd::NotComputable; // no memory, or ends GSL cannot start from
        return result;
    }
    while (call.evaluations < budget) {
        const int before = call.evaluations;
        const int status = gsl_root_fsolver_iterate(solver);
        result.evaluations = call.evaluations;
        if (status != GSL_SUCCESS) {
            result.x = call.last;
            result.end = TRootEnd::NotComputable;
            return result;
        }
        result.x = gsl_root_fsolver_root(solver);
        result.lo = gsl_root_fsolver_x_lower(solver);
        result.hi = gsl_root_fsolver_x_upper(solver);
        if (stop({result.lo, result.hi, result.x})) {
            result.end = TRootEnd::StopRule;
            return result;
        }
        if (result.lo == result.hi) {
            result.end = TRootEnd::ExactRoot;
            return result;
        }
        // GSL stops evaluating once the bracket is within half an epsilon
        // of its root, which may leave two doubles between the ends.
        if (Neighbours(result.lo, result.hi) || call.evaluations == before) {
            result.end = TRootEnd::BracketClosed;
            return result;
        }
    }
    result.end = TRootEnd::BudgetSpent;
    return result;
}
