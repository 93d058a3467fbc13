// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's outer frame goes on a screen whose available area (the
// screen less its panels) is available: at stated where it fits there;
// moved inside the area where the stated size fits but not at the stated
// place; and where the stated size is larger than the area (a small
// screen, a large scale factor), as large as the area in that direction
// and at its edge, so that the title bar and its buttons are always on the
// screen. At a fractional scale factor (devicePixelRatio 1.5, say) the
// inside and the frame are each rounded to whole pixels of the screen, and
// together they can come out a pixel larger than the area: there, one
// pixel of the area is kept in hand on the right and at the bottom.
QRect PlaceFrame(const QRect& stated, const QRect& available, qreal devicePixelRatio = 1.0);

// Places a window by its outer frame, the way its size and place are
// stated: Qt sizes only the inside of a window, and the frame the window
// manager draws around it is known only once the window is on screen. The
// window shows first with the inside size it is given (less what the screen
// lacks); as soon as the frame is known, the inside shrinks by it so that
// the outer frame comes to PlaceFrame(outer, the screen's available area).
// That is done once: after it, the user moves and resizes the window as
// usual. A window smaller than stated keeps its controls where they are:
// its content scrolls (see MainWindow).
class TFramePlacement : public QObject {
public:
    // outer: the frame's place and size on the screen. insideUntilKnown:
    // the window's own size (menu bar included) for as long as the frame is
    // not known, or for good where there is none (offscreen).
    TFramePlacement(QWidget* window, const QRect& outer, const QSize& insideUntilKnown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The frame's place on the window's current screen.
    QRect Place() const;

    QWidget* window_;
    QRect outer_;
    bool done_ = false;
};
