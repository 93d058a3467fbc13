// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ShadedRangeItem.h"

#include <QPainter>

#include <algorithm>

namespace {

// Over the plot area's white background (the chart library's 0), under its
// grid (2), the older runs (2.5) and the series.
constexpr qreal kShadeZ = 1.5;
const QColor kShade(128, 128, 128, 48);

} // namespace

TShadedRangeItem::TShadedRangeItem(QGraphicsItem* parent) : QGraphicsItem(parent) {
    setZValue(kShadeZ);
    setAcceptedMouseButtons(Qt::NoButton);
}

void TShadedRangeItem::Set(std::vector<std::pair<double, double>> stretches) {
    prepareGeometryChange();
    stretches_ = std::move(stretches);
    update();
}

void TShadedRangeItem::Follow(const TPlotFrame& frame) {
    if (frame == frame_)
        return;
    prepareGeometryChange();
    frame_ = frame;
    update();
}

std::vector<QRectF> TShadedRangeItem::Rectangles() const {
    std::vector<QRectF> rectangles;
    if (!frame_.Valid())
        return rectangles;
    for (const auto& [from, to] : stretches_) {
        const double low = std::max(std::min(from, to), frame_.xMin);
        const double high = std::min(std::max(from, to), frame_.xMax);
        if (!(low < high))
            continue;
        const double left = frame_.PixelX(low), right = frame_.PixelX(high);
        rectangles.emplace_back(QPointF(left, frame_.top), QPointF(right, frame_.top + frame_.height));
    }
    return rectangles;
}

QRectF TShadedRangeItem::boundingRect() const { return QRectF(frame_.left, frame_.top, frame_.width, frame_.height); }

void TShadedRangeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(kShade);
    for (const QRectF& rectangle : Rectangles())
        painter->drawRect(rectangle);
    painter->restore();
}
