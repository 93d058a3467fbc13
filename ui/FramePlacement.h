// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Places a window by its outer frame, the way its size and place are
// stated: Qt sizes only the inside of a window, and the frame the window
// manager draws around it is known only once the window is on screen. The
// window shows first with the inside size it is given; as soon as the
// frame is known, the inside shrinks by it so that the outer frame comes to
// the stated size at the stated place. That is done once: after it, the
// user moves and resizes the window as usual.
class TFramePlacement : public QObject {
public:
    // outer: the frame's place and size on the screen. insideUntilKnown:
    // the window's own size (menu bar included) for as long as the frame is
    // not known, or for good where there is none (offscreen).
    TFramePlacement(QWidget* window, const QRect& outer, const QSize& insideUntilKnown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QRect outer_;
    bool done_ = false;
};
