// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LineChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QLineSeries>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "plot/AxisRanges.h"
#include "plot/AxisTicks.h"
#include "plot/Decimation.h"
#include "plot/LabelPlacement.h"
#include "plot/LineClip.h"
#include "plot/NearestPoint.h"
#include "ui/ChartFactory.h"

namespace {

// Thinning pays only past this many points per pixel column: up to there
// the view gets every point.
constexpr double kPointsPerColumn = 4.0;
// How near the line, in pixels, the mouse has to be for a hover tip.
constexpr double kHoverRadius = 6.0;
// Before the chart is first laid out its plot area is unknown: thin for a
// generous width meanwhile; the layout redraws with the real one.
constexpr double kUnknownWidth = 2048.0;

// The chart library's stacking of what it draws: the grid at 2, the axes
// at 3, the series at 4, its own legend at 5. The older runs go over the
// grid and under the axes' lines, the landmarks over them, and the legend
// with Qt's.
constexpr qreal kOlderRunsZ = 2.5;
constexpr qreal kLandmarksZ = 2.6;
constexpr qreal kLegendZ = 5.0;
// Between one series and the next in stacking order: eight of them stay
// below the legend.
constexpr qreal kSeriesRankZ = 0.01;

// A logarithmic axis's labels need this much height each, or the chart
// library cuts them to "...": a plot of 364 pixels, the single chart's,
// keeps the 15 it always had.
constexpr double kPixelsPerDecadeLabel = 24.0;
// The legend: type size, the sample line before each name, the gaps.
constexpr int kLegendPixelSize = 11;
constexpr double kSwatchLength = 22.0;
constexpr double kSwatchGap = 5.0;
constexpr double kLegendColumnGap = 18.0;
constexpr double kLegendRowGap = 2.0;
constexpr double kLegendAbovePlot = 4.0; // between the x axis's title and the legend
// The landmarks' names, right of the plot.
constexpr int kLandmarkPixelSize = 11;
constexpr double kLandmarkRoom = 30.0;
const QColor kLandmarkColour(90, 90, 90);
// The summary entry's sample: a pale line among pale lines.
const QColor kOtherRunsColour(170, 170, 170);
const QColor kHiddenTextColour(160, 160, 160);

// Gives a category axis its labels at positions (times scale), unless it
// has them already: each change lays the chart out again. An axis without
// any category loses its labels and title altogether, so one always stays.
void SetCategories(QCategoryAxis* axis, TAxisTicks ticks, double scale) {
    for (double& p : ticks.positions)
        p *= scale;
    if (ticks.positions.empty()) {
        ticks.positions.push_back(axis->min() / 2 + axis->max() / 2);
        ticks.labels.emplace_back();
    }
    QStringList labels;
    for (const std::string& label : ticks.labels)
        labels << QString::fromStdString(label);

    const QStringList current = axis->categoriesLabels();
    bool same = current == labels;
    for (qsizetype i = 0; same && i < current.size(); ++i)
        same = axis->endValue(current[i]) == ticks.positions[static_cast<std::size_t>(i)];
    if (same)
        return;
    for (const QString& label : current)
        axis->remove(label);
    // The first category starts below the view, so that no grid line marks
    // its start.
    axis->setStartValue(std::min(axis->min(), ticks.positions.front()) - (axis->max() / 2 - axis->min() / 2) * 2);
    for (qsizetype i = 0; i < labels.size(); ++i)
        axis->append(labels[i], ticks.positions[static_cast<std::size_t>(i)]);
}

void SetAxisRange(QCategoryAxis* axis, double low, double high) {
    if (axis->min() != low || axis->max() != high)
        axis->setRange(low, high);
}

QColor ColourOf(const TRgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QPen PenOf(const TRunStyle& style) { return QPen(ColourOf(style.colour), style.width); }

QList<QPointF> Scaled(const std::vector<TChartPoint>& points, double xScale, double yScale) {
    QList<QPointF> scaled;
    scaled.reserve(static_cast<qsizetype>(points.size()));
    for (const TChartPoint& p : points)
        scaled.append(QPointF(p.x * xScale, p.y * yScale));
    return scaled;
}

} // namespace

// The older runs, under the named ones: see TLineChart::PaintOlderRuns.
class TOlderRunsItem : public QGraphicsItem {
public:
    TOlderRunsItem(TLineChart& chart, QGraphicsItem* parent) : QGraphicsItem(parent), chart_(chart) {
        setZValue(kOlderRunsZ);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    QRectF boundingRect() const override { return area_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        chart_.PaintOlderRuns(*painter);
    }
    void SetArea(const QRectF& area) {
        if (area == area_)
            return;
        prepareGeometryChange();
        area_ = area;
    }

private:
    TLineChart& chart_;
    QRectF area_;
};

// The legend under the plot: a sample of each line and its name, row by
// row; a hidden run's entry greyed.
class TRunLegendItem : public QGraphicsItem {
public:
    struct TEntry {
        TLegendEntry entry;
        QString text;
        QPen pen;
        bool hidden = false;
        QRectF rect; // in the item's coordinates
    };

