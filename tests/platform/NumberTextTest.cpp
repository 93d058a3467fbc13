// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kMax = std::numeric_limits<double>::max();

std::string ExpectedMessage(std::string_view text) {
    return "'" + std::string(text) + "' は浮動小数点数ではありません";
}

// The reference for "rounded to 15 significant digits" comes from the C
// library, a different implementation from the one under test. Tests run in
// the "C" locale unless a test changes it (and that test puts it back).
double RoundedTo15Digits(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    return std::strtod(buf, nullptr);
}

// ---------------------------------------------------------------- formatting

struct FormatCase {
    double value;
    char separator;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const FormatCase& c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", c.value);
    return os << buf << " sep '" << c.separator << "' -> \"" << c.expected << '"';
}

class FormatGeneralNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralNumberTest, ProducesTableText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatGeneralNumber(c.value, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatGeneralNumberTest,
                         testing::Values(
                             // Scientific above the fixed range; the exponent has no '+' and no
                             // leading zeros.
                             FormatCase{1e16, '.', "1E16"}, FormatCase{-1e16, '.', "-1E16"},
                             FormatCase{1e15, '.', "1E15"}, FormatCase{1234567890123456.0, '.', "1.23456789012346E15"},
                             FormatCase{1.23456789012346e17, '.', "1.23456789012346E17"},
                             FormatCase{123456789012345678.0, '.', "1.23456789012346E17"},
                             FormatCase{1e300, '.', "1E300"}, FormatCase{kMax, '.', "1.79769313486232E308"},
                             // Scientific below it, with a '-' exponent.
                             FormatCase{2.5e-7, '.', "2.5E-7"}, FormatCase{1e-5, '.', "1E-5"},
                             FormatCase{9.99999999999999e-5, '.', "9.99999999999999E-5"},
                             FormatCase{1e-300, '.', "1E-300"}, FormatCase{5e-324, '.', "4.94065645841247E-324"},
                             // Fixed notation, trailing zeros and a bare separator dropped.
                             FormatCase{0.0001, '.', "0.0001"}, FormatCase{0.00012345, '.', "0.00012345"},
                             FormatCase{10, '.', "10"}, FormatCase{1000, '.', "1000"}, FormatCase{0.5, '.', "0.5"},
                             FormatCase{-3.5e-2, '.', "-0.035"}, FormatCase{1.08375, '.', "1.08375"},
                             FormatCase{123.456, '.', "123.456"}, FormatCase{123456789012345.0, '.', "123456789012345"},
                             // Rounding to 15 digits happens first, and may move the notation.
                             FormatCase{0.1 + 0.2, '.', "0.3"}, FormatCase{999999999999999.4, '.', "999999999999999"},
                             FormatCase{999999999999999.9, '.', "1E15"},
                             FormatCase{0.00009999999999999999, '.', "0.0001"},
                             FormatCase{2.0 / 3.0, '.', "0.666666666666667"},
                             // Zero, signed zero and the non-finite values.
                             FormatCase{0.0, '.', "0"}, FormatCase{-0.0, '.', "0"}, FormatCase{kInf, '.', "INF"},
                             FormatCase{-kInf, '.', "-INF"}, FormatCase{kNaN, '.', "NAN"},
                             // The separator is used in both notations.
                             FormatCase{1705.25, ',', "1705,25"}, FormatCase{-0.035, ',', "-0,035"},
                             FormatCase{2.5e-7, ',', "2,5E-7"}, FormatCase{1e16, ',', "1E16"},
                             FormatCase{10, ',', "10"}));

struct WholeCase {
    double value;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const WholeCase& c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", c.value);
    return os << buf << " -> \"" << c.expected << '"';
}

class FormatWholeNumberTest : public testing::TestWithParam<WholeCase> {};

