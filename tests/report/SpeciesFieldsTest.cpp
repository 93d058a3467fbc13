// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The further donor and acceptor species: each part's name, the values it
// takes, and what the model builder makes of a list of them.

#include "report/SpeciesFields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

TSpeciesText Species(TSpeciesKind kind, const char* level, const char* density, const char* degeneracy = "1") {
    TSpeciesText text;
    text.kind = kind;
    text.parts = {TSpeciesPartText{level, ""}, TSpeciesPartText{density, ""}, TSpeciesPartText{degeneracy, ""}};
    return text;
}

TEST(SpeciesFields, NameEachPartByItsKindAndNumber) {
    EXPECT_EQ(SpeciesPartName(TSpeciesKind::Donor, 2, TSpeciesPart::Level), "ドナー準位 E_D2");
    EXPECT_EQ(SpeciesPartName(TSpeciesKind::Donor, 9, TSpeciesPart::Density), "ドナー密度 N_D9");
    EXPECT_EQ(SpeciesPartName(TSpeciesKind::Donor, 3, TSpeciesPart::Degeneracy), "ドナーの縮退因子 g_D3");
    EXPECT_EQ(SpeciesPartName(TSpeciesKind::Acceptor, 2, TSpeciesPart::Level), "アクセプタ準位 E_A2");
    EXPECT_EQ(SpeciesPartName(TSpeciesKind::Acceptor, 4, TSpeciesPart::Density), "アクセプタ密度 N_A4");
    EXPECT_EQ(SpeciesPartName(TSpeciesKind::Acceptor, 5, TSpeciesPart::Degeneracy), "アクセプタの縮退因子 g_A5");
    EXPECT_EQ(SpeciesPartSymbol(TSpeciesKind::Acceptor, 5, TSpeciesPart::Degeneracy), "g_A5");
    EXPECT_STREQ(SpeciesPartUnit(TSpeciesPart::Level), "meV");
    EXPECT_STREQ(SpeciesPartUnit(TSpeciesPart::Density), "cm^-3");
    EXPECT_STREQ(SpeciesPartUnit(TSpeciesPart::Degeneracy), "");
}

struct PartCase {
    const char* name;
    TSpeciesKind kind;
    TSpeciesPart part;
    const char* text;
    double value;        // when taken
    const char* problem; // "" when taken
};
void PrintTo(const PartCase& c, std::ostream* out) { *out << c.name; }

// The model: Varshni's gap 1.17 - 4.73e-4·T²/(T + 636), 0.880880 eV at
// 1000 K and 1.124519 eV at 300 K, with g_D = 2 and g_A = 4.
TModel SiliconAsCustom() {
    TModel model;
    model.material = TMaterial::Custom;
    model.varshni = true;
    model.gap0 = 1.17;
    model.alpha = 4.73e-4;
    model.beta = 636.0;
    model.donorDegeneracy = 2.0;
    model.acceptorDegeneracy = 4.0;
    return model;
}

const PartCase kPartCases[] = {
    {"ALevel", TSpeciesKind::Donor, TSpeciesPart::Level, "52", 52.0, ""},
    {"ALevelAtItsBand", TSpeciesKind::Acceptor, TSpeciesPart::Level, "0", 0.0, ""},
    {"ALevelInTheGapAt1000K", TSpeciesKind::Acceptor, TSpeciesPart::Level, "880.88", 880.88, ""},
    {"ALevelPastTheGapAt1000K", TSpeciesKind::Donor, TSpeciesPart::Level, "880.881", 0.0,
     "'880.881' はバンドギャップの外です。0 以上 880.88\u00A0meV 未満にしてください（1000\u00A0K で Eg = "
     "0.8809\u00A0eV）"},
    {"ALevelThatIsNoNumber", TSpeciesKind::Donor, TSpeciesPart::Level, "5O", 0.0, "'5O' は浮動小数点数ではありません"},
    {"ADensity", TSpeciesKind::Acceptor, TSpeciesPart::Density, "2.5e15", 2.5e15, ""},
    {"NoDensity", TSpeciesKind::Donor, TSpeciesPart::Density, "0", 0.0, ""},
    {"ANegativeDensity", TSpeciesKind::Donor, TSpeciesPart::Density, "-1e15", 0.0,
     "'-1e15' は 0 以上の数にしてください"},
    {"ADegeneracy", TSpeciesKind::Donor, TSpeciesPart::Degeneracy, "3", 3.0, ""},
    {"AnEmptyDegeneracyIsNoNumber", TSpeciesKind::Donor, TSpeciesPart::Degeneracy, "", 0.0,
     "'' は浮動小数点数ではありません"},
    {"AnEmptyLevelIsNoNumber", TSpeciesKind::Acceptor, TSpeciesPart::Level, "", 0.0, "'' は浮動小数点数ではありません"},
    {"ADegeneracyOfZero", TSpeciesKind::Acceptor, TSpeciesPart::Degeneracy, "0", 0.0,
     "'0' は 0 より大きく 100 以下の数にしてください"},
    {"ADegeneracyTooLarge", TSpeciesKind::Donor, TSpeciesPart::Degeneracy, "100.5", 0.0,
     "'100.5' は 0 より大きく 100 以下の数にしてください"},
};

