// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ParseNumber reads everything typed into the doping fields and every table
// cell that is saved, so any byte sequence may reach it. For each input, with
// '.' and with ',' as the decimal separator:
//   - it either returns a finite value or throws EConvertError;
//   - it accepts exactly the texts of its grammar that are within the double
//     range, judged by a separate matcher and the C library's strtod (the
//     wide forms of a Japanese input method read as their ASCII characters);
//   - an accepted value is the one strtod rounds the same digits to, bit for
//     bit (a subnormal stays a subnormal, a too-small value a signed zero);
//   - the table text of the value has the documented shape and reads back
//     to the value rounded to 15 significant digits, and the whole-number
//     text reads back to the value rounded to a whole number.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "FuzzCheck.h"
#include "platform/NumberText.h"
#include "report/ModelFields.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The wide forms a Japanese input method types, and the minus sign, each
// replaced by the ASCII character it stands for, one form after another
// through the whole text (no form's bytes overlap another's).
std::string WithAsciiForms(std::string_view wide) {
    static constexpr std::pair<std::string_view, std::string_view> kForms[] = {
        {"０", "0"}, {"１", "1"}, {"２", "2"}, {"３", "3"}, {"４", "4"}, {"５", "5"},
        {"６", "6"}, {"７", "7"}, {"８", "8"}, {"９", "9"}, {"＋", "+"}, {"－", "-"},
        {"−", "-"},  {"．", "."}, {"，", ","}, {"Ｅ", "E"}, {"ｅ", "e"}, {"　", " "}};
    std::string text(wide);
    for (const auto& [form, ascii] : kForms)
        for (std::size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + ascii.size()))
            text.replace(at, form.size(), ascii);
    return text;
}

// The number in C syntax ('.' as separator, no surrounding spaces) when text
// follows the grammar: spaces, sign, digits with at most one separator and
// at least one digit, an exponent with at least one digit, spaces; wide
// forms count as their ASCII characters.
std::optional<std::string> AsCNumber(std::string_view wide, char separator) {
    const std::string ascii = WithAsciiForms(wide);
    std::string_view text = ascii;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);

    std::string c;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-')
        c += text[i++];
    bool separatorSeen = false;
    std::size_t mantissaDigits = 0;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++mantissaDigits;
            c += text[i];
        } else if (text[i] == separator && !separatorSeen) {
            separatorSeen = true;
            c += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            c += text[i++];
        std::size_t exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits)
            c += text[i];
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return c;
}

std::optional<double> TryParse(std::string_view text, char separator) {
    try {
        const double value = ParseNumber(text, separator);
        FUZZ_CHECK(std::isfinite(value));
        return value;
    } catch (const EConvertError& error) {
        // The box quotes the text as typed, so the user can find it. (what()
        // is a C string: a NUL typed into the text would end it early.)
        if (text.find('\0') == std::string_view::npos)
            FUZZ_CHECK(error.what() == "'" + std::string(text) + "' は浮動小数点数ではありません");
        return std::nullopt;
    }
}

void CheckAgainstReference(std::string_view text, char separator, const std::optional<double>& parsed) {
    const std::optional<std::string> c = AsCNumber(text, separator);
    if (!c) {
        FUZZ_CHECK(!parsed);
        return;
    }
    // Nothing in these programs calls setlocale, so strtod reads '.'.
    errno = 0;
    char* end = nullptr;
    const double reference = std::strtod(c->c_str(), &end);
    FUZZ_CHECK(end == c->c_str() + c->size());
    const bool overflow = errno == ERANGE && std::isinf(reference);
    if (overflow) {
        FUZZ_CHECK(!parsed);
    } else {
        FUZZ_CHECK(parsed.has_value());
        FUZZ_CHECK(SameBits(*parsed, reference));
    }
}

