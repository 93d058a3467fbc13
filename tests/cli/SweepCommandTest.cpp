// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/SweepCommand.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "report/SweepReport.h"
#include "report/TableRecords.h"
#include "results/ResultFile.h"
#include "support/OwnFolder.h"
#include "support/RecordingSink.h"
#include "support/SmallTmpfs.h"
#include "support/SweepRun.h"

namespace {

// The window's path from a run to the file: the table's texts, parsed back.
std::string SavedBySweep(double E_D1, double N_D1, double E_A1, double N_A1) {
    TRecordingSink table;
    // The '.' here and the one given to RecordsFromTable have to be the same, since the cell texts
    // are written with it and then parsed back with it.
    ShowSweep(RunSweep(MakeDopingInput(E_D1, N_D1, E_A1, N_A1)), table, '.');
    return FormatResultRecords(
        RecordsFromTable([&table](TColumn column, int row) { return table.Cell(column, row); }, 102, '.'));
}

TEST(SweepCommand, WritesTheResultFileOfARunToStandardOutput) {
    const Outcome run = Sweep(kStartup);
    EXPECT_EQ(run.status, kExitOk);
    // These four numbers have to stay equal to the values in kStartup, or the comparison fails
    // without any change in the command.
    EXPECT_EQ(run.out, SavedBySweep(39, 1e16, 45, 1e10));
    const std::vector<std::string> lines = LinesOf(run.out);
    // Fatal on a mismatch, because front() and back() on an empty vector are undefined.
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "10       1.09375       1705.25       0");
    // rfind with position 0 can match only at the start, so this is a prefix test: it pins the
    // last temperature and its padding, not the computed values.
    EXPECT_EQ(lines.back().rfind("1000       ", 0), 0u);
}

TEST(SweepCommand, TableWritesTheHeadersAndTheCellTextsSeparatedByTabs) {
    const Outcome run = Sweep(With(kStartup, {"--table"}));
    EXPECT_EQ(run.status, kExitOk);
    const std::vector<std::string> lines = LinesOf(run.out);
    // One header line plus 100 rows. It has to be fatal, as the loop below indexes up to
    // lines[100].
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[0], "温度 T [K]\tフェルミ準位 Ef(T) [eV]\t電子濃度 n(T) [cm^-3]\t正孔濃度 p(T) [cm^-3]");
    // The table keeps more digits than the result file: 1705.25235053131 here, 1705.25 in the
    // file's first line.
    EXPECT_EQ(lines[1], "10\t1.09375\t1705.25235053131\t0");
    TRecordingSink table;
    ShowSweep(RunSweep(MakeDopingInput(39, 1e16, 45, 1e10)), table, '.');
    // Table rows count from 1 and the header takes lines[0], so row r is compared with lines[r]
    // without an offset.
    for (int row = 1; row <= 100; ++row)
        EXPECT_EQ(lines[static_cast<std::size_t>(row)],
                  table.Cell(TColumn::Temperature, row) + "\t" + table.Cell(TColumn::FermiLevel, row) + "\t"
                      + table.Cell(TColumn::Electrons, row) + "\t" + table.Cell(TColumn::Holes, row));
}

// A fully compensated sample under 精密: N_D = N_A, so that N_D+ and N_A-
// agree to 1e-20 and n is what is left over. The independent values are
// tests/carriers/reference/compensated.tsv's Report45And300meVAt100K
// (mpmath, the textbook balance at 65 digits): Ef = 0.68577031165369816
// eV, n = 1.1930497716266667e-4 cm^-3, p = 5.3932672313711453e-17 cm^-3.
TEST(SweepCommand, PreciseSolvesACompensatedSampleToTheIndependentValue) {
    const Outcome run = Sweep({"--donor-level", "45", "--donor-density", "1e16", "--acceptor-level", "300",
                               "--acceptor-density", "1e16", "--temperatures", "100:100:10", "--precise", "--table"});
    EXPECT_EQ(run.status, kExitOk);
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 2u);
    std::istringstream row(lines[1]);
    double T = 0, Ef = 0, n = 0, p = 0;
    row >> T >> Ef >> n >> p;
    EXPECT_EQ(T, 100.0);
    EXPECT_NEAR(Ef, 0.68577031165369816, 1e-9);
    EXPECT_NEAR(n / 1.1930497716266667e-4, 1.0, 1e-9);
    EXPECT_NEAR(p / 5.3932672313711453e-17, 1.0, 1e-9);
}

