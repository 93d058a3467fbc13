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
#include "ShownChart.h"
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
                    // Thinned to the pixel columns, the drawn line may cut a
                    // sharp bend by a pixel; its antialiasing a pixel more.
                    astray += DistanceToLine(QPointF(x + 0.5, y + 0.5), line) > 2.0;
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

namespace {

// --------------------------------- the older run against itself alone

// How strongly a pixel is coloured: a run's ink, where white, the grey
// grid and the black axes have none.
int Chroma(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}); }

// Where a line crosses each pixel column of a rectangle of a picture: the
// middle of the column's coloured pixels, each counted by how coloured it
// is; nothing for a column without colour.
std::vector<std::optional<double>> ColumnMiddles(const QImage& image, const QRect& within) {
    std::vector<std::optional<double>> middles;
    for (int x = within.left(); x <= within.right(); ++x) {
        double weight = 0, sum = 0;
        for (int y = within.top(); y <= within.bottom(); ++y) {
            const int chroma = Chroma(image.pixel(x, y));
            if (chroma > 6) {
                weight += chroma;
                sum += chroma * (y + 0.5);
            }
        }
        middles.push_back(weight > 0 ? std::optional<double>(sum / weight) : std::nullopt);
    }
    return middles;
}

// Two charts side by side in one window, each at its own place in it, and
// each with the same nine runs, all but one hidden: the left one has the
// shown run first, an older run painted pale and thin under the others;
// the right one has it last, the newest, drawn as a line series of its
// own. Their axes, legends and plots are alike, so the older run's line on
// the screen is where the run's line alone is drawn, pixel column by
// pixel column.
class OlderRunAgainstItselfAlone : public ::testing::TestWithParam<TAxisScale> {
protected:
    OlderRunAgainstItselfAlone()
        : older({GetParam()}), alone({GetParam()}),
          olderChart(&olderView, older, 0, QStringLiteral("t"), QStringLiteral("y")),
          aloneChart(&aloneView, alone, 0, QStringLiteral("t"), QStringLiteral("y")) {
        olderView.setParent(&window);
        aloneView.setParent(&window);
        Place(QSize(513, 481));
        olderView.SetLineChart(&olderChart);
        aloneView.SetLineChart(&aloneChart);
        const bool log = GetParam() == TAxisScale::Logarithmic;
        // The shown run bends across the plot; the hidden ones, all alike,
        // stretch the axes above it.
        const auto shown = [log](double x) { return log ? 1e10 * std::exp(x / 9.0) : 0.2 + 0.6 * std::sin(x / 15.0); };
        const auto hidden = [log](double x) { return log ? 1e17 + 1e13 * x : 1.3 - x / 1000.0; };
        const auto append = [](TRunSet& runs, const auto& y) {
            runs.StartRun("run");
            for (int T = 10; T <= 1000; T += 10)
                runs.Append(0, 1000.0 / T, y(1000.0 / T));
        };
        append(older, shown);
        for (int run = 0; run < 8; ++run) {
            append(older, hidden);
            append(alone, hidden);
        }
        append(alone, shown);
        older.SetVisible(1, 9, false);
        alone.SetVisible(0, 8, false);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        Refresh();
    }

    // Both views size large, at their own places in the window.
    void Place(QSize size) {
        olderView.setGeometry(QRect(QPoint(37, 53), size));
        aloneView.setGeometry(QRect(QPoint(37 + size.width() + 29, 41), size));
        window.resize(2 * size.width() + 37 + 29 + 21, size.height() + 62);
    }

    void Refresh() {
        olderChart.Refresh();
        aloneChart.Refresh();
        QApplication::processEvents();
    }

    static QRect PlotOn(const TChartView& view, const TLineChart& chart) {
        const QRectF area = chart.Chart()->plotArea();
        return QRect(view.mapFromScene(chart.Chart()->mapToScene(area.topLeft())),
                     view.mapFromScene(chart.Chart()->mapToScene(area.bottomRight())));
    }

    void ExpectTheSameLine(const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(olderChart.SeriesOfRun(0), nullptr) << "the left chart's run is an older one";
        ASSERT_NE(aloneChart.SeriesOfRun(8), nullptr) << "the right chart's run is drawn by a series";
        ASSERT_EQ(olderChart.Chart()->plotArea(), aloneChart.Chart()->plotArea());
        const QRect plot = PlotOn(olderView, olderChart).adjusted(2, 2, -2, -2);
        ASSERT_EQ(plot, PlotOn(aloneView, aloneChart).adjusted(2, 2, -2, -2));
        const std::vector<std::optional<double>> pale = ColumnMiddles(OnScreen(olderView), plot);
        const std::vector<std::optional<double>> full = ColumnMiddles(OnScreen(aloneView), plot);
        int both = 0, onlyOne = 0, apart = 0;
        double worst = 0;
        for (std::size_t column = 0; column < pale.size(); ++column) {
            if (pale[column].has_value() != full[column].has_value()) {
                ++onlyOne;
                continue;
            }
            if (!pale[column])
                continue;
            ++both;
            const double distance = std::abs(*pale[column] - *full[column]);
            worst = std::max(worst, distance);
            apart += distance > 1.0;
        }
        EXPECT_GT(both, plot.width() * 9 / 10) << "columns the line crosses";
        EXPECT_LE(onlyOne, 2) << "columns where only one of the two is drawn";
        EXPECT_EQ(apart, 0) << "columns where the two lie more than a pixel apart, of " << both << " (at worst "
                            << worst << " px)";
    }

    // First, so that it goes last, after the views in it.
    QWidget window;
    TRunSet older;
    TRunSet alone;
    TChartView olderView;
    TChartView aloneView;
    TLineChart olderChart;
    TLineChart aloneChart;
};

TEST_P(OlderRunAgainstItselfAlone, IsDrawnWhereTheRunAloneIsDrawnAtEverySizeAndZoom) {
    ExpectTheSameLine("as laid out");

    Place(QSize(401, 352));
    QApplication::processEvents();
    ExpectTheSameLine("smaller");

    for (TLineChart* chart : {&olderChart, &aloneChart}) {
        const QRectF area = chart->Chart()->plotArea();
        chart->ZoomTo(QRectF(area.left() + area.width() / 5, area.top() + 3, area.width() / 2, area.height() - 9));
    }
    QApplication::processEvents();
    ASSERT_TRUE(olderChart.IsZoomed());
    ExpectTheSameLine("zoomed");
}

INSTANTIATE_TEST_SUITE_P(Scales, OlderRunAgainstItselfAlone,
                         ::testing::Values(TAxisScale::Logarithmic, TAxisScale::Linear), [](const auto& testCase) {
                             return std::string(testCase.param == TAxisScale::Logarithmic ? "Logarithmic" : "Linear");
                         });

} // namespace
