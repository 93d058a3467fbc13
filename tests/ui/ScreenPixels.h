// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A widget as the screen shows it: the pixels of its window, grabbed from
// the screen, at the widget's place in the window. A picture of the widget
// alone (QWidget::grab, the exports) draws it at the origin and cannot see
// what depends on its place in the window.

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

inline QImage OnScreen(QWidget& widget) {
    QWidget* window = widget.window();
    // Until the layouts a change set off have settled and been painted.
    for (int turn = 0; turn < 5; ++turn)
        QApplication::processEvents();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    const QPixmap grabbed =
        window->screen()->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height());
    QImage image = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

// Ink of a run's line on the plot, however pale and thin: channels apart,
// where white and the light grey of the grid have them equal; or, for the
// black run, dark.
inline bool LineInk(QRgb p) {
    return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 12 || qGray(p) < 170;
}

// Whether a run's line crosses column x within two pixels of height y.
inline bool LineInkNear(const QImage& image, double x, double y) {
    const int column = static_cast<int>(std::floor(x));
    for (int row = static_cast<int>(std::floor(y)) - 2; row <= static_cast<int>(std::floor(y)) + 2; ++row)
        if (image.valid(column, row) && LineInk(image.pixel(column, row)))
            return true;
    return false;
}

// How many pixels two pictures of the same size differ in; all of them
// when their sizes differ.
inline long PixelsApart(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return static_cast<long>(std::max(a.width() * a.height(), b.width() * b.height()));
    long apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            apart += a.pixel(x, y) != b.pixel(x, y);
    return apart;
}
