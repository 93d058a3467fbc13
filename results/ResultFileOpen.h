// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Loading a result file from disk without ever waiting on something that is
// not a file: the name is opened without blocking and only then checked, on
// the opened descriptor, to be a regular file, so nothing can be swapped in
// between. Read errors are an outcome, never an exception.

#include <cstddef>
#include <string>

#include "results/PosixCalls.h"
#include "results/ResultFile.h"

enum class TLoadOutcome {
    Loaded,
    OpenFailed, // missing, not permitted, or not a regular file
    ReadFailed, // opened, but reading it failed part-way (EIO, say)
};

struct TLoadAttempt {
    TLoadOutcome outcome = TLoadOutcome::OpenFailed;
    TLoadedResults results; // meaningful only when Loaded
};

TLoadAttempt LoadResultFile(const std::string& path);
// The same through calls a test can replace (results/PosixCalls.h): open,
// fstat, read and close.
TLoadAttempt LoadResultFile(const std::string& path, TPosixCalls& calls);

// The bytes of any other file read the same way (measured data, say),
// whole, but never more than maxBytes: a larger file is refused before
// anything is read when its size says so, and after maxBytes + 1 bytes
// when it does not (a file under /proc that has no size, one that grows).
enum class TFileReadOutcome {
    Read,
    OpenFailed,      // missing or not permitted; error says which
    NotARegularFile, // a folder, a device, a named pipe, a socket
    ReadFailed,      // opened, but reading it failed part-way; error says why
    TooLarge,        // more than maxBytes
};

struct TFileRead {
    TFileReadOutcome outcome = TFileReadOutcome::OpenFailed;
    int error = 0;     // the errno of the call that failed, when one did
    std::string bytes; // the whole file when Read, else empty
};

TFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);
TFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, TPosixCalls& calls);
