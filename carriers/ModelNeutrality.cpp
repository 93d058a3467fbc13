// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/ModelNeutrality.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "carriers/FermiDirac.h"
#include "carriers/IntrinsicLevel.h"
#include "carriers/RootSearch.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// A sum of a few densities with its rounding error carried along
// (Neumaier's summation): N_D = N_A comes out as exactly 0, and a
// difference of two doubles within a factor 2 of each other exactly.
class TCarefulSum {
public:
    void Add(double term) {
        const double sum = sum_ + term;
        carried_ += std::fabs(sum_) >= std::fabs(term) ? (sum_ - sum) + term : (term - sum) + sum_;
        sum_ = sum;
    }
    double Value() const { return sum_ + carried_; }

private:
    double sum_ = 0.0, carried_ = 0.0;
};

// One donor or acceptor species at one temperature.
struct TSpecies {
    bool donor = true;
    double level = 0.0;   // [eV] up from Ev
    double density = 0.0; // [cm^-3], > 0
    double logDensity = 0.0;
    double logG = 0.0; // ln of the degeneracy factor

    // x in ionised = N / (1 + e^x), neutral = N / (1 + e^-x): positive
    // where fewer than half are ionised.
    double Occupancy(double Ef, double kT) const { return logG + (donor ? Ef - level : level - Ef) / kT; }
};

// The smaller part of a species, N / (1 + e^|x|) (its ionised part for
// x >= 0, its neutral part below), from a = e^-|x|, 0 where |x| is beyond
// the exponential's range.
double SmallerPart(const TSpecies& s, double x, double a) {
    return a == 0.0 ? std::exp(s.logDensity - std::fabs(x)) : s.density * a / (1.0 + a);
}

// The charges at one Fermi level [cm^-3], all species summed.
struct TCharges {
    double p = 0.0, N_Dplus = 0.0, n = 0.0, N_Aminus = 0.0;
};

// One side of the balance: a sum of positive densities, each divided by
// e^scale (the largest of them, within ln 2) so that none overflows and
// the sum does not underflow, and the sum of each term times how fast it
// grows or falls with Ef, in 1/kT (when asked for).
struct TSide {
    double scale = -kInfinity;
    double sum = 0.0;
    double rate = 0.0;
    void Add(double term, double termRate) {
        sum += term;
        rate += term * termRate;
    }
};

// How many species a model can have.
constexpr int kMaxSpecies = 2 + 2 * static_cast<int>(kMaxFurtherSpecies);

// One species in the balance at one Fermi level.
struct TTerm {
    double x;      // Occupancy
    double a;      // e^-|x|, 0 beyond the exponential's range
    bool positive; // its smaller part is on the side of the positive charge
};

// Both sides of the balance at one Fermi level, see TNeutralityAt::SidesAt.
struct TSides {
    TSide positive, negative;
    std::array<TTerm, kMaxSpecies> terms; // the first count_ of them
    double logP = 0.0, logN = 0.0;        // ln p and ln n themselves
    // ln(positive) - ln(negative).
    double Balance() const { return (positive.scale - negative.scale) + std::log(positive.sum / negative.sum); }
};

// Everything about one temperature that does not depend on Ef.
class TNeutralityAt {
public:
    TNeutralityAt(const TDopingInput& doping, double T, const TModel& model)
        : model_(model), kT_(BoltzmannConstant(model) * T), Ec_(GapAt(model, T)) {
        Ed_ = Ec_ - doping.E_D1 * material::meV;
        Ea_ = material::Ev + doping.E_A1 * material::meV;
        logNc_ = std::log(EffectiveDensityOfStates(model, model.electronMass, T));
        logNv_ = std::log(EffectiveDensityOfStates(model, model.holeMass, T));
        logGD_ = std::log(model.donorDegeneracy);
        logGA_ = std::log(model.acceptorDegeneracy);
        computable_ =
            model.furtherDonors.size() <= kMaxFurtherSpecies && model.furtherAcceptors.size() <= kMaxFurtherSpecies;
        AddSpecies(true, Ed_, doping.N_D1, logGD_);
        AddSpecies(false, Ea_, doping.N_A1, logGA_);
        for (const TImpurity& donor : model.furtherDonors)
            AddSpecies(true, Ec_ - donor.level * material::meV, donor.density, std::log(donor.degeneracy));
        for (const TImpurity& acceptor : model.furtherAcceptors)
            AddSpecies(false, material::Ev + acceptor.level * material::meV, acceptor.density,
                       std::log(acceptor.degeneracy));
    }

