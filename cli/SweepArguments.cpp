// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/SweepArguments.h"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

#include "cli/ColumnsOption.h"
#include "cli/Quoting.h"
#include "cli/SpeciesOption.h"
#include "cli/TemperatureOption.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "report/DopingFields.h"
#include "report/ModelFields.h"

namespace {

// The command line always reads numbers with a point, whatever the locale.
constexpr char kPoint = '.';

struct TDopingOption {
    TDopingField field;
    double TSweepOptions::*value;
};

constexpr std::array kDopingOptions{
    TDopingOption{TDopingField::DonorLevel, &TSweepOptions::E_D1},
    TDopingOption{TDopingField::DonorDensity, &TSweepOptions::N_D1},
    TDopingOption{TDopingField::AcceptorLevel, &TSweepOptions::E_A1},
    TDopingOption{TDopingField::AcceptorDensity, &TSweepOptions::N_A1},
};

// The options that take a word out of a list.
struct TMaterialWord {
    const char* word;
    TMaterial material;
};
constexpr std::array kMaterialWords{
    TMaterialWord{"standard", TMaterial::Standard},
    TMaterialWord{"si", TMaterial::Si},
    TMaterialWord{"ge", TMaterial::Ge},
    TMaterialWord{"gaas", TMaterial::GaAs},
    TMaterialWord{"4h-sic", TMaterial::SiC4H},
    TMaterialWord{"gan", TMaterial::GaN},
};
struct TStatisticsWord {
    const char* word;
    TStatistics statistics;
};
constexpr std::array kStatisticsWords{
    TStatisticsWord{"boltzmann", TStatistics::Boltzmann},
    TStatisticsWord{"fermi-dirac", TStatistics::FermiDirac},
};

// Options that take a value, apart from the doping ones and the model fields.
enum class TValueOption { Output, Material, Statistics, Temperatures, Columns, Donor, Acceptor };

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
        if (name == DopingOption(kDopingOptions[k].field))
            return k;
    return std::nullopt;
}

// A word of a list in any case: "Si", "GAAS" and "Fermi-Dirac" are words
// of the lists too.
bool SameWord(std::string_view typed, std::string_view word) {
    if (typed.size() != word.size())
        return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i] >= 'A' && typed[i] <= 'Z' ? static_cast<char>(typed[i] - 'A' + 'a') : typed[i];
        if (c != word[i])
            return false;
    }
    return true;
}

std::string OptionOf(TModelField field) { return RuleOf(field).option; }

std::optional<TModelField> ModelFieldNamed(const std::string& name) {
    for (TModelField field : kAllModelFields)
        if (name == RuleOf(field).option)
            return field;
    return std::nullopt;
}

// The sweep's own options (-o, --temperatures, --columns) only when reading
// its command line.
std::optional<TValueOption> ValueOptionNamed(const std::string& name, bool sweep) {
    if (sweep && (name == "-o" || name == "--output"))
        return TValueOption::Output;
    if (name == "--material")
        return TValueOption::Material;
    if (name == "--statistics")
        return TValueOption::Statistics;
    if (sweep && name == "--temperatures")
        return TValueOption::Temperatures;
    if (sweep && name == "--columns")
        return TValueOption::Columns;
    if (name == "--donor")
        return TValueOption::Donor;
    if (name == "--acceptor")
        return TValueOption::Acceptor;
    return std::nullopt;
}

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

template <typename Words>
std::string WordList(const Words& words) {
    std::string list;
    for (const auto& word : words)
        list += (list.empty() ? "" : Tr("、")) + std::string(word.word);
    return list;
}

// Reads the arguments one option at a time; the first error ends it.
// other: another command's options; none for kelvara-sweep's own.
class TArgumentReader {
public:
    TArgumentReader(const std::vector<std::string>& args, const TOtherCommandOptions* other)
        : args_(args), other_(other) {
        if (other_) {
            parsed_.options.E_D1 = other_->E_D1;
            parsed_.options.N_D1 = other_->N_D1;
            parsed_.options.E_A1 = other_->E_A1;
            parsed_.options.N_A1 = other_->N_A1;
        }
    }

    TParsedArguments Read() {
        for (next_ = 0; next_ < args_.size() && parsed_.error.empty();)
            Take(args_[next_++]);
        if (parsed_.error.empty() && !other_)
            RequireDoping();
        if (parsed_.error.empty())
            BuildModel();
        // The other command checks the doping at its own temperatures.
        if (parsed_.error.empty() && !other_)
            CheckDoping();
        if (parsed_.error.empty())
            AddSpecies();
        return parsed_;
    }

private:
    void Fail(std::string message) { parsed_.error = std::move(message); }

    // False (after failing) when the option was already given.
    bool FirstTime(const std::string& name) {
        for (const std::string& seen : seen_)
            if (seen == name || (name == "--output" && seen == "-o") || (name == "-o" && seen == "--output")) {
                Fail(Substitute(Tr("%1 が二度指定されています"), {name}));
                return false;
            }
        seen_.push_back(name);
        return true;
    }