TEST_P(FormatWholeNumberTest, RoundsHalfAwayFromZero) {
    const WholeCase& c = GetParam();
    EXPECT_EQ(FormatWholeNumber(c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatWholeNumberTest,
    testing::Values(WholeCase{10, "10"}, WholeCase{1000, "1000"}, WholeCase{9.6, "10"}, WholeCase{-9.6, "-10"},
                    WholeCase{0, "0"}, WholeCase{-0.0, "0"}, WholeCase{0.4, "0"}, WholeCase{-0.4, "0"},
                    WholeCase{0.5, "1"}, WholeCase{-0.5, "-1"}, WholeCase{2.5, "3"}, WholeCase{-2.5, "-3"},
                    // Where "add a half and floor" goes wrong.
                    WholeCase{0.49999999999999994, "0"}, WholeCase{4503599627370495.5, "4503599627370496"},
                    // No scientific notation, ever: the exact integer.
                    WholeCase{123456789012345678.0, "123456789012345680"}, WholeCase{1e23, "99999999999999991611392"},
                    WholeCase{kInf, "INF"}, WholeCase{-kInf, "-INF"}, WholeCase{kNaN, "NAN"}));

TEST(FormatWholeNumberTest, HugeValuesKeepEveryDigit) {
    for (const double v : {1e300, -1e300, kMax}) {
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.0f", v);
        EXPECT_EQ(FormatWholeNumber(v), expected);
    }
}

// ------------------------------------------------------------------- parsing

struct ParseCase {
    const char* text;
    char separator;
    double expected;
};

std::ostream& operator<<(std::ostream& os, const ParseCase& c) {
    return os << '"' << c.text << "\" sep '" << c.separator << '\'';
}

class ParseNumberAcceptsTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberAcceptsTest, GivesTheValue) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseNumber(c.text, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ParseNumberAcceptsTest,
    testing::Values(ParseCase{"1E16", '.', 1e16}, ParseCase{" 1e16 ", '.', 1e16}, ParseCase{"   12", '.', 12},
                    ParseCase{"12   ", '.', 12}, ParseCase{"-3.5e-2", '.', -0.035}, ParseCase{"2.5E-7", '.', 2.5e-7},
                    ParseCase{"0.0001", '.', 0.0001}, ParseCase{"1E-5", '.', 1e-5},
                    ParseCase{"1.23456789012346E17", '.', 1.23456789012346e17}, ParseCase{"0", '.', 0},
                    ParseCase{"+7", '.', 7}, ParseCase{"-7", '.', -7}, ParseCase{"007", '.', 7},
                    ParseCase{"1.", '.', 1}, ParseCase{".5", '.', 0.5}, ParseCase{"-.5e+1", '.', -5},
                    ParseCase{"1E0016", '.', 1e16}, ParseCase{"1e-0", '.', 1}, ParseCase{"1,5", ',', 1.5},
                    ParseCase{" -1705,25E-2 ", ',', -17.0525}, ParseCase{"5e-324", '.', 5e-324},
                    ParseCase{"3e-324", '.', 5e-324}, ParseCase{"1.7976931348623157e308", '.', kMax},
                    // Below the smallest double: zero, not an error.
                    ParseCase{"1e-400", '.', 0}, ParseCase{"2e-324", '.', 0}, ParseCase{"0.0000001e-320", '.', 0},
                    ParseCase{"1e-99999999999999999999999", '.', 0}, ParseCase{"0e99999999999999999999999", '.', 0},
                    // Large digits but a small exponent on the whole.
                    ParseCase{"1000000e-400", '.', 0}));

struct RejectCase {
    const char* text;
    char separator;
};

std::ostream& operator<<(std::ostream& os, const RejectCase& c) {
    return os << '"' << c.text << "\" sep '" << c.separator << '\'';
}

class ParseNumberRejectsTest : public testing::TestWithParam<RejectCase> {};

TEST_P(ParseNumberRejectsTest, ThrowsWithTheOriginalText) {
    const RejectCase& c = GetParam();
    try {
        const double v = ParseNumber(c.text, c.separator);
        ADD_FAILURE() << "accepted as " << v;
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.what(), ExpectedMessage(c.text));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ParseNumberRejectsTest,
    testing::Values(
        // Nothing there.
        RejectCase{"", '.'}, RejectCase{"   ", '.'}, RejectCase{".", '.'}, RejectCase{"-", '.'}, RejectCase{"+.", '.'},
        RejectCase{"e5", '.'}, RejectCase{".e5", '.'},
        // Words and other notations that from_chars or strtod would take.
        RejectCase{"abc", '.'}, RejectCase{"inf", '.'}, RejectCase{"INF", '.'}, RejectCase{"-INF", '.'},
        RejectCase{"NAN", '.'}, RejectCase{"nan", '.'}, RejectCase{"0x10", '.'}, RejectCase{"1f", '.'},
        RejectCase{"1d", '.'},
        // Broken signs, separators and exponents.
        RejectCase{"--1", '.'}, RejectCase{"+-1", '.'}, RejectCase{"- 1", '.'}, RejectCase{"1-", '.'},
        RejectCase{"1..2", '.'}, RejectCase{"1.2.3", '.'}, RejectCase{"1e", '.'}, RejectCase{"1e+", '.'},
        RejectCase{"1e-", '.'}, RejectCase{"1e 5", '.'}, RejectCase{"1e5.0", '.'}, RejectCase{"1e5e5", '.'},
        RejectCase{"1e--5", '.'},
        // Only ASCII spaces, and only around the number.
        RejectCase{"1 2", '.'}, RejectCase{"1 000", '.'}, RejectCase{"\t1", '.'}, RejectCase{"1\t", '.'},
        RejectCase{"\n1", '.'}, RejectCase{"1\n", '.'},
        // Only the given separator, and no grouping.
        RejectCase{"1.5", ','}, RejectCase{"1,5", '.'}, RejectCase{"1,000.5", '.'}, RejectCase{"1.000,5", ','},
        RejectCase{"1_000", '.'}, RejectCase{"\xef\xbc", '.'}, // a full-width digit cut short
        // Beyond the double range.
        RejectCase{"1e400", '.'}, RejectCase{"-1e400", '.'}, RejectCase{"1.7976931348623159e308", '.'},
        RejectCase{"1e99999999999999999999999", '.'}, RejectCase{"0.0000001e316", '.'}));

// Wide forms other than a number's, a wide form cut short, and wide forms
// where their ASCII characters would be refused too.
INSTANTIATE_TEST_SUITE_P(WideForms, ParseNumberRejectsTest,
                         testing::Values(RejectCase{"\uFF38", '.'},             // a full-width X
                                         RejectCase{"\u0661", '.'},             // an Arabic-Indic digit one
                                         RejectCase{"1\xef\xbc\x91\xef", '.'},  // "1１" and one byte of the next
                                         RejectCase{"\uFF11\u3000\uFF12", '.'}, // 「１　２」: a space inside
                                         RejectCase{"\uFF11\uFF0C\uFF15", '.'}, // 「１，５」 with a point
                                         RejectCase{"\uFF11\uFF0E\uFF15", ','}, // 「１．５」 with a comma
                                         RejectCase{"\uFF11\uFF45", '.'},       // 「１ｅ」
                                         RejectCase{"\uFF11\uFF49\uFF4E\uFF46", '.'})); // 「１ｉｎｆ」

// What a Japanese input method types with its full-width mode on reads as
// the same number typed in ASCII.
struct WideCase {
    const char* name;
    const char* text;
    char separator;
    double expected;
};

class ParseNumberReadsWideForms : public testing::TestWithParam<WideCase> {};

TEST_P(ParseNumberReadsWideForms, AsTheirAsciiCharacters) {
    const WideCase& c = GetParam();
    EXPECT_EQ(ParseNumber(c.text, c.separator), c.expected);
    const std::optional<double> tried = TryParseNumber(c.text, c.separator);
    ASSERT_TRUE(tried.has_value());
    EXPECT_EQ(*tried, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ParseNumberReadsWideForms,
    testing::Values(
        WideCase{"DigitsThenAsciiExponent", "\uFF11e16", '.', 1e16},                              // １e16
        WideCase{"EveryCharacterWide", "\uFF0D\uFF11\uFF0E\uFF15\uFF25\uFF0B\uFF13", '.', -1500}, // －１．５Ｅ＋３
        WideCase{"SmallWideE", "\uFF12\uFF45\uFF0D\uFF13", '.', 0.002},                           // ２ｅ－３
        WideCase{"WideCommaAsTheSeparator", "\uFF11\uFF0C\uFF15", ',', 1.5},                      // １，５
        WideCase{"IdeographicSpacesAround", "\u3000\uFF13\uFF19\u3000 ", '.', 39},                // 　３９　
        WideCase{"WidthsMixed", "4\uFF15.\uFF10e1", '.', 450},                                    // 4５.０e1
        WideCase{"TheMinusSignTheWindowsShow", "\u22123", '.', -3},                               // −3
        WideCase{"EveryWideDigit", "\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19", '.', 123456789}),
    [](const testing::TestParamInfo<WideCase>& testCase) { return std::string(testCase.param.name); });

TEST(ParseNumberTest, KeepsTheSignOfZero) {
    struct {
        const char* text;
        bool negative;
    } const cases[] = {{"0", false},       {"-0", true},      {"-0.0e5", true}, {"1e-400", false},
                       {"+1e-400", false}, {"-1e-400", true}, {"-2e-324", true}};
    for (const auto& c : cases) {
        const double v = ParseNumber(c.text);
        EXPECT_EQ(v, 0.0) << c.text;
        EXPECT_EQ(std::signbit(v), c.negative) << c.text;
    }
}

TEST(ParseNumberTest, HandlesVeryLongTexts) {
    const std::size_t n = 100000;
    const std::string zeros(n, '0');
    struct {
        std::string text;
        double expected;
    } const accepted[] = {
        {zeros + "1", 1},
        {"1" + zeros + "e-100000", 1},
        {"0." + zeros + "1e100005", 1e4},
        {"0." + zeros + "1", 0},
        {"-0." + zeros + "1", -0.0},
        {"1." + std::string(n, '2'), 11.0 / 9.0},
        {"1e-" + std::string(n, '9'), 0},
        {std::string(n, ' ') + "5" + std::string(n, ' '), 5},
        // 2^53 + 1 lies halfway between two doubles: a non-zero digit far
        // past the ones kept in memory still tips it upward.
        {"9007199254740993." + zeros, 9007199254740992.0},
        {"9007199254740993." + zeros + "1", 9007199254740994.0},
    };
    for (const auto& c : accepted)
        EXPECT_EQ(ParseNumber(c.text), c.expected) << c.text.substr(0, 40) << "...";

    const std::string rejected[] = {
        std::string(n, '9'),
        "1e" + std::string(n, '9'),
        "1" + zeros + "x",
        zeros + "1e",
    };
    for (const auto& text : rejected) {
        try {
            ParseNumber(text);
            ADD_FAILURE() << "accepted " << text.substr(0, 40) << "...";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), ExpectedMessage(text));
        }
    }
}

