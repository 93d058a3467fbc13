// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/ChartLabels.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// <charconv> writes the same digits in every locale, as the labels must.
std::string ToChars(double value, std::chars_format format, int precision) {
    char buffer[400]; // fixed notation of the largest double at a few decimals
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

// "e+16", "e-5": the exponent with its sign and without leading zeros.
std::string ExponentText(int exponent) {
    return std::string("e") + (exponent < 0 ? '-' : '+') + std::to_string(std::abs(exponent));
}

// Scientific text with digits decimals in the mantissa, in the table's
// picture ("1.23e+16" rather than C's "1.23e+016" or "1.23e+16" padded).
std::string Scientific(double value, int digits, char separator) {
    const std::string c = ToChars(value, std::chars_format::scientific, digits); // "1.23e+16", "1.00e-05"
    const std::size_t e = c.find('e');
    return WithSeparator(c.substr(0, e), separator) + ExponentText(std::atoi(c.c_str() + e + 1));
}

std::string Fixed(double value, int decimals, char separator) {
    return WithSeparator(ToChars(value, std::chars_format::fixed, decimals), separator);
}

// Ticks that share this many leading digits or more are a narrow range.
constexpr int kNarrowDigits = 4;

} // namespace

std::string LogTickLabel(int mantissa, int exponent, char decimalSeparator) {
    return std::to_string(mantissa) + decimalSeparator + '0' + ExponentText(exponent);
}

std::vector<std::string> LinearTickLabels(const std::vector<double>& ticks, double step, char decimalSeparator) {
    double largest = 0.0;
    for (double t : ticks)
        largest = std::max(largest, std::fabs(t));
    const int stepDigit = static_cast<int>(std::floor(std::log10(step)));
    std::vector<std::string> labels;
    labels.reserve(ticks.size());
    const int leadDigit = largest > 0.0 ? static_cast<int>(std::floor(std::log10(largest))) : stepDigit;
    if (leadDigit - stepDigit >= kNarrowDigits) {
        // A narrow range (zoomed in): the digits that tell the ticks apart
        // and no more, fixed or scientific, whichever is shorter.
        const int fixedDecimals = std::max(-stepDigit, 0);
        const int scientificDecimals = std::clamp(leadDigit - stepDigit, 1, 16);
        const bool fixed =
            largest < 1e15 && fixedDecimals <= 16
            && Fixed(largest, fixedDecimals, '.').size() <= Scientific(largest, scientificDecimals, '.').size();
        for (double t : ticks)
            labels.push_back(fixed ? Fixed(t, fixedDecimals, decimalSeparator)
                                   : Scientific(t, scientificDecimals, decimalSeparator));
    } else if (largest < 1e6 && stepDigit >= -6) {
        // As the chart library writes a linear axis: one digit more than
        // the step needs, and at least one.
        const int decimals = stepDigit < 0 ? -stepDigit + 1 : 1;
        for (double t : ticks)
            labels.push_back(Fixed(t, decimals, decimalSeparator));
    } else {
        const int decimals = std::clamp(leadDigit - stepDigit, 1, 16);
        for (double t : ticks)
            labels.push_back(Scientific(t, decimals, decimalSeparator));
    }
    return labels;
}

std::string PointToolTip(double x, double value, const TQuantity& quantity, bool logarithmic, char decimalSeparator) {
    return PointToolTipAtTemperature(1000.0 / x, value, quantity, logarithmic, decimalSeparator);
}

std::string PointToolTipAtTemperature(double T, double value, const TQuantity& quantity, bool logarithmic,
                                      char decimalSeparator) {
    const std::string temperature = WithSeparator(ToChars(T, std::chars_format::general, 6), decimalSeparator);
    std::string number;
    if (logarithmic)
        number = Scientific(value, 2, decimalSeparator);
    else if (std::fabs(value) < 1e15)
        number = Fixed(value, 4, decimalSeparator);
    else
        number = Scientific(value, 4, decimalSeparator); // thousands of fixed digits would say no more
    std::string tip = "T = " + temperature + " K\n" + quantity.symbol + " = " + number;
    if (!quantity.unit.empty())
        tip += ' ' + quantity.unit;
    return tip;
}
