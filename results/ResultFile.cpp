// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ResultFile.h"

#include "platform/DecimalNumber.h"

#include <charconv>
#include <istream>
#include <optional>
#include <streambuf>

namespace {

// ---------------------------------------------------------------- writing

constexpr std::string_view kFieldGap = "       "; // seven spaces, as older files have them

// std::to_chars is used rather than printf or a stream because the program
// runs under the user's locale (setlocale(LC_ALL, "")): a German user would
// otherwise write "1,09375" and produce files nobody else can read.
void AppendNumber(std::string& text, double value) {
    char buffer[32]; // "%g" at precision 6 needs at most 13: "-1.23457e-308"
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    text.append(buffer, result.ptr);
}

// ---------------------------------------------------------------- reading

constexpr int kEnd = -1;

// A string being read. Characters come out as 0..255 so that a byte 0xFF is
// not mistaken for the end.
class TTextSource {
public:
    explicit TTextSource(std::string_view text) : text_(text) {}
    int Peek() const { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : kEnd; }
    void Next() { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A stream being read straight from its buffer: the stream's own number
// parsing would follow whatever locale it or the program has been given.
// Only what has been taken is consumed, so a long file is read no further
// than the last number used.
class TStreamSource {
public:
    explicit TStreamSource(std::streambuf* buffer) : buffer_(buffer) {}
    int Peek() {
        if (buffer_ == nullptr)
            return kEnd;
        const auto c = buffer_->sgetc();
        return std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof()) ? kEnd : c;
    }
    void Next() { buffer_->sbumpc(); }

private:
    std::streambuf* buffer_;
};

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Moves past the current character and returns the one after it.
template <class Source>
int Advance(Source& source) {
    source.Next();
    return source.Peek();
}

// Moves past a sign at c, if there is one; true for a minus.
template <class Source>
bool TakeSign(Source& source, int& c) {
    if (c != '+' && c != '-')
        return false;
    const bool negative = c == '-';
    c = Advance(source);
    return negative;
}

// Returns the first character that is not white space, or kEnd.
template <class Source>
int SkipSpaces(Source& source) {
    int c = source.Peek();
    for (; IsSpace(c); c = source.Peek())
        source.Next();
    return c;
}

// Takes one number the way "in >> value" would in the classic locale:
// white space, an optional sign, digits with at most one '.', at least one
// mantissa digit, an optional exponent. Fails on anything else and on
// values beyond the double range; values below it become a signed zero.
// value is assigned only on success.
template <class Source>
bool ExtractNumber(Source& source, double& value) {
    int c = SkipSpaces(source);
    const bool negative = TakeSign(source, c);

    TDecimalNumber number;
    for (; IsDecimalDigit(c); c = Advance(source))
        number.AddIntegerDigit(static_cast<char>(c));
    if (c == '.') {
        for (c = Advance(source); IsDecimalDigit(c); c = Advance(source))
            number.AddFractionDigit(static_cast<char>(c));
    }
    if (!number.HasDigits())
        return false;

    if (c == 'e' || c == 'E') {
        c = Advance(source);
        const bool negativeExponent = TakeSign(source, c);
        // A dangling "e" fails the whole number, as it does for a stream.
        if (!IsDecimalDigit(c))
            return false;
        for (; IsDecimalDigit(c); c = Advance(source))
            number.AddExponentDigit(static_cast<char>(c));
        if (negativeExponent)
            number.NegateExponent();
    }

    const std::optional<double> converted = number.Value(negative);
    if (!converted)
        return false; // beyond the double range
    value = *converted;
    return true;
}

// Fills every record: the four variables keep their last values once
// extraction has stopped, and nothing is read past the last number needed.
template <class Source>
TLoadedResults ReadRecords(Source& source) {
    TLoadedResults loaded;
    loaded.end = TReadEnd::AllRecords;
    TResultRecord current;
    bool extracting = true;
    for (TResultRecord& record : loaded.records) {
        for (double* field : {&current.T, &current.Ef, &current.n, &current.p}) {
            if (!extracting)
                break;
            // The white space would be skipped by the extraction anyway;
            // skipping it first tells running out from a bad token.
            if (SkipSpaces(source) == kEnd) {
                loaded.end = TReadEnd::EndOfData;
                extracting = false;
            } else if (ExtractNumber(source, *field)) {
                ++loaded.numbersRead;
            } else {
                loaded.end = TReadEnd::NotANumber;
                extracting = false;
            }
        }
        record = current;
    }
    return loaded;
}

} // namespace

std::string FormatNumberRows(const std::vector<std::vector<double>>& rows) {
    std::string text;
    for (const std::vector<double>& row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0)
                text += kFieldGap;
            AppendNumber(text, row[k]);
        }
        text += '\n';
    }
    return text;
}

std::string FormatResultRecords(const std::vector<TResultRecord>& records) {
    std::string text;
    text.reserve(records.size() * 64);
    for (const TResultRecord& record : records) {
        AppendNumber(text, record.T);
        text += kFieldGap;
        AppendNumber(text, record.Ef);
        text += kFieldGap;
        AppendNumber(text, record.n);
        text += kFieldGap;
        AppendNumber(text, record.p);
        text += '\n';
    }
    return text;
}

TLoadedResults ReadResultRecords(std::istream& in) {
    // A stream that has already failed yields nothing, as ">>" would.
    TStreamSource source(in.good() ? in.rdbuf() : nullptr);
    return ReadRecords(source);
}

TLoadedResults ReadResultRecords(std::string_view text) {
    TTextSource source(text);
    TLoadedResults loaded = ReadRecords(source);
    if (loaded.end == TReadEnd::AllRecords && SkipSpaces(source) != kEnd)
        loaded.end = TReadEnd::DataLeftOver;
    return loaded;
}

bool HasDataLeft(std::istream& in) {
    TStreamSource source(in.good() ? in.rdbuf() : nullptr);
    return SkipSpaces(source) != kEnd;
}
