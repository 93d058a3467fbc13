// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PointMarkersItem.h"

#include <QPainter>

#include <algorithm>

#include "plot/RunSet.h"
#include "plot/RunStyle.h"
#include "ui/ChartFactory.h"
#include "ui/PlotRect.h"

namespace {

// The chart library's stacking: the series at 4 (each named run's a
// hundredth above the one before, see TNamedRunSeries), the legend at 5.
constexpr qreal kMarkersZ = 4.5;

} // namespace

std::vector<TMarkedPoint> MarkedPoints(const TRunSet& runs, std::size_t line, const TPlotFrame& frame) {
    std::vector<TMarkedPoint> marked;
    const std::size_t count = runs.Count();
    for (std::size_t run = count > kNamedRuns ? count - kNamedRuns : 0; run < count; ++run) {
        if (!runs.Visible(run))
            continue;
        // Both in line order: each flag finds its point at or after the last.
        const std::vector<TChartPoint>& plotted = runs.Plotted(run, line);
        auto from = plotted.begin();
        for (double x : runs.Flagged(run)) {
            from = std::lower_bound(from, plotted.end(), x,
                                    [](const TChartPoint& p, double wanted) { return XBefore(p.x, wanted); });
            for (auto at = from; at != plotted.end() && at->x == x; ++at)
                if (frame.Shows(at->x, at->y))
                    marked.push_back({run, *at});
        }
    }
    return marked;
}

TPointMarkersItem::TPointMarkersItem(const TRunSet& runs, std::size_t line, QGraphicsItem* parent)
    : QGraphicsItem(parent), runs_(runs), line_(line) {
    setZValue(kMarkersZ);
    setAcceptedMouseButtons(Qt::NoButton);
}

void TPointMarkersItem::Follow(const TPlotFrame& frame) {
    if (PlotRect(frame) != PlotRect(frame_))
        prepareGeometryChange();
    frame_ = frame;
    update();
}

QRectF TPointMarkersItem::boundingRect() const {
    // A marker on the plot's edge reaches past it by its radius and ring.
    const double reach = kRadius + kRingWidth;
    return PlotRect(frame_).adjusted(-reach, -reach, reach, reach);
}

void TPointMarkersItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!frame_.Valid())
        return;
    const std::vector<TMarkedPoint> marked = MarkedPoints(runs_, line_, frame_);
    if (marked.empty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Filled with the plot's own white: the line does not show through.
    painter->setBrush(Qt::white);
    const std::size_t count = runs_.Count();
    for (const TMarkedPoint& point : marked) {
        const TRunStyle style = RunStyle(point.run, count);
        QPen pen = PenOf(style);
        pen.setWidthF(kRingWidth);
        painter->setPen(pen);
        painter->drawEllipse(QPointF(frame_.PixelX(point.plotted.x), frame_.PixelY(point.plotted.y)), kRadius, kRadius);
    }
    painter->restore();
}
