// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/SafeFileWrite.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/SmallTmpfs.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
}

std::set<std::string> Entries(const std::string& dir) {
    std::set<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* entry = readdir(d))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.insert(entry->d_name);
        closedir(d);
    }
    return names;
}

class SafeFileWrite : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/kelvara-write.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dir_ = folder;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    std::string dir_;
};

TEST_F(SafeFileWrite, ANewNameGetsTheBytesAndTheUmasksMode) {
    const mode_t mask = umask(022);
    EXPECT_EQ(WriteFileReplacing(Path("new.txt"), "1 2 3 4\n"), TWriteOutcome::Written);
    umask(mask);
    EXPECT_EQ(ReadAll(Path("new.txt")), "1 2 3 4\n");
    struct stat seen {};
    ASSERT_EQ(stat(Path("new.txt").c_str(), &seen), 0);
    EXPECT_EQ(seen.st_mode & 07777, 0644u);
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"new.txt"});
}

TEST_F(SafeFileWrite, AnExistingFileIsReplacedWholeAndKeepsItsMode) {
    std::ofstream(Path("old.txt")) << "a much longer old content than the new one\n";
    ASSERT_EQ(chmod(Path("old.txt").c_str(), 0604), 0);
    EXPECT_EQ(WriteFileReplacing(Path("old.txt"), "new\n"), TWriteOutcome::Written);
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
    EXPECT_EQ(WriteFileReplacing(Path("second.txt"), "new\n"), TWriteOutcome::Written);
    EXPECT_EQ(ReadAll(Path("sub/target.txt")), "new\n");
    struct stat seen {};
    ASSERT_EQ(lstat(Path("second.txt").c_str(), &seen), 0);
    EXPECT_TRUE(S_ISLNK(seen.st_mode));
    EXPECT_EQ(Entries(Path("sub")), std::set<std::string>{"target.txt"});
}

TEST_F(SafeFileWrite, NamesThatAreNoFileToReplaceAreRefusedUntouched) {
    ASSERT_EQ(symlink("nowhere.txt", Path("dangling.txt").c_str()), 0);
    ASSERT_EQ(symlink("loop.txt", Path("loop.txt").c_str()), 0);
    ASSERT_EQ(mkdir(Path("folder").c_str(), 0755), 0);
    for (const std::string& path : {std::string(), Path("dangling.txt"), Path("loop.txt"), Path("folder"),
                                    Path("folder/"), Path("missing/new.txt"), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(WriteFileReplacing(path, "x\n"), TWriteOutcome::OpenFailed);
    }
    EXPECT_EQ(Entries(dir_), (std::set<std::string>{"dangling.txt", "folder", "loop.txt"}));
    EXPECT_TRUE(Entries(Path("folder")).empty());
}

TEST_F(SafeFileWrite, TheLongestNameAFolderTakesStillSaves) {
    const std::string name = std::string(251, 'n') + ".txt"; // NAME_MAX
    EXPECT_EQ(WriteFileReplacing(Path(name), "x\n"), TWriteOutcome::Written);
    EXPECT_EQ(WriteFileReplacing(Path(name), "y\n"), TWriteOutcome::Written);
    EXPECT_EQ(ReadAll(Path(name)), "y\n");
    EXPECT_EQ(Entries(dir_), std::set<std::string>{name});
}

// Runs save as an ordinary user: as this process where it is one, or, as
// root (CI), in a child that has become "nobody" and owns the folder.
TWriteOutcome SaveAsOrdinaryUser(const std::string& folder, const std::string& path) {
    if (geteuid() != 0)
        return WriteFileReplacing(path, "x\n");
    constexpr uid_t kNobody = 65534;
    if (chown(folder.c_str(), kNobody, kNobody) != 0 || chown(path.c_str(), kNobody, kNobody) != 0)
        return TWriteOutcome::Written; // fails the test: the set-up did not happen
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(100);
        _exit(static_cast<int>(WriteFileReplacing(path, "x\n")));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 100)
        return TWriteOutcome::Written;
    return static_cast<TWriteOutcome>(WEXITSTATUS(status));
}

TEST_F(SafeFileWrite, AReadOnlyFileIsNotReplacedByAnOrdinaryUser) {
    std::ofstream(Path("locked.txt")) << "keep\n";
    ASSERT_EQ(chmod(Path("locked.txt").c_str(), 0444), 0);
    EXPECT_EQ(SaveAsOrdinaryUser(dir_, Path("locked.txt")), TWriteOutcome::OpenFailed);
    EXPECT_EQ(ReadAll(Path("locked.txt")), "keep\n");
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"locked.txt"});
}

// The file system refuses part of the write: the old file stays and the
// temporary one goes.
TEST(SafeFileWriteOnAFullDisk, AShortWriteLeavesTheOldFileAndNoTemporaryFile) {
    TSmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.SkipReason();
    const std::string path = disk.PathOf("result.txt");
    ASSERT_EQ(WriteFileReplacing(path, "old\n"), TWriteOutcome::Written);
    ASSERT_TRUE(disk.LeaveFree(4096));

    EXPECT_EQ(WriteFileReplacing(path, std::string(4097, '1')), TWriteOutcome::WriteFailed);
    EXPECT_EQ(ReadAll(path), "old\n");
    EXPECT_EQ(Entries(disk.PathOf("")), (std::set<std::string>{".filler", "result.txt"}));
    EXPECT_EQ(disk.FreeBytes(), 4096);

    EXPECT_EQ(WriteFileReplacing(path, std::string(4096, '2')), TWriteOutcome::Written);
    EXPECT_EQ(ReadAll(path), std::string(4096, '2'));
}

} // namespace
