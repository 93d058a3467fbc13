// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One of the three temperature charts: the model of its series and the
// Qt Charts view that shows it. Every run (a 「実 行」 or a loaded file) is
// a line of its own. The newest kNamedRuns runs are Qt line series, drawn
// on top of each other in order, the newest last; the older ones, thin and
// pale, are painted together into one picture under them, which a new run
// only adds its line to. From the second line on a legend under the plot
// names the runs (plot/RunStyle.h says which and how they look).
//
// A line is given to Qt as it is, or, where it holds more points than the
// screen has pixel columns, thinned to the first, last, lowest and highest
// point of each column, which draws the same pixels.
//
// The view fits its axes to the data, unless the user has zoomed in: then
// new points are drawn into the zoomed view, and ResetZoom() fits again.
// The arithmetic of both is plot/'s; this class carries it out on Qt's
// chart.

#include <QImage>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "plot/AxisFit.h"
#include "plot/ChartLabels.h"
#include "plot/PlotFrame.h"
#include "plot/PlottedPoint.h"
#include "plot/RunStyle.h"
#include "plot/SeriesModel.h"

class QCategoryAxis;
class QChart;
class QChartView;
class QGraphicsItem;
class QLineSeries;
class QPainter;
class TLandmarkItem;
class TOlderRunsItem;
class TRunLegendItem;

// A landmark of a chart, such as a band edge on the Fermi-level chart:
// a line through points in plotted units (ascending x), named symbol with
// a subscript at its right end.
struct TLandmark {
    QString symbol;
    QString subscript;
    bool dotted = false; // otherwise dashed
    std::vector<TChartPoint> points;
};

// An entry of the legend: one run, or (no run) all the older runs it sums up.
struct TLegendEntry {
    std::optional<std::size_t> run;
    friend bool operator==(const TLegendEntry&, const TLegendEntry&) = default;
};

class TLineChart : public QObject {
public:
    // Decade labels are written with decimalSeparator, like the table.
    TLineChart(QChartView* view, const QString& title, const QString& yTitle, TAxisScale scale,
               char decimalSeparator = '.');
    ~TLineChart() override;

    // The points appended from here on are a new run, called label in the
    // legend and the hover tip.
    void StartRun(const QString& label);
    // To the newest run (the first point of a chart without runs starts an
    // unnamed one).
    void Append(double x, double y);
    // Takes the newest run off the chart: 「最後の実行を消す」.
    void RemoveLastRun();
    std::size_t RunCount() const { return runs_.size(); }
    QString RunLabel(std::size_t run) const { return runs_[run].label; }
    // A hidden run keeps its points and its place in the legend.
    void SetRunVisible(std::size_t run, bool visible);
    bool RunVisible(std::size_t run) const { return runs_[run].visible; }
    // The older runs the legend sums up in one entry, together: whether any
    // of them is shown, and showing or hiding all of them with one redraw.
    bool AnyOlderRunShown() const;
    void SetOlderRunsVisible(bool visible);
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
    // point's temperature and value while the mouse is on a shown line,
    // headed by the run's name where the chart has more than one line.
    std::optional<QString> ToolTipAt(const QPointF& position) const;
    void SetQuantity(const TQuantity& quantity) { quantity_ = quantity; }

    // The legend (from two runs on): which entry lies at a position in the
    // chart's coordinates, its texts in order, and where it is.
    std::optional<TLegendEntry> LegendEntryAt(const QPointF& position) const;
    QStringList LegendTexts() const;
    bool LegendShown() const;
    QRectF LegendRect() const;
    // Where an entry is, in the chart's coordinates; empty if not shown.
    QRectF LegendEntryRect(const TLegendEntry& entry) const;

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
    // the model its points were solved with. Empty for none.
    void SetPictureNote(const QString& note) { pictureNote_ = note; }
    const QString& PictureNote() const { return pictureNote_; }

    // Landmarks (the Fermi-level chart's 「準位を表示」): offered at all, the
    // ones to draw, and whether they are drawn. Drawn, they take part in
    // fitting the axes.
    void OfferLandmarks(bool offered) { landmarksOffered_ = offered; }
    bool OffersLandmarks() const { return landmarksOffered_; }
    void SetLandmarks(std::vector<TLandmark> landmarks);
    const std::vector<TLandmark>& Landmarks() const { return landmarks_; }
    void ShowLandmarks(bool on);
    bool LandmarksShown() const { return landmarksShown_; }

    // 「温度目盛を表示」: a second x axis along the top, in kelvin.
    void ShowTemperatureAxis(bool on);
    bool TemperatureAxisShown() const { return axisT_ != nullptr; }
    QCategoryAxis* TemperatureAxis() const { return axisT_; }

