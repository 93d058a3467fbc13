// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Replacing a file so that it is never lost: the new bytes go into a fresh
// file beside the target, are written in full and flushed to the disk, and
// only then renamed over the target. Standard C++ and POSIX, no windows, so
// the window's save and the command line share it.

#include <string>
#include <string_view>

#include "results/PosixCalls.h"

enum class TWriteOutcome {
    Written,
    // Nothing was touched: the name is no regular file (a device, a named
    // pipe, a socket, a folder, or a link to one of those), its folder is
    // missing or not writable, or the file is one the process could not
    // open for writing (see WriteFileReplacing).
    OpenFailed,
    // The new file's mode could not be set, or the bytes could not all be
    // written, flushed and renamed into place (a full disk, an I/O error, a
    // target that is a mount point). The target is exactly as it was and
    // nothing is left beside it.
    WriteFailed,
};

struct TWriteAttempt {
    TWriteOutcome outcome = TWriteOutcome::OpenFailed;
    // The errno of the call that failed (EACCES, ENOSPC, EBUSY, …), for the
    // message and the tests. 0 when the file was written, and when no call
    // failed but the name was refused: it is no regular file, a link the
    // save will not follow, or a chain of too many links.
    int error = 0;

    bool operator==(const TWriteAttempt&) const = default;
};

// Writes bytes to path, replacing a regular file there or creating a new
// one. A symbolic link to a regular file stays a link and its target is
// replaced, unless it is another user's link in a shared sticky folder such
// as /tmp. A replaced file keeps its permission bits and, where the process
// may set them, its owner and group; a new one gets 0666 less the umask.
//
// An existing file is replaced exactly when the process's effective user
// and groups could open it for writing (faccessat with AT_EACCESS), so the
// save refuses what writing the file in place would refuse: a read-only
// file is refused to an ordinary user, also to a process started by root
// that has taken an ordinary effective user. Root, who may open a
// read-only file for writing, may replace it too; it stays read-only.
TWriteAttempt WriteFileReplacing(const std::string& path, std::string_view bytes);

// The same through calls a test provides: they are asked for every look at
// and every change to the file system.
TWriteAttempt WriteFileReplacing(const std::string& path, std::string_view bytes, TPosixCalls& calls);
