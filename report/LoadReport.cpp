// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/LoadReport.h"

#include "platform/Messages.h"

namespace {

constexpr int kFieldsPerRecord = 4;

std::string Number(int value) { return std::to_string(value); }

// What was read, and where it stopped: each a whole sentence, so that each
// language words it its own way.
std::string WhatWasRead(int records, int extra, bool stoppedAtBadData) {
    const std::string all = Number(kRecordsPerFile);
    if (records > 0 && extra > 0)
        return Substitute(stoppedAtBadData ? Tr("%1 レコードと数値 %2 個を読み込み、数値でないデータで止まりました。")
                                           : Tr("%1 レコードと数値 %2 個を読み込みました。"),
                          {Number(records), Number(extra), all});
    if (records > 0)
        return Substitute(stoppedAtBadData ? Tr("%1 レコードを読み込み、数値でないデータで止まりました。")
                                           : Tr("%1 レコードを読み込みました。"),
                          {Number(records), all});
    return Substitute(stoppedAtBadData ? Tr("数値 %1 個を読み込み、数値でないデータで止まりました。")
                                       : Tr("数値 %1 個を読み込みました。"),
                      {Number(extra)});
}

// What the rows from first on show: the last record read, repeated.
std::string Repeated(int first) {
    if (first >= kRecordsPerFile)
        return Substitute(Tr("%1 行目は最後の値の繰り返しです"), {Number(kRecordsPerFile)});
    return Substitute(Tr("%1〜%2 行目は最後の値の繰り返しです"), {Number(first), Number(kRecordsPerFile)});
}

// The short record's missing values are the ones the previous record left
// (zeros before the first), and every later row repeats it.
std::string ShortRecord(int row, bool afterRecord) {
    const std::string first = Number(row);
    const std::string next = Number(row + 1);
    const std::string last = Number(kRecordsPerFile);
    if (row >= kRecordsPerFile)
        return Substitute(afterRecord ? Tr("%1 行目の足りない値は前の行の値です") : Tr("%1 行目の足りない値は 0 です"),
                          {first});
    if (row + 1 >= kRecordsPerFile)
        return Substitute(afterRecord ? Tr("%1 行目の足りない値は前の行の値で、%2 行目はその繰り返しです")
                                      : Tr("%1 行目の足りない値は 0 で、%2 行目はその繰り返しです"),
                          {first, last});
    return Substitute(afterRecord ? Tr("%1 行目の足りない値は前の行の値で、%2〜%3 行目はその繰り返しです")
                                  : Tr("%1 行目の足りない値は 0 で、%2〜%3 行目はその繰り返しです"),
                      {first, next, last});
}

} // namespace

std::string DescribeLoad(const TLoadedResults& loaded) {
    const std::string all = Number(kRecordsPerFile);
    switch (loaded.end) {
    case TReadEnd::AllRecords: return Substitute(Tr("%1 レコードを読み込みました"), {all});
    case TReadEnd::DataLeftOver:
        return Substitute(Tr("%1 レコードを読み込みました。残りのデータは読み込んでいません"), {all});
    case TReadEnd::EndOfData:
    case TReadEnd::NotANumber: break;
    }
    const bool stoppedAtBadData = loaded.end == TReadEnd::NotANumber;
    if (loaded.numbersRead <= 0)
        return stoppedAtBadData ? Tr("数値を読み取れませんでした。すべて 0 です")
                                : Tr("データがありませんでした。すべて 0 です");

    const int records = loaded.numbersRead / kFieldsPerRecord;
    const int extra = loaded.numbersRead % kFieldsPerRecord;
    const std::string read = WhatWasRead(records, extra, stoppedAtBadData);
    const int firstShort = records + 1;
    if (extra == 0)
        return read + Repeated(firstShort);
    return read + ShortRecord(firstShort, records > 0);
}

bool OnTheStatedGrid(const TLoadedResults& loaded) {
    // A record's temperature was read when its first number was.
    for (int record = 0; record < kRecordsPerFile && record * kFieldsPerRecord < loaded.numbersRead; ++record)
        if (loaded.records[static_cast<std::size_t>(record)].T != 10.0 * (record + 1))
            return false;
    return true;
}

std::string DescribeLoadedTemperatures(const TLoadedResults& loaded) {
    if (OnTheStatedGrid(loaded))
        return "";
    return Tr("このファイルの温度は 10 K 刻みではありません。グラフの横軸は行の位置で描いています");
}
