// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A file bind-mounted over another for one test, to make a rename onto the
// target fail for real (EBUSY: a mount point cannot be renamed over) after
// everything before it worked. Both files lie in the test's own folder.
// Mounting needs root (CI runs as root); elsewhere Mounted() is false and
// SkipReason() says why. The mount goes when the object does, whatever
// path the test took.

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

class TBindMount {
public:
    TBindMount(const std::string& source, const std::string& target) : target_(target) {
        if (geteuid() != 0) {
            reason_ = "bind-mounting a file needs root";
            return;
        }
        if (mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            reason_ = std::string("mount --bind failed: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~TBindMount() {
        if (mounted_ && umount2(target_.c_str(), 0) != 0)
            umount2(target_.c_str(), MNT_DETACH);
    }
    TBindMount(const TBindMount&) = delete;
    TBindMount& operator=(const TBindMount&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& SkipReason() const { return reason_; }

private:
    std::string target_;
    std::string reason_;
    bool mounted_ = false;
};
