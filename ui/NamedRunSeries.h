// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The newest kNamedRuns runs of a chart as the chart library's line series,
// each in its run's colour, drawn on top of each other in order, the
// newest last. Run r keeps series r mod kNamedRuns while it is named, so a
// new run changes the points of one series alone (each change makes the
// chart library work out the line's outline anew, and that is most of a
// press). Each line is given as plot/LineToDraw.h draws it: thinned where
// it is dense, cut to the view. A run drawn as markers (a measurement) is
// shown by a scatter series of the same slot instead, made when first
// needed: its points inside the view, as filled circles in its colour.

#include <QList>
#include <QPointF>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "plot/ChartPoint.h"
#include "plot/PlotFrame.h"
#include "plot/RunStyle.h"

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QGraphicsItem;
class QLineSeries;
class QScatterSeries;
class TRunSet;

// How a chart draws its lines now: the frame in device pixels the lines
// are thinned for, whether they are thinned at all, and the factors the
// view's values carry (see TChartAxes).
struct TLineDrawing {
    TPlotFrame frame;
    bool thinning = true;
    double xScale = 1.0;
    double yScale = 1.0;
};

class TNamedRunSeries {
public:
    // Adds the series to chart, on the two axes.
    TNamedRunSeries(QChart& chart, QAbstractAxis* x, QAbstractAxis* y);

    // Shows line line of the newest runs as drawing says; a series whose
    // run, points and view are as they were is left alone.
    void Show(const TRunSet& runs, std::size_t line, const TLineDrawing& drawing);

    // Run r's series (null for an older run), the first being the line of
    // a chart with a single run.
    QLineSeries* SeriesOfRun(const TRunSet& runs, std::size_t run) const;
    // The markers of a run drawn as markers (null for any other, or an
    // older one).
    QScatterSeries* MarkersOfRun(const TRunSet& runs, std::size_t run) const;
    const std::array<QLineSeries*, kNamedRuns>& Series() const { return series_; }

private:
    // What a series shows: a run's line at a stamp, cut to a view (and
    // thinned for a plot area, which may have changed since).
    struct TContent {
        std::optional<std::size_t> run;
        std::uint64_t stamp = 0;
        std::array<double, 6> view{}; // the ranges and the factors
        bool thinned = false;
    };
    void Stack(const std::array<std::optional<std::size_t>, kNamedRuns>& runs);
    QScatterSeries* Markers(std::size_t slot);
    void ShowMarkers(const TRunSet& runs, std::size_t run, std::size_t line, const TLineDrawing& drawing,
                     std::size_t slot);
    // The items the chart library draws a series added to it with.
    void AddToChart(QAbstractSeries* series, std::size_t slot);
    void Restack();

    QChart& chart_;
    QAbstractAxis* x_;
    QAbstractAxis* y_;
    std::array<QLineSeries*, kNamedRuns> series_{};
    std::array<QScatterSeries*, kNamedRuns> markers_{};
    std::array<TContent, kNamedRuns> markersShown_{};
    std::array<TContent, kNamedRuns> shown_{};
    // The series in the order the chart draws them, bottom first, and the
    // items it draws each with, with their own stacking values.
    std::array<std::size_t, kNamedRuns> stack_{0, 1, 2, 3, 4, 5, 6, 7};
    std::array<std::vector<std::pair<QGraphicsItem*, qreal>>, kNamedRuns> items_;
};

// Points in plotted units as the view's values.
QList<QPointF> ScaledForView(const std::vector<TChartPoint>& points, double xScale, double yScale);