    explicit TRunLegendItem(QGraphicsItem* parent) : QGraphicsItem(parent), font_(ChartFont(kLegendPixelSize)) {
        setZValue(kLegendZ);
        setAcceptedMouseButtons(Qt::NoButton); // the view's press handler asks EntryAt
    }
    const QFont& Font() const { return font_; }
    void Set(std::vector<TEntry> entries, const QSizeF& size) {
        prepareGeometryChange();
        entries_ = std::move(entries);
        size_ = size;
        update();
    }
    const std::vector<TEntry>& Entries() const { return entries_; }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), size_); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->save();
        painter->setFont(font_);
        const QFontMetricsF metrics(font_);
        for (const TEntry& e : entries_) {
            const double middle = e.rect.center().y();
            QPen pen = e.pen;
            if (e.hidden) {
                QColor faint = pen.color();
                faint.setAlpha(60);
                pen.setColor(faint);
            }
            painter->setPen(pen);
            painter->drawLine(QPointF(e.rect.left(), middle), QPointF(e.rect.left() + kSwatchLength, middle));
            painter->setPen(e.hidden ? kHiddenTextColour : QColor(Qt::black));
            const QRectF textRect = e.rect.adjusted(kSwatchLength + kSwatchGap, 0, 0, 0);
            painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              metrics.elidedText(e.text, Qt::ElideRight, textRect.width()));
        }
        painter->restore();
    }
    std::optional<TLegendEntry> EntryAt(const QPointF& position) const {
        for (const TEntry& e : entries_)
            if (e.rect.contains(position))
                return e.entry;
        return std::nullopt;
    }

private:
    QFont font_;
    std::vector<TEntry> entries_;
    QSizeF size_;
};

