// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The decimal number under both of the program's number readers: the strict
// field and table grammar (ParseNumber) and the file reader's stream-style
// extraction. Each front end decides what text it accepts and feeds the
// digits in here; the value, and where the double range ends, are decided
// once, the same way for both.

#include <optional>
#include <string>

inline bool IsDecimalDigit(int c) { return c >= '0' && c <= '9'; }

class TDecimalNumber {
public:
    // Digits before and after the decimal separator, in the order met.
    void AddIntegerDigit(char digit);
    void AddFractionDigit(char digit);
    // The exponent's digits, then its sign if it was a minus.
    void AddExponentDigit(char digit);
    void NegateExponent() { exponent_ = -exponent_; }

    // At least one mantissa digit was met: "-", "." and ".e5" are no numbers.
    bool HasDigits() const { return sawDigit_; }

    // The nearest double, or nothing when the value lies beyond the double
    // range. Values below the smallest double become zero with their sign.
    std::optional<double> Value(bool negative) const;

private:
    // A number may be arbitrarily long (a file of nothing but digits), so it
    // is not kept whole: leading zeros only move the decimal point, and of
    // the rest only the first kKeptDigits are kept. Rounding to a double
    // never depends on more than 767 significant digits, so for the dropped
    // ones it is enough to know whether any was not zero.
    static constexpr std::size_t kKeptDigits = 800;

    std::string digits_;  // significant digits, leading zeros left out
    long long scale_ = 0; // the value is digits_ * 10^(scale_ + exponent_)
    long long exponent_ = 0;
    bool sawDigit_ = false;
    bool droppedNonZero_ = false;
};
