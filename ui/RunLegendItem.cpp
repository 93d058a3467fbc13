// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/RunLegendItem.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>

#include "plot/RunName.h"
#include "plot/RunSet.h"
#include "plot/RunStyle.h"
#include "ui/ChartFactory.h"

namespace {

// With the chart library's own legend, which this one stands in for.
constexpr qreal kLegendZ = 5.0;
// Type size, the sample line before each name, the gaps.
constexpr int kLegendPixelSize = 11;
constexpr double kSwatchLength = 22.0;
constexpr double kSwatchGap = 5.0;
constexpr double kColumnGap = 18.0;
constexpr double kRowGap = 2.0;
// Between the shared line and the entries, the x axis's title and the
// legend under it, and the plot (or the landmarks' names) and the legend
// beside it.
constexpr double kSharedGap = 3.0;
constexpr double kLegendAbovePlot = 4.0;
constexpr double kLegendBesidePlot = 24.0; // half the last x label stands right of the plot
// Under the plot the legend takes at most this share of the chart's
// height, and leaves the plot at least that share of the height it has
// without it.
constexpr double kMostBelow = 0.25;
constexpr double kLeastPlot = 2.0 / 3.0;
// Beside it, a column takes at most this share of the chart's width (but
// never less than the pixels after it), and every column together that.
constexpr double kBesideColumnShare = 0.3;
constexpr double kLeastBesideColumn = 110.0;
constexpr double kMostBesideShare = 0.45;
// A named run's sample is drawn wider than its line, to be seen; a
// measurement's is one of its markers.
constexpr double kSwatchWidth = 2.0;
constexpr double kMarkerRadius = 3.0;
// The summary entry's sample: a pale line among pale lines.
const QColor kOtherRunsColour(170, 170, 170);
const QColor kHiddenTextColour(160, 160, 160);
// The keyboard's entry while the legend has the focus.
const QColor kCurrentFill(0, 114, 178, 28);
const QColor kCurrentFrame(0, 0, 0);

constexpr double kTextIndent = kSwatchLength + kSwatchGap;

// text as the legend draws it: its lines break after a colon or a comma
// (「、」), and around 「／」; its other spaces, between a quantity and its
// number, a number and its unit, and round 「=」, hold their neighbours
// together (「g_A = 4」 never across two lines).
QString KeptTogether(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char(' '))
            continue;
        const QChar before = i > 0 ? text[i - 1] : QChar();
        const QChar after = i + 1 < text.size() ? text[i + 1] : QChar();
        const bool breaks = before == QLatin1Char(':') || before == QLatin1Char(',') || before == QChar(0x3001)
                            || before == QChar(0xFF0F) || after == QChar(0xFF0F);
        if (!breaks)
            text[i] = QChar(0x00A0);
    }
    return text;
}

// text laid out in lines width wide: at word boundaries, or anywhere in a
// word longer than a line (a long file name).
void LayOut(QTextLayout& layout, double width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double top = 0.0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1.0));
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
}

} // namespace

TRunLegendItem::TRunLegendItem(QGraphicsItem* parent) : QGraphicsItem(parent), font_(ChartFont(kLegendPixelSize)) {
    setZValue(kLegendZ);
    setAcceptedMouseButtons(Qt::NoButton); // the view's press handler asks EntryAt
    setVisible(false);
}

double TRunLegendItem::TextHeight(const QString& text, double width) const {
    QTextLayout layout(KeptTogether(text), font_);
    LayOut(layout, width);
    double height = 0.0;
    for (int i = 0; i < layout.lineCount(); ++i)
        height += layout.lineAt(i).height();
    return std::ceil(std::max(height, QFontMetricsF(font_).height()));
}

void TRunLegendItem::DrawText(QPainter& painter, const QString& text, const QRectF& rect) const {
    QTextLayout layout(KeptTogether(text), font_);
    LayOut(layout, rect.width());
    layout.draw(&painter, rect.topLeft());
}