TEST(SweepCommand, OptionsTakeTheirValueAfterAnEqualsSignInAnyOrder) {
    const Outcome run =
        Sweep({"--acceptor-density=1e10", "--donor-density", "1e16", "--acceptor-level=45", "--donor-level", "39"});
    EXPECT_EQ(run.status, kExitOk);
    // Output identical to that of the usual order shows that no value ended up under another
    // option.
    EXPECT_EQ(run.out, SavedBySweep(39, 1e16, 45, 1e10));
}

// Flagged temperatures are warned about, one line each, and the output is
// still the whole file with status 0.
TEST(SweepCommand, WarnsOnStandardErrorAboutUnsolvedAndRoughTemperatures) {
    const Outcome undoped =
        Sweep({"--donor-level", "39", "--donor-density", "0", "--acceptor-level", "45", "--acceptor-density", "0"});
    EXPECT_EQ(undoped.status, kExitOk);
    EXPECT_EQ(LinesOf(undoped.out).size(), 100u);
    EXPECT_EQ(undoped.err, "kelvara-sweep: 警告: 概算の温度（許容誤差がキャリア密度に比べて大きい）: 10–360\u00A0K\n");

    const Outcome unsolved = Sweep(
        {"--donor-level", "0", "--donor-density", "1e17", "--acceptor-level", "45", "--acceptor-density", "1e10"});
    EXPECT_EQ(unsolved.status, kExitOk);
    EXPECT_EQ(LinesOf(unsolved.out).size(), 100u);
    EXPECT_EQ(unsolved.err, "kelvara-sweep: 警告: 中性条件を満たせなかった温度: 10\u00A0K\n"
                            "kelvara-sweep: 警告: ボルツマン近似が使えない温度（Ef がバンド端から 3kT 以内）: "
                            "10–160\u00A0K。フェルミ・ディラック統計を使ってください\n");
}

// The stated rule in a compensated sample: at 200 K it reports n =
// 6.75e7 cm^-3 where the independent solution has 9.999474336e9
// (compensated.tsv, Report1e13Against9.99e12At200K: 148 times), and at
// 300 K n is a third low; at 400 K it is right. Flagged, not hidden.
// GaAs with 1e19 donors at 6 meV puts the Fermi level in the band under
// Boltzmann statistics: named at every temperature, and not at all under
// Fermi–Dirac statistics.
TEST(SweepCommand, FlagsACompensatedSampleAndBoltzmannStatisticsInTheBand) {
    const Outcome compensated = Sweep({"--donor-level", "45", "--donor-density", "1e13", "--acceptor-level", "45",
                                       "--acceptor-density", "9.99e12", "--temperatures", "200:400:100", "--table"});
    EXPECT_EQ(compensated.status, kExitOk);
    EXPECT_EQ(LinesOf(compensated.out).at(1), "200\t0.7\t67502448.6406014\t12.7682187190083");
    EXPECT_EQ(compensated.err,
              "kelvara-sweep: 警告: 概算の温度（許容誤差がキャリア密度に比べて大きい）: 200–300\u00A0K\n");

    const Args gaas = {"--material",       "gaas", "--donor-level",      "6", "--donor-density", "1e19",
                       "--acceptor-level", "45",   "--acceptor-density", "0"};
    const std::string named = "kelvara-sweep: 警告: ボルツマン近似が使えない温度（Ef がバンド端から 3kT 以内）: "
                              "10–1000\u00A0K。フェルミ・ディラック統計を使ってください\n";
    const Outcome boltzmann = Sweep(gaas);
    EXPECT_EQ(boltzmann.status, kExitOk);
    EXPECT_NE(boltzmann.err.find(named), std::string::npos) << boltzmann.err;
    const Outcome fermiDirac = Sweep(With(gaas, {"--statistics", "fermi-dirac"}));
    EXPECT_EQ(fermiDirac.err.find("ボルツマン"), std::string::npos) << fermiDirac.err;
}

