// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// NearestPointOnLine, the hit test behind the charts' hover tips, against
// a brute-force search over every point and every segment:
//   - when the line (a point or a segment) comes within the radius of the
//     mouse, a point is found, and it is a nearest point of the whole series
//     on screen, however far outside the mouse's column it lies;
//   - when it stays beyond the radius, or the mouse is outside the plot
//     area, none is.
// Distances within a few ulps of the radius may go either way.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "FuzzCheck.h"
#include "PlotInput.h"
#include "plot/NearestPoint.h"

namespace {

struct TPixel {
    double x, y;
};

double Distance(TPixel a, TPixel b) { return std::hypot(a.x - b.x, a.y - b.y); }

double DistanceToSegment(TPixel p, TPixel a, TPixel b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t = length > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    return Distance(p, {a.x + t * dx, a.y + t * dy});
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TPlotInput input(data, size);
    const TPlotFrame frame = input.Frame();
    const double radius = 1.0 + input.Unit() * 10.0;
    // The mouse anywhere from a little outside the plot area to inside it.
    const double px = frame.left - 20.0 + input.Unit() * (frame.width + 40.0);
    const double py = frame.top - 20.0 + input.Unit() * (frame.height + 40.0);
    const std::vector<TChartPoint> points = input.Points(frame);

    std::vector<TPixel> pixels;
    for (const TChartPoint& p : points) {
        pixels.push_back({frame.PixelX(p.x), frame.PixelY(p.y)});
        if (!std::isfinite(pixels.back().x) || !std::isfinite(pixels.back().y))
            return 0; // beyond what a screen can show: not a question the hit test answers
    }

    const std::optional<std::size_t> found = NearestPointOnLine(points, frame, px, py, radius);
    const bool inside =
        px >= frame.left && px <= frame.left + frame.width && py >= frame.top && py <= frame.top + frame.height;
    if (!inside || points.empty()) {
        FUZZ_CHECK(!found);
        return 0;
    }

    const TPixel mouse{px, py};
    double toLine = std::numeric_limits<double>::infinity();
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        nearest = std::min(nearest, Distance(mouse, pixels[i]));
        toLine = std::min(toLine, Distance(mouse, pixels[i]));
        if (i + 1 < pixels.size())
            toLine = std::min(toLine, DistanceToSegment(mouse, pixels[i], pixels[i + 1]));
    }
    const double slack = 1e-9 * std::max(1.0, radius);
    if (toLine < radius - slack)
        FUZZ_CHECK(found);
    if (toLine > radius + slack)
        FUZZ_CHECK(!found);
    if (found) {
        FUZZ_CHECK(*found < points.size());
        FUZZ_CHECK(Near(Distance(mouse, pixels[*found]), nearest));
    }
    return 0;
}
