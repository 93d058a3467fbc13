// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pictures of a chart against the chart on the screen: every export (PNG at
// 1x, 2x and 3x, the clipboard's at those scales, the SVG drawn at 1x and
// 2x), scaled to the view's size, must agree with what the view shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "ui/ChartExport.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"

// How far apart two pictures of the same chart are, after the larger has
// been scaled down to the smaller's size: the mean difference of the colour
// channels (0 to 1), and the share of pixels where some channel is off by
// more than a third of its range. Antialiasing and text drawn at another
// size leave a little of both; a picture of a different part of the chart
// leaves a lot.
struct PictureDifference {
    double mean = 1.0;
    double farShare = 1.0;
};

inline PictureDifference DifferenceAtSize(QImage a, QImage b) {
    a.setDevicePixelRatio(1.0);
    b.setDevicePixelRatio(1.0);
    if (a.size() != b.size()) {
        if (a.width() < b.width())
            std::swap(a, b);
        a = a.scaled(b.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    a = a.convertToFormat(QImage::Format_RGB32);
    b = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    long far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int dr = std::abs(qRed(p) - qRed(q)), dg = std::abs(qGreen(p) - qGreen(q)),
                      db = std::abs(qBlue(p) - qBlue(q));
            sum += (dr + dg + db) / (3.0 * 255.0);
            far += std::max({dr, dg, db}) > 85;
        }
    const double pixels = static_cast<double>(a.width()) * a.height();
    return {sum / pixels, static_cast<double>(far) / pixels};
}

// Agreement but for antialiasing and the finer type of a larger picture.
inline ::testing::AssertionResult Agree(const PictureDifference& d) {
    const bool agree = d.mean < 0.01 && d.farShare < 0.01;
    return (agree ? ::testing::AssertionSuccess() : ::testing::AssertionFailure())
           << "mean difference " << d.mean << ", far apart " << d.farShare;
}

// The picture drawn at scale times its view box, on a transparent ground
// that shows black wherever the picture leaves it bare.
inline QImage DrawnSvg(const QString& path, double scale) {
    QSvgRenderer renderer(path);
    QImage drawn(renderer.viewBox().size() * scale, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    return drawn;
}

// Every picture of the view's chart, at every scale, agrees with the view
// as it is on the screen. Writes its files into dir.
inline void ExpectEveryPictureAsOnScreen(TChartView& view, const QTemporaryDir& dir) {
    TLineChart& chart = *view.LineChart();
    const QImage screen = view.grab().toImage();
    ASSERT_EQ(screen.size(), view.size());
    for (double scale : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        const QString png = dir.filePath(QStringLiteral("chart-%1x.png").arg(scale));
        ASSERT_TRUE(WriteChartImage(chart, png, TImageFormat::Png, scale));
        const QImage image(png);
        ASSERT_EQ(image.size(), view.size() * scale);
        EXPECT_TRUE(Agree(DifferenceAtSize(image, screen)));
        // The clipboard's picture on a screen of that many device pixels.
        EXPECT_TRUE(Agree(DifferenceAtSize(RenderChartImage(chart, scale), screen)));
    }
    const QString svg = dir.filePath(QStringLiteral("chart.svg"));
    ASSERT_TRUE(WriteChartImage(chart, svg, TImageFormat::Svg, 1.0));
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        EXPECT_TRUE(Agree(DifferenceAtSize(DrawnSvg(svg, scale), screen)));
    }
    QApplication::clipboard()->clear();
    view.CopyImage();
    EXPECT_TRUE(Agree(DifferenceAtSize(QApplication::clipboard()->image(), screen)));
}
