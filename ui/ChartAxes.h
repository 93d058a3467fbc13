// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A chart's two axes, 1000/T across and the quantity up: the ranges they
// show, fitted to the data or zoomed into a rectangle the user dragged,
// their ticks and labels, and where the plot area lies (the plot frame).
// The arithmetic is plot/'s (AxisFit, AxisTicks); this carries it out on
// the chart library's axes.
//
// The view's values are the plotted ones times a power of two on each axis
// (1 but for values near the double limits), so that the chart library's
// own arithmetic never overflows: ScaleX() and ScaleY().

#include <QString>

#include "plot/AxisFit.h"
#include "plot/PlotFrame.h"

class QCategoryAxis;
class QChart;
class QRectF;

class TChartAxes {
public:
    // Adds the axes to chart; decade labels are written with
    // decimalSeparator, like the table.
    TChartAxes(QChart& chart, const QString& yTitle, TAxisScale scale, char decimalSeparator);

    QCategoryAxis* X() const { return x_; }
    QCategoryAxis* Y() const { return y_; }
    TAxisScale Scale() const { return scale_; }
    double ScaleX() const { return xScale_; }
    double ScaleY() const { return yScale_; }

    // Fits the ranges to extent (in plotted units).
    void Fit(const TDataExtent& extent);
    // Zooms to a rectangle of the plot area, in the chart's coordinates;
    // false, and nothing changed, for too small a rectangle. The zoom stays
    // until Unzoom(): meanwhile the caller does not fit the ranges.
    bool ZoomTo(const QRectF& rect);
    bool Zoomed() const { return zoomed_; }
    void Unzoom() { zoomed_ = false; }

    // The plot area and the values it shows, its pixels pixelsPerUnit to
    // the chart's unit (an image at twice the size has two).
    TPlotFrame Frame(double pixelsPerUnit) const;
    // After the plot area moved or changed its size: a lower plot (under a
    // legend) has room for fewer decade labels.
    void FollowPlotArea();

private:
    // Sets and labels the axes; linear labels go at multiples of their step.
    void SetRanges(const TViewRanges& view, double xStep, double yStep);
    // How many decade labels the plot's height has room for.
    int DecadeLabelsForHeight() const;

    QChart& chart_;
    TAxisScale scale_;
    char decimalSeparator_;
    QCategoryAxis* x_ = nullptr;
    QCategoryAxis* y_ = nullptr;
    double xScale_ = 1.0;
    double yScale_ = 1.0;
    bool zoomed_ = false;
    // What the axes show, as last set, and the decade labels they had room for.
    TViewRanges view_;
    int decadeLabels_ = 0;
};
