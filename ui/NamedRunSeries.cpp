// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NamedRunSeries.h"

#include <QChart>
#include <QGraphicsItem>
#include <QLineSeries>
#include <QScatterSeries>

#include <algorithm>

#include "plot/LineToDraw.h"
#include "plot/RunSet.h"
#include "ui/ChartFactory.h"

namespace {

// Between one series and the next in stacking order: eight of them stay
// below the legend.
constexpr qreal kSeriesRankZ = 0.01;

// A measured point's circle, in pixels across.
constexpr qreal kMarkerSize = 7.0;

} // namespace

QList<QPointF> ScaledForView(const std::vector<TChartPoint>& points, double xScale, double yScale) {
    QList<QPointF> scaled;
    scaled.reserve(static_cast<qsizetype>(points.size()));
    for (const TChartPoint& p : points)
        scaled.append(QPointF(p.x * xScale, p.y * yScale));
    return scaled;
}

TNamedRunSeries::TNamedRunSeries(QChart& chart, QAbstractAxis* x, QAbstractAxis* y) : chart_(chart), x_(x), y_(y) {
    // Added in order, so each is drawn over the ones before (Stack keeps
    // the newest run's line on top).
    for (std::size_t k = 0; k < kNamedRuns; ++k) {
        series_[k] = CreateRedLineSeries();
        AddToChart(series_[k], k);
    }
}

void TNamedRunSeries::AddToChart(QAbstractSeries* series, std::size_t slot) {
    // The items the chart library draws the series with, to stack them.
    const QList<QGraphicsItem*> before = chart_.childItems();
    chart_.addSeries(series);
    for (QGraphicsItem* item : chart_.childItems())
        if (!before.contains(item))
            items_[slot].push_back({item, item->zValue()});
    series->attachAxis(x_);
    series->attachAxis(y_);
}

QScatterSeries* TNamedRunSeries::Markers(std::size_t slot) {
    if (!markers_[slot]) {
        auto* markers = new QScatterSeries;
        markers->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        markers->setMarkerSize(kMarkerSize);
        markers_[slot] = markers;
        AddToChart(markers, slot);
        Restack();
    }
    return markers_[slot];
}

QScatterSeries* TNamedRunSeries::MarkersOfRun(const TRunSet& runs, std::size_t run) const {
    return SeriesOfRun(runs, run) && runs.Drawing(run) == TRunDrawing::Markers ? markers_[run % kNamedRuns] : nullptr;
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
    stack_ = order;
    Restack();
}

void TNamedRunSeries::Restack() {
    for (std::size_t rank = 0; rank < kNamedRuns; ++rank)
        for (auto& [item, z] : items_[stack_[rank]])
            item->setZValue(z + kSeriesRankZ * static_cast<double>(rank));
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
        const bool markers = wanted[k] && runs.Drawing(*wanted[k]) == TRunDrawing::Markers;
        if (markers_[k] && !markers) {
            if (markers_[k]->count() > 0)
                markers_[k]->clear();
            markersShown_[k] = {};
        }
        if (!wanted[k] || markers) {
            if (series->count() > 0)
                series->clear();
            shown = {};
            if (markers)
                ShowMarkers(runs, *wanted[k], line, drawing, k);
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

void TNamedRunSeries::ShowMarkers(const TRunSet& runs, std::size_t run, std::size_t line, const TLineDrawing& drawing,
                                  std::size_t slot) {
    QScatterSeries* markers = Markers(slot);
    const TRunStyle style = RunStyle(run, runs.Count());
    const QColor colour(style.colour.red, style.colour.green, style.colour.blue);
    if (markers->color() != colour) {
        markers->setColor(colour);
        markers->setBorderColor(colour);
    }
    const TPlotFrame& frame = drawing.frame;
    const std::array<double, 6> view{frame.xMin, frame.xMax, frame.yMin, frame.yMax, drawing.xScale, drawing.yScale};
    TContent& shown = markersShown_[slot];
    if (shown.run != run || shown.stamp != runs.Stamp(run) || shown.view != view) {
        markers->replace(ScaledForView(MarkersToDraw(runs.Plotted(run, line), frame), drawing.xScale, drawing.yScale));
        shown = {run, runs.Stamp(run), view, false};
    }
    if (markers->isVisible() != runs.Visible(run))
        markers->setVisible(runs.Visible(run));
}
