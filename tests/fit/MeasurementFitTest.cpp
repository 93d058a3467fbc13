// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fit/MeasurementFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "fit/SyntheticData.h"

namespace {

TFitRequest Request(const TSampleParameters& start, std::vector<TFitPoint> points, std::vector<TParameter> free,
                    TCarrier carrier = TCarrier::Electrons) {
    TFitRequest request;
    request.points = std::move(points);
    request.start = start;
    request.free = std::move(free);
    request.carrier = carrier;
    return request;
}

void ExpectRelative(double value, double expected, double tolerance) {
    EXPECT_NEAR(value, expected, tolerance * std::fabs(expected)) << "relative " << (value - expected) / expected;
}

// A p-type sample: a 60 meV acceptor at 5e16 compensated by 5e15 donors.
TSampleParameters CompensatedAcceptor() {
    TSampleParameters s;
    s.E_D1 = 45.0;
    s.N_D1 = 5e15;
    s.E_A1 = 60.0;
    s.N_A1 = 5e16;
    return s;
}

// ------------------------------------------------------------ exact data

struct ExactCase {
    const char* name;
    TSampleParameters truth;
    TCarrier carrier;
    std::vector<TParameter> free;
};

void PrintTo(const ExactCase& c, std::ostream* out) { *out << c.name; }

class ExactData : public ::testing::TestWithParam<ExactCase> {};

// Noise-free data from a start far off give back the true parameters.
TEST_P(ExactData, GiveTheTrueParameters) {
    const ExactCase& c = GetParam();
    TSampleParameters start = c.truth;
    for (const TParameter& p : c.free)
        SetValue(start, p, ValueOf(c.truth, p) * (p.quantity == TFitQuantity::Level ? 1.7 : 0.2));
    const TFitResult result = FitMeasurement(
        Request(start, Measure(c.truth, c.carrier, EvenTemperatures(40, 400, 40), 0.0, 0), c.free, c.carrier));
    ASSERT_EQ(result.outcome, TFitOutcome::Fitted);
    ASSERT_EQ(result.estimates.size(), c.free.size());
    for (const TFitEstimate& e : result.estimates) {
        SCOPED_TRACE(ParameterName(e.parameter));
        ExpectRelative(e.value, ValueOf(c.truth, e.parameter), 1e-6);
        ExpectRelative(ValueOf(result.fitted, e.parameter), ValueOf(c.truth, e.parameter), 1e-6);
    }
    EXPECT_LT(result.reducedChiSquared, 1e-20);
    EXPECT_EQ(result.points, 40);
    EXPECT_EQ(result.degreesOfFreedom, 40 - static_cast<int>(c.free.size()));
}

INSTANTIATE_TEST_SUITE_P(
    MeasurementFit, ExactData,
    ::testing::Values(
        ExactCase{"DonorAndCompensation", CompensatedDonor(), TCarrier::Electrons, {kE_D1, kN_D1, kN_A1}},
        ExactCase{"AcceptorAndCompensation", CompensatedAcceptor(), TCarrier::Holes, {kE_A1, kN_A1, kN_D1}},
        ExactCase{
            "TwoDonorsAndAcceptor", NitrogenOnTwoSites(), TCarrier::Electrons, {kE_D1, kN_D1, kE_D2, kN_D2, kN_A1}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// ----------------------------------------------------------------- starts

// From a start 2× off in the level and 10× off in each density, either
// way, the fit finds the same minimum of noisy data.
TEST(MeasurementFit, StartsFarOffReachTheSameMinimum) {
    const TSampleParameters truth = CompensatedDonor();
    const std::vector<TFitPoint> data = Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 400, 40), 0.03, 11);
    const std::vector<TParameter> free{kE_D1, kN_D1, kN_A1};
    const TFitResult reference = FitMeasurement(Request(truth, data, free));
    ASSERT_EQ(reference.outcome, TFitOutcome::Fitted);
    for (const double level : {2.0, 0.5})
        for (const double donors : {10.0, 0.1})
            for (const double acceptors : {10.0, 0.1}) {
                SCOPED_TRACE(testing::Message()
                             << "E_D1 ×" << level << ", N_D1 ×" << donors << ", N_A1 ×" << acceptors);
                TSampleParameters start = truth;
                start.E_D1 *= level;
                start.N_D1 *= donors;
                start.N_A1 *= acceptors;
                const TFitResult result = FitMeasurement(Request(start, data, free));
                ASSERT_EQ(result.outcome, TFitOutcome::Fitted);
                for (std::size_t j = 0; j < free.size(); ++j)
                    ExpectRelative(result.estimates[j].value, reference.estimates[j].value, 1e-6);
            }
}

// The same for two donors and their compensation: starts 2× off in both
// levels and 10× off in the densities, all up, all down and mixed.
TEST(MeasurementFit, StartsFarOffReachTheSameMinimumWithTwoDonors) {
    const TSampleParameters truth = NitrogenOnTwoSites();
    const std::vector<TFitPoint> data = Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 600, 40), 0.03, 7);
    const std::vector<TParameter> free{kE_D1, kN_D1, kE_D2, kN_D2, kN_A1};
    const TFitResult reference = FitMeasurement(Request(truth, data, free));
    ASSERT_EQ(reference.outcome, TFitOutcome::Fitted);
    const struct { double level, density; } offs[] = {{2.0, 10.0}, {0.5, 0.1}, {2.0, 0.1}, {0.5, 10.0}};
    for (const auto& off : offs) {
        SCOPED_TRACE(testing::Message() << "levels ×" << off.level << ", densities ×" << off.density);
        TSampleParameters start = truth;
        for (const TParameter& p : free)
            SetValue(start, p, ValueOf(truth, p) * (p.quantity == TFitQuantity::Level ? off.level : off.density));
        // The acceptors the other way, so that compensation is far off too.
        SetValue(start, kN_A1, ValueOf(truth, kN_A1) / off.density);
        const TFitResult result = FitMeasurement(Request(start, data, free));
        ASSERT_EQ(result.outcome, TFitOutcome::Fitted);
        for (std::size_t j = 0; j < free.size(); ++j)
            ExpectRelative(result.estimates[j].value, reference.estimates[j].value, 1e-6);
    }
}

