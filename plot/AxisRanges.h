// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ranges and tick steps the charts' axes are given, worked out on plain
// numbers so they can be tested without a chart. No Qt here.

#include <vector>

// A linear axis: [low, high] in ticks equal steps (ticks counts both ends;
// 0 leaves the axis's tick count as it is).
struct TLinearRange {
    double low = 0.0;
    double high = 0.0;
    int ticks = 0;
    friend bool operator==(const TLinearRange&, const TLinearRange&) = default;
};

// A "nice" rounding of value to 1, 2 or 5 times a power of ten (Heckbert's
// loose labelling): round picks the nearest, otherwise the next above.
double NiceNumber(double value, bool round);

// About five ticks at nice steps around [min, max] (min <= max, both
// finite). A single value gets a little room on each side. The result is
// always finite and holds [min, max]: where a nice end would lie beyond the
// largest double, that end is the data's own (and ticks is 0).
TLinearRange NiceLinearRange(double min, double max);

// The step between the ticks of NiceLinearRange(min, max).
double NiceLinearStep(double min, double max);

// The nice step for about five ticks over [low, high] (low < high, finite),
// a range the user may have zoomed to rather than one of NiceLinearRange.
double NiceTickStep(double low, double high);

// The tick values k * step that lie in [low, high], in ascending order.
std::vector<double> LinearTicks(double low, double high, double step);

// A power of two to multiply values by before they are plotted, so that
// the span of [low, high] and every distance inside it stay finite (a chart
// works with max - min). 1 for every range short of the double limits.
double PlotScaleFor(double low, double high);

// A logarithmic axis drawn over log10 of the values: labels at every
// step-th decade from lowDecade to highDecade, at most kMaxDecadeLabels.
struct TDecadeRange {
    int lowDecade = 0;
    int highDecade = 0;
    int step = 1;
    friend bool operator==(const TDecadeRange&, const TDecadeRange&) = default;
};

// Beyond this many labels they step by 2, 5, 10, 20 ... decades: p spans
// some 280 decades and would otherwise print a label for every one.
inline constexpr int kMaxDecadeLabels = 15;

// The decades around [minLog10, maxLog10], finite values of log10 of a
// positive double (so within about ±324), labelled at fewer than maxLabels
// steps.
TDecadeRange DecadeRangeFor(double minLog10, double maxLog10, int maxLabels = kMaxDecadeLabels);

// A label of a logarithmic axis: mantissa × 10^exponent, mantissa 1 to 9.
struct TLogTick {
    int mantissa = 1;
    int exponent = 0;
    double log10Value = 0.0;
    friend bool operator==(const TLogTick&, const TLogTick&) = default;
};

// The labels of a logarithmic axis showing [lowLog10, highLog10]: the
// decades of DecadeRangeFor that fall inside; where fewer than two do (a
// view zoomed into a decade or two), 1, 2 and 5 times each power of ten;
// failing that, every whole mantissa.
std::vector<TLogTick> LogTicks(double lowLog10, double highLog10, int maxLabels = kMaxDecadeLabels);
