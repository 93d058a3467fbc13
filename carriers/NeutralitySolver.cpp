// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/NeutralitySolver.h"

#include <cmath>

#include "carriers/Material.h"

namespace {

// The only convergence test: the charge residual, in absolute terms.
struct NeutralityReached {
    bool operator()(double residual) const { return std::fabs(residual) <= material::tolerance; }
};

// Bisection on doubles across [0, 1.12] eV reaches adjacent doubles well
// within this many passes (the gap holds about 1100 binary orders of
// magnitude down to the smallest subnormal); the midpoint test below stops
// it first, so this budget is only a guard against an endless loop.
constexpr int kPassBudget = 2000;

struct Charges {
    double p, N_Dplus, n, N_Aminus;
};

// Evaluated in this exact order, with the bare Fermi-Dirac occupancy
// (degeneracy 1) for both impurity levels and Boltzmann statistics for the
// bands. exp() overflow to +inf and underflow to 0 are relied on: they
// saturate the ionised fractions at N_D1 and 0.
Charges ChargesAt(const TDopingInput& d, double Ef, double kT, double Nc, double Nv) {
    Charges c{};
    c.p = std::exp(-(Ef - material::Ev) / kT) * Nv;
    c.N_Dplus = (1.0 - 1.0 / (std::exp((d.Ed - Ef) / kT) + 1.0)) * d.N_D1;
    c.n = std::exp(-(material::Ec - Ef) / kT) * Nc;
    // "* 1.0" is the acceptor degeneracy weight, 1 like the donors'; kept
    // written out so the formula reads like its physics.
    c.N_Aminus = (d.N_A1 * 1.0) / (std::exp((d.Ea - Ef) / kT) + 1.0);
    return c;
}

} // namespace

TDopingInput MakeDopingInput(double E_D1, double N_D1, double E_A1, double N_A1) {
    TDopingInput d;
    d.E_D1 = E_D1;
    d.N_D1 = N_D1;
    d.E_A1 = E_A1;
    d.N_A1 = N_A1;
    d.Ed = material::Ec - (E_D1 * material::meV);
    d.Ea = material::Ev + (E_A1 * material::meV);
    return d;
}

TCarrierPoint SolveNeutrality(const TDopingInput& doping, double T) {
    const double T3 = std::sqrt(std::pow(T, 3.0));
    const double Nc = (std::sqrt(std::pow(material::me, 3.0)) * material::C) * T3;
    const double Nv = (std::sqrt(std::pow(material::mh, 3.0)) * material::C) * T3;
    const double kT = material::k * T;
    const NeutralityReached reached;

    double lo = material::Ev;
    double hi = material::Ec;
    TCarrierPoint point;
    point.T = T;

    for (int pass = 1; pass <= kPassBudget; ++pass) {
        const double Ef = (lo + hi) * 0.5;
        // Once the interval has closed onto adjacent doubles the midpoint
        // repeats and so would every value after it: the neutral level lies
        // outside the gap or cannot be resolved in double precision. The
        // previous pass computed exactly this point, so report it.
        if (pass > 1 && Ef == point.Ef)
            break;

        const Charges c = ChargesAt(doping, Ef, kT, Nc, Nv);
        const double residual = ((c.n + c.N_Aminus) - c.p) - c.N_Dplus;
        if (residual > 0.0)
            hi = Ef; // too much negative charge: the level is lower
        else
            lo = Ef; // also when the residual is not a number

        point.Ef = Ef;
        point.n = c.n;
        point.p = c.p;
        point.N_Dplus = c.N_Dplus;
        point.N_Aminus = c.N_Aminus;
        point.passes = pass;
        if (reached(residual)) {
            point.converged = true;
            break;
        }
    }
    return point;
}
