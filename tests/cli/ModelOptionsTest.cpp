// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kelvara-sweep's model and temperature options: each alone, all at once,
// the stated defaults written out, and bad values through the same table
// the dialog uses.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "cli/SweepArguments.h"
#include "cli/SweepCommand.h"
#include "cli/TemperatureOption.h"
#include "results/ResultFile.h"
#include "support/ModelFieldCases.h"
#include "support/SweepRun.h"

namespace {

const Args kUndoped = {"--donor-level",    "39", "--donor-density",    "0",
                       "--acceptor-level", "45", "--acceptor-density", "0"};

TModel Model(const Args& args) {
    const TParsedArguments parsed = ParseSweepArguments(args);
    EXPECT_EQ(parsed.error, "");
    return parsed.options.model;
}

TEST(ModelOptions, TheStatedValuesWrittenOutGiveTheDefaultBytes) {
    const Outcome stated = Sweep(kStartup);
    const Outcome written =
        Sweep(With(kStartup, {"--material", "standard", "--statistics", "boltzmann", "--gap", "1.12", "--electron-mass",
                              "0.33", "--hole-mass", "0.55", "--donor-degeneracy", "1", "--acceptor-degeneracy", "1",
                              "--temperatures", "10:1000:10"}));
    EXPECT_EQ(written.status, kExitOk);
    EXPECT_EQ(written.out, stated.out);
    EXPECT_EQ(written.err, stated.err); // the warnings only: no model line
    EXPECT_EQ(Sweep(With(kStartup, {"--table", "--temperatures=10:1000:10"})).out,
              Sweep(With(kStartup, {"--table"})).out);
}

struct OptionCase {
    const char* name;
    Args args;
    std::function<TModel()> expected;
    const char* words; // the model line on standard error
};
void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

TModel Stated(const std::function<void(TModel&)>& change) {
    TModel model;
    change(model);
    return model;
}

const OptionCase kOptionCases[] = {
    // A preset brings its degeneracy factors, g_D = 2 and g_A = 4.
    {"Si", {"--material", "si"}, [] { return PresetModel(TMaterial::Si); }, "モデル: Si（Eg(T)）、g_D = 2、g_A = 4"},
    {"Ge", {"--material=ge"}, [] { return PresetModel(TMaterial::Ge); }, "モデル: Ge（Eg(T)）、g_D = 2、g_A = 4"},
    {"GaAs",
     {"--material", "gaas"},
     [] { return PresetModel(TMaterial::GaAs); },
     "モデル: GaAs（Eg(T)）、g_D = 2、g_A = 4"},
    // A material's name in any case.
    {"SiC4HInItsOwnCase",
     {"--material", "4H-SiC"},
     [] { return PresetModel(TMaterial::SiC4H); },
     "モデル: 4H-SiC（Eg(T)）、g_D = 2、g_A = 4"},
    {"GaNInCapitals",
     {"--material=GAN"},
     [] { return PresetModel(TMaterial::GaN); },
     "モデル: GaN（Eg(T)）、g_D = 2、g_A = 4"},
    {"GaAsMixedCase",
     {"--material", "GaAs"},
     [] { return PresetModel(TMaterial::GaAs); },
     "モデル: GaAs（Eg(T)）、g_D = 2、g_A = 4"},
    // The preset's degeneracy factor, given otherwise.
    {"SiWithAnotherDonorDegeneracy",
     {"--material", "si", "--donor-degeneracy", "1"},
     [] {
         TModel m = PresetModel(TMaterial::Si);
         m.donorDegeneracy = 1;
         return m;
     },
     "モデル: Si（Eg(T)）、g_A = 4"},
    {"Gap",
     {"--gap", "1.2"},
     [] {
         return Stated([](TModel& m) {
             m.material = TMaterial::Custom;
             m.gap = 1.2;
         });
     },
     "モデル: カスタム（Eg 1.2 eV、mₑ 0.33、mₕ 0.55）"},
    {"Varshni",
     {"--gap0", "1.17", "--alpha", "4.73e-4", "--beta", "636"},
     [] {
         return Stated([](TModel& m) {
             m.material = TMaterial::Custom;
             m.varshni = true;
             m.gap0 = 1.17;
             m.alpha = 4.73e-4;
             m.beta = 636;
         });
     },
     "モデル: カスタム（Eg(0) 1.17 eV、α 0.000473 eV/K、β 636 K、mₑ 0.33、mₕ 0.55）"},
    {"ElectronMass",
     {"--electron-mass", "1.08"},
     [] {
         return Stated([](TModel& m) {
             m.material = TMaterial::Custom;
             m.electronMass = 1.08;
         });
     },
     "モデル: カスタム（Eg 1.12 eV、mₑ 1.08、mₕ 0.55）"},
    {"HoleMass",
     {"--hole-mass", "0.81"},
     [] {
         return Stated([](TModel& m) {
             m.material = TMaterial::Custom;
             m.holeMass = 0.81;
         });
     },
     "モデル: カスタム（Eg 1.12 eV、mₑ 0.33、mₕ 0.81）"},
    {"FermiDirac",
     {"--statistics", "fermi-dirac"},
     [] { return Stated([](TModel& m) { m.statistics = TStatistics::FermiDirac; }); },
     "モデル: 標準の物質、フェルミ・ディラック"},
    {"DonorDegeneracy",
     {"--donor-degeneracy", "2"},
     [] { return Stated([](TModel& m) { m.donorDegeneracy = 2; }); },
     "モデル: 標準の物質、g_D = 2"},
    {"AcceptorDegeneracy",
     {"--acceptor-degeneracy=4"},
     [] { return Stated([](TModel& m) { m.acceptorDegeneracy = 4; }); },
     "モデル: 標準の物質、g_A = 4"},
    {"Precise",
     {"--precise"},
     [] { return Stated([](TModel& m) { m.stopRule = TStopRule::Precise; }); },
     "モデル: 標準の物質、精密"},
    // A preset's own values, one of them changed: カスタム from there on.
    {"SiWithAnotherAlpha",
     {"--material", "si", "--alpha", "5e-4"},
     [] {
         TModel m = PresetModel(TMaterial::Si);
         m.material = TMaterial::Custom;
         m.alpha = 5e-4;
         return m;
     },
     "モデル: カスタム（Eg(0) 1.169 eV、α 0.0005 eV/K、β 655 K、mₑ 1.0757813589793、mₕ 1.03700912123084）、"
     "g_D = 2、g_A = 4"},
    {"GeWithAConstantGap",
     {"--material", "ge", "--gap", "0.66"},
     [] {
         TModel m = PresetModel(TMaterial::Ge);
         m.material = TMaterial::Custom;
         m.varshni = false;
         m.gap = 0.66;
         return m;
     },
     "モデル: カスタム（Eg 0.66 eV、mₑ 0.555871259298182、mₕ 0.385229461817452）、g_D = 2、g_A = 4"},
    {"Everything",
     {"--material", "si", "--statistics", "fermi-dirac", "--donor-degeneracy", "2", "--acceptor-degeneracy", "4",
      "--precise", "--temperatures", "100:500:50"},
     [] {
         TModel m = PresetModel(TMaterial::Si);
         m.statistics = TStatistics::FermiDirac;
         m.donorDegeneracy = 2;
         m.acceptorDegeneracy = 4;
         m.stopRule = TStopRule::Precise;
         return m;
     },
     "モデル: Si（Eg(T)）、フェルミ・ディラック、g_D = 2、g_A = 4、精密"},
};

class EachModelOption : public ::testing::TestWithParam<OptionCase> {};

TEST_P(EachModelOption, SetsItsPartOfTheModelAndSaysSo) {
    const OptionCase& c = GetParam();
    EXPECT_EQ(Model(With(kStartup, c.args)), c.expected());
    const Outcome run = Sweep(With(kStartup, c.args));
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), std::string("kelvara-sweep: ") + c.words);
    // A different model gives a different file, with as many lines.
    EXPECT_NE(run.out, Sweep(kStartup).out);
    EXPECT_EQ(ReadResultRecords(run.out).numbersRead, c.args.back() == "100:500:50" ? 4 * 9 : 400);
}

