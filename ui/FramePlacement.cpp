// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FramePlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// The start of a span of length size within [low, low + room): start where
// it fits, otherwise as near to it as the room allows, and at low when the
// span is as long as the room.
int Within(int start, int size, int low, int room) { return std::clamp(start, low, low + std::max(room - size, 0)); }

} // namespace

QRect PlaceFrame(const QRect& stated, const QRect& available, qreal devicePixelRatio) {
    if (available.isEmpty())
        return stated;
    QRect area = available;
    if (devicePixelRatio != std::floor(devicePixelRatio))
        area.adjust(0, 0, -1, -1);
    const QSize size = stated.size().boundedTo(area.size());
    return {Within(stated.x(), size.width(), area.x(), area.width()),
            Within(stated.y(), size.height(), area.y(), area.height()), size.width(), size.height()};
}

TFramePlacement::TFramePlacement(QWidget* window, const QRect& outer, const QSize& insideUntilKnown)
    : QObject(window), window_(window), outer_(outer) {
    // Until the frame is known, the inside gives up what the outer frame
    // lacks on this screen.
    const QRect place = Place();
    window->resize(insideUntilKnown - (outer.size() - place.size()));
    // A window's position is that of its frame, so this one already holds
    // whatever frame the window manager draws.
    window->move(place.topLeft());
    window->installEventFilter(this);
}

QRect TFramePlacement::Place() const {
    const QScreen* screen = window_->screen();
    if (screen == nullptr)
        return outer_;
    return PlaceFrame(outer_, screen->availableGeometry(), screen->devicePixelRatio());
}

bool TFramePlacement::eventFilter(QObject* watched, QEvent* event) {
    // The window manager takes the window on (and Qt learns the frame) in
    // the moves and resizes that follow its first showing.
    const QEvent::Type type = event->type();
    if (!done_ && watched == window_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
        const QWindow* handle = window_->windowHandle();
        const QMargins frame = handle ? handle->frameMargins() : QMargins();
        if (!frame.isNull()) {
            done_ = true;
            window_->removeEventFilter(this);
            const QRect place = Place();
            window_->resize(place.size().shrunkBy(frame));
            if (window_->frameGeometry().topLeft() != place.topLeft())
                window_->move(place.topLeft());
        }
    }
    return QObject::eventFilter(watched, event);
}