    bool Computable() const { return computable_; }
    double Ec() const { return Ec_; }
    double kT() const { return kT_; }
    double LogNc() const { return logNc_; }
    double LogNv() const { return logNv_; }

    // ln(positive charge) - ln(negative charge), falling as Ef rises (see
    // SidesAt). Empty when F½ cannot be computed.
    std::optional<double> Balance(double Ef) const {
        TSides sides;
        if (!SidesAt<false>(Ef, sides))
            return std::nullopt;
        return sides.Balance();
    }

    // The balance and the four densities at once, for the stated rule's
    // residual.
    std::optional<double> Balance(double Ef, TCharges& charges) const {
        TSides sides;
        if (!SidesAt<false>(Ef, sides))
            return std::nullopt;
        charges = ChargesFrom(sides);
        return sides.Balance();
    }

    // The four densities, each species' ionised density computed from
    // whichever of its parts is the smaller.
    std::optional<TCharges> ChargesAt(double Ef) const {
        TSides sides;
        if (!SidesAt<false>(Ef, sides))
            return std::nullopt;
        return ChargesFrom(sides);
    }

    // How far the neutral level can lie from Ef [eV], bounded from the
    // balance and its slope at Ef alone: the negative charge minus the
    // positive, r, rises with Ef at the rate r' = Σ terms × their rates,
    // and no term's rate falls by more than a factor e^(|ΔEf|/kT) within
    // ΔEf (an exponential's, a Fermi function's, F½'s), so for
    // d = |r|/r' below kT·ln2/2 the root lies within 2d of Ef (at Ef ± 2d
    // the balance has moved by more than 2d·r'·e^(-2d/kT) > |r|). Empty
    // when no such bound can be given (F½ cannot be computed, or d is
    // too large for the bound to hold).
    std::optional<double> DistanceToNeutralBound(double Ef) const {
        TSides sides;
        if (!SidesAt<true>(Ef, sides))
            return std::nullopt;
        // On a common scale, the larger side's.
        const double scale = std::max(sides.positive.scale, sides.negative.scale);
        const double up = std::exp(sides.positive.scale - scale), down = std::exp(sides.negative.scale - scale);
        const double r = sides.negative.sum * down - sides.positive.sum * up;
        const double rate = (sides.negative.rate * down + sides.positive.rate * up) / kT_;
        const double d = std::fabs(r) / rate;
        if (!(d < 0.3 * kT_))
            return std::nullopt;
        return 2.0 * d;
    }

private:
    // A species of no density is no species at all. One that cannot be a
    // density (negative, not a number) makes the point not computable.
    void AddSpecies(bool donor, double level, double density, double logG) {
        if (density == 0.0)
            return;
        if (!(density > 0.0) || count_ == kMaxSpecies) {
            computable_ = false;
            return;
        }
        TSpecies& s = species_[count_];
        s.donor = donor;
        s.level = level;
        s.density = density;
        s.logDensity = std::log(density);
        s.logG = logG;
        ++count_;
    }

    // ln n or ln p: ln Nc + η, or ln Nc + ln F½(η); rate, when asked for,
    // d ln / dη.
    std::optional<double> LogBand(double logN, double eta, double* rate) const {
        if (model_.statistics == TStatistics::Boltzmann) {
            if (rate != nullptr)
                *rate = 1.0;
            return logN + eta;
        }
        const std::optional<double> band = LogFermiDiracHalf(eta);
        if (!band)
            return std::nullopt;
        if (rate != nullptr) {
            const std::optional<double> slope = FermiDiracHalfLogSlope(eta);
            if (!slope)
                return std::nullopt;
            *rate = *slope;
        }
        return logN + *band;
    }