INSTANTIATE_TEST_SUITE_P(SweepCommand, EachModelOption, ::testing::ValuesIn(kOptionCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The values in the table the dialog is tested with, on a preset (whose
// Varshni set lets --gap0, --alpha and --beta each stand alone).
class ModelOptionValue : public ::testing::TestWithParam<TModelFieldCase> {};

TEST_P(ModelOptionValue, IsAcceptedOrRefusedWithTheDialogsWords) {
    const TModelFieldCase& c = GetParam();
    const std::string option = RuleOf(c.field).option;
    const Args args = With(kStartup, {"--material", "si", option, c.text});
    if (c.problem) {
        const Outcome run = Sweep(args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(run.err, "kelvara-sweep: " + option + ": " + c.problem + "\n");
        EXPECT_EQ(run.out, "");
    } else {
        EXPECT_EQ(Model(args).*RuleOf(c.field).member, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(SweepCommand, ModelOptionValue, ::testing::ValuesIn(kModelFieldCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct BadOptionCase {
    const char* name;
    Args args;
    const char* message;
};
void PrintTo(const BadOptionCase& c, std::ostream* out) { *out << c.name; }

const BadOptionCase kBadOptionCases[] = {
    {"UnknownMaterial",
     {"--material", "Silicon"},
     "--material: 'Silicon' は standard、si、ge、gaas、4h-sic、gan のどれかにしてください"},
    {"UnknownStatistics",
     {"--statistics", "fermi"},
     "--statistics: 'fermi' は boltzmann、fermi-dirac のどれかにしてください"},
    {"MaterialTwice", {"--material", "si", "--material=ge"}, "--material が二度指定されています"},
    {"GapTwice", {"--gap", "1", "--gap", "1.1"}, "--gap が二度指定されています"},
    {"PreciseWithAValue", {"--precise=yes"}, "--precise は値を取りません: 'yes'"},
    {"GapAndVarshni",
     {"--material", "si", "--gap", "1.1", "--beta", "600"},
     "--gap は --gap0、--alpha、--beta と一緒には指定できません"},
    {"VarshniHalfGivenOnTheStatedMaterial",
     {"--gap0", "1.2", "--alpha", "4e-4"},
     "--material standard には Eg(T) の値がないので、--gap0、--alpha、--beta をすべて指定してください"},
    {"GapClosesWithinTheSweep",
     {"--material", "si", "--alpha", "0.01"},
     "Eg(T) = Eg(0) − αT²/(T + β) が 1000 K で 0 以下になります。Eg(0)、α、β を見直してください"},
    {"GapClosesWithinTheGivenSweep",
     {"--material", "ge", "--temperatures", "10:5000:10"},
     "Eg(T) = Eg(0) − αT²/(T + β) が 5000 K で 0 以下になります。Eg(0)、α、β を見直してください"},
    {"TemperaturesMissing", {"--temperatures"}, "--temperatures: 値がありません"},
    {"TemperaturesBad",
     {"--temperatures", "10:1000"},
     "--temperatures: '10:1000' は START:STOP:STEP の形ではありません"},
    {"ModelValueMissing", {"--hole-mass"}, "--hole-mass: 値がありません"},
};

class ModelOptionUsage : public ::testing::TestWithParam<BadOptionCase> {};

// The words of --material and --statistics in any case, as they are
// written elsewhere ("Si", "GaAs", "Fermi–Dirac").
TEST(ModelOptions, WordsAreTakenInAnyCase) {
    EXPECT_EQ(Model(With(kStartup, {"--material", "Si"})), PresetModel(TMaterial::Si));
    EXPECT_EQ(Model(With(kStartup, {"--material=GAAS"})), PresetModel(TMaterial::GaAs));
    EXPECT_EQ(Model(With(kStartup, {"--material", "gE"})), PresetModel(TMaterial::Ge));
    EXPECT_EQ(Model(With(kStartup, {"--material", "Standard"})), TModel{});
    EXPECT_EQ(Model(With(kStartup, {"--statistics", "Fermi-Dirac"})).statistics, TStatistics::FermiDirac);
    EXPECT_EQ(Model(With(kStartup, {"--statistics=BOLTZMANN"})).statistics, TStatistics::Boltzmann);
    // Only the case: a word with another letter in it is still refused.
    EXPECT_EQ(Sweep(With(kStartup, {"--material", "Sı"})).status, kExitUsage);
    EXPECT_EQ(Sweep(With(kStartup, {"--statistics", "Fermi_Dirac"})).status, kExitUsage);
}

TEST_P(ModelOptionUsage, ExitsWithTwoAndOneLine) {
    const Outcome run = Sweep(With(kStartup, GetParam().args));
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err, std::string("kelvara-sweep: ") + GetParam().message + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(SweepCommand, ModelOptionUsage, ::testing::ValuesIn(kBadOptionCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct GridCase {
    const char* name;
    const char* text;
    TTemperatureGrid grid;
    const char* problem; // nullptr: accepted
};
void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

const GridCase kGridCases[] = {
    {"Default", "10:1000:10", {10, 1000, 10}, nullptr},
    {"Fractions", "0.5:2.5:0.25", {0.5, 2.5, 0.25}, nullptr},
    {"OneTemperature", "300:300:1", {300, 300, 1}, nullptr},
    {"Exponents", "1e1:1E3:1e1", {10, 1000, 10}, nullptr},
    {"TopOfTheRange", "9999:10000:1", {9999, 10000, 1}, nullptr},
    {"MostTemperatures", "0.1:10000:0.1", {0.1, 10000, 0.1}, nullptr},
    {"TooMany", "0.1:10000:0.09", {}, "温度が多すぎます（111111 点）。100000 点までにしてください"},
    // A step of 1/16 K is exact in binary: 100 000 and 100 001 temperatures exactly.
    {"MostTemperaturesExactly", "0.0625:6250:0.0625", {0.0625, 6250, 0.0625}, nullptr},
    {"OneTooMany", "0.0625:6250.0625:0.0625", {}, "温度が多すぎます（100001 点）。100000 点までにしてください"},
    {"TinyStep", "1:10000:1e-300", {}, "温度が多すぎます（9.999E303 点）。100000 点までにしてください"},
    {"TwoParts", "10:1000", {}, "'10:1000' は START:STOP:STEP の形ではありません"},
    {"FourParts", "10:1000:10:5", {}, "'10:1000:10:5' は START:STOP:STEP の形ではありません"},
    {"Empty", "", {}, "'' は START:STOP:STEP の形ではありません"},
    {"EmptyStep", "10:1000:", {}, "STEP: '' は浮動小数点数ではありません"},
    {"Letters", "10:abc:10", {}, "STOP: 'abc' は浮動小数点数ではありません"},
    {"ControlCharacter", "1\n0:1000:10", {}, "START: '1\\n0' は浮動小数点数ではありません"},
    {"CommaDecimal", "10,5:1000:10", {}, "START: '10,5' は浮動小数点数ではありません"},
    {"Zero", "0:1000:10", {}, "START は 0 より大きく 10000 K 以下にしてください: 0"},
    {"Negative", "-10:1000:10", {}, "START は 0 より大きく 10000 K 以下にしてください: -10"},
    {"AboveTheRange", "10:10001:10", {}, "STOP は 0 より大きく 10000 K 以下にしてください: 10001"},
    {"Backwards", "1000:10:10", {}, "STOP (10) は START (1000) 以上にしてください"},
    {"ZeroStep", "10:1000:0", {}, "STEP は 0 より大きくしてください: 0"},
    {"NegativeStep", "10:1000:-10", {}, "STEP は 0 より大きくしてください: -10"},
};

class TemperatureGridText : public ::testing::TestWithParam<GridCase> {};

TEST_P(TemperatureGridText, IsAGridOrOneSentenceSayingWhatIsWrong) {
    const GridCase& c = GetParam();
    const std::variant<TTemperatureGrid, std::string> parsed = ParseTemperatureGrid(c.text);
    if (c.problem) {
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed), c.problem);
    } else {
        ASSERT_TRUE(std::holds_alternative<TTemperatureGrid>(parsed)) << std::get<std::string>(parsed);
        EXPECT_EQ(std::get<TTemperatureGrid>(parsed), c.grid);
        EXPECT_LE(std::get<TTemperatureGrid>(parsed).Count(), kMostTemperatures);
    }
}

INSTANTIATE_TEST_SUITE_P(SweepCommand, TemperatureGridText, ::testing::ValuesIn(kGridCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TemperatureOption, GivesOneLinePerTemperatureWithItsOwnText) {
    const Outcome run = Sweep(With(kStartup, {"--temperatures", "295:305:2.5", "--table"}));
    EXPECT_EQ(run.status, kExitOk);
    std::istringstream lines(run.out);
    std::vector<std::string> firstCells;
    for (std::string line; std::getline(lines, line);)
        firstCells.push_back(line.substr(0, line.find('\t')));
    EXPECT_EQ(firstCells, (std::vector<std::string>{"温度 T [K]", "295", "297.5", "300", "302.5", "305"}));
    // The stated model at 300 K, as in the default sweep's 30th line.
    const Outcome file = Sweep(With(kStartup, {"--temperatures", "300:300:1"}));
    std::istringstream stated(Sweep(kStartup).out);
    std::string line;
    for (int row = 1; row <= 30; ++row)
        std::getline(stated, line);
    EXPECT_EQ(file.out, line + "\n");
}

// Eg(T) = 0.993 - 0.001·T closes at 993 K. A grid whose STOP, 995 K, is no
// whole number of steps from START ends at 990 K, where the gap is still
// 3 meV: the sweep runs, with levels of 1 meV inside it. Up to 1000 K it
// is refused.
TEST(TemperatureOption, TheGapIsCheckedAtTheLastTemperatureSwept) {
    const Args args = {
        "--donor-level", "1",     "--donor-density", "1e16",  "--acceptor-level", "1", "--acceptor-density", "1e10",
        "--gap0",        "0.993", "--alpha",         "0.001", "--beta",           "0"};
    const Outcome to990K = Sweep(With(args, {"--temperatures", "10:995:10", "--table"}));
    EXPECT_EQ(to990K.status, kExitOk) << to990K.err;
    EXPECT_NE(to990K.out.find("\n990\t"), std::string::npos);
    const Outcome whole = Sweep(args);
    EXPECT_EQ(whole.status, kExitUsage);
    EXPECT_EQ(whole.err, "kelvara-sweep: Eg(T) = Eg(0) − αT²/(T + β) が 1000 K で 0 以下になります。Eg(0)、α、β "
                         "を見直してください\n");
}

TEST(TemperatureOption, ALongGridKeepsEveryRow) {
    const Outcome run = Sweep(With(kStartup, {"--temperatures", "1:10000:1"}));
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 10000);
    EXPECT_EQ(run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1, 6), "10000 ");
}

// kelvara-sweep --material si --precise: silicon's n_i at 300 K is within
// the published spread widened a little, 7.5e9-1.1e10 cm^-3 (issue 16).
TEST(ModelOptions, SiliconPreciseGivesItsIntrinsicDensity) {
    const Outcome run = Sweep(With(kUndoped, {"--material", "si", "--precise", "--temperatures", "300:300:10"}));
    EXPECT_EQ(run.status, kExitOk);
    const TLoadedResults records = ReadResultRecords(run.out);
    ASSERT_EQ(records.numbersRead, 4);
    EXPECT_EQ(records.records[0].T, 300.0);
    EXPECT_GE(records.records[0].n, 7.5e9);
    EXPECT_LE(records.records[0].n, 1.1e10);
    EXPECT_NEAR(records.records[0].p / records.records[0].n, 1.0, 1e-5); // %g keeps six digits
}

TEST(ModelOptions, APointWithoutASolutionIsWarnedAboutAndCannotBeWrittenToTheFile) {
    // 1e300 donors 39 meV below Ec: even at Ec + 1 eV they give away more
    // electrons than a degenerate band then holds, so no sign change.
    const Args args = {"--donor-level",      "39", "--donor-density", "1e300",       "--acceptor-level", "45",
                       "--acceptor-density", "0",  "--statistics",    "fermi-dirac", "--temperatures",   "290:300:10"};
    const Outcome file = Sweep(args);
    EXPECT_EQ(file.status, kExitFailed);
    EXPECT_EQ(file.out, "");
    EXPECT_EQ(file.err,
              "kelvara-sweep: モデル: 標準の物質、フェルミ・ディラック\n"
              "kelvara-sweep: 警告: 探索範囲（Ev − 1 eV〜Ec + 1 eV）で電荷の釣り合いの符号が変わらなかった温度: "
              "290–300\u00A0K\n"
              "kelvara-sweep: 'NAN' は浮動小数点数ではありません\n");
    const Outcome table = Sweep(With(args, {"--table"}));
    EXPECT_EQ(table.status, kExitOk);
    EXPECT_NE(table.out.find("\n290\tNAN\tNAN\tNAN\n300\tNAN\tNAN\tNAN\n"), std::string::npos);
}

TEST(ModelOptions, HelpNamesEveryOptionWithItsDefaultAndUnit) {
    const Outcome usage = Sweep({"--help"});
    for (const char* line :
         {"--material 名前", "standard（標準: Eg 1.12 eV、mₑ 0.33、mₕ 0.55。既定）", "--gap Eg ",
          "[eV]（温度によらず一定。既定 1.12。0 < Eg ≤ 10）", "--gap0 Eg0", "--alpha α", "[eV/K]", "--beta β",
          "--electron-mass m", "[m₀]（既定 0.33。0 < m ≤ 100）", "--hole-mass m", "[m₀]（既定 0.55。0 < m ≤ 100）",
          "--statistics 名前", "boltzmann（既定）", "--donor-degeneracy g", "g_D（既定 1", "--acceptor-degeneracy g",
          "g_A（既定 1", "--precise", "--temperatures START:STOP:STEP", "既定 10:1000:10",
          // The materials and the constants each is solved with.
          "4h-sic、gan（ウルツ鉱", "standard は k = 8.617e-5 eV/K と Nc = 4.83e15·(m T)^1.5 cm^-3",
          "CODATA 2018 の\nk = 8.617333262e-5 eV/K と Nc = 2(2π m m₀ k T/h²)^1.5"})
        EXPECT_NE(usage.out.find(line), std::string::npos) << line;
}

} // namespace
