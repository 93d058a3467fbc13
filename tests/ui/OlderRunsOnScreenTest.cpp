// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The older runs' picture on the screen: each older run's pale line lies
// exactly where the same run's line would be drawn on its own, on every
// chart, at more than one size, after a tab switch and after a zoom. The
// window is read as the screen shows it (the window's own pixels, the
// chart at its place in it), not through a picture of the chart alone:
// the picture of the older runs once went to another place on the screen
// while every export of it was right.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

#include "ScreenPixels.h"
#include "WindowProbe.h"
#include "plot/PlottedPoint.h"
#include "ui/ChartView.h"
#include "ui/LineChart.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

// Ink of a red run, however pale: more red than green and blue.
bool PaleRed(QRgb p) { return qRed(p) - std::max(qGreen(p), qBlue(p)) > 10; }

double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

double DistanceToLine(const QPointF& p, const std::vector<QPointF>& line) {
    double best = INFINITY;
    for (std::size_t i = 1; i < line.size(); ++i)
        best = std::min(best, DistanceToSegment(p, line[i - 1], line[i]));
    return best;
}

struct OnScreenCase {
    const char* name;
    TSeries series;
};

void PrintTo(const OnScreenCase& c, std::ostream* out) { *out << c.name; }

const OnScreenCase kCharts[] = {
    {"Electrons", TSeries::Electrons},
    {"Holes", TSeries::Holes},
    {"FermiLevel", TSeries::FermiLevel},
};

// Nine runs: the first, the only older one, far from the other eight
// (which are all alike), and the eight hidden from the legend, so that
// the older run's pale line is the only red on the plot.
class OlderRunsOnScreen : public ::testing::TestWithParam<OnScreenCase> {
protected:
    OlderRunsOnScreen() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        for (int run = 0; run < 9; ++run) {
            ui.Edit1->setText(run == 0 ? QStringLiteral("20") : QStringLiteral("80"));
            ui.Edit2->setText(run == 0 ? QStringLiteral("1e14") : QStringLiteral("1e18"));
            ui.Button1->click();
        }
        for (std::size_t run = 1; run < 9; ++run)
            form.toggleLegendEntry(TLegendEntry::ForRun(run));
        ui.PageControl1->setCurrentIndex(static_cast<int>(IndexOf(GetParam().series)));
        QApplication::processEvents();
    }

    TChartView& View() const { return *ChartViewOf(ui, GetParam().series); }
    const TLineChart& Chart() const { return *View().LineChart(); }

    // Where run 0's line goes on the view, point by point, by the chart
    // library's own mapping of values to the plot: the run drawn alone.
    std::vector<QPointF> FirstRunOnTheView() const {
        const TLineChart& chart = Chart();
        std::vector<QPointF> line;
        for (const QPointF& p : DrawablePoints(chart, 0)) {
            const QPointF inChart = chart.Chart()->mapToPosition(
                QPointF(p.x() * chart.PlotScaleX(), p.y() * chart.PlotScaleY()), chart.Series());
            line.push_back(QPointF(View().mapFromScene(chart.Chart()->mapToScene(inChart))));
        }
        return line;
    }

    // The plot area on the view.
    QRect PlotOnTheView() const {
        const QRectF area = Chart().Chart()->plotArea();
        return QRect(View().mapFromScene(Chart().Chart()->mapToScene(area.topLeft())),
                     View().mapFromScene(Chart().Chart()->mapToScene(area.bottomRight())));
    }

    // The screen shows the older run's line where it would be drawn
    // alone: every red pixel on the plot lies on that line, and the line
    // has red pixels all along it.
    void ExpectOlderRunInPlace(const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(Chart().Runs().Count(), 9u);
        ASSERT_EQ(Chart().SeriesOfRun(0), nullptr) << "run 0 is an older run";
        const QImage screen = OnScreen(View());
        const std::vector<QPointF> line = FirstRunOnTheView();
        ASSERT_GE(line.size(), 2u);
        // Inside the plot, clear of its frame.
        const QRect plot = PlotOnTheView().adjusted(2, 2, -2, -2);

        int red = 0, astray = 0;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x)
                if (PaleRed(screen.pixel(x, y))) {
                    ++red;
                    astray += DistanceToLine(QPointF(x + 0.5, y + 0.5), line) > 1.5;
                }
        EXPECT_EQ(astray, 0) << "of " << red << " red pixels on the plot";

        // Along the line, every pixel it crosses inside the plot has red
        // within a pixel.
        int crossed = 0, bare = 0;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const QPointF a = line[i - 1], b = line[i];
            const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) * 2)));
            for (int s = 0; s <= steps; ++s) {
                const QPointF p = a + (b - a) * (static_cast<double>(s) / steps);
                const QPoint pixel(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
                if (!plot.contains(pixel))
                    continue;
                ++crossed;
                bool inked = false;
                for (int dy = -1; dy <= 1 && !inked; ++dy)
                    for (int dx = -1; dx <= 1 && !inked; ++dx)
                        inked = screen.valid(pixel.x() + dx, pixel.y() + dy)
                                && PaleRed(screen.pixel(pixel.x() + dx, pixel.y() + dy));
                bare += !inked;
            }
        }
        EXPECT_GT(crossed, 100);
        EXPECT_EQ(bare, 0) << "of " << crossed << " places along the line";
    }

    MainWindow form;
    Ui::MainWindow& ui = form.controls();
};

TEST_P(OlderRunsOnScreen, LieWhereTheirLinesWouldBeDrawnAtEverySizeTabAndZoom) {
    ExpectOlderRunInPlace("as laid out");

    // Smaller, and smaller again, within its page.
    View().resize(460, 430);
    ExpectOlderRunInPlace("smaller");
    View().resize(360, 330);
    ExpectOlderRunInPlace("smallest");

    ui.PageControl1->setCurrentWidget(ui.TabSheet4);
    QApplication::processEvents();
    ui.PageControl1->setCurrentIndex(static_cast<int>(IndexOf(GetParam().series)));
    ExpectOlderRunInPlace("after a tab switch");

    const QRectF area = Chart().Chart()->plotArea();
    View().LineChart()->ZoomTo(
        QRectF(area.left() + area.width() / 4, area.top() + 5, area.width() / 2, area.height() - 10));
    ASSERT_TRUE(Chart().IsZoomed());
    ExpectOlderRunInPlace("zoomed");
}

INSTANTIATE_TEST_SUITE_P(Charts, OlderRunsOnScreen, ::testing::ValuesIn(kCharts),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
