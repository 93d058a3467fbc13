// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LineChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>

#include "plot/LineToDraw.h"
#include "plot/NearestRunPoint.h"
#include "plot/RunSet.h"
#include "ui/ChartFactory.h"
#include "ui/OlderRunsItem.h"
#include "ui/PointMarkersItem.h"
#include "ui/RunLegendItem.h"
#include "ui/ShadedRangeItem.h"

namespace {

// How near the line, in pixels, the mouse has to be for a hover tip.
constexpr double kHoverRadius = 6.0;
// Before the chart is first laid out its plot area is unknown: thin for a
// generous width meanwhile; the layout redraws with the real one.
constexpr double kUnknownWidth = 2048.0;

// Between the y axis's labels and a title moved clear of them.
constexpr double kTitleClearance = 6.0;
constexpr double kTitleSlack = 30.0;

// The title's lines as rich text: centred, shifted right by half of
// margin (in pixels), each line of the note in small type on a line of its
// own (the first where the electron chart's title has its empty second line).
QString TitleText(const QString& title, const QString& note, double margin) {
    QStringList lines = title.split(QLatin1Char('\n'));
    if (!note.isEmpty())
        while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
            lines.removeLast();
    for (QString& line : lines)
        line = line.isEmpty() ? QStringLiteral("&#160;") : line.toHtmlEscaped();
    for (const QString& noteLine : note.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << QStringLiteral("<small>%1</small>").arg(noteLine.toHtmlEscaped());
    return QStringLiteral("<div align=\"center\" style=\"margin-left:%1px\">%2</div>")
        .arg(static_cast<int>(std::lround(margin)))
        .arg(lines.join(QStringLiteral("<br>")));
}

} // namespace

TLineChart::TLineChart(QChartView* view, const TRunSet& runs, std::size_t line, const QString& title,
                       const QString& yTitle, char decimalSeparator)
    : runs_(runs), line_(line), decimalSeparator_(decimalSeparator), title_(title), view_(view),
      chart_(CreateTemperatureChart(title)), baseMargins_(chart_->margins()),
      axes_(*chart_, yTitle, runs.Scale(line), decimalSeparator), named_(*chart_, axes_.X(), axes_.Y()),
      kelvin_(*chart_, named_.Series()) {
    older_ = new TOlderRunsItem(runs_, line_, chart_);
    landmarks_ = new TLandmarkItem(chart_);
    shaded_ = new TShadedRangeItem(chart_);
    markers_ = new TPointMarkersItem(runs_, line_, chart_);
    legend_ = new TRunLegendItem(chart_);

    // A QChartView starts with a chart of its own and setChart() only lets
    // go of it, so it is deleted here or it would outlive the window.
    QChart* const replaced = view->chart();
    view->setChart(chart_); // the view owns the chart from here on
    if (replaced != chart_)
        delete replaced;
    view->setRenderHint(QPainter::Antialiasing, true);

    // A new size or a new layout of the axes moves the pixel columns.
    connect(chart_, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        axes_.FollowPlotArea();
        FollowAxes();
        // What the chart takes of its height besides the plot and the
        // legend under it (the title, the axes' labels): the legend sees
        // from it what room a plot of any height would keep.
        const double overhead =
            chart_->size().height() - plot.height() - (chart_->margins().bottom() - baseMargins_.bottom());
        if (plot.height() > 0.0 && std::abs(overhead - plotOverhead_) > 0.5) {
            plotOverhead_ = overhead;
            UpdateLegend();
        } else {
            ShowTitle(); // the y axis's labels may have grown or shrunk
        }
    });
    // A new width may fit more or fewer of the legend's columns.
    connect(chart_, &QGraphicsWidget::geometryChanged, this, [this] { UpdateLegend(); });
    Refresh(); // an empty chart shows its axes over the default ranges
}

TLineChart::~TLineChart() = default;

TDataExtent TLineChart::Extent() const {
    TDataExtent extent = runs_.Extent(line_);
    landmarks_->AddTo(extent);
    return extent;
}

