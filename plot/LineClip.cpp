// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/LineClip.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// Halves: the difference of any two finite doubles is finite in halves.
double Half(double v) { return v / 2; }

// Clamps a grown box edge that ran past the largest double.
double Representable(double v) { return std::clamp(v, -DBL_MAX, DBL_MAX); }

struct TPiece {
    TChartPoint from;
    TChartPoint to;
};

// Liang–Barsky in halves: the part of a→b inside box, if any. Exact to
// about 1e-16 of the segment's length: for a segment not much longer than
// the box (see ClipSegment).
std::optional<TPiece> ClipNearSegment(const TChartPoint& a, const TChartPoint& b, const TClipBox& box) {
    const double dx = Half(b.x) - Half(a.x);
    const double dy = Half(b.y) - Half(a.y);
    double t0 = 0.0;
    double t1 = 1.0;
    // p·t <= q for each side, in halves.
    const std::pair<double, double> sides[] = {
        {-dx, Half(a.x) - Half(box.xMin)},
        {dx, Half(box.xMax) - Half(a.x)},
        {-dy, Half(a.y) - Half(box.yMin)},
        {dy, Half(box.yMax) - Half(a.y)},
    };
    for (const auto& [p, q] : sides) {
        if (p == 0.0) {
            if (q < 0.0)
                return std::nullopt; // parallel to this side and outside it
            continue;
        }
        const double t = q / p;
        if (p < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    const auto at = [&](double t) {
        return TChartPoint{std::clamp(2 * (Half(a.x) + t * dx), box.xMin, box.xMax),
                           std::clamp(2 * (Half(a.y) + t * dy), box.yMin, box.yMax)};
    };
    return TPiece{t0 == 0.0 ? a : at(t0), t1 == 1.0 ? b : at(t1)};
}

bool BoundsMeet(const TChartPoint& a, const TChartPoint& b, const TClipBox& box) {
    return std::max(a.x, b.x) >= box.xMin && std::min(a.x, b.x) <= box.xMax && std::max(a.y, b.y) >= box.yMin
           && std::min(a.y, b.y) <= box.yMax;
}

// Beyond this many box sizes, a segment is halved before it is cut: its
// parameter's rounding would otherwise move the cut by more than a pixel.
constexpr double kNearSegment = 1e6;

// Widens inside by the pieces of a→b inside box, which come in order from
// a to b: the first piece's start stays, the last one's end is kept.
void CollectPieces(const TChartPoint& a, const TChartPoint& b, const TClipBox& box, int depth,
                   std::optional<TPiece>& inside) {
    if (!BoundsMeet(a, b, box))
        return;
    const double span = std::max(std::fabs(Half(b.x) - Half(a.x)), std::fabs(Half(b.y) - Half(a.y)));
    const double boxSpan = std::max(Half(box.xMax) - Half(box.xMin), Half(box.yMax) - Half(box.yMin));
    if (depth == 0 || span <= kNearSegment * boxSpan) {
        if (const std::optional<TPiece> piece = ClipNearSegment(a, b, box)) {
            if (inside)
                inside->to = piece->to;
            else
                inside = piece;
        }
        return;
    }
    // The midpoint lies on the line to the precision of its own
    // coordinates, so the halves near the box are as exact as the box.
    const TChartPoint middle{Half(a.x) + Half(b.x), Half(a.y) + Half(b.y)};
    CollectPieces(a, middle, box, depth - 1, inside);
    CollectPieces(middle, b, box, depth - 1, inside);
}

// The part of a→b inside box, if any, for any finite ends: a long segment
// is halved, keeping only the halves that can reach the box, until its
// pieces are near enough to cut exactly. The part inside is one stretch of
// the line, from the first piece's start to the last one's end.
std::optional<TPiece> ClipSegment(const TChartPoint& a, const TChartPoint& b, const TClipBox& box) {
    std::optional<TPiece> inside;
    // Each halving of a span of at most 2 * DBL_MAX: some 2 100 reach the
    // least double.
    CollectPieces(a, b, box, 2200, inside);
    return inside;
}

// Where a point on the box's edge lies along it, counter-clockwise from
// the corner (xMin, yMin): 0 to 1 along the bottom, 1 to 2 up the right,
// 2 to 3 along the top, 3 to 4 down the left. A point off the edge counts
// at the side it is nearest.
double AlongEdge(const TChartPoint& p, const TClipBox& box) {
    const double fx = (Half(p.x) - Half(box.xMin)) / (Half(box.xMax) - Half(box.xMin));
    const double fy = (Half(p.y) - Half(box.yMin)) / (Half(box.yMax) - Half(box.yMin));
    const double distances[] = {fy, 1.0 - fx, 1.0 - fy, fx};
    const int side = static_cast<int>(std::min_element(std::begin(distances), std::end(distances)) - distances);
    switch (side) {
    case 0: return fx;
    case 1: return 1.0 + fy;
    case 2: return 2.0 + (1.0 - fx);
    default: return 3.0 + (1.0 - fy);
    }
}

TChartPoint Corner(int k, const TClipBox& box) {
    switch (((k % 4) + 4) % 4) {
    case 0: return {box.xMin, box.yMin};
    case 1: return {box.xMax, box.yMin};
    case 2: return {box.xMax, box.yMax};
    default: return {box.xMin, box.yMax};
    }
}

// The corners passed going the shorter way round the edge from a to b.
void WalkEdge(const TChartPoint& a, const TChartPoint& b, const TClipBox& box, std::vector<TChartPoint>& out) {
    const double from = AlongEdge(a, box);
    double to = AlongEdge(b, box);
    if (to - from > 2.0)
        to -= 4.0;
    else if (from - to > 2.0)
        to += 4.0;
    if (to > from) {
        for (int k = static_cast<int>(std::floor(from)) + 1; k < to; ++k)
            out.push_back(Corner(k, box));
    } else {
        for (int k = static_cast<int>(std::ceil(from)) - 1; k > to; --k)
            out.push_back(Corner(k, box));
    }
}

bool Inside(const TChartPoint& p, const TClipBox& box) {
    return p.x >= box.xMin && p.x <= box.xMax && p.y >= box.yMin && p.y <= box.yMax;
}

bool Same(const TChartPoint& a, const TChartPoint& b) { return a.x == b.x && a.y == b.y; }

} // namespace

TClipBox ClipBoxAround(double xLow, double xHigh, double yLow, double yHigh) {
    const double width = Half(xHigh) - Half(xLow); // half the width, finite
    const double height = Half(yHigh) - Half(yLow);
    return {Representable(xLow - 2 * width), Representable(xHigh + 2 * width), Representable(yLow - 2 * height),
            Representable(yHigh + 2 * height)};
}

std::vector<TChartPoint> ClipPolyline(const std::vector<TChartPoint>& points, const TClipBox& box) {
    std::vector<TChartPoint> out;
    if (points.size() == 1) {
        if (Inside(points.front(), box))
            out.push_back(points.front());
        return out;
    }
    out.reserve(points.size());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const std::optional<TPiece> piece = ClipSegment(points[i - 1], points[i], box);
        if (!piece)
            continue;
        if (out.empty()) {
            out.push_back(piece->from);
        } else if (!Same(out.back(), piece->from)) {
            WalkEdge(out.back(), piece->from, box, out);
            out.push_back(piece->from);
        }
        out.push_back(piece->to);
    }
    return out;
}
