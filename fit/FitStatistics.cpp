// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fit/FitStatistics.h"

#include <gsl/gsl_cdf.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_linalg.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "carriers/GslErrors.h"

namespace {

struct TMatrixFree {
    void operator()(gsl_matrix* m) const { gsl_matrix_free(m); }
};
struct TVectorFree {
    void operator()(gsl_vector* v) const { gsl_vector_free(v); }
};
using TMatrix = std::unique_ptr<gsl_matrix, TMatrixFree>;
using TVector = std::unique_ptr<gsl_vector, TVectorFree>;

} // namespace

TCovariance CovarianceOf(const std::vector<double>& jacobian, std::size_t n, std::size_t p) {
    TurnGslAbortOff();
    TCovariance result;
    // Scaled columns: the variables' units (a level's logit, a density's
    // decades) must not make a well-fixed variable look singular.
    std::vector<double> scale(p, 0.0);
    for (std::size_t j = 0; j < p; ++j) {
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            sum += jacobian[i * p + j] * jacobian[i * p + j];
        scale[j] = std::sqrt(sum);
    }
    std::vector<std::size_t> zero;
    for (std::size_t j = 0; j < p; ++j)
        if (!(scale[j] > 0.0) || !std::isfinite(scale[j]))
            zero.push_back(j);
    if (!zero.empty()) {
        // A variable the residuals do not depend on at all.
        result.singular = true;
        result.undetermined = zero;
        return result;
    }

    const TMatrix a(gsl_matrix_alloc(n, p));
    const TMatrix v(gsl_matrix_alloc(p, p));
    const TVector s(gsl_vector_alloc(p));
    const TVector work(gsl_vector_alloc(p));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < p; ++j)
            gsl_matrix_set(a.get(), i, j, jacobian[i * p + j] / scale[j]);
    if (gsl_linalg_SV_decomp(a.get(), v.get(), s.get(), work.get()) != GSL_SUCCESS) {
        result.singular = true;
        result.undetermined.resize(p);
        std::iota(result.undetermined.begin(), result.undetermined.end(), std::size_t{0});
        return result;
    }
    // Singular values come in decreasing order.
    const double largest = gsl_vector_get(s.get(), 0);
    const double smallest = gsl_vector_get(s.get(), p - 1);
    if (!(smallest > kSingularRatio * largest)) {
        result.singular = true;
        std::vector<std::pair<double, std::size_t>> shares;
        for (std::size_t j = 0; j < p; ++j) {
            const double component = gsl_matrix_get(v.get(), j, p - 1);
            shares.emplace_back(component * component, j);
        }
        std::sort(shares.begin(), shares.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
        for (const auto& [share, j] : shares)
            if (share >= 0.1)
                result.undetermined.push_back(j);
        return result;
    }

    // C = D⁻¹ V S⁻² Vᵀ D⁻¹.
    result.matrix.assign(p * p, 0.0);
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j) {
            double sum = 0.0;
            for (std::size_t k = 0; k < p; ++k) {
                const double sk = gsl_vector_get(s.get(), k);
                sum += gsl_matrix_get(v.get(), i, k) * gsl_matrix_get(v.get(), j, k) / (sk * sk);
            }
            result.matrix[i * p + j] = sum / (scale[i] * scale[j]);
        }
    return result;
}

double StudentQuantile95(int dof) {
    TurnGslAbortOff();
    return gsl_cdf_tdist_Pinv(0.975, static_cast<double>(dof));
}

std::vector<std::vector<double>> CorrelationOf(const std::vector<double>& covariance, std::size_t p) {
    std::vector<std::vector<double>> r(p, std::vector<double>(p, 0.0));
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j)
            r[i][j] = i == j ? 1.0 : covariance[i * p + j] / std::sqrt(covariance[i * p + i] * covariance[j * p + j]);
    return r;
}

std::optional<TCorrelatedPair> StrongestPair(const std::vector<std::vector<double>>& correlation, double threshold) {
    std::optional<TCorrelatedPair> strongest;
    for (std::size_t i = 0; i < correlation.size(); ++i)
        for (std::size_t j = i + 1; j < correlation.size(); ++j)
            if (std::fabs(correlation[i][j]) > threshold
                && (!strongest || std::fabs(correlation[i][j]) > std::fabs(strongest->r)))
                strongest = TCorrelatedPair{i, j, correlation[i][j]};
    return strongest;
}
