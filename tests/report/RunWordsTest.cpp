// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/RunWords.h"

#include "report/ModelWords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(RunLabel, NamesTheFourInputsAndAModelThatIsNotTheStatedOne) {
    EXPECT_EQ(RunLabel(39, 1e16, 45, 1e10), "E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10");
    EXPECT_EQ(RunLabel(39.5, 2.5e17, 0.125, 0, {}, ','), "E_D 39,5 meV・N_D 2,5e17 ／ E_A 0,125 meV・N_A 0");
    TModel fermi;
    fermi.statistics = TStatistics::FermiDirac;
    EXPECT_EQ(RunLabel(39, 1e16, 45, 1e10, fermi),
              "E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10 ／ モデル: 標準の物質、フェルミ・ディラック");
}

// The legend names the further species in a few words; the model's part
// lists them in full for a tool tip and a picture.
TEST(RunLabel, CountsTheFurtherSpecies) {
    TModel model;
    model.furtherDonors = {{52, 5e15, 2}, {150, 1e15, 1}};
    EXPECT_EQ(RunLabel(39, 1e16, 45, 1e10, model),
              "E_D 39 meV・N_D 1e16 ／ E_A 45 meV・N_A 1e10 ／ モデル: 標準の物質、ほか ドナー 2 種");
    const std::vector<TRunWord> words = RunWords(39, 1e16, 45, 1e10, model, ',');
    EXPECT_EQ(words.back().detail, "ドナー 2: E_D2 52 meV・N_D2 5e15・g 2\nドナー 3: E_D3 150 meV・N_D3 1e15・g 1");
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        EXPECT_EQ(words[i].detail, "") << i;
    EXPECT_EQ(RunWords(39, 1e16, 45, 1e10).back().detail, "");
}

// Part by part for the legend: the donors, the acceptors, the model; the
// stated model named too, but quiet.
TEST(RunWords, NameEachInputAndTheModelApart) {
    const std::vector<TRunWord> stated = RunWords(39.5, 1e16, 45, 1e10, {}, ',');
    ASSERT_EQ(stated.size(), 5u);
    const char* keys[] = {"E_D", "N_D", "E_A", "N_A", "model"};
    const char* texts[] = {"E_D 39,5 meV", "N_D 1e16", "E_A 45 meV", "N_A 1e10", "モデル: 標準"};
    const std::size_t groups[] = {0, 0, 1, 1, 2};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(stated[i].key, keys[i]);
        EXPECT_EQ(stated[i].text, texts[i]);
        EXPECT_EQ(stated[i].group, groups[i]);
        EXPECT_EQ(stated[i].quiet, i == 4) << i;
        EXPECT_EQ(stated[i].model, i == 4) << i;
    }
    TModel silicon;
    silicon.material = TMaterial::Si;
    silicon.varshni = true;
    const std::vector<TRunWord> words = RunWords(39, 1e16, 45, 1e10, silicon);
    EXPECT_EQ(words.back().text, "モデル: Si（Eg(T)）");
    EXPECT_FALSE(words.back().quiet);
    EXPECT_EQ(NameModel(silicon), DescribeModel(silicon));
    EXPECT_EQ(NameModel(TModel{}), "モデル: 標準");
    EXPECT_EQ(DescribeModel(TModel{}), "");
}