    // Both sides at Ef; kRates: with the rates DistanceToNeutralBound needs.
    //
    // Neutrality is p + ΣN_D+ = n + ΣN_A-. Written so, the balance goes flat
    // in a compensated sample: once n and p fall below about 1e-16 of N_D+
    // and N_A-, both sides round to the same double over a whole stretch of
    // Ef and any level in it passes for the root. So every species is
    // written by its smaller part at Ef: where it is mostly ionised,
    // N+ = N - N0 with its neutral part N0 computed directly, never as the
    // difference of two near densities. The densities of those species come
    // together in one constant, C = ΣN_D - ΣN_A over them, summed with its
    // rounding error carried (TCarefulSum, exact for N_D = N_A and for
    // densities within a factor two of each other); C goes to the side it
    // makes positive, and what is left on each side is a sum of positive
    // terms, each known to a few ulps, which never cancel:
    //   positive: p + Σ N_D+ (mostly neutral donors) + Σ N_A0 (mostly ionised acceptors) + max(C, 0)
    //   negative: n + Σ N_A- (mostly neutral acceptors) + Σ N_D0 (mostly ionised donors) + max(-C, 0)
    // Why that cannot go flat: at the root both sides are equal, and one of
    // them holds no constant. Every term on it changes by at least half its
    // own size per kT (a band by all of it, a species' smaller part by
    // 1/(1 + e^-|x|) >= 1/2), in the direction that moves the sides apart,
    // so the balance changes by at least half of itself per kT there, and
    // rounding of a few ulps moves the root by a few ulps of kT at most.
    // Each side's terms are divided by e^scale, about the largest of them,
    // so that densities beyond the doubles' range (p ≈ 1e-527 cm^-3 at
    // 10 K, all of them together in a compensated sample at 1 K) still
    // count.
    //
    // Where a species turns from mostly ionised to mostly neutral, the
    // balance jumps (its value, not its sign: both writings are the same
    // charge); a bracketing search takes that in its stride, and near the
    // root, where Brent's method interpolates, nothing turns.
    template <bool kRates>
    bool SidesAt(double Ef, TSides& sides) const {
        double rateP = 1.0, rateN = 1.0;
        const std::optional<double> p = LogBand(logNv_, (material::Ev - Ef) / kT_, kRates ? &rateP : nullptr);
        const std::optional<double> n = LogBand(logNc_, (Ef - Ec_) / kT_, kRates ? &rateN : nullptr);
        if (!p || !n)
            return false;
        sides.logP = *p;
        sides.logN = *n;

        // First the side each species' smaller part stands on and the
        // sides' scales, from ln N - |x|, within ln 2 above the part's own
        // logarithm.
        TSide& up = sides.positive;
        TSide& down = sides.negative;
        up.scale = *p;
        down.scale = *n;
        TCarefulSum constant;
        for (int k = 0; k < count_; ++k) {
            const TSpecies& s = species_[k];
            TTerm& term = sides.terms[k];
            term.x = s.Occupancy(Ef, kT_);
            const bool mostlyIonised = term.x < 0.0;
            // A donor's ionised part and an acceptor's neutral part are
            // positive charge, the other two negative.
            term.positive = mostlyIonised != s.donor;
            TSide& side = term.positive ? up : down;
            side.scale = std::max(side.scale, s.logDensity - std::fabs(term.x));
            if (mostlyIonised) // N+ = N - N0: N to the constant
                constant.Add(s.donor ? s.density : -s.density);
        }
        const double C = constant.Value();
        // Within ±600 a common factor e^-scale serves every term of a side
        // (the constant too, which may then exceed it: at most 1e22·e^600);
        // beyond it each term is divided by e^scale on its own.
        const bool near = std::fabs(up.scale) < 600.0 && std::fabs(down.scale) < 600.0;
        double logC = 0.0;
        if (!near && C != 0.0) {
            logC = std::log(std::fabs(C));
            TSide& side = C > 0.0 ? up : down;
            side.scale = std::max(side.scale, logC);
        }
        if (!std::isfinite(up.scale) || !std::isfinite(down.scale))
            return false; // a level or density that is not a number
        const double upFactor = near ? std::exp(-up.scale) : 0.0;
        const double downFactor = near ? std::exp(-down.scale) : 0.0;

        up.Add(std::exp(*p - up.scale), rateP);
        down.Add(std::exp(*n - down.scale), rateN);
        for (int k = 0; k < count_; ++k) {
            const TSpecies& s = species_[k];
            TTerm& term = sides.terms[k];
            TSide& side = term.positive ? up : down;
            const double u = std::fabs(term.x);
            term.a = u < 700.0 ? std::exp(-u) : 0.0;
            const double scaled = near && term.a != 0.0
                                      ? SmallerPart(s, term.x, term.a) * (term.positive ? upFactor : downFactor)
                                      : std::exp(s.logDensity - u - side.scale) / (1.0 + term.a);
            // d ln N/(1 + e^u) / du = -1/(1 + e^-u) = -1/(1 + a).
            side.Add(scaled, kRates ? 1.0 / (1.0 + term.a) : 0.0);
        }
        if (C != 0.0) {
            TSide& side = C > 0.0 ? up : down;
            side.sum += near ? std::fabs(C) * (C > 0.0 ? upFactor : downFactor) : std::exp(logC - side.scale);
        }
        return true;
    }

