// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The statistics of a least-squares fit at its minimum, from the Jacobian
// of its weighted residuals: the covariance of the fitted variables, the
// Student t quantile for their intervals, the correlation matrix and its
// most correlated pair. Pure functions on plain matrices (row-major).

#include <cstddef>
#include <optional>
#include <vector>

struct TCovariance {
    // The data do not fix some combination of the variables: the Jacobian,
    // each column scaled to unit length, has a singular value below
    // kSingularRatio times its largest. Then matrix is empty.
    bool singular = false;
    // Singular: the variables that combination is made of, largest share
    // first (those with at least a tenth of its weight).
    std::vector<std::size_t> undetermined;
    std::vector<double> matrix; // p × p, (JᵀJ)⁻¹, unscaled
};

// Below this the columns' independence is lost in the Jacobian's own
// rounding (central differences of a solver exact to about 1e-13).
inline constexpr double kSingularRatio = 1e-9;

// jacobian: n × p, n >= p >= 1.
TCovariance CovarianceOf(const std::vector<double>& jacobian, std::size_t n, std::size_t p);

// The two-sided 95 % quantile of Student's t with dof degrees of freedom
// (gsl_cdf_tdist_Pinv(0.975, dof)); dof >= 1.
double StudentQuantile95(int dof);

// r_ij = C_ij / sqrt(C_ii C_jj) of a p × p covariance.
std::vector<std::vector<double>> CorrelationOf(const std::vector<double>& covariance, std::size_t p);

struct TCorrelatedPair {
    std::size_t first = 0, second = 0;
    double r = 0.0;
};
// The pair (first < second) with the largest |r|, when it is beyond threshold.
std::optional<TCorrelatedPair> StrongestPair(const std::vector<std::vector<double>>& correlation, double threshold);
