// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/FitCommand.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <utility>

#include "cli/FitArguments.h"
#include "cli/Quoting.h"
#include "fit/MeasurementFit.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/ProjectInfo.h"
#include "report/DopingFields.h"
#include "report/FitReport.h"
#include "report/MeasuredDataReport.h"
#include "report/ModelFields.h"
#include "report/ModelWords.h"
#include "results/MeasuredData.h"

namespace {

const std::string kPrefix = std::string(kFitCommandName) + ": ";

int Written(std::ostream& out, int status) { return out.flush() ? status : kFitExitUnreadable; }

} // namespace

std::string FitUsage() {
    return Substitute(
        Tr("使い方: %1 データ --free E_D1,N_D1,N_A1[,…] [モデルのオプション] [--carrier n|p]\n"
           "                   [--range TMIN:TMAX] [--hall-factor R] [--json]\n"
           "\n"
           "測定した n(T) または p(T) に、モデルの準位・密度・縮退因子をフィットします（非線形最小二乗。\n"
           "ln(密度) の残差を、不確かさがあればそれで重み付け）。結果の表（--json では JSON）を標準出力に書きます。\n"
           "\n"
           "データ: 1 行に温度 [K]、密度 [cm^-3]、あれば標準不確かさ [cm^-3]。区切りはコンマ、タブ、空白。\n"
           "        '#' で始まる行と、最初の 1 行の見出しは読み飛ばします。小数点は '.' です。\n"
           "\n"
           "  --free 名前,…          フィットするパラメータ: E_D1、N_D1、g_D1、E_A1、N_A1、g_A1、\n"
           "                         2 種目からの E_D2、N_D2、g_D2、E_A2 …、Hall 因子 r_H\n"
           "  --carrier n|p          測ったキャリア: n（電子。既定）か p（正孔）\n"
           "  --range TMIN:TMAX      この温度範囲 [K] の点だけをフィットする（片側は省略可）\n"
           "  --hall-factor R        Hall 因子 r_H（既定 1。n = r_H · n_Hall。0 < R ≤ 10）\n"
           "  --json                 表の代わりに JSON を 1 つ\n"
           "  -h, --help             この説明\n"
           "  --version              版\n"
           "\n"
           "ドーピングとモデルのオプションは kelvara-sweep と同じです（--donor-level、--donor-density、\n"
           "--acceptor-level、--acceptor-density、--donor、--acceptor、--material、--gap、--gap0、\n"
           "--alpha、--beta、--electron-mass、--hole-mass、--statistics、--donor-degeneracy、\n"
           "--acceptor-degeneracy、--precise）。値は自由なパラメータの初期値、ほかは固定した値です。\n"
           "--donor と --acceptor で加えた種は、順に E_D2、N_D2、g_D2 …、E_A2 … です。四つのドーピングの\n"
           "値の省略時は、ウィンドウの起動時の値（39 meV、1e16 cm^-3、45 meV、1e10 cm^-3）。\n"
           "フィットはいつも精密な収束条件で解きます。\n"
           "\n"
           "終了状態: 0 フィットできた、1 データを読めなかった、2 オプションかデータの誤り、\n"
           "3 フィットが収束しなかった\n"),
        {kFitCommandName});
}

int RunFitCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const TParsedFitArguments parsed = ParseFitArguments(args);
    if (!parsed.error.empty()) {
        err << kPrefix << parsed.error << '\n';
        return kFitExitUsage;
    }
    switch (parsed.command) {
    case TSweepCommand::Help: out << FitUsage(); return Written(out, kFitExitOk);
    case TSweepCommand::Version:
        out << kProgramName << " Version" << kProgramVersion << '\n';
        return Written(out, kFitExitOk);
    case TSweepCommand::Sweep: break;
    }
    const TFitOptions& options = parsed.options;

    const TMeasuredLoad load = LoadMeasuredData(options.dataPath);
    if (load.file.outcome != TFileReadOutcome::Read) {
        err << kPrefix << DescribeMeasuredFileFailure(load.file, OneLine(options.dataPath)) << '\n';
        return kFitExitUnreadable;
    }
    if (!load.data.Ok()) {
        err << kPrefix << OneLine(options.dataPath) << ": " << DescribeMeasuredDataProblem(load.data.problem) << '\n';
        return kFitExitUsage;
    }

    TFitRequest request;
    request.points = FitPointsOf(load.data);
    request.carrier = options.carrier;
    request.lowestT = options.lowestT;
    request.highestT = options.highestT;
    request.start = StartOf(options);
    request.free = options.free;
    // The model and the doping as a sweep over the fitted temperatures
    // would take them: the gap open, the levels inside it, no density
    // negative.
    double lowestT = 0.0, highestT = 0.0;
    for (const TFitPoint& point : request.points)
        if (point.T >= request.lowestT && point.T <= request.highestT) {
            lowestT = lowestT == 0.0 ? point.T : std::min(lowestT, point.T);
            highestT = std::max(highestT, point.T);
        }
    if (const std::string problem = ModelProblem(request.start.model, highestT); !problem.empty()) {
        err << kPrefix << problem << '\n';
        return kFitExitUsage;
    }
    const TTemperatureGrid fitted{lowestT, highestT, highestT > lowestT ? highestT - lowestT : 1.0};
    const std::array<std::pair<TDopingField, double>, 4> doping{{{TDopingField::DonorLevel, options.sample.E_D1},
                                                                 {TDopingField::DonorDensity, options.sample.N_D1},
                                                                 {TDopingField::AcceptorLevel, options.sample.E_A1},
                                                                 {TDopingField::AcceptorDensity, options.sample.N_A1}}};
    for (const auto& [field, value] : doping)
        if (const std::string problem =
                DopingProblem(field, value, FormatGeneralNumber(value, '.'), request.start.model, fitted);
            highestT > 0.0 && !problem.empty()) {
            err << kPrefix << DopingOption(field) << ": " << problem << '\n';
            return kFitExitUsage;
        }
    if (const std::string words = DescribeModel(request.start.model); !words.empty())
        err << kPrefix << words << '\n';

    const TFitResult result = FitMeasurement(request);
    if (result.outcome == TFitOutcome::Refused) {
        err << kPrefix << DescribeFitRefusal(result, request) << '\n';
        return kFitExitUsage;
    }
    out << (options.json ? FitResultsJson(result) : FitResultsText(result));
    for (const std::string& warning : FitWarnings(result, '.'))
        err << kPrefix << Substitute(Tr("警告: %1"), {warning}) << '\n';
    if (!out.flush()) {
        err << kPrefix << Tr("標準出力への書き込みに失敗しました。") << '\n';
        return kFitExitUnreadable;
    }
    return FitExitStatus(result);
}

int FitExitStatus(const TFitResult& result) {
    return result.outcome == TFitOutcome::Fitted ? kFitExitOk : kFitExitNotConverged;
}
