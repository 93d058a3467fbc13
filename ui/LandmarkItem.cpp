// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LandmarkItem.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "plot/LabelPlacement.h"
#include "ui/ChartFactory.h"
#include "ui/PlotRect.h"

namespace {

// Over the older runs and under the axes' lines (see TOlderRunsItem).
constexpr qreal kLandmarksZ = 2.6;
constexpr int kLandmarkPixelSize = 11;
constexpr double kLandmarkRoom = 30.0;
const QColor kLandmarkColour(90, 90, 90);

} // namespace

TLandmarkItem::TLandmarkItem(QGraphicsItem* parent) : QGraphicsItem(parent), font_(ChartFont(kLandmarkPixelSize)) {
    setZValue(kLandmarksZ);
    setAcceptedMouseButtons(Qt::NoButton);
    setVisible(false);
}

double TLandmarkItem::NameRoom() { return kLandmarkRoom; }

void TLandmarkItem::Set(std::vector<TLandmark> landmarks) {
    landmarks_ = std::move(landmarks);
    update();
}

void TLandmarkItem::AddTo(TDataExtent& extent) const {
    if (!Shown())
        return;
    for (const TLandmark& landmark : landmarks_)
        for (const TChartPoint& p : landmark.points)
            if (std::isfinite(p.y))
                extent.AddY(p.y);
}

void TLandmarkItem::Follow(const TPlotFrame& frame) {
    if (PlotRect(frame) != PlotRect(frame_))
        prepareGeometryChange();
    frame_ = frame;
    update();
}

QRectF TLandmarkItem::boundingRect() const {
    return PlotRect(frame_).adjusted(0, -kLandmarkPixelSize, kLandmarkRoom, 0);
}

void TLandmarkItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!frame_.Valid())
        return;
    const QRectF area = PlotRect(frame_);
    painter->save();
    QFont small = font_;
    small.setPixelSize(kLandmarkPixelSize * 3 / 4);
    const QFontMetricsF metrics(font_);
    // Each name where its line meets the plot's right edge (or ends short
    // of it), the names moved apart where lines lie close.
    std::vector<const TLandmark*> named;
    std::vector<double> wanted;
    for (const TLandmark& landmark : landmarks_) {
        if (landmark.points.empty())
            continue;
        QPolygonF line;
        for (const TChartPoint& p : landmark.points)
            line << QPointF(frame_.PixelX(p.x), frame_.PixelY(p.y));
        painter->setPen(QPen(kLandmarkColour, 1.0, landmark.dotted ? Qt::DotLine : Qt::DashLine));
        painter->setClipRect(area);
        painter->drawPolyline(line);
        painter->setClipping(false);
        const auto last = std::upper_bound(landmark.points.begin(), landmark.points.end(), frame_.xMax,
                                           [](double x, const TChartPoint& p) { return x < p.x; });
        if (last == landmark.points.begin())
            continue;
        const double y = frame_.PixelY(std::prev(last)->y);
        if (y < area.top() - 1 || y > area.bottom() + 1)
            continue;
        named.push_back(&landmark);
        wanted.push_back(y);
    }
    const double height = std::ceil(metrics.ascent()) + 1;
    const std::vector<double> placed = SpreadLabels(wanted, height, area.top(), area.bottom());
    painter->setPen(kLandmarkColour);
    const double left = area.right() + 4;
    for (std::size_t i = 0; i < named.size(); ++i) {
        const double baseline = placed[i] + metrics.ascent() / 2 - 1;
        painter->setFont(font_);
        painter->drawText(QPointF(left, baseline), named[i]->symbol);
        painter->setFont(small);
        painter->drawText(QPointF(left + metrics.horizontalAdvance(named[i]->symbol) + 0.5, baseline + 2),
                          named[i]->subscript);
    }
    painter->restore();
}
