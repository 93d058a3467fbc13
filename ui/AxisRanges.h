#pragma once

// The ranges and tick steps the charts' axes are given, worked out on plain
// numbers so they can be tested without a chart. No Qt here.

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
// finite). A single value gets a little room on each side. Spans the nice
// rounding cannot handle (near the limits of double) come back unrounded,
// with ticks 0.
TLinearRange NiceLinearRange(double min, double max);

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
// positive double (so within about ±324).
TDecadeRange DecadeRangeFor(double minLog10, double maxLog10);
