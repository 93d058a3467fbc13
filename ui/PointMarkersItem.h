// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The points of a chart's runs not to take at face value (a sweep's
// unsolved and rough points, plot/RunSet.h's flagged ones), each drawn as
// a hollow circle on its run's line, in the run's colour: over the lines,
// so that the line does not run through it, and under the legend. Only the
// runs drawn at full strength (the newest kNamedRuns, those the legend
// names) have markers: the older runs are a pale background of thin lines,
// which a thousand runs' markers would bury. A hidden run's markers go with
// its line; a point the chart cannot draw (not a number, or not positive on
// a logarithmic axis) has none. Being an item of the chart, the markers
// are in every picture of it.

#include <QGraphicsItem>

#include <cstddef>
#include <vector>

#include "plot/ChartPoint.h"
#include "plot/PlotFrame.h"

class TRunSet;

// A flagged point of a shown run as the chart draws it: the run, and the
// point in plotted units.
struct TMarkedPoint {
    std::size_t run = 0;
    TChartPoint plotted;
};

// Of line line of runs, the flagged points of the shown named runs inside
// frame's view, oldest run first.
std::vector<TMarkedPoint> MarkedPoints(const TRunSet& runs, std::size_t line, const TPlotFrame& frame);

class TPointMarkersItem : public QGraphicsItem {
public:
    // Draws the markers of line line of runs.
    TPointMarkersItem(const TRunSet& runs, std::size_t line, QGraphicsItem* parent);

    // The plot frame in the chart's coordinates, from now on.
    void Follow(const TPlotFrame& frame);

    // A marker's radius and the width of its ring [px].
    static constexpr double kRadius = 4.0;
    static constexpr double kRingWidth = 1.5;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    const TRunSet& runs_;
    std::size_t line_;
    TPlotFrame frame_;
};
