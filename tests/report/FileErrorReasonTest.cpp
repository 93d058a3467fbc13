// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/FileErrorReason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

TEST(FileErrorReason, NamesTheCausesAUserCanActOn) {
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {ENOSPC, "書き込める容量が足りません。"},        {EDQUOT, "書き込める容量が足りません。"},
        {EACCES, "アクセスが許可されていません。"},      {EPERM, "アクセスが許可されていません。"},
        {EROFS, "読み取り専用のファイルシステムです。"}, {EBUSY, "ファイルが使用中です。"},
        {EIO, "入出力エラーが発生しました。"},           {ENAMETOOLONG, "ファイル名が長すぎます。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileErrorReason(c.error), c.reason) << c.error;
}

// Nothing rather than something vague: no failed call, or one whose
// number tells the user nothing to do.
TEST(FileErrorReason, SaysNothingForOtherNumbers) {
    for (const int error : {0, ENOENT, EEXIST, EINVAL, ELOOP, -1, 100000})
        EXPECT_EQ(FileErrorReason(error), "") << error;
}

} // namespace
