// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A small tmpfs mounted for one test, to make "the disk is full" real: the
// kernel, not a mock, refuses the writes. Mounting needs root (CI runs as
// root); elsewhere Mounted() is false and SkipReason() says why.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

class TSmallTmpfs {
public:
    explicit TSmallTmpfs(unsigned kibibytes = 64) {
        char folder[] = "/tmp/kelvara-tmpfs.XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            reason_ = std::string("no scratch folder: ") + std::strerror(errno);
            return;
        }
        path_ = folder;
        if (geteuid() != 0) {
            reason_ = "mounting a tmpfs needs root";
            return;
        }
        const std::string options = "size=" + std::to_string(kibibytes) + "k,mode=0755";
        if (mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            reason_ = std::string("mount -t tmpfs failed: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~TSmallTmpfs() {
        if (mounted_)
            umount2(path_.c_str(), MNT_DETACH);
        if (!path_.empty())
            rmdir(path_.c_str());
    }
    TSmallTmpfs(const TSmallTmpfs&) = delete;
    TSmallTmpfs& operator=(const TSmallTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& SkipReason() const { return reason_; }
    std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

    long long FreeBytes() const {
        struct statvfs info {};
        if (statvfs(path_.c_str(), &info) != 0)
            return -1;
        return static_cast<long long>(info.f_bavail) * static_cast<long long>(info.f_frsize);
    }

    // Fills the file system with a filler file, then gives back exactly
    // freeBytes (a multiple of the page size tmpfs counts in). False if the
    // file system did not end up with exactly that much room.
    bool LeaveFree(long long freeBytes) {
        const std::string filler = PathOf(".filler");
        const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const std::vector<char> block(4096, 'x');
        long long size = 0;
        for (;;) {
            const ssize_t written = write(fd, block.data(), block.size());
            if (written <= 0)
                break;
            size += written;
        }
        const bool ok = size >= freeBytes && ftruncate(fd, size - freeBytes) == 0;
        close(fd);
        return ok && FreeBytes() == freeBytes;
    }

private:
    std::string path_;
    std::string reason_;
    bool mounted_ = false;
};