// Landmarks over the plot, dashed or dotted, named right of it.
class TLandmarkItem : public QGraphicsItem {
public:
    TLandmarkItem(TLineChart& chart, QGraphicsItem* parent)
        : QGraphicsItem(parent), chart_(chart), font_(ChartFont(kLandmarkPixelSize)) {
        setZValue(kLandmarksZ);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    QRectF boundingRect() const override { return area_.adjusted(0, -kLandmarkPixelSize, kLandmarkRoom, 0); }
    void SetArea(const QRectF& area) {
        if (area == area_)
            return;
        prepareGeometryChange();
        area_ = area;
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        const TPlotFrame frame = chart_.Frame(1.0);
        if (!frame.Valid())
            return;
        painter->save();
        QFont small = font_;
        small.setPixelSize(kLandmarkPixelSize * 3 / 4);
        const QFontMetricsF metrics(font_);
        // Each name where its line meets the plot's right edge (or ends
        // short of it), the names moved apart where lines lie close.
        std::vector<const TLandmark*> named;
        std::vector<double> wanted;
        for (const TLandmark& landmark : chart_.landmarks_) {
            if (landmark.points.empty())
                continue;
            QPolygonF line;
            for (const TChartPoint& p : landmark.points)
                line << QPointF(frame.PixelX(p.x), frame.PixelY(p.y));
            painter->setPen(QPen(kLandmarkColour, 1.0, landmark.dotted ? Qt::DotLine : Qt::DashLine));
            painter->setClipRect(area_);
            painter->drawPolyline(line);
            painter->setClipping(false);
            const auto last = std::upper_bound(landmark.points.begin(), landmark.points.end(), frame.xMax,
                                               [](double x, const TChartPoint& p) { return x < p.x; });
            if (last == landmark.points.begin())
                continue;
            const double y = frame.PixelY(std::prev(last)->y);
            if (y < area_.top() - 1 || y > area_.bottom() + 1)
                continue;
            named.push_back(&landmark);
            wanted.push_back(y);
        }
        const double height = std::ceil(metrics.ascent()) + 1;
        const std::vector<double> placed = SpreadLabels(wanted, height, area_.top(), area_.bottom());
        painter->setPen(kLandmarkColour);
        const double left = area_.right() + 4;
        for (std::size_t i = 0; i < named.size(); ++i) {
            const double baseline = placed[i] + metrics.ascent() / 2 - 1;
            painter->setFont(font_);
            painter->drawText(QPointF(left, baseline), named[i]->symbol);
            painter->setFont(small);
            painter->drawText(QPointF(left + metrics.horizontalAdvance(named[i]->symbol) + 0.5, baseline + 2),
                              named[i]->subscript);
        }
        painter->restore();
    }

private:
    TLineChart& chart_;
    QFont font_;
    QRectF area_;
};

TLineChart::TLineChart(QChartView* view, const QString& title, const QString& yTitle, TAxisScale scale,
                       char decimalSeparator)
    : scale_(scale), decimalSeparator_(decimalSeparator), view_(view) {
    chart_ = CreateTemperatureChart(title);
    baseMargins_ = chart_->margins();
    axisX_ = CreateLabelledAxis(QStringLiteral("1000/T [1/K]"));
    axisY_ = CreateLabelledAxis(yTitle);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    // Added in order, so each is drawn over the ones before (Redraw keeps
    // the newest run's line on top).
    for (std::size_t k = 0; k < kNamedRuns; ++k) {
        QLineSeries*& series = series_[k];
        series = CreateRedLineSeries();
        // The items the chart library draws the series with, to stack them.
        const QList<QGraphicsItem*> before = chart_->childItems();
        chart_->addSeries(series);
        for (QGraphicsItem* item : chart_->childItems())
            if (!before.contains(item))
                seriesItems_[k].push_back({item, item->zValue()});
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    olderItem_ = new TOlderRunsItem(*this, chart_);
    landmarkItem_ = new TLandmarkItem(*this, chart_);
    landmarkItem_->setVisible(false);
    legendItem_ = new TRunLegendItem(chart_);
    legendItem_->setVisible(false);

    // A QChartView starts with a chart of its own and setChart() only lets
    // go of it, so it is deleted here or it would outlive the window.
    QChart* const replaced = view->chart();
    view->setChart(chart_); // the view owns the chart from here on
    if (replaced != chart_)
        delete replaced;
    view->setRenderHint(QPainter::Antialiasing, true);

    // A new size or a new layout of the axes moves the pixel columns.
    connect(chart_, &QChart::plotAreaChanged, this, [this] {
        olderItem_->SetArea(chart_->plotArea());
        landmarkItem_->SetArea(chart_->plotArea());
        // A lower plot (under a legend) has room for fewer decade labels.
        if (scale_ == TAxisScale::Logarithmic && DecadeLabelsForHeight() != decadeLabels_) {
            decadeLabels_ = DecadeLabelsForHeight();
            SetCategories(axisY_, LogAxisTicks(viewRanges_.yLow, viewRanges_.yHigh, decimalSeparator_, decadeLabels_),
                          yScale_);
        }
        if (axisT_)
            LabelTemperatureAxis();
        Redraw();
    });
    // A new width may fit more or fewer of the legend's columns.
    connect(chart_, &QGraphicsWidget::geometryChanged, this, [this] { UpdateLegend(); });
    Refresh(); // an empty chart shows its axes over the default ranges
}

TLineChart::~TLineChart() = default;

TLineChart::TRunLine& TLineChart::NewestRun() {
    if (runs_.empty())
        runs_.emplace_back();
    return runs_.back();
}

std::size_t TLineChart::FirstNamedRun() const { return runs_.size() > kNamedRuns ? runs_.size() - kNamedRuns : 0; }

void TLineChart::StartRun(const QString& label) {
    if (!runs_.empty()) {
        // The finished run takes its order and keeps no room to grow.
        SortNewestRun();
        runs_.back().plotted.shrink_to_fit();
    }
    model_.StartRun();
    runs_.emplace_back();
    runs_.back().label = label;
}

void TLineChart::Append(double x, double y) {
    model_.Append(x, y);
    TRunLine& run = NewestRun();
    extent_.AddX(x);
    const std::optional<TChartPoint> plotted = PlottedPoint({x, y}, scale_);
    if (!plotted)
        return;
    if (!run.plotted.empty() && XBefore(plotted->x, run.plotted.back().x))
        run.sorted = false;
    run.plotted.push_back(*plotted);
    ++run.revision;
    extent_.AddY(plotted->y);
}

void TLineChart::RemoveLastRun() {
    if (runs_.empty())
        return;
    model_.RemoveLastRun();
    runs_.pop_back();
    RecomputeExtent();
    Refresh();
}

void TLineChart::SetRunVisible(std::size_t run, bool visible) {
    if (runs_[run].visible == visible)
        return;
    runs_[run].visible = visible;
    if (run < FirstNamedRun())
        ++olderRevision_;
    UpdateLegend();
    Redraw();
}

bool TLineChart::AnyOlderRunShown() const {
    const std::size_t older = FirstNamedRun();
    return std::any_of(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(older),
                       [](const TRunLine& run) { return run.visible; });
}

void TLineChart::SetOlderRunsVisible(bool visible) {
    bool changed = false;
    for (std::size_t run = 0; run < FirstNamedRun(); ++run)
        if (runs_[run].visible != visible) {
            runs_[run].visible = visible;
            changed = true;
        }
    if (!changed)
        return;
    ++olderRevision_;
    UpdateLegend();
    Redraw();
}

void TLineChart::RecomputeExtent() {
    extent_ = {};
    for (std::size_t r = 0; r < model_.RunCount(); ++r)
        for (const TChartPoint& p : model_.Run(r)) {
            extent_.AddX(p.x);
            if (const std::optional<TChartPoint> plotted = PlottedPoint(p, scale_))
                extent_.AddY(plotted->y);
        }
}

void TLineChart::SortNewestRun() {
    // Only the newest run is ever appended to.
    if (runs_.empty() || runs_.back().sorted)
        return;
    TRunLine& run = runs_.back();
    std::stable_sort(run.plotted.begin(), run.plotted.end(),
                     [](const TChartPoint& a, const TChartPoint& b) { return XBefore(a.x, b.x); });
    run.sorted = true;
    ++run.revision;
}

void TLineChart::Refresh() {
    SortNewestRun();
    if (!zoomed_)
        FitAxes();
    UpdateLegend();
    Redraw();
}

void TLineChart::Clear() {
    model_.Clear();
    runs_.clear();
    extent_ = {};
    zoomed_ = false;
    ++viewRevision_;
    ++olderRevision_;
    Refresh();
}

void TLineChart::FitAxes() {
    TDataExtent extent = extent_;
    if (landmarksShown_)
        for (const TLandmark& landmark : landmarks_)
            for (const TChartPoint& p : landmark.points)
                if (std::isfinite(p.y))
                    extent.AddY(p.y);
    const TAxisFit fit = ::FitAxes(extent, scale_);
    if (fit.xScale != xScale_ || fit.yScale != yScale_)
        ++viewRevision_;
    xScale_ = fit.xScale;
    yScale_ = fit.yScale;
    SetRanges(fit.view, fit.xStep, fit.yStep);
}

void TLineChart::SetRanges(const TViewRanges& view, double xStep, double yStep) {
    if (axisX_->min() != view.xLow * xScale_ || axisX_->max() != view.xHigh * xScale_
        || axisY_->min() != view.yLow * yScale_ || axisY_->max() != view.yHigh * yScale_)
        ++viewRevision_; // the lines are cut to the view they were drawn for
    SetAxisRange(axisX_, view.xLow * xScale_, view.xHigh * xScale_);
    SetAxisRange(axisY_, view.yLow * yScale_, view.yHigh * yScale_);
    // As few ticks as let every label stand whole beside its neighbours
    // (a zoomed range's long labels): measured in the axes' own font, on
    // the plot area as it is laid out (none yet: the ticks as they are).
    const QRectF area = chart_->plotArea();
    const QFontMetricsF xMetrics(axisX_->labelsFont());
    const QFontMetricsF yMetrics(axisY_->labelsFont());
    const auto pixelsPerUnit = [](double pixels, double low, double high) {
        return (pixels / 2) / (high / 2 - low / 2);
    };
    SetCategories(axisX_,
                  LinearAxisTicksThatFit(view.xLow, view.xHigh, xStep, decimalSeparator_,
                                         pixelsPerUnit(area.width(), view.xLow, view.xHigh),
                                         [&](const std::string& label) {
                                             return xMetrics.horizontalAdvance(QString::fromStdString(label));
                                         }),
                  xScale_);
    viewRanges_ = view;
    decadeLabels_ = DecadeLabelsForHeight();
    SetCategories(axisY_,
                  scale_ == TAxisScale::Logarithmic
                      ? LogAxisTicks(view.yLow, view.yHigh, decimalSeparator_, decadeLabels_)
                      : LinearAxisTicksThatFit(view.yLow, view.yHigh, yStep, decimalSeparator_,
                                               pixelsPerUnit(area.height(), view.yLow, view.yHigh),
                                               [&](const std::string&) { return yMetrics.height(); }),
                  yScale_);
    if (axisT_) {
        SetAxisRange(axisT_, axisX_->min(), axisX_->max());
        LabelTemperatureAxis();
    }
}

void TLineChart::LabelTemperatureAxis() {
    const TPlotFrame frame = Frame(1.0);
    const TTemperatureTicks marked = TemperatureAxisTicks(frame.xMin, frame.xMax);
    const QFontMetricsF metrics(axisT_->labelsFont());
    std::vector<double> centres, widths;
    for (std::size_t i = 0; i < marked.ticks.positions.size(); ++i) {
        centres.push_back(frame.PixelX(marked.ticks.positions[i]));
        widths.push_back(metrics.horizontalAdvance(QString::fromStdString(marked.ticks.labels[i])));
    }
    // Before the first layout the plot has no width: every label stays
    // until it has.
    const std::vector<bool> kept = frame.width > 0.0 ? LabelsKeptApart(centres, widths, marked.rank, 6.0)
                                                     : std::vector<bool>(centres.size(), true);
    TAxisTicks shown;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i]) {
            shown.positions.push_back(marked.ticks.positions[i]);
            shown.labels.push_back(marked.ticks.labels[i]);
        }
    SetCategories(axisT_, shown, xScale_);
}

