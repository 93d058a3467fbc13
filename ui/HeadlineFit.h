// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>

class QFont;
class QLabel;
class QTableWidget;
class QWidget;

// A headline label, the label whose text follows it on the same line (its
// subscript), and the control after that (the field), when there is one.
struct THeadline {
    QLabel* label;
    QLabel* next;
    const QWidget* field = nullptr;
};

// The space left between a headline's text and the text after it.
inline constexpr int kHeadlineGap = 2;

// A face condensed further than this (QFont::setStretch) reads badly.
inline constexpr int kMostCondensed = 85;

// The layout keeps the places it was drawn with for a narrower face than
// the installed one, so a headline such as "ドナー準位　Ｅ" ran into its
// subscript. This condenses the headlines' face (QFont::setStretch), all of
// them alike and no more than needed, until each text ends kHeadlineGap
// pixels before the next control's text begins. Headlines that already fit
// stay as they are.
//
// A headline that would have to be condensed past kMostCondensed is a text
// the places were not drawn for (a translation: "Acceptor density N"):
// where the headlines name their fields, they then take the largest face
// size, up to the layout's, at which each headline, its subscript and the
// field follow each other on their line kHeadlineGap apart, all headlines
// alike, and each subscript, as much smaller, stands right after its
// headline's text, as far below its baseline as laid out.
void FitHeadlines(std::initializer_list<THeadline> headlines);

// Labels whose text is wider than the label (a unit such as "cm" in
// English, laid out for a narrower text): each one's face is condensed,
// no more than needed, until its text fits. Labels that fit stay as they
// are.
void FitLabelTexts(std::initializer_list<QLabel*> labels);

// A word-wrapped label of a fixed size (the status line) whose text may be
// longer than its lines hold (a run's warnings, an English sentence): its
// text in laidOut, the layout's face, where it fits; else condensed, no
// further than kMostCondensed, then in smaller sizes down to
// kSmallestWrappedShare of laidOut's, the largest at which every line is
// within the label. A text that fits in none of them keeps the smallest,
// and its tool tip holds it whole; one that fits has none.
inline constexpr double kSmallestWrappedShare = 0.75;
void FitWrappedText(QLabel* label, const QFont& laidOut);

// A table's header row (the result table's first row of cells): where a
// header is wider than its column (English words in a column laid out for
// Japanese ones), the cells wrap at their spaces and the row grows to the
// lines the longest header takes. A row whose headers fit stays as it is.
void FitHeaderRow(QTableWidget* table, int row);
