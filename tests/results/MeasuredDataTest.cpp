// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/MeasuredData.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "InterruptedReads.h"
#include "support/PipeRescuer.h"

namespace {

struct Point {
    double T, density, uncertainty;
    int line;
};

struct GoodCase {
    const char* name;
    std::string text;
    std::vector<Point> points;
    bool hasUncertainty;
    int headerLine;
};

void PrintTo(const GoodCase& c, std::ostream* out) { *out << c.name; }

const GoodCase kGoodCases[] = {
    {"Spaces", "100 1e16\n200   2.5e16\n", {{100, 1e16, 0, 1}, {200, 2.5e16, 0, 2}}, false, 0},
    {"Tabs", "100\t1e16\n200\t\t2.5E+16\n", {{100, 1e16, 0, 1}, {200, 2.5e16, 0, 2}}, false, 0},
    {"Commas", "100,1e16,1e14\n200 , 2.5e16 ,2e14\n", {{100, 1e16, 1e14, 1}, {200, 2.5e16, 2e14, 2}}, true, 0},
    {"CommasAndSpacesMixed", "100, 1e16\t3e14\n", {{100, 1e16, 3e14, 1}}, true, 0},
    {"CommentsBlanksAndAHeader",
     "# Hall measurement, sample 7\n\n  # indented comment\nT[K]  n[cm^-3]  sigma\n40 1.5e15 1e13\n\n# mid\n50 3e15 "
     "2e13\n",
     {{40, 1.5e15, 1e13, 5}, {50, 3e15, 2e13, 8}},
     true,
     4},
    {"HeaderWithCommas", "T (K),n (cm^-3)\n300,1e16\n", {{300, 1e16, 0, 2}}, false, 1},
    {"WindowsLineEnds", "T n\r\n100 1e16\r\n200 2e16\r\n", {{100, 1e16, 0, 2}, {200, 2e16, 0, 3}}, false, 1},
    {"OldMacLineEnds", "100 1e16\r200 2e16", {{100, 1e16, 0, 1}, {200, 2e16, 0, 2}}, false, 0},
    {"ByteOrderMark", "\xEF\xBB\xBFT n\n100 1e16\n", {{100, 1e16, 0, 2}}, false, 1},
    {"NoLastLineFeed", "100 1e16\n200 2e16", {{100, 1e16, 0, 1}, {200, 2e16, 0, 2}}, false, 0},
    {"UnsortedKeptInFileOrder", "300 3e16\n100 1e16\n", {{300, 3e16, 0, 1}, {100, 1e16, 0, 2}}, false, 0},
    {"FractionsWithAPoint", "77.5 1.25e15\n", {{77.5, 1.25e15, 0, 1}}, false, 0},
};

class MeasuredDataGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(MeasuredDataGood, GivesEveryPointWithItsLine) {
    const TMeasuredData data = ParseMeasuredData(GetParam().text);
    ASSERT_TRUE(data.Ok()) << static_cast<int>(data.problem.kind) << " at line " << data.problem.line;
    EXPECT_EQ(data.hasUncertainty, GetParam().hasUncertainty);
    EXPECT_EQ(data.headerLine, GetParam().headerLine);
    ASSERT_EQ(data.rows.size(), GetParam().points.size());
    for (std::size_t k = 0; k < data.rows.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(data.rows[k].T, GetParam().points[k].T);
        EXPECT_EQ(data.rows[k].density, GetParam().points[k].density);
        EXPECT_EQ(data.rows[k].uncertainty, GetParam().points[k].uncertainty);
        EXPECT_EQ(data.rows[k].line, GetParam().points[k].line);
    }
}

INSTANTIATE_TEST_SUITE_P(MeasuredData, MeasuredDataGood, ::testing::ValuesIn(kGoodCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The decimal point is '.' whatever the locale: under a German locale, whose
// separator is ',', "1.5e16" is still one and a half times 1e16, and "1,5"
// two columns.
TEST(MeasuredData, ReadsAPointUnderADecimalCommaLocale) {
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (german == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale here";
    const TMeasuredData data = ParseMeasuredData("77.5 1.5e16 1e14\n100 1,5\n");
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(data.Ok());
    ASSERT_EQ(data.rows.size(), 2u);
    EXPECT_EQ(data.rows[0].T, 77.5);
    EXPECT_EQ(data.rows[0].density, 1.5e16);
    EXPECT_EQ(data.rows[1].density, 1.0);
    EXPECT_EQ(data.rows[1].uncertainty, 5.0);
    EXPECT_TRUE(data.hasUncertainty);
}

struct BadCase {
    const char* name;
    std::string text;
    TMeasuredProblemKind kind;
    int line;
    TMeasuredColumn column;
    const char* quoted; // the text the problem quotes
    int otherLine;
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

const BadCase kBadCases[] = {
    {"Empty", "", TMeasuredProblemKind::NoPoints, 0, TMeasuredColumn::None, "", 0},
    {"OnlyCommentsAndAHeader", "# nothing\nT n\n\n", TMeasuredProblemKind::NoPoints, 0, TMeasuredColumn::None, "", 0},
    {"TemperatureZero", "100 1e16\n0 1e16\n", TMeasuredProblemKind::TemperatureNotPositive, 2,
     TMeasuredColumn::Temperature, "0", 0},
    {"TemperatureNegative", "-5 1e16\n", TMeasuredProblemKind::TemperatureNotPositive, 1, TMeasuredColumn::Temperature,
     "-5", 0},
    {"DensityZero", "100 1e16\n200 0\n", TMeasuredProblemKind::DensityNotPositive, 2, TMeasuredColumn::Density, "0", 0},
    {"DensityNegative", "100 -1e16\n", TMeasuredProblemKind::DensityNotPositive, 1, TMeasuredColumn::Density, "-1e16",
     0},
    {"DensityUnderflowsToZero", "100 1e-400\n", TMeasuredProblemKind::DensityNotPositive, 1, TMeasuredColumn::Density,
     "1e-400", 0},
    {"DensityNotANumber", "100 1e16\n200 abc\n", TMeasuredProblemKind::NotANumber, 2, TMeasuredColumn::Density, "abc",
     0},
    // A decimal comma splits a number into two columns.
    {"ADecimalCommaMakesAnotherColumn", "100 1e16 1e14\n200 2,5e16 3e14\n", TMeasuredProblemKind::TooManyColumns, 2,
     TMeasuredColumn::None, "", 0},
    {"DensityBeyondTheDoubleRange", "100 1e400\n", TMeasuredProblemKind::NotANumber, 1, TMeasuredColumn::Density,
     "1e400", 0},
    {"TemperatureNotANumber", "100 1e16\n3OO 1e16\n", TMeasuredProblemKind::NotANumber, 2, TMeasuredColumn::Temperature,
     "3OO", 0},
    {"NotANumberWord", "100 1e16\n200 nan\n", TMeasuredProblemKind::NotANumber, 2, TMeasuredColumn::Density, "nan", 0},
    {"ASecondHeader", "T n\n100 1e16\nT n\n", TMeasuredProblemKind::NotANumber, 3, TMeasuredColumn::Temperature, "T",
     0},
    {"UncertaintyNegative", "100 1e16 1e14\n200 2e16 -1e14\n", TMeasuredProblemKind::UncertaintyNegative, 2,
     TMeasuredColumn::Uncertainty, "-1e14", 0},
    {"UncertaintyZero", "100 1e16 0\n", TMeasuredProblemKind::UncertaintyZero, 1, TMeasuredColumn::Uncertainty, "0", 0},
    {"UncertaintyNotANumber", "100 1e16 x\n", TMeasuredProblemKind::NotANumber, 1, TMeasuredColumn::Uncertainty, "x",
     0},
    {"UncertaintyMissingOnALaterLine", "# c\n100 1e16 1e14\n200 2e16\n", TMeasuredProblemKind::UncertaintyMissing, 3,
     TMeasuredColumn::None, "", 2},
    {"UncertaintyOnALaterLineOnly", "100 1e16\n200 2e16 1e14\n", TMeasuredProblemKind::UncertaintyUnexpected, 2,
     TMeasuredColumn::None, "", 1},
    {"SameTemperatureTwice", "100 1e16\n200 2e16\n100.0 3e16\n", TMeasuredProblemKind::SameTemperature, 3,
     TMeasuredColumn::Temperature, "100.0", 1},
    {"TooFewColumns", "100 1e16\n200\n", TMeasuredProblemKind::TooFewColumns, 2, TMeasuredColumn::None, "", 0},
    {"TooManyColumns", "100 1e16 1e14 7\n", TMeasuredProblemKind::TooManyColumns, 1, TMeasuredColumn::None, "", 0},
    {"TwoCommasInARow", "100,,1e16\n", TMeasuredProblemKind::EmptyColumn, 1, TMeasuredColumn::None, "", 0},
    {"ACommaAtTheEnd", "100,1e16,\n", TMeasuredProblemKind::EmptyColumn, 1, TMeasuredColumn::None, "", 0},
    {"ALongGarbageColumnIsCut", "100 1e16\n200 " + std::string(1000, 'x') + "\n", TMeasuredProblemKind::NotANumber, 2,
     TMeasuredColumn::Density, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…", 0},
    // Cut before a character, never inside one: 39 bytes of 'x', then 'é'.
    {"CutAtACharacter", "100 " + std::string(39, 'x') + "\xC3\xA9yy\n", TMeasuredProblemKind::NotANumber, 1,
     TMeasuredColumn::Density, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…", 0},
};

class MeasuredDataBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(MeasuredDataBad, NamesTheLineAndGivesNoPoints) {
    const BadCase& c = GetParam();
    const TMeasuredData data = ParseMeasuredData(c.text);
    EXPECT_EQ(data.problem.kind, c.kind);
    EXPECT_EQ(data.problem.line, c.line);
    EXPECT_EQ(data.problem.column, c.column);
    EXPECT_EQ(data.problem.text, c.quoted);
    EXPECT_EQ(data.problem.otherLine, c.otherLine);
    EXPECT_TRUE(data.rows.empty());
    EXPECT_FALSE(data.Ok());
}

INSTANTIATE_TEST_SUITE_P(MeasuredData, MeasuredDataBad, ::testing::ValuesIn(kBadCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MeasuredData, CountsTheColumnsOfALineWithTooMany) {
    EXPECT_EQ(ParseMeasuredData("1 2 3 4 5\n").problem.columns, 5);
}

// ------------------------------------------------------------- from a file

class MeasuredDataFile : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/kelvara-measured.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dir_ = folder;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};

TEST_F(MeasuredDataFile, ReadsARegularFile) {
    std::ofstream(Path("n.txt")) << "T n\n100 1e16\n200 2e16\n";
    const TMeasuredLoad load = LoadMeasuredData(Path("n.txt"));
    ASSERT_EQ(load.file.outcome, TFileReadOutcome::Read);
    ASSERT_TRUE(load.data.Ok());
    ASSERT_EQ(load.data.rows.size(), 2u);
    EXPECT_EQ(load.data.rows[1].density, 2e16);
}

TEST_F(MeasuredDataFile, AMissingFileIsAnOpenFailureWithItsReason) {
    const TMeasuredLoad load = LoadMeasuredData(Path("missing.txt"));
    EXPECT_EQ(load.file.outcome, TFileReadOutcome::OpenFailed);
    EXPECT_EQ(load.file.error, ENOENT);
}

TEST_F(MeasuredDataFile, ANamedPipeIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    TPipeRescuer rescuer({Path("pipe")}, std::chrono::seconds(3));
    const TMeasuredLoad load = LoadMeasuredData(Path("pipe"));
    rescuer.Progress();
    EXPECT_EQ(rescuer.Rescues(), 0) << "the load waited on the pipe";
    EXPECT_EQ(load.file.outcome, TFileReadOutcome::NotARegularFile);
}

TEST_F(MeasuredDataFile, AFolderIsNotARegularFile) {
    EXPECT_EQ(LoadMeasuredData(Path("")).file.outcome, TFileReadOutcome::NotARegularFile);
}

// A file one byte over the limit is refused, one at the limit is not (a
// sparse file: no disk is filled).
TEST_F(MeasuredDataFile, AFileOverTheLimitIsTooLarge) {
    {
        std::ofstream out(Path("big.txt"));
        out << "100 1e16\n";
    }
    ASSERT_EQ(truncate(Path("big.txt").c_str(), static_cast<off_t>(kMaxMeasuredDataBytes + 1)), 0);
    const TMeasuredLoad load = LoadMeasuredData(Path("big.txt"));
    EXPECT_EQ(load.file.outcome, TFileReadOutcome::TooLarge);
    EXPECT_TRUE(load.data.rows.empty());

    ASSERT_EQ(truncate(Path("big.txt").c_str(), static_cast<off_t>(kMaxMeasuredDataBytes)), 0);
    EXPECT_NE(LoadMeasuredData(Path("big.txt")).file.outcome, TFileReadOutcome::TooLarge);
}

// A file whose size fstat gives as 0 (the test's own /proc/self/statm,
// only read) is stopped once it passes the limit, not read to its end.
TEST_F(MeasuredDataFile, AFileWithoutASizeIsReadToTheLimitOnly) {
    const TFileRead read = ReadRegularFile("/proc/self/statm", 4);
    EXPECT_EQ(read.outcome, TFileReadOutcome::TooLarge);
    EXPECT_TRUE(read.bytes.empty());
    const TFileRead whole = ReadRegularFile("/proc/self/statm", 4096);
    EXPECT_EQ(whole.outcome, TFileReadOutcome::Read);
    EXPECT_FALSE(whole.bytes.empty());
}

TEST_F(MeasuredDataFile, AFailedReadIsAReadFailure) {
    // The process's own memory at offset 0 is a regular file that gives EIO.
    const TFileRead read = ReadRegularFile("/proc/self/mem", 4096);
    EXPECT_EQ(read.outcome, TFileReadOutcome::ReadFailed);
    EXPECT_EQ(read.error, EIO);
}

// Every other read interrupted by a signal: each is made again, and the
// file comes whole (a file of more than one buffer's fill).
TEST_F(MeasuredDataFile, AnInterruptedReadIsMadeAgain) {
    std::string text;
    for (int T = 1; T <= 20000; ++T)
        text += std::to_string(T) + " 1e16\n";
    std::ofstream(Path("long.txt")) << text;
    TInterruptedReads calls;
    const TFileRead read = ReadRegularFile(Path("long.txt"), kMaxMeasuredDataBytes, calls);
    EXPECT_EQ(read.outcome, TFileReadOutcome::Read);
    EXPECT_GE(calls.interrupted, 2);
    EXPECT_EQ(read.bytes, text);
}

} // namespace
