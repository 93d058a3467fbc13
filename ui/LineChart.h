// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One of the three temperature charts: one line of every run in a list of
// runs (plot/RunSet.h), shown in a Qt Charts view. This joins the chart's
// parts, each of which recomputes itself from the runs and the plot's
// frame:
//   TChartAxes        the two axes, fitted or zoomed, and the plot frame;
//   TTemperatureAxis  the kelvin axis along the top (「温度目盛を表示」);
//   TNamedRunSeries   the newest kNamedRuns runs as line series;
//   TOlderRunsItem    the older runs, thin and pale, in one picture under
//                     them;
//   TPointMarkersItem the unsolved and rough points, hollow, on their lines;
//   TRunLegendItem    the legend, from the second run on;
//   TLandmarkItem     the landmarks (「準位を表示」).
//
// The runs belong to the window; the chart never changes them. After they
// changed, Refresh() shows them as they are: it fits the axes to them
// (unless the user has zoomed in: then the zoomed view stays until
// ResetZoom()), names them in the legend and redraws.

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "plot/ChartLabels.h"
#include "plot/LegendEntry.h"
#include "plot/LegendWords.h"
#include "plot/PlotFrame.h"
#include "plot/PlottedPoint.h"
#include "plot/RunStyle.h"
#include "ui/ChartAxes.h"
#include "ui/LandmarkItem.h"
#include "ui/NamedRunSeries.h"
#include "ui/TemperatureAxis.h"

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class TOlderRunsItem;
class TShadedRangeItem;
class TPointMarkersItem;
class TRunLegendItem;
class TRunSet;

class TLineChart : public QObject {
public:
    // Shows line line of runs (which must outlive the chart) in view. Decade
    // labels are written with decimalSeparator, like the table.
    TLineChart(QChartView* view, const TRunSet& runs, std::size_t line, const QString& title, const QString& yTitle,
               char decimalSeparator = '.');
    ~TLineChart() override;

    const TRunSet& Runs() const { return runs_; }
    std::size_t Line() const { return line_; }

    // Shows the runs as they are now.
    void Refresh();

    // Zooms to a rectangle of the view's plot area, in the chart's own
    // coordinates (those of plotArea()). Too small a rectangle is ignored.
    void ZoomTo(const QRectF& rect);
    // Back to the view fitted to every run.
    void ResetZoom();
    bool IsZoomed() const { return axes_.Zoomed(); }

    // The hover tip for a position in the chart's coordinates: the nearest
    // point's temperature and value while the mouse is on a shown line,
    // headed by the run's name where the chart has more than one line.
    std::optional<QString> ToolTipAt(const QPointF& position) const;
    void SetQuantity(const TQuantity& quantity) { quantity_ = quantity; }

    // The legend (from two runs on): which entry lies at a position in the
    // chart's coordinates and the tool tip there, what its entries say in
    // order, their whole names (their tool tips), the line above them with
    // what the shown runs share, and where it is: under the plot or beside
    // it.
    std::optional<TLegendEntry> LegendEntryAt(const QPointF& position) const;
    std::optional<QString> LegendToolTipAt(const QPointF& position) const;
    QStringList LegendTexts() const;
    QStringList LegendToolTips() const;
    QString LegendSharedText() const;
    bool LegendShown() const;
    bool LegendBeside() const;
    QRectF LegendRect() const;
    // Where an entry is, and its text, in the chart's coordinates; empty if
    // not shown.
    QRectF LegendEntryRect(const TLegendEntry& entry) const;
    QRectF LegendEntryTextRect(const TLegendEntry& entry) const;
    // The keyboard on the legend: the entry it is on, moved step entries on
    // in reading order, marked while the view has the focus.
    std::optional<TLegendEntry> LegendCurrent() const;
    void MoveLegendCurrent(int step);
    void MarkLegendCurrent(bool on);
    bool LegendCurrentMarked() const;

    // What the view draws of a run: its line's points in the view's units
    // (the plotted values times PlotScaleX() and PlotScaleY()), thinned as
    // drawn; nothing while the run is hidden.
    QList<QPointF> DrawnLine(std::size_t run) const;
    // Of every run together.
    std::size_t DrawnPointCount() const;

