// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/ModelFields.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
