// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ResultFile.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Fields = std::array<double, 4>; // T, Ef, n, p

Fields FieldsOf(const TResultRecord& record) { return {record.T, record.Ef, record.n, record.p}; }

std::string Describe(const Fields& fields) {
    std::ostringstream text;
    text.precision(17);
    text << '{' << fields[0] << ", " << fields[1] << ", " << fields[2] << ", " << fields[3] << '}';
    return text.str();
}

// Exact comparison that also tells -0 from +0.
bool Identical(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

testing::AssertionResult SameRecord(const TResultRecord& actual, const Fields& expected) {
    const Fields got = FieldsOf(actual);
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (!Identical(got[i], expected[i]))
            return testing::AssertionFailure() << "got " << Describe(got) << ", expected " << Describe(expected);
    }
    return testing::AssertionSuccess();
}

// The records the reader must produce when it has seen `read`: those, then
// the last of them repeated to the end.
void ExpectRecords(const TLoadedResults& loaded, const std::vector<Fields>& read) {
    ASSERT_FALSE(read.empty());
    for (std::size_t i = 0; i < loaded.records.size(); ++i) {
        const Fields& expected = i < read.size() ? read[i] : read.back();
        EXPECT_TRUE(SameRecord(loaded.records[i], expected)) << "record " << i + 1;
    }
}

// Reads text through both entry points; they must agree exactly.
TLoadedResults ReadBothWays(const std::string& text) {
    const TLoadedResults fromText = ReadResultRecords(std::string_view(text));
    std::istringstream in(text);
    const TLoadedResults fromStream = ReadResultRecords(in);
    EXPECT_EQ(fromStream.numbersRead, fromText.numbersRead);
    for (std::size_t i = 0; i < fromText.records.size(); ++i) {
        EXPECT_TRUE(SameRecord(fromStream.records[i], FieldsOf(fromText.records[i])))
            << "stream and string differ at record " << i + 1;
    }
    return fromText;
}

// What "%g" makes of a value, read back: the reference a saved file must
// reproduce. The test process runs in the "C" locale.
double RoundedToSixDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return std::strtod(text, nullptr);
}

// ---------------------------------------------------------------- writing

struct FormatCase {
    double value;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.text; }

class NumberFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormat, IsPercentGInEveryColumn) {
    const FormatCase& c = GetParam();
    for (std::size_t column = 0; column < 4; ++column) {
        Fields fields{1, 1, 1, 1};
        fields[column] = c.value;
        std::string expected;
        for (std::size_t i = 0; i < 4; ++i) {
            expected += i == column ? c.text : "1";
            expected += i < 3 ? "       " : "\n";
        }
        EXPECT_EQ(FormatResultRecords({{fields[0], fields[1], fields[2], fields[3]}}), expected) << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(ResultFile, NumberFormat,
                         testing::Values(FormatCase{10, "10"}, FormatCase{1000, "1000"}, FormatCase{1e16, "1e+16"},
                                         FormatCase{2.41102354234988e-260, "2.41102e-260"}, FormatCase{0, "0"},
                                         FormatCase{-0.0, "-0"}, FormatCase{1.09375, "1.09375"},
                                         FormatCase{1705.25, "1705.25"}, FormatCase{1.23456789e-5, "1.23457e-05"},
                                         FormatCase{-0.5, "-0.5"}, FormatCase{1234567, "1.23457e+06"},
                                         FormatCase{9999996, "1e+07"}, FormatCase{0.0001, "0.0001"},
                                         FormatCase{0.00001, "1e-05"}, FormatCase{1e-320, "9.99989e-321"}));

TEST(ResultFileWrite, OneLinePerRecordInOrder) {
    const std::vector<TResultRecord> records{{10, 1.09375, 1705.25, 0}, {20, -0.5, 1e16, 2.41102354234988e-260}};
    const std::string expected = "10       1.09375       1705.25       0\n"
                                 "20       -0.5       1e+16       2.41102e-260\n";
    EXPECT_EQ(FormatResultRecords(records), expected);
}

TEST(ResultFileWrite, NoRecordsGiveNoBytes) { EXPECT_EQ(FormatResultRecords({}), ""); }

TEST(ResultFileWrite, NonFiniteValuesDoNotBreakTheLine) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatResultRecords({{inf, -inf, std::numeric_limits<double>::quiet_NaN(), 1}}),
              "inf       -inf       nan       1\n");
}

// A stream whose locale writes "1.234,5" must still get "1234.5" and read it.
struct GermanPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(ResultFileLocale, StreamLocaleIsIgnored) {
    const std::locale german(std::locale::classic(), new GermanPunctuation);
    const std::locale before = std::locale::global(german);
    const std::string written = FormatResultRecords({{1000, 1.09375, 1234.5, 1e16}});
    std::locale::global(before);
    EXPECT_EQ(written, "1000       1.09375       1234.5       1e+16\n");

