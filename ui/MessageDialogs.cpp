// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MessageDialogs.h"

namespace {

// Beyond this a message would make a box taller than any screen; the box
// then starts the text and offers all of it under "詳細".
constexpr qsizetype kLongestShownText = 600;

// Breaks a line that has no room to wrap: a long run without spaces would
// otherwise make the box as wide as the run.
constexpr qsizetype kLongestUnbrokenRun = 60;
const QChar kZeroWidthSpace(0x200B);

QString Wrappable(const QString& text) {
    QString result;
    result.reserve(text.size() + text.size() / kLongestUnbrokenRun);
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestUnbrokenRun) {
            result += kZeroWidthSpace;
            run = 1;
        }
        result += c;
    }
    return result;
}

} // namespace

void ShowMessageBox(QMessageBox::Icon icon, QWidget* parent, const QString& text) {
    QMessageBox box(icon, kProgramTitle, QString(), QMessageBox::Ok, parent);
    // Messages quote what the user typed or what a file held: never markup.
    box.setTextFormat(Qt::PlainText);
    if (text.size() > kLongestShownText) {
        box.setText(Wrappable(text.left(kLongestShownText)) + QStringLiteral("…"));
        box.setDetailedText(text);
    } else {
        box.setText(Wrappable(text));
    }
    box.exec();
}
