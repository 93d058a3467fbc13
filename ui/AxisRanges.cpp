#include "ui/AxisRanges.h"

#include <cmath>
#include <initializer_list>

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
    if (min == max) {
        const double pad = min == 0.0 ? 1.0 : std::fabs(min) * 0.1;
        min -= pad;
        max += pad;
    }
    constexpr int kTicks = 5;
    const double span = NiceNumber(max - min, false);
    const double step = NiceNumber(span / (kTicks - 1), true);
    const double low = std::floor(min / step) * step;
    const double high = std::ceil(max / step) * step;
    const double ticks = std::round((high - low) / step) + 1;
    if (!std::isfinite(low) || !std::isfinite(high) || !(ticks >= 2 && ticks <= 50))
        return {min, max, 0}; // spans near the double limits: no rounding, ticks left as they are
    return {low, high, static_cast<int>(ticks)};
}

TDecadeRange DecadeRangeFor(double minLog10, double maxLog10) {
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
        if ((high - low) / candidate < kMaxDecadeLabels)
            break;
    }
    low = static_cast<int>(std::floor(static_cast<double>(low) / step)) * step;
    high = static_cast<int>(std::ceil(static_cast<double>(high) / step)) * step;
    return {low, high, step};
}
