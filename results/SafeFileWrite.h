// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Replacing a file so that it is never lost: the new bytes go into a fresh
// file beside the target, are written in full and flushed to the disk, and
// only then renamed over the target. Standard C++ and POSIX, no windows, so
// the window's save and the command line share it.

#include <string>
#include <string_view>

enum class TWriteOutcome {
    Written,
    // Nothing was touched: the name is no regular file (a device, a named
    // pipe, a socket, a folder, or a link to one of those), its folder is
    // missing or not writable, or the file is read-only.
    OpenFailed,
    // The bytes could not all be written and flushed (a full disk, an I/O
    // error). The target is exactly as it was and nothing is left beside it.
    WriteFailed,
};

// Writes bytes to path, replacing a regular file there or creating a new
// one. A symbolic link to a regular file stays a link and its target is
// replaced, unless it is another user's link in a shared sticky folder such
// as /tmp. A replaced file keeps its permission bits and, where the process
// may set them, its owner and group; a new one gets 0666 less the umask.
TWriteOutcome WriteFileReplacing(const std::string& path, std::string_view bytes);
