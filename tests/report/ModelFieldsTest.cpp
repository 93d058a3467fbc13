// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ModelFields.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/ModelFieldCases.h"

namespace {

class ModelFieldText : public ::testing::TestWithParam<TModelFieldCase> {};

TEST_P(ModelFieldText, IsAcceptedOrRefusedWithTheSharedWords) {
    const TModelFieldCase& c = GetParam();
    const TFieldReading reading = ReadModelField(c.field, c.text, '.');
    if (c.problem) {
        EXPECT_FALSE(reading.value.has_value());
        EXPECT_EQ(reading.problem, c.problem);
    } else {
        ASSERT_TRUE(reading.value.has_value()) << reading.problem;
        EXPECT_EQ(*reading.value, c.value);
        EXPECT_TRUE(reading.problem.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(ModelFields, ModelFieldText, ::testing::ValuesIn(kModelFieldCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ModelFields, ReadsWithTheGivenSeparatorAndQuotesWhatTheCallerShows) {
    EXPECT_EQ(*ReadModelField(TModelField::Gap, "1,5", ',').value, 1.5);
    EXPECT_EQ(ReadModelField(TModelField::Gap, "1\n5", '.', "1\\n5").problem, "'1\\n5' は浮動小数点数ではありません");
}

TEST(ModelFields, EachFieldHasItsOwnTitleOptionAndMember) {
    EXPECT_EQ(FieldTitle(TModelField::Gap0), "Eg(0) [eV]");
    EXPECT_EQ(FieldTitle(TModelField::Alpha), "α [eV/K]");
    EXPECT_EQ(FieldTitle(TModelField::ElectronMass), "mₑ [m₀]");
    EXPECT_EQ(FieldTitle(TModelField::DonorDegeneracy), "g_D");
    EXPECT_EQ(std::string(RuleOf(TModelField::HoleMass).option), "--hole-mass");
    EXPECT_EQ(std::string(RuleOf(TModelField::AcceptorDegeneracy).option), "--acceptor-degeneracy");
    // Each rule writes its own member.
    for (TModelField field : kAllModelFields) {
        TModel model;
        model.*RuleOf(field).member = 42.0;
        int changed = 0;
        for (TModelField other : kAllModelFields)
            changed += model.*RuleOf(other).member == 42.0;
        EXPECT_EQ(changed, 1) << RuleOf(field).name;
    }
}

TEST(ModelProblem, RefusesAVarshniGapThatClosesWithinTheSweep) {
    TModel model = PresetModel(TMaterial::Si);
    EXPECT_EQ(ModelProblem(model, 1000.0), "");
    model.alpha = 0.01; // Eg(1000 K) = 1.17 - 10·1000/1636 < 0
    EXPECT_EQ(ModelProblem(model, 1000.0),
              "Eg(T) = Eg(0) − αT²/(T + β) が 1000 K で 0 以下になります。Eg(0)、α、β を見直してください");
    EXPECT_EQ(ModelProblem(model, 100.0), ""); // 1.17 - 100/736 > 0
    model.varshni = false;
    EXPECT_EQ(ModelProblem(model, 1000.0), "");
}

// Eg(1000 K) = 1 - 0.001·1000²/1000 is exactly 0 in doubles: a gap of
// 0 eV is closed, as the sentence says (「0 以下」).
TEST(ModelProblem, AGapOfExactlyZeroIsClosed) {
    TModel model;
    model.varshni = true;
    model.gap0 = 1.0;
    model.alpha = 0.001;
    model.beta = 0.0;
    ASSERT_EQ(GapAt(model, 1000.0), 0.0);
    EXPECT_EQ(ModelProblem(model, 1000.0),
              "Eg(T) = Eg(0) − αT²/(T + β) が 1000 K で 0 以下になります。Eg(0)、α、β を見直してください");
    EXPECT_EQ(ModelProblem(model, 999.0), "");
}

TEST(HighestTemperature, IsTheLastTemperatureTheGridVisits) {
    EXPECT_EQ(HighestTemperature(TTemperatureGrid{}), 1000.0);
    EXPECT_EQ(HighestTemperature(TTemperatureGrid{10, 995, 10}), 990.0); // STOP is no step of it
    EXPECT_EQ(HighestTemperature(TTemperatureGrid{300, 300, 1}), 300.0);
}

// ------------------------------------------------------------ the builder

std::string Option(TModelField field) { return RuleOf(field).option; }
std::string MaterialWord(TMaterial material) {
    return material == TMaterial::Standard ? "--material standard" : "--material other";
}
const TModelNaming kOptions{Option, MaterialWord};

TModel Stated(void (*change)(TModel&)) {
    TModel model;
    change(model);
    return model;
}

struct BuildCase {
    const char* name;
    TModelChoice choice;
    TTemperatureGrid grid;
    TModel (*expected)(); // nullptr: refused
    TModelFault fault;
    const char* problem;
};

void PrintTo(const BuildCase& c, std::ostream* out) { *out << c.name; }

TModelChoice Choose(TMaterial material, std::optional<bool> varshni, std::vector<TModelFieldText> fields) {
    TModelChoice choice;
    choice.material = material;
    choice.varshni = varshni;
    choice.fields = std::move(fields);
    return choice;
}

const BuildCase kBuildCases[] = {
    {"NothingGivenIsTheStatedModel", {}, {}, [] { return TModel{}; }, TModelFault::None, ""},
    {"APresetIsItsSet",
     Choose(TMaterial::Si, std::nullopt, {}),
     {},
     [] { return PresetModel(TMaterial::Si); },
     TModelFault::None,
     ""},
    // The dialog's 「Eg(T)」 box off on a preset: the set's Eg at 300 K, and
    // still the preset.
    {"APresetWithItsGapConstant",
     Choose(TMaterial::Ge, false, {}),
     {},
     [] {
         TModel m = PresetModel(TMaterial::Ge);
         m.varshni = false;
         return m;
     },
     TModelFault::None,
     ""},
    {"ADegeneracyKeepsThePreset",
     Choose(TMaterial::GaAs, std::nullopt, {{TModelField::DonorDegeneracy, "2", ""}}),
     {},
     [] {
         TModel m = PresetModel(TMaterial::GaAs);
         m.donorDegeneracy = 2;
         return m;
     },
     TModelFault::None,
     ""},
    // A value of the material itself makes it カスタム, the rest of the set
    // staying, the values of the gap not in use included.
    {"AMassMakesItCustom",
     Choose(TMaterial::Si, std::nullopt, {{TModelField::HoleMass, "0.5", ""}}),
     {},
     [] {
         TModel m = PresetModel(TMaterial::Si);
         m.material = TMaterial::Custom;
         m.holeMass = 0.5;
         return m;
     },
     TModelFault::None,
     ""},
    {"AConstantGapTurnsVarshniOff",
     Choose(TMaterial::Ge, std::nullopt, {{TModelField::Gap, "0.66", ""}}),
     {},
     [] {
         TModel m = PresetModel(TMaterial::Ge);
         m.material = TMaterial::Custom;
         m.varshni = false;
         m.gap = 0.66;
         return m;
     },
     TModelFault::None,
     ""},
    {"VarshniOnTheCustomMaterial",
     Choose(TMaterial::Custom, true,
            {{TModelField::Gap0, "1.5", ""}, {TModelField::Alpha, "5e-4", ""}, {TModelField::Beta, "200", ""}}),
     {},
     [] {
         return Stated([](TModel& m) {
             m.material = TMaterial::Custom;
             m.varshni = true;
             m.gap0 = 1.5;
             m.alpha = 5e-4;
             m.beta = 200;
         });
     },
     TModelFault::None,
     ""},
    {"TheStatisticsAndStopRuleAsChosen",
     [] {
         TModelChoice c;
         c.statistics = TStatistics::FermiDirac;
         c.stopRule = TStopRule::Precise;
         return c;
     }(),
     {},
     [] {
         return Stated([](TModel& m) {
             m.statistics = TStatistics::FermiDirac;
             m.stopRule = TStopRule::Precise;
         });
     },
     TModelFault::None,
     ""},
    // The first bad field in the order given, not in the fields' order.
    {"TheFirstBadFieldAsGiven",
     Choose(TMaterial::Custom, std::nullopt, {{TModelField::HoleMass, "x", ""}, {TModelField::Gap, "-1", ""}}),
     {},
     nullptr,
     TModelFault::Field,
     "--hole-mass: 'x' は浮動小数点数ではありません"},
    {"TheShownTextIsQuoted",
     Choose(TMaterial::Custom, std::nullopt, {{TModelField::Gap, "1\n", "1\\n"}}),
     {},
     nullptr,
     TModelFault::Field,
     "--gap: '1\\n' は浮動小数点数ではありません"},
    {"BothKindsOfGap",
     Choose(TMaterial::Si, std::nullopt, {{TModelField::Gap, "1.1", ""}, {TModelField::Beta, "600", ""}}),
     {},
     nullptr,
     TModelFault::GapKindsMixed,
     "--gap は --gap0、--alpha、--beta と一緒には指定できません"},
    {"AConstantGapWithVarshniChosen",
     Choose(TMaterial::Custom, true, {{TModelField::Gap, "1.1", ""}}),
     {},
     nullptr,
     TModelFault::GapKindsMixed,
     "--gap は --gap0、--alpha、--beta と一緒には指定できません"},
    {"VarshniShortOfAValue",
     Choose(TMaterial::Standard, std::nullopt, {{TModelField::Gap0, "1.2", ""}, {TModelField::Alpha, "4e-4", ""}}),
     {},
     nullptr,
     TModelFault::VarshniIncomplete,
     "--material standard には Eg(T) の値がないので、--gap0、--alpha、--beta をすべて指定してください"},
    // Eg(T) = 0.993 - 0.001·T closes at 993 K: within 10:1000:10, not
    // within 10:995:10, whose last temperature is 990 K.
    {"AGapClosingWithinTheSweep",
     Choose(TMaterial::Custom, std::nullopt,
            {{TModelField::Gap0, "0.993", ""}, {TModelField::Alpha, "0.001", ""}, {TModelField::Beta, "0", ""}}),
     {},
     nullptr,
     TModelFault::GapCloses,
     "Eg(T) = Eg(0) − αT²/(T + β) が 1000 K で 0 以下になります。Eg(0)、α、β を見直してください"},
    {"AGapClosingAfterTheLastTemperature",
     Choose(TMaterial::Custom, std::nullopt,
            {{TModelField::Gap0, "0.993", ""}, {TModelField::Alpha, "0.001", ""}, {TModelField::Beta, "0", ""}}),
     {10, 995, 10},
     [] {
         return Stated([](TModel& m) {
             m.material = TMaterial::Custom;
             m.varshni = true;
             m.gap0 = 0.993;
             m.alpha = 0.001;
             m.beta = 0;
         });
     },
     TModelFault::None,
     ""},
};

class ModelBuilder : public ::testing::TestWithParam<BuildCase> {};

TEST_P(ModelBuilder, MakesTheModelOrSaysWhatIsWrong) {
    const BuildCase& c = GetParam();
    const TModelBuild build = BuildModel(c.choice, '.', c.grid, kOptions);
    EXPECT_EQ(build.fault, c.fault);
    EXPECT_EQ(build.problem, c.problem);
    if (c.expected) {
        ASSERT_TRUE(build.model.has_value());
        EXPECT_EQ(*build.model, c.expected());
    } else {
        EXPECT_FALSE(build.model.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(ModelFields, ModelBuilder, ::testing::ValuesIn(kBuildCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ModelBuilder, NamesTheBadFieldTheCallersWayAndReadsItsSeparator) {
    const TModelNaming titles{FieldTitle, MaterialWord};
    const TModelBuild bad =
        BuildModel(Choose(TMaterial::Custom, false, {{TModelField::Gap, "0", ""}}), ',', {}, titles);
    EXPECT_EQ(bad.field, TModelField::Gap);
    EXPECT_EQ(bad.problem, "Eg [eV]: '0' は 0 より大きく 10 以下の数にしてください");
    const TModelBuild comma =
        BuildModel(Choose(TMaterial::Custom, false, {{TModelField::Gap, "1,25", ""}}), ',', {}, titles);
    ASSERT_TRUE(comma.model.has_value());
    EXPECT_EQ(comma.model->gap, 1.25);
}

} // namespace
