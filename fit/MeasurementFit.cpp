// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fit/MeasurementFit.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>

#include "carriers/GslErrors.h"
#include "carriers/ModelNeutrality.h"

// How the fit is made, and why.
//
// The model is the program's own: SolveNeutrality with the sample's model at
// each measured temperature, always under the precise stop rule, whatever
// rule the window shows. The stated rule stops once the charge residual is
// within 1e10 cm^-3, so its n(T) is a staircase in the parameters: a
// finite-difference derivative across it is zero or huge, and the stop
// itself moves n by more than the noise at low densities. The precise rule
// fixes the Fermi level to a few ulps, which makes ln n smooth to about
// 1e-13, and the Jacobian below is taken from it by finite differences.
//
// The fitted variables keep the parameters physical without bounds, which
// GSL's trust region does not have: a level is E = Emax / (1 + e^-u) for
// the logit u, so that it stays inside the gap (Emax, the smallest gap over
// the fitted temperatures) and, being close to ln E for a shallow level,
// moves in proportion to itself; a density, a degeneracy factor and the
// Hall factor are fitted as their log10, so they stay above 0.
//
// Several starts: the user's values, and levels spread over the gap (see
// Starts()); the smallest sum of squares wins. Between the levels of two
// species of one kind the sum of squares is symmetric, so a winning start
// may come back with their roles exchanged: the species are then put back
// in the order of their start levels.

namespace {

constexpr double kFailedResidual = 1e4; // a point the model cannot solve: far worse than any fit
// Steps of the finite differences in the fitted variables: the residuals
// are smooth to about 1e-13, so a forward step of 1e-7 errs by about 1e-6
// (rounding) plus 1e-7 (curvature), a central one of 1e-4 by 1e-9 plus 1e-8.
constexpr double kForwardStep = 1e-7;
constexpr double kCentralStep = 1e-4;
constexpr double kXtol = 1e-10;
constexpr double kGtol = 1e-10;
// When GSL's trust region can find no smaller sum of squares it says so
// (GSL_ENOPROG); that is a minimum when the residuals stand at right angles
// to the Jacobian's columns to within this cosine. The forward differences
// err by about 1e-6, so the angle they show at a true minimum is far
// smaller; at this cosine the minimum is missed by 1e-4 of a standard
// error per unit of the residuals' norm.
constexpr double kLargestCosine = 1e-4;
// Iterations every start is given before the starts are compared, and how
// many of the best then go on.
constexpr int kScreeningIterations = 6;
constexpr std::size_t kContinuedStarts = 3;

struct TVariable {
    TParameter parameter;
    bool logit = false; // a level: logit of E / range
    double range = 0.0; // [meV] the gap a level stays inside
};

double ToFitted(const TVariable& v, double value) {
    if (v.logit)
        return std::log(value / (v.range - value));
    return std::log10(value);
}

double FromFitted(const TVariable& v, double x) {
    if (v.logit)
        return v.range / (1.0 + std::exp(-x));
    return std::pow(10.0, x);
}

// d value / d x.
double Slope(const TVariable& v, double x) {
    if (v.logit) {
        const double s = 1.0 / (1.0 + std::exp(-x));
        return v.range * s * (1.0 - s);
    }
    return std::numbers::ln10 * std::pow(10.0, x);
}

struct TWorkspaceFree {
    void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
};

// The residuals of the points fitted as a function of the fitted variables.
class TProblem {
public:
    TProblem(const TFitRequest& request, std::vector<TVariable> variables, std::vector<std::size_t> fitted)
        : request_(request), variables_(std::move(variables)), fitted_(std::move(fitted)) {
        base_ = request.start;
        base_.model.stopRule = TStopRule::Precise;
        for (std::size_t i : fitted_) {
            const TFitPoint& point = request.points[i];
            logMeasured_.push_back(std::log(point.density));
            scale_.push_back(point.uncertainty > 0.0 ? point.uncertainty / point.density : 1.0);
        }
    }

    std::size_t Points() const { return fitted_.size(); }
    std::size_t Variables() const { return variables_.size(); }
    const TVariable& Variable(std::size_t j) const { return variables_[j]; }
    long Evaluations() const { return evaluations_; }
    TFitControl* control = nullptr;

