// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kelvara-fit in the test's own process: a fit of data the model made, its
// table and JSON, the model's options read as kelvara-sweep reads them,
// and every way a command line or a data file can be wrong, each with its
// exit status and its one line on standard error. Every file is in the
// test's own folder.

#include "cli/FitCommand.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "fit/SyntheticData.h"
#include "support/PipeRescuer.h"

namespace {

using Args = std::vector<std::string>;

struct FitRun {
    int status = -1;
    std::string out, err;
};

FitRun Fit(const Args& args) {
    std::ostringstream out, err;
    FitRun run;
    run.status = RunFitCommand(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// A data file's text: T and the density, and the uncertainty when weighted.
std::string DataText(const std::vector<TFitPoint>& points, bool weighted = false) {
    std::ostringstream text;
    text.precision(17);
    text << "# made by the program's model\nT n" << (weighted ? " sigma" : "") << "\n";
    for (const TFitPoint& p : points) {
        text << p.T << ' ' << p.density;
        if (weighted)
            text << ' ' << p.uncertainty;
        text << '\n';
    }
    return text.str();
}

// The number after "key": in a JSON text.
double JsonValue(const std::string& json, const std::string& key) {
    const std::size_t at = json.find("\"" + key + "\": {\"value\": ");
    EXPECT_NE(at, std::string::npos) << key;
    return std::strtod(json.c_str() + json.find(": ", json.find("\"value\"", at)) + 2, nullptr);
}

class FitCommand : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/kelvara-fit.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dir_ = folder;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    }
    // Exact electron densities of the compensated donor sample, 40 to 400 K.
    std::string ExactData() const {
        return Write("n.txt",
                     DataText(Measure(CompensatedDonor(), TCarrier::Electrons, EvenTemperatures(40, 400, 37), 0.0, 0)));
    }

private:
    std::string dir_;
};

TEST_F(FitCommand, FitsAFileAndPrintsTheTable) {
    const FitRun run = Fit({ExactData(), "--free", "E_D1,N_D1,N_A1", "--donor-level", "60", "--acceptor-density=1e14"});
    EXPECT_EQ(run.status, kFitExitOk) << run.err;
    EXPECT_EQ(run.out.rfind("パラメータ  値", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\nE_D1        45 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nN_D1        1E16 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nN_A1        1E15 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("点の数: 37、自由なパラメータ: 3、自由度: 34"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("相関行列"), std::string::npos);
    // Freeze-out of a compensated sample ties E_D1 to N_A1.
    EXPECT_EQ(run.err, "kelvara-fit: 警告: E_D1 と N_A1 の相関が強すぎます（r = -0.99）：どちらかを固定してください\n");
}

TEST_F(FitCommand, JsonGivesTheValuesExactly) {
    const FitRun run = Fit({"--json", "--free=E_D1,N_D1,N_A1", ExactData()});
    ASSERT_EQ(run.status, kFitExitOk) << run.err;
    EXPECT_EQ(run.out.rfind("{\"parameters\": {\"E_D1\": {\"value\": ", 0), 0u) << run.out;
    EXPECT_NEAR(JsonValue(run.out, "E_D1"), 45.0, 45e-6);
    EXPECT_NEAR(JsonValue(run.out, "N_D1"), 1e16, 1e10);
    EXPECT_NEAR(JsonValue(run.out, "N_A1"), 1e15, 1e9);
    EXPECT_NE(run.out.find("\"points\": 37, \"free\": 3, \"correlation\": [[1, "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.substr(run.out.size() - 21), ", \"converged\": true}\n");
}

// The model's options are kelvara-sweep's, read the same way: Si's gap
// and masses give another donor density from the same data.
TEST_F(FitCommand, TakesTheModelOptionsOfTheSweep) {
    const std::string data = ExactData();
    const FitRun stated = Fit({data, "--free", "E_D1,N_D1,N_A1", "--json"});
    const FitRun si = Fit({data, "--free", "E_D1,N_D1,N_A1", "--json", "--material", "si", "--donor-degeneracy", "2"});
    ASSERT_EQ(si.status, kFitExitOk) << si.err;
    EXPECT_EQ(si.err.rfind("kelvara-fit: モデル: Si（Eg(T)）、g_D = 2、g_A = 4\n", 0), 0u) << si.err;
    EXPECT_GT(std::fabs(JsonValue(si.out, "E_D1") - JsonValue(stated.out, "E_D1")), 1.0);
}

TEST_F(FitCommand, TheRangeLeavesPointsOut) {
    const FitRun run = Fit({ExactData(), "--free", "E_D1,N_D1,N_A1", "--range", "100:300", "--json"});
    ASSERT_EQ(run.status, kFitExitOk) << run.err;
    EXPECT_NE(run.out.find("\"points\": 21,"), std::string::npos) << run.out; // 100, 110, … 300 K
    const FitRun above = Fit({ExactData(), "--free", "E_D1,N_D1,N_A1", "--range", "300:", "--json"});
    EXPECT_NE(above.out.find("\"points\": 11,"), std::string::npos) << above.out;
}

TEST_F(FitCommand, HolesAndTheHallFactor) {
    TSampleParameters truth;
    truth.E_D1 = 45.0;
    truth.N_D1 = 5e15;
    truth.E_A1 = 60.0;
    truth.N_A1 = 5e16;
    truth.hallFactor = 1.25;
    const std::string data =
        Write("p.txt", DataText(Measure(truth, TCarrier::Holes, EvenTemperatures(50, 400, 36), 0.0, 0)));
    const FitRun run = Fit({data, "--carrier", "p", "--hall-factor", "1.25", "--free", "E_A1,N_A1,N_D1", "--json"});
    ASSERT_EQ(run.status, kFitExitOk) << run.err;
    EXPECT_NEAR(JsonValue(run.out, "E_A1"), 60.0, 60e-6);
    EXPECT_NEAR(JsonValue(run.out, "N_A1"), 5e16, 5e10);
    EXPECT_NEAR(JsonValue(run.out, "N_D1"), 5e15, 5e9);
}

// No data set at hand keeps GSL's trust region from converging (the solver
// solves every sample, the parameters cannot leave their ranges), so the
// status of one that did not is checked on the result itself.
TEST(FitCommandStatus, IsThreeExactlyWhenTheFitDidNotConverge) {
    TFitResult result;
    result.outcome = TFitOutcome::Fitted;
    EXPECT_EQ(FitExitStatus(result), kFitExitOk);
    result.intervalProblem = TIntervalProblem::SingularCovariance;
    EXPECT_EQ(FitExitStatus(result), kFitExitOk);
    result.outcome = TFitOutcome::NotConverged;
    result.nonConvergence = TNonConvergence::IterationBudget;
    EXPECT_EQ(FitExitStatus(result), kFitExitNotConverged);
}

// Once impossible, now fitted: a held donor density of 1e40, which the
// acceptors compensate down to the data (the solver keeps the balance of
// two nearly equal densities exact).
TEST_F(FitCommand, ACompensationOfAHugeDonorDensityIsFitted) {
    const FitRun run = Fit({ExactData(), "--free", "N_A1", "--donor-density", "1e40", "--json"});
    EXPECT_EQ(run.status, kFitExitOk) << run.err;
    EXPECT_NE(run.out.find("\"converged\": true"), std::string::npos) << run.out;
}

TEST_F(FitCommand, HelpNamesEveryOption) {
    const FitRun run = Fit({"--free", "x", "--help"});
    EXPECT_EQ(run.status, kFitExitOk);
    EXPECT_EQ(run.out.rfind("使い方: kelvara-fit データ --free", 0), 0u);
    for (const char* option : {"--carrier", "--range", "--hall-factor", "--json", "--donor-level", "--material",
                               "--statistics", "--precise", "--version"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    const FitRun version = Fit({"--version"});
    EXPECT_EQ(version.out, "Kelvara Version1.0\n");
}

// ----------------------------------------------------------- bad options

struct UsageCase {
    const char* name;
    Args args; // "DATA" stands for a good data file
    const char* message;
};

void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

const UsageCase kUsageCases[] = {
    {"NoData", {"--free", "E_D1"}, "測定データのファイルが指定されていません"},
    {"NoFree", {"DATA"}, "--free が指定されていません"},
    {"TwoData", {"DATA", "DATA", "--free", "E_D1"}, "余分な引数です: 'DATA'"},
    {"UnknownName",
     {"DATA", "--free", "E_D1,Nd"},
     "--free: 'Nd' はパラメータの名前ではありません（E_D1、N_D1、g_D1、E_A1、N_A1、g_A1、E_D2 …、r_H）"},
    {"EmptyName",
     {"DATA", "--free", "E_D1,,N_D1"},
     "--free: '' はパラメータの名前ではありません（E_D1、N_D1、g_D1、E_A1、N_A1、g_A1、E_D2 …、r_H）"},
    {"NameTwice", {"DATA", "--free", "E_D1,N_D1,E_D1"}, "--free: E_D1 が二度指定されています"},
    {"SpeciesNotInTheModel",
     {"DATA", "--free", "E_D1,E_D2"},
     "--free: E_D2 にあたる種がモデルにありません（ドナー 1 種、アクセプタ 1 種）"},
    {"FreeTwice", {"DATA", "--free", "E_D1", "--free", "N_D1"}, "--free が二度指定されています"},
    {"BadCarrier", {"DATA", "--free", "E_D1", "--carrier", "e"}, "--carrier: 'e' は n, p のどれかにしてください"},
    {"RangeWithoutColon",
     {"DATA", "--free", "E_D1", "--range", "100"},
     "--range: '100' は TMIN:TMAX の形ではありません"},
    {"RangeReversed",
     {"DATA", "--free", "E_D1", "--range", "300:100"},
     "--range: TMIN は TMAX より小さくしてください: '300:100'"},
    {"RangeNotANumber",
     {"DATA", "--free", "E_D1", "--range", "1,5:300"},
     "--range: TMIN: '1,5' は浮動小数点数ではありません"},
    {"RangeAtZero", {"DATA", "--free", "E_D1", "--range", "0:300"}, "--range: '0' は 0 K より大きくしてください"},
    {"HallFactorZero",
     {"DATA", "--free", "E_D1", "--hall-factor", "0"},
     "--hall-factor: '0' は 0 より大きく 10 以下の数にしてください"},
    {"JsonWithAValue", {"DATA", "--free", "E_D1", "--json=yes"}, "--json は値を取りません: 'yes'"},
    {"TheSweepsTableIsNotTheFits", {"DATA", "--free", "E_D1", "--table"}, "不明なオプションです: '--table'"},
    {"TheSweepsOutputIsNotTheFits", {"DATA", "--free", "E_D1", "-o", "x.txt"}, "不明なオプションです: '-o'"},
    {"ABadModelOption",
     {"DATA", "--free", "E_D1", "--gap", "-1"},
     "--gap: '-1' は 0 より大きく 10 以下の数にしてください"},
    {"ABadDopingOption",
     {"DATA", "--free", "E_D1", "--donor-density", "x"},
     "--donor-density: 'x' は浮動小数点数ではありません"},
    {"MoreFreeParametersThanPoints",
     {"DATA", "--free", "E_D1,N_D1,N_A1", "--range", "40:50"},
     "フィットする範囲の測定点が 2 個で、自由なパラメータ 3 個より少ないのでフィットできません"},
};

class FitCommandUsage : public FitCommand, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(FitCommandUsage, ExitsWithTwoAndOneLine) {
    const std::string data = ExactData();
    Args args = GetParam().args;
    for (std::string& arg : args)
        if (arg == "DATA")
            arg = data;
    const FitRun run = Fit(args);
    EXPECT_EQ(run.status, kFitExitUsage);
    std::string message = GetParam().message;
    if (const std::size_t at = message.find("DATA"); at != std::string::npos)
        message.replace(at, 4, data);
    EXPECT_EQ(run.err, "kelvara-fit: " + message + "\n");
    EXPECT_TRUE(run.out.empty());
}

INSTANTIATE_TEST_SUITE_P(FitCommand, FitCommandUsage, ::testing::ValuesIn(kUsageCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// -------------------------------------------------------------- bad data

struct DataCase {
    const char* name;
    const char* text;
    const char* message; // after "kelvara-fit: <file>: "
};

void PrintTo(const DataCase& c, std::ostream* out) { *out << c.name; }

const DataCase kDataCases[] = {
    {"TemperatureNotPositive", "T n\n100 1e16\n-20 1e15\n", "3 行目: 温度 '-20' は 0 K より大きくしてください"},
    {"DensityNotPositive", "100 1e16\n200 0\n", "2 行目: 密度 '0' は 0 より大きくしてください"},
    {"DensityNotANumber", "100 1e16\n200 many\n", "2 行目: 密度 'many' は数値ではありません（小数点は '.' です）"},
    {"UncertaintyNegative", "100 1e16 1e14\n200 2e16 -1\n", "2 行目: 不確かさ '-1' が負です"},
    {"SameTemperature", "100 1e16\n100 2e16\n", "2 行目: 温度 100 K は 1 行目と同じです"},
    {"TooFewColumns", "100 1e16\n200\n", "2 行目: 列が 1 つしかありません。温度と密度の 2 列が要ります"},
    {"NoPoints", "# nothing yet\n",
     "数値の行がありません。各行に温度 [K] と密度 [cm^-3]（と、あれば不確かさ [cm^-3]）を書いてください"},
};

class FitCommandData : public FitCommand, public ::testing::WithParamInterface<DataCase> {};

TEST_P(FitCommandData, ExitsWithTwoNamingTheFileAndTheLine) {
    const std::string path = Write("bad.txt", GetParam().text);
    const FitRun run = Fit({path, "--free", "E_D1"});
    EXPECT_EQ(run.status, kFitExitUsage);
    EXPECT_EQ(run.err, "kelvara-fit: " + path + ": " + GetParam().message + "\n");
    EXPECT_TRUE(run.out.empty());
}

INSTANTIATE_TEST_SUITE_P(FitCommand, FitCommandData, ::testing::ValuesIn(kDataCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A fit of more free parameters than the file has points is refused before
// it runs.
TEST_F(FitCommand, MoreFreeParametersThanPointsIsRefused) {
    const FitRun run = Fit({Write("two.txt", "100 1e16\n200 2e16\n"), "--free", "E_D1,N_D1,N_A1"});
    EXPECT_EQ(run.status, kFitExitUsage);
    EXPECT_EQ(
        run.err,
        "kelvara-fit: フィットする範囲の測定点が 2 個で、自由なパラメータ 3 個より少ないのでフィットできません\n");
}

// ------------------------------------------------------- unreadable files

TEST_F(FitCommand, AMissingFileExitsWithOne) {
    const FitRun run = Fit({Path("missing.txt"), "--free", "E_D1"});
    EXPECT_EQ(run.status, kFitExitUnreadable);
    EXPECT_EQ(run.err,
              "kelvara-fit: " + Path("missing.txt") + ": ファイルのオープンに失敗しました。ファイルがありません。\n");
}

TEST_F(FitCommand, ANamedPipeExitsWithOneAtOnce) {
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    TPipeRescuer rescuer({Path("pipe")}, std::chrono::seconds(3));
    const FitRun run = Fit({Path("pipe"), "--free", "E_D1"});
    rescuer.Progress();
    EXPECT_EQ(rescuer.Rescues(), 0) << "the fit waited on the pipe";
    EXPECT_EQ(run.status, kFitExitUnreadable);
    EXPECT_EQ(run.err, "kelvara-fit: " + Path("pipe")
                           + ": 通常のファイルではありません（フォルダ、デバイス、名前付きパイプなど）\n");
}

} // namespace
