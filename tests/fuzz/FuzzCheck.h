// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the fuzz targets share: a failed check prints what was expected and
// aborts, which libFuzzer reports as a crash with the input that caused it
// and which fails the corpus replay in the ordinary test run.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// Two doubles with the same bits: tells -0 from 0, unlike ==.
inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
