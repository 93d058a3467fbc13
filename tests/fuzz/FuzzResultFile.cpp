// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ReadResultRecords reads whatever file the user opens. For each input:
//   - the text overload, a string stream and a stream that hands over one
//     byte at a time all give the same records, bit for bit;
//   - those records are what "stream >> value" in the classic locale gives
//     under the file's rules (four variables, 100 records, the last values
//     repeated once a number cannot be taken, zeros before the first);
//   - at most 400 numbers are taken, and every value is finite, so the table
//     and the charts never get an infinity or NaN from a file;
//   - a stream is left just after the last number taken when all 400 were
//     taken, so nothing past them is read;
//   - writing the records and reading them back takes all 400 numbers, and
//     writing those again gives the same bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <locale>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "results/ResultFile.h"

namespace {

// A stream buffer with room for a single byte: every character is a refill,
// as it would be reading a file that arrives in small pieces.
class TTrickleBuffer : public std::streambuf {
public:
    explicit TTrickleBuffer(std::string_view text) : text_(text) {}

protected:
    int_type underflow() override {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        if (next_ >= text_.size())
            return traits_type::eof();
        current_ = text_[next_++];
        setg(&current_, &current_, &current_ + 1);
        return traits_type::to_int_type(current_);
    }

private:
    std::string_view text_;
    std::size_t next_ = 0;
    char current_ = 0;
};

bool SameRecords(const TLoadedResults& a, const TLoadedResults& b) {
    if (a.numbersRead != b.numbersRead)
        return false;
    for (std::size_t r = 0; r < a.records.size(); ++r) {
        const TResultRecord& x = a.records[r];
        const TResultRecord& y = b.records[r];
        if (!SameBits(x.T, y.T) || !SameBits(x.Ef, y.Ef) || !SameBits(x.n, y.n) || !SameBits(x.p, y.p))
            return false;
    }
    return true;
}

// The file's rules, written over the standard stream extraction.
TLoadedResults ReadWithStreamExtraction(std::istream& in) {
    TLoadedResults loaded;
    TResultRecord current;
    bool extracting = true;
    for (TResultRecord& record : loaded.records) {
        for (double* field : {&current.T, &current.Ef, &current.n, &current.p}) {
            double value = 0;
            if (extracting && in >> value) {
                *field = value;
                ++loaded.numbersRead;
            } else {
                extracting = false;
            }
        }
        record = current;
    }
    return loaded;
}

std::streamoff PositionOf(std::istream& in) { return in.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const TLoadedResults fromText = ReadResultRecords(text);
    FUZZ_CHECK(fromText.numbersRead >= 0 && fromText.numbersRead <= 4 * kRecordsPerFile);
    for (const TResultRecord& record : fromText.records)
        FUZZ_CHECK(std::isfinite(record.T) && std::isfinite(record.Ef) && std::isfinite(record.n)
                   && std::isfinite(record.p));

    std::istringstream stream{std::string(text)};
    FUZZ_CHECK(SameRecords(ReadResultRecords(stream), fromText));

    TTrickleBuffer trickleBuffer(text);
    std::istream trickle(&trickleBuffer);
    FUZZ_CHECK(SameRecords(ReadResultRecords(trickle), fromText));

    std::istringstream reference{std::string(text)};
    reference.imbue(std::locale::classic());
    FUZZ_CHECK(SameRecords(ReadWithStreamExtraction(reference), fromText));
    if (fromText.numbersRead == 4 * kRecordsPerFile)
        FUZZ_CHECK(PositionOf(stream) == PositionOf(reference));

    const std::vector<TResultRecord> records(fromText.records.begin(), fromText.records.end());
    const std::string written = FormatResultRecords(records);
    const TLoadedResults reread = ReadResultRecords(written);
    FUZZ_CHECK(reread.numbersRead == 4 * kRecordsPerFile);
    const std::vector<TResultRecord> rereadRecords(reread.records.begin(), reread.records.end());
    FUZZ_CHECK(FormatResultRecords(rereadRecords) == written);
    return 0;
}
