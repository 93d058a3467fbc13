// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ChartExport.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGraphicsLayout>
#include <QPainter>
#include <QSvgGenerator>

#include "results/SafeFileWrite.h"
#include "ui/LineChart.h"

namespace {

// Lays the chart out at once, before it is drawn.
void LayOutNow(QChart& chart) {
    if (QGraphicsLayout* layout = chart.layout()) {
        layout->invalidate();
        layout->activate();
    }
}

// Draws the view through painter with the line thinned for scale device
// pixels per pixel, and back to the screen's own thinning afterwards. A
// picture carries the model its shown runs share under its title, so that
// no figure hides the model it shows, and its legend names the shown runs
// alone (TLineChart::SetPictureMode); the screen keeps the plain title and
// names every run.
void PaintView(TLineChart& chart, QPainter& painter, double scale) {
    chart.SetPictureMode(true);
    LayOutNow(*chart.Chart());
    chart.SetPixelScale(scale);
    // The whole view into a rectangle of the view's own size: left to
    // itself, render() fills the device's rectangle in device pixels, which
    // on a picture of scale device pixels per pixel is scale times too
    // large, and only the top-left part of the chart would be in it.
    QChartView* view = chart.View();
    view->render(&painter, QRectF(QPointF(0, 0), QSizeF(view->size())), view->viewport()->rect());
    chart.SetPixelScale(1.0);
    chart.SetPictureMode(false);
    LayOutNow(*chart.Chart());
}

} // namespace

QImage RenderChartImage(TLineChart& chart, double scale) {
    const QSize size = chart.View()->size();
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(chart.View()->palette().window().color());
    QPainter painter(&image);
    painter.setRenderHints(chart.View()->renderHints());
    PaintView(chart, painter, scale);
    painter.end();
    return image;
}

bool WriteChartImage(TLineChart& chart, const QString& path, TImageFormat format, double scale) {
    // The picture is made in memory and written like a result file: beside
    // the target, in full, then renamed over it, and never onto a device,
    // a pipe or a folder.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    bool made = false;
    if (format == TImageFormat::Png) {
        made = RenderChartImage(chart, scale).save(&bytes, "PNG");
    } else {
        const QSize size = chart.View()->size();
        QSvgGenerator svg;
        svg.setOutputDevice(&bytes);
        svg.setSize(size);
        svg.setResolution(96); // the size is written in mm: a browser's 96 dpi brings back the pixels
        svg.setViewBox(QRect(QPoint(0, 0), size));
        // The generator writes the title into the XML as it is.
        svg.setTitle(chart.Title().simplified().toHtmlEscaped());
        QPainter painter;
        made = painter.begin(&svg);
        if (made) {
            // The ground around the chart, as the screen and a PNG have it.
            painter.fillRect(QRect(QPoint(0, 0), size), chart.View()->palette().window());
            painter.setRenderHints(chart.View()->renderHints());
            PaintView(chart, painter, scale); // a vector picture, zoomed in later, wants the finer line
            made = painter.end();
        }
    }
    if (!made)
        return false;
    const QByteArray& data = bytes.data();
    const TWriteAttempt saved =
        WriteFileReplacing(QFile::encodeName(path).toStdString(),
                           std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    return saved.outcome == TWriteOutcome::Written;
}
