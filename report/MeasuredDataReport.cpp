// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/MeasuredDataReport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "report/FileErrorReason.h"

namespace {

// A file's text as a message quotes it: control characters as escapes, so
// that it stays on one line and shows what is there.
std::string Escaped(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string Number(int value) { return std::to_string(value); }

const char* ColumnName(TMeasuredColumn column) {
    switch (column) {
    case TMeasuredColumn::Temperature: return Tr("温度");
    case TMeasuredColumn::Density: return Tr("密度");
    case TMeasuredColumn::Uncertainty: return Tr("不確かさ");
    case TMeasuredColumn::None: break;
    }
    return "";
}

} // namespace

std::string DescribeMeasuredDataProblem(const TMeasuredProblem& problem) {
    const std::string line = Number(problem.line);
    const std::string text = Escaped(problem.text);
    switch (problem.kind) {
    case TMeasuredProblemKind::None: return {};
    case TMeasuredProblemKind::NoPoints:
        return Tr("数値の行がありません。各行に温度 [K] と密度 [cm^-3]（と、あれば不確かさ [cm^-3]）を書いてください");
    case TMeasuredProblemKind::NotANumber:
        return Substitute(Tr("%1 行目: %2 '%3' は数値ではありません（小数点は '.' です）"),
                          {line, ColumnName(problem.column), text});
    case TMeasuredProblemKind::EmptyColumn:
        return Substitute(Tr("%1 行目: 空の列があります（区切りが続いているか、行の端にあります）"), {line});
    case TMeasuredProblemKind::TooFewColumns:
        return Substitute(Tr("%1 行目: 列が 1 つしかありません。温度と密度の 2 列が要ります"), {line});
    case TMeasuredProblemKind::TooManyColumns:
        return Substitute(Tr("%1 行目: 列が %2 あります。読めるのは温度、密度、不確かさの 3 列までです"),
                          {line, Number(problem.columns)});
    case TMeasuredProblemKind::TemperatureNotPositive:
        return Substitute(Tr("%1 行目: 温度 '%2' は 0 K より大きくしてください"), {line, text});
    case TMeasuredProblemKind::DensityNotPositive:
        return Substitute(Tr("%1 行目: 密度 '%2' は 0 より大きくしてください"), {line, text});
    case TMeasuredProblemKind::UncertaintyNegative:
        return Substitute(Tr("%1 行目: 不確かさ '%2' が負です"), {line, text});
    case TMeasuredProblemKind::UncertaintyZero:
        return Substitute(
            Tr("%1 行目: 不確かさ '%2' が 0 です。0 より大きな値にするか、3 列目をすべての行で省いてください"),
            {line, text});
    case TMeasuredProblemKind::UncertaintyMissing:
        return Substitute(
            Tr("%1 行目に不確かさ（3 列目）がありません。%2 行目にはあるので、すべての行に書いてください"),
            {line, Number(problem.otherLine)});
    case TMeasuredProblemKind::UncertaintyUnexpected:
        return Substitute(
            Tr("%1 行目に不確かさ（3 列目）があります。%2 行目にはないので、すべての行で書くか省いてください"),
            {line, Number(problem.otherLine)});
    case TMeasuredProblemKind::SameTemperature:
        return Substitute(Tr("%1 行目: 温度 %2 K は %3 行目と同じです"), {line, text, Number(problem.otherLine)});
    }
    return {};
}

std::string DescribeMeasuredFileFailure(const TFileRead& read, const std::string& fileName) {
    const std::string name = Escaped(fileName);
    switch (read.outcome) {
    case TFileReadOutcome::Read: return {};
    case TFileReadOutcome::OpenFailed: {
        std::string reason = read.error == ENOENT ? Tr("ファイルがありません。") : FileErrorReason(read.error);
        return Substitute(Tr("%1: ファイルのオープンに失敗しました。%2"), {name, reason});
    }
    case TFileReadOutcome::NotARegularFile:
        return Substitute(Tr("%1: 通常のファイルではありません（フォルダ、デバイス、名前付きパイプなど）"), {name});
    case TFileReadOutcome::ReadFailed:
        return Substitute(Tr("%1: ファイルの読み込みに失敗しました。%2"), {name, FileErrorReason(read.error)});
    case TFileReadOutcome::TooLarge:
        return Substitute(Tr("%1: 測定データとしては大きすぎます（%2 MiB まで）"),
                          {name, Number(static_cast<int>(kMaxMeasuredDataBytes / (1024 * 1024)))});
    }
    return {};
}

std::string DescribeMeasuredData(const TMeasuredData& data) {
    if (data.rows.empty())
        return {};
    const auto [lowest, highest] = std::minmax_element(
        data.rows.begin(), data.rows.end(), [](const TMeasuredRow& a, const TMeasuredRow& b) { return a.T < b.T; });
    const std::string range = lowest->T == highest->T
                                  ? FormatGeneralNumber(lowest->T, '.')
                                  : FormatGeneralNumber(lowest->T, '.') + "–" + FormatGeneralNumber(highest->T, '.');
    const std::string count = Number(static_cast<int>(data.rows.size()));
    return data.hasUncertainty ? Substitute(Tr("測定点 %1 個（%2 K、不確かさ付き）を読み込みました"), {count, range})
                               : Substitute(Tr("測定点 %1 個（%2 K、不確かさなし）を読み込みました"), {count, range});
}
