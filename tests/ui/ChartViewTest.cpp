// The charts as a user handles them: hover tips, zooming and the context
// menu's pictures, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QMouseEvent>
#include <QToolTip>
#include <QValueAxis>

#include <cmath>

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
