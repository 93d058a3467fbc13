// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FramePlacement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

TFramePlacement::TFramePlacement(QWidget* window, const QRect& outer, const QSize& insideUntilKnown)
    : QObject(window), window_(window), outer_(outer) {
    window->resize(insideUntilKnown);
    // A window's position is that of its frame, so this one already holds
    // whatever frame the window manager draws.
    window->move(outer.topLeft());
    window->installEventFilter(this);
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
            window_->resize(outer_.size().shrunkBy(frame));
            if (window_->frameGeometry().topLeft() != outer_.topLeft())
                window_->move(outer_.topLeft());
        }
    }
    return QObject::eventFilter(watched, event);
}