TEST(SweepCommand, HelpAndVersion) {
    const Outcome version = Sweep({"--version"});
    EXPECT_EQ(version.status, kExitOk);
    EXPECT_EQ(version.out, "Kelvara Version1.0\n");
    for (const char* help : {"--help", "-h"}) {
        // The help option follows a complete set of valid options, so it has to take precedence
        // over the sweep.
        const Outcome usage = Sweep(With(kStartup, {help}));
        EXPECT_EQ(usage.status, kExitOk);
        EXPECT_EQ(usage.out.rfind("使い方: kelvara-sweep --donor-level", 0), 0u);
        for (const char* option : {"--donor-density", "--acceptor-level", "--acceptor-density", "--table", "-o"})
            EXPECT_NE(usage.out.find(option), std::string::npos) << option;
        // What -o takes, and what it does to the file.
        for (const char* words :
             {"通常のファイルか新しい名前だけ", "'-' は標準出力", "ハードリンクのほかの名前は元の内容のまま"})
            EXPECT_NE(usage.out.find(words), std::string::npos) << words;
        EXPECT_TRUE(usage.err.empty());
    }
}

struct BadCase {
    // Ends up in the test's name, so googletest needs it to be unique and made of ASCII letters,
    // digits or underscores.
    const char* name;
    Args args;
    const char* message; // the whole line on standard error, after "kelvara-sweep: "
};

// googletest finds this by argument-dependent lookup; without it, a failure would show the
// parameter as raw bytes.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

