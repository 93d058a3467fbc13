// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/ModelNeutrality.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "CarriersTesting.h"
#include "carriers/TemperatureSweep.h"

namespace {

TModel WithStatistics(TModel model, TStatistics statistics) {
    model.statistics = statistics;
    return model;
}

// Nc from the masses and Eg from Varshni, written out here rather than
// taken from the program: the stated prefactor for the stated material,
// the CODATA one for every other.
bool Stated(const TModel& m) { return m.material == TMaterial::Standard; }
double Nc(const TModel& m, double mass, double T) {
    return (Stated(m) ? 4.83e15 : kCodataPrefactor) * std::pow(mass * T, 1.5);
}
double Gap(const TModel& m, double T) { return m.varshni ? m.gap0 - m.alpha * T * T / (T + m.beta) : m.gap; }

struct MaterialCase {
    const char* name;
    TModel model;
};
void PrintTo(const MaterialCase& c, std::ostream* out) { *out << c.name; }

const MaterialCase kMaterials[] = {
    {"Standard", TModel{}},
    {"Si", PresetModel(TMaterial::Si)},
    {"Ge", PresetModel(TMaterial::Ge)},
    {"GaAs", PresetModel(TMaterial::GaAs)},
};

class IntrinsicSample : public ::testing::TestWithParam<MaterialCase> {};

// An undoped sample in 精密 mode, at every temperature of the sweep:
// n = p = n_i = √(Nc·Nv)·exp(-Eg/2kT) to 1e-9 relative, and
// Ef = Eg/2 + (kT/2)·ln(Nv/Nc) (the textbook intrinsic level; issue 16
// asks for both at every sweep temperature). Where n_i itself is below the
// doubles' normal range (GaAs at 10 K: 1e-367 cm^-3) the densities can
// only underflow with it; the Fermi level still has to be exact there.
TEST_P(IntrinsicSample, IsSolvedExactlyAtEveryTemperatureOfTheSweep) {
    const TModel model = Precise(GetParam().model);
    for (double T = 10.0; T <= 1000.0; T += 10.0) {
        SCOPED_TRACE(T);
        const double kT = (Stated(model) ? kBoltzmann : kCodata) * T;
        const double Ncv = Nc(model, model.electronMass, T);
        const double Nvv = Nc(model, model.holeMass, T);
        const double Eg = Gap(model, T);
        const double ni = std::sqrt(Ncv * Nvv) * std::exp(-Eg / (2.0 * kT));
        const TCarrierPoint point = SolveNeutrality(kUndoped, T, model);
        ASSERT_TRUE(point.converged);
        EXPECT_EQ(point.failure, TPointFailure::None);
        if (ni > 1e-290) {
            EXPECT_NEAR(point.n / ni, 1.0, 1e-9);
            EXPECT_NEAR(point.p / ni, 1.0, 1e-9);
        } else {
            EXPECT_LE(point.n, 1e-290);
            EXPECT_LE(point.p, 1e-290);
        }
        EXPECT_NEAR(point.Ef, Eg / 2.0 + kT / 2.0 * std::log(Nvv / Ncv), 1e-12);
        EXPECT_EQ(point.tolerance, 0.0);
        EXPECT_LT(point.passes, 30);
    }
}

INSTANTIATE_TEST_SUITE_P(ModelNeutrality, IntrinsicSample, ::testing::ValuesIn(kMaterials),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// n_i at 300 K inside the published range: Si 9.6e9–1.08e10 cm^-3
// (A. B. Sproul and M. A. Green, J. Appl. Phys. 70, 846 (1991): 1.00e10;
// P. P. Altermatt et al., J. Appl. Phys. 93, 1598 (2003): 9.65e9;
// M. A. Green, J. Appl. Phys. 67, 2944 (1990): 1.08e10); Ge 2.0e13–2.4e13
// (S. M. Sze and K. K. Ng, Physics of Semiconductor Devices, 3rd ed.,
// 2007, Appendix G: 2.0e13; S. M. Sze, 2nd ed., 1981, Appendix G: 2.4e13);
// GaAs 1.8e6–2.25e6 (Sze 1981, Appendix G: 1.79e6; Sze and Ng 2007,
// Appendix G: 2.25e6). The presets give 1.009e10, 2.115e13 and 2.043e6
// (tests/carriers/MaterialsTest.cpp against an independent computation).
TEST(ModelNeutrality, PresetIntrinsicDensityAtRoomTemperatureIsInThePublishedRange) {
    struct Case {
        TMaterial material;
        double low, high;
    };
    for (const Case c : {Case{TMaterial::Si, 9.6e9, 1.08e10}, Case{TMaterial::Ge, 2.0e13, 2.4e13},
                         Case{TMaterial::GaAs, 1.8e6, 2.25e6}}) {
        const TCarrierPoint point = SolveNeutrality(kUndoped, 300.0, Precise(PresetModel(c.material)));
        SCOPED_TRACE(point.n);
        EXPECT_GE(point.n, c.low);
        EXPECT_LE(point.n, c.high);
    }
}

// Si:P, N_D = 1e16 cm^-3, E_D = 45 meV, 300 K, g_D = 2, Nc = 2.8e19 cm^-3:
// 0.41 % of the donor electrons are still bound to their donors (the
// textbook example quoted in issue 16; 0.404 % computed).
TEST(ModelNeutrality, PhosphorusInSiliconKeepsFourTenthsOfAPercentOfItsElectrons) {
    TModel model = Precise(PresetModel(TMaterial::Si));
    model.material = TMaterial::Custom;
    model.electronMass = std::pow(2.8e19 / kCodataPrefactor, 2.0 / 3.0) / 300.0; // Nc(300 K) = 2.8e19
    model.donorDegeneracy = 2.0;
    const TCarrierPoint point = SolveNeutrality(MakeDopingInput(45.0, 1e16, 45.0, 0.0), 300.0, model);
    const double bound = 1.0 - point.N_Dplus / 1e16;
    EXPECT_NEAR(bound, 0.00404, 0.00004);
    EXPECT_NEAR(point.n / point.N_Dplus, 1.0, 1e-9);
}

// N_D = 1e19 cm^-3, E_D = 45 meV, no acceptors, g_D = 2, 300 K: the band
// is degenerate enough that Fermi–Dirac statistics give fewer electrons
// than Boltzmann's, by a ratio of about 0.94 (issue 16; with the stated
// material, whose Nc is 4.8e19 cm^-3 at 300 K).
TEST(ModelNeutrality, FermiDiracGivesFewerElectronsThanBoltzmannInADegenerateBand) {
    TModel model = Precise(TModel{});
    model.donorDegeneracy = 2.0;
    const TDopingInput doping = MakeDopingInput(45.0, 1e19, 45.0, 0.0);
    const TCarrierPoint boltzmann = SolveNeutrality(doping, 300.0, WithStatistics(model, TStatistics::Boltzmann));
    const TCarrierPoint fermiDirac = SolveNeutrality(doping, 300.0, WithStatistics(model, TStatistics::FermiDirac));
    EXPECT_NEAR(fermiDirac.n / boltzmann.n, 0.94, 0.01);
    // Each is neutral in its own statistics.
    EXPECT_NEAR(fermiDirac.n / fermiDirac.N_Dplus, 1.0, 1e-12);
    EXPECT_NEAR(boltzmann.n / boltzmann.N_Dplus, 1.0, 1e-12);
}

// The stated bracket stops at Ec: at 1e20 donors the stated solver returns
// the band edge. Any other model lets the level into the band.
TEST(ModelNeutrality, TheWideBracketLetsTheFermiLevelIntoTheBand) {
    const TDopingInput heavy = MakeDopingInput(39.0, 1e20, 45.0, 1e10);
    EXPECT_FALSE(SolveNeutrality(heavy, 300.0).converged);
    for (TStopRule rule : {TStopRule::Standard, TStopRule::Precise}) {
        TModel model;
        model.stopRule = rule;
        model.statistics = TStatistics::FermiDirac;
        const TCarrierPoint point = SolveNeutrality(heavy, 300.0, model);
        EXPECT_TRUE(point.converged);
        EXPECT_GT(point.Ef, 1.12);
        EXPECT_LT(point.Ef, 1.12 + kBracketMargin);
        EXPECT_LE(std::fabs(Residual(point)), rule == TStopRule::Precise ? 1e20 * 1e-13 : 1e10);
    }
}

// The mirror of the donors: acceptors heavy enough to pull the Fermi level
// below Ev, under Fermi-Dirac statistics, against the same neutrality
// solved at 40 digits by mpmath (tests/carriers/heavy_acceptors.py, which
// wrote heavy_acceptors.txt). Any correct solver finds it, with either
// stop rule; one whose bracket ends at Ev finds no sign change.
struct TNeutralPoint {
    std::string name;
    double T = 0, E_D = 0, N_D = 0, E_A = 0, N_A = 0;
    double Ef = 0, n = 0, p = 0, N_Aminus = 0;
};

std::vector<TNeutralPoint> HeavyAcceptors() {
    std::ifstream table(std::string(KELVARA_CARRIERS_TABLES) + "/heavy_acceptors.txt");
    std::vector<TNeutralPoint> points;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        TNeutralPoint point;
        fields >> point.name >> point.T >> point.E_D >> point.N_D >> point.E_A >> point.N_A >> point.Ef >> point.n
            >> point.p >> point.N_Aminus;
        if (fields)
            points.push_back(point);
    }
    return points;
}

TEST(ModelNeutrality, TheWideBracketLetsTheFermiLevelBelowTheValenceBand) {
    const std::vector<TNeutralPoint> table = HeavyAcceptors();
    ASSERT_EQ(table.size(), 2u) << "heavy_acceptors.txt";
    for (const TNeutralPoint& expected : table) {
        ASSERT_LT(expected.Ef, material::Ev) << expected.name;
        const TDopingInput heavy = MakeDopingInput(expected.E_D, expected.N_D, expected.E_A, expected.N_A);
        // The stated bracket stops at Ev.
        EXPECT_FALSE(SolveNeutrality(heavy, expected.T).converged) << expected.name;
        for (TStopRule rule : {TStopRule::Standard, TStopRule::Precise}) {
            SCOPED_TRACE(expected.name + (rule == TStopRule::Precise ? " precise" : " standard"));
            TModel model;
            model.stopRule = rule;
            model.statistics = TStatistics::FermiDirac;
            const TCarrierPoint point = SolveNeutrality(heavy, expected.T, model);
            ASSERT_EQ(point.failure, TPointFailure::None);
            EXPECT_TRUE(point.converged);
            // A residual of 1e10 in some 1e19 moves Ef by about 1e-9 kT.
            EXPECT_NEAR(point.Ef, expected.Ef, 1e-10);
            EXPECT_NEAR(point.p / expected.p, 1.0, 1e-8);
            EXPECT_NEAR(point.N_Aminus / expected.N_Aminus, 1.0, 1e-8);
            EXPECT_NEAR(point.n / expected.n, 1.0, 1e-8);
        }
    }
}

TEST(ModelNeutrality, StandardStopRuleMeetsTheStatedToleranceAndKeepsIt) {
    TModel model;
    model.donorDegeneracy = 2.0;
    for (double T = 10.0; T <= 1000.0; T += 10.0) {
        SCOPED_TRACE(T);
        const TCarrierPoint point = SolveNeutrality(kStartup, T, model);
        EXPECT_TRUE(point.converged);
        EXPECT_LE(std::fabs(Residual(point)), 1e10);
        EXPECT_EQ(point.tolerance, 1e10);
    }
}

TEST(ModelNeutrality, PreciseStopRuleBalancesEveryChargeToDoublePrecision) {
    TModel model = Precise(TModel{});
    for (const TDopingInput& doping : {kStartup, MakeDopingInput(39, 1e10, 45, 1e16),
                                       MakeDopingInput(39, 1e15, 45, 1e15), MakeDopingInput(0, 1e17, 45, 1e10)}) {
        for (double T = 10.0; T <= 1000.0; T += 10.0) {
            SCOPED_TRACE(T);
            const TCarrierPoint point = SolveNeutrality(doping, T, model);
            ASSERT_TRUE(point.converged);
            const double positive = point.p + point.N_Dplus;
            const double negative = point.n + point.N_Aminus;
            EXPECT_NEAR(positive / negative, 1.0, 1e-9);
        }
    }
}

struct FailureCase {
    const char* name;
    TDopingInput doping;
    TModel model;
    TPointFailure failure;
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class UnsolvablePoint : public ::testing::TestWithParam<FailureCase> {};

// A point that has no answer says why and carries no numbers: never an
// edge of the bracket that could pass for a result.
TEST_P(UnsolvablePoint, SaysWhyAndCarriesNoNumbers) {
    for (TStopRule rule : {TStopRule::Standard, TStopRule::Precise}) {
        TModel model = GetParam().model;
        model.stopRule = rule;
        const TCarrierPoint point = SolveNeutrality(GetParam().doping, 300.0, model);
        EXPECT_EQ(point.failure, GetParam().failure);
        EXPECT_FALSE(point.converged);
        EXPECT_EQ(point.T, 300.0);
        EXPECT_TRUE(std::isnan(point.Ef));
        EXPECT_TRUE(std::isnan(point.n));
        EXPECT_TRUE(std::isnan(point.p));
    }
}

TModel Degenerate() { return WithStatistics(TModel{}, TStatistics::FermiDirac); }
TModel NotANumberGap() {
    TModel model = Degenerate();
    model.gap = NAN;
    return model;
}

INSTANTIATE_TEST_SUITE_P(ModelNeutrality, UnsolvablePoint,
                         ::testing::Values(
                             // Donors 2 eV up in the band give all 1e22 electrons away, and a
                             // degenerate band holds only 8.6e20 cm^-3 below Ec + 1 eV at 300 K.
                             FailureCase{"DonorsBeyondTheBracket", MakeDopingInput(-2000, 1e22, 45, 0), Degenerate(),
                                         TPointFailure::NoSignChange},
                             FailureCase{"AcceptorsBeyondTheBracket", MakeDopingInput(39, 0, -2000, 1e22), Degenerate(),
                                         TPointFailure::NoSignChange},
                             FailureCase{"NegativeDensity", MakeDopingInput(39, -1e16, 45, 0), Degenerate(),
                                         TPointFailure::NotComputable},
                             FailureCase{"DensityNotANumber", MakeDopingInput(39, 1e16, 45, NAN), Degenerate(),
                                         TPointFailure::NotComputable},
                             FailureCase{"GapNotANumber", kStartup, NotANumberGap(), TPointFailure::NotComputable}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Each option changes the points where its physics says it should, and
// leaves them alone where its physics has nothing to act on.
struct OptionCase {
    const char* name;
    std::function<void(TModel&)> set;
    TDopingInput acts;           // a sample the option must change
    TDopingInput idle;           // a sample it must leave as it was
    double TCarrierPoint::*kept; // in the idle sample: the density that must stay
    double idleTolerance;        // relative; 0 for bit for bit
};
void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

class EachOption : public ::testing::TestWithParam<OptionCase> {};

TEST_P(EachOption, ChangesWhatItShouldAndNothingElse) {
    const OptionCase& c = GetParam();
    // Compared on the same (precise) path, so only the option differs.
    const TModel before = Precise(TModel{});
    TModel after = before;
    c.set(after);
    for (double T : {100.0, 300.0}) {
        SCOPED_TRACE(T);
        const TCarrierPoint a0 = SolveNeutrality(c.acts, T, before);
        const TCarrierPoint a1 = SolveNeutrality(c.acts, T, after);
        EXPECT_GT(std::fabs(a1.n / a0.n - 1.0) + std::fabs(a1.p / a0.p - 1.0), 1e-3);

        const TCarrierPoint i0 = SolveNeutrality(c.idle, T, before);
        const TCarrierPoint i1 = SolveNeutrality(c.idle, T, after);
        EXPECT_NEAR(i1.*c.kept / i0.*c.kept, 1.0, c.idleTolerance);
        EXPECT_NEAR(i1.Ef, i0.Ef, c.idleTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ModelNeutrality, EachOption,
    ::testing::Values(
        OptionCase{"DonorDegeneracy", [](TModel& m) { m.donorDegeneracy = 2.0; }, MakeDopingInput(45, 1e17, 45, 0),
                   MakeDopingInput(45, 0, 45, 1e16), &TCarrierPoint::n, 0.0},
        OptionCase{"AcceptorDegeneracy", [](TModel& m) { m.acceptorDegeneracy = 4.0; },
                   MakeDopingInput(45, 0, 45, 1e17), MakeDopingInput(45, 1e16, 45, 0), &TCarrierPoint::p, 0.0},
        // The nondegenerate band: F½(η) = exp(η)(1 - exp(η)/2^1.5 + ...) with exp(η) ≈ 1e-5.
        OptionCase{"FermiDirac", [](TModel& m) { m.statistics = TStatistics::FermiDirac; },
                   MakeDopingInput(45, 1e19, 45, 0), MakeDopingInput(45, 1e13, 45, 0), &TCarrierPoint::n, 1e-5},
        // The holes of a p-type sample and the Fermi level above them do
        // not see the conduction band.
        OptionCase{"ElectronMass", [](TModel& m) { m.electronMass = 1.08; }, MakeDopingInput(45, 1e17, 45, 0),
                   MakeDopingInput(45, 0, 45, 1e16), &TCarrierPoint::p, 1e-9},
        OptionCase{"Gap", [](TModel& m) { m.gap = 1.0; }, kUndoped, MakeDopingInput(45, 0, 45, 1e17), &TCarrierPoint::p,
                   1e-9},
        OptionCase{"HoleMass", [](TModel& m) { m.holeMass = 0.81; }, MakeDopingInput(45, 0, 45, 1e17),
                   MakeDopingInput(45, 1e16, 45, 0), &TCarrierPoint::n, 1e-9}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ModelNeutrality, PreciseStopRuleFixesWhatTheStatedRuleLeavesRough) {
    // Undoped at 300 K the stated tolerance passes at the first midpoint,
    // 0.56 eV, where p/n is about 2.15; the precise rule finds n = p.
    const TCarrierPoint rough = SolveNeutrality(kUndoped, 300.0);
    EXPECT_EQ(rough.Ef, 0.56);
    EXPECT_NEAR(rough.p / rough.n, 2.15, 0.01);
    const TCarrierPoint precise = SolveNeutrality(kUndoped, 300.0, Precise(TModel{}));
    EXPECT_NEAR(precise.p / precise.n, 1.0, 1e-12);
}

TEST(ModelNeutrality, VarshniMovesTheGapWithTemperatureOnly) {
    // A preset with Varshni off keeps the gap it has at 300 K, so the two
    // agree there exactly and nowhere else.
    TModel on = Precise(PresetModel(TMaterial::Si));
    TModel off = on;
    off.varshni = false;
    EXPECT_EQ(SolveNeutrality(kUndoped, 300.0, on).n, SolveNeutrality(kUndoped, 300.0, off).n);
    EXPECT_GT(SolveNeutrality(kUndoped, 600.0, on).n, 2.0 * SolveNeutrality(kUndoped, 600.0, off).n);
}

TEST(ModelNeutrality, StatedModelIsTheStatedSolverBitForBit) {
    TModel labelled;
    labelled.material = TMaterial::Custom;
    for (const TDopingInput& doping : {kStartup, kUndoped, MakeDopingInput(0, 1e17, 45, 1e10)}) {
        for (double T = 10.0; T <= 1000.0; T += 10.0) {
            const TCarrierPoint stated = SolveNeutrality(doping, T);
            const TCarrierPoint viaModel = SolveNeutrality(doping, T, labelled);
            EXPECT_EQ(std::memcmp(&stated.Ef, &viaModel.Ef, sizeof(double)), 0);
            EXPECT_EQ(stated.n, viaModel.n);
            EXPECT_EQ(stated.p, viaModel.p);
            EXPECT_EQ(stated.passes, viaModel.passes);
            EXPECT_EQ(stated.converged, viaModel.converged);
        }
    }
}

} // namespace

namespace {

TModel WithFurtherDonor(TModel model, TImpurity donor) {
    model.furtherDonors.push_back(donor);
    return model;
}

// A second species of no density is no species: the one-species points bit
// for bit, the stated model's among them (which then stays the stated one).
TEST(FurtherSpecies, OfNoDensityChangeNoBit) {
    TModel fermiDirac = WithStatistics(TModel{}, TStatistics::FermiDirac);
    for (const TModel& model : {TModel{}, fermiDirac, Precise(fermiDirac), Precise(PresetModel(TMaterial::Si))}) {
        TModel more = WithFurtherDonor(model, {30.0, 0.0, 2.0});
        more.furtherAcceptors.push_back({150.0, 0.0, 4.0});
        EXPECT_EQ(IsStatedModel(more), IsStatedModel(model));
        for (const TDopingInput& doping : {kStartup, MakeDopingInput(45, 1e16, 300, 1e16)}) {
            const TSweepResult one = RunSweep(doping, model);
            const TSweepResult two = RunSweep(doping, more);
            ASSERT_EQ(one.points.size(), two.points.size());
            for (std::size_t i = 0; i < one.points.size(); ++i) {
                const TCarrierPoint &a = one.points[i], &b = two.points[i];
                EXPECT_TRUE(SameBits(a.Ef, b.Ef) && SameBits(a.n, b.n) && SameBits(a.p, b.p)
                            && SameBits(a.N_Dplus, b.N_Dplus) && SameBits(a.N_Aminus, b.N_Aminus))
                    << a.T;
            }
        }
    }
}

// A donor split into two equal halves at the same level and degeneracy is
// the same donor: the one-species answer to 1e-12, under either statistics.
TEST(FurtherSpecies, TwoHalvesOfADonorAreTheDonor) {
    for (TStatistics statistics : {TStatistics::Boltzmann, TStatistics::FermiDirac}) {
        TModel model = Precise(WithStatistics(TModel{}, statistics));
        model.donorDegeneracy = 2.0;
        for (const auto& [E_D, N_D, E_A, N_A] :
             {std::array{45.0, 1e18, 45.0, 1e10}, std::array{45.0, 1e16, 300.0, 1e16},
              std::array{150.0, 3e15, 45.0, 1e15}}) {
            const TDopingInput whole = MakeDopingInput(E_D, N_D, E_A, N_A);
            const TDopingInput half = MakeDopingInput(E_D, N_D / 2, E_A, N_A);
            const TModel halves = WithFurtherDonor(model, {E_D, N_D / 2, 2.0});
            for (double T : {5.0, 50.0, 300.0, 1000.0}) {
                SCOPED_TRACE(T);
                const TCarrierPoint one = SolveNeutrality(whole, T, model);
                const TCarrierPoint two = SolveNeutrality(half, T, halves);
                ASSERT_TRUE(two.converged);
                EXPECT_NEAR(two.Ef, one.Ef, 1e-12);
                // Relative, and exactly 0 where both underflow (n, p at 5 K).
                EXPECT_NEAR(two.n, one.n, 1e-12 * one.n);
                EXPECT_NEAR(two.p, one.p, 1e-12 * one.p);
                EXPECT_NEAR(two.N_Dplus, one.N_Dplus, 1e-12 * one.N_Dplus);
            }
        }
    }
}

// Each further species counts under the stated rule too, and a donor level
// or an acceptor level of its own moves the answer.
TEST(FurtherSpecies, TakePartUnderEitherStopRule) {
    for (TStopRule rule : {TStopRule::Standard, TStopRule::Precise}) {
        TModel model;
        model.stopRule = rule;
        model.donorDegeneracy = 2.0;
        const TModel withDonor = WithFurtherDonor(model, {150.0, 5e16, 2.0});
        TModel withAcceptor = model;
        withAcceptor.furtherAcceptors.push_back({45.0, 3e15, 4.0});
        const TCarrierPoint base = SolveNeutrality(kStartup, 300.0, model);
        const TCarrierPoint more = SolveNeutrality(kStartup, 300.0, withDonor);
        const TCarrierPoint fewer = SolveNeutrality(kStartup, 300.0, withAcceptor);
        EXPECT_GT(more.n, 1.5 * base.n);
        EXPECT_LT(fewer.n, 0.8 * base.n);
        EXPECT_LE(std::fabs(Residual(more)), rule == TStopRule::Standard ? 1e10 : 1e5);
        EXPECT_LE(std::fabs(Residual(fewer)), rule == TStopRule::Standard ? 1e10 : 1e5);
    }
}

// More species than a model takes, or a density that is none, are refused
// at every point rather than cut short.
TEST(FurtherSpecies, BeyondEightOrOfNegativeDensityCannotBeComputed) {
    TModel crowded = Precise(TModel{});
    crowded.furtherDonors.assign(kMaxFurtherSpecies + 1, TImpurity{45.0, 1e15, 2.0});
    EXPECT_EQ(SolveNeutrality(kStartup, 300.0, crowded).failure, TPointFailure::NotComputable);
    crowded.furtherDonors.resize(kMaxFurtherSpecies);
    EXPECT_EQ(SolveNeutrality(kStartup, 300.0, crowded).failure, TPointFailure::None);
    const TModel negative = WithFurtherDonor(Precise(TModel{}), {45.0, -1e15, 2.0});
    EXPECT_EQ(SolveNeutrality(kStartup, 300.0, negative).failure, TPointFailure::NotComputable);
}

} // namespace
