// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the save asks of the file system, and in what order, seen through
// calls that record each request before making it for real: a missing
// fsync, a failure that is ignored or a temporary file opened carelessly
// change nothing a reader of the files could see, but show here.

#include "results/SafeFileWrite.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SafeFileWriteTesting.h"

namespace {

// Records every call as "verb path", with the path as the save named it (a
// descriptor by the path it was opened with; runs of writes once), then
// makes the real call.
class TRecordingCalls : public TPosixCalls {
public:
    // With a root, every absolute path the save names is taken to lie under
    // that folder: a save "directly under /" then stays in the test's folder.
    explicit TRecordingCalls(std::string root = {}) : root_(std::move(root)) {}

    std::vector<std::string> log;
    std::vector<std::pair<std::string, int>> opens; // path and flags of each open
    std::function<void(const std::string& path)> beforeOpen;
    int fchmodError = 0;       // fchmod fails with this, when not 0
    int interruptedWrites = 0; // this many writes are interrupted by a signal before any byte goes
    int closeError = 0;        // closing the temporary file fails with this, when not 0

    // The name of the first file the save created.
    std::string Temporary() const {
        for (const auto& [path, flags] : opens)
            if ((flags & O_CREAT) != 0)
                return path;
        return {};
    }

    int Lstat(const char* path, struct stat* status) override {
        Note("lstat " + std::string(path));
        return TPosixCalls::Lstat(Real(path).c_str(), status);
    }
    int Stat(const char* path, struct stat* status) override {
        Note("stat " + std::string(path));
        return TPosixCalls::Stat(Real(path).c_str(), status);
    }
    ssize_t Readlink(const char* path, char* buffer, std::size_t size) override {
        Note("readlink " + std::string(path));
        return TPosixCalls::Readlink(Real(path).c_str(), buffer, size);
    }
    int Open(const char* path, int flags, mode_t mode) override {
        if (beforeOpen)
            beforeOpen(path);
        Note("open " + std::string(path));
        opens.emplace_back(path, flags);
        const int fd = TPosixCalls::Open(Real(path).c_str(), flags, mode);
        if (fd >= 0)
            names_[fd] = path;
        return fd;
    }
    int Fchown(int fd, uid_t owner, gid_t group) override {
        Note("fchown " + names_[fd]);
        return TPosixCalls::Fchown(fd, owner, group);
    }
    int Fchmod(int fd, mode_t mode) override {
        Note("fchmod " + names_[fd]);
        if (fchmodError != 0) {
            errno = fchmodError;
            return -1;
        }
        return TPosixCalls::Fchmod(fd, mode);
    }
    ssize_t Write(int fd, const void* bytes, std::size_t count) override {
        if (log.empty() || log.back() != "write " + names_[fd])
            Note("write " + names_[fd]);
        if (interruptedWrites > 0) {
            --interruptedWrites;
            errno = EINTR;
            return -1;
        }
        return TPosixCalls::Write(fd, bytes, count);
    }
    int Fsync(int fd) override {
        Note("fsync " + names_[fd]);
        return TPosixCalls::Fsync(fd);
    }
    int Close(int fd) override {
        const std::string name = names_[fd];
        Note("close " + name);
        names_.erase(fd);
        const int closed = TPosixCalls::Close(fd);
        if (closeError != 0 && name == Temporary()) {
            errno = closeError; // closed all the same, as close() does
            return -1;
        }
        return closed;
    }
    int Rename(const char* from, const char* to) override {
        Note("rename " + std::string(from) + " " + to);
        return TPosixCalls::Rename(Real(from).c_str(), Real(to).c_str());
    }
    int Unlink(const char* path) override {
        Note("unlink " + std::string(path));
        return TPosixCalls::Unlink(Real(path).c_str());
    }
    int Faccessat(int folderFd, const char* path, int mode, int flags) override {
        Note("faccessat " + std::string(path));
        return TPosixCalls::Faccessat(folderFd, Real(path).c_str(), mode, flags);
    }

private:
    std::string Real(const std::string& path) const {
        return !root_.empty() && !path.empty() && path.front() == '/' ? root_ + path : path;
    }
    void Note(std::string call) { log.push_back(std::move(call)); }

    std::string root_;
    std::map<int, std::string> names_;
};

class SafeFileWriteCalls : public TScratchFolder {};

// The bytes reach the disk before the name changes, and the name change
// before the save reports success; a replaced file gets its owner and mode
// before a byte is written, and is checked to be writable before anything
// is created.
TEST_F(SafeFileWriteCalls, WriteFsyncCloseRenameThenTheFolderIsSynced) {
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "replacing a file" : "a new name");
        const std::string path = Path("result.txt");
        if (existing)
            std::ofstream(path) << "old\n";
        TRecordingCalls calls;
        EXPECT_EQ(WriteFileReplacing(path, "new\n", calls), (TWriteAttempt{TWriteOutcome::Written, 0}));

        const std::string temporary = calls.Temporary();
        EXPECT_TRUE(std::regex_match(temporary, std::regex(dir_ + R"(/\.result\.txt\.[A-Za-z0-9]{6})"))) << temporary;
        std::vector<std::string> expected = {"lstat " + path};
        if (existing)
            expected.insert(expected.end(),
                            {"faccessat " + path, "open " + temporary, "fchown " + temporary, "fchmod " + temporary});
        else
            expected.push_back("open " + temporary);
        expected.insert(expected.end(),
                        {"write " + temporary, "fsync " + temporary, "close " + temporary,
                         "rename " + temporary + " " + path, "open " + dir_, "fsync " + dir_, "close " + dir_});
        EXPECT_EQ(calls.log, expected);
        EXPECT_EQ(ReadAll(path), "new\n");
        EXPECT_EQ(Entries(dir_), std::set<std::string>{"result.txt"});
        unlink(path.c_str());
    }
}