void TLineChart::ShowTemperatureAxis(bool on) {
    if (on == TemperatureAxisShown())
        return;
    if (on) {
        axisT_ = CreateLabelledAxis(QStringLiteral("T [K]"));
        axisT_->setGridLineVisible(false);
        axisT_->setMinorGridLineVisible(false);
        chart_->addAxis(axisT_, Qt::AlignTop);
        // Attached to the lines it shares their x range with the bottom axis.
        for (QLineSeries* series : series_)
            series->attachAxis(axisT_);
        SetAxisRange(axisT_, axisX_->min(), axisX_->max());
        LabelTemperatureAxis();
    } else {
        // Hidden first: the chart library deletes the axis's drawing only
        // once the event loop comes round, and until then it would stay on
        // the chart (and in a picture made meanwhile).
        axisT_->setVisible(false);
        for (QLineSeries* series : series_)
            series->detachAxis(axisT_);
        chart_->removeAxis(axisT_);
        axisT_->deleteLater();
        axisT_ = nullptr;
    }
}

void TLineChart::SetLandmarks(std::vector<TLandmark> landmarks) {
    landmarks_ = std::move(landmarks);
    landmarkItem_->update();
    if (landmarksShown_)
        Refresh();
}

void TLineChart::ShowLandmarks(bool on) {
    if (on == landmarksShown_)
        return;
    landmarksShown_ = on;
    landmarkItem_->setVisible(on);
    UpdateLegend(); // the margins make room for the names
    Refresh();
}

