// The charts as a user handles them: hover tips, zooming and the context
// menu's pictures, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QMouseEvent>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>

#include "ui/ChartExport.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"

namespace {

// A view at the main window's chart size, shown and laid out.
struct ShownChart {
    TChartView view;
    TLineChart chart;
    ShownChart(TAxisScale scale, const TQuantity& quantity)
        : chart(&view, QStringLiteral("t"), QStringLiteral("y"), scale) {
        view.SetLineChart(&chart);
        chart.SetQuantity(quantity);
        view.resize(513, 481);
        view.show();
        QApplication::processEvents();
    }
    // Where the point (x, plotted y) is on the view's viewport.
    QPoint PixelOf(double x, double plottedY) const {
        const QPointF inChart = chart.Chart()->mapToPosition(
            QPointF(x * chart.PlotScaleX(), plottedY * chart.PlotScaleY()), chart.Series());
        return view.mapFromScene(chart.Chart()->mapToScene(inChart));
    }
    void MouseMove(QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
    }
};

TEST(ChartHover, NamesTheNearestPointsTemperatureAndValue) {
    ShownChart shown(TAxisScale::Logarithmic, {QStringLiteral("n"), QStringLiteral("cm^-3")});
    for (int T = 10; T <= 1000; T += 10)
        shown.chart.Append(1000.0 / T, T == 200 ? 1.234e16 : 1e10 * T);
    shown.chart.Refresh();
    QApplication::processEvents();
    shown.MouseMove(shown.PixelOf(5.0, std::log10(1.234e16)) + QPoint(1, 1));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("T = 200 K\nn = 1.23e+16 cm^-3"));
}

} // namespace

namespace {

// Red ink of the line: the only red on a chart, however faint.
bool Reddish(QRgb p) { return qRed(p) - std::max(qGreen(p), qBlue(p)) > 24; }
bool StrongRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 100 && qBlue(p) < 100; }

bool ReddishNear(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && Reddish(image.pixel(x + dx, y + dy)))
                return true;
    return false;
}

// Pixels drawn full red in a with no red within one pixel in b.
int PixelsOffTheOtherLine(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += StrongRed(a.pixel(x, y)) && !ReddishNear(b, x, y);
    return count;
}

// Pixels that differ where neither picture has any line within one pixel.
int DifferencesAwayFromLines(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) && !(ReddishNear(a, x, y) && ReddishNear(b, x, y));
    return count;
}

void ExpectSameDrawing(TLineChart& full, TLineChart& thinned) {
    const QImage a = RenderChartImage(full, 1.0).convertToFormat(QImage::Format_RGB32);
    const QImage b = RenderChartImage(thinned, 1.0).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(a.size(), b.size());
    // Antialiasing lets overdrawn edges darken, so the two may differ in
    // the shade of a line's edge, never in where a line is.
    EXPECT_EQ(PixelsOffTheOtherLine(a, b), 0);
    EXPECT_EQ(PixelsOffTheOtherLine(b, a), 0);
    EXPECT_EQ(DifferencesAwayFromLines(a, b), 0);
}

TEST(ChartThinning, DrawsTheSamePixelsAsEveryPoint) {
    // 300 runs of noisy data: 30 000 points, up to some 70 in a pixel column.
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 0.3);
    ShownChart full(TAxisScale::Logarithmic, {}), thinned(TAxisScale::Logarithmic, {});
    for (int run = 0; run < 300; ++run)
        for (int T = 10; T <= 1000; T += 10) {
            const double n = 1e16 / T * std::pow(10.0, noise(random));
            full.chart.Append(1000.0 / T, n);
            thinned.chart.Append(1000.0 / T, n);
        }
    full.chart.SetThinning(false);
    full.chart.Refresh();
    thinned.chart.Refresh();
    QApplication::processEvents();
    ASSERT_EQ(full.chart.Series()->count(), 30000);
    ASSERT_LT(thinned.chart.Series()->count(), 4000);

    ExpectSameDrawing(full.chart, thinned.chart);

    // Zoomed in, the columns are thinned again over the new range.
    const QRectF area = thinned.chart.Chart()->plotArea();
    const QRectF corner(area.left() + 5, area.top() + area.height() / 3, area.width() / 4, area.height() / 2);
    full.chart.ZoomTo(corner);
    thinned.chart.ZoomTo(corner);
    QApplication::processEvents();
    ASSERT_TRUE(thinned.chart.IsZoomed());
    ExpectSameDrawing(full.chart, thinned.chart);
}

} // namespace