const BadCase kBadCases[] = {
    {"NoArguments", {}, "--donor-level が指定されていません"},
    {"MissingOne",
     {"--donor-level", "39", "--donor-density", "1e16", "--acceptor-level", "45"},
     "--acceptor-density が指定されていません"},
    {"GivenTwice", With(kStartup, {"--donor-density", "x"}), "--donor-density が二度指定されています"},
    {"Letters",
     {"--donor-level", "39", "--donor-density", "1e16x", "--acceptor-level", "45", "--acceptor-density", "1e10"},
     "--donor-density: '1e16x' は浮動小数点数ではありません"},
    {"CommaDecimal",
     {"--donor-level", "39,5", "--donor-density", "1e16", "--acceptor-level", "45", "--acceptor-density", "1e10"},
     "--donor-level: '39,5' は浮動小数点数ではありません"},
    {"Empty",
     {"--donor-level", "39", "--donor-density", "1e16", "--acceptor-level=", "--acceptor-density", "1e10"},
     "--acceptor-level: '' は浮動小数点数ではありません"},
    {"NewlineInValue",
     {"--donor-level", "3\n9", "--donor-density", "1e16", "--acceptor-level", "45", "--acceptor-density", "1e10"},
     "--donor-level: '3\\n9' は浮動小数点数ではありません"},
    {"DeleteInValue",
     {"--donor-level",
      "3\x7f"
      "9",
      "--donor-density", "1e16", "--acceptor-level", "45", "--acceptor-density", "1e10"},
     "--donor-level: '3\\x7f9' は浮動小数点数ではありません"},
    {"BeyondTheDoubleRange",
     {"--donor-level", "39", "--donor-density", "1e400", "--acceptor-level", "45", "--acceptor-density", "1e10"},
     "--donor-density: '1e400' は浮動小数点数ではありません"},
    {"ValueMissingAtTheEnd", {"--donor-level"}, "--donor-level: 値がありません"},
    // A density is not negative; a level lies in the gap at every
    // temperature swept, from 0 at its band's edge to below Eg.
    {"NegativeDensity",
     {"--donor-level", "39", "--donor-density", "-1e16", "--acceptor-level", "45", "--acceptor-density", "1e10"},
     "--donor-density: '-1e16' は 0 以上の数にしてください"},
    {"LevelAboveItsBandsEdge",
     {"--donor-level", "-1", "--donor-density", "1e16", "--acceptor-level", "45", "--acceptor-density", "1e10"},
     "--donor-level: '-1' はバンドギャップの外です。0 以上 1120\u00A0meV 未満にしてください（1000\u00A0K で Eg = "
     "1.12\u00A0eV）"},
    {"LevelAtTheOtherBand",
     {"--donor-level", "39", "--donor-density", "1e16", "--acceptor-level", "1120", "--acceptor-density", "1e10"},
     "--acceptor-level: '1120' はバンドギャップの外です。0 以上 1120\u00A0meV 未満にしてください（1000\u00A0K で Eg = "
     "1.12\u00A0"
     "eV）"},
    // Si's Eg(300 K) = 1.1245 eV, the gap at the last temperature swept.
    {"LevelOutsideTheModelsGapAtTheLastTemperature",
     {"--donor-level", "39", "--donor-density", "1e16", "--acceptor-level=1125", "--acceptor-density", "1e10",
      "--material", "si", "--temperatures", "10:300:10"},
     "--acceptor-level: '1125' はバンドギャップの外です。0 以上 1122.821\u00A0meV 未満にしてください（300\u00A0K で Eg "
     "= 1.1228\u00A0"
     "eV）"},
    {"UnknownOption", With(kStartup, {"--donor-levels=3"}), "不明なオプションです: '--donor-levels=3'"},
    {"StrayArgument", With(kStartup, {"%DIR%/result.txt"}), "余分な引数です: '%DIR%/result.txt'"},
    {"TableWithAValue", With(kStartup, {"--table=yes"}), "--table は値を取りません: 'yes'"},
    {"EmptyOutputName", With(kStartup, {"-o", ""}), "-o: ファイル名が空です"},
    {"EmptyOutputNameAfterEquals", With(kStartup, {"--output="}), "--output: ファイル名が空です"},
    {"OutputNameOfAnEqualsSign", With(kStartup, {"-o="}),
     "-o: '=' で始まるファイル名は使えません: '='（-o ファイル、または --output=ファイル と書きます）"},
    {"OutputNameAfterTwoEqualsSigns", With(kStartup, {"--output==x.txt"}),
     "--output: '=' で始まるファイル名は使えません: '=x.txt'（-o ファイル、または --output=ファイル と書きます）"},
    {"OutputNameStartingWithEquals", With(kStartup, {"-o", "=x.txt"}),
     "-o: '=' で始まるファイル名は使えません: '=x.txt'（-o ファイル、または --output=ファイル と書きます）"},
    {"StandardOutputTwice", With(kStartup, {"-o", "-", "--output=-"}), "--output が二度指定されています"},
    {"TwoOutputs", With(kStartup, {"-o", "%DIR%/a.txt", "--output=%DIR%/b.txt"}), "--output が二度指定されています"},
    {"ColumnNotKnown", With(kStartup, {"--columns", "T,Ef,N"}),
     "--columns: 'N' は T、Ef、n、p、ND+、NA-、ni、Ei のどれかにしてください"},
    {"ColumnNameEmpty", With(kStartup, {"--columns", "T,,n"}), "--columns: 列の名前が空です: 'T,,n'"},
    {"NoColumns", With(kStartup, {"--columns="}), "--columns: 列の名前が空です: ''"},
    {"ColumnTwice", With(kStartup, {"--columns", "T,n,Ef,n"}), "--columns: 'n' が二度あります"},
    {"ColumnsGivenTwice", With(kStartup, {"--columns", "T", "--columns", "n"}), "--columns が二度指定されています"},
    {"SpeciesOfOnePart", With(kStartup, {"--donor", "45"}),
     "--donor: '45' は LEVEL:DENSITY[:DEGENERACY] の形ではありません"},
    {"SpeciesOfFourParts", With(kStartup, {"--acceptor", "45:1e15:4:1"}),
     "--acceptor: '45:1e15:4:1' は LEVEL:DENSITY[:DEGENERACY] の形ではありません"},
    {"SpeciesLevelNotANumber", With(kStartup, {"--donor", "abc:1e15"}),
     "--donor 'abc:1e15': 'abc' は浮動小数点数ではありません"},
    {"SpeciesDensityNotANumber", With(kStartup, {"--acceptor=45:1e15x"}),
     "--acceptor '45:1e15x': '1e15x' は浮動小数点数ではありません"},
    {"SpeciesLevelOutsideTheGap", With(kStartup, {"--donor", "1120:1e15"}),
     "--donor '1120:1e15': '1120' はバンドギャップの外です。0 以上 1120\u00A0meV 未満にしてください（1000\u00A0K で "
     "Eg = 1.12\u00A0eV）"},
    {"SpeciesDensityNegative", With(kStartup, {"--donor", "45:-1e15"}),
     "--donor '45:-1e15': '-1e15' は 0 以上の数にしてください"},
    {"SpeciesDegeneracyZero", With(kStartup, {"--acceptor", "45:1e15:0"}),
     "--acceptor '45:1e15:0': '0' は 0 より大きく 100 以下の数にしてください"},
    {"SpeciesValueMissing", With(kStartup, {"--donor"}), "--donor: 値がありません"},
    {"NineFurtherDonors",
     With(kStartup, {"--donor", "1:1", "--donor", "2:1", "--donor", "3:1", "--donor", "4:1", "--donor", "5:1",
                     "--donor", "6:1", "--donor", "7:1", "--donor", "8:1", "--donor", "9:1"}),
     "--donor は 8 回までです"},
};

