// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One of the three temperature charts: the model of its series and the
// Qt Charts view that shows it. The model keeps every point; the view is
// given, in one go (QLineSeries::replace), only what the screen can show of
// them: beyond four points per pixel column the line is thinned to the
// first, last, lowest and highest point of each column, which draws the
// same pixels. That keeps a press quick however many runs are on a chart.
//
// The view fits its axes to the data, unless the user has zoomed in: then
// new points are drawn into the zoomed view, and ResetZoom() fits again.
// The arithmetic of both is plot/'s; this class carries it out on Qt's
// chart.

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

#include "plot/AxisFit.h"
#include "plot/ChartLabels.h"
#include "plot/PlotFrame.h"
#include "plot/PlottedPoint.h"
#include "plot/SeriesModel.h"

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;

class TLineChart : public QObject {
public:
    // Decade labels are written with decimalSeparator, like the table.
    TLineChart(QChartView* view, const QString& title, const QString& yTitle, TAxisScale scale,
               char decimalSeparator = '.');
    ~TLineChart() override;

    void Append(double x, double y);
    const TSeriesModel& Model() const { return model_; }

    // Shows the model's current points and fits the axes to them (or, while
    // zoomed, keeps the zoomed ranges).
    void Refresh();
    // Empties the series: the user's "グラフを消去", and nothing else.
    void Clear();

    // Zooms to a rectangle of the view's plot area, in the chart's own
    // coordinates (those of plotArea()). Too small a rectangle is ignored.
    void ZoomTo(const QRectF& rect);
    void ResetZoom();
    bool IsZoomed() const { return zoomed_; }

    // The hover tip for a position in the chart's coordinates: the nearest
    // point's temperature and value while the mouse is on the line.
    std::optional<QString> ToolTipAt(const QPointF& position) const;
    void SetQuantity(const TQuantity& quantity) { quantity_ = quantity; }

    // The drawing is thinned for this many device pixels per pixel: an
    // image made at twice the size needs twice the columns.
    void SetPixelScale(double scale);
    // Off, every drawable point goes to the view: the reference the thinned
    // drawing is checked against.
    void SetThinning(bool on);

    // One small line that pictures of this chart carry under its title:
    // the model its points were solved with. Empty for none.
    void SetPictureNote(const QString& note) { pictureNote_ = note; }
    const QString& PictureNote() const { return pictureNote_; }

    QChart* Chart() const { return chart_; }
    QChartView* View() const { return view_; }
    QLineSeries* Series() const { return series_; }
    QCategoryAxis* AxisX() const { return axisX_; }
    QCategoryAxis* AxisY() const { return axisY_; }
    TAxisScale Scale() const { return scale_; }
    // The factors the view's values carry (powers of two, 1 but for values
    // near the double limits).
    double PlotScaleX() const { return xScale_; }
    double PlotScaleY() const { return yScale_; }

private:
    void FitAxes();
    // Sets and labels the axes; linear labels go at multiples of their step.
    void SetRanges(const TViewRanges& view, double xStep, double yStep);
    void Redraw();
    TPlotFrame Frame(double pixelScale) const;
    double ValueOf(std::size_t plotted) const;

    TSeriesModel model_;
    QString pictureNote_;
    TAxisScale scale_;
    char decimalSeparator_;
    TQuantity quantity_;

    // The drawable points, as plotted (y is log10 y on a logarithmic axis),
    // in series order; appended ones wait in pendingPlotted_ for Refresh.
    std::vector<TChartPoint> plotted_;
    std::vector<TChartPoint> pendingPlotted_;
    TDataExtent extent_;

    double xScale_ = 1.0;
    double yScale_ = 1.0;
    bool zoomed_ = false;
    double pixelScale_ = 1.0;
    bool thinning_ = true;
    // The view holds every plotted point as it stands: nothing to redo
    // when only the layout changed.
    bool viewCurrent_ = false;

    QChartView* view_ = nullptr;
    QChart* chart_ = nullptr;
    QLineSeries* series_ = nullptr;
    // Category axes labelled by this program: over log10 on logarithmic
    // charts (QLogValueAxis labels every decade, and p spans some 280 of
    // them, and writes "1.0e+05" where the table's picture wants
    // "1.0e+5"), and over the values times yScale_ on the linear one, so
    // that values near the double limits still fit.
    QCategoryAxis* axisX_ = nullptr;
    QCategoryAxis* axisY_ = nullptr;
};
