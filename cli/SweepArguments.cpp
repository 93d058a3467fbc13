// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/SweepArguments.h"

#include <array>
#include <optional>

#include "cli/Quoting.h"
#include "platform/NumberText.h"

namespace {

// The command line always reads numbers with a point, whatever the locale.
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

// One argument split into an option's name and the value written into it
// ("--name=value", "-oFILE"), if any.
struct TOptionWord {
    std::string name;
    std::optional<std::string> value;
};

TOptionWord SplitOption(const std::string& arg) {
    if (arg.rfind("--", 0) == 0) {
        if (const auto equals = arg.find('='); equals != std::string::npos)
            return {arg.substr(0, equals), arg.substr(equals + 1)};
    } else if (arg.size() > 2 && arg.rfind("-o", 0) == 0) {
        return {"-o", arg.substr(2)};
    }
    return {arg, std::nullopt};
}

std::optional<TSweepCommand> RequestedCommand(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h")
            return TSweepCommand::Help;
        if (arg == "--version")
            return TSweepCommand::Version;
    }
    return std::nullopt;
}

std::optional<std::size_t> DopingOptionNamed(const std::string& name) {
    for (std::size_t k = 0; k < kDopingOptions.size(); ++k)
        if (name == kDopingOptions[k].name)
            return k;
    return std::nullopt;
}

// Reads the arguments one option at a time; the first error ends it.
class TArgumentReader {
public:
    explicit TArgumentReader(const std::vector<std::string>& args) : args_(args) {}

    TParsedArguments Read() {
        for (next_ = 0; next_ < args_.size() && parsed_.error.empty();)
            Take(args_[next_++]);
        if (parsed_.error.empty())
            RequireDoping();
        return parsed_;
    }

private:
    void Fail(std::string message) { parsed_.error = std::move(message); }

    void Take(const std::string& arg) {
        TOptionWord word = SplitOption(arg);
        if (word.name == "--table") {
            if (word.value)
                return Fail("--table は値を取りません: " + Quoted(*word.value));
            parsed_.options.table = true;
            return;
        }
        const bool isOutput = word.name == "-o" || word.name == "--output";
        const std::optional<std::size_t> doping = DopingOptionNamed(word.name);
        if (!isOutput && !doping) {
            if (arg.size() > 1 && arg.front() == '-')
                return Fail("不明なオプションです: " + Quoted(arg));
            return Fail("余分な引数です: " + Quoted(arg));
        }
        if (!word.value) {
            if (next_ >= args_.size())
                return Fail(word.name + ": 値がありません");
            word.value = args_[next_++];
        }
        if (isOutput)
            TakeOutput(word.name, *word.value);
        else
            TakeDoping(*doping, *word.value);
    }

    void TakeOutput(const std::string& name, const std::string& value) {
        if (outputGiven_)
            return Fail(name + " が二度指定されています");
        if (value.empty())
            return Fail(name + ": ファイル名が空です");
        outputGiven_ = true;
        parsed_.options.outputPath = value;
    }

    void TakeDoping(std::size_t doping, const std::string& value) {
        const std::string name = kDopingOptions[doping].name;
        if (given_[doping])
            return Fail(name + " が二度指定されています");
        given_[doping] = true;
        const std::optional<double> number = TryParseNumber(value, kPoint);
        if (!number)
            return Fail(name + ": " + EConvertError(OneLine(value)).what());
        parsed_.options.*kDopingOptions[doping].field = *number;
    }

    void RequireDoping() {
        for (std::size_t k = 0; k < kDopingOptions.size(); ++k)
            if (!given_[k])
                return Fail(std::string(kDopingOptions[k].name) + " が指定されていません");
    }

    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    TParsedArguments parsed_;
    std::array<bool, kDopingOptions.size()> given_{};
    bool outputGiven_ = false;
};

} // namespace

TParsedArguments ParseSweepArguments(const std::vector<std::string>& args) {
    if (const std::optional<TSweepCommand> command = RequestedCommand(args)) {
        TParsedArguments parsed;
        parsed.command = *command;
        return parsed;
    }
    return TArgumentReader(args).Read();
}
