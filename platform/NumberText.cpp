// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/NumberText.h"

#include "platform/DecimalNumber.h"
#include "platform/Messages.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

// Everything here goes through <charconv>: Qt switches the C locale to the
// user's at start-up, and printf/strtod would then start writing and expecting
// the locale's decimal comma behind our back.

EConvertError::EConvertError(std::string_view text)
    : std::runtime_error(Substitute(Tr("'%1' は浮動小数点数ではありません"), {text})) {}

namespace {

std::string NonFiniteText(double value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace

std::string FormatGeneralNumber(double value, char decimalSeparator) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0)
        return "0"; // also for -0.0: a table cell never shows "-0"

    // "d.dddddddddddddde±x": the 15 rounded significant digits and the
    // exponent that belongs to them (9.99…95 has already become 1e+N here,
    // which is why the notation is chosen after rounding).
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const char* ePos = buf + 16; // 1 digit, '.', 14 digits
    int exponent = 0;
    std::from_chars(ePos + (ePos[1] == '+' ? 2 : 1), res.ptr, exponent);

    char digits[15];
    digits[0] = buf[0];
    for (int i = 1; i < 15; ++i)
        digits[i] = buf[i + 1];
    int count = 15;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    std::string out;
    out.reserve(24);
    if (value < 0)
        out += '-';

    if (exponent < -4 || exponent > 14) {
        out += digits[0];
        if (count > 1) {
            out += decimalSeparator;
            out.append(digits + 1, count - 1);
        }
        out += 'E';
        char expBuf[8];
        const auto e = std::to_chars(expBuf, expBuf + sizeof expBuf, exponent);
        out.append(expBuf, e.ptr);
    } else if (exponent < 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits, count);
    } else {
        const int intDigits = exponent + 1;
        if (count <= intDigits) {
            out.append(digits, count);
            out.append(static_cast<std::size_t>(intDigits - count), '0');
        } else {
            out.append(digits, intDigits);
            out += decimalSeparator;
            out.append(digits + intDigits, count - intDigits);
        }
    }
    return out;
}

std::string FormatWholeNumber(double value) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const double whole = std::round(value); // halves go away from zero
    if (whole == 0)
        return "0"; // -0.4 rounds to -0, which is still just nothing
    // Precision 0 prints the double's exact integer value; the largest
    // finite double has 309 digits.
    char buf[320];
    const auto res = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
    return std::string(buf, res.ptr);
}

namespace {

// What a Japanese input method types for a number while its full-width mode
// is on (「１e16」, 「－１．５Ｅ＋３」), and the minus sign the windows show
// themselves ("−3"), each with the ASCII character it stands for.
struct TWideForm {
    std::string_view utf8;
    char ascii;
};
constexpr TWideForm kWideForms[] = {
    {"\uFF10", '0'}, {"\uFF11", '1'}, {"\uFF12", '2'}, {"\uFF13", '3'}, {"\uFF14", '4'},
    {"\uFF15", '5'}, {"\uFF16", '6'}, {"\uFF17", '7'}, {"\uFF18", '8'}, {"\uFF19", '9'},
    {"\uFF0B", '+'}, {"\uFF0D", '-'}, {"\u2212", '-'}, {"\uFF0E", '.'}, {"\uFF0C", ','},
    {"\uFF25", 'E'}, {"\uFF45", 'e'}, {"\u3000", ' '}, // the ideographic space
};

// text with every wide form replaced by its ASCII character; everything
// else, other non-ASCII text included, stays as it was (and so stays no
// number). Each wide form is three bytes of UTF-8, all of them >= 0x80, so
// no replacement can join with the bytes around it into something else.
std::string AsciiForms(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const TWideForm* form = nullptr;
        for (const TWideForm& f : kWideForms)
            if (text.substr(i, f.utf8.size()) == f.utf8)
                form = &f;
        if (form != nullptr) {
            ascii += form->ascii;
            i += form->utf8.size();
        } else {
            ascii += text[i++];
        }
    }
    return ascii;
}

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Texts up to this long with a '.' separator are read by from_chars at once;
// a longer one (a file line of nothing but digits) is read digit by digit,
// which keeps only as many as rounding can depend on.
constexpr std::size_t kDirectLength = 64;

// The grammar itself, on ASCII text.
std::optional<double> ParseAsciiNumber(std::string_view text, char decimalSeparator) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;

    // The grammar is checked by hand because from_chars is more lenient in
    // places ("inf", "nan") and stops quietly at the first character it does
    // not like.
    std::size_t i = begin;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaBegin = i;
    bool seenSeparator = false;
    bool seenDigit = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (IsDecimalDigit(c))
            seenDigit = true;
        else if (c == decimalSeparator && !seenSeparator)
            seenSeparator = true;
        else
            break;
    }
    if (!seenDigit)
        return std::nullopt;
    const std::size_t mantissaEnd = i;

    std::size_t exponentBegin = end;
    bool negativeExponent = false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == end || !IsDecimalDigit(text[i]))
            return std::nullopt;
        exponentBegin = i;
        while (i < end && IsDecimalDigit(text[i]))
            ++i;
    }
    if (i != end)
        return std::nullopt;

    // A short text in the grammar, with from_chars' own separator, is a text
    // from_chars reads whole; both it and TDecimalNumber give the correctly
    // rounded double, so this only saves copying the digits (a table or a
    // file of numbers is mostly such texts). The ends of the double range
    // are left to TDecimalNumber, which tells them apart.
    if (decimalSeparator == '.' && end - begin <= kDirectLength) {
        const char* first = text.data() + (negative ? mantissaBegin - 1 : mantissaBegin);
        const char* last = text.data() + end;
        double value = 0.0;
        const auto result = std::from_chars(first, last, value);
        if (result.ec == std::errc{} && result.ptr == last)
            return value;
    }

    TDecimalNumber number;
    bool afterSeparator = false;
    for (std::size_t j = mantissaBegin; j < mantissaEnd; ++j) {
        const char c = text[j];
        if (c == decimalSeparator)
            afterSeparator = true;
        else if (afterSeparator)
            number.AddFractionDigit(c);
        else
            number.AddIntegerDigit(c);
    }
    for (std::size_t j = exponentBegin; j < end; ++j)
        number.AddExponentDigit(text[j]);
    if (negativeExponent)
        number.NegateExponent();
    return number.Value(negative); // nothing beyond the double range
}

} // namespace

std::optional<double> TryParseNumber(std::string_view text, char decimalSeparator) {
    // Only a text with a byte beyond ASCII can hold a wide form: the fields'
    // and the table's usual texts are read as they are, without a copy.
    if (IsAscii(text))
        return ParseAsciiNumber(text, decimalSeparator);
    return ParseAsciiNumber(AsciiForms(text), decimalSeparator);
}

double ParseNumber(std::string_view text, char decimalSeparator) {
    const std::optional<double> value = TryParseNumber(text, decimalSeparator);
    if (!value)
        throw EConvertError(text);
    return *value;
}