TEST(EConvertErrorTest, QuotesTheTextUnchanged) {
    EXPECT_STREQ(EConvertError("abc").what(), "'abc' は浮動小数点数ではありません");
    EXPECT_STREQ(EConvertError(" 1 2 ").what(), "' 1 2 ' は浮動小数点数ではありません");
    EXPECT_STREQ(EConvertError("").what(), "'' は浮動小数点数ではありません");
    const std::runtime_error& base = EConvertError("x");
    EXPECT_STREQ(base.what(), "'x' は浮動小数点数ではありません");
}

// ---------------------------------------------------------------- round trip

std::vector<double> RoundTripValues() {
    std::vector<double> values = {1.0837,
                                  1e16,
                                  2.41102354234988e-260,
                                  0.1 + 0.2,
                                  kMax,
                                  -kMax,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  1.08375,
                                  999999999999999.9,
                                  0.00009999999999999999};
    for (int k = -300; k <= 300; ++k) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "1e%d", k);
        values.push_back(std::strtod(buf, nullptr));
    }
    // Arbitrary bit patterns cover every exponent and long mantissas.
    std::mt19937_64 rng(20240611);
    while (values.size() < 5000) {
        const std::uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
    }
    return values;
}

TEST(RoundTripTest, ParsingTheTableTextGivesTheValueRoundedTo15Digits) {
    for (const double v : RoundTripValues()) {
        const double expected = RoundedTo15Digits(v);
        const std::string dot = FormatGeneralNumber(v, '.');
        const std::string comma = FormatGeneralNumber(v, ',');
        if (std::isinf(expected)) {
            // Just below the largest double, 15 digits round up past it
            // (1.79769313486232E308), and that text is out of range.
            EXPECT_THROW(ParseNumber(dot, '.'), EConvertError) << dot;
            continue;
        }
        EXPECT_EQ(ParseNumber(dot, '.'), expected) << dot;
        EXPECT_EQ(ParseNumber(comma, ','), expected) << comma;
        // Already rounded, so the text must not change again.
        EXPECT_EQ(FormatGeneralNumber(ParseNumber(dot, '.'), '.'), dot);
    }
}