void TLineChart::ZoomTo(const QRectF& rect) {
    const std::optional<TZoom> zoom = ZoomInto(Frame(1.0), rect.left(), rect.top(), rect.right(), rect.bottom());
    if (!zoom)
        return;
    zoomed_ = true;
    SetRanges(zoom->view, zoom->xStep, zoom->yStep);
    Redraw();
}

void TLineChart::ResetZoom() {
    zoomed_ = false;
    Refresh();
}

void TLineChart::SetPixelScale(double scale) {
    pixelScale_ = scale;
    Redraw();
}

void TLineChart::SetThinning(bool on) {
    thinning_ = on;
    ++olderRevision_;
    Redraw();
}

TPlotFrame TLineChart::Frame(double pixelsPerUnit) const {
    TPlotFrame frame;
    frame.xMin = axisX_->min() / xScale_;
    frame.xMax = axisX_->max() / xScale_;
    frame.yMin = axisY_->min() / yScale_;
    frame.yMax = axisY_->max() / yScale_;
    const QRectF area = chart_->plotArea();
    frame.left = area.left() * pixelsPerUnit;
    frame.top = area.top() * pixelsPerUnit;
    frame.width = area.width() * pixelsPerUnit;
    frame.height = area.height() * pixelsPerUnit;
    return frame;
}