// Two donors of the same kind are interchangeable in the sum of squares;
// the fitted ones keep the order of the start's levels, whichever start
// found the minimum.
TEST(MeasurementFit, TwoDonorsKeepTheOrderOfTheirStartLevels) {
    const TSampleParameters truth = NitrogenOnTwoSites();
    const std::vector<TFitPoint> data = Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 600, 40), 0.03, 7);
    const std::vector<TParameter> free{kE_D1, kN_D1, kE_D2, kN_D2, kN_A1};
    const TFitResult shallowFirst = FitMeasurement(Request(truth, data, free));
    TSampleParameters swapped = truth;
    swapped.E_D1 = 91.8;
    swapped.N_D1 = 6e15;
    swapped.model.furtherDonors[0].level = 52.1;
    swapped.model.furtherDonors[0].density = 4e15;
    const TFitResult deepFirst = FitMeasurement(Request(swapped, data, free));
    ASSERT_EQ(shallowFirst.outcome, TFitOutcome::Fitted);
    ASSERT_EQ(deepFirst.outcome, TFitOutcome::Fitted);
    EXPECT_LT(shallowFirst.estimates[0].value, shallowFirst.estimates[2].value);
    EXPECT_GT(deepFirst.estimates[0].value, deepFirst.estimates[2].value);
    // The same minimum, the species' roles exchanged.
    ExpectRelative(deepFirst.estimates[0].value, shallowFirst.estimates[2].value, 1e-6);
    ExpectRelative(deepFirst.estimates[1].value, shallowFirst.estimates[3].value, 1e-6);
    ExpectRelative(deepFirst.estimates[2].value, shallowFirst.estimates[0].value, 1e-6);
    ExpectRelative(deepFirst.estimates[3].value, shallowFirst.estimates[1].value, 1e-6);
    EXPECT_EQ(deepFirst.fitted.model.furtherDonors[0].level, deepFirst.estimates[2].value);
}

