// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A measurement on a chart: its points as markers with no line between
// them, its legend entry's sample a marker, among the older runs too; and
// the temperatures a fit leaves out, shaded. Read from the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScatterSeries>

#include "ScreenPixels.h"
#include "ShownChart.h"

namespace {

const TQuantity kElectronDensity{"n", "cm^-3"};

bool White(QRgb p) { return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245; }

// The view's pixel of a point in plotted units.
QRgb PixelAt(const QImage& image, const ShownChart& shown, double x, double plottedY) {
    const QPoint at = shown.PixelOf(x, plottedY);
    return image.pixel(at);
}

// A measurement of three points far apart on a log chart, and a computed
// line beside it, as a fit leaves them.
struct MeasuredAndFitted : ShownChart {
    MeasuredAndFitted() : ShownChart(TAxisScale::Logarithmic, kElectronDensity) {
        runs.StartRun("n.txt", {}, TRunDrawing::Markers);
        Append(2.0, 1e15);
        Append(10.0, 1e16);
        Append(18.0, 1e15);
        StartRun(QStringLiteral("fit"));
        for (double x = 1.0; x <= 19.0; x += 0.5)
            Append(x, 1e14);
        chart.Refresh();
    }
};

TEST(ChartMarkers, AMeasurementIsDrawnAsMarkersWithNoLineBetweenThem) {
    MeasuredAndFitted shown;
    const QImage image = OnScreen(shown.view);
    for (const double x : {2.0, 10.0, 18.0}) {
        SCOPED_TRACE(x);
        const double y = x == 10.0 ? 16.0 : 15.0;
        EXPECT_TRUE(LineInk(PixelAt(image, shown, x, y))) << "no marker at the point";
    }
    // Halfway between two markers, where a line joining them would run.
    EXPECT_TRUE(White(PixelAt(image, shown, 6.0, 15.5)));
    EXPECT_TRUE(White(PixelAt(image, shown, 14.0, 15.5)));
    // The fitted line is drawn all along.
    EXPECT_TRUE(LineInk(PixelAt(image, shown, 6.0, 14.0)));
    // The markers are the scatter series' points; the run's line series has none.
    ASSERT_NE(shown.chart.SeriesOfRun(0), nullptr);
    EXPECT_EQ(shown.chart.SeriesOfRun(0)->count(), 0);
    EXPECT_EQ(shown.chart.DrawnLine(0).size(), 3);
}

// The legend names the file; its sample is a marker: ink at the middle of
// the sample, none at its ends, where a line's would be.
TEST(ChartMarkers, TheLegendsSampleIsAMarker) {
    MeasuredAndFitted shown;
    ASSERT_TRUE(shown.chart.LegendShown());
    EXPECT_EQ(shown.chart.LegendTexts().front(), QStringLiteral("n.txt"));
    const QImage image = OnScreen(shown.view);
    const QRectF measured = shown.chart.LegendEntryRect(TLegendEntry::ForRun(0));
    const QRectF fitted = shown.chart.LegendEntryRect(TLegendEntry::ForRun(1));
    // The sample stands on the entry's first line of text: ink anywhere
    // down that line's height, at a distance along the sample.
    const auto inkAt = [&](const QRectF& entry, double along) {
        for (double down = 0.0; down <= 16.0; down += 1.0)
            if (LineInk(image.pixel(shown.ViewportPoint(QPointF(entry.left() + along, entry.top() + down)))))
                return true;
        return false;
    };
    EXPECT_TRUE(inkAt(measured, 11.0));
    EXPECT_FALSE(inkAt(measured, 1.0));
    EXPECT_FALSE(inkAt(measured, 21.0));
    EXPECT_TRUE(inkAt(fitted, 1.0));
    EXPECT_TRUE(inkAt(fitted, 21.0));
}

// A lone run has no legend, but a lone measurement is named: nothing else
// on the chart says whose points they are.
TEST(ChartMarkers, ALoneMeasurementIsNamedInTheLegend) {
    ShownChart shown(TAxisScale::Logarithmic, kElectronDensity);
    shown.runs.StartRun("n.txt", {}, TRunDrawing::Markers);
    shown.Append(2.0, 1e15);
    shown.Append(18.0, 1e15);
    shown.chart.Refresh();
    ASSERT_TRUE(shown.chart.LegendShown());
    EXPECT_EQ(shown.chart.LegendTexts(), QStringList{QStringLiteral("n.txt")});

    ShownChart computed(TAxisScale::Logarithmic, kElectronDensity);
    computed.StartRun(QStringLiteral("computed"));
    computed.Append(2.0, 1e15);
    computed.Append(18.0, 1e15);
    computed.chart.Refresh();
    EXPECT_FALSE(computed.chart.LegendShown());
}

// Points outside the view are not drawn, and none is moved to its edge.
TEST(ChartMarkers, ZoomedInOnlyThePointsInsideAreDrawn) {
    MeasuredAndFitted shown;
    shown.chart.ZoomTo(QRectF(shown.ChartPointOf(5.0, 16.5), shown.ChartPointOf(19.5, 13.5)).normalized());
    const QList<QPointF> drawn = shown.chart.DrawnLine(0);
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_DOUBLE_EQ(drawn[0].x() / shown.chart.PlotScaleX(), 10.0);
    EXPECT_DOUBLE_EQ(drawn[1].x() / shown.chart.PlotScaleX(), 18.0);
}

// Past the eighth run a measurement is among the older runs' picture:
// small pale dots, still no line.
TEST(ChartMarkers, AnOlderMeasurementIsDrawnAsDots) {
    ShownChart shown(TAxisScale::Logarithmic, kElectronDensity);
    shown.runs.StartRun("n.txt", {}, TRunDrawing::Markers);
    shown.Append(2.0, 1e15);
    shown.Append(18.0, 1e15);
    for (int run = 0; run < 9; ++run) {
        shown.StartRun(QStringLiteral("run %1").arg(run));
        shown.Append(1.0, 1e12);
        shown.Append(19.0, 1e12);
    }
    shown.chart.Refresh();
    ASSERT_EQ(shown.chart.SeriesOfRun(0), nullptr);
    const QImage image = OnScreen(shown.view);
    EXPECT_TRUE(LineInk(PixelAt(image, shown, 2.0, 15.0)));
    EXPECT_TRUE(LineInk(PixelAt(image, shown, 18.0, 15.0)));
    EXPECT_FALSE(LineInk(PixelAt(image, shown, 7.0, 15.0)));
}

// A fit of 100 to 400 K leaves out what lies beyond: x = 1000/T above 10
// and below 2.5 are shaded, the fitted stretch is not.
TEST(ChartMarkers, TheStretchesAFitLeavesOutAreShaded) {
    MeasuredAndFitted shown;
    shown.chart.SetShadedStretches({{10.0, 1e300}, {-1e300, 2.5}});
    const QImage image = OnScreen(shown.view);
    const auto grey = [](QRgb p) { return !White(p) && !LineInk(p); };
    EXPECT_TRUE(grey(PixelAt(image, shown, 1.5, 15.5)));
    EXPECT_TRUE(grey(PixelAt(image, shown, 14.0, 15.5)));
    EXPECT_TRUE(White(PixelAt(image, shown, 6.0, 15.5)));
    ASSERT_EQ(shown.chart.ShadedRectangles().size(), 2u);
    // Cut to the plot area.
    const QRectF plot = shown.chart.Chart()->plotArea();
    for (const QRectF& r : shown.chart.ShadedRectangles())
        EXPECT_TRUE(plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r)) << r.left() << " " << r.right();
    shown.chart.SetShadedStretches({});
    EXPECT_TRUE(White(PixelAt(OnScreen(shown.view), shown, 14.0, 15.5)));
}

} // namespace
