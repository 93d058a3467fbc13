// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/SweepCommand.h"

#include <array>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string_view>

#include "carriers/TemperatureSweep.h"
#include "platform/NumberText.h"
#include "platform/ProjectInfo.h"
#include "results/ResultFile.h"
#include "results/SafeFileWrite.h"
#include "results/TableRecords.h"

namespace {

// The command line always writes and reads numbers with a point, whatever
// the locale: its output is for other programs.
constexpr char kPoint = '.';

struct TDopingOption {
    const char* name;
    double TSweepOptions::*field;
};

constexpr std::array kDopingOptions{
    TDopingOption{"--donor-level", &TSweepOptions::E_D1},
    TDopingOption{"--donor-density", &TSweepOptions::N_D1},
    TDopingOption{"--acceptor-level", &TSweepOptions::E_A1},
    TDopingOption{"--acceptor-density", &TSweepOptions::N_A1},
};

// Quoted text in a message stays on one line and shows what was given:
// control characters are written as escapes.
std::string OneLine(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            shown += "\\n";
        else if (c == '\t')
            shown += "\\t";
        else if (c == '\r')
            shown += "\\r";
        else if (byte < 0x20 || byte == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string Quoted(std::string_view text) { return "'" + OneLine(text) + "'"; }

// The table as the window holds it: row 0 for the headers, 1-100 for the
// temperatures, 101 always empty.
class TTableTexts final : public TResultRowSink {
public:
    static constexpr int kRows = 102;
    void AppendPoint(TSeries, double, double) override {}
    void WriteCell(TColumn column, int row, const std::string& text) override {
        if (row >= 0 && row < kRows)
            cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(IndexOf(column))] = text;
    }
    const std::string& Cell(TColumn column, int row) const {
        return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(IndexOf(column))];
    }

private:
    std::array<std::array<std::string, kColumnCount>, kRows> cells_{};
};

std::string TableText(const TTableTexts& table) {
    std::string text;
    for (int row = 0; row < TTableTexts::kRows - 1; ++row) {
        for (TColumn column : kAllColumns) {
            if (column != TColumn::Temperature)
                text += '\t';
            text += row == 0 ? std::string(HeaderOf(column)) : table.Cell(column, row);
        }
        text += '\n';
    }
    return text;
}

// Exactly what 「保存」 writes after 「実 行」: the table's texts parsed back
// and written as the result file.
std::string ResultFileText(const TTableTexts& table) {
    const std::vector<TResultRecord> records = RecordsFromTable(
        [&table](TColumn column, int row) { return table.Cell(column, row); }, TTableTexts::kRows, kPoint);
    return FormatResultRecords(records);
}

} // namespace

TParsedArguments ParseSweepArguments(const std::vector<std::string>& args) {
    TParsedArguments parsed;
    std::array<bool, kDopingOptions.size()> given{};
    bool outputGiven = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.command = TSweepCommand::Help;
            return parsed;
        }
        if (arg == "--version") {
            parsed.command = TSweepCommand::Version;
            return parsed;
        }
    }

    const auto fail = [&parsed](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (name.rfind("--", 0) == 0) {
            if (const auto equals = name.find('='); equals != std::string::npos) {
                value = name.substr(equals + 1);
                name.resize(equals);
            }
        } else if (name.size() > 2 && name.rfind("-o", 0) == 0) {
            value = name.substr(2);
            name = "-o";
        }
        if (name == "--table") {
            if (value)
                return fail("--table は値を取りません: " + Quoted(*value));
            parsed.options.table = true;
            continue;
        }

        const bool isOutput = name == "-o" || name == "--output";
        std::size_t doping = kDopingOptions.size();
        for (std::size_t k = 0; k < kDopingOptions.size(); ++k)
            if (name == kDopingOptions[k].name)
                doping = k;
        if (!isOutput && doping == kDopingOptions.size()) {
            if (name.rfind("-", 0) == 0 && name.size() > 1)
                return fail("不明なオプションです: " + Quoted(args[i]));
            return fail("余分な引数です: " + Quoted(args[i]));
        }

        if (!value) {
            if (i + 1 >= args.size())
                return fail(name + ": 値がありません");
            value = args[++i];
        }
        if (isOutput) {
            if (outputGiven)
                return fail(name + " が二度指定されています");
            if (value->empty())
                return fail(name + ": ファイル名が空です");
            outputGiven = true;
            parsed.options.outputPath = *value;
            continue;
        }
        if (given[doping])
            return fail(name + " が二度指定されています");
        given[doping] = true;
        try {
            parsed.options.*kDopingOptions[doping].field = ParseNumber(*value, kPoint);
        } catch (const EConvertError&) {
            return fail(name + ": " + EConvertError(OneLine(*value)).what());
        }
    }

    for (std::size_t k = 0; k < kDopingOptions.size(); ++k)
        if (!given[k])
            return fail(std::string(kDopingOptions[k].name) + " が指定されていません");
    return parsed;
}