    // The smaller part of each species directly, its ionised density from it.
    TCharges ChargesFrom(const TSides& sides) const {
        TCharges c;
        c.p = std::exp(sides.logP);
        c.n = std::exp(sides.logN);
        for (int k = 0; k < count_; ++k) {
            const TSpecies& s = species_[k];
            const TTerm& term = sides.terms[k];
            const double smaller = SmallerPart(s, term.x, term.a);
            const double ionised = term.x >= 0.0 ? smaller : s.density - smaller;
            (s.donor ? c.N_Dplus : c.N_Aminus) += ionised;
        }
        return c;
    }

    const TModel& model_;
    double kT_, Ec_, Ed_ = 0.0, Ea_ = 0.0;
    double logNc_ = 0.0, logNv_ = 0.0, logGD_ = 0.0, logGA_ = 0.0;
    bool computable_ = false;
    std::array<TSpecies, kMaxSpecies> species_; // the first count_ of them
    int count_ = 0;
};

TCarrierPoint Failed(double T, TPointFailure failure, int passes) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    TCarrierPoint point;
    point.T = T;
    point.Ef = point.n = point.p = point.N_Dplus = point.N_Aminus = nan;
    point.passes = passes;
    point.failure = failure;
    return point;
}

void Fill(TCarrierPoint& point, double Ef, const TCharges& c) {
    point.Ef = Ef;
    point.p = c.p;
    point.N_Dplus = c.N_Dplus;
    point.n = c.n;
    point.N_Aminus = c.N_Aminus;
}

double Residual(const TCarrierPoint& point) { return ((point.n + point.N_Aminus) - point.p) - point.N_Dplus; }

// The stated stop rule on the wide bracket: bisection until the residual
// is within the tolerance. Should the bracket close onto adjacent doubles
// first, the level is as exact as a double can say, and that counts too.
TCarrierPoint Bisect(const TNeutralityAt& at, double T, const TRootBracket& bracket) {
    constexpr int kPassBudget = 2000; // as the stated solver's: a guard only
    TCarrierPoint point;
    point.T = T;
    const TRootFunction balance = [&](double Ef) -> std::optional<double> {
        TCharges c;
        const std::optional<double> f = at.Balance(Ef, c);
        if (f)
            Fill(point, Ef, c);
        return f;
    };
    const TRootStopRule withinTolerance = [&](const TRootStep&) {
        return std::fabs(Residual(point)) <= material::tolerance;
    };
    const TRootResult result = Bisect(balance, bracket, withinTolerance, kPassBudget);
    if (result.end == TRootEnd::NotComputable)
        return Failed(T, TPointFailure::NotComputable, result.evaluations);
    point.passes = result.evaluations;
    point.converged = result.end != TRootEnd::BudgetSpent;
    return point;
}

