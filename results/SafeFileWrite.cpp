// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/SafeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>

namespace {

// As many links as the kernel follows in one path (MAXSYMLINKS).
constexpr int kMostLinks = 40;

// Room kept for the temporary name's prefix and suffix within NAME_MAX.
constexpr std::size_t kLongestBaseInTemporaryName = 200;

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The kernel will not follow a link in a sticky, world-writable folder (such
// as /tmp) for anyone but the link's owner unless the folder's owner made
// it; reading the link ourselves must be no less careful.
bool MayFollow(const std::string& link, const struct stat& linkStat) {
    struct stat folder {};
    if (stat(FolderOf(link).c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || linkStat.st_uid == geteuid() || linkStat.st_uid == folder.st_uid;
}

// What the save will replace.
struct TTarget {
    std::string path;                  // links followed: the name the rename goes to
    std::optional<struct stat> status; // empty for a new name
};

// Follows links by hand, so that every hop can be checked. Only a regular
// file or a name that does not exist yet is a target; a link that leads
// nowhere is refused too, since the file it would create is not the one the
// user named.
std::optional<TTarget> FindTarget(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat status {};
        if (lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT && hop == 0)
                return TTarget{current, std::nullopt};
            return std::nullopt;
        }
        if (S_ISREG(status.st_mode))
            return TTarget{current, status};
        if (!S_ISLNK(status.st_mode) || !MayFollow(current, status))
            return std::nullopt;

        std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
        const ssize_t length = readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size())
            return std::nullopt; // changed under us; refuse rather than guess
        target.resize(static_cast<std::size_t>(length));
        current = (target.front() == '/') ? target : FolderOf(current) + "/" + target;
    }
    return std::nullopt;
}

std::string RandomSuffix() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string suffix(6, '\0');
    for (char& c : suffix)
        c = kLetters[pick(engine)];
    return suffix;
}

// A temporary file that removes itself unless it was renamed into place.
class TTemporaryFile {
public:
    // Creates a new file beside target; fd() < 0 when that failed. A file
    // that replaces another starts private (its final mode is set before a
    // byte is written); a new one gets the umask's mode from the start.
    TTemporaryFile(const std::string& target, bool replacing) {
        const std::string stem = FolderOf(target) + "/." + NameOf(target).substr(0, kLongestBaseInTemporaryName) + ".";
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = stem + RandomSuffix();
            fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, replacing ? 0600 : 0666);
            if (fd_ >= 0 || errno != EEXIST)
                return;
        }
    }
    ~TTemporaryFile() {
        if (fd_ >= 0)
            close(fd_);
        if (!renamed_ && fd_ != kNeverCreated)
            unlink(path_.c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    bool Created() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }

    // Flushes the data to the disk and closes; close() can report a failed
    // write-back on some file systems, so it is checked too.
    bool Finish() {
        const bool synced = fsync(fd_) == 0;
        const bool closed = close(fd_) == 0;
        fd_ = kClosed;
        return synced && closed;
    }

    bool RenameOver(const std::string& target) {
        renamed_ = rename(path_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

private:
    static constexpr int kNeverCreated = -1;
    static constexpr int kClosed = -2;
    std::string path_;
    int fd_ = kNeverCreated;
    bool renamed_ = false;
};

// Every byte, or false: a short write is followed up, and the error that
// ends it (ENOSPC, EIO, EFBIG) fails the whole save.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The folder's entry for the new file must reach the disk too, or a crash
// right after the save could bring back the old file. Best effort: some
// file systems cannot sync a folder, and the data itself is safe by now.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// A root save over a user's file must leave it the user's. Where the owner
// cannot be kept (an ordinary user saving over someone else's file in a
// folder of theirs), the group may still be.
void KeepOwner(int fd, const struct stat& old) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

} // namespace

TWriteOutcome WriteFileReplacing(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/')
        return TWriteOutcome::OpenFailed;
    const std::optional<TTarget> target = FindTarget(path);
    if (!target)
        return TWriteOutcome::OpenFailed;
    const std::string name = NameOf(target->path);
    if (name.empty() || name == "." || name == "..")
        return TWriteOutcome::OpenFailed;
    // A read-only file is not silently replaced, as opening it for writing
    // would not be allowed either.
    if (target->status && access(target->path.c_str(), W_OK) != 0)
        return TWriteOutcome::OpenFailed;

    TTemporaryFile temporary(target->path, target->status.has_value());
    if (!temporary.Created())
        return TWriteOutcome::OpenFailed;

    if (target->status) {
        KeepOwner(temporary.Descriptor(), *target->status);
        // After fchown, which may clear the set-id bits.
        if (fchmod(temporary.Descriptor(), target->status->st_mode & 07777) != 0)
            return TWriteOutcome::WriteFailed;
    }
    if (!WriteAll(temporary.Descriptor(), bytes) || !temporary.Finish())
        return TWriteOutcome::WriteFailed;
    if (!temporary.RenameOver(target->path))
        return TWriteOutcome::WriteFailed;
    SyncFolder(FolderOf(target->path));
    return TWriteOutcome::Written;
}