std::string SweepUsage() {
    return std::string("使い方: ") + kSweepCommandName
           + " --donor-level meV --donor-density cm^-3 --acceptor-level meV --acceptor-density cm^-3\n"
             "                     [--table] [-o ファイル]\n"
             "\n"
             "10, 20, … 1000 K で電荷中性条件を解き、「実 行」の後に「保存」したものと同じ\n"
             "結果ファイル（100 行）を標準出力に書きます。\n"
             "\n"
             "  --donor-level E        ドナー準位 E_D1 [meV]（伝導帯の下端から）\n"
             "  --donor-density N      ドナー密度 N_D1 [cm^-3]\n"
             "  --acceptor-level E     アクセプタ準位 E_A1 [meV]（価電子帯の上端から）\n"
             "  --acceptor-density N   アクセプタ密度 N_A1 [cm^-3]\n"
             "  --table                結果ファイルの代わりに表の文字列（見出し行とタブ区切りの 100 行）\n"
             "  -o, --output ファイル  標準出力の代わりにファイルへ書く（書き終えてから置き換える）\n"
             "  --help                 この説明\n"
             "  --version              版\n"
             "\n"
             "数値は 1e16 のように書き、小数点は '.' です。四つの値はすべて必要です。\n"
             "解けなかった温度や概算の温度は標準エラーに警告します（終了状態は 0 のまま）。\n"
             "終了状態: 0 成功、1 出力の失敗、2 オプションの誤り\n";
}

int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string prefix = std::string(kSweepCommandName) + ": ";
    const TParsedArguments parsed = ParseSweepArguments(args);
    if (!parsed.error.empty()) {
        err << prefix << parsed.error << '\n';
        return kExitUsage;
    }
    switch (parsed.command) {
    case TSweepCommand::Help: out << SweepUsage(); return out.flush() ? kExitOk : kExitFailed;
    case TSweepCommand::Version:
        out << kProgramName << " Version" << kProgramVersion << '\n';
        return out.flush() ? kExitOk : kExitFailed;
    case TSweepCommand::Sweep: break;
    }

    const TSweepOptions& options = parsed.options;
    TTableTexts table;
    const TSweepSummary summary =
        RunSweep(MakeDopingInput(options.E_D1, options.N_D1, options.E_A1, options.N_A1), table, kPoint);
    for (const std::string& warning : SweepWarnings(summary))
        err << prefix << "警告: " << warning << '\n';

    std::string text;
    try {
        text = options.table ? TableText(table) : ResultFileText(table);
    } catch (const EConvertError& error) {
        // A value the result file cannot hold ("INF"), as the window's save
        // would report it; --table shows such values as they are.
        err << prefix << error.what() << '\n';
        return kExitFailed;
    }

    if (!options.outputPath.empty()) {
        switch (WriteFileReplacing(options.outputPath, text)) {
        case TWriteOutcome::Written: return kExitOk;
        case TWriteOutcome::OpenFailed:
            err << prefix << Quoted(options.outputPath) << ": ファイルのオープンに失敗しました。\n";
            return kExitFailed;
        case TWriteOutcome::WriteFailed:
            err << prefix << Quoted(options.outputPath) << ": ファイルの書き込みに失敗しました。\n";
            return kExitFailed;
        }
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) {
        err << prefix << "標準出力への書き込みに失敗しました。\n";
        return kExitFailed;
    }
    return kExitOk;
}
