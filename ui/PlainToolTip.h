// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A tool tip that holds text from outside (a field's text, a file's name)
// is shown as that text: Qt would take one that looks like markup
// ("<b>x</b>") for rich text and draw it so.

#include <QString>
#include <QTextDocument>

inline QString PlainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}
