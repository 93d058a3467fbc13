// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/MeasuredDataReport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "platform/Messages.h"

namespace {

// Each bad file's message, word for word: the line, the column and the text
// as written, and what to do.
struct MessageCase {
    const char* name;
    std::string text;
    const char* japanese;
    const char* english;
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

const MessageCase kMessageCases[] = {
    {"NoPoints", "# only a comment\nT n\n",
     "数値の行がありません。各行に温度 [K] と密度 [cm^-3]（と、あれば不確かさ [cm^-3]）を書いてください",
     "The file has no line of numbers. Write a temperature [K] and a density [cm^-3] on each line (and, if you have "
     "it, the uncertainty [cm^-3])"},
    {"TemperatureNotPositive", "100 1e16\n0 1e16\n", "2 行目: 温度 '0' は 0 K より大きくしてください",
     "Line 2: the temperature '0' must be above 0 K"},
    {"DensityNotPositive", "100 -1e16\n", "1 行目: 密度 '-1e16' は 0 より大きくしてください",
     "Line 1: the density '-1e16' must be above 0"},
    {"DensityNotANumber", "T n\n100 1e16\n200 1.2.3\n",
     "3 行目: 密度 '1.2.3' は数値ではありません（小数点は '.' です）",
     "Line 3: the density '1.2.3' is not a number (the decimal point is '.')"},
    {"TemperatureNotANumber", "3OO 1e16\n", "1 行目: 温度 '3OO' は数値ではありません（小数点は '.' です）",
     "Line 1: the temperature '3OO' is not a number (the decimal point is '.')"},
    {"UncertaintyNotANumber", "100 1e16 ?\n", "1 行目: 不確かさ '?' は数値ではありません（小数点は '.' です）",
     "Line 1: the uncertainty '?' is not a number (the decimal point is '.')"},
    {"ControlCharacterEscaped", "100 1\x01\n", "1 行目: 密度 '1\\x01' は数値ではありません（小数点は '.' です）",
     "Line 1: the density '1\\x01' is not a number (the decimal point is '.')"},
    {"UncertaintyNegative", "100 1e16 -3\n", "1 行目: 不確かさ '-3' が負です",
     "Line 1: the uncertainty '-3' is negative"},
    {"UncertaintyZero", "100 1e16 0\n",
     "1 行目: 不確かさ '0' が 0 です。0 より大きな値にするか、3 列目をすべての行で省いてください",
     "Line 1: the uncertainty '0' is zero. Give a value above 0, or leave the third column out on every line"},
    {"UncertaintyMissing", "100 1e16 1e14\n\n200 2e16\n",
     "3 行目に不確かさ（3 列目）がありません。1 行目にはあるので、すべての行に書いてください",
     "Line 3 has no uncertainty (third column), but line 1 has one: write one on every line"},
    {"UncertaintyUnexpected", "100 1e16\n200 2e16 1e14\n",
     "2 行目に不確かさ（3 列目）があります。1 行目にはないので、すべての行で書くか省いてください",
     "Line 2 has an uncertainty (third column), but line 1 has none: write one on every line or on none"},
    {"SameTemperature", "100 1e16\n150 2e16\n100 3e16\n", "3 行目: 温度 100 K は 1 行目と同じです",
     "Line 3: the temperature 100 K is that of line 1 already"},
    {"TooFewColumns", "100 1e16\n200\n", "2 行目: 列が 1 つしかありません。温度と密度の 2 列が要ります",
     "Line 2 has only one column. A temperature and a density are needed"},
    {"TooManyColumns", "100 1e16 1e14 5 6\n", "1 行目: 列が 5 あります。読めるのは温度、密度、不確かさの 3 列までです",
     "Line 1 has 5 columns. At most three are read: the temperature, the density and its uncertainty"},
    {"EmptyColumn", "100,,1e16\n", "1 行目: 空の列があります（区切りが続いているか、行の端にあります）",
     "Line 1: a column is empty (two separators in a row, or one at the line's end)"},
};

class MeasuredDataMessages : public ::testing::TestWithParam<MessageCase> {
protected:
    void TearDown() override { UseJapaneseMessages(); }
};

TEST_P(MeasuredDataMessages, SayWhatIsWrongAndWhere) {
    const TMeasuredData data = ParseMeasuredData(GetParam().text);
    ASSERT_FALSE(data.Ok());
    EXPECT_EQ(DescribeMeasuredDataProblem(data.problem), GetParam().japanese);
    ASSERT_TRUE(UseEnglishMessages(KELVARA_LOCALE_DIR));
    EXPECT_EQ(DescribeMeasuredDataProblem(data.problem), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(MeasuredDataReport, MeasuredDataMessages, ::testing::ValuesIn(kMessageCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MeasuredDataReport, SaysWhyAFileCouldNotBeRead) {
    TFileRead read;
    read.outcome = TFileReadOutcome::OpenFailed;
    read.error = ENOENT;
    EXPECT_EQ(DescribeMeasuredFileFailure(read, "a\nb.txt"),
              "a\\x0ab.txt: ファイルのオープンに失敗しました。ファイルがありません。");
    read.error = EACCES;
    EXPECT_EQ(DescribeMeasuredFileFailure(read, "n.txt"),
              "n.txt: ファイルのオープンに失敗しました。アクセスが許可されていません。");
    read.outcome = TFileReadOutcome::NotARegularFile;
    EXPECT_EQ(DescribeMeasuredFileFailure(read, "pipe"),
              "pipe: 通常のファイルではありません（フォルダ、デバイス、名前付きパイプなど）");
    read.outcome = TFileReadOutcome::TooLarge;
    EXPECT_EQ(DescribeMeasuredFileFailure(read, "huge.txt"), "huge.txt: 測定データとしては大きすぎます（4 MiB まで）");
    read.outcome = TFileReadOutcome::ReadFailed;
    read.error = EIO;
    EXPECT_EQ(DescribeMeasuredFileFailure(read, "n.txt"),
              "n.txt: ファイルの読み込みに失敗しました。入出力エラーが発生しました。");
}

TEST(MeasuredDataReport, SaysWhatWasTaken) {
    EXPECT_EQ(DescribeMeasuredData(ParseMeasuredData("300 1e16\n40 1e15\n77.5 3e15\n")),
              "測定点 3 個（40–300 K、不確かさなし）を読み込みました");
    EXPECT_EQ(DescribeMeasuredData(ParseMeasuredData("300 1e16 1e14\n")),
              "測定点 1 個（300 K、不確かさ付き）を読み込みました");
}

} // namespace
