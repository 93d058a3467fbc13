// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>

class QLabel;
class QWidget;

// A headline label and the control whose text follows it on the same line
// (its subscript).
struct THeadline {
    QLabel* label;
    const QWidget* next;
};

// The space left between a headline's text and the text after it.
inline constexpr int kHeadlineGap = 2;

// The layout keeps the places it was drawn with for a narrower face than
// the installed one, so a headline such as "ドナー準位　Ｅ" ran into its
// subscript. This condenses the headlines' face (QFont::setStretch), all of
// them alike and no more than needed, until each text ends kHeadlineGap
// pixels before the next control's text begins. Headlines that already fit
// stay as they are.
void FitHeadlines(std::initializer_list<THeadline> headlines);

// Labels whose text is wider than the label (a unit such as "cm" in
// English, laid out for a narrower text): each one's face is condensed,
// no more than needed, until its text fits. Labels that fit stay as they
// are.
void FitLabelTexts(std::initializer_list<QLabel*> labels);
