// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Stretches of a chart's x axis shaded across the plot, under the lines:
// the temperatures a fit leaves out, so that the reader sees which
// measured points the fitted curve was not asked to follow.

#include <QGraphicsItem>

#include <utility>
#include <vector>

#include "plot/PlotFrame.h"

class TShadedRangeItem : public QGraphicsItem {
public:
    explicit TShadedRangeItem(QGraphicsItem* parent);

    // The stretches [from, to] of x, in plotted units; none to shade nothing.
    void Set(std::vector<std::pair<double, double>> stretches);
    const std::vector<std::pair<double, double>>& Stretches() const { return stretches_; }
    // The plot frame in the chart's coordinates, from now on.
    void Follow(const TPlotFrame& frame);
    // The rectangles painted, in the chart's coordinates: each stretch cut
    // to the plot area.
    std::vector<QRectF> Rectangles() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    std::vector<std::pair<double, double>> stretches_;
    TPlotFrame frame_;
};
