// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carriers/TemperatureGrid.h"

#include <algorithm>
#include <cmath>

std::size_t TTemperatureGrid::Count() const {
    return static_cast<std::size_t>(std::floor((last - first) / step + 1e-9)) + 1;
}

double TTemperatureGrid::At(std::size_t k) const { return std::min(first + static_cast<double>(k) * step, last); }
