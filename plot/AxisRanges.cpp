// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/AxisRanges.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>

namespace {

// max - min as half of itself: finite for any two finite doubles.
double HalfSpan(double min, double max) { return max / 2 - min / 2; }

// Clamps an end that rounding carried past the largest double.
double Representable(double value) { return std::clamp(value, -DBL_MAX, DBL_MAX); }

void PadSingleValue(double& min, double& max) {
    if (min == max) {
        // The room is taken from whichever side has it: a value at the
        // double limit gets all of it below.
        // A tenth of a subnormal value is no room at all: the least normal
        // double is the least room given.
        const double pad = min == 0.0 ? 1.0 : std::max(std::fabs(min) * 0.1, DBL_MIN);
        min = Representable(min - pad);
        max = Representable(max + pad);
    }
}

} // namespace

double NiceNumber(double value, bool round) {
    const double exponent = std::floor(std::log10(value));
    const double fraction = value / std::pow(10.0, exponent);
    double nice;
    if (round)
        nice = fraction < 1.5 ? 1.0 : fraction < 3.0 ? 2.0 : fraction < 7.0 ? 5.0 : 10.0;
    else
        nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
    return nice * std::pow(10.0, exponent);
}

TLinearRange NiceLinearRange(double min, double max) {
    PadSingleValue(min, max);
    const double step = NiceTickStep(min, max);
    const double low = std::floor(min / step) * step;
    const double high = std::ceil(max / step) * step;
    if (!(std::fabs(low) <= DBL_MAX) || !(std::fabs(high) <= DBL_MAX))
        return {Representable(low), Representable(high), 0}; // the limit itself is the end
    const double ticks = std::round(HalfSpan(low, high) / (step / 2)) + 1;
    if (!(ticks >= 2 && ticks <= 50))
        return {min, max, 0};
    return {low, high, static_cast<int>(ticks)};
}

double NiceLinearStep(double min, double max) {
    PadSingleValue(min, max);
    return NiceTickStep(min, max);
}

double NiceTickStep(double low, double high) {
    // Heckbert: a nice span, then a nice step of a quarter of it. Near the
    // limits the span (or its nice rounding up) overflows: the step is then
    // the quarter span itself, rounded.
    const double span = NiceNumber(high - low, false);
    if (std::isfinite(span))
        return NiceNumber(span / 4, true);
    return NiceNumber(HalfSpan(low, high) / 2, true); // a quarter of the span, rounded to a nice step
}

std::vector<double> LinearTicks(double low, double high, double step) {
    std::vector<double> ticks;
    if (!(step > 0.0) || !(low <= high))
        return ticks;
    const double first = std::ceil(low / step);
    const double last = std::floor(high / step);
    // A step too fine for the range (or for doubles this large) would give
    // an endless or a repeating run of ticks.
    if (!(last - first <= 100.0))
        return ticks;
    for (double k = first; k <= last; k += 1.0) {
        const double value = Representable(k * step);
        if (value >= low && value <= high && (ticks.empty() || value > ticks.back()))
            ticks.push_back(value);
    }
    return ticks;
}

double PlotScaleFor(double low, double high) {
    // Half the limit leaves room for the padding and the sums the chart
    // makes on the way (a range's end plus a tick step, say).
    double scale = 1.0;
    while (std::fabs(low * scale) > DBL_MAX / 4 || std::fabs(high * scale) > DBL_MAX / 4)
        scale /= 2;
    return scale;
}

TDecadeRange DecadeRangeFor(double minLog10, double maxLog10, int maxLabels) {
    // log10 of a positive finite double lies within about ±324, so these
    // conversions cannot overflow an int.
    int low = static_cast<int>(std::floor(minLog10));
    int high = static_cast<int>(std::ceil(maxLog10));
    if (low == high) {
        --low;
        ++high;
    }
    int step = 1;
    for (int candidate : {1, 2, 5, 10, 20, 50, 100, 200}) {
        step = candidate;
        if ((high - low) / candidate < maxLabels)
            break;
    }
    low = static_cast<int>(std::floor(static_cast<double>(low) / step)) * step;
    high = static_cast<int>(std::ceil(static_cast<double>(high) / step)) * step;
    return {low, high, step};
}

std::vector<TLogTick> LogTicks(double lowLog10, double highLog10, int maxLabels) {
    std::vector<TLogTick> ticks;
    if (!(lowLog10 <= highLog10) || !std::isfinite(lowLog10) || !std::isfinite(highLog10))
        return ticks;
    // Beyond the decades of a double there is nothing to label.
    const double low = std::max(lowLog10, -400.0);
    const double high = std::min(highLog10, 400.0);
    if (low > high)
        return ticks;

    const TDecadeRange decades = DecadeRangeFor(low, high, maxLabels);
    for (int e = decades.lowDecade; e <= decades.highDecade; e += decades.step)
        if (e >= low && e <= high)
            ticks.push_back({1, e, static_cast<double>(e)});
    if (ticks.size() >= 2)
        return ticks;

    for (const std::initializer_list<int> mantissas :
         {std::initializer_list<int>{1, 2, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
        ticks.clear();
        for (int e = static_cast<int>(std::floor(low)); e <= static_cast<int>(std::ceil(high)); ++e)
            for (int m : mantissas) {
                const double at = e + std::log10(static_cast<double>(m));
                if (at >= low && at <= high)
                    ticks.push_back({m, e, at});
            }
        if (ticks.size() >= 2)
            break;
    }
    return ticks;
}
