// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for kelvara-sweep's own cost: a C++ program that prints one
// line (through iostream, as kelvara-sweep does) and ends. bench/cli_bench.sh
// times the two side by side.

#include <iostream>

int main() { std::cout << "Kelvara Version1.0\n"; }
