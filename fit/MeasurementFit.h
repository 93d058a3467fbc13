// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fitting a measured carrier density n(T) or p(T) with the program's own
// model: the free parameters are varied until the model's densities, solved
// with carriers' SolveNeutrality at each measured temperature, come closest
// to the measured ones in the least-squares sense of ln(density), each
// point weighted by its uncertainty (σ_ln = σ/density) where the data carry
// them. GSL's nonlinear least squares (trust region) does the fitting.
//
// A pure function on plain structs, safe to run on another thread: it
// reads the request, writes the result, and looks at the control (if given)
// only to say how far it got and to see whether it is to stop.

#include <atomic>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "fit/FitParameters.h"
#include "fit/FitStatistics.h"

// Iterations allowed to each start.
inline constexpr int kMaxIterations = 200;

struct TFitPoint {
    double T = 0.0;           // [K]
    double density = 0.0;     // [cm^-3], as measured (a Hall density when r_H is not 1)
    double uncertainty = 0.0; // [cm^-3] standard uncertainty; 0 when the data have none
};

struct TFitRequest {
    std::vector<TFitPoint> points; // all of them; the range picks those fitted
    TCarrier carrier = TCarrier::Electrons;
    // The points fitted: lowestT <= T <= highestT.
    double lowestT = 0.0;
    double highestT = std::numeric_limits<double>::infinity();
    // The starting values of the free parameters and the values of the held
    // ones. Its model's stop rule does not matter: the fit always solves
    // with the precise rule (see MeasurementFit.cpp).
    TSampleParameters start;
    std::vector<TParameter> free;       // in the order the results list them
    int maxIterations = kMaxIterations; // allowed to each start
};

// How far a fit has got, and a way to stop it, for a caller on another
// thread. Starts are counted as they finish.
struct TFitControl {
    std::atomic<bool> cancel{false};
    std::atomic<int> startsDone{0};
    std::atomic<int> startsTotal{0};
};

enum class TFitOutcome {
    Fitted,       // converged
    NotConverged, // ran, but no start converged; the best start's values are given
    Refused,      // not run: see TFitRefusal
    Cancelled,    // stopped through TFitControl
};

enum class TFitRefusal {
    None,
    NoFreeParameter,
    RepeatedParameter, // a parameter named twice among the free ones
    MissingParameter,  // a free parameter of a species the sample does not have
    TooFewPoints,      // fewer points in the range than free parameters
    BadStart,          // a start value that is not a number, or not positive where it must be
};

enum class TNonConvergence {
    None,
    IterationBudget, // maxIterations passed without meeting the test
    NoProgress,      // the trust region could not find a smaller sum of squares, far from a minimum
    NotSolvable,     // the model could not be solved at some temperature near the end
};

// Why a converged fit gives no intervals.
enum class TIntervalProblem {
    None,
    NotConverged,
    SingularCovariance, // the data do not fix some combination of the free parameters
    NoDegreesOfFreedom, // as many points as free parameters
};

struct TFitEstimate {
    TParameter parameter;
    double value = 0.0;           // in the parameter's unit
    double standardError = 0.0;   // in the same unit, by the delta method; NaN without intervals
    double low = 0.0, high = 0.0; // the 95 % interval in the unit; NaN without intervals
    // In the variable fitted (see FittedVariableOf): its value and standard error.
    double fitted = 0.0;
    double fittedError = 0.0;
};

struct TFitResidual {
    double T = 0.0;
    double residual = 0.0; // ln measured − ln fitted; NaN where the model has no solution
    bool fitted = false;   // inside the range
};

// Correlations beyond this are named: one of the two should be held.
inline constexpr double kStrongCorrelation = 0.95;

struct TFitResult {
    TFitOutcome outcome = TFitOutcome::Refused;
    TFitRefusal refusal = TFitRefusal::None;
    std::size_t refusedParameter = 0; // index into the free list, for the refusals about one
    double notSolvableT = 0.0;        // NotSolvable: where
    TNonConvergence nonConvergence = TNonConvergence::None;
    TIntervalProblem intervalProblem = TIntervalProblem::None;
    // SingularCovariance: the free parameters the undetermined combination
    // is made of (indices into the free list).
    std::vector<std::size_t> undetermined;

    TSampleParameters fitted;            // the start with the fitted values put in
    std::vector<TFitEstimate> estimates; // one per free parameter, in their order
    bool weighted = false;               // the points carried uncertainties
    double chiSquared = 0.0;             // Σ residual² (weighted) of the points fitted
    double reducedChiSquared = 0.0;      // chiSquared / degrees of freedom; NaN with none
    int points = 0;                      // points fitted
    int degreesOfFreedom = 0;            // points − free parameters
    // Of the variables fitted; empty without intervals.
    std::vector<std::vector<double>> correlation;
    std::optional<TCorrelatedPair> strongestPair; // the pair most correlated, when beyond kStrongCorrelation
    std::vector<TFitResidual> residuals;          // every point of the request, in its order

    int startsTried = 0;
    int iterations = 0;   // of the best start
    long evaluations = 0; // model evaluations (each: one solve per point fitted), all starts
};

TFitResult FitMeasurement(const TFitRequest& request, TFitControl* control = nullptr);

// The result of a fit refused before it runs (outcome Refused), or nothing
// when the request can be fitted: what FitMeasurement checks first, for a
// caller that wants to say so at once.
std::optional<TFitResult> RefusedFit(const TFitRequest& request);

// The trust-region step the fit uses (exposed so that the benchmark can
// compare them): Levenberg–Marquardt, with or without geodesic acceleration.
enum class TFitStep { LevenbergMarquardt, GeodesicAcceleration };
TFitResult FitMeasurement(const TFitRequest& request, TFitStep step, TFitControl* control = nullptr);
