// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Turns a fuzzer's bytes into what a chart works with: a plot frame (where
// the plot area lies on screen and which values it shows) and a series of
// finite points in ascending x, some of them sharing an x, spread from well
// inside the frame to far outside it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "plot/ChartPoint.h"
#include "plot/PlotFrame.h"

class TPlotInput {
public:
    TPlotInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    bool Empty() const { return at_ >= size_; }

    // A number in [0, 1) from two bytes.
    double Unit() {
        const unsigned high = Byte();
        return (high * 256.0 + Byte()) / 65536.0;
    }

    // Any finite double, now and then: the extremes where arithmetic
    // overflows. Otherwise a value of everyday size.
    double Value() {
        if (Byte() % 8 == 0) {
            double raw = 0.0;
            std::uint8_t bytes[sizeof raw];
            for (std::uint8_t& b : bytes)
                b = Byte();
            std::memcpy(&raw, bytes, sizeof raw);
            return std::isfinite(raw) ? raw : 0.0;
        }
        return (Unit() - 0.5) * std::pow(10.0, static_cast<int>(Byte() % 40) - 20);
    }

    TPlotFrame Frame() {
        TPlotFrame frame;
        frame.left = Unit() * 100.0;
        frame.top = Unit() * 100.0;
        frame.width = 1.0 + Unit() * 1200.0;
        frame.height = 1.0 + Unit() * 900.0;
        frame.xMin = Value();
        frame.xMax = frame.xMin + std::fabs(Value()) + 1e-3;
        frame.yMin = Value();
        frame.yMax = frame.yMin + std::fabs(Value()) + 1e-3;
        return frame;
    }

    // Points across the frame's x range and beyond it, in ascending x.
    std::vector<TChartPoint> Points(const TPlotFrame& frame) {
        std::vector<TChartPoint> points;
        const double span = frame.xMax / 2 - frame.xMin / 2;
        double x = frame.xMin - span * Unit();
        while (!Empty() && points.size() < 20000) {
            const std::uint8_t step = Byte();
            if (step % 5 != 0) // every fifth point shares the last one's x
                x += span * (step / 255.0) * (step % 2 ? 0.001 : 0.05);
            const double y = frame.yMin + (frame.yMax / 2 - frame.yMin / 2) * 2 * (Unit() * 1.4 - 0.2);
            if (std::isfinite(x) && std::isfinite(y))
                points.push_back({x, y});
        }
        return points;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};
