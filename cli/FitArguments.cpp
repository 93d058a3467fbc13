// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/FitArguments.h"

#include <cmath>
#include <optional>
#include <tuple>

#include "cli/Quoting.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"

namespace {

constexpr char kPoint = '.';

std::string NameList() { return "E_D1、N_D1、g_D1、E_A1、N_A1、g_A1、E_D2 …、r_H"; }

// Reads the fit's own options as the model reader meets them.
class TFitOptionReader {
public:
    explicit TFitOptionReader(TFitOptions& options) : options_(options) {}

    std::string Take(const std::string& name, const std::string& value) {
        for (const std::string& seen : seen_)
            if (seen == name)
                return Substitute(Tr("%1 が二度指定されています"), {name});
        seen_.push_back(name);
        if (name == "--json") {
            options_.json = true;
            return {};
        }
        if (name == "--free")
            return TakeFree(value);
        if (name == "--carrier")
            return TakeCarrier(value);
        if (name == "--range")
            return TakeRange(value);
        return TakeHallFactor(value);
    }

    std::string TakeOperand(const std::string& word) {
        if (!options_.dataPath.empty() || dataGiven_)
            return Substitute(Tr("余分な引数です: %1"), {Quoted(word)});
        if (word.empty())
            return Tr("測定データのファイル名が空です");
        dataGiven_ = true;
        options_.dataPath = word;
        return {};
    }

    bool FreeGiven() const { return freeGiven_; }

private:
    std::string TakeFree(const std::string& value) {
        freeGiven_ = true;
        std::size_t from = 0;
        for (;;) {
            const std::size_t comma = value.find(',', from);
            const std::string name = value.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            const std::optional<TParameter> parameter = ParameterNamed(name);
            if (!parameter)
                return Substitute(Tr("--free: %1 はパラメータの名前ではありません（%2）"), {Quoted(name), NameList()});
            for (const TParameter& seen : options_.free)
                if (seen == *parameter)
                    return Substitute(Tr("--free: %1 が二度指定されています"), {name});
            options_.free.push_back(*parameter);
            if (comma == std::string::npos)
                return {};
            from = comma + 1;
        }
    }

    std::string TakeCarrier(const std::string& value) {
        if (value == "n" || value == "N")
            options_.carrier = TCarrier::Electrons;
        else if (value == "p" || value == "P")
            options_.carrier = TCarrier::Holes;
        else
            return Substitute(Tr("%1: %2 は %3 のどれかにしてください"), {"--carrier", Quoted(value), "n, p"});
        return {};
    }

    // TMIN:TMAX; either side may be left empty for no bound there.
    std::string TakeRange(const std::string& value) {
        const std::size_t colon = value.find(':');
        if (colon == std::string::npos || value.find(':', colon + 1) != std::string::npos || value == ":")
            return Substitute(Tr("--range: %1 は TMIN:TMAX の形ではありません"), {Quoted(value)});
        const std::string low = value.substr(0, colon), high = value.substr(colon + 1);
        for (const auto& [text, target, part] :
             {std::tuple{low, &options_.lowestT, "TMIN"}, std::tuple{high, &options_.highestT, "TMAX"}}) {
            if (text.empty())
                continue;
            const std::optional<double> number = TryParseNumber(text, kPoint);
            if (!number)
                return std::string("--range: ") + part + ": " + EConvertError(OneLine(text)).what();
            if (!(*number > 0.0) || !std::isfinite(*number))
                return Substitute(Tr("--range: %1 は 0 K より大きくしてください"), {Quoted(text)});
            *target = *number;
        }
        if (!(options_.lowestT < options_.highestT))
            return Substitute(Tr("--range: TMIN は TMAX より小さくしてください: %1"), {Quoted(value)});
        return {};
    }

    std::string TakeHallFactor(const std::string& value) {
        const std::optional<double> number = TryParseNumber(value, kPoint);
        if (!number)
            return std::string("--hall-factor: ") + EConvertError(OneLine(value)).what();
        if (!(*number > 0.0) || *number > kHighestHallFactor)
            return "--hall-factor: "
                   + Substitute(Tr("'%1' は %2 より大きく %3 以下の数にしてください"),
                                {OneLine(value), "0", FormatGeneralNumber(kHighestHallFactor, kPoint)});
        options_.hallFactor = *number;
        return {};
    }

    TFitOptions& options_;
    std::vector<std::string> seen_;
    bool freeGiven_ = false;
    bool dataGiven_ = false;
};

} // namespace

TParsedFitArguments ParseFitArguments(const std::vector<std::string>& args) {
    TParsedFitArguments parsed;
    TFitOptionReader reader(parsed.options);
    TOtherCommandOptions other;
    other.withValue = {"--free", "--carrier", "--range", "--hall-factor"};
    other.withoutValue = {"--json"};
    other.take = [&](const std::string& name, const std::string& value) { return reader.Take(name, value); };
    other.takeOperand = [&](const std::string& word) { return reader.TakeOperand(word); };
    other.E_D1 = kFitStartE_D1;
    other.N_D1 = kFitStartN_D1;
    other.E_A1 = kFitStartE_A1;
    other.N_A1 = kFitStartN_A1;
    const TParsedArguments model = ParseModelArguments(args, other);
    parsed.command = model.command;
    parsed.error = model.error;
    parsed.options.sample = model.options;
    if (!parsed.error.empty() || parsed.command != TSweepCommand::Sweep)
        return parsed;
    if (parsed.options.dataPath.empty()) {
        parsed.error = Tr("測定データのファイルが指定されていません");
        return parsed;
    }
    if (!reader.FreeGiven()) {
        parsed.error = Substitute(Tr("%1 が指定されていません"), {"--free"});
        return parsed;
    }
    const TSampleParameters start = StartOf(parsed.options);
    for (const TParameter& parameter : parsed.options.free)
        if (!HasParameter(start, parameter)) {
            parsed.error = Substitute(Tr("--free: %1 にあたる種がモデルにありません（ドナー %2 種、アクセプタ %3 種）"),
                                      {ParameterName(parameter), std::to_string(1 + start.model.furtherDonors.size()),
                                       std::to_string(1 + start.model.furtherAcceptors.size())});
            return parsed;
        }
    return parsed;
}

TSampleParameters StartOf(const TFitOptions& options) {
    TSampleParameters start;
    start.E_D1 = options.sample.E_D1;
    start.N_D1 = options.sample.N_D1;
    start.E_A1 = options.sample.E_A1;
    start.N_A1 = options.sample.N_A1;
    start.model = options.sample.model;
    start.hallFactor = options.hallFactor;
    return start;
}