void TLineChart::Refresh() {
    if (!axes_.Zoomed())
        axes_.Fit(Extent());
    UpdateLegend();
    FollowAxes();
}

void TLineChart::ZoomTo(const QRectF& rect) {
    if (axes_.ZoomTo(rect))
        FollowAxes();
}

void TLineChart::ResetZoom() {
    axes_.Unzoom();
    Refresh();
}

void TLineChart::FollowAxes() {
    kelvin_.Follow(axes_);
    Redraw();
}

void TLineChart::SetPixelScale(double scale) {
    pixelScale_ = scale;
    Redraw();
}

void TLineChart::SetThinning(bool on) {
    thinning_ = on;
    Redraw();
}

void TLineChart::SetLandmarks(std::vector<TLandmark> landmarks) {
    landmarks_->Set(std::move(landmarks));
    if (landmarks_->Shown())
        Refresh();
}

void TLineChart::SetShadedStretches(std::vector<std::pair<double, double>> stretches) {
    shaded_->Set(std::move(stretches));
    Redraw();
}

const std::vector<std::pair<double, double>>& TLineChart::ShadedStretches() const { return shaded_->Stretches(); }

std::vector<QRectF> TLineChart::ShadedRectangles() const { return shaded_->Rectangles(); }

void TLineChart::ShowLandmarks(bool on) {
    if (on == landmarks_->Shown())
        return;
    landmarks_->Show(on);
    Refresh(); // the margins make room for the names, the axes for the levels
}

TPlotFrame TLineChart::DrawingFrame() const {
    TPlotFrame frame = axes_.Frame(view_->devicePixelRatioF() * pixelScale_);
    if (!(frame.width > 0.0)) {
        frame.left = 0.0;
        frame.width = kUnknownWidth * pixelScale_;
    }
    return frame;
}

void TLineChart::Redraw() {
    named_.Show(runs_, line_, {DrawingFrame(), thinning_, axes_.ScaleX(), axes_.ScaleY()});
    // The items take the plot area from every redraw, should the chart
    // have been laid out without saying so yet.
    const TPlotFrame frame = axes_.Frame(1.0);
    older_->Follow(frame, pixelScale_, thinning_);
    landmarks_->Follow(frame);
    shaded_->Follow(frame);
    markers_->Follow(frame);
    legend_->Place(chart_->plotArea());
}

void TLineChart::UpdateLegend() {
    QMargins margins = baseMargins_;
    const double names = landmarks_->Shown() ? TLandmarkItem::NameRoom() : 0.0;
    margins.setRight(baseMargins_.right() + static_cast<int>(names));
    TRunLegendItem::TRoom room;
    room.chart = chart_->size();
    room.edge = QMarginsF(baseMargins_);
    room.rightOfPlot = names;
    room.plotHeight = plotOverhead_ >= 0.0 ? room.chart.height() - plotOverhead_ : 0.0;
    const TRunLegendItem::TTaken taken = legend_->Show(runs_, room, legendUse_);
    legendBelow_ = taken.bottom > 0.0 ? std::ceil(taken.bottom) : 0.0;
    margins.setBottom(baseMargins_.bottom() + static_cast<int>(legendBelow_));
    margins.setRight(margins.right() + static_cast<int>(std::ceil(taken.right)));
    if (chart_->margins() != margins)
        chart_->setMargins(margins);
    ShowTitle();
    legend_->Place(chart_->plotArea());
}

QString TLineChart::PictureNote() const { return QString::fromStdString(PictureNoteOf(runs_)); }

void TLineChart::SetPictureMode(bool on) {
    legendUse_ = on ? TLegendUse::Picture : TLegendUse::Screen;
    UpdateLegend();
}