TRunLegendItem::TTaken TRunLegendItem::Show(const TRunSet& runs, const TRoom& room, TLegendUse use) {
    TShownFor shownFor{use, room.chart, room.edge, room.rightOfPlot, room.plotHeight, {}};
    shownFor.runs.reserve(runs.Count());
    for (std::size_t run = 0; run < runs.Count(); ++run)
        shownFor.runs.emplace_back(runs.Stamp(run), runs.Visible(run));
    if (shownFor_ && *shownFor_ == shownFor)
        return taken_;
    shownFor_ = std::move(shownFor);
    taken_ = ShowAnew(runs, room, use);
    return taken_;
}

TRunLegendItem::TTaken TRunLegendItem::ShowAnew(const TRunSet& runs, const TRoom& room, TLegendUse use) {
    const bool picture = use == TLegendUse::Picture;
    picture_ = picture;
    TLegendChoice choice = ChooseLegend(runs.Count());
    // A lone run goes without a legend, its inputs being the fields' and
    // the status line's; a lone measurement is named all the same: nothing
    // else on the chart says whose points they are.
    if (!choice.Shown() && runs.Count() == 1 && runs.Drawing(0) == TRunDrawing::Markers)
        choice.named = {0};
    prepareGeometryChange();
    entries_.clear();
    shared_.clear();
    sharedRect_ = QRectF();
    room_ = room;
    std::vector<std::size_t> named;
    for (std::size_t run : choice.named)
        if (!picture || runs.Visible(run))
            named.push_back(run);
    std::size_t others = choice.others;
    if (picture) {
        others = 0;
        for (std::size_t run = 0; run < choice.others; ++run)
            others += runs.Visible(run) ? 1 : 0;
    }
    if (named.empty() && others == 0) {
        size_ = QSizeF();
        setVisible(false);
        return {};
    }

    const TLegendWords words = NameRunsForLegend(runs, named, use);
    shared_ = QString::fromStdString(words.shared);
    for (std::size_t i = 0; i < named.size(); ++i) {
        const std::size_t run = named[i];
        QPen pen = PenOf(RunStyle(run, runs.Count()));
        pen.setWidthF(kSwatchWidth);
        entries_.push_back({TLegendEntry::ForRun(run),
                            QString::fromStdString(words.entries[i]),
                            QString::fromStdString(NameWithDetails(runs.Name(run))),
                            pen,
                            !runs.Visible(run),
                            {},
                            runs.Drawing(run) == TRunDrawing::Markers});
    }
    if (others > 0) {
        const QString text = QString::fromStdString(OtherRunsLabel(others));
        entries_.push_back({TLegendEntry::ForOlderRuns(),
                            text,
                            text,
                            QPen(kOtherRunsColour, 1.0),
                            !runs.AnyVisible(0, choice.others),
                            {}});
    }

    // Under the plot while it leaves the plot its room; beside it where it
    // fits there; under it all the same where it fits nowhere, however
    // much of the plot it takes, rather than cut an entry.
    TTaken taken;
    beside_ = !LayOutBelow(room) && LayOutBeside(room);
    if (beside_) {
        taken.right = size_.width() + kLegendBesidePlot;
    } else {
        LayOutBelow(room);
        taken.bottom = size_.height() + kLegendAbovePlot;
    }

    // The keyboard stays on its entry while it is there.
    current_ = std::min(current_, entries_.size() - 1);
    if (currentEntry_)
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].entry == *currentEntry_)
                current_ = i;
    currentEntry_ = entries_[current_].entry;
    setVisible(true);
    update();
    return taken;
}

double TRunLegendItem::PlaceShared(double width) {
    if (shared_.isEmpty()) {
        sharedRect_ = QRectF();
        return 0.0;
    }
    sharedRect_ = QRectF(0, 0, width, TextHeight(shared_, width));
    return sharedRect_.height() + kSharedGap;
}