    void Take(const std::string& arg) {
        TOptionWord word = SplitOption(arg);
        if (other_ && TakeOther(arg, word))
            return;
        if ((word.name == "--table" && !other_) || word.name == "--precise") {
            if (word.value)
                return Fail(Substitute(Tr("%1 は値を取りません: %2"), {word.name, Quoted(*word.value)}));
            if (word.name == "--table")
                parsed_.options.table = true;
            else
                choice_.stopRule = TStopRule::Precise;
            return;
        }
        const std::optional<TValueOption> valueOption = ValueOptionNamed(word.name, !other_);
        const std::optional<std::size_t> doping = DopingOptionNamed(word.name);
        const std::optional<TModelField> field = ModelFieldNamed(word.name);
        if (!valueOption && !doping && !field) {
            if (arg.size() > 1 && arg.front() == '-')
                return Fail(Substitute(Tr("不明なオプションです: %1"), {Quoted(arg)}));
            return Fail(Substitute(Tr("余分な引数です: %1"), {Quoted(arg)}));
        }
        if (!word.value) {
            if (next_ >= args_.size())
                return Fail(Substitute(Tr("%1: 値がありません"), {word.name}));
            word.value = args_[next_++];
        }
        if (doping)
            return TakeDoping(*doping, *word.value);
        if (valueOption == TValueOption::Donor || valueOption == TValueOption::Acceptor)
            return TakeSpecies(word.name, *word.value);
        if (!FirstTime(word.name))
            return;
        if (field)
            return TakeModelField(*field, *word.value);
        switch (*valueOption) {
        case TValueOption::Output: return TakeOutput(word.name, *word.value);
        case TValueOption::Material: return TakeMaterial(*word.value);
        case TValueOption::Statistics: return TakeStatistics(*word.value);
        case TValueOption::Temperatures: return TakeTemperatures(*word.value);
        case TValueOption::Columns: return TakeColumns(*word.value);
        case TValueOption::Donor:
        case TValueOption::Acceptor: break;
        }
    }

    // The other command's options and operands; false when arg is none of
    // them (one of the model's, or unknown).
    bool TakeOther(const std::string& arg, TOptionWord& word) {
        const bool withValue = Listed(other_->withValue, word.name);
        const bool withoutValue = Listed(other_->withoutValue, word.name);
        if (withoutValue) {
            if (word.value)
                Fail(Substitute(Tr("%1 は値を取りません: %2"), {word.name, Quoted(*word.value)}));
            else
                Fail(other_->take(word.name, ""));
            return true;
        }
        if (withValue) {
            if (!word.value) {
                if (next_ >= args_.size()) {
                    Fail(Substitute(Tr("%1: 値がありません"), {word.name}));
                    return true;
                }
                word.value = args_[next_++];
            }
            Fail(other_->take(word.name, *word.value));
            return true;
        }
        if (other_->takeOperand && (arg.empty() || arg.front() != '-' || arg == "-")) {
            Fail(other_->takeOperand(arg));
            return true;
        }
        return false;
    }

    // "-" is standard output. An empty name, or one starting with '=', is
    // refused: "-o=" and "-o =x" are slips for "-o x" far more often than
    // names of files.
    void TakeOutput(const std::string& name, const std::string& value) {
        if (value.empty())
            return Fail(Substitute(Tr("%1: ファイル名が空です"), {name}));
        if (value.front() == '=')
            return Fail(Substitute(
                Tr("%1: '=' で始まるファイル名は使えません: %2（-o ファイル、または --output=ファイル と書きます）"),
                {name, Quoted(value)}));
        if (value != "-")
            parsed_.options.outputPath = value;
    }

    void TakeDoping(std::size_t doping, const std::string& value) {
        const std::string name = DopingOption(kDopingOptions[doping].field);
        if (given_[doping])
            return Fail(Substitute(Tr("%1 が二度指定されています"), {name}));
        given_[doping] = true;
        shownDoping_[doping] = OneLine(value);
        const TFieldReading reading = ReadDopingField(value, kPoint, shownDoping_[doping]);
        if (!reading.value)
            return Fail(name + ": " + reading.problem);
        parsed_.options.*kDopingOptions[doping].value = *reading.value;
    }

    // Read with the others once all are given (BuildModel).
    void TakeModelField(TModelField field, const std::string& value) {
        choice_.fields.push_back({field, value, OneLine(value)});
    }

    void TakeMaterial(const std::string& value) {
        // A material's name in any case: Si, GaAs, 4H-SiC, GaN.
        for (const TMaterialWord& word : kMaterialWords)
            if (SameWord(value, word.word)) {
                choice_.material = word.material;
                return;
            }
        Fail(Substitute(Tr("%1: %2 は %3 のどれかにしてください"),
                        {"--material", Quoted(value), WordList(kMaterialWords)}));
    }