TEST(RunLabel, NumbersAreShortWithAPlainExponent) {
    const std::pair<double, const char*> cases[] = {
        {39, "39"},        {1e16, "1e16"},     {1.234567e16, "1.23457e16"}, {2.5e-5, "2.5e-5"},
        {-3, "-3"},        {123456, "123456"}, {1234567, "1.23457e6"},      {0, "0"},
        {INFINITY, "inf"}, {1e-300, "1e-300"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ShortNumber(value), text) << value;
}

TEST(BandLevels, TheStatedModelsLevelsAreFlatAndEiRisesFromMidGap) {
    const std::vector<double> temperatures{10, 300, 1000};
    const std::vector<TLevelCurve> curves = BandLevels(39, 45, TModel{}, temperatures);
    ASSERT_EQ(curves.size(), 5u);
    const char* subscripts[] = {"c", "v", "D", "A", "i"};
    const double flat[] = {1.12, 0.0, 1.12 - 0.039, 0.045};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(subscripts[i]);
        EXPECT_EQ(curves[i].symbol, "E");
        EXPECT_EQ(curves[i].subscript, subscripts[i]);
        EXPECT_EQ(curves[i].dotted, i == 4);
        ASSERT_EQ(curves[i].points.size(), 3u);
        // Ascending x: 1000 K first.
        EXPECT_DOUBLE_EQ(curves[i].points[0].first, 1.0);
        EXPECT_DOUBLE_EQ(curves[i].points[2].first, 100.0);
        if (i < 4) {
            for (const auto& point : curves[i].points)
                EXPECT_NEAR(point.second, flat[i], 1e-12);
        }
    }
    const double k = 8.617e-5;
    EXPECT_NEAR(curves[4].points[0].second, 0.56 + 0.75 * k * 1000 * std::log(0.55 / 0.33), 1e-12);
    EXPECT_NEAR(curves[4].points[2].second, 0.56 + 0.75 * k * 10 * std::log(0.55 / 0.33), 1e-12);
}

TEST(BandLevels, WithAGapThatShrinksWithTemperatureEcAndTheDonorLevelFollowIt) {
    const TModel si = PresetModel(TMaterial::Si);
    const std::vector<TLevelCurve> curves = BandLevels(45, 45, si, {100, 500});
    const auto gap = [](double T) { return 1.169 - 4.9e-4 * T * T / (T + 655); }; // Sze and Ng 2007, Fig. 6
    // points[0] is x = 2 (500 K), points[1] x = 10 (100 K).
    EXPECT_NEAR(curves[0].points[0].second, gap(500), 1e-12);
    EXPECT_NEAR(curves[0].points[1].second, gap(100), 1e-12);
    EXPECT_NEAR(curves[2].points[0].second, gap(500) - 0.045, 1e-12);
    EXPECT_EQ(curves[1].points[0].second, 0.0);
    EXPECT_NEAR(curves[3].points[1].second, 0.045, 1e-15);
}

// Further species are landmarks of their own, numbered as in the species
// table; one of density 0 counts as none and is not drawn, and with none
// left the first donor keeps its plain name.
TEST(BandLevels, FurtherSpeciesEachHaveTheirLevelAndTheFirstOfTheirKindIsNumbered) {
    TModel model;
    model.furtherDonors = {{90, 3e15, 2}, {150, 0, 2}, {200, 1e14, 2}};
    model.furtherAcceptors = {{300, 1e15, 4}};
    const std::vector<TLevelCurve> curves = BandLevels(39, 45, model, {100, 300});
    std::vector<std::string> names;
    for (const TLevelCurve& curve : curves)
        names.push_back(curve.symbol + "_" + curve.subscript);
    EXPECT_EQ(names, (std::vector<std::string>{"E_c", "E_v", "E_D1", "E_A1", "E_i", "E_D2", "E_D4", "E_A2"}));
    const double flat[] = {1.12 - 0.090, 1.12 - 0.200, 0.300}; // the stated constant 1.12 eV gap
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[5 + i]);
        EXPECT_FALSE(curves[5 + i].dotted);
        ASSERT_EQ(curves[5 + i].points.size(), 2u);
        EXPECT_DOUBLE_EQ(curves[5 + i].points[0].first, 1000.0 / 300);
        for (const auto& point : curves[5 + i].points)
            EXPECT_NEAR(point.second, flat[i], 1e-12);
    }

    model.furtherDonors = {{150, 0, 2}};
    model.furtherAcceptors.clear();
    const std::vector<TLevelCurve> none = BandLevels(39, 45, model, {100, 300});
    ASSERT_EQ(none.size(), 5u);
    EXPECT_EQ(none[2].subscript, "D");
    EXPECT_EQ(none[3].subscript, "A");
}

} // namespace
