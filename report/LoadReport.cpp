// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/LoadReport.h"

namespace {

constexpr int kFieldsPerRecord = 4;

std::string Rows(int first) {
    if (first >= kRecordsPerFile)
        return std::to_string(kRecordsPerFile) + " 行目";
    return std::to_string(first) + "〜" + std::to_string(kRecordsPerFile) + " 行目";
}

} // namespace

std::string DescribeLoad(const TLoadedResults& loaded) {
    const std::string all = std::to_string(kRecordsPerFile) + " レコードを読み込みました";
    switch (loaded.end) {
    case TReadEnd::AllRecords: return all;
    case TReadEnd::DataLeftOver: return all + "。残りのデータは読み込んでいません";
    case TReadEnd::EndOfData:
    case TReadEnd::NotANumber: break;
    }
    const bool stoppedAtBadData = loaded.end == TReadEnd::NotANumber;
    if (loaded.numbersRead <= 0)
        return stoppedAtBadData ? "数値を読み取れませんでした。すべて 0 です"
                                : "データがありませんでした。すべて 0 です";

    const int records = loaded.numbersRead / kFieldsPerRecord;
    const int extra = loaded.numbersRead % kFieldsPerRecord;
    std::string read;
    if (records > 0)
        read = std::to_string(records) + " レコード";
    if (extra > 0)
        read += (records > 0 ? "と数値 " : "数値 ") + std::to_string(extra) + " 個";
    read += stoppedAtBadData ? "を読み込み、数値でないデータで止まりました。" : "を読み込みました。";

    const int firstShort = records + 1;
    if (extra == 0)
        return read + Rows(firstShort) + "は最後の値の繰り返しです";
    // The short record's missing values are the ones the previous record
    // left (zeros before the first), and every later row repeats it.
    std::string text = read + std::to_string(firstShort) + " 行目の足りない値は" + (records > 0 ? "前の行の値" : " 0 ");
    if (firstShort < kRecordsPerFile)
        text += "で、" + Rows(firstShort + 1) + "はその繰り返しです";
    else
        text += "です";
    return text;
}
