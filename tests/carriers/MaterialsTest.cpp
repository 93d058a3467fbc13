// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The material presets against their sources, and the two sets of
// constants. The independent values come from material_reference.tsv,
// written at 40 digits by material_reference.py (mpmath) from the sources'
// own numbers; the published ranges and gaps are quoted beside each case.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CarriersTesting.h"
#include "carriers/Model.h"
#include "carriers/ModelNeutrality.h"
#include "carriers/PhysicalConstants.h"

namespace {

struct TReferenceRow {
    std::string name;
    double T = 0, Eg = 0, Nc = 0, Nv = 0, ni = 0, Ei = 0;
};

const std::vector<TReferenceRow>& ReferenceTable() {
    static const std::vector<TReferenceRow> rows = [] {
        std::vector<TReferenceRow> table;
        std::ifstream in(KELVARA_CARRIERS_TABLES "/material_reference.tsv");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            TReferenceRow row;
            std::getline(fields, row.name, '\t');
            fields >> row.T >> row.Eg >> row.Nc >> row.Nv >> row.ni >> row.Ei;
            table.push_back(row);
        }
        return table;
    }();
    return rows;
}

const TReferenceRow& Reference(const std::string& name, double T) {
    for (const TReferenceRow& row : ReferenceTable())
        if (row.name == name && row.T == T)
            return row;
    static const TReferenceRow none;
    ADD_FAILURE() << "no reference row for " << name << " at " << T << " K";
    return none;
}

TEST(PhysicalConstants, AreTheCodata2018Values) {
    // CODATA 2018: k = 8.617 333 262… × 10⁻⁵ eV/K (exact since the 2019 SI).
    EXPECT_NEAR(codata2018::k / 8.617333262e-5, 1.0, 2e-11);
    const TReferenceRow& constants = Reference("constants", 0.0);
    ASSERT_GT(constants.Eg, 0.0) << "the table was not read";
    EXPECT_NEAR(codata2018::k / constants.Eg, 1.0, 1e-15);
    // 2(2π m0 kB/h²)^1.5 = 4.82936607914393e15 cm⁻³ K⁻¹·⁵ (mpmath); 2.5094e19 cm⁻³
    // for m = m0 at 300 K.
    EXPECT_NEAR(FirstPrinciplesDensityOfStatesPrefactor() / constants.Nc, 1.0, 1e-14);
    EXPECT_NEAR(FirstPrinciplesDensityOfStatesPrefactor() * std::pow(300.0, 1.5), 2.5094e19, 0.0001e19);
}

struct PresetCase {
    const char* name;
    TMaterial material;
    double gapAt300; // [eV] the source's Eg(T) at 300 K, evaluated by hand
};
void PrintTo(const PresetCase& c, std::ostream* out) { *out << c.name; }

// Eg(300 K) by hand from each source's Eg(0), α, β (carriers/Model.cpp):
//   Si, Sze and Ng 2007 p. 16 Fig. 6: 1.169 − 4.9e-4·300²/955 = 1.12282 eV (Appendix G: 1.12)
//   Ge, Sze 1981 Fig. 6: 0.7437 − 4.774e-4·300²/535 = 0.66339 eV (Appendix G: 0.66)
//   GaAs, Sze 1981 Fig. 6: 1.519 − 5.405e-4·300²/504 = 1.42248 eV (Appendix G: 1.424)
//   4H-SiC, Levinshtein et al. 2001 §5.2: 3.265 − 6.5e-4·300²/1600 = 3.22844 eV (quoted: 3.23)
//   GaN, Levinshtein et al. 2001 §1.2: 3.47 − 7.7e-4·300²/900 = 3.39300 eV (quoted: 3.39)
// (n_i(300 K) against the published ranges: ModelNeutralityTest.cpp.)
const PresetCase kPresets[] = {
    {"Si", TMaterial::Si, 1.12282},        {"Ge", TMaterial::Ge, 0.66339},   {"GaAs", TMaterial::GaAs, 1.42248},
    {"4H-SiC", TMaterial::SiC4H, 3.22844}, {"GaN", TMaterial::GaN, 3.39300},
};

class Preset : public ::testing::TestWithParam<PresetCase> {};

TEST_P(Preset, GapAtRoomTemperatureIsItsSourcesToATenthOfAMillielectronVolt) {
    const PresetCase& c = GetParam();
    const TModel model = PresetModel(c.material);
    EXPECT_NEAR(GapAt(model, 300.0), c.gapAt300, 1e-4);
    EXPECT_NEAR(GapAt(model, 300.0), Reference(c.name, 300.0).Eg, 1e-12);
    // Turned off, Varshni leaves the gap it gives at 300 K.
    EXPECT_EQ(model.gap, GapAt(model, 300.0));
}

TEST_P(Preset, HasThePublishedDensitiesOfStatesAtRoomTemperature) {
    const PresetCase& c = GetParam();
    const TModel model = PresetModel(c.material);
    const TReferenceRow& row = Reference(c.name, 300.0);
    EXPECT_NEAR(EffectiveDensityOfStates(model, model.electronMass, 300.0) / row.Nc, 1.0, 1e-12);
    EXPECT_NEAR(EffectiveDensityOfStates(model, model.holeMass, 300.0) / row.Nv, 1.0, 1e-12);
}

