// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NameOnlyIconProvider.h"

#include <QFileInfo>
#include <QMimeDatabase>

QIcon TNameOnlyIconProvider::icon(IconType type) const { return QFileIconProvider::icon(type); }

QIcon TNameOnlyIconProvider::icon(const QFileInfo& info) const {
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    return icon(File);
}

QString TNameOnlyIconProvider::type(const QFileInfo& info) const {
    // isFile() is true for regular files only (symbolic links followed):
    // the base class looks inside nothing else, so folders, devices and
    // pipes keep its texts.
    if (!info.isFile() || info.isRoot())
        return QFileIconProvider::type(info);
    // Only the name is handed over, so there is no file to open.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}
