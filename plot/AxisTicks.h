// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ticks of an axis and their labels, in plotted units (log10 of the
// values on a logarithmic axis).

#include <functional>
#include <string>
#include <vector>

#include "plot/AxisRanges.h"

struct TAxisTicks {
    std::vector<double> positions;
    std::vector<std::string> labels; // one per position
};

// Multiples of step within [low, high], labelled with the digits that tell
// them apart.
TAxisTicks LinearAxisTicks(double low, double high, double step, char decimalSeparator);

// The ticks of LinearAxisTicks, their step widened to the next 1-2-5 step
// until every label fits, with gap pixels to spare, both between its
// neighbours and within its share of the axis (its length over one more
// than the number of labels: what the chart library gives a label before
// it cuts it short), keeping two ticks at least. Labels are measured by
// width (in pixels) on an axis of pixelsPerUnit; an axis not laid out yet
// (pixelsPerUnit not above 0) takes the step as it is.
using TLabelWidth = std::function<double(const std::string& label)>;
TAxisTicks LinearAxisTicksThatFit(double low, double high, double step, char decimalSeparator, double pixelsPerUnit,
                                  const TLabelWidth& width, double gap = 20.0);

// The decades within [lowLog10, highLog10] in the "1.0e+16" picture, or
// their 1-2-5 (or whole) mantissas when zoomed in; where even those give
// fewer than two ticks, the values themselves labelled like a linear axis.
// At fewer than maxLabels decade steps (plot/AxisRanges.h).
TAxisTicks LogAxisTicks(double lowLog10, double highLog10, char decimalSeparator, int maxLabels = kMaxDecadeLabels);

// The temperatures an axis in kelvin marks, as the books draw it, most
// important first: the decades, then the rest.
inline constexpr double kMarkedTemperatures[] = {10, 100, 1000, 50, 20, 500, 200, 300};

// The marked temperatures whose places x = 1000/T lie within [xLow, xHigh],
// in ascending x, labelled with the whole number of kelvin ("1000"), each
// with its rank in kMarkedTemperatures.
struct TTemperatureTicks {
    TAxisTicks ticks;
    std::vector<int> rank;
};
TTemperatureTicks TemperatureAxisTicks(double xLow, double xHigh);
