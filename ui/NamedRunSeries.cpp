// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NamedRunSeries.h"

#include <QChart>
#include <QGraphicsItem>
#include <QLineSeries>

#include <algorithm>

#include "plot/LineToDraw.h"
#include "plot/RunSet.h"
#include "ui/ChartFactory.h"

namespace {

// Between one series and the next in stacking order: eight of them stay
// below the legend.
constexpr qreal kSeriesRankZ = 0.01;

} // namespace

QList<QPointF> ScaledForView(const std::vector<TChartPoint>& points, double xScale, double yScale) {
    QList<QPointF> scaled;
    scaled.reserve(static_cast<qsizetype>(points.size()));
    for (const TChartPoint& p : points)
        scaled.append(QPointF(p.x * xScale, p.y * yScale));
    return scaled;
}

TNamedRunSeries::TNamedRunSeries(QChart& chart, QAbstractAxis* x, QAbstractAxis* y) {
    // Added in order, so each is drawn over the ones before (Stack keeps
    // the newest run's line on top).
    for (std::size_t k = 0; k < kNamedRuns; ++k) {
        QLineSeries*& series = series_[k];
        series = CreateRedLineSeries();
        // The items the chart library draws the series with, to stack them.
        const QList<QGraphicsItem*> before = chart.childItems();
        chart.addSeries(series);
        for (QGraphicsItem* item : chart.childItems())
            if (!before.contains(item))
                items_[k].push_back({item, item->zValue()});
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

QLineSeries* TNamedRunSeries::SeriesOfRun(const TRunSet& runs, std::size_t run) const {
    const std::size_t count = runs.Count();
    const std::size_t firstNamed = count > kNamedRuns ? count - kNamedRuns : 0;
    return run >= firstNamed && run < count ? series_[run % kNamedRuns] : nullptr;
}

void TNamedRunSeries::Stack(const std::array<std::optional<std::size_t>, kNamedRuns>& runs) {
    // In the order of the runs, the newest on top; series without a run at
    // the bottom.
    std::array<std::size_t, kNamedRuns> order{};
    for (std::size_t k = 0; k < kNamedRuns; ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&runs](std::size_t a, std::size_t b) {
        return runs[a].value_or(0) + (runs[a] ? 1 : 0) < runs[b].value_or(0) + (runs[b] ? 1 : 0);
    });
    // The chart library draws series of equal stacking value in the order
    // they were added: each series' items are raised by its rank instead.
    if (order == stack_)
        return;
    for (std::size_t rank = 0; rank < kNamedRuns; ++rank)
        for (auto& [item, z] : items_[order[rank]])
            item->setZValue(z + kSeriesRankZ * static_cast<double>(rank));
    stack_ = order;
}

void TNamedRunSeries::Show(const TRunSet& runs, std::size_t line, const TLineDrawing& drawing) {
    const std::size_t count = runs.Count();
    std::array<std::optional<std::size_t>, kNamedRuns> wanted{};
    for (std::size_t run = count > kNamedRuns ? count - kNamedRuns : 0; run < count; ++run)
        wanted[run % kNamedRuns] = run;
    Stack(wanted);
    const TPlotFrame& frame = drawing.frame;
    const std::array<double, 6> view{frame.xMin, frame.xMax, frame.yMin, frame.yMax, drawing.xScale, drawing.yScale};
    for (std::size_t k = 0; k < kNamedRuns; ++k) {
        QLineSeries* series = series_[k];
        TContent& shown = shown_[k];
        if (!wanted[k]) {
            if (series->count() > 0)
                series->clear();
            shown = {};
            continue;
        }
        const std::size_t run = *wanted[k];
        const QPen pen = PenOf(RunStyle(run, count));
        if (series->pen() != pen)
            series->setPen(pen);
        const std::vector<TChartPoint>& plotted = runs.Plotted(run, line);
        // A thinned line follows the plot's width, which may have changed.
        const bool thin = ThinsLine(plotted.size(), frame, drawing.thinning);
        if (thin || shown.thinned || shown.run != run || shown.stamp != runs.Stamp(run) || shown.view != view) {
            series->replace(
                ScaledForView(LineToDraw(plotted, frame, drawing.thinning), drawing.xScale, drawing.yScale));
            shown = {run, runs.Stamp(run), view, thin};
        }
        if (series->isVisible() != runs.Visible(run))
            series->setVisible(runs.Visible(run));
    }
}