int TLineChart::DecadeLabelsForHeight() const {
    const double height = chart_->plotArea().height();
    if (!(height > 0.0))
        return kMaxDecadeLabels; // not laid out yet
    return std::clamp(static_cast<int>(height / kPixelsPerDecadeLabel), 3, kMaxDecadeLabels);
}

TPlotFrame TLineChart::DrawingFrame() const {
    TPlotFrame frame = Frame(view_->devicePixelRatioF() * pixelScale_);
    if (!(frame.width > 0.0)) {
        frame.left = 0.0;
        frame.width = kUnknownWidth * pixelScale_;
    }
    return frame;
}

bool TLineChart::Thins(const TRunLine& run, const TPlotFrame& frame) const {
    return thinning_ && static_cast<double>(run.plotted.size()) > kPointsPerColumn * frame.width;
}

std::vector<TChartPoint> TLineChart::LineOf(const TRunLine& run, const TPlotFrame& frame) const {
    const bool thin = Thins(run, frame);
    std::vector<TChartPoint> line;
    if (thin)
        for (std::size_t i : DecimateByColumn(run.plotted, frame))
            line.push_back(run.plotted[i]);
    // Cut to the view before Qt maps it to pixels, so that a segment to a
    // point far beyond the view stays straight.
    return ClipPolyline(thin ? line : run.plotted, ClipBoxAround(frame.xMin, frame.xMax, frame.yMin, frame.yMax));
}

void TLineChart::Redraw() {
    SortNewestRun();
    const TPlotFrame frame = DrawingFrame();
    const std::size_t count = runs_.size();
    const std::size_t firstNamed = FirstNamedRun();
    // Run r keeps series r mod 8 while it is named, so a press changes the
    // points of one series alone (each change makes the chart library
    // work out the line's outline anew, and that is most of a press).
    std::array<std::optional<std::size_t>, kNamedRuns> wanted{};
    for (std::size_t run = firstNamed; run < count; ++run)
        wanted[run % kNamedRuns] = run;
    // Stacked in the order of the runs, the newest on top; series without
    // a run at the bottom.
    std::array<std::size_t, kNamedRuns> order{};
    for (std::size_t k = 0; k < kNamedRuns; ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&wanted](std::size_t a, std::size_t b) {
        return wanted[a].value_or(0) + (wanted[a] ? 1 : 0) < wanted[b].value_or(0) + (wanted[b] ? 1 : 0);
    });
    // The chart library draws series of equal stacking value in the order
    // they were added: each series' items are raised by its rank instead.
    if (order != stack_) {
        for (std::size_t rank = 0; rank < kNamedRuns; ++rank)
            for (auto& [item, z] : seriesItems_[order[rank]])
                item->setZValue(z + kSeriesRankZ * static_cast<double>(rank));
        stack_ = order;
    }
    for (std::size_t k = 0; k < kNamedRuns; ++k) {
        QLineSeries* series = series_[k];
        TSlotContent& slot = slots_[k];
        if (!wanted[k]) {
            if (series->count() > 0)
                series->clear();
            slot = {};
            continue;
        }
        const std::size_t run = *wanted[k];
        const TRunLine& line = runs_[run];
        const QPen pen = PenOf(RunStyle(run, count));
        if (series->pen() != pen)
            series->setPen(pen);
        const bool thin = Thins(line, frame);
        if (thin || slot.thinned || slot.run != run || slot.revision != line.revision
            || slot.viewRevision != viewRevision_) {
            series->replace(Scaled(LineOf(line, frame), xScale_, yScale_));
            slot = {run, line.revision, viewRevision_, thin};
        }
        if (series->isVisible() != line.visible)
            series->setVisible(line.visible);
    }
    // Their area as it is now, should the chart have been laid out without
    // saying so yet.
    olderItem_->SetArea(chart_->plotArea());
    landmarkItem_->SetArea(chart_->plotArea());
    olderItem_->update();
    landmarkItem_->update();
}

QLineSeries* TLineChart::SeriesOfRun(std::size_t run) const {
    return run >= FirstNamedRun() && run < runs_.size() ? series_[run % kNamedRuns] : nullptr;
}

