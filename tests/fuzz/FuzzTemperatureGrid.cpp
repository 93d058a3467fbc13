// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The value of kelvara-sweep's --temperatures may be any bytes. For each:
//   - it is a grid or one sentence, never both, never a crash or a hang;
//   - a grid is exactly the three numbers ParseNumber reads from the three
//     pieces between the colons, within the limits: every temperature in
//     (0, 10000] K, STOP >= START, STEP > 0, 1 to 100000 temperatures, the
//     last of them STOP or within one step below it;
//   - a sentence is one line: what was typed is quoted with its control
//     characters escaped.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "FuzzCheck.h"
#include "cli/TemperatureOption.h"
#include "platform/NumberText.h"

namespace {

std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t from = 0;;) {
        const std::size_t colon = text.find(':', from);
        pieces.push_back(text.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from));
        if (colon == std::string_view::npos)
            return pieces;
        from = colon + 1;
    }
}

void CheckGrid(std::string_view text, const TTemperatureGrid& grid) {
    const std::vector<std::string_view> pieces = Pieces(text);
    FUZZ_CHECK(pieces.size() == 3);
    const std::optional<double> first = TryParseNumber(pieces[0], '.');
    const std::optional<double> last = TryParseNumber(pieces[1], '.');
    const std::optional<double> step = TryParseNumber(pieces[2], '.');
    FUZZ_CHECK(first && last && step);
    FUZZ_CHECK(SameBits(grid.first, *first) && SameBits(grid.last, *last) && SameBits(grid.step, *step));
    FUZZ_CHECK(grid.first > 0.0 && grid.first <= grid.last && grid.last <= kHighestTemperature);
    FUZZ_CHECK(grid.step > 0.0);
    const std::size_t count = grid.Count();
    FUZZ_CHECK(count >= 1 && count <= kMostTemperatures);
    FUZZ_CHECK(grid.At(0) == grid.first);
    const double top = grid.At(count - 1);
    FUZZ_CHECK(top <= grid.last && top > grid.last - grid.step * (1.0 + 1e-6) - 1e-9 * grid.last);
    FUZZ_CHECK(count == 1 || grid.At(count - 2) < top);
}

void CheckSentence(const std::string& sentence) {
    FUZZ_CHECK(!sentence.empty());
    for (const char c : sentence) {
        const auto byte = static_cast<unsigned char>(c);
        FUZZ_CHECK(byte >= 0x20 && byte != 0x7f);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::variant<TTemperatureGrid, std::string> parsed = ParseTemperatureGrid(text);
    if (const TTemperatureGrid* grid = std::get_if<TTemperatureGrid>(&parsed))
        CheckGrid(text, *grid);
    else
        CheckSentence(std::get<std::string>(parsed));
    return 0;
}
