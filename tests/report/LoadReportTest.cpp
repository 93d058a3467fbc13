// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/LoadReport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>

#include "results/ResultFile.h"

namespace {

std::string Records(int count, const std::string& line = "10 1 2 3\n") {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

struct LoadCase {
    const char* name;
    std::string text;
    TReadEnd end;
    int numbersRead;
    const char* said;
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

const LoadCase kLoadCases[] = {
    {"HundredRecords", Records(100), TReadEnd::AllRecords, 400, "100 レコードを読み込みました"},
    {"HundredRecordsThenWhiteSpace", Records(100) + "\r\n \t\n", TReadEnd::AllRecords, 400,
     "100 レコードを読み込みました"},
    {"TwoHundredRecords", Records(200), TReadEnd::DataLeftOver, 400,
     "100 レコードを読み込みました。残りのデータは読み込んでいません"},
    {"HundredRecordsThenAWord", Records(100) + "end", TReadEnd::DataLeftOver, 400,
     "100 レコードを読み込みました。残りのデータは読み込んでいません"},
    {"TenRecords", Records(10), TReadEnd::EndOfData, 40,
     "10 レコードを読み込みました。11〜100 行目は最後の値の繰り返しです"},
    {"NinetyNineRecords", Records(99), TReadEnd::EndOfData, 396,
     "99 レコードを読み込みました。100 行目は最後の値の繰り返しです"},
    {"EndsInsideTheSecondRecord", "10 1 2 3\n20 4", TReadEnd::EndOfData, 6,
     "1 レコードと数値 2 個を読み込みました。2 行目の足りない値は前の行の値で、3〜100 行目はその繰り返しです"},
    {"EndsInsideTheLastRecord", Records(99) + "1 2", TReadEnd::EndOfData, 398,
     "99 レコードと数値 2 個を読み込みました。100 行目の足りない値は前の行の値です"},
    {"StopsAtAWord", "10 1 2 3\n20 4 x 6\n", TReadEnd::NotANumber, 6,
     "1 レコードと数値 2 個を読み込み、数値でないデータで止まりました。2 行目の足りない値は前の行の値で、3〜100 "
     "行目はその繰り返しです"},
    {"StopsAtADanglingExponent", "10 1 2 3 1e", TReadEnd::NotANumber, 4,
     "1 レコードを読み込み、数値でないデータで止まりました。2〜100 行目は最後の値の繰り返しです"},
    {"OnlyTwoNumbers", "10 1", TReadEnd::EndOfData, 2,
     "数値 2 個を読み込みました。1 行目の足りない値は 0 で、2〜100 行目はその繰り返しです"},
    {"Empty", "", TReadEnd::EndOfData, 0, "データがありませんでした。すべて 0 です"},
    {"OnlyWhiteSpace", " \n\t\r\n", TReadEnd::EndOfData, 0, "データがありませんでした。すべて 0 です"},
    {"BinaryJunk", std::string("\xff\x00\x13\x80junk", 8), TReadEnd::NotANumber, 0,
     "数値を読み取れませんでした。すべて 0 です"},
    {"Utf16WithByteOrderMark",
     std::string("\xff\xfe"
                 "1\0"
                 "0\0"
                 " \0"
                 "1\0",
                 10),
     TReadEnd::NotANumber, 0, "数値を読み取れませんでした。すべて 0 です"},
    {"Utf8ByteOrderMark", "\xef\xbb\xbf" + Records(100), TReadEnd::NotANumber, 0,
     "数値を読み取れませんでした。すべて 0 です"},
};

class LoadReport : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadReport, TellsHowFarTheFileWasReadAndWhatTheOtherRowsShow) {
    const LoadCase& c = GetParam();
    const TLoadedResults loaded = ReadResultRecords(c.text);
    EXPECT_EQ(loaded.end, c.end);
    EXPECT_EQ(loaded.numbersRead, c.numbersRead);
    EXPECT_EQ(DescribeLoad(loaded), c.said);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadReport, ::testing::ValuesIn(kLoadCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Records r = 1, 2, … count with the temperature of temperatureOf(r).
std::string RecordsAt(int count, double (*temperatureOf)(int)) {
    std::string text;
    for (int r = 1; r <= count; ++r) {
        char line[64];
        std::snprintf(line, sizeof line, "%g       1       2       3\n", temperatureOf(r));
        text += line;
    }
    return text;
}

struct GridCase {
    const char* name;
    std::string text;
    bool onGrid;
};

void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

class LoadedTemperatures : public ::testing::TestWithParam<GridCase> {};

TEST_P(LoadedTemperatures, AreSaidWhenTheyAreNotThoseOfAComputation) {
    const GridCase& c = GetParam();
    const TLoadedResults loaded = ReadResultRecords(c.text);
    EXPECT_EQ(OnTheStatedGrid(loaded), c.onGrid);
    EXPECT_EQ(DescribeLoadedTemperatures(loaded),
              c.onGrid ? "" : "このファイルの温度は 10 K 刻みではありません。グラフの横軸は行の位置で描いています");
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadedTemperatures,
    ::testing::Values(GridCase{"AComputationsHundredRecords", RecordsAt(100, [](int r) { return 10.0 * r; }), true},
                      // The rows a short file leaves repeat its last record: not a sign of
                      // another grid.
                      GridCase{"AShortFileOfAComputation", RecordsAt(40, [](int r) { return 10.0 * r; }), true},
                      GridCase{"NothingRead", "", true},
                      // kelvara-sweep --temperatures 5:500:5
                      GridCase{"FiveKelvinSteps", RecordsAt(100, [](int r) { return 5.0 * r; }), false},
                      GridCase{"OneRecordOff", RecordsAt(99, [](int r) { return 10.0 * r; }) + "1001 1 2 3\n", false},
                      GridCase{"EveryRecordAtTenKelvin", Records(100), false},
                      // A record whose temperature was read before the data ended.
                      GridCase{"EndsAfterAnOffTemperature", RecordsAt(3, [](int r) { return 10.0 * r; }) + "45",
                               false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A stream is read no further than the last number; whether more follows
// is a separate question that reads on.
TEST(LoadReportOfAStream, LeavesTheStreamAfterTheLastNumberUntilAskedWhatFollows) {
    std::istringstream in(Records(100) + "  more");
    const TLoadedResults loaded = ReadResultRecords(in);
    EXPECT_EQ(loaded.end, TReadEnd::AllRecords);
    EXPECT_EQ(in.tellg(), static_cast<std::streamoff>(Records(100).size() - 1));
    EXPECT_TRUE(HasDataLeft(in));

    std::istringstream exact(Records(100) + " \n");
    ReadResultRecords(exact);
    EXPECT_FALSE(HasDataLeft(exact));
}

} // namespace
