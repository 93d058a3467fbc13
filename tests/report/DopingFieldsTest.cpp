// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four doping fields: what a level and a density may be, for the model
// and the temperatures of the sweep, and how a message names each field.

#include "report/DopingFields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct DopingValueCase {
    const char* name;
    TDopingField field;
    double value;
    const char* shown;
    TModel (*model)();
    TTemperatureGrid grid;
    const char* problem; // "" when the value may stand
};

void PrintTo(const DopingValueCase& c, std::ostream* out) { *out << c.name; }

TModel StatedModel() { return TModel{}; }
TModel SiliconPreset() { return PresetModel(TMaterial::Si); }

// Si's Eg(T) = 1.169 - 4.9e-4·T²/(T + 655): 0.872927 eV at 1000 K, 1.122822
// eV at 300 K; the stated gap is 1.12 eV at every temperature.
const DopingValueCase kDopingValueCases[] = {
    {"ZeroDensity", TDopingField::DonorDensity, 0.0, "0", StatedModel, {}, ""},
    {"NegativeZeroDensity", TDopingField::AcceptorDensity, -0.0, "-0", StatedModel, {}, ""},
    {"HugeDensity", TDopingField::DonorDensity, 1e300, "1e300", StatedModel, {}, ""},
    {"NegativeDensity",
     TDopingField::DonorDensity,
     -1e16,
     "-1e16",
     StatedModel,
     {},
     "'-1e16' は 0 以上の数にしてください"},
    {"LeastNegativeDensity",
     TDopingField::AcceptorDensity,
     -5e-324,
     "-5e-324",
     StatedModel,
     {},
     "'-5e-324' は 0 以上の数にしてください"},
    {"LevelAtItsBandsEdge", TDopingField::DonorLevel, 0.0, "0", StatedModel, {}, ""},
    {"LevelJustInsideTheFarEdge", TDopingField::AcceptorLevel, 1119.999, "1119.999", StatedModel, {}, ""},
    {"LevelAtTheFarEdge",
     TDopingField::AcceptorLevel,
     1120.0,
     "1120",
     StatedModel,
     {},
     "'1120' はバンドギャップの外です。0 以上 1120\u00A0meV 未満にしてください（1000\u00A0K で Eg = 1.12\u00A0eV）"},
    {"LevelInsideTheOtherBand",
     TDopingField::DonorLevel,
     2000.0,
     "2000",
     StatedModel,
     {},
     "'2000' はバンドギャップの外です。0 以上 1120\u00A0meV 未満にしてください（1000\u00A0K で Eg = 1.12\u00A0eV）"},
    {"LevelJustAboveItsBandsEdge",
     TDopingField::DonorLevel,
     -1e-300,
     "-1e-300",
     StatedModel,
     {},
     "'-1e-300' はバンドギャップの外です。0 以上 1120\u00A0meV 未満にしてください（1000\u00A0K で Eg = 1.12\u00A0eV）"},
    // Where the gap narrows with temperature, at the sweep's last one; the
    // bound shown is cut, never rounded up past the true one.
    {"SiliconAt1000K", TDopingField::DonorLevel, 872.92, "872.92", SiliconPreset, {}, ""},
    {"SiliconPast1000K",
     TDopingField::DonorLevel,
     872.928,
     "872.928",
     SiliconPreset,
     {},
     "'872.928' はバンドギャップの外です。0 以上 872.927\u00A0meV 未満にしてください（1000\u00A0K で Eg = "
     "0.8729\u00A0eV）"},
    {"SiliconSweptTo300K", TDopingField::AcceptorLevel, 1122.8, "1122.8", SiliconPreset, {10, 300, 10}, ""},
    {"SiliconPast300K",
     TDopingField::AcceptorLevel,
     1122.83,
     "1122.83",
     SiliconPreset,
     {10, 305, 10},
     "'1122.83' はバンドギャップの外です。0 以上 1122.821\u00A0meV 未満にしてください（300\u00A0K で Eg = "
     "1.1228\u00A0eV）"},
};

class DopingValue : public ::testing::TestWithParam<DopingValueCase> {};

TEST_P(DopingValue, MayStandOrIsRefusedWithTheBounds) {
    const DopingValueCase& c = GetParam();
    EXPECT_EQ(DopingProblem(c.field, c.value, c.shown, c.model(), c.grid), c.problem);
}

INSTANTIATE_TEST_SUITE_P(DopingFields, DopingValue, ::testing::ValuesIn(kDopingValueCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DopingFields, EachFieldHasItsNameAndOption) {
    EXPECT_EQ(DopingFieldName(TDopingField::DonorLevel), "ドナー準位 E_D1");
    EXPECT_EQ(DopingFieldName(TDopingField::DonorDensity), "ドナー密度 N_D1");
    EXPECT_EQ(DopingFieldName(TDopingField::AcceptorLevel), "アクセプタ準位 E_A1");
    EXPECT_EQ(DopingFieldName(TDopingField::AcceptorDensity), "アクセプタ密度 N_A1");
    EXPECT_STREQ(DopingOption(TDopingField::DonorLevel), "--donor-level");
    EXPECT_STREQ(DopingOption(TDopingField::DonorDensity), "--donor-density");
    EXPECT_STREQ(DopingOption(TDopingField::AcceptorLevel), "--acceptor-level");
    EXPECT_STREQ(DopingOption(TDopingField::AcceptorDensity), "--acceptor-density");
}

TEST(DopingFields, ATextIsReadWithTheGivenSeparatorAndQuotedAsShown) {
    EXPECT_EQ(ReadDopingField("1,5e16", ',').value, 1.5e16);
    EXPECT_EQ(ReadDopingField("１e16", '.').value, 1e16); // as an input method types it
    EXPECT_EQ(ReadDopingField("1,5e16", '.').problem, "'1,5e16' は浮動小数点数ではありません");
    EXPECT_EQ(ReadDopingField("3\n9", '.', "3\\n9").problem, "'3\\n9' は浮動小数点数ではありません");
}

} // namespace