    std::istringstream in(written);
    in.imbue(german);
    const TLoadedResults loaded = ReadResultRecords(in);
    EXPECT_EQ(loaded.numbersRead, 4);
    ExpectRecords(loaded, {{1000, 1.09375, 1234.5, 1e16}});
}

// The program runs under the user's locale; files must not notice.
class ResultFileUnderCommaLocale : public testing::Test {
protected:
    void SetUp() override {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            // CI installs it (scripts/setup.sh --test), so there it must be found.
            const char* ci = std::getenv("CI");
            if (ci && *ci)
                FAIL() << "locale de_DE.UTF-8 is not installed (scripts/setup.sh --test makes it)";
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
        }
        std::locale::global(std::locale("de_DE.UTF-8"));
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(ResultFileUnderCommaLocale, FilesAreByteIdentical) {
    const std::vector<TResultRecord> records{{10, 1.09375, 1705.25, 0}, {1000, 0.5, 1.23456789e-5, 1e16}};
    const std::string expected = "10       1.09375       1705.25       0\n"
                                 "1000       0.5       1.23457e-05       1e+16\n";
    EXPECT_EQ(FormatResultRecords(records), expected);

    const TLoadedResults loaded = ReadBothWays(expected);
    EXPECT_EQ(loaded.numbersRead, 8);
    ExpectRecords(loaded, {{10, 1.09375, 1705.25, 0}, {1000, 0.5, 1.23457e-05, 1e16}});
}

// ---------------------------------------------------------------- reading

TEST(ResultFileRead, RoundTripKeepsSixDigits) {
    std::vector<TResultRecord> written;
    for (int r = 1; r <= kRecordsPerFile; ++r) {
        written.push_back({10.0 * r, 1.12 * r / 101.0, 1.234567891e16 * r * r * r, -3.3e-200 / (7.0 * r)});
    }
    const TLoadedResults loaded = ReadBothWays(FormatResultRecords(written));

    EXPECT_EQ(loaded.numbersRead, 4 * kRecordsPerFile);
    for (std::size_t i = 0; i < written.size(); ++i) {
        const TResultRecord& w = written[i];
        EXPECT_TRUE(SameRecord(loaded.records[i], {RoundedToSixDigits(w.T), RoundedToSixDigits(w.Ef),
                                                   RoundedToSixDigits(w.n), RoundedToSixDigits(w.p)}))
            << "record " << i + 1;
    }
}

std::vector<TResultRecord> NumberedRecords(int count) {
    std::vector<TResultRecord> records;
    for (int r = 1; r <= count; ++r)
        records.push_back({10.0 * r, 0.25 * r, 1e15 * r, 0.5 * r});
    return records;
}

std::vector<Fields> FieldsOf(const std::vector<TResultRecord>& records) {
    std::vector<Fields> fields;
    for (const TResultRecord& record : records)
        fields.push_back(FieldsOf(record));
    return fields;
}

TEST(ResultFileRead, ShortFileRepeatsItsLastRecord) {
    const std::vector<TResultRecord> written = NumberedRecords(40);
    const TLoadedResults loaded = ReadBothWays(FormatResultRecords(written));
    EXPECT_EQ(loaded.numbersRead, 160);
    ExpectRecords(loaded, FieldsOf(written));
}

TEST(ResultFileRead, LongFileIsCutAtOneHundredRecords) {
    const std::vector<TResultRecord> written = NumberedRecords(150);
    const TLoadedResults loaded = ReadBothWays(FormatResultRecords(written));
    EXPECT_EQ(loaded.numbersRead, 400);
    const std::vector<TResultRecord> used(written.begin(), written.begin() + kRecordsPerFile);
    ExpectRecords(loaded, FieldsOf(used));
}

// Nothing is taken from a stream beyond the last character used, so a huge
// file is not read to its end.
TEST(ResultFileRead, StreamIsLeftAtTheFirstCharacterNotTaken) {
    const std::vector<TResultRecord> first = NumberedRecords(kRecordsPerFile);
    const std::string head = FormatResultRecords(first);
    const std::string tail = "\n1010       1       2       3\n";
    std::istringstream full(head.substr(0, head.size() - 1) + tail);
    EXPECT_EQ(ReadResultRecords(full).numbersRead, 400);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(full), {}), tail);

    std::istringstream broken("1 2\n3 4\n  oops 5 6");
    EXPECT_EQ(ReadResultRecords(broken).numbersRead, 4);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(broken), {}), "oops 5 6");
}

TEST(ResultFileRead, FailedStreamGivesZeros) {
    std::istringstream in("1 2 3 4");
    in.setstate(std::ios::failbit);
    const TLoadedResults loaded = ReadResultRecords(in);
    EXPECT_EQ(loaded.numbersRead, 0);
    ExpectRecords(loaded, {{0, 0, 0, 0}});
}