    QChart* Chart() const { return chart_; }
    QChartView* View() const { return view_; }
    // The line series of the newest runs: run r is drawn by series r mod 8
    // (null for an older run), so the first is the line of a chart with a
    // single run.
    const std::array<QLineSeries*, kNamedRuns>& LineSeries() const { return series_; }
    QLineSeries* SeriesOfRun(std::size_t run) const;
    QLineSeries* Series() const { return series_[0]; }
    QCategoryAxis* AxisX() const { return axisX_; }
    QCategoryAxis* AxisY() const { return axisY_; }
    TAxisScale Scale() const { return scale_; }
    // The factors the view's values carry (powers of two, 1 but for values
    // near the double limits).
    double PlotScaleX() const { return xScale_; }
    double PlotScaleY() const { return yScale_; }

private:
    friend class TOlderRunsItem;
    friend class TLandmarkItem;

    struct TRunLine {
        QString label;
        // The drawable points, as plotted (y is log10 y on a logarithmic
        // axis), in ascending x once sorted.
        std::vector<TChartPoint> plotted;
        bool sorted = true;
        bool visible = true;
        std::uint64_t revision = 0; // changes with every change of the points
    };
    // What a line series shows, to leave it alone when nothing changed.
    struct TSlotContent {
        std::optional<std::size_t> run;
        std::uint64_t revision = 0;
        std::uint64_t viewRevision = 0;
        bool thinned = false;
    };

    TRunLine& NewestRun();
    void SortNewestRun();
    std::size_t FirstNamedRun() const;
    void FitAxes();
    // Sets and labels the axes; linear labels go at multiples of their step.
    void SetRanges(const TViewRanges& view, double xStep, double yStep);
    void LabelTemperatureAxis();
    // How many decade labels the plot's height has room for.
    int DecadeLabelsForHeight() const;
    void Redraw();
    void RecomputeExtent();
    TPlotFrame Frame(double pixelScale) const;
    // The frame in device pixels the lines are thinned for.
    TPlotFrame DrawingFrame() const;
    // The points of a run's line as drawn, in plotted units.
    // Whether a line is drawn thinned in this frame.
    bool Thins(const TRunLine& run, const TPlotFrame& frame) const;
    std::vector<TChartPoint> LineOf(const TRunLine& run, const TPlotFrame& frame) const;
    double ValueOf(std::size_t run, std::size_t index) const;
    void UpdateLegend();
    void PlaceLegend();
    // The older runs' picture: painted once into a cache for the screen,
    // to which a new older run only adds its line.
    void PaintOlderRuns(QPainter& painter);
    void DrawRuns(QPainter& painter, std::size_t from, std::size_t to, const TPlotFrame& frame,
                  const TPlotFrame& deviceFrame) const;

    TSeriesModel model_;
    std::vector<TRunLine> runs_;
    QString pictureNote_;
    TAxisScale scale_;
    char decimalSeparator_;
    TQuantity quantity_;
    TDataExtent extent_;

    double xScale_ = 1.0;
    double yScale_ = 1.0;
    bool zoomed_ = false;
    // What the axes show, as last set, and the decade labels they had room for.
    TViewRanges viewRanges_;
    int decadeLabels_ = 0;
    double pixelScale_ = 1.0;
    bool thinning_ = true;
    // Changes whenever the values given to Qt would be scaled anew.
    std::uint64_t viewRevision_ = 1;
    std::array<TSlotContent, kNamedRuns> slots_{};
    // The series in the order the chart draws them, bottom first, and the
    // items it draws each with, with their own stacking values.
    std::array<std::size_t, kNamedRuns> stack_{0, 1, 2, 3, 4, 5, 6, 7};
    std::array<std::vector<std::pair<QGraphicsItem*, qreal>>, kNamedRuns> seriesItems_;

    // The older runs' picture: its key, the runs in it, and itself.
    struct TOlderCacheKey {
        QTransform device;
        QRectF area;
        double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        std::uint64_t revision = 0;
        bool operator==(const TOlderCacheKey&) const = default;
    };
    std::uint64_t olderRevision_ = 1;
    std::optional<TOlderCacheKey> olderKey_;
    std::size_t olderCached_ = 0;
    QImage olderCache_;

    bool landmarksOffered_ = false;
    bool landmarksShown_ = false;
    std::vector<TLandmark> landmarks_;

    QChartView* view_ = nullptr;
    QChart* chart_ = nullptr;
    QMargins baseMargins_;
    std::array<QLineSeries*, kNamedRuns> series_{};
    // Category axes labelled by this program: over log10 on logarithmic
    // charts (QLogValueAxis labels every decade, and p spans some 280 of
    // them, and writes "1.0e+05" where the table's picture wants
    // "1.0e+5"), and over the values times yScale_ on the linear one, so
    // that values near the double limits still fit.
    QCategoryAxis* axisX_ = nullptr;
    QCategoryAxis* axisY_ = nullptr;
    QCategoryAxis* axisT_ = nullptr; // the kelvin axis along the top, while shown
    TOlderRunsItem* olderItem_ = nullptr;
    TRunLegendItem* legendItem_ = nullptr;
    TLandmarkItem* landmarkItem_ = nullptr;
};