// ------------------------------------------------------- errors, intervals

// Weighted by uncertainties s·density, the covariance is taken as it is;
// unweighted, it is scaled by the reduced χ². For the same points the
// unweighted standard errors are therefore the weighted ones times the
// square root of the weighted fit's reduced χ², and doubling the
// uncertainties doubles the weighted errors.
TEST(MeasurementFit, ErrorsAreScaledByTheReducedChiSquaredOnlyWithoutUncertainties) {
    const TSampleParameters truth = CompensatedDonor();
    const std::vector<double> T = EvenTemperatures(40, 400, 40);
    std::vector<TFitPoint> weighted = Measure(truth, TCarrier::Electrons, T, 0.03, 5);
    for (TFitPoint& p : weighted)
        p.uncertainty = 0.05 * p.density; // σ_ln = 0.05 on every point
    std::vector<TFitPoint> unweighted = weighted;
    for (TFitPoint& p : unweighted)
        p.uncertainty = 0.0;
    std::vector<TFitPoint> doubled = weighted;
    for (TFitPoint& p : doubled)
        p.uncertainty *= 2.0;
    const std::vector<TParameter> free{kE_D1, kN_D1, kN_A1};
    const TFitResult w = FitMeasurement(Request(truth, weighted, free));
    const TFitResult u = FitMeasurement(Request(truth, unweighted, free));
    const TFitResult d = FitMeasurement(Request(truth, doubled, free));
    ASSERT_EQ(w.outcome, TFitOutcome::Fitted);
    ASSERT_EQ(u.outcome, TFitOutcome::Fitted);
    ASSERT_EQ(d.outcome, TFitOutcome::Fitted);
    EXPECT_TRUE(w.weighted);
    EXPECT_FALSE(u.weighted);
    // 3 % noise against 5 % uncertainties: χ²/dof near (3/5)² = 0.36.
    EXPECT_GT(w.reducedChiSquared, 0.2);
    EXPECT_LT(w.reducedChiSquared, 0.6);
    for (std::size_t j = 0; j < free.size(); ++j) {
        SCOPED_TRACE(j);
        ExpectRelative(u.estimates[j].value, w.estimates[j].value, 1e-6);
        ExpectRelative(u.estimates[j].standardError, w.estimates[j].standardError * std::sqrt(w.reducedChiSquared),
                       1e-6);
        ExpectRelative(d.estimates[j].standardError, 2.0 * w.estimates[j].standardError, 1e-6);
    }
}

// The interval is taken in the fitted variable and shown in the unit: a
// density's is symmetric in its log10 (its ends' geometric mean is the
// value), a level's in its logit, and its half width is t(0.975, dof)
// standard errors of the fitted variable, t(37) = 2.026 (NIST/SEMATECH
// e-Handbook of Statistical Methods, section 1.3.6.7.2).
TEST(MeasurementFit, IntervalsAreSymmetricInTheFittedVariableWithStudentsT) {
    const TSampleParameters truth = CompensatedDonor();
    const TFitResult result = FitMeasurement(Request(
        truth, Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 400, 40), 0.03, 3), {kE_D1, kN_D1, kN_A1}));
    ASSERT_EQ(result.outcome, TFitOutcome::Fitted);
    ASSERT_EQ(result.degreesOfFreedom, 37);
    const TFitEstimate& level = result.estimates[0];
    const TFitEstimate& density = result.estimates[1];
    EXPECT_LT(level.low, level.value);
    EXPECT_GT(level.high, level.value);
    ExpectRelative(std::sqrt(density.low * density.high), density.value, 1e-12);
    EXPECT_NEAR(std::log10(density.high / density.low) / (2.0 * density.fittedError), 2.026, 5e-4);
    // E = Emax / (1 + exp(−u)): the gap the level is kept inside, from the fitted logit.
    const double range = level.value * (1.0 + std::exp(-level.fitted));
    EXPECT_NEAR(range, 1120.0, 1e-9); // the stated gap, constant
    const auto logit = [&](double E) { return std::log(E / (range - E)); };
    EXPECT_NEAR(logit(level.low) + logit(level.high), 2.0 * level.fitted, 1e-9);
    EXPECT_NEAR((logit(level.high) - logit(level.low)) / (2.0 * level.fittedError), 2.026, 5e-4);
    // The level's error in meV is its logit's through the slope dE/du = E(1 − E/Emax).
    ExpectRelative(level.standardError, level.fittedError * level.value * (1.0 - level.value / range), 1e-12);
}

