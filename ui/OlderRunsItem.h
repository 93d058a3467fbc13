// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The older runs of a chart (all but the newest kNamedRuns), thin and pale,
// drawn under the named runs' line series. On the screen they are painted
// once into a picture of the plot area's device pixels, which a run that
// becomes older only adds its line to; a vector picture (SVG) gets the
// lines themselves. Each line lies exactly where it would be drawn on its
// own (plot/LineToDraw.h): the picture is drawn back through the painter's
// own transform, whatever the chart's place in the window.
//
// The picture is stale in one way only: when it is no longer a picture of
// what would be drawn now. It knows what it shows (where it was painted,
// the view, and each run in it at its stamp, shown or hidden) and compares
// that with the runs and the frame at every paint; nothing outside marks
// it stale.

#include <QGraphicsItem>
#include <QImage>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "plot/PlotFrame.h"

class TRunSet;

class TOlderRunsItem : public QGraphicsItem {
public:
    // Draws line line of runs.
    TOlderRunsItem(const TRunSet& runs, std::size_t line, QGraphicsItem* parent);

    // Where and how to draw from now on: the plot frame in the chart's
    // coordinates, how many device pixels a vector picture's lines are
    // thinned for per pixel, and whether they are thinned at all.
    void Follow(const TPlotFrame& frame, double pixelScale, bool thinning);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // Where the picture was painted and what view it shows.
    struct TPlace {
        QTransform device;
        TPlotFrame frame;
        bool thinning = true;
        friend bool operator==(const TPlace&, const TPlace&) = default;
    };
    // Whether the picture shows the older runs [0, older) as they would be
    // drawn at place, or a part of them that only lacks newer ones.
    bool Holds(const TPlace& place, std::size_t older) const;
    void DrawRuns(QPainter& painter, std::size_t from, std::size_t to, const TPlotFrame& thinningFrame) const;

    const TRunSet& runs_;
    std::size_t line_;
    TPlotFrame frame_;
    double pixelScale_ = 1.0;
    bool thinning_ = true;

    // The picture and what it shows: its place, and each run in it by its
    // stamp and whether it was shown.
    QImage picture_;
    std::optional<TPlace> place_;
    std::vector<std::pair<std::uint64_t, bool>> painted_;
};
