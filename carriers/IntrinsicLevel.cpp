// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/IntrinsicLevel.h"

#include <cmath>
#include <limits>
#include <optional>

#include "carriers/FermiDirac.h"
#include "carriers/RootSearch.h"

double IntrinsicLevel(const TModel& model, double T) {
    const double kT = BoltzmannConstant(model) * T;
    const double Ec = GapAt(model, T);
    const double logNc = std::log(EffectiveDensityOfStates(model, model.electronMass, T));
    const double logNv = std::log(EffectiveDensityOfStates(model, model.holeMass, T));
    return IntrinsicAt(model.statistics, kT, Ec, logNc, logNv).Ei;
}

TIntrinsic IntrinsicAt(TStatistics statistics, double kT, double Ec, double logNc, double logNv) {
    const double boltzmann = (material::Ev + Ec) / 2 + kT / 2 * (logNv - logNc);
    const double boltzmannDensity = std::exp((logNc + logNv) / 2 - (Ec - material::Ev) / (2 * kT));
    if (statistics == TStatistics::Boltzmann)
        return {boltzmann, boltzmannDensity};

    // Where both bands lie beyond the range in which F½ differs from
    // exp(η) in double precision, the closed form is the answer.
    if ((Ec - boltzmann) / kT >= -kNonDegenerateEta && (boltzmann - material::Ev) / kT >= -kNonDegenerateEta)
        return {boltzmann, boltzmannDensity};

    // ln n - ln p rises with the level: its zero to a few ulps, looked for
    // first within a kT of the closed form's level (where it lies unless a
    // band is degenerate there), else across the gap and a band's width
    // beyond each edge.
    const TRootFunction balance = [&](double E) -> std::optional<double> {
        const std::optional<double> n = LogFermiDiracHalf((E - Ec) / kT);
        const std::optional<double> p = LogFermiDiracHalf((material::Ev - E) / kT);
        if (!n || !p)
            return std::nullopt;
        return (logNc + *n) - (logNv + *p);
    };
    double lo = boltzmann - kT, hi = boltzmann + kT;
    std::optional<double> low = balance(lo), high = balance(hi);
    if (!low || !high || !(*low < 0.0 && *high > 0.0)) {
        lo = material::Ev - 1.0;
        hi = Ec + 1.0;
        low = balance(lo);
        high = balance(hi);
    }
    if (!low || !high || !(*low < 0.0 && *high > 0.0))
        return {boltzmann, boltzmannDensity};
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    const TRootResult root = Brent(balance, {lo, *low, hi, *high}, TBracketWidth{4.0 * epsilon, 1e-300}, 200);
    const std::optional<double> band = LogFermiDiracHalf((root.x - Ec) / kT);
    if (root.end == TRootEnd::NotComputable || root.end == TRootEnd::BudgetSpent || !band)
        return {boltzmann, boltzmannDensity};
    return {root.x, std::exp(logNc + *band)};
}
