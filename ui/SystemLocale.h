// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <string>

#include "platform/NumberText.h"

// The decimal separator of the user's locale, as one character ('.' in
// Japanese and English locales). A locale whose separator is not a single
// ASCII character falls back to '.'.
inline char SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

// A text of the layers below (UTF-8) as Qt's.
inline QString QtText(const std::string& text) { return QString::fromStdString(text); }

// A number as the fields and the table write it, in the user's decimal
// separator.
inline QString SystemNumberText(double value) { return QtText(FormatGeneralNumber(value, SystemDecimalSeparator())); }
