// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a chart's plot area lies in pixels and which values it shows, for
// the pure functions that work in screen terms (decimation, hit tests).

struct TPlotFrame {
    // The axes' ranges, in the units the points are plotted in.
    double xMin = 0.0;
    double xMax = 1.0;
    double yMin = 0.0;
    double yMax = 1.0;
    // The plot area, in pixels of whatever is drawn on (a window or an image).
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    friend bool operator==(const TPlotFrame&, const TPlotFrame&) = default;

    bool Valid() const { return xMin < xMax && yMin < yMax && width > 0.0 && height > 0.0; }
    // Whether a point at (x, y) lies within the axes' ranges, their ends included.
    bool Shows(double x, double y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }

    // Each difference is taken of halves, so that ranges reaching the double
    // limits never overflow on the way.
    double PixelX(double x) const { return left + (x / 2 - xMin / 2) / (xMax / 2 - xMin / 2) * width; }
    double PixelY(double y) const { return top + (yMax / 2 - y / 2) / (yMax / 2 - yMin / 2) * height; }
    double ValueX(double pixel) const {
        const double half = (pixel - left) / width * (xMax / 2 - xMin / 2);
        return xMin + half + half;
    }
    double ValueY(double pixel) const {
        const double half = (pixel - top) / height * (yMax / 2 - yMin / 2);
        return yMax - half - half;
    }
};