    TSampleParameters SampleAt(const double* x) const {
        TSampleParameters sample = base_;
        for (std::size_t j = 0; j < variables_.size(); ++j)
            SetValue(sample, variables_[j].parameter, FromFitted(variables_[j], x[j]));
        return sample;
    }

    // f_i = (ln measured − ln model) / σ_ln; the temperature of the first
    // point the model could not solve, or 0.
    double Residuals(const double* x, double* f) {
        ++evaluations_;
        const TSampleParameters sample = SampleAt(x);
        double unsolved = 0.0;
        for (std::size_t k = 0; k < fitted_.size(); ++k) {
            const double T = request_.points[fitted_[k]].T;
            const std::optional<double> model = MeasuredDensityOf(sample, request_.carrier, T);
            if (!model) {
                f[k] = kFailedResidual;
                if (unsolved == 0.0)
                    unsolved = T;
                continue;
            }
            f[k] = (logMeasured_[k] - std::log(*model)) / scale_[k];
        }
        return unsolved;
    }

    // Central differences, for the covariance: second-order exact, so the
    // errors and correlations are good to about 1e-9.
    void CentralJacobian(const double* x, double* J) {
        const std::size_t n = Points(), p = Variables();
        std::vector<double> at(x, x + p), plus(n), minus(n);
        for (std::size_t j = 0; j < p; ++j) {
            at[j] = x[j] + kCentralStep;
            Residuals(at.data(), plus.data());
            at[j] = x[j] - kCentralStep;
            Residuals(at.data(), minus.data());
            at[j] = x[j];
            for (std::size_t i = 0; i < n; ++i) {
                const bool failed = plus[i] == kFailedResidual || minus[i] == kFailedResidual;
                J[i * p + j] = failed ? 0.0 : (plus[i] - minus[i]) / (2.0 * kCentralStep);
            }
        }
    }

    // Forward differences, for the iterations: half the evaluations, and
    // good to about 1e-6, which moves the minimum found not at all (at
    // the minimum the gradient JᵀF is zero whatever small error J has
    // where the residuals vanish, and negligibly where they do not). The
    // residuals at x itself are those the trust region has just asked
    // for, kept from that call.
    void ForwardJacobian(const double* x, double* J) {
        const std::size_t n = Points(), p = Variables();
        std::vector<double> at(x, x + p), plus(n);
        if (!std::equal(lastX_.begin(), lastX_.end(), x) || lastX_.size() != p) {
            lastX_.assign(x, x + p);
            lastF_.resize(n);
            Residuals(x, lastF_.data());
        }
        for (std::size_t j = 0; j < p; ++j) {
            const double step = kForwardStep * std::max(1.0, std::fabs(x[j]));
            at[j] = x[j] + step;
            Residuals(at.data(), plus.data());
            at[j] = x[j];
            for (std::size_t i = 0; i < n; ++i) {
                const bool failed = plus[i] == kFailedResidual || lastF_[i] == kFailedResidual;
                J[i * p + j] = failed ? 0.0 : (plus[i] - lastF_[i]) / step;
            }
        }
    }

    // The residuals the trust region asks for, remembered for the Jacobian.
    void TrustRegionResiduals(const double* x, double* f) {
        Residuals(x, f);
        lastX_.assign(x, x + Variables());
        lastF_.assign(f, f + Points());
    }

private:
    const TFitRequest& request_;
    std::vector<TVariable> variables_;
    std::vector<std::size_t> fitted_;
    TSampleParameters base_;
    std::vector<double> logMeasured_, scale_;
    std::vector<double> lastX_, lastF_;
    long evaluations_ = 0;
};

int GslFunction(const gsl_vector* x, void* params, gsl_vector* f) {
    auto& problem = *static_cast<TProblem*>(params);
    std::vector<double> values(problem.Points());
    problem.TrustRegionResiduals(gsl_vector_const_ptr(x, 0), values.data());
    for (std::size_t i = 0; i < values.size(); ++i)
        gsl_vector_set(f, i, values[i]);
    return GSL_SUCCESS;
}

int GslJacobian(const gsl_vector* x, void* params, gsl_matrix* J) {
    auto& problem = *static_cast<TProblem*>(params);
    const std::size_t n = problem.Points(), p = problem.Variables();
    std::vector<double> values(n * p);
    problem.ForwardJacobian(gsl_vector_const_ptr(x, 0), values.data());
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < p; ++j)
            gsl_matrix_set(J, i, j, values[i * p + j]);
    return GSL_SUCCESS;
}

