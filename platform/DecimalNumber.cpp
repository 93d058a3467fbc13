// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DecimalNumber.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace {

// Counts of digits and exponents saturate here: far beyond anything that
// still decides between zero, a finite value and overflow.
constexpr long long kCountLimit = 1'000'000'000'000LL;

long long Saturate(long long v) { return std::clamp(v, -kCountLimit, kCountLimit); }

// Powers of ten outside these bounds need no conversion to be decided: the
// value has its leading digit at 10^(magnitude - 1).
constexpr long long kOverflowMagnitude = 310;   // >= 1e309 > DBL_MAX
constexpr long long kUnderflowMagnitude = -330; // < 1e-331, rounds to zero

} // namespace

void TDecimalNumber::AddIntegerDigit(char digit) {
    sawDigit_ = true;
    if (digits_.empty() && digit == '0')
        return;
    if (digits_.size() < kKeptDigits) {
        digits_.push_back(digit);
    } else {
        droppedNonZero_ |= digit != '0';
        scale_ = Saturate(scale_ + 1);
    }
}

void TDecimalNumber::AddFractionDigit(char digit) {
    sawDigit_ = true;
    if (digits_.size() < kKeptDigits) {
        if (!digits_.empty() || digit != '0')
            digits_.push_back(digit);
        scale_ = Saturate(scale_ - 1);
    } else {
        droppedNonZero_ |= digit != '0';
    }
}

void TDecimalNumber::AddExponentDigit(char digit) {
    // Only ever called before NegateExponent, so the exponent is still >= 0.
    exponent_ = Saturate(exponent_ * 10 + (digit - '0'));
}

std::optional<double> TDecimalNumber::Value(bool negative) const {
    const double zero = negative ? -0.0 : 0.0;
    if (digits_.empty())
        return zero;

    std::string digits = digits_;
    long long scale = scale_;
    if (droppedNonZero_) {
        // A single '1' after the kept digits stands in for all the dropped
        // non-zero ones without changing how the value rounds.
        digits.push_back('1');
        scale = Saturate(scale - 1);
    }
    const long long power = Saturate(scale + exponent_);
    const long long magnitude = power + static_cast<long long>(digits.size());
    if (magnitude >= kOverflowMagnitude)
        return std::nullopt;
    if (magnitude < kUnderflowMagnitude)
        return zero;

    std::string number;
    number.reserve(digits.size() + 8);
    if (negative)
        number.push_back('-');
    number += digits;
    number.push_back('e');
    number += std::to_string(power);

    // from_chars rather than strtod: Qt switches the C locale to the user's
    // at start-up, and strtod would then expect the locale's decimal comma.
    double converted = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), converted);
    // libstdc++ says "out of range" for both ends; the magnitude tells them apart.
    if (result.ec == std::errc::result_out_of_range && magnitude <= 0)
        return zero; // below the smallest subnormal
    if (result.ec != std::errc{})
        return std::nullopt;
    return converted;
}
