// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/AxisTicks.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "plot/AxisRanges.h"
#include "plot/ChartLabels.h"

TAxisTicks LinearAxisTicks(double low, double high, double step, char decimalSeparator) {
    TAxisTicks ticks;
    ticks.positions = LinearTicks(low, high, step);
    ticks.labels = LinearTickLabels(ticks.positions, step, decimalSeparator);
    return ticks;
}

TAxisTicks LinearAxisTicksThatFit(double low, double high, double step, char decimalSeparator, double pixelsPerUnit,
                                  const TLabelWidth& width, double gap) {
    TAxisTicks ticks = LinearAxisTicks(low, high, step, decimalSeparator);
    if (!(pixelsPerUnit > 0.0) || !std::isfinite(pixelsPerUnit))
        return ticks;
    // Each widening at least doubles the step: a few dozen reach any range.
    for (int widening = 0; widening < 64 && ticks.positions.size() >= 2; ++widening) {
        double widest = 0.0;
        for (const std::string& label : ticks.labels)
            widest = std::max(widest, width(label));
        // Between its neighbours, and within its share of the whole axis
        // (the chart library elides a label wider than the axis's length
        // shared out among the labels and the axis's start).
        const double spacing = (ticks.positions[1] - ticks.positions[0]) * pixelsPerUnit;
        const double share = (high / 2 - low / 2) * 2 * pixelsPerUnit / static_cast<double>(ticks.positions.size() + 1);
        if (spacing >= widest + gap && share >= widest + gap)
            break;
        step = NiceNumber(step * 1.01, false); // 1 -> 2 -> 5 -> 10
        if (!std::isfinite(step))
            break;
        TAxisTicks wider = LinearAxisTicks(low, high, step, decimalSeparator);
        if (wider.positions.size() < 2)
            break; // two labels at least, to read the range by
        ticks = std::move(wider);
    }
    return ticks;
}

TAxisTicks LogAxisTicks(double lowLog10, double highLog10, char decimalSeparator, int maxLabels) {
    TAxisTicks ticks;
    for (const TLogTick& tick : LogTicks(lowLog10, highLog10, maxLabels)) {
        ticks.positions.push_back(tick.log10Value);
        ticks.labels.push_back(LogTickLabel(tick.mantissa, tick.exponent, decimalSeparator));
    }
    if (ticks.positions.size() >= 2)
        return ticks;
    // Zoomed into less than a mantissa step: label the values themselves.
    const double low = std::pow(10.0, lowLog10);
    const double high = std::pow(10.0, highLog10);
    TAxisTicks linear;
    if (std::isfinite(low) && std::isfinite(high) && low < high)
        linear = LinearAxisTicks(low, high, NiceTickStep(low, high), decimalSeparator);
    ticks = {};
    for (std::size_t i = 0; i < linear.labels.size(); ++i) {
        if (linear.positions[i] > 0.0) {
            ticks.positions.push_back(std::log10(linear.positions[i]));
            ticks.labels.push_back(linear.labels[i]);
        }
    }
    return ticks;
}

TTemperatureTicks TemperatureAxisTicks(double xLow, double xHigh) {
    std::vector<int> byX(std::size(kMarkedTemperatures));
    for (std::size_t i = 0; i < byX.size(); ++i)
        byX[i] = static_cast<int>(i);
    // Ascending x is descending temperature.
    std::sort(byX.begin(), byX.end(), [](int a, int b) { return kMarkedTemperatures[a] > kMarkedTemperatures[b]; });
    TTemperatureTicks marked;
    for (int rank : byX) {
        const double T = kMarkedTemperatures[rank];
        const double x = 1000.0 / T;
        if (x >= xLow && x <= xHigh) {
            marked.ticks.positions.push_back(x);
            marked.ticks.labels.push_back(std::to_string(static_cast<int>(T)));
            marked.rank.push_back(rank);
        }
    }
    return marked;
}
