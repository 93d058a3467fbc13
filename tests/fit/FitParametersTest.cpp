// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fit/FitParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(FitParameters, NamesAreThoseOfTheFieldsAndReadBack) {
    const struct {
        const char* name;
        TParameter parameter;
    } cases[] = {
        {"E_D1", {TFitQuantity::Level, TSpeciesKind::Donor, 1}},
        {"N_D1", {TFitQuantity::Density, TSpeciesKind::Donor, 1}},
        {"g_D1", {TFitQuantity::Degeneracy, TSpeciesKind::Donor, 1}},
        {"E_A1", {TFitQuantity::Level, TSpeciesKind::Acceptor, 1}},
        {"N_A1", {TFitQuantity::Density, TSpeciesKind::Acceptor, 1}},
        {"g_A1", {TFitQuantity::Degeneracy, TSpeciesKind::Acceptor, 1}},
        {"E_D2", {TFitQuantity::Level, TSpeciesKind::Donor, 2}},
        {"N_A9", {TFitQuantity::Density, TSpeciesKind::Acceptor, 9}},
        {"r_H", {TFitQuantity::HallFactor, TSpeciesKind::Donor, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParameterName(c.parameter), c.name);
        ASSERT_TRUE(ParameterNamed(c.name));
        EXPECT_EQ(*ParameterNamed(c.name), c.parameter);
    }
}

TEST(FitParameters, OtherNamesAreNone) {
    for (const char* name :
         {"", "E_D", "E_D0", "E_D01", "E_D10", "e_D1", "E_X1", "ED1", "N_D1x", "r_h", "E_D-1", "T"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ParameterNamed(name));
    }
}

TEST(FitParameters, ValuesGoToTheirFieldsAndSpecies) {
    TSampleParameters sample;
    sample.model.furtherDonors.push_back({90.0, 2e16, 2.0});
    const TParameter ED2{TFitQuantity::Level, TSpeciesKind::Donor, 2};
    const TParameter gA1{TFitQuantity::Degeneracy, TSpeciesKind::Acceptor, 1};
    const TParameter EA2{TFitQuantity::Level, TSpeciesKind::Acceptor, 2};
    EXPECT_TRUE(HasParameter(sample, ED2));
    EXPECT_FALSE(HasParameter(sample, EA2));
    EXPECT_EQ(ValueOf(sample, ED2), 90.0);
    SetValue(sample, ED2, 95.0);
    SetValue(sample, gA1, 4.0);
    SetValue(sample, {TFitQuantity::Density, TSpeciesKind::Acceptor, 1}, 3e15);
    SetValue(sample, {TFitQuantity::HallFactor}, 1.2);
    EXPECT_EQ(sample.model.furtherDonors[0].level, 95.0);
    EXPECT_EQ(sample.model.acceptorDegeneracy, 4.0);
    EXPECT_EQ(sample.N_A1, 3e15);
    EXPECT_EQ(sample.hallFactor, 1.2);
    EXPECT_EQ(sample.model.donorDegeneracy, 1.0);
}

// The Hall factor divides what a measurement shows: n = r_H · n_Hall.
TEST(FitParameters, TheMeasuredDensityIsTheModelsOverTheHallFactor) {
    TSampleParameters sample;
    sample.E_D1 = 39.0;
    sample.N_D1 = 1e16;
    sample.E_A1 = 45.0;
    sample.N_A1 = 1e10;
    sample.model.stopRule = TStopRule::Precise;
    const double n = *MeasuredDensityOf(sample, TCarrier::Electrons, 300.0);
    const double p = *MeasuredDensityOf(sample, TCarrier::Holes, 300.0);
    sample.hallFactor = 1.25;
    EXPECT_DOUBLE_EQ(*MeasuredDensityOf(sample, TCarrier::Electrons, 300.0), n / 1.25);
    // n·p = Nc·Nv·exp(−Eg/kT) under Boltzmann statistics.
    const double kT = material::k * 300.0;
    EXPECT_NEAR(n * p / (EffectiveDensityOfStates(0.33, 300.0) * EffectiveDensityOfStates(0.55, 300.0)),
                std::exp(-1.12 / kT), 1e-12 * std::exp(-1.12 / kT));
}

} // namespace
