// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TemperatureAxis.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLineSeries>

#include <vector>

#include "plot/AxisTicks.h"
#include "plot/LabelPlacement.h"
#include "ui/CategoryLabels.h"
#include "ui/ChartAxes.h"
#include "ui/ChartFactory.h"

namespace {

// Pixels kept free between two labels.
constexpr double kLabelGap = 6.0;

} // namespace

TTemperatureAxis::TTemperatureAxis(QChart& chart, std::span<QLineSeries* const> series)
    : chart_(chart), series_(series) {}

void TTemperatureAxis::Show(bool on, const TChartAxes& axes) {
    if (on == Shown())
        return;
    if (on) {
        axis_ = CreateLabelledAxis(QStringLiteral("T [K]"));
        axis_->setGridLineVisible(false);
        axis_->setMinorGridLineVisible(false);
        chart_.addAxis(axis_, Qt::AlignTop);
        // Attached to the lines it shares their x range with the bottom axis.
        for (QLineSeries* series : series_)
            series->attachAxis(axis_);
        Follow(axes);
    } else {
        // Hidden first: the chart library deletes the axis's drawing only
        // once the event loop comes round, and until then it would stay on
        // the chart (and in a picture made meanwhile).
        axis_->setVisible(false);
        for (QLineSeries* series : series_)
            series->detachAxis(axis_);
        chart_.removeAxis(axis_);
        axis_->deleteLater();
        axis_ = nullptr;
    }
}

void TTemperatureAxis::Follow(const TChartAxes& axes) {
    if (!axis_)
        return;
    SetAxisRange(axis_, axes.X()->min(), axes.X()->max());
    const TPlotFrame frame = axes.Frame(1.0);
    const TTemperatureTicks marked = TemperatureAxisTicks(frame.xMin, frame.xMax);
    const QFontMetricsF metrics(axis_->labelsFont());
    std::vector<double> centres, widths;
    for (std::size_t i = 0; i < marked.ticks.positions.size(); ++i) {
        centres.push_back(frame.PixelX(marked.ticks.positions[i]));
        widths.push_back(metrics.horizontalAdvance(QString::fromStdString(marked.ticks.labels[i])));
    }
    // Before the first layout the plot has no width: every label stays
    // until it has.
    const std::vector<bool> kept = frame.width > 0.0 ? LabelsKeptApart(centres, widths, marked.rank, kLabelGap)
                                                     : std::vector<bool>(centres.size(), true);
    TAxisTicks shown;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i]) {
            shown.positions.push_back(marked.ticks.positions[i]);
            shown.labels.push_back(marked.ticks.labels[i]);
        }
    SetCategories(axis_, shown, axes.ScaleX());
}