class SpeciesPartText : public ::testing::TestWithParam<PartCase> {};

TEST_P(SpeciesPartText, IsTakenOrRefusedByItsFieldsRule) {
    const PartCase& c = GetParam();
    const TFieldReading reading = ReadSpeciesPart(c.kind, c.part, {c.text, ""}, '.', SiliconAsCustom(), {});
    EXPECT_EQ(reading.problem, c.problem);
    if (*c.problem) {
        EXPECT_FALSE(reading.value.has_value());
    } else {
        ASSERT_TRUE(reading.value.has_value());
        EXPECT_EQ(*reading.value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(SpeciesFields, SpeciesPartText, ::testing::ValuesIn(kPartCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SpeciesFields, AMessageQuotesTheTextAsTheCallerShowsIt) {
    EXPECT_EQ(
        ReadSpeciesPart(TSpeciesKind::Acceptor, TSpeciesPart::Density, {"1\n", "1\\n"}, '.', SiliconAsCustom(), {})
            .problem,
        "'1\\n' は浮動小数点数ではありません");
    EXPECT_EQ(
        ReadSpeciesPart(TSpeciesKind::Acceptor, TSpeciesPart::Level, {"-1", "－1"}, '.', SiliconAsCustom(), {}).problem,
        "'－1' はバンドギャップの外です。0 以上 880.88\u00A0meV 未満にしてください（1000\u00A0K で Eg = "
        "0.8809\u00A0eV）");
    EXPECT_EQ(ReadSpeciesPart(TSpeciesKind::Donor, TSpeciesPart::Degeneracy, {"-1", "(-1)"}, '.', SiliconAsCustom(), {})
                  .problem,
              "'(-1)' は 0 より大きく 100 以下の数にしてください");
}

TEST(SpeciesFields, ALevelIsCheckedAtTheSweepsLastTemperature) {
    // Eg(300 K) = 1.1245 eV: 1000 meV lies in it, not in Eg(1000 K).
    const TSpeciesPartText level{"1000", ""};
    EXPECT_TRUE(
        ReadSpeciesPart(TSpeciesKind::Donor, TSpeciesPart::Level, level, '.', SiliconAsCustom(), {10, 300, 10}).value);
    EXPECT_FALSE(ReadSpeciesPart(TSpeciesKind::Donor, TSpeciesPart::Level, level, '.', SiliconAsCustom(), {}).value);
}

TEST(SpeciesFields, AWholeSpeciesOrItsFirstBadPart) {
    const TSpeciesReading good =
        ReadSpecies(Species(TSpeciesKind::Acceptor, "70,5", "1e15", "4"), ',', SiliconAsCustom(), {});
    ASSERT_TRUE(good.species.has_value()) << good.problem;
    EXPECT_EQ(*good.species, (TImpurity{70.5, 1e15, 4.0}));
    EXPECT_FALSE(good.part.has_value());

    const TSpeciesReading bad = ReadSpecies(Species(TSpeciesKind::Donor, "45", "x", "0"), '.', SiliconAsCustom(), {});
    EXPECT_FALSE(bad.species.has_value());
    EXPECT_EQ(bad.part, TSpeciesPart::Density);
    EXPECT_EQ(bad.problem, "'x' は浮動小数点数ではありません");
}

// ------------------------------------------------------------ the builder

std::string SpeciesOption(TModelField field) { return RuleOf(field).option; }
std::string SpeciesMaterialWord(TMaterial) { return "--material"; }
std::string OptionValue(const TSpeciesText& text, std::size_t number, TSpeciesPart part) {
    return std::string(text.kind == TSpeciesKind::Donor ? "--donor " : "--acceptor ") + text.Part(part).text + " ("
           + std::to_string(number) + ")";
}

TModelChoice WithSpecies(std::vector<TSpeciesText> species, TMaterial material = TMaterial::Standard) {
    TModelChoice choice;
    choice.material = material;
    choice.species = std::move(species);
    return choice;
}

TEST(ModelBuilderSpecies, PutsEachKindInOrderIntoTheModel) {
    TModelChoice choice =
        WithSpecies({Species(TSpeciesKind::Donor, "52", "3e15", "2"), Species(TSpeciesKind::Acceptor, "200", "1e14"),
                     Species(TSpeciesKind::Donor, "92", "5e15", "3")},
                    TMaterial::Standard);
    choice.fields = {{TModelField::DonorDegeneracy, "3", ""}};
    const TModelBuild build = BuildModel(choice, '.', {}, {FieldTitle, SpeciesMaterialWord});
    ASSERT_TRUE(build.model.has_value()) << build.problem;
    TModel expected;
    expected.donorDegeneracy = 3.0;
    expected.furtherDonors = {{52.0, 3e15, 2.0}, {92.0, 5e15, 3.0}};
    expected.furtherAcceptors = {{200.0, 1e14, 1.0}};
    EXPECT_EQ(*build.model, expected);
    EXPECT_EQ(build.model->material, TMaterial::Standard); // species are no part of the material
}

TEST(ModelBuilderSpecies, NamesTheBadPartByItsKindsNumberAndFocusesIt) {
    const TModelChoice choice =
        WithSpecies({Species(TSpeciesKind::Acceptor, "200", "1e14"), Species(TSpeciesKind::Donor, "52", "3e15"),
                     Species(TSpeciesKind::Donor, "92", "-5e15")});
    const TModelBuild build = BuildModel(choice, '.', {}, {FieldTitle, SpeciesMaterialWord});
    EXPECT_FALSE(build.model.has_value());
    EXPECT_EQ(build.fault, TModelFault::Species);
    EXPECT_EQ(build.problem, "ドナー密度 N_D3: '-5e15' は 0 以上の数にしてください");
    EXPECT_EQ(build.species, 2u);
    EXPECT_EQ(build.speciesPart, TSpeciesPart::Density);
    EXPECT_FALSE(build.field.has_value());

    // The command line's own names.
    const TModelBuild named = BuildModel(choice, '.', {}, {SpeciesOption, SpeciesMaterialWord, OptionValue});
    EXPECT_EQ(named.problem, "--donor -5e15 (3): '-5e15' は 0 以上の数にしてください");
}

TEST(ModelBuilderSpecies, ChecksALevelAgainstTheGapBuilt) {
    // A constant gap of 0.5 eV given: 600 meV lies outside it, though it
    // lies inside the stated 1.12 eV.
    TModelChoice choice = WithSpecies({Species(TSpeciesKind::Acceptor, "600", "1e14")}, TMaterial::Custom);
    choice.fields = {{TModelField::Gap, "0.5", ""}};
    const TModelBuild build = BuildModel(choice, '.', {}, {FieldTitle, SpeciesMaterialWord});
    EXPECT_EQ(build.fault, TModelFault::Species);
    EXPECT_EQ(build.problem, "アクセプタ準位 E_A2: '600' はバンドギャップの外です。0 以上 500\u00A0meV "
                             "未満にしてください（1000\u00A0K で Eg = 0.5\u00A0eV）");
    EXPECT_EQ(build.speciesPart, TSpeciesPart::Level);
}

TEST(ModelBuilderSpecies, TakesEightOfEachKindAndNoMore) {
    std::vector<TSpeciesText> species;
    for (int k = 0; k < 8; ++k) {
        species.push_back(Species(TSpeciesKind::Donor, "50", "1e14"));
        species.push_back(Species(TSpeciesKind::Acceptor, "60", "1e13"));
    }
    const TModelBuild full = BuildModel(WithSpecies(species), '.', {}, {FieldTitle, SpeciesMaterialWord});
    ASSERT_TRUE(full.model.has_value()) << full.problem;
    EXPECT_EQ(full.model->furtherDonors.size(), 8u);
    EXPECT_EQ(full.model->furtherAcceptors.size(), 8u);

    species.push_back(Species(TSpeciesKind::Acceptor, "60", "1e13"));
    const TModelBuild acceptors = BuildModel(WithSpecies(species), '.', {}, {FieldTitle, SpeciesMaterialWord});
    EXPECT_EQ(acceptors.fault, TModelFault::TooManySpecies);
    EXPECT_EQ(acceptors.problem, "ほかのアクセプタは 8 種までです");
    EXPECT_EQ(acceptors.species, 16u);
    species.back().kind = TSpeciesKind::Donor;
    EXPECT_EQ(BuildModel(WithSpecies(species), '.', {}, {FieldTitle, SpeciesMaterialWord}).problem,
              "ほかのドナーは 8 種までです");
}

} // namespace