QList<QPointF> TLineChart::DrawnLine(std::size_t run) const {
    if (!runs_[run].visible)
        return {};
    if (const QLineSeries* series = SeriesOfRun(run))
        return series->points();
    return Scaled(LineOf(runs_[run], DrawingFrame()), xScale_, yScale_);
}

std::size_t TLineChart::DrawnPointCount() const {
    std::size_t count = 0;
    for (std::size_t run = 0; run < runs_.size(); ++run)
        count += static_cast<std::size_t>(DrawnLine(run).size());
    return count;
}

void TLineChart::PaintOlderRuns(QPainter& painter) {
    const std::size_t older = FirstNamedRun();
    if (older == 0)
        return;
    const QRectF area = chart_->plotArea();
    const TPlotFrame frame = Frame(1.0);
    if (!frame.Valid())
        return;
    const QTransform device = painter.deviceTransform();
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    if (!raster || device.type() > QTransform::TxScale) {
        // A vector picture (SVG) gets the lines themselves.
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        TPlotFrame deviceFrame = Frame(pixelScale_);
        DrawRuns(painter, 0, older, frame, deviceFrame);
        painter.restore();
        return;
    }
    // The cache covers the device pixels of the plot area; the lines are
    // drawn into it exactly where they would be drawn directly.
    const QRectF deviceArea = device.mapRect(area);
    const QRect pixels = deviceArea.toAlignedRect();
    TPlotFrame deviceFrame = frame;
    deviceFrame.left = deviceArea.left();
    deviceFrame.top = deviceArea.top();
    deviceFrame.width = deviceArea.width();
    deviceFrame.height = deviceArea.height();
    const TOlderCacheKey key{device, area, frame.xMin, frame.xMax, frame.yMin, frame.yMax, olderRevision_};
    if (!olderKey_ || !(*olderKey_ == key) || olderCached_ > older || olderCache_.size() != pixels.size()) {
        olderCache_ = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        olderCache_.fill(Qt::transparent);
        olderKey_ = key;
        olderCached_ = 0;
    }
    if (olderCached_ < older) {
        QPainter cache(&olderCache_);
        cache.setRenderHints(painter.renderHints());
        cache.setTransform(device * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        cache.setClipRect(area);
        DrawRuns(cache, olderCached_, older, frame, deviceFrame);
        olderCached_ = older;
    }
    // Back in the device's own pixels: those of a picture made at a
    // multiple of the screen's size are that many to the painter's unit.
    const qreal ratio = painter.device()->devicePixelRatioF();
    painter.save();
    painter.resetTransform();
    painter.drawImage(QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio), olderCache_);
    painter.restore();
}

void TLineChart::DrawRuns(QPainter& painter, std::size_t from, std::size_t to, const TPlotFrame& frame,
                          const TPlotFrame& deviceFrame) const {
    const std::size_t count = runs_.size();
    QPolygonF polyline;
    for (std::size_t run = from; run < to; ++run) {
        if (!runs_[run].visible)
            continue;
        painter.setPen(PenOf(RunStyle(run, count)));
        polyline.clear();
        for (const TChartPoint& p : LineOf(runs_[run], deviceFrame))
            polyline << QPointF(frame.PixelX(p.x), frame.PixelY(p.y));
        painter.drawPolyline(polyline);
    }
}

void TLineChart::UpdateLegend() {
    const TLegendChoice choice = ChooseLegend(runs_.size());
    QMargins margins = baseMargins_;
    if (landmarksShown_)
        margins.setRight(baseMargins_.right() + static_cast<int>(kLandmarkRoom));
    if (!choice.Shown()) {
        legendItem_->setVisible(false);
        legendItem_->Set({}, QSizeF());
        if (chart_->margins() != margins)
            chart_->setMargins(margins);
        return;
    }
    std::vector<TRunLegendItem::TEntry> entries;
    for (std::size_t run : choice.named) {
        QPen pen = PenOf(RunStyle(run, runs_.size()));
        pen.setWidthF(2.0);
        entries.push_back({TLegendEntry{run}, runs_[run].label, pen, !runs_[run].visible, {}});
    }
    if (choice.others > 0) {
        entries.push_back({TLegendEntry{},
                           QString::fromStdString(OtherRunsLabel(choice.others)),
                           QPen(kOtherRunsColour, 1.0),
                           !AnyOlderRunShown(),
                           {}});
    }
    const QFontMetricsF metrics(legendItem_->Font());
    std::vector<double> widths;
    for (const auto& e : entries)
        widths.push_back(kSwatchLength + kSwatchGap + std::ceil(metrics.horizontalAdvance(e.text)));
    const double available = chart_->size().width() - baseMargins_.left() - baseMargins_.right();
    const double rowHeight = std::ceil(metrics.height()) + kLegendRowGap;
    const TLegendLayout layout = LayOutLegend(widths, available, rowHeight, kLegendColumnGap);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& place = layout.places[i];
        entries[i].rect = QRectF(place.x, place.y, place.width, rowHeight);
    }
    legendItem_->Set(std::move(entries), QSizeF(layout.width, layout.height));
    legendItem_->setVisible(true);
    margins.setBottom(baseMargins_.bottom() + static_cast<int>(std::ceil(layout.height + kLegendAbovePlot)));
    if (chart_->margins() != margins)
        chart_->setMargins(margins);
    PlaceLegend();
}

