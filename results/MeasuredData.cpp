// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/MeasuredData.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/NumberText.h"

namespace {

// The file's numbers always have a point, whatever the user's locale.
constexpr char kPoint = '.';

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// At most kShownTextBytes of text, ending before a UTF-8 continuation byte.
std::string Shown(std::string_view text) {
    if (text.size() <= kShownTextBytes)
        return std::string(text);
    std::size_t end = kShownTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "…";
}

// A line's columns. Blanks separate columns, and so does a comma with any
// blanks around it; a comma with nothing but blanks before it (at the
// line's start or after another comma) stands for an empty column.
struct TColumns {
    std::vector<std::string_view> texts;
    bool empty = false; // some column is empty
};

TColumns SplitColumns(std::string_view line) {
    TColumns columns;
    line = Trimmed(line);
    std::size_t at = 0;
    bool afterComma = true; // the line's start counts as one
    while (at < line.size()) {
        if (line[at] == ',') {
            if (afterComma)
                columns.empty = true;
            afterComma = true;
            ++at;
            continue;
        }
        if (IsBlank(line[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < line.size() && line[end] != ',' && !IsBlank(line[end]))
            ++end;
        columns.texts.push_back(line.substr(at, end - at));
        afterComma = false;
        at = end;
    }
    if (afterComma && !line.empty())
        columns.empty = true; // a comma at the end
    return columns;
}

// The lines of text, split at "\n", "\r\n" and a lone "\r".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n' && text[at] != '\r')
            continue;
        lines.push_back(text.substr(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

class TParser {
public:
    TMeasuredData Parse(std::string_view text) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            text.remove_prefix(kByteOrderMark.size());
        const std::vector<std::string_view> lines = Lines(text);
        for (std::size_t k = 0; k < lines.size() && data_.Ok(); ++k)
            TakeLine(lines[k], static_cast<int>(k + 1));
        if (data_.Ok() && data_.rows.empty())
            data_.problem.kind = TMeasuredProblemKind::NoPoints;
        if (!data_.Ok()) {
            data_.rows.clear();
            data_.hasUncertainty = false;
        }
        return data_;
    }

private:
    void Fail(TMeasuredProblemKind kind, int line, TMeasuredColumn column = TMeasuredColumn::None,
              std::string_view text = {}) {
        data_.problem.kind = kind;
        data_.problem.line = line;
        data_.problem.column = column;
        data_.problem.text = Shown(text);
    }

    void TakeLine(std::string_view line, int number) {
        const std::string_view content = Trimmed(line);
        if (content.empty() || content.front() == '#')
            return;
        const TColumns columns = SplitColumns(content);
        // A header: the first line of any content, when not one of its
        // columns is a number. A line with a number among words is a
        // point gone wrong, never a header, so no point is lost to it.
        if (data_.rows.empty() && data_.headerLine == 0 && !columns.texts.empty()
            && std::none_of(columns.texts.begin(), columns.texts.end(),
                            [](std::string_view t) { return TryParseNumber(t, kPoint).has_value(); })) {
            data_.headerLine = number;
            return;
        }
        if (columns.empty)
            return Fail(TMeasuredProblemKind::EmptyColumn, number);
        const std::size_t count = columns.texts.size();
        if (count < 2 || count > 3) {
            Fail(count < 2 ? TMeasuredProblemKind::TooFewColumns : TMeasuredProblemKind::TooManyColumns, number);
            data_.problem.columns = static_cast<int>(count);
            return;
        }

        TMeasuredRow row;
        row.line = number;
        const std::optional<double> T = Number(columns.texts[0], number, TMeasuredColumn::Temperature);
        if (!T)
            return;
        const std::optional<double> density = Number(columns.texts[1], number, TMeasuredColumn::Density);
        if (!density)
            return;
        if (!(*T > 0.0))
            return Fail(TMeasuredProblemKind::TemperatureNotPositive, number, TMeasuredColumn::Temperature,
                        columns.texts[0]);
        if (!(*density > 0.0))
            return Fail(TMeasuredProblemKind::DensityNotPositive, number, TMeasuredColumn::Density, columns.texts[1]);
        row.T = *T;
        row.density = *density;

        const bool withUncertainty = count == 3;
        if (data_.rows.empty()) {
            data_.hasUncertainty = withUncertainty;
        } else if (withUncertainty != data_.hasUncertainty) {
            Fail(withUncertainty ? TMeasuredProblemKind::UncertaintyUnexpected
                                 : TMeasuredProblemKind::UncertaintyMissing,
                 number);
            data_.problem.otherLine = data_.rows.front().line;
            return;
        }
        if (withUncertainty) {
            const std::optional<double> sigma = Number(columns.texts[2], number, TMeasuredColumn::Uncertainty);
            if (!sigma)
                return;
            if (*sigma < 0.0)
                return Fail(TMeasuredProblemKind::UncertaintyNegative, number, TMeasuredColumn::Uncertainty,
                            columns.texts[2]);
            if (*sigma == 0.0)
                return Fail(TMeasuredProblemKind::UncertaintyZero, number, TMeasuredColumn::Uncertainty,
                            columns.texts[2]);
            row.uncertainty = *sigma;
        }

        if (const auto seen = lineOfT_.find(row.T); seen != lineOfT_.end()) {
            Fail(TMeasuredProblemKind::SameTemperature, number, TMeasuredColumn::Temperature, columns.texts[0]);
            data_.problem.otherLine = seen->second;
            return;
        }
        lineOfT_.emplace(row.T, number);
        data_.rows.push_back(row);
    }

    std::optional<double> Number(std::string_view text, int line, TMeasuredColumn column) {
        const std::optional<double> value = TryParseNumber(text, kPoint);
        if (!value)
            Fail(TMeasuredProblemKind::NotANumber, line, column, text);
        return value;
    }

    TMeasuredData data_;
    std::map<double, int> lineOfT_;
};

} // namespace

TMeasuredData ParseMeasuredData(std::string_view text) { return TParser().Parse(text); }

TMeasuredLoad LoadMeasuredData(const std::string& path) {
    TMeasuredLoad load;
    load.file = ReadRegularFile(path, kMaxMeasuredDataBytes);
    if (load.file.outcome == TFileReadOutcome::Read)
        load.data = ParseMeasuredData(load.file.bytes);
    load.file.bytes.clear();
    load.file.bytes.shrink_to_fit();
    return load;
}