    // The drawing is thinned for this many device pixels per pixel: an
    // image made at twice the size needs twice the columns.
    void SetPixelScale(double scale);
    // Off, every drawable point goes to the view: the reference the thinned
    // drawing is checked against.
    void SetThinning(bool on);

    // One small line that pictures of this chart carry under its title:
    // what every shown run shares of the model it was solved with
    // (plot/LegendWords.h). Empty for none.
    QString PictureNote() const;
    // While a picture is drawn: the note under the title, and the legend
    // names the shown runs alone and leaves out what the note says.
    void SetPictureMode(bool on);

    // Landmarks (the Fermi-level chart's 「準位を表示」): offered at all, the
    // ones to draw, and whether they are drawn. Drawn, they take part in
    // fitting the axes.
    void OfferLandmarks(bool offered) { landmarksOffered_ = offered; }
    bool OffersLandmarks() const { return landmarksOffered_; }
    void SetLandmarks(std::vector<TLandmark> landmarks);
    const std::vector<TLandmark>& Landmarks() const { return landmarks_->Landmarks(); }
    void ShowLandmarks(bool on);
    bool LandmarksShown() const { return landmarks_->Shown(); }

    // Stretches of x (in plotted units) shaded across the plot, under the
    // lines: the temperatures a fit leaves out. None at first.
    void SetShadedStretches(std::vector<std::pair<double, double>> stretches);
    const std::vector<std::pair<double, double>>& ShadedStretches() const;
    // Where they are painted, in the chart's coordinates.
    std::vector<QRectF> ShadedRectangles() const;

    // 「温度目盛を表示」: a second x axis along the top, in kelvin.
    void ShowTemperatureAxis(bool on) { kelvin_.Show(on, axes_); }
    bool TemperatureAxisShown() const { return kelvin_.Shown(); }
    QCategoryAxis* TemperatureAxis() const { return kelvin_.Axis(); }

    // The title as given, in plain text (the chart's own may be rich text).
    const QString& Title() const { return title_; }
    QChart* Chart() const { return chart_; }
    QChartView* View() const { return view_; }
    // The line series of the newest runs: run r is drawn by series r mod 8
    // (null for an older run), so the first is the line of a chart with a
    // single run.
    const std::array<QLineSeries*, kNamedRuns>& LineSeries() const { return named_.Series(); }
    QLineSeries* SeriesOfRun(std::size_t run) const { return named_.SeriesOfRun(runs_, run); }
    QLineSeries* Series() const { return named_.Series()[0]; }
    QCategoryAxis* AxisX() const { return axes_.X(); }
    QCategoryAxis* AxisY() const { return axes_.Y(); }
    TAxisScale Scale() const { return axes_.Scale(); }
    // The factors the view's values carry (powers of two, 1 but for values
    // near the double limits).
    double PlotScaleX() const { return axes_.ScaleX(); }
    double PlotScaleY() const { return axes_.ScaleY(); }

private:
    // The frame in device pixels the lines are thinned for.
    TPlotFrame DrawingFrame() const;
    // The runs' extent and, while shown, the landmarks'.
    TDataExtent Extent() const;
    // After the axes changed: the kelvin axis and every line follow them.
    void FollowAxes();
    void UpdateLegend();
    // The title, with a picture's note under it, clear of the axis labels.
    void ShowTitle();
    void Redraw();

    const TRunSet& runs_;
    std::size_t line_;
    char decimalSeparator_;
    QString title_;
    TQuantity quantity_;
    TLegendUse legendUse_ = TLegendUse::Screen;
    // What the legend last took of the plot's height, and what the rest
    // of the chart takes of it (unknown until first laid out).
    double legendBelow_ = 0.0;
    double plotOverhead_ = -1.0;
    bool landmarksOffered_ = false;
    double pixelScale_ = 1.0;
    bool thinning_ = true;

    QChartView* view_ = nullptr;
    QChart* chart_ = nullptr;
    QMargins baseMargins_;
    TChartAxes axes_;
    TNamedRunSeries named_;
    TTemperatureAxis kelvin_;
    // Items of the chart, which owns them.
    TOlderRunsItem* older_ = nullptr;
    TLandmarkItem* landmarks_ = nullptr;
    TShadedRangeItem* shaded_ = nullptr;
    TPointMarkersItem* markers_ = nullptr;
    TRunLegendItem* legend_ = nullptr;
};