void TLineChart::PlaceLegend() {
    if (!legendItem_->isVisible())
        return;
    const QSizeF size = legendItem_->boundingRect().size();
    const QSizeF chartSize = chart_->size();
    legendItem_->setPos(std::round((chartSize.width() - size.width()) / 2),
                        std::round(chartSize.height() - baseMargins_.bottom() - size.height()));
}

std::optional<TLegendEntry> TLineChart::LegendEntryAt(const QPointF& position) const {
    if (!legendItem_->isVisible())
        return std::nullopt;
    return legendItem_->EntryAt(position - legendItem_->pos());
}

QStringList TLineChart::LegendTexts() const {
    QStringList texts;
    if (legendItem_->isVisible())
        for (const auto& e : legendItem_->Entries())
            texts << e.text;
    return texts;
}

bool TLineChart::LegendShown() const { return legendItem_->isVisible(); }

QRectF TLineChart::LegendEntryRect(const TLegendEntry& entry) const {
    if (legendItem_->isVisible())
        for (const auto& e : legendItem_->Entries())
            if (e.entry == entry)
                return e.rect.translated(legendItem_->pos());
    return {};
}

QRectF TLineChart::LegendRect() const {
    return legendItem_->isVisible() ? legendItem_->boundingRect().translated(legendItem_->pos()) : QRectF();
}

double TLineChart::ValueOf(std::size_t run, std::size_t index) const {
    const TChartPoint& plotted = runs_[run].plotted[index];
    if (scale_ == TAxisScale::Linear)
        return plotted.y;
    // The model holds the value itself; log10 of it is what was plotted.
    const std::span<const TChartPoint> points = model_.Run(run);
    const auto [from, to] = std::equal_range(points.begin(), points.end(), TChartPoint{plotted.x, 0.0},
                                             [](const TChartPoint& a, const TChartPoint& b) { return a.x < b.x; });
    for (auto p = from; p != to; ++p)
        if (p->y > 0.0 && std::log10(p->y) == plotted.y)
            return p->y;
    return std::pow(10.0, plotted.y);
}

std::optional<QString> TLineChart::ToolTipAt(const QPointF& position) const {
    const TPlotFrame frame = Frame(1.0);
    std::optional<std::pair<std::size_t, std::size_t>> best; // run, index
    double bestDistance = INFINITY;
    // Newest first: of two points equally near, the one drawn on top.
    for (std::size_t run = runs_.size(); run-- > 0;) {
        const TRunLine& line = runs_[run];
        if (!line.visible)
            continue;
        const std::optional<std::size_t> index =
            NearestPointOnLine(line.plotted, frame, position.x(), position.y(), kHoverRadius);
        if (!index)
            continue;
        const TChartPoint& p = line.plotted[*index];
        const double distance = std::hypot(frame.PixelX(p.x) - position.x(), frame.PixelY(p.y) - position.y());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {{run, *index}};
        }
    }
    if (!best)
        return std::nullopt;
    const auto [run, index] = *best;
    QString tip = QString::fromStdString(PointToolTip(runs_[run].plotted[index].x, ValueOf(run, index), quantity_,
                                                      scale_ == TAxisScale::Logarithmic, decimalSeparator_));
    if (runs_.size() > 1 && !runs_[run].label.isEmpty())
        tip = runs_[run].label + QLatin1Char('\n') + tip;
    return tip;
}
