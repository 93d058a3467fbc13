// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileIconProvider>
#include <QStringList>

// The icons and the type column of the file dialogs, from names alone.
// Qt's own provider asks the MIME database about every regular file it
// lists, and for a name that says nothing that means reading the file:
// a file that never answers a read (/proc/kmsg) froze the window for good,
// and even a large or slow file stalls the listing. Here the type is one of
// three names of the program's own, in its language (「フォルダー」,
// 「テキスト ファイル」 for a regular file named *.txt, 「ファイル」 for
// anything else), decided without a look inside, and the icons come from
// the style by kind (drive, folder, file).
class TNameOnlyIconProvider : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

    // Every type name type() gives, in the program's language.
    static QStringList TypeNames();
};
