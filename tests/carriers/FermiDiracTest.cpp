// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/FermiDirac.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Published values of the normalised F½ (the convention in which
// F½(η) → exp(η) as η → -∞): F(-1) = 0.3277951592607115,
// F(0) = 0.7651470246254079, F(10) = 24.08465696463765,
// F(20) = 67.49151222165892 (as quoted in issue 16; F(0) is
// (1 - 2^-1/2)·ζ(3/2) exactly).
TEST(FermiDiracHalf, MatchesThePublishedValues) {
    struct Case {
        double eta, value;
    };
    for (const Case c : {Case{-1.0, 0.3277951592607115}, Case{0.0, 0.7651470246254079}, Case{10.0, 24.08465696463765},
                         Case{20.0, 67.49151222165892}}) {
        SCOPED_TRACE(c.eta);
        ASSERT_TRUE(FermiDiracHalf(c.eta).has_value());
        EXPECT_NEAR(*FermiDiracHalf(c.eta), c.value, 4e-15 * c.value);
        EXPECT_NEAR(*LogFermiDiracHalf(c.eta), std::log(c.value), 4e-15);
    }
    // F(0) from its closed form, ζ(3/2) = 2.612375348685488.
    EXPECT_NEAR(*FermiDiracHalf(0.0), (1.0 - 1.0 / std::numbers::sqrt2) * 2.612375348685488, 1e-15);
}

// Each closed form takes over where it is exact in double precision, so
// the value does not jump where the range changes hands.
TEST(FermiDiracHalf, TheClosedFormsJoinTheMiddleRangeSmoothly) {
    // Below: the series exp(η) - exp(2η)/2^1.5 + ..., whose second term is
    // under half an ulp at -37.
    for (double eta : {kNonDegenerateEta - 1e-9, kNonDegenerateEta + 1e-9, -40.0, -800.0}) {
        SCOPED_TRACE(eta);
        EXPECT_NEAR(*LogFermiDiracHalf(eta), eta + std::log1p(-std::exp(eta) / std::pow(2.0, 1.5)), 2e-16 * 800);
    }
    // Above: the Sommerfeld series. Either side of 700, against
    // -Li_{3/2}(-exp(η)) to 30 digits (mpmath): GSL just below, the series
    // from 700 on.
    EXPECT_NEAR(*FermiDiracHalf(699.999999) / 13931.951464074663079, 1.0, 1e-14);
    EXPECT_NEAR(*FermiDiracHalf(700.0) / 13931.951493928744545, 1.0, 1e-15);
    EXPECT_NEAR(*FermiDiracHalf(700.000001) / 13931.951523782826032, 1.0, 1e-15);
    const double leading = std::pow(700.0, 1.5) / (0.75 * std::sqrt(std::numbers::pi));
    EXPECT_NEAR(*FermiDiracHalf(700.0) / leading - 1.0, std::numbers::pi * std::numbers::pi / 8.0 / (700.0 * 700.0),
                1e-11);
    // Far above, where exp(η) has long overflowed, the logarithm is finite.
    EXPECT_NEAR(*LogFermiDiracHalf(1e300), 1.5 * std::log(1e300) - std::log(0.75 * std::sqrt(std::numbers::pi)), 1e-12);
    EXPECT_EQ(*FermiDiracHalf(-1e6), 0.0);
}

// d ln F½/dη = F₋½(η)/F½(η), against Li_{1/2}(-e^η)/Li_{3/2}(-e^η) to 20
// digits (mpmath), in each of the three ranges and either side of 700.
TEST(FermiDiracHalfLogSlope, IsTheRatioOfTheIntegralsOfOrderMinusAndPlusOneHalf) {
    struct Case {
        double eta, slope;
    };
    for (const Case c : {Case{-40.0, 0.9999999999999999985}, Case{-5.0, 0.99762951003649080752},
                         Case{0.0, 0.79056524295807048185}, Case{3.0, 0.41302852417395143372},
                         Case{30.0, 0.049908562092430102765}, Case{699.999, 0.0021428530104587169966},
                         Case{700.001, 0.0021428468880713969766}, Case{1000.0, 0.0014999975325976820599}}) {
        SCOPED_TRACE(c.eta);
        ASSERT_TRUE(FermiDiracHalfLogSlope(c.eta).has_value());
        EXPECT_NEAR(*FermiDiracHalfLogSlope(c.eta) / c.slope, 1.0, 1e-12);
    }
    EXPECT_FALSE(FermiDiracHalfLogSlope(std::numeric_limits<double>::quiet_NaN()).has_value());
}

TEST(FermiDiracHalf, SomethingThatIsNoNumberGivesNoValueAndNoAbort) {
    EXPECT_FALSE(FermiDiracHalf(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(LogFermiDiracHalf(std::numeric_limits<double>::quiet_NaN()).has_value());
    // Infinities are limits, not errors.
    EXPECT_EQ(*LogFermiDiracHalf(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(*FermiDiracHalf(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
}

} // namespace