struct TStartOutcome {
    std::vector<double> x;
    double chiSquared = std::numeric_limits<double>::infinity();
    bool converged = false;
    TNonConvergence why = TNonConvergence::None;
    int iterations = 0;
};

bool Cancelled(const TFitControl* control) { return control && control->cancel.load(); }

// One start's trust-region run, which can be taken up again where it
// stopped: every start is first given a few iterations, and only the most
// promising go on (see FitMeasurement).
class TStartRun {
public:
    TStartRun(TProblem& problem, const std::vector<double>& x0, TFitStep step) : problem_(problem) {
        const std::size_t n = problem.Points(), p = problem.Variables();
        gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
        parameters.trs =
            step == TFitStep::GeodesicAcceleration ? gsl_multifit_nlinear_trs_lmaccel : gsl_multifit_nlinear_trs_lm;
        parameters.scale = gsl_multifit_nlinear_scale_more;
        parameters.solver = gsl_multifit_nlinear_solver_qr;
        w_.reset(gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameters, n, p));
        fdf_.f = GslFunction;
        fdf_.df = GslJacobian;
        fdf_.fvv = nullptr; // by finite differences, one more evaluation a step, when accelerating
        fdf_.n = n;
        fdf_.p = p;
        fdf_.params = &problem;
        gsl_vector_const_view start = gsl_vector_const_view_array(x0.data(), p);
        if (gsl_multifit_nlinear_init(&start.vector, &fdf_, w_.get()) != GSL_SUCCESS) {
            finished_ = true;
            outcome_.why = TNonConvergence::NoProgress;
        }
        Read();
    }

    bool Finished() const { return finished_; }
    const TStartOutcome& Outcome() const { return outcome_; }

    // Iterates until the run has made iterations in all, converged or failed.
    void RunTo(int iterations, const TFitControl* control) {
        while (!finished_ && outcome_.iterations < iterations && !Cancelled(control)) {
            const int status = gsl_multifit_nlinear_iterate(w_.get());
            ++outcome_.iterations;
            int info = 0;
            if (status == GSL_ENOPROG) {
                // Where no smaller sum can be found, residuals at right
                // angles to every column of the Jacobian are a minimum.
                outcome_.converged = LargestCosine() <= kLargestCosine;
                if (!outcome_.converged)
                    outcome_.why = TNonConvergence::NoProgress;
                finished_ = true;
            } else if (status != GSL_SUCCESS) {
                outcome_.why = TNonConvergence::NoProgress;
                finished_ = true;
            } else if (gsl_multifit_nlinear_test(kXtol, kGtol, 0.0, &info, w_.get()) == GSL_SUCCESS) {
                outcome_.converged = true;
                finished_ = true;
            }
        }
        Read();
    }

    // Out of iterations for good.
    void Stop() {
        if (!finished_ && outcome_.why == TNonConvergence::None)
            outcome_.why = TNonConvergence::IterationBudget;
        finished_ = true;
    }

private:
    // max_j |J_jᵀ f| / (|J_j| |f|), as MINPACK's gtol test takes it: free
    // of the residuals' scale (weighted or not) and of the variables'.
    double LargestCosine() const {
        const gsl_matrix* J = gsl_multifit_nlinear_jac(w_.get());
        const gsl_vector* f = gsl_multifit_nlinear_residual(w_.get());
        double fNorm = 0.0;
        for (std::size_t i = 0; i < f->size; ++i)
            fNorm += gsl_vector_get(f, i) * gsl_vector_get(f, i);
        fNorm = std::sqrt(fNorm);
        if (fNorm == 0.0)
            return 0.0;
        double largest = 0.0;
        for (std::size_t j = 0; j < J->size2; ++j) {
            double dot = 0.0, column = 0.0;
            for (std::size_t i = 0; i < J->size1; ++i) {
                dot += gsl_matrix_get(J, i, j) * gsl_vector_get(f, i);
                column += gsl_matrix_get(J, i, j) * gsl_matrix_get(J, i, j);
            }
            if (column > 0.0)
                largest = std::max(largest, std::fabs(dot) / (std::sqrt(column) * fNorm));
        }
        return largest;
    }

    void Read() {
        const std::size_t n = problem_.Points(), p = problem_.Variables();
        const gsl_vector* x = gsl_multifit_nlinear_position(w_.get());
        const gsl_vector* f = gsl_multifit_nlinear_residual(w_.get());
        outcome_.x.assign(gsl_vector_const_ptr(x, 0), gsl_vector_const_ptr(x, 0) + p);
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            sum += gsl_vector_get(f, i) * gsl_vector_get(f, i);
        outcome_.chiSquared = sum;
        if (!std::all_of(outcome_.x.begin(), outcome_.x.end(), [](double v) { return std::isfinite(v); })
            || !std::isfinite(sum)) {
            outcome_.converged = false;
            outcome_.chiSquared = std::numeric_limits<double>::infinity();
            outcome_.why = TNonConvergence::NoProgress;
            finished_ = true;
        }
    }

    TProblem& problem_;
    std::unique_ptr<gsl_multifit_nlinear_workspace, TWorkspaceFree> w_;
    gsl_multifit_nlinear_fdf fdf_{};
    TStartOutcome outcome_;
    bool finished_ = false;
};

