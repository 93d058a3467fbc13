// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving and loading through the window when the file system works against
// the user: a full disk, a rename that fails, names that are not regular
// files, a file swapped for a pipe while it is being opened, a read that
// fails half-way. Whatever happens, the user is told in Japanese, the window
// never hangs, and a file that was there before is either replaced whole or
// left byte for byte.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "WindowProbe.h"
#include "support/BindMount.h"
#include "support/NameSwapper.h"
#include "support/PipeRescuer.h"
#include "support/SmallTmpfs.h"
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

namespace {

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString FromNative(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// Calls saveFile or loadFile directly and returns the box it showed (empty
// when none), checking that the answer agrees with the box.
QString Attempt(MainWindow& form, bool (MainWindow::*operation)(const QString&), const QString& path) {
    bool succeeded = false;
    const QString box = BoxShownBy([&] { succeeded = (form.*operation)(path); });
    EXPECT_EQ(succeeded, box.isEmpty());
    return box;
}

// A result file of 100 records whose save comes out at exactly `size`
// bytes: each field is a run of 1s (kept exactly by the table's text and by
// the file's six digits), one to six digits long.
QByteArray RecordsSavingTo(int size) {
    constexpr int kShortest = 100 * (4 + 3 * 7 + 1); // every field one digit
    int extra = size - kShortest;
    QByteArray text;
    for (int field = 0; field < 400; ++field) {
        const int add = std::min(extra, 5);
        extra -= add;
        text += QByteArray(1 + add, '1');
        text += (field % 4 == 3) ? '\n' : ' ';
    }
    return text;
}

// ---------------------------------------------------------------- full disk

struct FullDiskCase {
    const char* name;
    long long freeBytes; // room left on the file system when saving
    int savedSize;       // bytes the table saves to; 0: one start-up run
};

void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.name; }

class SaveOnAFullDisk : public ::testing::TestWithParam<FullDiskCase> {
protected:
    QTemporaryDir scratch;
    MainWindow form;
};

// The old file stays byte for byte, nothing is left beside it, and the user
// hears that the write failed.
TEST_P(SaveOnAFullDisk, KeepsTheOldFileAndSaysTheWriteFailed) {
    TSmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.SkipReason();
    const FullDiskCase& c = GetParam();

    form.controls().Button1->click();
    const QString target = FromNative(disk.PathOf("result.txt"));
    ASSERT_TRUE(form.saveFile(target));
    const QByteArray old = ReadAll(target);
    ASSERT_GT(old.size(), 5000);

    if (c.savedSize > 0) { // a table whose file is just bigger than the room left
        const QString records = scratch.filePath(QStringLiteral("records.txt"));
        WriteAll(records, RecordsSavingTo(c.savedSize));
        ASSERT_TRUE(form.loadFile(records));
        const QString probe = scratch.filePath(QStringLiteral("probe.txt"));
        ASSERT_TRUE(form.saveFile(probe));
        ASSERT_EQ(ReadAll(probe).size(), c.savedSize);
    }
    ASSERT_TRUE(disk.LeaveFree(c.freeBytes)) << "free: " << disk.FreeBytes();

    EXPECT_EQ(Attempt(form, &MainWindow::saveFile, target), kWriteFailed);
    EXPECT_EQ(ReadAll(target), old);
    QStringList names = QDir(FromNative(disk.PathOf(""))).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral(".filler"));
    EXPECT_EQ(names, QStringList{QStringLiteral("result.txt")});
}

