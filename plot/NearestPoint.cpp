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

// The points within radius of the mouse across, and one more on each side:
// the segments out to those cross the window too. [first, last], never
// empty for a non-empty series.
struct TWindow {
    std::size_t first = 0;
    std::size_t last = 0;
};

TWindow PointsAcross(std::span<const TChartPoint> points, const TPlotFrame& frame, double px, double radius) {
    const double xLow = frame.ValueX(px - radius);
    const double xHigh = frame.ValueX(px + radius);
    const auto from =
        std::lower_bound(points.begin(), points.end(), xLow, [](const TChartPoint& p, double x) { return p.x < x; });
    const auto to =
        std::upper_bound(points.begin(), points.end(), xHigh, [](double x, const TChartPoint& p) { return x < p.x; });
    const auto first = static_cast<std::size_t>(from - points.begin());
    const auto last = static_cast<std::size_t>(to - points.begin());
    return {first > 0 ? first - 1 : 0, std::min(last, points.size() - 1)};
}

// The nearest point found so far, on screen.
struct TNearest {
    std::size_t index = 0;
    double distance = std::numeric_limits<double>::infinity();
};

class THitTest {
public:
    THitTest(std::span<const TChartPoint> points, const TPlotFrame& frame, double px, double py)
        : points_(points), frame_(frame), mouse_{px, py} {}

    TPixel PixelOf(std::size_t i) const { return {frame_.PixelX(points_[i].x), frame_.PixelY(points_[i].y)}; }

    // Within the window: the nearest point, and how near the line comes.
    double NearestInWindow(const TWindow& window, TNearest& nearest) const {
        double toLine = std::numeric_limits<double>::infinity();
        for (std::size_t i = window.first; i <= window.last; ++i) {
            const TPixel at = PixelOf(i);
            const double d = Distance(mouse_, at);
            if (d < nearest.distance)
                nearest = {i, d};
            toLine = std::min(toLine, d);
            if (i < window.last)
                toLine = std::min(toLine, DistanceToSegment(mouse_, at, PixelOf(i + 1)));
        }
        return toLine;
    }

    // The nearest point may lie beyond the window when the line is steep:
    // goes on outwards from the window while a point can still be closer
    // across alone.
    void SearchOutwards(const TWindow& window, TNearest& nearest) const {
        for (std::size_t i = window.first; i > 0;)
            if (!CloserOrDone(--i, nearest))
                break;
        for (std::size_t i = window.last + 1; i < points_.size(); ++i)
            if (!CloserOrDone(i, nearest))
                break;
    }

private:
    // Takes point i if it is nearer; false once none further out can be.
    bool CloserOrDone(std::size_t i, TNearest& nearest) const {
        const TPixel at = PixelOf(i);
        if (std::fabs(at.x - mouse_.x) >= nearest.distance)
            return false;
        if (const double d = Distance(mouse_, at); d < nearest.distance)
            nearest = {i, d};
        return true;
    }

    std::span<const TChartPoint> points_;
    const TPlotFrame& frame_;
    TPixel mouse_;
};

} // namespace

std::optional<std::size_t> NearestPointOnLine(std::span<const TChartPoint> points, const TPlotFrame& frame, double px,
                                              double py, double radius) {
    if (points.empty() || !frame.Valid())
        return std::nullopt;
    if (px < frame.left || px > frame.left + frame.width || py < frame.top || py > frame.top + frame.height)
        return std::nullopt;

    const THitTest hit(points, frame, px, py);
    const TWindow window = PointsAcross(points, frame, px, radius);
    TNearest nearest;
    if (!(hit.NearestInWindow(window, nearest) <= radius))
        return std::nullopt;
    hit.SearchOutwards(window, nearest);
    return nearest.index;
}
