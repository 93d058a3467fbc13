// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/NameOnlyIconProvider.h"

#include <QCoreApplication>
#include <QFileInfo>

QIcon TNameOnlyIconProvider::icon(IconType type) const { return QFileIconProvider::icon(type); }

QIcon TNameOnlyIconProvider::icon(const QFileInfo& info) const {
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    return icon(File);
}

namespace {

// Names of the program's own, in the program's language: the MIME
// database's descriptions come in the system's language (English under C,
// German under de_DE), whatever the program speaks.
QString FolderType() { return QCoreApplication::translate("NameOnlyIconProvider", "フォルダー"); }
QString TextFileType() { return QCoreApplication::translate("NameOnlyIconProvider", "テキスト ファイル"); }
QString FileType() { return QCoreApplication::translate("NameOnlyIconProvider", "ファイル"); }

} // namespace

QString TNameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isDir() || info.isRoot())
        return FolderType();
    // isFile() is true for regular files only (symbolic links followed);
    // only the name is looked at, so there is nothing to open.
    if (info.isFile() && info.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return TextFileType();
    return FileType();
}

QStringList TNameOnlyIconProvider::TypeNames() { return {FolderType(), TextFileType(), FileType()}; }