INSTANTIATE_TEST_SUITE_P(FileSafety, SaveOnAFullDisk,
                         ::testing::Values(FullDiskCase{"NoRoomAtAll", 0, 0},
                                           FullDiskCase{"RoomForPartOfTheFile", 4096, 0},
                                           FullDiskCase{"RoomForAllButOneByte", 4096, 4097}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// ---------------------------------------------------------------- a rename that fails

// Every byte is written and flushed, then the rename onto the target fails:
// a file bind-mounted over it is a mount point, which cannot be renamed over
// (EBUSY). The user hears that the write failed, and nothing is left beside
// the target, which is as it was once the mount is gone.
TEST(SaveWhenTheRenameFails, SaysTheWriteFailedAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("result.txt"));
    const QString mounted = dir.filePath(QStringLiteral("elsewhere/mounted.txt"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    WriteAll(target, "old\n");
    WriteAll(mounted, "mounted\n");
    MainWindow form;
    form.controls().Button1->click();
    {
        TBindMount mount(Native(mounted), Native(target));
        if (!mount.Mounted())
            GTEST_SKIP() << mount.SkipReason();

        EXPECT_EQ(Attempt(form, &MainWindow::saveFile, target), kWriteFailed);
        EXPECT_EQ(ReadAll(target), QByteArray("mounted\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("elsewhere"), QStringLiteral("result.txt")}));
    }
    EXPECT_EQ(ReadAll(target), QByteArray("old\n"));
    EXPECT_EQ(ReadAll(mounted), QByteArray("mounted\n"));
}

// ---------------------------------------------------------------- names that are no regular file

// What lies at the name, and how to tell it is still there afterwards.
struct NodeCase {
    const char* name;
    // Makes the node at path (inside dir); false when this system cannot.
    bool (*make)(const std::string& dir, const std::string& path);
    mode_t kind; // S_IFIFO, S_IFCHR, S_IFSOCK, as lstat/stat sees it through a link
    bool viaLink;
};

void PrintTo(const NodeCase& c, std::ostream* out) { *out << c.name; }

bool MakeFifo(const std::string&, const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }

// A node with /dev/null's numbers, made in the test's own folder so that no
// real device is ever at stake.
bool MakeNullDevice(const std::string&, const std::string& path) {
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool MakeSocket(const std::string&, const std::string& path) {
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

template <bool (*MakeNode)(const std::string&, const std::string&)>
bool LinkTo(const std::string& dir, const std::string& path) {
    const std::string node = dir + "/node";
    return MakeNode(dir, node) && symlink("node", path.c_str()) == 0;
}

const NodeCase kNodeCases[] = {
    {"Fifo", MakeFifo, S_IFIFO, false},
    {"CharacterDevice", MakeNullDevice, S_IFCHR, false},
    {"Socket", MakeSocket, S_IFSOCK, false},
    {"LinkToFifo", LinkTo<MakeFifo>, S_IFIFO, true},
    {"LinkToCharacterDevice", LinkTo<MakeNullDevice>, S_IFCHR, true},
};

class SaveOntoANode : public ::testing::TestWithParam<NodeCase> {
protected:
    QTemporaryDir dir;
    MainWindow form;
};

TEST_P(SaveOntoANode, IsRefusedAsAnOpenFailureAndLeavesTheNode) {
    const NodeCase& c = GetParam();
    const std::string folder = Native(dir.path());
    const std::string path = folder + "/result.txt";
    if (!c.make(folder, path))
        GTEST_SKIP() << "cannot make a " << c.name << " here: " << std::strerror(errno);

    form.controls().Button1->click();
    EXPECT_EQ(Attempt(form, &MainWindow::saveFile, FromNative(path)), kOpenFailed);

    struct stat seen {};
    ASSERT_EQ(lstat(path.c_str(), &seen), 0);
    if (c.viaLink) {
        EXPECT_TRUE(S_ISLNK(seen.st_mode));
        ASSERT_EQ(stat(path.c_str(), &seen), 0);
    }
    EXPECT_EQ(seen.st_mode & S_IFMT, c.kind);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
              c.viaLink ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(FileSafety, SaveOntoANode, ::testing::ValuesIn(kNodeCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class SaveThroughALink : public ::testing::Test {
protected:
    QTemporaryDir dir;
    MainWindow form;
    std::string Path(const char* name) const { return Native(dir.filePath(QString::fromLatin1(name))); }
};

// The link stays a link and what it points to gets the new contents.
TEST_F(SaveThroughALink, ToARegularFileReplacesTheTargetAndKeepsTheLink) {
    ASSERT_EQ(mkdir(Path("data").c_str(), 0755), 0);
    WriteAll(FromNative(Path("data/target.txt")), "old\n");
    ASSERT_EQ(symlink("data/target.txt", Path("link.txt").c_str()), 0);

    form.controls().Button1->click();
    EXPECT_EQ(Attempt(form, &MainWindow::saveFile, FromNative(Path("link.txt"))), QString());

    struct stat seen {};
    ASSERT_EQ(lstat(Path("link.txt").c_str(), &seen), 0);
    EXPECT_TRUE(S_ISLNK(seen.st_mode));
    const QByteArray saved = ReadAll(FromNative(Path("data/target.txt")));
    EXPECT_TRUE(saved.startsWith("10       1.09375       1705.25       0\n"));
    EXPECT_EQ(saved.count('\n'), 100);
    EXPECT_EQ(QDir(FromNative(Path("data"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("target.txt")});
}

// Another user's link in a shared, sticky folder such as /tmp must not make
// a save by root replace what it points to (the kernel refuses to follow
// such links on open for the same reason).
TEST_F(SaveThroughALink, PlantedByAnotherUserInAStickyFolderIsRefused) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give the link another owner";
    ASSERT_EQ(mkdir(Path("private").c_str(), 0700), 0);
    WriteAll(FromNative(Path("private/precious.txt")), "precious\n");
    ASSERT_EQ(mkdir(Path("shared").c_str(), 0777), 0);
    ASSERT_EQ(chmod(Path("shared").c_str(), 01777), 0);
    const std::string link = Path("shared/result.txt");
    ASSERT_EQ(symlink(Path("private/precious.txt").c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), 4242, 4242), 0);

    form.controls().Button1->click();
    EXPECT_EQ(Attempt(form, &MainWindow::saveFile, FromNative(link)), kOpenFailed);
    EXPECT_EQ(ReadAll(FromNative(Path("private/precious.txt"))), QByteArray("precious\n"));
}

// A save by root over a user's file leaves it the user's, with its mode.
TEST(SaveOverAnotherUsersFile, KeepsItsOwnerGroupAndPermissionBits) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to save over another user's file";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("theirs.txt"));
    WriteAll(path, "theirs\n");
    const std::string native = Native(path);
    ASSERT_EQ(chown(native.c_str(), 4242, 4343), 0);
    ASSERT_EQ(chmod(native.c_str(), 0640), 0);

    MainWindow form;
    form.controls().Button1->click();
    EXPECT_EQ(Attempt(form, &MainWindow::saveFile, path), QString());
    struct stat seen {};
    ASSERT_EQ(stat(native.c_str(), &seen), 0);
    EXPECT_EQ(seen.st_uid, 4242u);
    EXPECT_EQ(seen.st_gid, 4343u);
    EXPECT_EQ(seen.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadAll(path).count('\n'), 100);
}

// ---------------------------------------------------------------- loading

// A name that is a regular file one moment and a named pipe the next: a
// load must either read the file or refuse the pipe, never wait on it. The
// swapping thread exchanges the two under the name as fast as it can; a
// load stuck for seconds is freed by opening the pipe's writing end (and
// counted), so a fault fails the test instead of hanging it.
TEST(LoadWhileTheFileIsSwapped, NeverWaitsOnThePipe) {
    QTemporaryDir dir;
    const std::string name = Native(dir.filePath(QStringLiteral("result.txt")));
    const std::string spare = Native(dir.filePath(QStringLiteral("spare")));
    WriteAll(FromNative(name), "10 1 2 3\n");
    ASSERT_EQ(mkfifo(spare.c_str(), 0600), 0);

    TNameSwapper swapper(name, spare);
    TPipeRescuer rescuer({name, spare}, std::chrono::seconds(3));

    MainWindow form;
    ModalDriver driver;
    constexpr int kLoads = 400;
    for (int i = 0; i < kLoads; ++i)
        driver.ThenCloseMessageBox(nullptr);
    int refused = 0;
    driver.Run([&] {
        for (int i = 0; i < kLoads; ++i) {
            if (!form.loadFile(FromNative(name)))
                ++refused;
            rescuer.Progress();
        }
    });
    swapper.Stop();

    EXPECT_EQ(rescuer.Rescues(), 0) << "loads waited on the pipe";
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, kLoads);
}

// Reading can fail after the open succeeded (here: the process's own memory
// at address 0 gives EIO). The user gets the read failure in Japanese and
// nothing on screen changes.
TEST(LoadAFileThatCannotBeRead, ShowsTheReadFailureAndChangesNothing) {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("memory.txt"));
    ASSERT_EQ(symlink("/proc/self/mem", Native(link).c_str()), 0);

    MainWindow form;
    form.controls().Button1->click();
    const QStringList before = Snapshot(form);
    QString box;
    EXPECT_NO_THROW(box = Attempt(form, &MainWindow::loadFile, link));
    EXPECT_EQ(box, kReadFailed);
    EXPECT_EQ(Snapshot(form), before);
}

} // namespace
