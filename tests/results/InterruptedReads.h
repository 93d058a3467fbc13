// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// File-system calls whose every other read is interrupted by a signal
// (EINTR) before it reads anything, for the tests of the readers that must
// try again.

#include <cerrno>
#include <cstddef>

#include <sys/types.h>

#include "results/PosixCalls.h"

class TInterruptedReads : public TPosixCalls {
public:
    int reads = 0;
    int interrupted = 0;
    ssize_t Read(int fd, void* bytes, std::size_t count) override {
        if (++reads % 2 == 1) {
            ++interrupted;
            errno = EINTR;
            return -1;
        }
        return TPosixCalls::Read(fd, bytes, count);
    }
};