TEST(RoundTripTest, CanonicalTextsSurvive) {
    const char* const texts[] = {"1E16",
                                 "-1E16",
                                 "2.5E-7",
                                 "0.0001",
                                 "1E-5",
                                 "0",
                                 "1.23456789012346E17",
                                 "10",
                                 "1000",
                                 "0.5",
                                 "-0.035",
                                 "1.08375",
                                 "0.3",
                                 "999999999999999",
                                 "1E15",
                                 "1E300",
                                 "4.94065645841247E-324",
                                 "2.41102354234988E-260",
                                 "1.79769313486231E308",
                                 "123456789012345",
                                 "0.000123456789012345"};
    for (const char* text : texts) {
        EXPECT_EQ(FormatGeneralNumber(ParseNumber(text)), text);
        std::string comma = text;
        for (char& ch : comma)
            if (ch == '.')
                ch = ',';
        EXPECT_EQ(FormatGeneralNumber(ParseNumber(comma, ','), ','), comma);
    }
}

// The reader takes two ways to a value: a short text with '.' goes straight
// through from_chars, any other (a ',' separator, a long text) digit by
// digit. Each text here is read both ways (with '.' and with ','), and both
// must give the double glibc's strtod rounds it to, bit for bit.
std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double StrtodInC(const std::string& text) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const double value = strtod_l(text.c_str(), nullptr, c);
    freelocale(c);
    return value;
}

