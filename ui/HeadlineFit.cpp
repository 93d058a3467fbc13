// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/HeadlineFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

#include "ui/PlainToolTip.h"

namespace {

// Where a left-aligned label's text begins, in its parent's coordinates.
int TextLeft(const QWidget* widget) { return widget->x() + widget->contentsRect().left(); }

int Room(const THeadline& h) { return TextLeft(h.next) - kHeadlineGap - TextLeft(h.label); }

int Advance(const THeadline& h, int stretch) {
    QFont font = h.label->font();
    font.setStretch(stretch);
    return QFontMetrics(font).horizontalAdvance(h.label->text());
}

bool AllFit(std::initializer_list<THeadline> headlines, int stretch) {
    return std::all_of(headlines.begin(), headlines.end(),
                       [stretch](const THeadline& h) { return Advance(h, stretch) <= Room(h); });
}

// Half the width is as far as a face can be squeezed and still be read.
constexpr int kNarrowest = 50;

} // namespace

namespace {

// Whether the label's text, wrapped at its width in font, stays within its height.
bool FitsWrapped(const QLabel& label, const QFont& font) {
    const QRect room = label.contentsRect();
    const QRect lines =
        QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap, label.text());
    return lines.height() <= room.height();
}

} // namespace

void FitWrappedText(QLabel* label, const QFont& laidOut) {
    QFont font = laidOut;
    bool fits = FitsWrapped(*label, font);
    for (int stretch = QFont::Unstretched - 5; !fits && stretch >= kMostCondensed; stretch -= 5) {
        font.setStretch(stretch);
        fits = FitsWrapped(*label, font);
    }
    const double laidOutSize = laidOut.pointSizeF() > 0 ? laidOut.pointSizeF() : laidOut.pixelSize();
    for (double share = 0.95; !fits && share >= kSmallestWrappedShare - 1e-9; share -= 0.05) {
        if (laidOut.pointSizeF() > 0)
            font.setPointSizeF(laidOutSize * share);
        else
            font.setPixelSize(static_cast<int>(laidOutSize * share));
        fits = FitsWrapped(*label, font);
    }
    if (label->font() != font)
        label->setFont(font);
    label->setToolTip(fits ? QString() : PlainToolTip(label->text())); // a file's name, say
}

void FitLabelTexts(std::initializer_list<QLabel*> labels) {
    for (QLabel* label : labels) {
        const int room = label->contentsRect().width();
        const int advance = Advance({label, label}, QFont::Unstretched);
        if (advance <= room || advance <= 0)
            continue;
        int stretch = std::max(kNarrowest, QFont::Unstretched * std::max(room, 0) / advance);
        while (stretch > kNarrowest && Advance({label, label}, stretch) > room)
            --stretch;
        QFont font = label->font();
        font.setStretch(stretch);
        label->setFont(font);
    }
}

namespace {

// The stretch at which every headline ends before its subscript at its
// stated place: QFont::Unstretched where all do already.
int StretchForStatedPlaces(std::initializer_list<THeadline> headlines) {
    // A condensed face is the normal one scaled across, so the widths scale
    // with the stretch, give or take the rounding of each glyph: the first
    // guess is nearly always right. Every stretch tried loads a face of its
    // own, so they are not walked down one by one.
    int stretch = QFont::Unstretched;
    for (const THeadline& h : headlines) {
        const int advance = Advance(h, QFont::Unstretched);
        // A text of no width (none at all) fits any room, even none.
        if (advance > 0 && advance > Room(h))
            stretch = std::min(stretch, QFont::Unstretched * std::max(Room(h), 0) / advance);
    }
    if (stretch == QFont::Unstretched)
        return stretch;
    stretch = std::max(stretch, kNarrowest);
    while (stretch > kNarrowest && !AllFit(headlines, stretch))
        --stretch;
    return stretch;
}

void Condense(std::initializer_list<THeadline> headlines, int stretch) {
    for (const THeadline& h : headlines) {
        QFont font = h.label->font();
        font.setStretch(stretch);
        h.label->setFont(font);
    }
}

// The headlines' and subscripts' faces at a headline size, the subscripts
// as much smaller as laid out.
struct TSizes {
    int headline;
    int subscript;
};

QFont Sized(QFont font, int pixelSize) {
    font.setPixelSize(pixelSize);
    return font;
}

// The width a label's text takes on the screen in font: its advance, and a
// pixel more where a glyph reaches past it or the advance has a fraction.
int Width(const QLabel* label, const QFont& font) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), int(Qt::AlignLeft), label->text())
        .width();
}