// Any white space separates numbers; the line structure does not matter.
struct LayoutCase {
    const char* name;
    const char* before;  // ahead of the first number
    const char* between; // between numbers of a record
    const char* lineEnd; // after each record
    bool lastLineEnded;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, LoadsLikeThePlainFile) {
    const LayoutCase& c = GetParam();
    const std::vector<std::vector<std::string>> lines{
        {"10", "1.09375", "1705.25", "0"}, {"20", "-0.5", "1e+16", "2.41102e-260"}, {"30", "0.55", "1.23457e-05", "3"}};
    std::string text = c.before;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        for (std::size_t i = 0; i < 4; ++i) {
            text += lines[line][i];
            if (i < 3)
                text += c.between;
        }
        if (line + 1 < lines.size() || c.lastLineEnded)
            text += c.lineEnd;
    }

    const TLoadedResults loaded = ReadBothWays(text);
    EXPECT_EQ(loaded.numbersRead, 12);
    ExpectRecords(loaded, {{10, 1.09375, 1705.25, 0}, {20, -0.5, 1e16, 2.41102e-260}, {30, 0.55, 1.23457e-05, 3}});
}

INSTANTIATE_TEST_SUITE_P(ResultFile, Layout,
                         testing::Values(LayoutCase{"AsWritten", "", "       ", "\n", true},
                                         LayoutCase{"SingleSpaces", "", " ", "\n", true},
                                         LayoutCase{"Tabs", "", "\t", "\n", true},
                                         LayoutCase{"MixedBlanksAndIndent", "  \t", " \t  ", "  \n", true},
                                         LayoutCase{"OneNumberPerLine", "", "\n", "\n", true},
                                         LayoutCase{"WindowsLineEnds", "", "       ", "\r\n", true},
                                         LayoutCase{"CarriageReturnsOnly", "", " ", "\r", true},
                                         LayoutCase{"BlankLinesAndFeeds", "\n\n\f", "\v", "\n\n", true},
                                         LayoutCase{"NoFinalLineEnd", "", "       ", "\n", false},
                                         LayoutCase{"AllOnOneLine", "", " ", " ", false}),
                         [](const testing::TestParamInfo<LayoutCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

// Where extraction stops, and what the four variables hold when it does.
struct ExtractionCase {
    const char* name;
    std::string text;
    int numbersRead;
    std::vector<Fields> records; // the rest repeat the last of these
};

void PrintTo(const ExtractionCase& c, std::ostream* out) { *out << c.name; }

class Extraction : public testing::TestWithParam<ExtractionCase> {};

TEST_P(Extraction, TakesNumbersUntilTheFirstFailure) {
    const ExtractionCase& c = GetParam();
    const TLoadedResults loaded = ReadBothWays(c.text);
    EXPECT_EQ(loaded.numbersRead, c.numbersRead);
    ExpectRecords(loaded, c.records);
}

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    ResultFile, Extraction,
    testing::Values(
        // Failures: everything after is ignored.
        ExtractionCase{"GarbageInThirdRecord",
                       "1 2 3 4\n5 6 7 8\n9 10 x 12\n13 14 15 16\n",
                       10,
                       {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 7, 8}}},
        ExtractionCase{"BeyondDoubleRange", "1 2 3 4\n5 6 1e400 8\n9 10 11 12\n", 6, {{1, 2, 3, 4}, {5, 6, 3, 4}}},
        ExtractionCase{"JustBeyondDoubleMax", "1.8e308 1 2 3", 0, {{0, 0, 0, 0}}},
        ExtractionCase{"NegativeBeyondDoubleRange", "-1e400 1 2 3", 0, {{0, 0, 0, 0}}},
        ExtractionCase{"JunkGluedToNumber", "1.5abc 2 3 4", 1, {{1.5, 0, 0, 0}}},
        ExtractionCase{"CommaDecimalSeparator", "1 2,5 3 4", 2, {{1, 2, 0, 0}}},
        ExtractionCase{"HexadecimalPrefix", "0x10 1 2 3", 1, {{0, 0, 0, 0}}},
        ExtractionCase{"DanglingExponent", "1 2 3 4 5e 6 7 8", 4, {{1, 2, 3, 4}}},
        ExtractionCase{"DanglingExponentSign", "1 2 3e+ 4", 2, {{1, 2, 0, 0}}},
        ExtractionCase{"InfinityWord", "1 inf 3 4", 1, {{1, 0, 0, 0}}},
        ExtractionCase{"NotANumberWord", "1 2 nan 4", 2, {{1, 2, 0, 0}}},
        ExtractionCase{"LoneSign", "1 - 2 3", 1, {{1, 0, 0, 0}}},
        ExtractionCase{"LoneDot", "1 . 2 3", 1, {{1, 0, 0, 0}}},
        ExtractionCase{"DoubleSign", "1 --2 3 4", 1, {{1, 0, 0, 0}}},
        ExtractionCase{"NulByte", std::string("1 2\0 3 4", 8), 2, {{1, 2, 0, 0}}},
        ExtractionCase{"HighBytes", "1 2 \xff\xfe 3 4", 2, {{1, 2, 0, 0}}},
        // The fields read full-width digits; a file is read as written.
        ExtractionCase{"FullWidthDigits", "1 2 \uFF13 4", 2, {{1, 2, 0, 0}}},
        ExtractionCase{"FullWidthMinus", "1 \uFF0D2 3 4", 1, {{1, 0, 0, 0}}},
        ExtractionCase{"Empty", "", 0, {{0, 0, 0, 0}}},
        ExtractionCase{"OnlyWhiteSpace", " \r\n\t\n", 0, {{0, 0, 0, 0}}},
        ExtractionCase{"HeaderLine", "T Ef n p\n10 1 2 3\n", 0, {{0, 0, 0, 0}}},
        // Forms that are numbers.
        ExtractionCase{"SignsAndBareDots", "+.5 5. -7 +0", 4, {{0.5, 5, -7, 0}}},
        ExtractionCase{"ExponentForms", "1E3 1e+03 -2.5e-3 007", 4, {{1000, 1000, -0.0025, 7}}},
        ExtractionCase{"AdjacentNumbers", "1.2.3-4+5e1", 4, {{1.2, 0.3, -4, 50}}},
        ExtractionCase{"NegativeZero", "-0 -0.0e5 0 0", 4, {{-0.0, -0.0, 0, 0}}},
        ExtractionCase{
            "UnderflowIsSignedZero", "1e-400 -1e-400 2e-324 -1e-99999999999999999999", 4, {{0, -0.0, 0, -0.0}}},
        ExtractionCase{"RangeLimits",
                       "1.7976931348623157e308 -1.7976931348623157e308 "
                       "4.9406564584124654e-324 1e-310",
                       4,
                       {{kMax, -kMax, kTiniest, 1e-310}}}),
    [](const testing::TestParamInfo<ExtractionCase>& testCase) { return std::string(testCase.param.name); });

