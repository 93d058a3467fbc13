// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/OlderRunsItem.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>

#include "plot/LineToDraw.h"
#include "plot/RunSet.h"
#include "plot/RunStyle.h"
#include "ui/ChartFactory.h"
#include "ui/PlotRect.h"

namespace {

// An older measurement's point, in pixels.
constexpr qreal kOlderMarkerRadius = 1.5;

// The chart library's stacking of what it draws: the grid at 2, the axes
// at 3, the series at 4. The older runs go over the grid and under the
// axes' lines.
constexpr qreal kOlderRunsZ = 2.5;

std::size_t OlderRuns(std::size_t runs) { return runs > kNamedRuns ? runs - kNamedRuns : 0; }

// frame with its plot area at area.
TPlotFrame Placed(TPlotFrame frame, const QRectF& area) {
    frame.left = area.left();
    frame.top = area.top();
    frame.width = area.width();
    frame.height = area.height();
    return frame;
}

} // namespace

TOlderRunsItem::TOlderRunsItem(const TRunSet& runs, std::size_t line, QGraphicsItem* parent)
    : QGraphicsItem(parent), runs_(runs), line_(line) {
    setZValue(kOlderRunsZ);
    setAcceptedMouseButtons(Qt::NoButton);
}

void TOlderRunsItem::Follow(const TPlotFrame& frame, double pixelScale, bool thinning) {
    if (PlotRect(frame) != PlotRect(frame_))
        prepareGeometryChange();
    frame_ = frame;
    pixelScale_ = pixelScale;
    thinning_ = thinning;
    update();
}

QRectF TOlderRunsItem::boundingRect() const { return PlotRect(frame_); }

bool TOlderRunsItem::Holds(const TPlace& place, std::size_t older) const {
    if (!place_ || !(*place_ == place) || painted_.size() > older)
        return false;
    for (std::size_t run = 0; run < painted_.size(); ++run)
        if (painted_[run] != std::pair(runs_.Stamp(run), runs_.Visible(run)))
            return false;
    return true;
}

void TOlderRunsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const std::size_t older = OlderRuns(runs_.Count());
    if (older == 0 || !frame_.Valid())
        return;
    const QRectF area = PlotRect(frame_);
    const QTransform device = painter->deviceTransform();
    const bool raster = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
    if (!raster || device.type() > QTransform::TxScale) {
        // A vector picture (SVG) gets the lines themselves.
        painter->save();
        painter->setClipRect(area, Qt::IntersectClip);
        const QRectF scaled(area.topLeft() * pixelScale_, area.size() * pixelScale_);
        DrawRuns(*painter, 0, older, Placed(frame_, scaled));
        painter->restore();
        return;
    }
    // The picture covers the device pixels of the plot area; the lines are
    // drawn into it exactly where they would be drawn directly.
    const QRectF deviceArea = device.mapRect(area);
    const QRect pixels = deviceArea.toAlignedRect();
    const TPlace place{device, frame_, thinning_};
    if (!Holds(place, older)) {
        picture_ = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
        place_ = place;
        painted_.clear();
    }
    if (painted_.size() < older) {
        QPainter onPicture(&picture_);
        onPicture.setRenderHints(painter->renderHints());
        onPicture.setTransform(device * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        onPicture.setClipRect(area);
        DrawRuns(onPicture, painted_.size(), older, Placed(frame_, deviceArea));
        for (std::size_t run = painted_.size(); run < older; ++run)
            painted_.emplace_back(runs_.Stamp(run), runs_.Visible(run));
    }
    // Back through the painter's own transform onto the same device pixels.
    // (Its device transform includes the chart's offset in the window, which
    // a painter on the window keeps even without a transform of its own.)
    painter->drawImage(device.inverted().mapRect(QRectF(pixels)), picture_);
}

void TOlderRunsItem::DrawRuns(QPainter& painter, std::size_t from, std::size_t to,
                              const TPlotFrame& thinningFrame) const {
    const std::size_t count = runs_.Count();
    QPolygonF polyline;
    for (std::size_t run = from; run < to; ++run) {
        if (!runs_.Visible(run))
            continue;
        painter.setPen(PenOf(RunStyle(run, count)));
        if (runs_.Drawing(run) == TRunDrawing::Markers) {
            // Small circles, pale as the older runs' lines are.
            painter.setBrush(painter.pen().color());
            for (const TChartPoint& p : MarkersToDraw(runs_.Plotted(run, line_), frame_))
                painter.drawEllipse(QPointF(frame_.PixelX(p.x), frame_.PixelY(p.y)), kOlderMarkerRadius,
                                    kOlderMarkerRadius);
            painter.setBrush(Qt::NoBrush);
            continue;
        }
        polyline.clear();
        for (const TChartPoint& p : LineToDraw(runs_.Plotted(run, line_), thinningFrame, thinning_))
            polyline << QPointF(frame_.PixelX(p.x), frame_.PixelY(p.y));
        painter.drawPolyline(polyline);
    }
}
