// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ResultFileOpen.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <istream>
#include <streambuf>
#include <utility>

namespace {

// A read-only stream buffer over a descriptor that remembers a failed read
// instead of throwing (std::filebuf throws its own English text).
class TDescriptorBuffer final : public std::streambuf {
public:
    TDescriptorBuffer(TPosixCalls& calls, int fd) : calls_(calls), fd_(fd) {}
    bool Failed() const { return failed_; }

protected:
    int_type underflow() override {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        if (failed_)
            return traits_type::eof();
        ssize_t count = 0;
        do {
            count = calls_.Read(fd_, buffer_.data(), buffer_.size());
        } while (count < 0 && errno == EINTR);
        if (count <= 0) {
            // O_NONBLOCK stays set: a "regular" file that would block (some
            // files under /proc do) fails with EAGAIN instead of freezing.
            failed_ = count < 0;
            return traits_type::eof();
        }
        setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
        return traits_type::to_int_type(*gptr());
    }

private:
    TPosixCalls& calls_;
    int fd_;
    bool failed_ = false;
    std::array<char, 64 * 1024> buffer_{};
};

class TDescriptor {
public:
    TDescriptor(TPosixCalls& calls, int fd) : calls_(calls), fd_(fd) {}
    ~TDescriptor() {
        if (fd_ >= 0)
            calls_.Close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    TPosixCalls& calls_;
    int fd_;
};

// Opens path for reading without ever blocking, then checks on the opened
// descriptor that it is a regular file, so nothing can be swapped in
// between. A named pipe opened for reading without O_NONBLOCK waits for a
// writer, and a terminal would become the controlling one without O_NOCTTY.
struct TOpened {
    int fd = -1;
    int error = 0;        // errno of a failed open or fstat
    bool regular = false; // fd is a regular file
    off_t size = 0;
};

TOpened OpenRegularFile(const std::string& path, TPosixCalls& calls) {
    TOpened opened;
    if (path.empty()) {
        opened.error = ENOENT;
        return opened;
    }
    opened.fd = calls.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (opened.fd < 0) {
        opened.error = errno;
        return opened;
    }
    struct stat status {};
    if (calls.Fstat(opened.fd, &status) != 0) {
        opened.error = errno;
        return opened;
    }
    opened.regular = S_ISREG(status.st_mode);
    opened.size = status.st_size;
    return opened;
}

} // namespace

TLoadAttempt LoadResultFile(const std::string& path) {
    static TPosixCalls real;
    return LoadResultFile(path, real);
}

TLoadAttempt LoadResultFile(const std::string& path, TPosixCalls& calls) {
    TLoadAttempt attempt;
    const TOpened opened = OpenRegularFile(path, calls);
    const TDescriptor fd(calls, opened.fd);
    if (!opened.regular)
        return attempt;

    TDescriptorBuffer buffer(calls, fd.Get());
    std::istream in(&buffer);
    attempt.results = ReadResultRecords(in);
    if (attempt.results.end == TReadEnd::AllRecords && HasDataLeft(in))
        attempt.results.end = TReadEnd::DataLeftOver;
    attempt.outcome = buffer.Failed() ? TLoadOutcome::ReadFailed : TLoadOutcome::Loaded;
    return attempt;
}

TFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    static TPosixCalls real;
    return ReadRegularFile(path, maxBytes, real);
}

TFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, TPosixCalls& calls) {
    TFileRead read;
    const TOpened opened = OpenRegularFile(path, calls);
    const TDescriptor fd(calls, opened.fd);
    if (opened.fd < 0 || opened.error != 0) {
        read.error = opened.error;
        return read;
    }
    if (!opened.regular) {
        read.outcome = TFileReadOutcome::NotARegularFile;
        return read;
    }
    if (opened.size > 0 && static_cast<std::size_t>(opened.size) > maxBytes) {
        read.outcome = TFileReadOutcome::TooLarge;
        return read;
    }

    std::string bytes;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t count = calls.Read(fd.Get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            read.outcome = TFileReadOutcome::ReadFailed;
            read.error = errno;
            return read;
        }
        if (count == 0)
            break;
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
            read.outcome = TFileReadOutcome::TooLarge;
            return read;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    read.outcome = TFileReadOutcome::Read;
    read.bytes = std::move(bytes);
    return read;
}
