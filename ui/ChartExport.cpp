#include "ui/ChartExport.h"

#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "ui/LineChart.h"

namespace {

// Draws the view through painter with the line thinned for scale device
// pixels per pixel, and back to the screen's own thinning afterwards.
void PaintView(TLineChart& chart, QPainter& painter, double scale) {
    chart.SetPixelScale(scale);
    chart.View()->render(&painter);
    chart.SetPixelScale(1.0);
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
    // A device, a pipe or a folder under that name is not replaced by a file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool written = false;
    if (format == TImageFormat::Png) {
        written = RenderChartImage(chart, scale).save(&file, "PNG");
    } else {
        const QSize size = chart.View()->size();
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setResolution(96); // the size is written in mm: a browser's 96 dpi brings back the pixels
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(chart.View()->chart()->title().simplified());
        QPainter painter;
        written = painter.begin(&svg);
        if (written) {
            painter.setRenderHints(chart.View()->renderHints());
            PaintView(chart, painter, scale); // a vector picture, zoomed in later, wants the finer line
            written = painter.end();
        }
    }
    // QSaveFile buffers: a full disk may show only when the buffer is
    // flushed, and commit() would rename the short file over the old one.
    if (!written || file.error() != QFileDevice::NoError || !file.flush() || !file.commit()) {
        file.cancelWriting();
        return false;
    }
    return true;
}
