// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/PosixCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int TPosixCalls::Lstat(const char* path, struct stat* status) { return ::lstat(path, status); }

int TPosixCalls::Stat(const char* path, struct stat* status) { return ::stat(path, status); }

ssize_t TPosixCalls::Readlink(const char* path, char* buffer, std::size_t size) {
    return ::readlink(path, buffer, size);
}

int TPosixCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

int TPosixCalls::Fstat(int fd, struct stat* status) { return ::fstat(fd, status); }

ssize_t TPosixCalls::Read(int fd, void* bytes, std::size_t count) { return ::read(fd, bytes, count); }

int TPosixCalls::Fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int TPosixCalls::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

ssize_t TPosixCalls::Write(int fd, const void* bytes, std::size_t count) { return ::write(fd, bytes, count); }

int TPosixCalls::Fsync(int fd) { return ::fsync(fd); }

int TPosixCalls::Close(int fd) { return ::close(fd); }

int TPosixCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }

int TPosixCalls::Unlink(const char* path) { return ::unlink(path); }

int TPosixCalls::Faccessat(int folderFd, const char* path, int mode, int flags) {
    return ::faccessat(folderFd, path, mode, flags);
}