TEST_P(Preset, IsSolvedWithTheCodataConstantsAndTheShallowLevelsDegeneracies) {
    const TModel model = PresetModel(GetParam().material);
    EXPECT_EQ(ConstantsOf(model), TConstants::Codata2018);
    EXPECT_EQ(BoltzmannConstant(model), codata2018::k);
    EXPECT_EQ(model.donorDegeneracy, 2.0);
    EXPECT_EQ(model.acceptorDegeneracy, 4.0);
    EXPECT_TRUE(model.varshni);
    EXPECT_EQ(model.statistics, TStatistics::Boltzmann);
    EXPECT_EQ(model.stopRule, TStopRule::Standard);
    EXPECT_FALSE(IsStatedModel(model));
}

// An undoped sample under 精密: n = p = n_i and Ef = Ei, as computed
// independently at 40 digits, at 100, 300 and 600 K (constant masses: Nc
// and Nv grow as T^1.5 from their 300 K values).
TEST_P(Preset, UndopedIsTheIndependentIntrinsicDensityAndLevel) {
    const PresetCase& c = GetParam();
    for (double T : {100.0, 300.0, 600.0}) {
        SCOPED_TRACE(T);
        const TReferenceRow& row = Reference(c.name, T);
        const TCarrierPoint point = SolveNeutrality(kUndoped, T, Precise(PresetModel(c.material)));
        ASSERT_TRUE(point.converged);
        EXPECT_NEAR(point.n / row.ni, 1.0, 1e-9);
        EXPECT_NEAR(point.p / row.ni, 1.0, 1e-9);
        EXPECT_NEAR(point.Ef, row.Ei, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Materials, Preset, ::testing::ValuesIn(kPresets), [](const auto& testCase) {
    std::string name = testCase.param.name;
    return name == "4H-SiC" ? std::string("SiC4H") : name;
});

// 標準 keeps k = 8.617e-5 eV/K and 4.83e15 under every statistics and stop
// rule, so that 精密 on 標準 changes only the solve; カスタム with the
// stated values is the stated material too, and any other カスタム takes
// the CODATA constants.
TEST(StatedMaterial, KeepsTheStatedConstantsUnderEveryStatisticsAndStopRule) {
    for (TStatistics statistics : {TStatistics::Boltzmann, TStatistics::FermiDirac})
        for (TStopRule rule : {TStopRule::Standard, TStopRule::Precise}) {
            TModel model;
            model.statistics = statistics;
            model.stopRule = rule;
            EXPECT_EQ(ConstantsOf(model), TConstants::Stated);
            EXPECT_EQ(BoltzmannConstant(model), 8.617e-5);
            EXPECT_EQ(EffectiveDensityOfStates(model, 0.33, 300.0), EffectiveDensityOfStates(0.33, 300.0));
            EXPECT_NEAR(EffectiveDensityOfStates(model, 1.0, 300.0), 4.83e15 * std::pow(300.0, 1.5), 1e4);

            TModel custom = model;
            custom.material = TMaterial::Custom;
            EXPECT_EQ(ConstantsOf(custom), TConstants::Stated);
            for (double T : {10.0, 300.0, 1000.0}) {
                const TDopingInput doping = MakeDopingInput(39.0, 1e16, 45.0, 1e10);
                const TCarrierPoint a = SolveNeutrality(doping, T, model), b = SolveNeutrality(doping, T, custom);
                EXPECT_TRUE(SameBits(a.Ef, b.Ef) && SameBits(a.n, b.n) && SameBits(a.p, b.p)) << T;
            }
            custom.gap = 1.13;
            EXPECT_EQ(ConstantsOf(custom), TConstants::Codata2018);
            EXPECT_EQ(BoltzmannConstant(custom), codata2018::k);
            custom.gap = 1.12;
            custom.varshni = true; // Eg(0) 1.12 eV, α 0: the stated gap, but not the stated material
            EXPECT_EQ(ConstantsOf(custom), TConstants::Codata2018);
        }
}

// Under 精密 the two sets differ by what the constants alone make: an
// undoped sample of the stated material's gap and masses labelled
// カスタム with one mass a hair off the stated one gives the CODATA n_i.
TEST(StatedMaterial, DiffersFromCodataOnlyByTheConstants) {
    TModel stated = Precise(TModel{});
    TModel codata = stated;
    codata.material = TMaterial::Custom;
    codata.electronMass = std::nextafter(0.33, 1.0);
    const double T = 300.0;
    const auto ni = [T](double k, double prefactor) {
        const double Nc = prefactor * std::pow(0.33 * T, 1.5), Nv = prefactor * std::pow(0.55 * T, 1.5);
        return std::sqrt(Nc * Nv) * std::exp(-1.12 / (2.0 * k * T));
    };
    const TReferenceRow& constants = Reference("constants", 0.0);
    EXPECT_NEAR(SolveNeutrality(kUndoped, T, stated).n / ni(8.617e-5, 4.83e15), 1.0, 1e-9);
    EXPECT_NEAR(SolveNeutrality(kUndoped, T, codata).n / ni(constants.Eg, constants.Nc), 1.0, 1e-9);
}

} // namespace