// The precise rule: Brent's method on the balance until the bracket is
// within two ulps of Ef on either side of its best estimate, or 2e-22 eV
// for a level at Ev.
TCarrierPoint Precise(const TNeutralityAt& at, double T, const TRootBracket& bracket) {
    constexpr TBracketWidth kFewUlps{4.0 * kEpsilon, 2.0 * kEpsilon * 1e-6};
    const TRootFunction balance = [&](double Ef) { return at.Balance(Ef); };
    const TRootResult result = Brent(balance, bracket, kFewUlps, kPreciseBudget - 2);
    const int passes = result.evaluations + 2; // and the two ends
    const std::optional<TCharges> charges =
        result.end == TRootEnd::NotComputable ? std::nullopt : at.ChargesAt(result.x);
    if (!charges)
        return Failed(T, TPointFailure::NotComputable, passes);
    TCarrierPoint point;
    point.T = T;
    Fill(point, result.x, *charges);
    point.passes = passes;
    point.converged = result.end != TRootEnd::BudgetSpent;
    point.tolerance = 0.0;
    return point;
}

// Neutrality at one temperature under the model's physics and the given
// stop rule.
TCarrierPoint SolveAt(const TNeutralityAt& at, double T, TStopRule rule) {
    if (!at.Computable())
        return Failed(T, TPointFailure::NotComputable, 0);
    const double lo = material::Ev - kBracketMargin;
    const double hi = at.Ec() + kBracketMargin;
    const std::optional<double> low = at.Balance(lo);
    const std::optional<double> high = at.Balance(hi);
    if (!low || !high || std::isnan(*low) || std::isnan(*high))
        return Failed(T, TPointFailure::NotComputable, 2);
    if (*low < 0.0 || *high > 0.0)
        return Failed(T, TPointFailure::NoSignChange, 2);
    const TRootBracket bracket{lo, *low, hi, *high};
    if (rule == TStopRule::Standard)
        return Bisect(at, T, bracket);
    return Precise(at, T, bracket);
}

// Points the screen lets through are within these of the neutral level:
// the Fermi level within 1 meV, n and p within 1 % (e^(ΔEf/kT) - 1).
double ScreenWidth(double kT) { return std::min(1e-3, kT * std::log1p(0.01)); }

} // namespace

TCarrierPoint SolveNeutrality(const TDopingInput& doping, double T, const TModel& model) {
    if (IsStatedModel(model))
        return SolveNeutrality(doping, T);
    return SolveAt(TNeutralityAt(doping, T, model), T, model.stopRule);
}

namespace {

TPointCheck CheckPoint(const TNeutralityAt& at, double T, const TModel& model, const TCarrierPoint& point) {
    TPointCheck check;
    const TIntrinsic intrinsic = IntrinsicAt(model.statistics, at.kT(), at.Ec(), at.LogNc(), at.LogNv());
    check.Ei = intrinsic.Ei;
    check.ni = intrinsic.ni;
    if (point.failure != TPointFailure::None)
        return check;

    // The Fermi level as near the neutral one as is known.
    double Ef = point.Ef;
    if (point.converged && point.tolerance != 0.0) {
        // Most points pass the cheap screen (one evaluation); the others
        // are solved precisely and compared.
        const std::optional<double> bound = at.DistanceToNeutralBound(point.Ef);
        if (!bound || *bound > ScreenWidth(at.kT())) {
            const TCarrierPoint precise = SolveAt(at, T, TStopRule::Precise);
            if (precise.failure == TPointFailure::None && precise.converged) {
                check.rough = IsRoughlySolved(point, precise, at.kT());
                Ef = precise.Ef;
            } else {
                check.rough = true; // it cannot be confirmed
            }
        }
    }
    if (model.statistics == TStatistics::Boltzmann) {
        constexpr double kEdgeDistance = 3.0; // [kT]
        check.nearBandEdge = Ef > at.Ec() - kEdgeDistance * at.kT() || Ef < material::Ev + kEdgeDistance * at.kT();
    }
    return check;
}

} // namespace

TCheckedPoint SolveAndCheck(const TDopingInput& doping, double T, const TModel& model) {
    const TNeutralityAt at(doping, T, model);
    TCheckedPoint checked;
    checked.point = IsStatedModel(model) ? SolveNeutrality(doping, T) : SolveAt(at, T, model.stopRule);
    checked.check = CheckPoint(at, T, model, checked.point);
    return checked;
}