// The picture of a table cell: "0" for zero; otherwise an optional '-',
// at most 15 significant digits, no trailing zeros after the separator, and
// "E" with an exponent without '+' or leading zeros exactly when the value
// shown is below 1e-4 or from 1e15 on.
void CheckTableTextShape(const std::string& shown, char separator, double value, double shownValue) {
    if (value == 0) {
        FUZZ_CHECK(shown == "0");
        return;
    }
    std::string_view s = shown;
    FUZZ_CHECK(!s.empty() && (s.front() == '-') == (value < 0));
    if (s.front() == '-')
        s.remove_prefix(1);

    const std::size_t e = s.find('E');
    const bool scientific = e != std::string_view::npos;
    const double magnitude = std::fabs(shownValue);
    FUZZ_CHECK(scientific == !(magnitude >= 1e-4 && magnitude < 1e15));

    const std::string_view mantissa = s.substr(0, e);
    const std::size_t point = mantissa.find(separator);
    std::string digits;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (i == point)
            continue;
        FUZZ_CHECK(IsDigit(mantissa[i]));
        digits += mantissa[i];
    }
    FUZZ_CHECK(!digits.empty());
    if (point != std::string_view::npos) {
        FUZZ_CHECK(point > 0 && point + 1 < mantissa.size() && mantissa.back() != '0');
        FUZZ_CHECK(mantissa.find(separator, point + 1) == std::string_view::npos);
    }
    if (mantissa.front() == '0')
        FUZZ_CHECK(!scientific && point == 1); // "0.000123", never "00.1"
    std::string significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    if (point == std::string_view::npos)
        significant.erase(significant.find_last_not_of('0') + 1); // 1E14 is "100000000000000"
    FUZZ_CHECK(!significant.empty() && significant.size() <= 15);

    if (scientific) {
        FUZZ_CHECK(point == std::string_view::npos || point == 1);
        std::string_view exponent = s.substr(e + 1);
        if (!exponent.empty() && exponent.front() == '-')
            exponent.remove_prefix(1);
        FUZZ_CHECK(!exponent.empty() && exponent.front() != '0');
        for (const char c : exponent)
            FUZZ_CHECK(IsDigit(c));
    }
}

// The largest doubles show as a text just beyond the range; documented.
bool IsTopOfRangeText(const std::string& text) {
    return text == "1.79769313486232E308" || text == "-1.79769313486232E308" || text == "1,79769313486232E308"
           || text == "-1,79769313486232E308";
}

void CheckTextsOf(double value, char separator) {
    const std::string shown = FormatGeneralNumber(value, separator);
    const std::optional<double> back = TryParse(shown, separator);
    if (IsTopOfRangeText(shown)) {
        FUZZ_CHECK(!back);
    } else {
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(FormatGeneralNumber(*back, separator) == shown);
        CheckTableTextShape(shown, separator, value, *back);
        // The value rounded to 15 significant digits, as printf rounds them.
        if (value == 0) {
            FUZZ_CHECK(*back == 0);
        } else {
            char rounded[40];
            std::snprintf(rounded, sizeof rounded, "%.14e", value);
            FUZZ_CHECK(SameBits(*back, std::strtod(rounded, nullptr)));
        }
    }

    const std::string whole = FormatWholeNumber(value);
    const std::optional<double> wholeBack = TryParse(whole, '.');
    FUZZ_CHECK(wholeBack.has_value());
    FUZZ_CHECK(*wholeBack == std::round(value));
    FUZZ_CHECK(whole.find_first_not_of("-0123456789") == std::string::npos);
}

void CheckModelFields(std::string_view text, char separator, const std::optional<double>& parsed) {
    for (const TModelField field : kAllModelFields) {
        const TModelFieldRule& rule = RuleOf(field);
        const TFieldReading reading = ReadModelField(field, text, separator);
        const bool inRange =
            parsed && (rule.lowestAllowed ? *parsed >= rule.lowest : *parsed > rule.lowest) && *parsed <= rule.highest;
        FUZZ_CHECK(reading.value.has_value() == inRange);
        FUZZ_CHECK(reading.problem.empty() == inRange);
        if (inRange)
            FUZZ_CHECK(SameBits(*reading.value, *parsed));
        else if (text.find('\0') == std::string_view::npos)
            FUZZ_CHECK(reading.problem.rfind("'" + std::string(text) + "' は", 0) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char separator : {'.', ','}) {
        const std::optional<double> parsed = TryParse(text, separator);
        CheckAgainstReference(text, separator, parsed);
        CheckModelFields(text, separator, parsed);
        if (parsed)
            CheckTextsOf(*parsed, separator);
    }
    return 0;
}