void TLineChart::ShowTitle() {
    const QString note = legendUse_ == TLegendUse::Picture ? PictureNote() : QString();
    // Beside a legend the title is centred over a narrower chart, and may
    // reach the y axis's top label: it moves right just clear of them.
    double margin = 0.0;
    const QRectF plot = chart_->plotArea();
    if (legend_->Beside() && plot.width() > 0.0) {
        const QFontMetricsF metrics(chart_->titleFont());
        double width = 0.0;
        for (const QString& line : title_.split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line));
        const QMarginsF margins = chart_->margins();
        const double content = chart_->size().width() - margins.left() - margins.right();
        const double left = margins.left() + (content - width) / 2;
        // No further than leaves the title whole: the chart library cuts a
        // title short that has not its width and a little more.
        margin =
            std::clamp(2 * (plot.left() + kTitleClearance - left), 0.0, std::max(0.0, content - width - kTitleSlack));
    }
    const QString text = note.isEmpty() && margin < 1.0 ? title_ : TitleText(title_, note, margin);
    if (chart_->title() != text)
        chart_->setTitle(text);
}

std::optional<TLegendEntry> TLineChart::LegendEntryAt(const QPointF& position) const {
    return legend_->EntryAt(position);
}

std::optional<QString> TLineChart::LegendToolTipAt(const QPointF& position) const {
    return legend_->ToolTipAt(position);
}

QStringList TLineChart::LegendTexts() const { return legend_->Texts(); }

QStringList TLineChart::LegendToolTips() const { return legend_->ToolTips(); }

QString TLineChart::LegendSharedText() const { return legend_->SharedText(); }

bool TLineChart::LegendShown() const { return legend_->Shown(); }

bool TLineChart::LegendBeside() const { return legend_->Shown() && legend_->Beside(); }

QRectF TLineChart::LegendRect() const { return legend_->Rect(); }

QRectF TLineChart::LegendEntryRect(const TLegendEntry& entry) const { return legend_->EntryRect(entry); }

QRectF TLineChart::LegendEntryTextRect(const TLegendEntry& entry) const { return legend_->EntryTextRect(entry); }

std::optional<TLegendEntry> TLineChart::LegendCurrent() const { return legend_->Current(); }

void TLineChart::MoveLegendCurrent(int step) { legend_->MoveCurrent(step); }

void TLineChart::MarkLegendCurrent(bool on) { legend_->MarkCurrent(on); }

bool TLineChart::LegendCurrentMarked() const { return legend_->CurrentMarked(); }

QList<QPointF> TLineChart::DrawnLine(std::size_t run) const {
    if (!runs_.Visible(run))
        return {};
    if (runs_.Drawing(run) == TRunDrawing::Markers) {
        if (const QScatterSeries* markers = named_.MarkersOfRun(runs_, run))
            return markers->points();
        return ScaledForView(MarkersToDraw(runs_.Plotted(run, line_), DrawingFrame()), axes_.ScaleX(), axes_.ScaleY());
    }
    if (const QLineSeries* series = SeriesOfRun(run))
        return series->points();
    return ScaledForView(LineToDraw(runs_.Plotted(run, line_), DrawingFrame(), thinning_), axes_.ScaleX(),
                         axes_.ScaleY());
}

std::size_t TLineChart::DrawnPointCount() const {
    std::size_t count = 0;
    for (std::size_t run = 0; run < runs_.Count(); ++run)
        count += static_cast<std::size_t>(DrawnLine(run).size());
    return count;
}

std::optional<QString> TLineChart::ToolTipAt(const QPointF& position) const {
    const std::optional<TRunPoint> hit =
        NearestRunPoint(runs_, line_, axes_.Frame(1.0), position.x(), position.y(), kHoverRadius);
    if (!hit)
        return std::nullopt;
    const TChartPoint& p = runs_.Plotted(hit->run, line_)[hit->index];
    QString tip = QString::fromStdString(
        PointToolTipAtTemperature(runs_.TemperatureAt(hit->run, p.x), runs_.ValueOf(hit->run, line_, p), quantity_,
                                  Scale() == TAxisScale::Logarithmic, decimalSeparator_));
    const std::string& label = runs_.Label(hit->run);
    if (runs_.Count() > 1 && !label.empty())
        tip = QString::fromStdString(label) + QLatin1Char('\n') + tip;
    // A hollow point says why, as its table row does.
    if (const std::string& why = runs_.FlaggedWhy(hit->run, p.x); !why.empty())
        tip += QLatin1Char('\n') + QString::fromStdString(why);
    return tip;
}
