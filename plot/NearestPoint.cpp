// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/NearestPoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct TPixel {
    double x, y;
};

double Distance(TPixel a, TPixel b) { return std::hypot(a.x - b.x, a.y - b.y); }

// From p to the segment a-b, all in pixels.
double DistanceToSegment(TPixel p, TPixel a, TPixel b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return Distance(p, {a.x + t * dx, a.y + t * dy});
}

} // namespace

std::optional<std::size_t> NearestPointOnLine(std::span<const TChartPoint> points, const TPlotFrame& frame, double px,
                                              double py, double radius) {
    if (points.empty() || !frame.Valid())
        return std::nullopt;
    if (px < frame.left || px > frame.left + frame.width || py < frame.top || py > frame.top + frame.height)
        return std::nullopt;

    const TPixel mouse{px, py};
    const auto pixelOf = [&](std::size_t i) { return TPixel{frame.PixelX(points[i].x), frame.PixelY(points[i].y)}; };
    const auto byX = [](const TChartPoint& p, double x) { return p.x < x; };

    // The points within radius of the mouse across, and one more on each
    // side: the segments out to those cross the window too.
    const double xLow = frame.ValueX(px - radius);
    const double xHigh = frame.ValueX(px + radius);
    std::size_t first =
        static_cast<std::size_t>(std::lower_bound(points.begin(), points.end(), xLow, byX) - points.begin());
    std::size_t last = static_cast<std::size_t>(
        std::upper_bound(points.begin(), points.end(), xHigh, [](double x, const TChartPoint& p) { return x < p.x; })
        - points.begin());
    first = first > 0 ? first - 1 : 0;
    last = std::min(last, points.size() - 1);

    double toLine = std::numeric_limits<double>::infinity();
    double best = std::numeric_limits<double>::infinity();
    std::size_t nearest = first;
    for (std::size_t i = first; i <= last; ++i) {
        const TPixel at = pixelOf(i);
        const double d = Distance(mouse, at);
        if (d < best) {
            best = d;
            nearest = i;
        }
        toLine = std::min(toLine, d);
        if (i < last)
            toLine = std::min(toLine, DistanceToSegment(mouse, at, pixelOf(i + 1)));
    }
    if (!(toLine <= radius))
        return std::nullopt;

    // The nearest point may lie beyond the window when the line is steep:
    // go on outwards while a point can still be closer across alone. False
    // once none further out can be.
    const auto closerOutward = [&](std::size_t i) {
        const TPixel at = pixelOf(i);
        if (std::fabs(at.x - px) >= best)
            return false;
        if (const double d = Distance(mouse, at); d < best) {
            best = d;
            nearest = i;
        }
        return true;
    };
    for (std::size_t i = first; i > 0;)
        if (!closerOutward(--i))
            break;
    for (std::size_t i = last + 1; i < points.size(); ++i)
        if (!closerOutward(i))
            break;
    return nearest;
}
