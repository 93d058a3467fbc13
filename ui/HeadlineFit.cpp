// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/HeadlineFit.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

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

void FitHeadlines(std::initializer_list<THeadline> headlines) {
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
        return;
    stretch = std::max(stretch, kNarrowest);
    while (stretch > kNarrowest && !AllFit(headlines, stretch))
        --stretch;
    for (const THeadline& h : headlines) {
        QFont font = h.label->font();
        font.setStretch(stretch);
        h.label->setFont(font);
    }
}