// The mode cannot be set: the save fails before a byte is written, the old
// file stays and the temporary one goes.
TEST_F(SafeFileWriteCalls, AFailingFchmodIsAWriteFailureAndLeavesNoTemporaryFile) {
    std::ofstream(Path("result.txt")) << "old\n";
    TRecordingCalls calls;
    calls.fchmodError = EPERM;
    EXPECT_EQ(WriteFileReplacing(Path("result.txt"), "new\n", calls),
              (TWriteAttempt{TWriteOutcome::WriteFailed, EPERM}));
    EXPECT_EQ(ReadAll(Path("result.txt")), "old\n");
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"result.txt"});
    EXPECT_EQ(calls.log.back(), "unlink " + calls.Temporary());
}

// A signal that interrupts a write before a byte went is no failure: the
// write is made again, and the save ends as if nothing had happened.
TEST_F(SafeFileWriteCalls, AnInterruptedWriteIsMadeAgain) {
    std::ofstream(Path("result.txt")) << "old\n";
    TRecordingCalls calls;
    calls.interruptedWrites = 3;
    EXPECT_EQ(WriteFileReplacing(Path("result.txt"), "new\n", calls), (TWriteAttempt{TWriteOutcome::Written, 0}));
    EXPECT_EQ(calls.interruptedWrites, 0);
    EXPECT_EQ(ReadAll(Path("result.txt")), "new\n");
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"result.txt"});
}

// close() can be where a file system reports a write-back that failed: the
// temporary file is then not renamed over the old one, which stays whole,
// and it goes.
TEST_F(SafeFileWriteCalls, AFailingCloseOfTheTemporaryFileKeepsTheOldFile) {
    std::ofstream(Path("result.txt")) << "old\n";
    TRecordingCalls calls;
    calls.closeError = EIO;
    EXPECT_EQ(WriteFileReplacing(Path("result.txt"), "new\n", calls), (TWriteAttempt{TWriteOutcome::WriteFailed, EIO}));
    EXPECT_EQ(ReadAll(Path("result.txt")), "old\n");
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"result.txt"});
    for (const std::string& call : calls.log)
        EXPECT_NE(call.rfind("rename ", 0), 0u) << call;
}

// Someone plants a link at the temporary name just before it is opened,
// pointing to a file of theirs. The open must neither follow nor reuse it:
// the save goes to another name, and the link and its target stay.
TEST_F(SafeFileWriteCalls, ALinkPlantedAtTheTemporaryNameIsPassedOverUntouched) {
    std::ofstream(Path("result.txt")) << "old\n";
    std::ofstream(Path("victim.txt")) << "victim\n";
    const std::string prefix = Path(".result.txt.");
    TRecordingCalls calls;
    std::string planted;
    calls.beforeOpen = [&](const std::string& path) {
        if (planted.empty() && path.rfind(prefix, 0) == 0) {
            planted = path;
            ASSERT_EQ(symlink(Path("victim.txt").c_str(), path.c_str()), 0);
        }
    };

    EXPECT_EQ(WriteFileReplacing(Path("result.txt"), "new\n", calls), (TWriteAttempt{TWriteOutcome::Written, 0}));
    ASSERT_FALSE(planted.empty());
    EXPECT_EQ(ReadAll(Path("result.txt")), "new\n");
    EXPECT_EQ(ReadAll(Path("victim.txt")), "victim\n");
    struct stat seen {};
    ASSERT_EQ(lstat(planted.c_str(), &seen), 0);
    EXPECT_TRUE(S_ISLNK(seen.st_mode));
    char target[256] = {};
    ASSERT_GT(readlink(planted.c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(std::string(target), Path("victim.txt"));
    EXPECT_EQ(Entries(dir_), (std::set<std::string>{"result.txt", "victim.txt", planted.substr(dir_.size() + 1)}));

    int temporaryOpens = 0;
    for (const auto& [path, flags] : calls.opens) {
        if (path.rfind(prefix, 0) != 0)
            continue;
        ++temporaryOpens;
        SCOPED_TRACE(path);
        EXPECT_EQ(flags & (O_CREAT | O_EXCL | O_NOFOLLOW), O_CREAT | O_EXCL | O_NOFOLLOW);
    }
    EXPECT_EQ(temporaryOpens, 2); // the planted name, then another
}

// The folder of "/x" is "/": the temporary file is "/.x.XXXXXX" and "/" is
// the folder synced. Every path is rooted in the test's folder, so the real
// root folder is never touched.
TEST_F(SafeFileWriteCalls, ASaveDirectlyUnderTheRootFolder) {
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "replacing /x" : "a new /x");
        if (existing)
            std::ofstream(Path("x")) << "old\n";
        TRecordingCalls calls(dir_);
        EXPECT_EQ(WriteFileReplacing("/x", "new\n", calls), (TWriteAttempt{TWriteOutcome::Written, 0}));

        const std::string temporary = calls.Temporary();
        EXPECT_TRUE(std::regex_match(temporary, std::regex(R"(/\.x\.[A-Za-z0-9]{6})"))) << temporary;
        ASSERT_GE(calls.log.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(calls.log.end() - 4, calls.log.end()),
                  (std::vector<std::string>{"rename " + temporary + " /x", "open /", "fsync /", "close /"}));
        EXPECT_EQ(ReadAll(Path("x")), "new\n");
        EXPECT_EQ(Entries(dir_), std::set<std::string>{"x"});
        unlink(Path("x").c_str());
    }
}

} // namespace
