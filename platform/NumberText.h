// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How numbers become text and text becomes numbers everywhere the user sees
// them: in the input fields and in the result table. Pure standard C++, so the
// same rules can be tested and fuzzed without a window. The decimal separator
// is a parameter; the windows pass the user's locale setting.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a text is not a number. The message is the one the user sees.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(std::string_view text);
};

// A double as the result table shows it: at most 15 significant digits,
// rounded, no trailing zeros; fixed notation for 1e-4 <= |v| < 1e15,
// otherwise "d.dddE-x" (an "E", a "-" only for negative exponents, no
// leading zeros). Zero is "0", infinities "INF"/"-INF", NaN "NAN".
// The text parses back to the value rounded to 15 digits, except right at the
// top of the double range: the largest doubles show as 1.79769313486232E308,
// which is itself beyond the range.
std::string FormatGeneralNumber(double value, char decimalSeparator = '.');

// The picture "#####": the value rounded to a whole number (halves away from
// zero), digits only, never an exponent; zero is "0".
std::string FormatWholeNumber(double value);

// Strict parsing: optional spaces around, an optional sign, digits with at
// most one decimal separator, an optional exponent (E or e, optional sign,
// digits). Anything else, and values beyond the double range, throw
// EConvertError. Values below the smallest double become zero, keeping their
// sign. The separator must not be a digit, a sign, 'e', 'E' or a space.
// The full-width digits, signs, point, comma, 'Ｅ' and 'ｅ' and the
// ideographic space that a Japanese input method types (「１e16」), and the
// minus sign '−', are read as their ASCII characters; the message of a
// text that is no number still quotes it as given.
double ParseNumber(std::string_view text, char decimalSeparator = '.');
// The same, with nothing instead of the exception.
std::optional<double> TryParseNumber(std::string_view text, char decimalSeparator = '.');