// "%DIR%" in an argument or the message: the test's own folder.
std::string InFolder(std::string text, const std::string& folder) {
    for (std::size_t at = text.find("%DIR%"); at != std::string::npos; at = text.find("%DIR%", at + folder.size()))
        text.replace(at, 5, folder);
    return text;
}

// Run in a folder of its own, where every file an argument names lies, and
// where a name the options refuse ("=x.txt") would appear were it taken:
// the folder stays empty.
class SweepCommandUsage : public ::testing::TestWithParam<BadCase> {
protected:
    TOwnFolder folder;
};

TEST_P(SweepCommandUsage, ExitsWithTwoAndOneLineNamingTheOption) {
    ASSERT_TRUE(folder.Entered());
    const BadCase& c = GetParam();
    Args args = c.args;
    for (std::string& arg : args)
        arg = InFolder(arg, folder.Folder());
    const Outcome run = Sweep(args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err, "kelvara-sweep: " + InFolder(c.message, folder.Folder()) + "\n");
    EXPECT_TRUE(run.out.empty());
    EXPECT_TRUE(folder.Names().empty());
}

// The lambda names each instance after its row, as in
// SweepCommand/SweepCommandUsage.ExitsWithTwoAndOneLineNamingTheOption/Empty, instead of by index.
INSTANTIATE_TEST_SUITE_P(SweepCommand, SweepCommandUsage, ::testing::ValuesIn(kBadCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Each test in a folder of its own, where its files are named.
class SweepCommandOutputFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Entered()); }
    std::string Path(const std::string& name) const { return folder_.Path(name); }
    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    TOwnFolder folder_;

protected:
    const std::string& dir_ = folder_.Folder();
};

TEST_F(SweepCommandOutputFile, ReplacesTheFileWithWhatStandardOutputWouldGet) {
    // The temporary stream closes at the end of the statement, so the old content is in the file
    // before the command runs.
    std::ofstream(Path("result.txt")) << "old\n";
    const Outcome run = Sweep(With(kStartup, {"-o", Path("result.txt")}));
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(ReadAll(Path("result.txt")), Sweep(kStartup).out);

    EXPECT_EQ(Sweep(With(kStartup, {"--table", "-o" + Path("table.txt")})).status, kExitOk);
    EXPECT_EQ(ReadAll(Path("table.txt")), Sweep(With(kStartup, {"--table"})).out);
}

