// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ModelWords.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct WordsCase {
    const char* name;
    std::function<TModel()> model;
    const char* words;
};
void PrintTo(const WordsCase& c, std::ostream* out) { *out << c.name; }

TModel Changed(TModel model, const std::function<void(TModel&)>& change) {
    change(model);
    return model;
}

class ModelInWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(ModelInWords, NamesTheMaterialAndEveryChoiceThatIsNotTheStatedOne) {
    EXPECT_EQ(DescribeModel(GetParam().model()), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    ModelWords, ModelInWords,
    ::testing::Values(
        WordsCase{"Stated", [] { return TModel{}; }, ""},
        WordsCase{"CustomWithTheStatedValues",
                  [] { return Changed({}, [](TModel& m) { m.material = TMaterial::Custom; }); }, ""},
        WordsCase{"TheExample",
                  [] {
                      return Changed(PresetModel(TMaterial::Si), [](TModel& m) {
                          m.statistics = TStatistics::FermiDirac;
                          m.donorDegeneracy = 2;
                          m.acceptorDegeneracy = 4;
                          m.stopRule = TStopRule::Precise;
                      });
                  },
                  "モデル: Si（Eg(T)）、フェルミ・ディラック、g_D = 2、g_A = 4、精密"},
        // A preset brings g_D = 2 and g_A = 4, and says so.
        WordsCase{"Ge", [] { return PresetModel(TMaterial::Ge); }, "モデル: Ge（Eg(T)）、g_D = 2、g_A = 4"},
        WordsCase{"GaN", [] { return PresetModel(TMaterial::GaN); }, "モデル: GaN（Eg(T)）、g_D = 2、g_A = 4"},
        WordsCase{"SiC4H", [] { return PresetModel(TMaterial::SiC4H); }, "モデル: 4H-SiC（Eg(T)）、g_D = 2、g_A = 4"},
        WordsCase{"GaAsWithAConstantGap",
                  [] { return Changed(PresetModel(TMaterial::GaAs), [](TModel& m) { m.varshni = false; }); },
                  "モデル: GaAs（Eg 1.42248214285714 eV）、g_D = 2、g_A = 4"},
        WordsCase{"FurtherSpecies",
                  [] {
                      return Changed({}, [](TModel& m) {
                          m.furtherDonors = {{52, 5e15, 2}, {150, 1e15, 1}, {30, 0, 1}};
                          m.furtherAcceptors = {{300, 1e15, 1}};
                          m.stopRule = TStopRule::Precise;
                      });
                  },
                  "モデル: 標準の物質、ほか ドナー 2 種、アクセプタ 1 種、精密"},
        WordsCase{"FurtherAcceptorsOnly",
                  [] { return Changed({}, [](TModel& m) {
                           m.furtherAcceptors = {{300, 1e15, 1}, {45, 2e15, 4}};
                       }); },
                  "モデル: 標準の物質、ほか アクセプタ 2 種"},
        WordsCase{"FurtherSpeciesOfNoDensity",
                  [] { return Changed({}, [](TModel& m) {
                           m.furtherDonors = {{52, 0, 2}};
                       }); }, ""},
        WordsCase{"StatedMaterialPrecise",
                  [] { return Changed({}, [](TModel& m) { m.stopRule = TStopRule::Precise; }); },
                  "モデル: 標準の物質、精密"},
        WordsCase{"StatedMaterialHalfDegeneracy",
                  [] { return Changed({}, [](TModel& m) { m.acceptorDegeneracy = 0.25; }); },
                  "モデル: 標準の物質、g_A = 0.25"},
        WordsCase{"CustomConstantGap",
                  [] {
                      return Changed({}, [](TModel& m) {
                          m.material = TMaterial::Custom;
                          m.gap = 1.2;
                          m.electronMass = 0.3;
                      });
                  },
                  "モデル: カスタム（Eg 1.2 eV、mₑ 0.3、mₕ 0.55）"},
        WordsCase{
            "CustomVarshni",
            [] {
                return Changed({}, [](TModel& m) {
                    m.material = TMaterial::Custom;
                    m.varshni = true;
                    m.gap0 = 1.17;
                    m.alpha = 4.73e-4;
                    m.beta = 636;
                    m.electronMass = 1.08;
                    m.holeMass = 0.81;
                    m.statistics = TStatistics::FermiDirac;
                });
            },
            "モデル: カスタム（Eg(0) 1.17 eV、α 0.000473 eV/K、β 636 K、mₑ 1.08、mₕ 0.81）、フェルミ・ディラック"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ModelWords, WritesNumbersWithTheGivenSeparator) {
    TModel model;
    model.material = TMaterial::Custom;
    model.gap = 1.5;
    model.donorDegeneracy = 0.5;
    EXPECT_EQ(DescribeModel(model, ','), "モデル: カスタム（Eg 1,5 eV、mₑ 0,33、mₕ 0,55）、g_D = 0,5");
}

// The full list for a tool tip and a picture: donors first, numbered after
// the window's first of each kind, a species of no density left out.
TEST(ModelWords, ListsEveryFurtherSpeciesInFull) {
    TModel model;
    model.furtherDonors = {{52, 5e15, 2}, {30, 0, 1}, {150.5, 1e15, 1}};
    model.furtherAcceptors = {{300, 1.5e15, 4}};
    EXPECT_EQ(
        FurtherSpeciesLines(model, ','),
        (std::vector<std::string>{"ドナー 2: E_D2 52 meV・N_D2 5e15・g 2", "ドナー 3: E_D3 150,5 meV・N_D3 1e15・g 1",
                                  "アクセプタ 2: E_A2 300 meV・N_A2 1,5e15・g 4"}));
    EXPECT_TRUE(FurtherSpeciesLines(TModel{}).empty());
}

} // namespace