std::vector<double> TRunLegendItem::OneLineWidths() const {
    const QFontMetricsF metrics(font_);
    std::vector<double> widths;
    for (const TEntry& e : entries_)
        widths.push_back(kTextIndent + std::ceil(metrics.horizontalAdvance(e.text)) + 1.0);
    return widths;
}

double TRunLegendItem::EntryHeight(std::size_t i, double width) const {
    return TextHeight(entries_[i].text, width - kTextIndent);
}

bool TRunLegendItem::LayOutBelow(const TRoom& room) {
    const double available = std::max(0.0, room.chart.width() - room.edge.left() - room.edge.right());
    const QFontMetricsF metrics(font_);
    const std::vector<double> widths = OneLineWidths();
    const auto heightOf = [this](std::size_t i, double width) { return EntryHeight(i, width); };
    const TLegendLayout layout = LayOutLegendRows(widths, available, heightOf, kRowGap, kColumnGap);
    const double sharedWidth = shared_.isEmpty() ? 0.0 : std::ceil(metrics.horizontalAdvance(shared_)) + 1.0;
    const double width = std::max(layout.width, std::min(sharedWidth, available));
    const double top = PlaceShared(width);
    const double left = std::round((width - layout.width) / 2);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto& place = layout.places[i];
        entries_[i].rect = QRectF(left + place.x, top + place.y, place.width, place.height);
    }
    size_ = QSizeF(width, top + layout.height);
    const double height = room.chart.height();
    const double taken = size_.height() + kLegendAbovePlot;
    return taken <= kMostBelow * height
           && (room.plotHeight <= 0.0 || room.plotHeight - taken >= kLeastPlot * room.plotHeight);
}

bool TRunLegendItem::LayOutBeside(const TRoom& room) {
    const std::vector<double> widths = OneLineWidths();
    const auto heightOf = [this](std::size_t i, double width) { return EntryHeight(i, width); };
    const double chartWidth = room.chart.width();
    // A column as wide as its widest entry up to a share of the chart, and
    // wider (or more of them) only where they would not fit in the height.
    const double column = std::max(kLeastBesideColumn, kBesideColumnShare * chartWidth);
    const double most = std::max(column, kMostBesideShare * chartWidth);
    const double tall = std::max(0.0, room.chart.height() - room.edge.top() - room.edge.bottom());
    // The shared line goes over every column: its height depends on their
    // width, which depends on how much height the entries have.
    double sharedHeight = PlaceShared(most);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<TLegendLayout> layout =
            LayOutLegendColumns(widths, column, most, tall - sharedHeight, heightOf, kRowGap, kColumnGap);
        if (!layout)
            return false;
        const double top = PlaceShared(layout->width);
        if (top > sharedHeight && attempt < 2) {
            sharedHeight = top; // narrower, the shared line took more lines
            continue;
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const auto& place = layout->places[i];
            entries_[i].rect = QRectF(place.x, top + place.y, place.width, place.height);
        }
        size_ = QSizeF(layout->width, top + layout->height);
        return size_.height() <= tall;
    }
    return false;
}

void TRunLegendItem::Place(const QRectF& plot) {
    if (!isVisible())
        return;
    const QSizeF chart = room_.chart;
    if (!beside_) {
        setPos(std::round((chart.width() - size_.width()) / 2),
               std::round(chart.height() - room_.edge.bottom() - size_.height()));
        return;
    }
    const double lowest = chart.height() - room_.edge.bottom() - size_.height();
    const double top = plot.isValid() && plot.height() > 0 ? plot.top() : room_.edge.top();
    setPos(std::round(chart.width() - room_.edge.right() - size_.width()),
           std::round(std::max(room_.edge.top(), std::min(top, lowest))));
}

void TRunLegendItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setFont(font_);
    const QFontMetricsF metrics(font_);
    if (!shared_.isEmpty()) {
        painter->setPen(QColor(Qt::black));
        DrawText(*painter, shared_, sharedRect_);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const TEntry& e = entries_[i];
        if (marked_ && !picture_ && i == current_) {
            const QRectF mark = e.rect.adjusted(-2, -1, 2, 1);
            painter->fillRect(mark, kCurrentFill);
            painter->setPen(QPen(kCurrentFrame, 1.0, Qt::DotLine));
            painter->drawRect(mark);
        }
        const double middle = e.rect.top() + metrics.height() / 2;
        QPen pen = e.pen;
        if (e.hidden) {
            QColor faint = pen.color();
            faint.setAlpha(60);
            pen.setColor(faint);
        }
        painter->setPen(pen);
        if (e.markers) {
            painter->setBrush(pen.color());
            painter->drawEllipse(QPointF(e.rect.left() + kSwatchLength / 2, middle), kMarkerRadius, kMarkerRadius);
            painter->setBrush(Qt::NoBrush);
        } else {
            painter->drawLine(QPointF(e.rect.left(), middle), QPointF(e.rect.left() + kSwatchLength, middle));
        }
        painter->setPen(e.hidden ? kHiddenTextColour : QColor(Qt::black));
        DrawText(*painter, e.text, e.rect.adjusted(kTextIndent, 0, 0, 0));
    }
    painter->restore();
}

std::optional<TLegendEntry> TRunLegendItem::EntryAt(const QPointF& position) const {
    if (!isVisible())
        return std::nullopt;
    for (const TEntry& e : entries_)
        if (e.rect.contains(position - pos()))
            return e.entry;
    return std::nullopt;
}

std::optional<QString> TRunLegendItem::ToolTipAt(const QPointF& position) const {
    if (!isVisible())
        return std::nullopt;
    for (const TEntry& e : entries_)
        if (e.rect.contains(position - pos()))
            return e.toolTip;
    if (sharedRect_.contains(position - pos()))
        return shared_;
    return std::nullopt;
}

QStringList TRunLegendItem::Texts() const {
    QStringList texts;
    if (isVisible())
        for (const TEntry& e : entries_)
            texts << e.text;
    return texts;
}

QStringList TRunLegendItem::ToolTips() const {
    QStringList tips;
    if (isVisible())
        for (const TEntry& e : entries_)
            tips << e.toolTip;
    return tips;
}

QRectF TRunLegendItem::Rect() const { return isVisible() ? boundingRect().translated(pos()) : QRectF(); }

QRectF TRunLegendItem::EntryRect(const TLegendEntry& entry) const {
    if (isVisible())
        for (const TEntry& e : entries_)
            if (e.entry == entry)
                return e.rect.translated(pos());
    return {};
}

QRectF TRunLegendItem::EntryTextRect(const TLegendEntry& entry) const {
    if (isVisible())
        for (const TEntry& e : entries_)
            if (e.entry == entry) {
                QTextLayout layout(KeptTogether(e.text), font_);
                LayOut(layout, e.rect.width() - kTextIndent);
                double width = 0.0;
                for (int i = 0; i < layout.lineCount(); ++i)
                    width = std::max(width, layout.lineAt(i).naturalTextWidth());
                return QRectF(e.rect.left() + kTextIndent, e.rect.top(), width,
                              TextHeight(e.text, e.rect.width() - kTextIndent))
                    .translated(pos());
            }
    return {};
}

std::optional<TLegendEntry> TRunLegendItem::Current() const {
    if (!isVisible() || entries_.empty())
        return std::nullopt;
    return entries_[current_].entry;
}

void TRunLegendItem::MoveCurrent(int step) {
    if (entries_.empty())
        return;
    const auto last = static_cast<long>(entries_.size()) - 1;
    current_ = static_cast<std::size_t>(std::clamp(static_cast<long>(current_) + step, 0L, last));
    currentEntry_ = entries_[current_].entry;
    update();
}

void TRunLegendItem::MarkCurrent(bool on) {
    marked_ = on;
    update();
}
