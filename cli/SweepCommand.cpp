// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/SweepCommand.h"

#include <ostream>

#include "carriers/TemperatureSweep.h"
#include "cli/Quoting.h"
#include "cli/SweepArguments.h"
#include "platform/NumberText.h"
#include "platform/ProjectInfo.h"
#include "report/FileErrorReason.h"
#include "report/SweepReport.h"
#include "report/TableTexts.h"
#include "results/ResultFile.h"
#include "results/SafeFileWrite.h"

namespace {

// The command line always writes numbers with a point, whatever the
// locale: its output is for other programs.
constexpr char kPoint = '.';

const std::string kPrefix = std::string(kSweepCommandName) + ": ";

// Writes the text to standard output, or replaces the file named path
// with it; the exit status. A failure is the window's sentence, then the
// reason where one helps (a full disk, a read-only file system, …).
int WriteOutput(const std::string& path, const std::string& text, std::ostream& out, std::ostream& err) {
    if (!path.empty()) {
        const TWriteAttempt attempt = WriteFileReplacing(path, text);
        switch (attempt.outcome) {
        case TWriteOutcome::Written: return kExitOk;
        case TWriteOutcome::OpenFailed:
            err << kPrefix << Quoted(path) << ": ファイルのオープンに失敗しました。" << FileErrorReason(attempt.error)
                << '\n';
            return kExitFailed;
        case TWriteOutcome::WriteFailed:
            err << kPrefix << Quoted(path) << ": ファイルの書き込みに失敗しました。" << FileErrorReason(attempt.error)
                << '\n';
            return kExitFailed;
        }
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) {
        err << kPrefix << "標準出力への書き込みに失敗しました。\n";
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace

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
    const TParsedArguments parsed = ParseSweepArguments(args);
    if (!parsed.error.empty()) {
        err << kPrefix << parsed.error << '\n';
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
    const TSweepResult sweep = RunSweep(MakeDopingInput(options.E_D1, options.N_D1, options.E_A1, options.N_A1));
    for (const std::string& warning : SweepWarnings(sweep.summary))
        err << kPrefix << "警告: " << warning << '\n';
    TTableTexts table;
    ShowSweep(sweep, table, kPoint);

    std::string text;
    if (options.table) {
        text = TabSeparatedTable(table);
    } else {
        const TTableRecords records = RecordsOfTable(table, kPoint);
        if (records.badCell) {
            // A value the result file cannot hold ("NAN"), as the window's
            // save would report it; --table shows such values as they are.
            err << kPrefix << EConvertError(*records.badCell).what() << '\n';
            return kExitFailed;
        }
        text = FormatResultRecords(records.records);
    }

    return WriteOutput(options.outputPath, text, out, err);
}
