// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ticks of an axis and their labels, in plotted units (log10 of the
// values on a logarithmic axis).

#include <string>
#include <vector>

struct TAxisTicks {
    std::vector<double> positions;
    std::vector<std::string> labels; // one per position
};

// Multiples of step within [low, high], labelled with the digits that tell
// them apart.
TAxisTicks LinearAxisTicks(double low, double high, double step, char decimalSeparator);

// The decades within [lowLog10, highLog10] in the "1.0e+16" picture, or
// their 1-2-5 (or whole) mantissas when zoomed in; where even those give
// fewer than two ticks, the values themselves labelled like a linear axis.
TAxisTicks LogAxisTicks(double lowLog10, double highLog10, char decimalSeparator);
