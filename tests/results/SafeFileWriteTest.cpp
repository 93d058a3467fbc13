// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/SafeFileWrite.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include "SafeFileWriteTesting.h"
#include "support/BindMount.h"
#include "support/SmallTmpfs.h"

namespace {

class SafeFileWrite : public TScratchFolder {};

TEST_F(SafeFileWrite, ANewNameGetsTheBytesAndTheUmasksMode) {
    const mode_t mask = umask(022);
    const TWriteAttempt attempt = WriteFileReplacing(Path("new.txt"), "1 2 3 4\n");
    umask(mask);
    EXPECT_EQ(attempt.outcome, TWriteOutcome::Written);
    EXPECT_EQ(attempt.error, 0);
    EXPECT_EQ(ReadAll(Path("new.txt")), "1 2 3 4\n");
    struct stat seen {};
    ASSERT_EQ(stat(Path("new.txt").c_str(), &seen), 0);
    EXPECT_EQ(seen.st_mode & 07777, 0644u);
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"new.txt"});
}

TEST_F(SafeFileWrite, AnExistingFileIsReplacedWholeAndKeepsItsMode) {
    std::ofstream(Path("old.txt")) << "a much longer old content than the new one\n";
    ASSERT_EQ(chmod(Path("old.txt").c_str(), 0604), 0);
    EXPECT_EQ(WriteFileReplacing(Path("old.txt"), "new\n").outcome, TWriteOutcome::Written);
    EXPECT_EQ(ReadAll(Path("old.txt")), "new\n");
    struct stat seen {};
    ASSERT_EQ(stat(Path("old.txt").c_str(), &seen), 0);
    EXPECT_EQ(seen.st_mode & 07777, 0604u);
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"old.txt"});
}

TEST_F(SafeFileWrite, AChainOfLinksIsFollowedToTheRegularFileAtItsEnd) {
    ASSERT_EQ(mkdir(Path("sub").c_str(), 0755), 0);
    std::ofstream(Path("sub/target.txt")) << "old\n";
    ASSERT_EQ(symlink("sub/target.txt", Path("first").c_str()), 0);
    ASSERT_EQ(symlink((dir_ + "/first").c_str(), Path("second.txt").c_str()), 0);
    EXPECT_EQ(WriteFileReplacing(Path("second.txt"), "new\n").outcome, TWriteOutcome::Written);
    EXPECT_EQ(ReadAll(Path("sub/target.txt")), "new\n");
    struct stat seen {};
    ASSERT_EQ(lstat(Path("second.txt").c_str(), &seen), 0);
    EXPECT_TRUE(S_ISLNK(seen.st_mode));
    EXPECT_EQ(Entries(Path("sub")), std::set<std::string>{"target.txt"});
}

// The error is that of the call that failed, or 0 where the save itself
// refused the name.
TEST_F(SafeFileWrite, NamesThatAreNoFileToReplaceAreRefusedUntouched) {
    ASSERT_EQ(symlink("nowhere.txt", Path("dangling.txt").c_str()), 0);
    ASSERT_EQ(symlink("loop.txt", Path("loop.txt").c_str()), 0);
    ASSERT_EQ(mkdir(Path("folder").c_str(), 0755), 0);
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {"", 0},
        {Path("dangling.txt"), ENOENT},
        {Path("loop.txt"), 0},
        {Path("folder"), 0},
        {Path("folder/"), 0},
        {Path("missing/new.txt"), ENOENT},
        {Path(std::string(256, 'n')), ENAMETOOLONG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const TWriteAttempt attempt = WriteFileReplacing(c.path, "x\n");
        EXPECT_EQ(attempt.outcome, TWriteOutcome::OpenFailed);
        EXPECT_EQ(attempt.error, c.error) << std::strerror(attempt.error);
    }
    EXPECT_EQ(Entries(dir_), (std::set<std::string>{"dangling.txt", "folder", "loop.txt"}));
    EXPECT_TRUE(Entries(Path("folder")).empty());
}

// ---------------------------------------------------------------- nodes

// What lies at the name: made in the test's own folder, never a real
// device, so that a save that wrongly takes it replaces only the test's node.
struct NodeCase {
    const char* name;
    bool (*make)(const std::string& path); // false when this system cannot
    mode_t kind;                           // as lstat sees the node
    bool viaLink;                          // saved through a link to the node
};

void PrintTo(const NodeCase& c, std::ostream* out) { *out << c.name; }

// A node with /dev/null's numbers. Making it needs root (CAP_MKNOD).
bool MakeNullDevice(const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }

bool MakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }

bool MakeSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd); // the name stays behind, as a stale socket's does
    return bound;
}

const NodeCase kNodeCases[] = {
    {"CharacterDevice", MakeNullDevice, S_IFCHR, false},
    {"Fifo", MakeFifo, S_IFIFO, false},
    {"Socket", MakeSocket, S_IFSOCK, false},
    {"LinkToCharacterDevice", MakeNullDevice, S_IFCHR, true},
    {"LinkToFifo", MakeFifo, S_IFIFO, true},
};