// A converged run beats any that did not converge; then the smaller sum
// of squares wins.
bool Better(const TStartOutcome& a, const TStartOutcome& b) {
    if (a.converged != b.converged)
        return a.converged;
    return a.chiSquared < b.chiSquared;
}

// Levels at these fractions of the gap, spread evenly on a log scale
// from 1 % to a half: from a shallow donor to a mid-gap centre.
constexpr double kSpreadFractions[] = {0.01, 0.0368, 0.1357, 0.5};
constexpr std::size_t kSpread = std::size(kSpreadFractions);

// The starts with the free levels spread over the gap, from a start's
// densities: each pair of different fractions for two free levels (12
// starts), a cyclic Latin square for more (4 starts), the four fractions
// for one, none for none.
void AddSpreadLevels(const TProblem& problem, const std::vector<double>& from,
                     std::vector<std::vector<double>>& starts) {
    std::vector<std::size_t> levels;
    for (std::size_t j = 0; j < problem.Variables(); ++j)
        if (problem.Variable(j).logit)
            levels.push_back(j);
    const auto levelAt = [&](std::size_t j, std::size_t k) {
        return ToFitted(problem.Variable(j), kSpreadFractions[k] * problem.Variable(j).range);
    };
    if (levels.size() == 2) {
        for (std::size_t a = 0; a < kSpread; ++a)
            for (std::size_t b = 0; b < kSpread; ++b)
                if (a != b) {
                    std::vector<double> x = from;
                    x[levels[0]] = levelAt(levels[0], a);
                    x[levels[1]] = levelAt(levels[1], b);
                    starts.push_back(x);
                }
    } else if (!levels.empty()) {
        for (std::size_t k = 0; k < kSpread; ++k) {
            std::vector<double> x = from;
            for (std::size_t l = 0; l < levels.size(); ++l)
                x[levels[l]] = levelAt(levels[l], (k + l) % kSpread);
            starts.push_back(x);
        }
    }
}

// The user's start and its spread levels; then, when densities are free,
// the same with densities taken from the data, since a start whose
// densities are far off (compensation the other way round, say) can lead
// every level to the same wrong minimum: the majority species' free
// densities sharing 1.2 times the largest true density measured (about
// N_D − N_A in saturation), the minority's sharing a fifth of it.
std::vector<std::vector<double>> Starts(const TProblem& problem, const std::vector<double>& user, TCarrier carrier,
                                        double largestTrueDensity) {
    std::vector<std::vector<double>> starts{user};
    AddSpreadLevels(problem, user, starts);
    const TSpeciesKind majority = carrier == TCarrier::Electrons ? TSpeciesKind::Donor : TSpeciesKind::Acceptor;
    std::size_t majorityCount = 0, minorityCount = 0;
    for (std::size_t j = 0; j < problem.Variables(); ++j)
        if (problem.Variable(j).parameter.quantity == TFitQuantity::Density)
            ++(problem.Variable(j).parameter.kind == majority ? majorityCount : minorityCount);
    if (majorityCount + minorityCount == 0)
        return starts;
    std::vector<double> informed = user;
    for (std::size_t j = 0; j < problem.Variables(); ++j) {
        const TParameter& parameter = problem.Variable(j).parameter;
        if (parameter.quantity != TFitQuantity::Density)
            continue;
        const double value = parameter.kind == majority ? 1.2 * largestTrueDensity / static_cast<double>(majorityCount)
                                                        : 0.2 * largestTrueDensity / static_cast<double>(minorityCount);
        informed[j] = ToFitted(problem.Variable(j), value);
    }
    starts.push_back(informed);
    AddSpreadLevels(problem, informed, starts);
    return starts;
}