// Tokens far longer than any double needs: kept linear, and still exact.
TEST(ResultFileRead, VeryLongTokens) {
    const std::string tenMillion(10'000'000, '7');
    const std::string millionZeros(1'000'000, '0');
    const std::string thousandZeros(1000, '0');
    struct Case {
        const char* name;
        std::string token;
        bool taken;
        double value;
    };
    const std::vector<Case> cases{
        {"ten million digits overflow", tenMillion, false, 0},
        {"ten million zeros", std::string(10'000'000, '0'), true, 0},
        {"leading zeros", millionZeros + "12.5", true, 12.5},
        {"fraction beyond underflow", "0." + millionZeros + "1", true, 0},
        {"exponent cancels the digits", "1" + millionZeros + "e-1000000", true, 1},
        {"long exponent", "1e" + millionZeros + "3", true, 1000},
        // 2^53 + 1 lies halfway between two doubles: only a digit far beyond
        // the first few hundred decides which way it rounds.
        {"halfway rounds to even", "9007199254740993" + thousandZeros + "e-1000", true, 9007199254740992.0},
        {"just above halfway", "9007199254740993" + thousandZeros + "1e-1001", true, 9007199254740994.0},
        {"just above halfway in the fraction", "9007199254740993." + thousandZeros + "1", true, 9007199254740994.0},
        {"just below halfway", "-9007199254740992." + std::string(1000, '9'), true, -9007199254740992.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TLoadedResults loaded = ReadBothWays("3 " + c.token + " 5 6");
        if (c.taken) {
            EXPECT_EQ(loaded.numbersRead, 4);
            EXPECT_TRUE(SameRecord(loaded.records[0], {3, c.value, 5, 6}));
        } else {
            EXPECT_EQ(loaded.numbersRead, 1);
            EXPECT_TRUE(SameRecord(loaded.records[0], {3, 0, 0, 0}));
        }
    }
}

TEST(ResultFileRead, LongLinesOfBlanksAndGarbage) {
    const std::string blanks(5'000'000, ' ');
    TLoadedResults loaded = ReadBothWays(blanks + "1" + blanks + "2\n");
    EXPECT_EQ(loaded.numbersRead, 2);

    std::string binary;
    for (unsigned i = 0; i < 1'000'000; ++i)
        binary.push_back(static_cast<char>(i * 7919u % 256u));
    loaded = ReadBothWays("1 2 3 4 5 " + binary);
    EXPECT_EQ(loaded.numbersRead, 5);
    EXPECT_TRUE(SameRecord(loaded.records[1], {5, 2, 3, 4}));
}

} // namespace