    void TakeStatistics(const std::string& value) {
        for (const TStatisticsWord& word : kStatisticsWords)
            if (SameWord(value, word.word)) {
                choice_.statistics = word.statistics;
                return;
            }
        Fail(Substitute(Tr("%1: %2 は %3 のどれかにしてください"),
                        {"--statistics", Quoted(value), WordList(kStatisticsWords)}));
    }

    void TakeTemperatures(const std::string& value) {
        std::variant<TTemperatureGrid, std::string> grid = ParseTemperatureGrid(value);
        if (const std::string* problem = std::get_if<std::string>(&grid))
            return Fail("--temperatures: " + *problem);
        parsed_.options.grid = std::get<TTemperatureGrid>(grid);
    }

    void TakeColumns(const std::string& value) {
        std::variant<std::vector<TPointQuantity>, std::string> columns = ParseColumns(value);
        if (const std::string* problem = std::get_if<std::string>(&columns))
            return Fail("--columns: " + *problem);
        parsed_.options.columns = std::get<std::vector<TPointQuantity>>(columns);
    }

    // Read once the model and the temperatures are known (AddSpecies), in
    // the order given; only their number is checked here.
    void TakeSpecies(const std::string& name, const std::string& value) {
        std::vector<std::string>& given = name == "--donor" ? donors_ : acceptors_;
        if (given.size() == kMostSpeciesOptions)
            return Fail(Substitute(Tr("%1 は %2 回までです"), {name, std::to_string(kMostSpeciesOptions)}));
        given.push_back(value);
    }

    // The further species, after the first of each kind, into the model.
    void AddSpecies() {
        TModel& model = parsed_.options.model;
        for (const bool donor : {true, false}) {
            for (const std::string& value : donor ? donors_ : acceptors_) {
                // The other command checks its levels at its own temperatures.
                const TTemperatureGrid& grid = other_ ? kNoSweep : parsed_.options.grid;
                std::variant<TImpurity, std::string> species = ParseSpecies(value, donor, model, grid);
                if (const std::string* problem = std::get_if<std::string>(&species))
                    return Fail(*problem);
                (donor ? model.furtherDonors : model.furtherAcceptors).push_back(std::get<TImpurity>(species));
            }
        }
    }

    void RequireDoping() {
        for (std::size_t k = 0; k < kDopingOptions.size(); ++k)
            if (!given_[k])
                return Fail(Substitute(Tr("%1 が指定されていません"), {DopingOption(kDopingOptions[k].field)}));
    }

    // The model the options describe, by the rules the dialog follows too.
    void BuildModel() {
        // The other command checks the gap at its own temperatures: here at
        // one, the lowest, where no gap closes.
        const TTemperatureGrid& grid = other_ ? kNoSweep : parsed_.options.grid;
        const TModelBuild build = ::BuildModel(choice_, kPoint, grid, {OptionOf, MaterialOption});
        if (!build.model)
            return Fail(build.problem);
        parsed_.options.model = *build.model;
    }

    // Each level in the gap and each density not negative, for the model
    // and the temperatures asked for; in the order of the usage.
    void CheckDoping() {
        for (std::size_t k = 0; k < kDopingOptions.size(); ++k) {
            const TDopingOption& doping = kDopingOptions[k];
            const std::string problem = DopingProblem(doping.field, parsed_.options.*doping.value, shownDoping_[k],
                                                      parsed_.options.model, parsed_.options.grid);
            if (!problem.empty())
                return Fail(std::string(DopingOption(doping.field)) + ": " + problem);
        }
    }

    static std::string MaterialOption(TMaterial material) {
        for (const TMaterialWord& word : kMaterialWords)
            if (word.material == material)
                return std::string("--material ") + word.word;
        return "--material";
    }

    static constexpr TTemperatureGrid kNoSweep{1.0, 1.0, 1.0};

    const std::vector<std::string>& args_;
    const TOtherCommandOptions* other_;
    std::size_t next_ = 0;
    TParsedArguments parsed_;
    std::array<bool, kDopingOptions.size()> given_{};
    std::array<std::string, kDopingOptions.size()> shownDoping_{}; // as a message quotes each value
    std::vector<std::string> seen_;
    std::vector<std::string> donors_, acceptors_; // --donor and --acceptor as given
    TModelChoice choice_;
};

} // namespace

TParsedArguments ParseSweepArguments(const std::vector<std::string>& args) {
    if (const std::optional<TSweepCommand> command = RequestedCommand(args)) {
        TParsedArguments parsed;
        parsed.command = *command;
        return parsed;
    }
    return TArgumentReader(args, nullptr).Read();
}

TParsedArguments ParseModelArguments(const std::vector<std::string>& args, const TOtherCommandOptions& other) {
    if (const std::optional<TSweepCommand> command = RequestedCommand(args)) {
        TParsedArguments parsed;
        parsed.command = *command;
        return parsed;
    }
    return TArgumentReader(args, &other).Read();
}