std::string WithComma(std::string text) {
    for (char& ch : text)
        if (ch == '.')
            ch = ',';
    return text;
}

void ExpectBothWaysGiveStrtods(const std::string& text) {
    const double expected = StrtodInC(text);
    const std::optional<double> dot = TryParseNumber(text, '.');
    const std::optional<double> comma = TryParseNumber(WithComma(text), ',');
    ASSERT_TRUE(dot && comma) << text;
    EXPECT_EQ(Bits(*dot), Bits(expected)) << text;
    EXPECT_EQ(Bits(*comma), Bits(expected)) << text;
}

TEST(ParseNumberPaths, GiveTheCorrectlyRoundedDoubleEitherWay) {
    const char* const texts[] = {"5.", ".5", "-.5e-3", "+0", "-0", "+1.5E+3", "0.1",
                                 "1e0000000000000000000000000000000000000000000000000000000000005",
                                 // 1 + 2^-53 exactly, a tie that goes to the even 1, and just above it.
                                 "1.00000000000000011102230246251565404236316680908203125",
                                 "1.000000000000000111022302462515654042363166809082031250000001", "9007199254740993",
                                 "2.2250738585072011e-308", "2.2250738585072012e-308", "4.9406564584124654e-324",
                                 // Just above half the smallest subnormal: rounds up to it.
                                 "2.4703282292062328e-324", "1.7976931348623157e308", "1.7976931348623158e308",
                                 "123456789012345678901234567890"};
    for (const char* text : texts)
        ExpectBothWaysGiveStrtods(text);

    std::mt19937_64 random(20270104);
    char buffer[64];
    for (int k = 0; k < 3000; ++k) {
        double value = 0.0;
        do {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value));
        for (const char* format : {"%.17g", "%.16g", "%.15g", "%.6e"}) {
            std::snprintf(buffer, sizeof buffer, format, value);
            ExpectBothWaysGiveStrtods(buffer);
        }
    }
}

TEST(ParseNumberPaths, AgreeAtTheEndsOfTheRangeAndOnTextsOutsideTheGrammar) {
    for (const char separator : {'.', ','}) {
        const auto read = [separator](const std::string& text) {
            return TryParseNumber(separator == '.' ? text : WithComma(text), separator);
        };
        EXPECT_FALSE(read("1.8e308")) << separator;
        EXPECT_FALSE(read("-1e309")) << separator;
        ASSERT_TRUE(read("1e-400")) << separator;
        EXPECT_EQ(Bits(*read("1e-400")), Bits(0.0)) << separator;
        EXPECT_EQ(Bits(*read("-2e-330")), Bits(-0.0)) << separator;
        for (const char* text : {"+-1", "-+1", "1e", "1e+", ".", "-", "inf", "nan", "0x10", "1.2.3", "1e5.0", "--1"})
            EXPECT_FALSE(read(text)) << separator << " " << text;
    }
}

// -------------------------------------------------------------------- locale

TEST(LocaleTest, UserLocaleDoesNotLeakIn) {
    // A locale whose C library decimal point is a comma, as after Qt's
    // start-up in many countries.
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            found = name;
            break;
        }
    }
    if (!found) {
        std::setlocale(LC_ALL, "C");
        // CI installs one (scripts/setup.sh --test), so there it must be found.
        const char* ci = std::getenv("CI");
        if (ci && *ci)
            FAIL() << "no installed locale with a decimal comma (scripts/setup.sh --test makes de_DE.UTF-8)";
        GTEST_SKIP() << "no installed locale with a decimal comma";
    }
    struct RestoreC {
        ~RestoreC() { std::setlocale(LC_ALL, "C"); }
    } restore;

    EXPECT_EQ(FormatGeneralNumber(1705.25), "1705.25") << found;
    EXPECT_EQ(FormatGeneralNumber(2.5e-7), "2.5E-7") << found;
    EXPECT_EQ(FormatGeneralNumber(1705.25, ','), "1705,25") << found;
    EXPECT_EQ(FormatWholeNumber(1e20), "100000000000000000000") << found;
    EXPECT_EQ(ParseNumber("1705.25"), 1705.25) << found;
    EXPECT_EQ(ParseNumber("1705,25", ','), 1705.25) << found;
    EXPECT_THROW(ParseNumber("1,5"), EConvertError) << found;
}

} // namespace