// ------------------------------------------------------- degenerate cases

// Freeze-out of a compensated sample ties the donor level to the
// acceptor density: the pair is named.
TEST(MeasurementFit, AStrongCorrelationIsNamed) {
    const TSampleParameters truth = CompensatedDonor();
    const TFitResult result = FitMeasurement(Request(
        truth, Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 400, 40), 0.03, 3), {kE_D1, kN_D1, kN_A1}));
    ASSERT_EQ(result.outcome, TFitOutcome::Fitted);
    ASSERT_TRUE(result.strongestPair);
    EXPECT_EQ(result.strongestPair->first, 0u);
    EXPECT_EQ(result.strongestPair->second, 2u);
    EXPECT_LT(result.strongestPair->r, -kStrongCorrelation);
    EXPECT_EQ(result.strongestPair->r, result.correlation[0][2]);
    EXPECT_EQ(result.correlation[2][0], result.correlation[0][2]);
}

// In an n-type sample every acceptor is ionised at every temperature, so
// nothing in n(T) depends on the acceptor level: the covariance is
// singular, says which parameter, and there are no intervals.
TEST(MeasurementFit, AParameterTheDataDoNotFixMakesTheCovarianceSingular) {
    const TSampleParameters truth = CompensatedDonor();
    const TFitResult result =
        FitMeasurement(Request(truth, Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 400, 40), 0.03, 3),
                               {kE_D1, kN_D1, kE_A1, kN_A1}));
    ASSERT_EQ(result.outcome, TFitOutcome::Fitted);
    EXPECT_EQ(result.intervalProblem, TIntervalProblem::SingularCovariance);
    EXPECT_EQ(result.undetermined, std::vector<std::size_t>{2});
    EXPECT_TRUE(result.correlation.empty());
    for (const TFitEstimate& e : result.estimates) {
        EXPECT_TRUE(std::isnan(e.standardError));
        EXPECT_TRUE(std::isnan(e.low));
        EXPECT_TRUE(std::isnan(e.high));
    }
}

// Two donors at one level are one donor to the data: only their sum is
// fixed. With the level held, the covariance is singular and names both
// densities; a hair apart, their densities are named as correlated
// beyond |r| = 0.95.
TEST(MeasurementFit, DataThatCannotTellTwoDonorsApartNameThem) {
    TSampleParameters same = NitrogenOnTwoSites();
    same.model.furtherDonors[0].level = same.E_D1;
    const std::vector<TParameter> free{kN_D1, kN_D2, kN_A1};
    const TFitResult singular =
        FitMeasurement(Request(same, Measure(same, TCarrier::Electrons, EvenTemperatures(40, 600, 40), 0.03, 5), free));
    ASSERT_EQ(singular.outcome, TFitOutcome::Fitted);
    EXPECT_EQ(singular.intervalProblem, TIntervalProblem::SingularCovariance);
    std::vector<std::size_t> named = singular.undetermined;
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, (std::vector<std::size_t>{0, 1}));

    TSampleParameters close = NitrogenOnTwoSites();
    close.model.furtherDonors[0].level = 53.0;
    const TFitResult correlated = FitMeasurement(
        Request(close, Measure(close, TCarrier::Electrons, EvenTemperatures(40, 600, 40), 0.03, 5), free));
    ASSERT_EQ(correlated.outcome, TFitOutcome::Fitted);
    EXPECT_EQ(correlated.intervalProblem, TIntervalProblem::None);
    ASSERT_TRUE(correlated.strongestPair);
    EXPECT_EQ(correlated.strongestPair->first, 0u);
    EXPECT_EQ(correlated.strongestPair->second, 1u);
    EXPECT_LT(correlated.strongestPair->r, -kStrongCorrelation);
}

