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

// The path of name in folder, with one slash between them also when the
// folder is "/": POSIX leaves the meaning of a leading "//" to the system.
std::string PathIn(const std::string& folder, const std::string& name) {
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The kernel will not follow a link in a sticky, world-writable folder (such
// as /tmp) for anyone but the link's owner unless the folder's owner made
// it; reading the link ourselves must be no less careful.
bool MayFollow(const struct stat& link, const struct stat& folder) {
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

// What the save will replace.
struct TTarget {
    std::string path;                  // links followed: the name the rename goes to
    std::optional<struct stat> status; // empty for a new name
};

struct TLookup {
    std::optional<TTarget> target; // empty: refused
    int error = 0;                 // why, when a call failed
};

// Follows links by hand, so that every hop can be checked. Only a regular
// file or a name that does not exist yet is a target; a link that leads
// nowhere is refused too, since the file it would create is not the one the
// user named.
TLookup FindTarget(TPosixCalls& calls, const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat status {};
        if (calls.Lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT && hop == 0)
                return {TTarget{current, std::nullopt}};
            return {std::nullopt, errno};
        }
        if (S_ISREG(status.st_mode))
            return {TTarget{current, status}};
        if (!S_ISLNK(status.st_mode))
            return {};
        struct stat folder {};
        if (calls.Stat(FolderOf(current).c_str(), &folder) != 0)
            return {std::nullopt, errno};
        if (!MayFollow(status, folder))
            return {};

        std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
        const ssize_t length = calls.Readlink(current.c_str(), target.data(), target.size());
        if (length < 0)
            return {std::nullopt, errno};
        if (static_cast<std::size_t>(length) >= target.size())
            return {}; // changed under us; refuse rather than guess
        target.resize(static_cast<std::size_t>(length));
        current = (target.front() == '/') ? target : PathIn(FolderOf(current), target);
    }
    return {};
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
// Each step returns 0 or the errno of the call that failed.
class TTemporaryFile {
public:
    // Creates a new file beside target; Created() is false when that failed.
    // A file that replaces another starts private (its final mode is set
    // before a byte is written); a new one gets the umask's mode from the
    // start. O_EXCL|O_NOFOLLOW: a name someone planted (a link, say) is
    // never opened, only passed over for another.
    TTemporaryFile(TPosixCalls& calls, const std::string& target, bool replacing) : calls_(calls) {
        const std::string stem =
            PathIn(FolderOf(target), "." + NameOf(target).substr(0, kLongestBaseInTemporaryName) + ".");
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = stem + RandomSuffix();
            fd_ = calls_.Open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                              replacing ? 0600 : 0666);
            if (fd_ >= 0)
                return;
            error_ = errno;
            if (error_ != EEXIST)
                return;
        }
    }
    ~TTemporaryFile() {
        if (fd_ >= 0)
            calls_.Close(fd_);
        if (!renamed_ && fd_ != kNeverCreated)
            calls_.Unlink(path_.c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    bool Created() const { return fd_ >= 0; }
    int CreateError() const { return error_; }
    int Descriptor() const { return fd_; }

    // Flushes the data to the disk and closes; close() can report a failed
    // write-back on some file systems, so it is checked too.
    int Finish() {
        const int synced = calls_.Fsync(fd_) == 0 ? 0 : errno;
        const int closed = calls_.Close(fd_) == 0 ? 0 : errno;
        fd_ = kClosed;
        return synced != 0 ? synced : closed;
    }

    int RenameOver(const std::string& target) {
        renamed_ = calls_.Rename(path_.c_str(), target.c_str()) == 0;
        return renamed_ ? 0 : errno;
    }

private:
    static constexpr int kNeverCreated = -1;
    static constexpr int kClosed = -2;
    TPosixCalls& calls_;
    std::string path_;
    int fd_ = kNeverCreated;
    int error_ = 0;
    bool renamed_ = false;
};

// Every byte, or the error that ends it (ENOSPC, EIO, EFBIG), which fails
// the whole save; a short write is followed up.
int WriteAll(TPosixCalls& calls, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = calls.Write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO; // no progress and no error: the device is as good as failed
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The folder's entry for the new file must reach the disk too, or a crash
// right after the save could bring back the old file. Best effort: some
// file systems cannot sync a folder, and the data itself is safe by now.
void SyncFolder(TPosixCalls& calls, const std::string& folder) {
    const int fd = calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd >= 0) {
        calls.Fsync(fd);
        calls.Close(fd);
    }
}

// A root save over a user's file must leave it the user's. Where the owner
// cannot be kept (an ordinary user saving over someone else's file in a
// folder of theirs), the group may still be.
void KeepOwner(TPosixCalls& calls, int fd, const struct stat& old) {
    if (calls.Fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)calls.Fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

} // namespace

TWriteAttempt WriteFileReplacing(const std::string& path, std::string_view bytes) {
    static TPosixCalls real;
    return WriteFileReplacing(path, bytes, real);
}

TWriteAttempt WriteFileReplacing(const std::string& path, std::string_view bytes, TPosixCalls& calls) {
    if (path.empty() || path.back() == '/')
        return {TWriteOutcome::OpenFailed, 0};
    const TLookup lookup = FindTarget(calls, path);
    if (!lookup.target)
        return {TWriteOutcome::OpenFailed, lookup.error};
    const TTarget& target = *lookup.target;
    const std::string name = NameOf(target.path);
    if (name.empty() || name == "." || name == "..")
        return {TWriteOutcome::OpenFailed, 0};
    // A file the effective user could not open for writing is not replaced
    // either; access() would ask about the real user instead.
    if (target.status && calls.Faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
        return {TWriteOutcome::OpenFailed, errno};

    TTemporaryFile temporary(calls, target.path, target.status.has_value());
    if (!temporary.Created())
        return {TWriteOutcome::OpenFailed, temporary.CreateError()};

    if (target.status) {
        KeepOwner(calls, temporary.Descriptor(), *target.status);
        // After fchown, which may clear the set-id bits.
        if (calls.Fchmod(temporary.Descriptor(), target.status->st_mode & 07777) != 0)
            return {TWriteOutcome::WriteFailed, errno};
    }
    if (const int error = WriteAll(calls, temporary.Descriptor(), bytes))
        return {TWriteOutcome::WriteFailed, error};
    if (const int error = temporary.Finish())
        return {TWriteOutcome::WriteFailed, error};
    if (const int error = temporary.RenameOver(target.path))
        return {TWriteOutcome::WriteFailed, error};
    SyncFolder(calls, FolderOf(target.path));
    return {TWriteOutcome::Written, 0};
}
