// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/Model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Nc for m = 1 at 300 K from first principles, 2(2π m0 k T / h²)^1.5 with
// the CODATA 2018 constants: 2.5094e19 cm^-3 (issue 16). The program's
// stated prefactor, 4.83e15·T^1.5, gives 2.5098e19 and is what the stated
// material uses.
TEST(EffectiveDensityOfStates, StatedPrefactorAgreesWithFirstPrinciples) {
    constexpr double m0 = 9.1093837015e-31; // kg
    constexpr double k = 1.380649e-23;      // J/K
    constexpr double h = 6.62607015e-34;    // J s
    const double firstPrinciples = 2.0 * std::pow(2.0 * std::numbers::pi * m0 * k * 300.0 / (h * h), 1.5) * 1e-6;
    EXPECT_NEAR(firstPrinciples, 2.5094e19, 0.0001e19);

    EXPECT_NEAR(EffectiveDensityOfStates(1.0, 300.0), 2.5098e19, 0.0001e19);
    EXPECT_NEAR(EffectiveDensityOfStates(1.0, 300.0) / firstPrinciples, 1.0, 2e-4);
    // m^1.5 and T^1.5.
    EXPECT_NEAR(EffectiveDensityOfStates(0.25, 1200.0), EffectiveDensityOfStates(1.0, 300.0), 1e4);
}

// Varshni's Eg(T) with each source's Eg(0), α and β (carriers/Model.cpp):
// Si 1.12282 eV at 300 K (S. M. Sze and K. K. Ng, Physics of Semiconductor
// Devices, 3rd ed., 2007, p. 16, Fig. 6: 1.169 eV, 4.9e-4 eV/K, 655 K),
// GaAs 1.42248 eV and Ge 0.66339 eV (S. M. Sze, 2nd ed., 1981, Fig. 6).
TEST(PresetModel, GapAtRoomTemperatureIsThePublishedOne) {
    EXPECT_NEAR(GapAt(PresetModel(TMaterial::Si), 300.0), 1.12282, 0.00005);
    EXPECT_NEAR(GapAt(PresetModel(TMaterial::GaAs), 300.0), 1.42248, 0.00005);
    EXPECT_NEAR(GapAt(PresetModel(TMaterial::Ge), 300.0), 0.66339, 0.00005);
    // At 0 K the gap is Eg(0), and it shrinks as the sample warms.
    EXPECT_EQ(GapAt(PresetModel(TMaterial::Si), 0.0), 1.169);
    EXPECT_LT(GapAt(PresetModel(TMaterial::Si), 600.0), GapAt(PresetModel(TMaterial::Si), 300.0));
}

// Each preset is one source's set, Varshni on, its densities of states at
// 300 K the published ones (tests/carriers/MaterialsTest.cpp checks them
// against the mpmath table), g_D = 2, g_A = 4, the rest stated.
TEST(PresetModel, EachPresetIsItsOwnSetWithVarshniOnAndTheRestStated) {
    struct Case {
        TMaterial material;
        double Nc, Nv, gap0, alpha, beta;
    };
    for (const Case c : {Case{TMaterial::Si, 2.8e19, 2.65e19, 1.169, 4.9e-4, 655.0},
                         Case{TMaterial::Ge, 1.04e19, 6.0e18, 0.7437, 4.774e-4, 235.0},
                         Case{TMaterial::GaAs, 4.7e17, 7.0e18, 1.519, 5.405e-4, 204.0}}) {
        const TModel model = PresetModel(c.material);
        EXPECT_EQ(model.material, c.material);
        EXPECT_TRUE(model.varshni);
        EXPECT_NEAR(EffectiveDensityOfStates(model, model.electronMass, 300.0) / c.Nc, 1.0, 1e-12);
        EXPECT_NEAR(EffectiveDensityOfStates(model, model.holeMass, 300.0) / c.Nv, 1.0, 1e-12);
        EXPECT_EQ(model.gap0, c.gap0);
        EXPECT_EQ(model.alpha, c.alpha);
        EXPECT_EQ(model.beta, c.beta);
        // Turned off, Varshni leaves the gap it gives at 300 K.
        EXPECT_EQ(model.gap, GapAt(model, 300.0));
        EXPECT_EQ(model.statistics, TStatistics::Boltzmann);
        EXPECT_EQ(model.donorDegeneracy, 2.0);
        EXPECT_EQ(model.acceptorDegeneracy, 4.0);
        EXPECT_EQ(model.stopRule, TStopRule::Standard);
        EXPECT_FALSE(IsStatedModel(model));
    }
    EXPECT_EQ(PresetModel(TMaterial::Standard), TModel{});
}

TEST(IsStatedModel, LooksAtThePhysicsNotAtTheLabel) {
    EXPECT_TRUE(IsStatedModel(TModel{}));
    TModel custom;
    custom.material = TMaterial::Custom;
    custom.alpha = 1e-3; // Varshni is off: its parameters do not count
    EXPECT_TRUE(IsStatedModel(custom));

    const auto changed = [](auto change) {
        TModel model;
        change(model);
        return IsStatedModel(model);
    };
    EXPECT_FALSE(changed([](TModel& m) { m.gap = 1.1; }));
    EXPECT_FALSE(changed([](TModel& m) { m.varshni = true; }));
    EXPECT_FALSE(changed([](TModel& m) { m.electronMass = 0.34; }));
    EXPECT_FALSE(changed([](TModel& m) { m.holeMass = 0.5; }));
    EXPECT_FALSE(changed([](TModel& m) { m.statistics = TStatistics::FermiDirac; }));
    EXPECT_FALSE(changed([](TModel& m) { m.donorDegeneracy = 2.0; }));
    EXPECT_FALSE(changed([](TModel& m) { m.acceptorDegeneracy = 4.0; }));
    EXPECT_FALSE(changed([](TModel& m) { m.stopRule = TStopRule::Precise; }));
}

TEST(IsStatedModel, CountsOnlyFurtherSpeciesThatAreThere) {
    TModel model;
    model.furtherDonors.push_back({30.0, 0.0, 2.0});
    model.furtherAcceptors.push_back({150.0, 0.0, 1.0});
    EXPECT_TRUE(IsStatedModel(model));
    model.furtherAcceptors.push_back({150.0, 1e10, 1.0});
    EXPECT_FALSE(IsStatedModel(model));
    model.furtherAcceptors.pop_back();
    model.furtherDonors.front().density = 1e-30;
    EXPECT_FALSE(IsStatedModel(model));
}

} // namespace