// Where a label's text stands on its line, in its parent's coordinates, in
// font: its text box is centred in the label unless it is aligned to the
// top or the bottom.
int Baseline(const QLabel* label, const QFont& font) {
    const QFontMetrics metrics(font);
    const QRect inside = label->contentsRect();
    int top = inside.top();
    if (label->alignment() & Qt::AlignBottom)
        top += inside.height() - metrics.height();
    else if (!(label->alignment() & Qt::AlignTop))
        top += (inside.height() - metrics.height()) / 2;
    return label->y() + top + metrics.ascent();
}

bool FollowsAt(const THeadline& h, const TSizes& sizes) {
    const int end = TextLeft(h.label) + Width(h.label, Sized(h.label->font(), sizes.headline)) + kHeadlineGap
                    + Width(h.next, Sized(h.next->font(), sizes.subscript)) + kHeadlineGap;
    return end <= TextLeft(h.field);
}

// The smallest headline face tried: where the texts are too long even in
// it, the headlines are condensed at their stated places after all.
constexpr int kSmallestHeadline = 11;

// False, with nothing changed, where even the smallest face does not let
// them follow each other.
bool SetSubscriptsAfterTheText(std::initializer_list<THeadline> headlines) {
    const THeadline& first = *headlines.begin();
    const int laidOut = QFontInfo(first.label->font()).pixelSize();
    const int subscriptLaidOut = QFontInfo(first.next->font()).pixelSize();
    const auto sizesAt = [&](int headline) {
        return TSizes{headline, std::max(1, (subscriptLaidOut * headline + laidOut / 2) / laidOut)};
    };
    const auto allFollowAt = [&](int headline) {
        return std::all_of(headlines.begin(), headlines.end(),
                           [&](const THeadline& h) { return FollowsAt(h, sizesAt(headline)); });
    };
    int headline = laidOut;
    while (headline > kSmallestHeadline && !allFollowAt(headline))
        --headline;
    if (!allFollowAt(headline))
        return false;
    const TSizes sizes = sizesAt(headline);

    for (const THeadline& h : headlines) {
        const QFont headlineFont = Sized(h.label->font(), sizes.headline);
        const QFont subscriptFont = Sized(h.next->font(), sizes.subscript);
        // As far below the headline's baseline as laid out, scaled with it.
        const int drop =
            (Baseline(h.next, h.next->font()) - Baseline(h.label, h.label->font())) * sizes.headline / laidOut;
        const int y = h.next->y() + Baseline(h.label, headlineFont) + drop - Baseline(h.next, subscriptFont);
        const int x = TextLeft(h.label) + Width(h.label, headlineFont) + kHeadlineGap - h.next->contentsRect().left();
        h.label->setFont(headlineFont);
        h.next->setFont(subscriptFont);
        // Each label as wide as its text, so that neither cuts it.
        const QMargins headlineFrame = h.label->contentsMargins();
        h.label->resize(
            std::max(h.label->width(), Width(h.label, headlineFont) + headlineFrame.left() + headlineFrame.right()),
            h.label->height());
        const QMargins frame = h.next->contentsMargins();
        h.next->setGeometry(x, y, Width(h.next, subscriptFont) + frame.left() + frame.right(), h.next->height());
    }
    return true;
}

} // namespace

void FitHeadlines(std::initializer_list<THeadline> headlines) {
    const int stretch = StretchForStatedPlaces(headlines);
    if (stretch == QFont::Unstretched)
        return;
    const bool allNameFields =
        std::all_of(headlines.begin(), headlines.end(), [](const THeadline& h) { return h.field != nullptr; });
    if (stretch >= kMostCondensed || !allNameFields || !SetSubscriptsAfterTheText(headlines))
        Condense(headlines, stretch);
}

namespace {

// Cells whose text wraps at its spaces, whatever the table's own setting.
class TWrappingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::WrapText;
    }
};

} // namespace

void FitHeaderRow(QTableWidget* table, int row) {
    // A cell's text stands this far inside its borders on either side, as
    // the item delegate draws it.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    int height = table->rowHeight(row);
    bool wraps = false;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->item(row, column);
        if (item == nullptr)
            continue;
        const QFontMetrics metrics(item->font());
        const int room = table->columnWidth(column) - 2 * margin;
        if (metrics.horizontalAdvance(item->text()) <= room)
            continue;
        wraps = true;
        const QRect lines = metrics.boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), Qt::TextWordWrap, item->text());
        height = std::max(height, lines.height() + 2 * margin);
    }
    if (!wraps)
        return;
    // Only this row wraps: a long number below would break at its point.
    table->setItemDelegateForRow(row, new TWrappingDelegate(table));
    table->setRowHeight(row, height);
}
