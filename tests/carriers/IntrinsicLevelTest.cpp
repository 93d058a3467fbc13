// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/IntrinsicLevel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CarriersTesting.h"
#include "carriers/FermiDirac.h"

namespace {

TEST(IntrinsicLevel, LiesAboveMidGapByThreeQuartersKTTimesTheLogOfTheMassRatio) {
    // The stated material: the heavier holes push Ei up from 0.56 eV.
    for (double T : {10.0, 300.0, 1000.0})
        EXPECT_NEAR(IntrinsicLevel(TModel{}, T), 0.56 + 0.75 * kBoltzmann * T * std::log(0.55 / 0.33), 1e-12) << T;
}

TEST(IntrinsicLevel, FollowsATemperatureDependentGap) {
    // Si: Eg(T) = 1.169 − 4.9e-4·T²/(T + 655), Nv/Nc = 2.65/2.8 at every
    // temperature (constant masses).
    const TModel si = PresetModel(TMaterial::Si);
    const double T = 600;
    const double gap = 1.169 - 4.9e-4 * T * T / (T + 655);
    EXPECT_NEAR(IntrinsicLevel(si, T), gap / 2 + 0.5 * kCodata * T * std::log(2.65 / 2.8), 1e-12);
}

TEST(IntrinsicLevel, UnderFermiDiracStatisticsBalancesTheBandsEvenWhereTheyAreDegenerate) {
    TModel model = PresetModel(TMaterial::Si);
    model.statistics = TStatistics::FermiDirac;
    // Deep in a wide gap both bands are far from degenerate: Boltzmann's level.
    TModel boltzmann = model;
    boltzmann.statistics = TStatistics::Boltzmann;
    EXPECT_NEAR(IntrinsicLevel(model, 300), IntrinsicLevel(boltzmann, 300), 1e-9);

    // A narrow gap, light electrons and heavy holes: Ei reaches the
    // conduction band, where exp(η) overstates the electrons.
    TModel narrow;
    narrow.material = TMaterial::Custom;
    narrow.gap = 0.02;
    narrow.electronMass = 0.01;
    narrow.holeMass = 0.6;
    narrow.statistics = TStatistics::FermiDirac;
    const double T = 300, kT = kCodata * T; // カスタム: the CODATA constants
    const double Ei = IntrinsicLevel(narrow, T);
    const double n = 0.01 * std::sqrt(0.01) * *FermiDiracHalf((Ei - 0.02) / kT);
    const double p = 0.6 * std::sqrt(0.6) * *FermiDiracHalf((0.0 - Ei) / kT);
    EXPECT_NEAR(n / p, 1.0, 1e-9);
    boltzmann = narrow;
    boltzmann.statistics = TStatistics::Boltzmann;
    EXPECT_GT(Ei - IntrinsicLevel(boltzmann, T), 0.005);
}

} // namespace
