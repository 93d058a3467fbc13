// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A chart's legend, from the second run on: a line with what every shown
// run shares, then a sample of each named run's line and what tells it
// apart (plot/LegendWords.h), then the entry that sums up the older runs; a
// hidden run's entry greyed, and left out of a picture. No entry is cut: a
// long one wraps onto more lines, and each has its whole name as its tool
// tip. The legend stands under the plot, in as many columns as the width
// allows, while it takes no more than a quarter of the chart's height and
// leaves the plot two thirds of the height it has without it; otherwise
// beside the plot, in one column or more.
//
// Which entry lies under the mouse, and which one the keyboard is on, is
// the legend's to say; what a click on it does is plot/LegendEntry.h's.

#include <QFont>
#include <QGraphicsItem>
#include <QMarginsF>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "plot/LegendEntry.h"
#include "plot/LegendWords.h"

class TRunSet;

class TRunLegendItem : public QGraphicsItem {
public:
    explicit TRunLegendItem(QGraphicsItem* parent);

    // The room a chart has for its legend.
    struct TRoom {
        QSizeF chart;
        // The chart's margins before the legend takes its share of them,
        // and what stands right of the plot already (the landmarks' names).
        QMarginsF edge;
        double rightOfPlot = 0.0;
        // The plot's height without a legend under it; 0 while not known.
        double plotHeight = 0.0;
    };
    // What the plot gives up for it, on each side.
    struct TTaken {
        double bottom = 0.0;
        double right = 0.0;
    };

    // Names runs and lays itself out in room: for the screen every named
    // run (a hidden one greyed), for a picture the shown ones alone. Shown
    // from two runs on (a picture's while it has an entry).
    TTaken Show(const TRunSet& runs, const TRoom& room, TLegendUse use);
    // At its place now that the plot lies at plot (in the chart's
    // coordinates): centred under it, or beside it from its top.
    void Place(const QRectF& plot);

    bool Shown() const { return isVisible(); }
    bool Beside() const { return beside_; }
    // The entry at a position in the chart's coordinates, and the tool tip
    // there: an entry's whole name, or the shared line's text.
    std::optional<TLegendEntry> EntryAt(const QPointF& position) const;
    std::optional<QString> ToolTipAt(const QPointF& position) const;
    // What the entries say, in order, their whole names (their tool tips),
    // and the shared line (empty for none).
    QStringList Texts() const;
    QStringList ToolTips() const;
    QString SharedText() const { return isVisible() ? shared_ : QString(); }
    // Where the legend and an entry of it are, in the chart's coordinates;
    // empty while not shown.
    QRectF Rect() const;
    QRectF EntryRect(const TLegendEntry& entry) const;
    // Where the entry's text is drawn, in the chart's coordinates, as wide
    // as its longest line and as tall as its lines.
    QRectF EntryTextRect(const TLegendEntry& entry) const;

    // The keyboard's entry (the first until moved), marked while the
    // legend has the focus.
    std::optional<TLegendEntry> Current() const;
    // To the entry step places on in reading order, within the entries.
    void MoveCurrent(int step);
    void MarkCurrent(bool on);
    bool CurrentMarked() const { return marked_; }

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), size_); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    struct TEntry {
        TLegendEntry entry;
        QString text;
        QString toolTip;
        QPen pen;
        bool hidden = false;
        QRectF rect;          // in the item's coordinates
        bool markers = false; // a measurement's: a marker, not a line, as its sample
    };
    TTaken ShowAnew(const TRunSet& runs, const TRoom& room, TLegendUse use);
    // The height text takes in width, wrapped.
    double TextHeight(const QString& text, double width) const;
    void DrawText(QPainter& painter, const QString& text, const QRectF& rect) const;
    // Each entry's width on one line, and its height wrapped in width, its
    // sample's indent included in both.
    std::vector<double> OneLineWidths() const;
    double EntryHeight(std::size_t i, double width) const;
    // Lays the entries out under the plot or beside it, and sets the
    // legend's size; false where they do not fit there.
    bool LayOutBelow(const TRoom& room);
    bool LayOutBeside(const TRoom& room);
    // The shared line above the entries, width wide; its height (0 for none).
    double PlaceShared(double width);

    // What the legend was last laid out for: the use, the room and each
    // run by its stamp and whether it was shown. Asked again for the same,
    // it stays as it is (the chart asks on every change of its layout).
    struct TShownFor {
        TLegendUse use = TLegendUse::Screen;
        QSizeF chart;
        QMarginsF edge;
        double rightOfPlot = 0.0;
        double plotHeight = 0.0;
        std::vector<std::pair<std::uint64_t, bool>> runs;
        bool operator==(const TShownFor&) const = default;
    };
    std::optional<TShownFor> shownFor_;
    TTaken taken_;

    QFont font_;
    std::vector<TEntry> entries_;
    QString shared_;
    QRectF sharedRect_;
    QSizeF size_;
    bool beside_ = false;
    TRoom room_;
    std::size_t current_ = 0;
    std::optional<TLegendEntry> currentEntry_;
    bool marked_ = false;
    bool picture_ = false; // no mark in a picture
};
