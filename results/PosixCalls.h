// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The calls through which the safe writer and the loader ask the file
// system for anything, in one place: the base class makes the real calls,
// and a test derives from it to watch their order, to make one of them fail
// (EINTR, say), or to plant something between two of them. A folder is
// synced by opening it with O_DIRECTORY, fsync and close, so those three
// show it too.
//
// One virtual call in front of each system call: nothing next to the
// system call itself, let alone the fsync a save waits for.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

class TPosixCalls {
public:
    TPosixCalls() = default;
    virtual ~TPosixCalls() = default;

    virtual int Lstat(const char* path, struct stat* status);
    virtual int Stat(const char* path, struct stat* status);
    virtual ssize_t Readlink(const char* path, char* buffer, std::size_t size);
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual int Fstat(int fd, struct stat* status);
    virtual ssize_t Read(int fd, void* bytes, std::size_t count);
    virtual int Fchown(int fd, uid_t owner, gid_t group);
    virtual int Fchmod(int fd, mode_t mode);
    virtual ssize_t Write(int fd, const void* bytes, std::size_t count);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
    virtual int Faccessat(int folderFd, const char* path, int mode, int flags);

protected:
    TPosixCalls(const TPosixCalls&) = default;
    TPosixCalls& operator=(const TPosixCalls&) = default;
};
