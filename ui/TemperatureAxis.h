// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// 「温度目盛を表示」: a second x axis along the top of a chart, in kelvin,
// over the same range as the 1000/T axis below it, marking the
// temperatures the books mark; where their labels would touch, the less
// important give way (plot/AxisTicks.h, plot/LabelPlacement.h).

#include <span>

class QCategoryAxis;
class QChart;
class QLineSeries;
class TChartAxes;

class TTemperatureAxis {
public:
    // The axis shares the x range of series with the axes' bottom one.
    TTemperatureAxis(QChart& chart, std::span<QLineSeries* const> series);

    void Show(bool on, const TChartAxes& axes);
    bool Shown() const { return axis_ != nullptr; }
    // Null while not shown.
    QCategoryAxis* Axis() const { return axis_; }
    // After the axes' ranges or the plot area changed: the same range as
    // the bottom axis, and the labels that have room there.
    void Follow(const TChartAxes& axes);

private:
    QChart& chart_;
    std::span<QLineSeries* const> series_;
    QCategoryAxis* axis_ = nullptr;
};
