// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/SweepCommand.h"

#include <ostream>

#include "carriers/TemperatureSweep.h"
#include "cli/Quoting.h"
#include "cli/SweepArguments.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/ProjectInfo.h"
#include "report/FileErrorReason.h"
#include "report/ModelWords.h"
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
            err << kPrefix
                << Substitute(Tr("%1: ファイルのオープンに失敗しました。%2"),
                              {Quoted(path), FileErrorReason(attempt.error)})
                << '\n';
            return kExitFailed;
        case TWriteOutcome::WriteFailed:
            err << kPrefix
                << Substitute(Tr("%1: ファイルの書き込みに失敗しました。%2"),
                              {Quoted(path), FileErrorReason(attempt.error)})
                << '\n';
            return kExitFailed;
        }
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) {
        err << kPrefix << Tr("標準出力への書き込みに失敗しました。") << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace

std::string SweepUsage() {
    return Substitute(
        Tr("使い方: %1 --donor-level meV --donor-density cm^-3 --acceptor-level meV --acceptor-density cm^-3\n"
           "                     [--donor E:N[:g] …] [--acceptor E:N[:g] …] [モデルのオプション]\n"
           "                     [--temperatures START:STOP:STEP] [--table] [--columns 列] [-o ファイル]\n"
           "\n"
           "10, 20, … 1000 K（--temperatures で変えられます）で電荷中性条件を解き、「実 行」の後に\n"
           "「保存」したものと同じ結果ファイル（温度ごとに 1 行）を標準出力に書きます。\n"
           "\n"
           "  --donor-level E        ドナー準位 E_D1 [meV]（伝導帯の下端から）\n"
           "  --donor-density N      ドナー密度 N_D1 [cm^-3]\n"
           "  --acceptor-level E     アクセプタ準位 E_A1 [meV]（価電子帯の上端から）\n"
           "  --acceptor-density N   アクセプタ密度 N_A1 [cm^-3]\n"
           "  --donor E:N[:g]        ドナーの種をもう一つ: 準位 E [meV]（伝導帯の下端から）、密度 N [cm^-3]、\n"
           "                         縮退因子 g（既定 1）。8 回まで繰り返せ、どの種も中性条件に加わります\n"
           "  --acceptor E:N[:g]     アクセプタの種をもう一つ（準位は価電子帯の上端から。同じ形で 8 回まで）\n"
           "  --table                結果ファイルの代わりに表の文字列（見出し行と、タブ区切りで温度ごとに 1 行）\n"
           "  --columns 列           書く列とその順: T、Ef、n、p、ND+、NA-、ni、Ei をコンマで区切る\n"
           "                         （既定 T,Ef,n,p）。ND+、NA- はすべての種のイオン化したドナーと\n"
           "                         アクセプタ、ni、Ei は真性キャリア濃度と真性フェルミ準位。指定すると\n"
           "                         --table の見出しは使う言語で書きます。四つの列のほかを書いた結果\n"
           "                         ファイルは「開く」では読めません\n"
           "  -o, --output ファイル  標準出力の代わりにファイルへ書く。通常のファイルか新しい名前だけで、\n"
           "                         デバイスや名前付きパイプは不可。'-' は標準出力。書き終えてから\n"
           "                         置き換えるので、ハードリンクのほかの名前は元の内容のまま\n"
           "  -h, --help             この説明\n"
           "  --version              版\n"
           "\n"
           "モデル（「設定」→「詳細設定…」と同じ。省略時は標準のモデル）:\n"
           "  --material 名前        物質（大文字でも小文字でもよい）:\n"
           "                         standard（標準: Eg 1.12 eV、mₑ 0.33、mₕ 0.55。既定）、\n"
           "                         si（Sze・Ng の教科書 第 3 版、2007 年）、ge、gaas（Sze の教科書\n"
           "                         第 2 版、1981 年）、4h-sic、gan（ウルツ鉱。Levinshtein ほか編、2001 年）。\n"
           "                         プリセットは出典の Eg(T)（Varshni の式）と 300 K の Nc、Nv、\n"
           "                         g_D = 2、g_A = 4（出典の表と値は kelvara-sweep(1)）\n"
           "  --gap Eg               バンドギャップ [eV]（温度によらず一定。既定 1.12。0 < Eg ≤ 10）\n"
           "  --gap0 Eg0             0 K のバンドギャップ [eV]（Eg(T) = Eg(0) − αT²/(T + β)。0 < Eg(0) ≤ 10）\n"
           "  --alpha α              Varshni の式の係数 α [eV/K]（0 ≤ α ≤ 0.01）\n"
           "  --beta β               Varshni の式の係数 β [K]（0 ≤ β ≤ 10000）\n"
           "  --electron-mass m      電子の状態密度有効質量 [m₀]（既定 0.33。0 < m ≤ 100）\n"
           "  --hole-mass m          正孔の状態密度有効質量 [m₀]（既定 0.55。0 < m ≤ 100）\n"
           "  --statistics 名前      バンドの統計: boltzmann（既定）、fermi-dirac（n = Nc·F₁/₂(η)）\n"
           "  --donor-degeneracy g   ドナーの縮退因子 g_D（既定 1、プリセットでは 2。0 < g ≤ 100）\n"
           "  --acceptor-degeneracy g アクセプタの縮退因子 g_A（既定 1、プリセットでは 4。0 < g ≤ 100）\n"
           "                         N_D⁺ = N_D / (1 + g_D·exp((E_F − E_D)/kT))、\n"
           "                         N_A⁻ = N_A / (1 + g_A·exp((E_A − E_F)/kT))\n"
           "  --precise              精密な収束条件: フェルミ準位を倍精度まで求める\n"
           "                         （既定は |残差| ≤ 1e10 cm^-3）\n"
           "  --temperatures START:STOP:STEP\n"
           "                         温度 [K]（既定 10:1000:10）。各温度は 0 より大きく 10000 以下、\n"
           "                         100000 点まで\n"
           "\n"
           "--gap から --hole-mass までを指定すると、--material の値をもとにしたカスタムの物質に\n"
           "なります。標準以外のモデルでは、フェルミ準位を Ev − 1 eV〜Ec + 1 eV の範囲で探します。\n"
           "\n"
           "物理定数: standard は k = 8.617e-5 eV/K と Nc = 4.83e15·(m T)^1.5 cm^-3（統計や収束条件に\n"
           "よらない。値が標準と同じカスタムも同じ）。ほかの物質（プリセットとカスタム）は CODATA 2018 の\n"
           "k = 8.617333262e-5 eV/K と Nc = 2(2π m m₀ k T/h²)^1.5 = 4.8294e15·(m T)^1.5 cm^-3（m は m₀ 単位、\n"
           "T は K）。\n"
           "\n"
           "数値は 1e16 のように書き、小数点は '.' です。四つのドーピングの値はすべて必要です。\n"
           "標準以外のモデルはその説明を、解けなかった温度、概算の温度、ボルツマン近似が使えない\n"
           "温度は警告を標準エラーに書きます（終了状態は 0 "
           "のまま）。解のない温度（NAN）は結果ファイルに書けず、終了状態 1 です。\n"
           "終了状態: 0 成功、1 出力の失敗、2 オプションの誤り\n"),
        {kSweepCommandName});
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
    const TSweepResult sweep =
        RunSweep(MakeDopingInput(options.E_D1, options.N_D1, options.E_A1, options.N_A1), options.model, options.grid);
    if (const std::string words = DescribeModel(options.model); !words.empty())
        err << kPrefix << words << '\n';
    for (const std::string& warning : SweepWarnings(sweep.summary))
        err << kPrefix << Substitute(Tr("警告: %1"), {warning}) << '\n';
    std::string text;
    if (options.columns) {
        const TColumnTable table = ColumnTable(sweep, *options.columns, kPoint);
        if (options.table) {
            text = TabSeparatedTable(table);
        } else {
            const TColumnRecords records = RecordsOfTable(table, kPoint);
            if (records.badCell) {
                err << kPrefix << EConvertError(*records.badCell).what() << '\n';
                return kExitFailed;
            }
            text = FormatNumberRows(records.rows);
        }
        return WriteOutput(options.outputPath, text, out, err);
    }

    TTableTexts table;
    ShowSweep(sweep, table, kPoint);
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