class SafeFileWriteOntoANode : public TScratchFolder, public ::testing::WithParamInterface<NodeCase> {};

TEST_P(SafeFileWriteOntoANode, IsRefusedAndTheNodeStays) {
    const NodeCase& c = GetParam();
    if (!c.make(Path("node")))
        GTEST_SKIP() << "cannot make the node here (" << std::strerror(errno)
                     << "; a character device needs root); the named pipe and the socket still show a name that is "
                        "no regular file refused";
    if (c.viaLink) {
        ASSERT_EQ(symlink("node", Path("link.txt").c_str()), 0);
    }
    struct stat before {};
    ASSERT_EQ(lstat(Path("node").c_str(), &before), 0);

    const TWriteAttempt attempt = WriteFileReplacing(Path(c.viaLink ? "link.txt" : "node"), "x\n");
    EXPECT_EQ(attempt.outcome, TWriteOutcome::OpenFailed);
    EXPECT_EQ(attempt.error, 0);

    struct stat after {};
    ASSERT_EQ(lstat(Path("node").c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & S_IFMT, c.kind);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    if (c.viaLink) {
        ASSERT_EQ(lstat(Path("link.txt").c_str(), &after), 0);
        EXPECT_TRUE(S_ISLNK(after.st_mode));
    }
    EXPECT_EQ(Entries(dir_), c.viaLink ? (std::set<std::string>{"link.txt", "node"}) : std::set<std::string>{"node"});
}

INSTANTIATE_TEST_SUITE_P(SafeFileWrite, SafeFileWriteOntoANode, ::testing::ValuesIn(kNodeCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SafeFileWrite, TheLongestNameAFolderTakesStillSaves) {
    const std::string name = std::string(251, 'n') + ".txt"; // NAME_MAX
    EXPECT_EQ(WriteFileReplacing(Path(name), "x\n").outcome, TWriteOutcome::Written);
    EXPECT_EQ(WriteFileReplacing(Path(name), "y\n").outcome, TWriteOutcome::Written);
    EXPECT_EQ(ReadAll(Path(name)), "y\n");
    EXPECT_EQ(Entries(dir_), std::set<std::string>{name});
}

// ---------------------------------------------------------------- failures after the open

// The file system refuses part of the write: the old file stays and the
// temporary one goes.
TEST(SafeFileWriteOnAFullDisk, AShortWriteLeavesTheOldFileAndNoTemporaryFile) {
    TSmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.SkipReason();
    const std::string path = disk.PathOf("result.txt");
    ASSERT_EQ(WriteFileReplacing(path, "old\n").outcome, TWriteOutcome::Written);
    ASSERT_TRUE(disk.LeaveFree(4096));

    const TWriteAttempt full = WriteFileReplacing(path, std::string(4097, '1'));
    EXPECT_EQ(full.outcome, TWriteOutcome::WriteFailed);
    EXPECT_EQ(full.error, ENOSPC) << std::strerror(full.error);
    EXPECT_EQ(ReadAll(path), "old\n");
    EXPECT_EQ(Entries(disk.PathOf("")), (std::set<std::string>{".filler", "result.txt"}));
    EXPECT_EQ(disk.FreeBytes(), 4096);

    EXPECT_EQ(WriteFileReplacing(path, std::string(4096, '2')).outcome, TWriteOutcome::Written);
    EXPECT_EQ(ReadAll(path), std::string(4096, '2'));
}

// Every byte is written and flushed, then the rename fails: a file
// bind-mounted over the target is a mount point, which cannot be renamed
// over (EBUSY). The temporary file must go, and both files stay as they were.
TEST_F(SafeFileWrite, ARenameThatFailsAfterTheWriteLeavesNoTemporaryFile) {
    ASSERT_EQ(mkdir(Path("elsewhere").c_str(), 0755), 0);
    std::ofstream(Path("elsewhere/mounted.txt")) << "mounted\n";
    std::ofstream(Path("result.txt")) << "old\n";
    {
        TBindMount mount(Path("elsewhere/mounted.txt"), Path("result.txt"));
        if (!mount.Mounted())
            GTEST_SKIP() << mount.SkipReason();

        const TWriteAttempt attempt = WriteFileReplacing(Path("result.txt"), "new\n");
        EXPECT_EQ(attempt.outcome, TWriteOutcome::WriteFailed);
        EXPECT_EQ(attempt.error, EBUSY) << std::strerror(attempt.error);
        EXPECT_EQ(ReadAll(Path("result.txt")), "mounted\n");
        EXPECT_EQ(Entries(dir_), (std::set<std::string>{"elsewhere", "result.txt"}));
    }
    EXPECT_EQ(ReadAll(Path("result.txt")), "old\n");
    EXPECT_EQ(ReadAll(Path("elsewhere/mounted.txt")), "mounted\n");
    EXPECT_EQ(Entries(Path("elsewhere")), std::set<std::string>{"mounted.txt"});
}

} // namespace
