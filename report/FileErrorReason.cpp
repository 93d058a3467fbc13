// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/FileErrorReason.h"

#include <cerrno>

std::string FileErrorReason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "書き込める容量が足りません。";
    case EACCES:
    case EPERM: return "アクセスが許可されていません。";
    case EROFS: return "読み取り専用のファイルシステムです。";
    case EBUSY: return "ファイルが使用中です。";
    case EIO: return "入出力エラーが発生しました。";
    case ENAMETOOLONG: return "ファイル名が長すぎます。";
    default: return {};
    }
}