// ---------------------------------------------------------------- refused

struct RefusalCase {
    const char* name;
    int points;
    std::vector<TParameter> free;
    TFitRefusal refusal;
    std::size_t parameter;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class Refused : public ::testing::TestWithParam<RefusalCase> {};

// Refused before anything is solved: no evaluation of the model at all.
TEST_P(Refused, BeforeItRuns) {
    const RefusalCase& c = GetParam();
    const TSampleParameters truth = CompensatedDonor();
    const TFitResult result = FitMeasurement(
        Request(truth, Measure(truth, TCarrier::Electrons, EvenTemperatures(50, 300, c.points), 0.0, 0), c.free));
    EXPECT_EQ(result.outcome, TFitOutcome::Refused);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_EQ(result.refusedParameter, c.parameter);
    EXPECT_EQ(result.evaluations, 0);
    EXPECT_EQ(result.startsTried, 0);
}

INSTANTIATE_TEST_SUITE_P(
    MeasurementFit, Refused,
    ::testing::Values(
        RefusalCase{"MoreFreeParametersThanPoints", 3, {kE_D1, kN_D1, kE_A1, kN_A1}, TFitRefusal::TooFewPoints, 0},
        RefusalCase{"NoFreeParameter", 10, {}, TFitRefusal::NoFreeParameter, 0},
        RefusalCase{"ANameTwice", 10, {kE_D1, kN_D1, kE_D1}, TFitRefusal::RepeatedParameter, 2},
        RefusalCase{"ASpeciesTheSampleHasNot", 10, {kE_D1, kE_D2}, TFitRefusal::MissingParameter, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MeasurementFit, NoPointInTheRangeIsTooFewPoints) {
    const TSampleParameters truth = CompensatedDonor();
    TFitRequest request =
        Request(truth, Measure(truth, TCarrier::Electrons, EvenTemperatures(50, 300, 10), 0.0, 0), {kE_D1});
    request.lowestT = 400.0;
    request.highestT = 500.0;
    const TFitResult result = FitMeasurement(request);
    EXPECT_EQ(result.refusal, TFitRefusal::TooFewPoints);
    EXPECT_EQ(result.points, 0);
}

// ----------------------------------------------------------- range, r_H

// Points outside the range do not count, however wild; their residuals
// are still given, marked as not fitted.
TEST(MeasurementFit, TheRangeLeavesPointsOut) {
    const TSampleParameters truth = CompensatedDonor();
    std::vector<TFitPoint> data = Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 400, 40), 0.03, 8);
    const std::vector<TFitPoint> inside = data;
    data.insert(data.begin(), TFitPoint{10.0, 1e18, 0.0});
    data.push_back(TFitPoint{800.0, 1e10, 0.0});
    TFitRequest request = Request(truth, data, {kE_D1, kN_D1, kN_A1});
    request.lowestT = 40.0;
    request.highestT = 400.0;
    const TFitResult ranged = FitMeasurement(request);
    const TFitResult plain = FitMeasurement(Request(truth, inside, {kE_D1, kN_D1, kN_A1}));
    ASSERT_EQ(ranged.outcome, TFitOutcome::Fitted);
    EXPECT_EQ(ranged.points, 40);
    for (std::size_t j = 0; j < 3; ++j)
        EXPECT_EQ(ranged.estimates[j].value, plain.estimates[j].value);
    ASSERT_EQ(ranged.residuals.size(), 42u);
    EXPECT_FALSE(ranged.residuals.front().fitted);
    EXPECT_FALSE(ranged.residuals.back().fitted);
    EXPECT_TRUE(ranged.residuals[1].fitted);
    EXPECT_EQ(ranged.residuals.front().T, 10.0);
    // The excluded 10 K point lies far above the fitted curve.
    EXPECT_GT(ranged.residuals.front().residual, 5.0);
}

// Hall densities are the true ones over r_H: fitted with r_H held at the
// value they were measured with, they give the truth back.
TEST(MeasurementFit, TheHallFactorRelatesTheMeasuredToTheTrueDensity) {
    TSampleParameters truth = CompensatedDonor();
    truth.hallFactor = 1.2;
    const std::vector<TFitPoint> data = Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 400, 40), 0.0, 0);
    const TFitResult held = FitMeasurement(Request(truth, data, {kE_D1, kN_D1, kN_A1}));
    ASSERT_EQ(held.outcome, TFitOutcome::Fitted);
    ExpectRelative(held.estimates[1].value, 1e16, 1e-6);
    TSampleParameters withoutFactor = truth;
    withoutFactor.hallFactor = 1.0;
    const TFitResult ignored = FitMeasurement(Request(withoutFactor, data, {kE_D1, kN_D1, kN_A1}));
    // Taken for true densities, the saturation N_D1 − N_A1 is 1.2 times too small.
    EXPECT_NEAR(ignored.estimates[1].value - ignored.estimates[2].value, 9e15 / 1.2, 0.02 * 9e15);
}