// Species of one kind whose level and density are both free, and whose
// degeneracy factors are equal or both free, are interchangeable: the
// fitted ones are given back to the species in the order of their start
// levels.
void KeepSpeciesOrder(const TProblem& problem, const TSampleParameters& start, std::vector<double>& x) {
    const auto indexOf = [&](TFitQuantity quantity, TSpeciesKind kind, int species) -> std::optional<std::size_t> {
        for (std::size_t j = 0; j < problem.Variables(); ++j)
            if (problem.Variable(j).parameter == TParameter{quantity, kind, species})
                return j;
        return std::nullopt;
    };
    for (const TSpeciesKind kind : {TSpeciesKind::Donor, TSpeciesKind::Acceptor}) {
        struct TMember {
            int species;
            std::size_t level, density;
            std::optional<std::size_t> degeneracy;
        };
        std::vector<TMember> members;
        const int count =
            1
            + static_cast<int>(
                (kind == TSpeciesKind::Donor ? start.model.furtherDonors : start.model.furtherAcceptors).size());
        for (int s = 1; s <= count; ++s) {
            const auto level = indexOf(TFitQuantity::Level, kind, s);
            const auto density = indexOf(TFitQuantity::Density, kind, s);
            if (level && density)
                members.push_back({s, *level, *density, indexOf(TFitQuantity::Degeneracy, kind, s)});
        }
        if (members.size() < 2)
            continue;
        const bool allFree = std::all_of(members.begin(), members.end(), [](const TMember& m) { return m.degeneracy; });
        const bool allHeldEqual = std::all_of(members.begin(), members.end(), [&](const TMember& m) {
            return !m.degeneracy
                   && ValueOf(start, {TFitQuantity::Degeneracy, kind, m.species})
                          == ValueOf(start, {TFitQuantity::Degeneracy, kind, members.front().species});
        });
        if (!allFree && !allHeldEqual)
            continue;
        // The members in the order of their start levels, and the fitted
        // triples in the order of their fitted levels.
        std::vector<TMember> byStart = members;
        std::stable_sort(byStart.begin(), byStart.end(), [&](const TMember& a, const TMember& b) {
            return ValueOf(start, {TFitQuantity::Level, kind, a.species})
                   < ValueOf(start, {TFitQuantity::Level, kind, b.species});
        });
        struct TFitted {
            double level, density, degeneracy;
        };
        std::vector<TFitted> fitted;
        for (const TMember& m : members)
            fitted.push_back({x[m.level], x[m.density], m.degeneracy ? x[*m.degeneracy] : 0.0});
        // The logit is increasing in E; every member of a kind has the same range.
        std::stable_sort(fitted.begin(), fitted.end(),
                         [](const TFitted& a, const TFitted& b) { return a.level < b.level; });
        for (std::size_t k = 0; k < byStart.size(); ++k) {
            x[byStart[k].level] = fitted[k].level;
            x[byStart[k].density] = fitted[k].density;
            if (byStart[k].degeneracy)
                x[*byStart[k].degeneracy] = fitted[k].degeneracy;
        }
    }
}

bool Positive(double v) { return v > 0.0 && std::isfinite(v); }

// The held values the model needs, and the free ones' starts, are usable.
bool UsableStart(const TSampleParameters& s) {
    const auto nonNegative = [](double v) { return v >= 0.0 && std::isfinite(v); };
    bool ok = std::isfinite(s.E_D1) && std::isfinite(s.E_A1) && nonNegative(s.N_D1) && nonNegative(s.N_A1)
              && Positive(s.model.donorDegeneracy) && Positive(s.model.acceptorDegeneracy) && Positive(s.hallFactor);
    for (const auto* list : {&s.model.furtherDonors, &s.model.furtherAcceptors})
        for (const TImpurity& i : *list)
            ok = ok && std::isfinite(i.level) && nonNegative(i.density) && Positive(i.degeneracy);
    return ok;
}

