// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/FileErrorReason.h"

#include <cerrno>

#include "platform/Messages.h"

std::string FileErrorReason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return Tr("書き込める容量が足りません。");
    case EACCES:
    case EPERM: return Tr("アクセスが許可されていません。");
    case EROFS: return Tr("読み取り専用のファイルシステムです。");
    case EBUSY: return Tr("ファイルが使用中です。");
    case EIO: return Tr("入出力エラーが発生しました。");
    case ENAMETOOLONG: return Tr("ファイル名が長すぎます。");
    default: return {};
    }
}