// ------------------------------------------------------ budget, cancelling

TEST(MeasurementFit, AFitOutOfIterationsSaysSoAndGivesNoIntervals) {
    const TSampleParameters truth = CompensatedDonor();
    TSampleParameters start = truth;
    start.E_D1 = 90.0;
    start.N_A1 = 1e13;
    TFitRequest request = Request(start, Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 400, 40), 0.03, 2),
                                  {kE_D1, kN_D1, kN_A1});
    request.maxIterations = 1;
    const TFitResult result = FitMeasurement(request);
    EXPECT_EQ(result.outcome, TFitOutcome::NotConverged);
    EXPECT_EQ(result.nonConvergence, TNonConvergence::IterationBudget);
    EXPECT_EQ(result.intervalProblem, TIntervalProblem::NotConverged);
    ASSERT_EQ(result.estimates.size(), 3u);
    EXPECT_TRUE(std::isnan(result.estimates[0].standardError));
    EXPECT_TRUE(std::isnan(result.estimates[0].low));
    EXPECT_TRUE(result.correlation.empty());
}

TEST(MeasurementFit, ACancelledFitStopsAndSaysSo) {
    const TSampleParameters truth = CompensatedDonor();
    TFitControl control;
    control.cancel = true;
    const TFitResult result =
        FitMeasurement(Request(truth, Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 400, 40), 0.03, 2),
                               {kE_D1, kN_D1, kN_A1}),
                       &control);
    EXPECT_EQ(result.outcome, TFitOutcome::Cancelled);
    EXPECT_EQ(result.startsTried, 0);
    EXPECT_EQ(control.startsTotal.load(), 10);
}

TEST(MeasurementFit, CountsTheStartsAsTheyFinish) {
    const TSampleParameters truth = CompensatedDonor();
    TFitControl control;
    const TFitResult result =
        FitMeasurement(Request(truth, Measure(truth, TCarrier::Electrons, EvenTemperatures(40, 400, 40), 0.03, 2),
                               {kE_D1, kN_D1, kN_A1}),
                       &control);
    EXPECT_EQ(result.outcome, TFitOutcome::Fitted);
    EXPECT_EQ(control.startsTotal.load(), result.startsTried);
    EXPECT_EQ(control.startsDone.load(), result.startsTried);
    // The user's start and four with the level spread over the gap, then
    // the same five with the densities taken from the data.
    EXPECT_EQ(result.startsTried, 10);
}

} // namespace
