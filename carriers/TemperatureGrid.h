// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which temperatures a sweep visits.

#include <cstddef>

// The temperatures 「実 行」 visits: 10, 20, ... 1000 K.
inline constexpr double kSweepFirstT = 10.0;
inline constexpr double kSweepStepT = 10.0;
inline constexpr double kSweepLastT = 1000.0;

// Temperatures first, first + step, ... up to last [K]. The window always
// sweeps the default; the command line may ask for another.
struct TTemperatureGrid {
    double first = kSweepFirstT;
    double last = kSweepLastT;
    double step = kSweepStepT;

    bool operator==(const TTemperatureGrid&) const = default;

    // How many temperatures: last is reached when it lies within a
    // billionth of a step of a whole number of steps from first.
    std::size_t Count() const;
    // Temperature k (0-based): first + k·step, never beyond last.
    double At(std::size_t k) const;
};