TFitResult Refuse(TFitResult result, TFitRefusal refusal, std::size_t parameter = 0) {
    result.outcome = TFitOutcome::Refused;
    result.refusal = refusal;
    result.refusedParameter = parameter;
    return result;
}

} // namespace

std::optional<TFitResult> RefusedFit(const TFitRequest& request) {
    TFitResult result;
    result.fitted = request.start;
    if (request.free.empty())
        return Refuse(result, TFitRefusal::NoFreeParameter);
    for (std::size_t j = 0; j < request.free.size(); ++j) {
        if (!HasParameter(request.start, request.free[j]))
            return Refuse(result, TFitRefusal::MissingParameter, j);
        for (std::size_t k = 0; k < j; ++k)
            if (request.free[k] == request.free[j])
                return Refuse(result, TFitRefusal::RepeatedParameter, j);
    }
    for (const TFitPoint& point : request.points)
        if (point.T >= request.lowestT && point.T <= request.highestT)
            ++result.points;
    result.degreesOfFreedom = result.points - static_cast<int>(request.free.size());
    if (result.points == 0 || result.degreesOfFreedom < 0)
        return Refuse(result, TFitRefusal::TooFewPoints);
    if (!UsableStart(request.start))
        return Refuse(result, TFitRefusal::BadStart);
    return std::nullopt;
}

TFitResult FitMeasurement(const TFitRequest& request, TFitControl* control) {
    return FitMeasurement(request, TFitStep::LevenbergMarquardt, control);
}

