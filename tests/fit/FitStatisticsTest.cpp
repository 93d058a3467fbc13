// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fit/FitStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The straight line y = a + b·x through x = 0, 1, 2, 3: JᵀJ = [[4, 6],
// [6, 14]], whose inverse is [[14, −6], [−6, 4]] / 20 by hand.
TEST(FitStatistics, CovarianceOfAStraightLineIsTheInverseByHand) {
    const std::vector<double> J{1, 0, 1, 1, 1, 2, 1, 3};
    const TCovariance c = CovarianceOf(J, 4, 2);
    ASSERT_FALSE(c.singular);
    ASSERT_EQ(c.matrix.size(), 4u);
    EXPECT_NEAR(c.matrix[0], 0.7, 1e-14);
    EXPECT_NEAR(c.matrix[1], -0.3, 1e-14);
    EXPECT_NEAR(c.matrix[2], -0.3, 1e-14);
    EXPECT_NEAR(c.matrix[3], 0.2, 1e-14);
    const auto r = CorrelationOf(c.matrix, 2);
    EXPECT_NEAR(r[0][1], -0.3 / std::sqrt(0.7 * 0.2), 1e-14);
    EXPECT_EQ(r[0][0], 1.0);
}

// Columns of very different sizes (a density's decades beside a level's
// logit) are not taken for dependent ones.
TEST(FitStatistics, ColumnsOfDifferentScalesAreNotSingular) {
    const std::vector<double> J{1e-9, 0, 1e-9, 1e9, 1e-9, 2e9, 1e-9, 3e9};
    const TCovariance c = CovarianceOf(J, 4, 2);
    ASSERT_FALSE(c.singular);
    EXPECT_NEAR(c.matrix[0] * 1e-18, 0.7, 1e-12);
    EXPECT_NEAR(c.matrix[3] * 1e18, 0.2, 1e-12);
}

TEST(FitStatistics, DependentColumnsAreSingularAndNamed) {
    // Column 2 is twice column 0; column 1 stands apart.
    const std::vector<double> J{1, 5, 2, 2, -1, 4, 3, 0, 6, 4, 2, 8};
    const TCovariance c = CovarianceOf(J, 4, 3);
    EXPECT_TRUE(c.singular);
    EXPECT_TRUE(c.matrix.empty());
    ASSERT_EQ(c.undetermined.size(), 2u);
    // The combination is 2·x0 − x2 (weights 4/5 and 1/5 once scaled equal: 1/2 each).
    EXPECT_TRUE((c.undetermined[0] == 0 && c.undetermined[1] == 2)
                || (c.undetermined[0] == 2 && c.undetermined[1] == 0));
}

TEST(FitStatistics, AColumnOfZerosIsUndetermined) {
    const std::vector<double> J{1, 0, 2, 0, 3, 0};
    const TCovariance c = CovarianceOf(J, 3, 2);
    EXPECT_TRUE(c.singular);
    EXPECT_EQ(c.undetermined, std::vector<std::size_t>{1});
}

// Two-sided 95 % critical values of Student's t, from the NIST/SEMATECH
// e-Handbook of Statistical Methods, section 1.3.6.7.2 (upper critical
// values, column 0.025): 12.706 (1), 2.228 (10), 2.042 (30), 1.984 (100).
TEST(FitStatistics, StudentQuantileMatchesThePublishedTable) {
    EXPECT_NEAR(StudentQuantile95(1), 12.706, 5e-4);
    EXPECT_NEAR(StudentQuantile95(10), 2.228, 5e-4);
    EXPECT_NEAR(StudentQuantile95(30), 2.042, 5e-4);
    EXPECT_NEAR(StudentQuantile95(100), 1.984, 5e-4);
}

TEST(FitStatistics, TheStrongestPairBeyondTheThresholdIsNamed) {
    const std::vector<std::vector<double>> r{{1, 0.5, -0.97}, {0.5, 1, 0.96}, {-0.97, 0.96, 1}};
    const auto pair = StrongestPair(r, 0.95);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->first, 0u);
    EXPECT_EQ(pair->second, 2u);
    EXPECT_EQ(pair->r, -0.97);
    EXPECT_FALSE(StrongestPair(r, 0.98));
}

} // namespace
