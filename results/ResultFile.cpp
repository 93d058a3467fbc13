#include "results/ResultFile.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <streambuf>
#include <system_error>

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

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// A token may be arbitrarily long (a file of nothing but digits), so it is
// not kept whole. Leading zeros only move the decimal point; of the rest,
// the first kKeptDigits are kept and for the others it is only remembered
// whether any was non-zero. Rounding to a double never depends on more than
// 767 significant digits, so a single '1' after the kept ones stands in for
// all the dropped non-zero digits without changing the result.
constexpr std::size_t kKeptDigits = 800;

// Counts of digits and exponents saturate here; far beyond anything that
// still decides between zero, a finite value and overflow.
constexpr long long kCountLimit = 1'000'000'000'000LL;

long long Saturate(long long v) { return std::clamp(v, -kCountLimit, kCountLimit); }

// Powers of ten outside these bounds need no conversion to be decided:
// the value has its leading digit at 10^(magnitude - 1).
constexpr long long kOverflowMagnitude = 310;   // >= 1e309 > DBL_MAX
constexpr long long kUnderflowMagnitude = -330; // < 1e-331, rounds to zero

// Takes one number the way "in >> value" would in the classic locale:
// white space, an optional sign, digits with at most one '.', at least one
// mantissa digit, an optional exponent. Fails on anything else and on
// values beyond the double range; values below it become a signed zero.
// value is assigned only on success.
template <class Source>
bool ExtractNumber(Source& source, double& value) {
    int c = source.Peek();
    while (IsSpace(c)) {
        source.Next();
        c = source.Peek();
    }

    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        source.Next();
        c = source.Peek();
    }

    std::string digits;    // significant digits, leading zeros left out
    long long scale = 0;   // the value is digits * 10^scale (before the exponent)
    bool sawDigit = false; // "-", "." and "-.e5" are not numbers
    bool droppedNonZero = false;

    for (; IsDigit(c); source.Next(), c = source.Peek()) {
        sawDigit = true;
        if (digits.empty() && c == '0')
            continue;
        if (digits.size() < kKeptDigits) {
            digits.push_back(static_cast<char>(c));
        } else {
            droppedNonZero |= c != '0';
            scale = Saturate(scale + 1);
        }
    }
    if (c == '.') {
        source.Next();
        c = source.Peek();
        for (; IsDigit(c); source.Next(), c = source.Peek()) {
            sawDigit = true;
            if (digits.size() < kKeptDigits) {
                if (!digits.empty() || c != '0')
                    digits.push_back(static_cast<char>(c));
                scale = Saturate(scale - 1);
            } else {
                droppedNonZero |= c != '0';
            }
        }
    }
    if (!sawDigit)
        return false;

    long long exponent = 0;
    if (c == 'e' || c == 'E') {
        source.Next();
        c = source.Peek();
        bool negativeExponent = false;
        if (c == '+' || c == '-') {
            negativeExponent = c == '-';
            source.Next();
            c = source.Peek();
        }
        // A dangling "e" fails the whole number, as it does for a stream.
        if (!IsDigit(c))
            return false;
        for (; IsDigit(c); source.Next(), c = source.Peek())
            exponent = Saturate(exponent * 10 + (c - '0'));
        if (negativeExponent)
            exponent = -exponent;
    }

    const double zero = negative ? -0.0 : 0.0;
    if (digits.empty()) {
        value = zero;
        return true;
    }

    if (droppedNonZero) {
        digits.push_back('1');
        scale = Saturate(scale - 1);
    }
    const long long power = Saturate(scale + exponent);
    const long long magnitude = power + static_cast<long long>(digits.size());
    if (magnitude >= kOverflowMagnitude)
        return false;
    if (magnitude < kUnderflowMagnitude) {
        value = zero;
        return true;
    }

    std::string number;
    number.reserve(digits.size() + 8);
    if (negative)
        number.push_back('-');
    number += digits;
    number.push_back('e');
    number += std::to_string(power);

    double converted = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), converted);
    if (result.ec == std::errc::result_out_of_range && magnitude <= 0) {
        value = zero; // below the smallest subnormal
        return true;
    }
    if (result.ec != std::errc{})
        return false;
    value = converted;
    return true;
}

// Returns the first character that is not white space, or kEnd.
template <class Source>
int SkipSpaces(Source& source) {
    int c = source.Peek();
    for (; IsSpace(c); c = source.Peek())
        source.Next();
    return c;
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

void WriteResultRecords(std::ostream& out, const std::vector<TResultRecord>& records) {
    // Unformatted output: the stream's locale must not touch the bytes.
    const std::string text = FormatResultRecords(records);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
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