TFitResult FitMeasurement(const TFitRequest& request, TFitStep step, TFitControl* control) {
    TurnGslAbortOff();
    TFitResult result;
    result.fitted = request.start;

    if (std::optional<TFitResult> refused = RefusedFit(request))
        return *refused;
    std::vector<std::size_t> fitted;
    double largestDensity = 0.0;
    for (std::size_t i = 0; i < request.points.size(); ++i) {
        const TFitPoint& point = request.points[i];
        if (point.T >= request.lowestT && point.T <= request.highestT) {
            fitted.push_back(i);
            largestDensity = std::max(largestDensity, point.density);
        }
        result.weighted = result.weighted || point.uncertainty > 0.0;
    }
    result.points = static_cast<int>(fitted.size());
    result.degreesOfFreedom = result.points - static_cast<int>(request.free.size());

    // The variables and the user's start in them.
    double smallestGap = std::numeric_limits<double>::infinity();
    for (std::size_t i : fitted)
        smallestGap = std::min(smallestGap, GapAt(request.start.model, request.points[i].T));
    const double range = smallestGap / material::meV;
    std::vector<TVariable> variables;
    std::vector<double> user;
    for (const TParameter& parameter : request.free) {
        TVariable v{parameter, parameter.quantity == TFitQuantity::Level, range};
        double value = ValueOf(request.start, parameter);
        if (v.logit)
            value = std::clamp(value, 1e-4 * range, (1.0 - 1e-4) * range);
        else if (!(value > 0.0))
            value =
                parameter.quantity == TFitQuantity::Density ? 0.01 * largestDensity * request.start.hallFactor : 1.0;
        variables.push_back(v);
        user.push_back(ToFitted(v, value));
    }

    TProblem problem(request, variables, fitted);
    const std::vector<std::vector<double>> starts =
        Starts(problem, user, request.carrier, largestDensity * request.start.hallFactor);
    if (control) {
        control->startsTotal = static_cast<int>(starts.size());
        control->startsDone = 0;
    }

    // Every start gets a few iterations; the few with the smallest sums of
    // squares then go on to convergence, and the best of all is kept. A
    // start led to a poor local minimum has by then a sum of squares far
    // above one on its way to the good one.
    std::vector<std::unique_ptr<TStartRun>> runs;
    for (const std::vector<double>& start : starts) {
        if (Cancelled(control))
            break;
        runs.push_back(std::make_unique<TStartRun>(problem, start, step));
        runs.back()->RunTo(std::min(kScreeningIterations, request.maxIterations), control);
        ++result.startsTried;
        if (control)
            ++control->startsDone;
    }
    std::vector<TStartRun*> order;
    for (const auto& run : runs)
        order.push_back(run.get());
    std::stable_sort(order.begin(), order.end(), [](const TStartRun* a, const TStartRun* b) {
        return a->Outcome().chiSquared < b->Outcome().chiSquared;
    });
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k < kContinuedStarts)
            order[k]->RunTo(request.maxIterations, control);
        order[k]->Stop();
    }
    if (Cancelled(control)) {
        result.evaluations = problem.Evaluations();
        result.outcome = TFitOutcome::Cancelled;
        return result;
    }
    TStartOutcome best;
    for (const auto& run : runs)
        if (best.x.empty() || Better(run->Outcome(), best))
            best = run->Outcome();
    result.iterations = best.iterations;

    KeepSpeciesOrder(problem, request.start, best.x);
    const std::size_t n = problem.Points(), p = problem.Variables();
    std::vector<double> f(n), J(n * p);
    const double unsolved = problem.Residuals(best.x.data(), f.data());
    problem.CentralJacobian(best.x.data(), J.data());
    result.evaluations = problem.Evaluations();
    result.chiSquared = 0.0;
    for (double r : f)
        result.chiSquared += r * r;
    result.reducedChiSquared = result.degreesOfFreedom > 0 ? result.chiSquared / result.degreesOfFreedom
                                                           : std::numeric_limits<double>::quiet_NaN();
    result.fitted = problem.SampleAt(best.x.data());
    result.fitted.model.stopRule = request.start.model.stopRule;

    result.outcome = best.converged && unsolved == 0.0 ? TFitOutcome::Fitted : TFitOutcome::NotConverged;
    if (unsolved != 0.0) {
        result.nonConvergence = TNonConvergence::NotSolvable;
        result.notSolvableT = unsolved;
    } else if (!best.converged) {
        result.nonConvergence = best.why == TNonConvergence::None ? TNonConvergence::NoProgress : best.why;
    }

    // Errors and intervals: from the covariance of the fitted variables,
    // scaled by the reduced χ² when the points carry no uncertainties (their
    // scatter is then the only measure of them).
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    TCovariance covariance;
    if (result.outcome != TFitOutcome::Fitted)
        result.intervalProblem = TIntervalProblem::NotConverged;
    else if (result.degreesOfFreedom < 1)
        result.intervalProblem = TIntervalProblem::NoDegreesOfFreedom;
    else {
        covariance = CovarianceOf(J, n, p);
        if (covariance.singular) {
            result.intervalProblem = TIntervalProblem::SingularCovariance;
            result.undetermined = covariance.undetermined;
        }
    }
    const bool intervals = result.intervalProblem == TIntervalProblem::None;
    const double scale = result.weighted ? 1.0 : result.reducedChiSquared;
    const double t = intervals ? StudentQuantile95(result.degreesOfFreedom) : nan;
    for (std::size_t j = 0; j < p; ++j) {
        TFitEstimate estimate;
        estimate.parameter = variables[j].parameter;
        estimate.fitted = best.x[j];
        estimate.value = FromFitted(variables[j], best.x[j]);
        estimate.fittedError = estimate.standardError = estimate.low = estimate.high = nan;
        if (intervals) {
            estimate.fittedError = std::sqrt(covariance.matrix[j * p + j] * scale);
            estimate.standardError = Slope(variables[j], best.x[j]) * estimate.fittedError;
            estimate.low = FromFitted(variables[j], best.x[j] - t * estimate.fittedError);
            estimate.high = FromFitted(variables[j], best.x[j] + t * estimate.fittedError);
        }
        result.estimates.push_back(estimate);
    }
    if (intervals) {
        result.correlation = CorrelationOf(covariance.matrix, p);
        result.strongestPair = StrongestPair(result.correlation, kStrongCorrelation);
    }

    // Every point's residual, inside the range or not.
    for (const TFitPoint& point : request.points) {
        TFitResidual residual;
        residual.T = point.T;
        residual.fitted = point.T >= request.lowestT && point.T <= request.highestT;
        TSampleParameters precise = result.fitted;
        precise.model.stopRule = TStopRule::Precise;
        const std::optional<double> model = MeasuredDensityOf(precise, request.carrier, point.T);
        residual.residual = model ? std::log(point.density) - std::log(*model) : nan;
        result.residuals.push_back(residual);
    }
    return result;
}