// "-" names standard output in every spelling of the option; no file named
// "-" is made (the run's folder is the test's own).
TEST(SweepCommandStandardOutput, ADashIsStandardOutput) {
    const TOwnFolder folder;
    ASSERT_TRUE(folder.Entered());
    const Outcome plain = Sweep(kStartup);
    const std::string& expected = plain.out;
    for (const Args& output : {Args{"-o", "-"}, Args{"-o-"}, Args{"--output", "-"}, Args{"--output=-"}}) {
        const Outcome run = Sweep(With(kStartup, output));
        EXPECT_EQ(run.status, kExitOk) << output[0];
        EXPECT_EQ(run.out, expected) << output[0];
        EXPECT_EQ(run.err, plain.err) << output[0];
    }
    EXPECT_TRUE(folder.Names().empty());
    // "./-" is a file of that name.
    EXPECT_EQ(Sweep(With(kStartup, {"-o", folder.Path("-")})).status, kExitOk);
    std::ifstream in(folder.Path("-"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected);
}

// The file is replaced by a new one, not written in place, so another hard
// link to the old file keeps the old bytes (kelvara-sweep(1) says so).
TEST_F(SweepCommandOutputFile, AnotherHardLinkKeepsTheOldContent) {
    std::ofstream(Path("result.txt")) << "old\n";
    // Both names lie in the same folder because a hard link can't cross file systems.
    ASSERT_EQ(link(Path("result.txt").c_str(), Path("other name.txt").c_str()), 0);
    EXPECT_EQ(Sweep(With(kStartup, {"-o", Path("result.txt")})).status, kExitOk);
    EXPECT_EQ(ReadAll(Path("result.txt")), Sweep(kStartup).out);
    EXPECT_EQ(ReadAll(Path("other name.txt")), "old\n");
}

TEST_F(SweepCommandOutputFile, ANameThatIsNoFileToReplaceFailsWithStatusOne) {
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    // A FIFO, a file in a folder that doesn't exist, and a folder. Nothing reads the FIFO, so an
    // ordinary blocking open for writing would hang the test here instead of failing.
    for (const std::string& path : {Path("pipe"), Path("no/such/folder.txt"), dir_}) {
        const Outcome run = Sweep(With(kStartup, {"--output", path}));
        EXPECT_EQ(run.status, kExitFailed);
        // A search, since warnings of the run may come first. The newline right after the sentence
        // means that no reason is added in these three cases.
        EXPECT_NE(run.err.find("'" + path + "': ファイルのオープンに失敗しました。\n"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

// The window's sentence, then the reason where the failed call gives one the
// user can act on.
TEST_F(SweepCommandOutputFile, AFailureNamesItsReasonAfterTheSentence) {
    // A name of 256 bytes is one more than the 255 that common Linux file systems allow.
    const std::string tooLong = Path(std::string(256, 'n'));
    const Outcome run = Sweep(With(kStartup, {"-o", tooLong}));
    EXPECT_EQ(run.status, kExitFailed);
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(LinesOf(run.err).back(), // after the warnings of the run
              "kelvara-sweep: '" + tooLong + "': ファイルのオープンに失敗しました。ファイル名が長すぎます。");
    EXPECT_TRUE(run.out.empty());
}

TEST(SweepCommandOnAFullDisk, SaysTheWriteFailedAndThatThereIsNoRoom) {
    TSmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.SkipReason();
    // With no room left the failure comes at the write, which is why the sentence below differs
    // from the one for a failed open.
    ASSERT_TRUE(disk.LeaveFree(0));
    const std::string path = disk.PathOf("result.txt");
    const Outcome run = Sweep(With(kStartup, {"-o", path}));
    EXPECT_EQ(run.status, kExitFailed);
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(LinesOf(run.err).back(),
              "kelvara-sweep: '" + path + "': ファイルの書き込みに失敗しました。書き込める容量が足りません。");
    std::set<std::string> names;
    // The iterator lists hidden names but not "." and "..", so a leftover temporary file would be
    // seen whatever its name, and so would an incomplete result.txt.
    for (const auto& entry : std::filesystem::directory_iterator(disk.PathOf("")))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{".filler"}); // no temporary file left
}

} // namespace
