// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save as other users see it: who may replace a read-only file, whose
// links in a shared sticky folder are followed, and whose file it is
// afterwards. Root (CI) plays the other users in a child process that
// has taken their identity; as an ordinary user the cases that need
// another identity are skipped.

#include "results/SafeFileWrite.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "SafeFileWriteTesting.h"

namespace {

constexpr uid_t kNobody = 65534;
constexpr uid_t kSomeoneElse = 4242;
constexpr gid_t kTheirGroup = 4343;

// Who saves.
struct TSaver {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups; // supplementary groups
    // Only the effective user and group change; the real ones stay root's,
    // as in a root program that has taken an ordinary effective user.
    bool effectiveOnly;
};

const TSaver kNobodySaver{kNobody, kNobody, {}, false};
const TSaver kNobodyEffectiveOnly{kNobody, kNobody, {}, true};

// Saves path as saver, in a child that has taken the saver's identity; the
// attempt comes back through a pipe. Empty when the child could not become
// the saver (the test then fails on its set-up).
std::optional<TWriteAttempt> SaveAs(const TSaver& saver, const std::string& path, const std::string& bytes = "x\n") {
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const gid_t realGid = saver.effectiveOnly ? 0 : saver.gid;
        const uid_t realUid = saver.effectiveOnly ? 0 : saver.uid;
        if (setgroups(saver.groups.size(), saver.groups.data()) != 0 || setresgid(realGid, saver.gid, realGid) != 0
            || setresuid(realUid, saver.uid, realUid) != 0 || geteuid() != saver.uid)
            _exit(1);
        const TWriteAttempt attempt = WriteFileReplacing(path, bytes);
        _exit(write(channel[1], &attempt, sizeof attempt) == sizeof attempt ? 0 : 1);
    }
    close(channel[1]);
    TWriteAttempt attempt;
    const bool received = child > 0 && read(channel[0], &attempt, sizeof attempt) == sizeof attempt;
    close(channel[0]);
    int status = 0;
    const bool exited =
        child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!received || !exited)
        return std::nullopt;
    return attempt;
}

bool IsRoot() { return geteuid() == 0; }

class SafeFileWriteUsers : public TScratchFolder {
protected:
    std::string Make(const std::string& name, const std::string& bytes, uid_t uid, gid_t gid, mode_t mode) {
        std::ofstream(Path(name)) << bytes;
        EXPECT_EQ(chmod(Path(name).c_str(), mode), 0);
        if (IsRoot()) {
            EXPECT_EQ(chown(Path(name).c_str(), uid, gid), 0);
        }
        return Path(name);
    }
};

// ---------------------------------------------------------------- read-only files

// Refused exactly where opening the file for writing would be: the
// effective user counts, not the real one. A process run by root that has
// taken an ordinary effective user is refused too (access(), which asks
// about the real user, let it through).
struct ReadOnlyCase {
    const char* name;
    TSaver saver;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }

class SafeFileWriteReadOnly : public SafeFileWriteUsers, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(SafeFileWriteReadOnly, IsNotReplacedByAnOrdinaryUser) {
    const ReadOnlyCase& c = GetParam();
    const std::string locked = Make("locked.txt", "keep\n", kNobody, kNobody, 0444);
    std::optional<TWriteAttempt> attempt;
    if (IsRoot()) {
        ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0); // the folder is the saver's own
        attempt = SaveAs(c.saver, locked);
    } else if (!c.saver.effectiveOnly) {
        attempt = WriteFileReplacing(locked, "x\n"); // this process is an ordinary user
    } else {
        GTEST_SKIP() << "needs root to run with a real user other than the effective one";
    }
    ASSERT_TRUE(attempt) << "the child could not become the saver";
    EXPECT_EQ(*attempt, (TWriteAttempt{TWriteOutcome::OpenFailed, EACCES}));
    EXPECT_EQ(ReadAll(locked), "keep\n");
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"locked.txt"});
}

INSTANTIATE_TEST_SUITE_P(SafeFileWrite, SafeFileWriteReadOnly,
                         ::testing::Values(ReadOnlyCase{"OrdinaryUser", kNobodySaver},
                                           ReadOnlyCase{"EffectiveUserOnly", kNobodyEffectiveOnly}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Root may open a read-only file for writing, so it may replace one too;
// the file stays read-only.
TEST_F(SafeFileWriteUsers, RootReplacesAReadOnlyFileAndItStaysReadOnly) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root";
    const std::string locked = Make("locked.txt", "old\n", kSomeoneElse, kTheirGroup, 0444);
    EXPECT_EQ(WriteFileReplacing(locked, "new\n"), (TWriteAttempt{TWriteOutcome::Written, 0}));
    EXPECT_EQ(ReadAll(locked), "new\n");
    struct stat seen {};
    ASSERT_EQ(stat(locked.c_str(), &seen), 0);
    EXPECT_EQ(seen.st_mode & 07777, 0444u);
}

// ---------------------------------------------------------------- links in a sticky folder

// A link in a folder everybody may write to, saved through by nobody. The
// link points to a file nobody may replace, so only the link rule decides.
struct StickyLinkCase {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
};

void PrintTo(const StickyLinkCase& c, std::ostream* out) { *out << c.name; }

const StickyLinkCase kStickyLinkCases[] = {
    {"AnotherUsersLinkInAStickyFolder", 01777, 0, kSomeoneElse, false},
    {"TheSaversOwnLink", 01777, 0, kNobody, true},
    {"TheFolderOwnersLink", 01777, kSomeoneElse, kSomeoneElse, true},
    {"AnotherUsersLinkInAFolderThatIsNotSticky", 0777, 0, kSomeoneElse, true},
};

class SafeFileWriteStickyLink : public SafeFileWriteUsers, public ::testing::WithParamInterface<StickyLinkCase> {};

TEST_P(SafeFileWriteStickyLink, IsFollowedOnlyWhereTheKernelWouldFollowIt) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root to give the link and the folder other owners";
    const StickyLinkCase& c = GetParam();
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Path("data").c_str(), 0755), 0);
    ASSERT_EQ(chown(Path("data").c_str(), kNobody, kNobody), 0);
    const std::string target = Make("data/target.txt", "old\n", kNobody, kNobody, 0644);
    ASSERT_EQ(mkdir(Path("shared").c_str(), 0700), 0);
    ASSERT_EQ(chmod(Path("shared").c_str(), c.folderMode), 0);
    ASSERT_EQ(chown(Path("shared").c_str(), c.folderOwner, c.folderOwner), 0);
    const std::string link = Path("shared/result.txt");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);

    // The real user stays root in one of the two: the rule is about the
    // effective user, as the kernel's is.
    for (const TSaver& saver : {kNobodySaver, kNobodyEffectiveOnly}) {
        SCOPED_TRACE(saver.effectiveOnly ? "effective user only" : "real and effective user");
        const std::optional<TWriteAttempt> attempt = SaveAs(saver, link, "new\n");
        ASSERT_TRUE(attempt) << "the child could not become the saver";
        EXPECT_EQ(attempt->outcome, c.followed ? TWriteOutcome::Written : TWriteOutcome::OpenFailed);
        EXPECT_EQ(ReadAll(target), c.followed ? "new\n" : "old\n");
        struct stat seen {};
        ASSERT_EQ(lstat(link.c_str(), &seen), 0);
        EXPECT_TRUE(S_ISLNK(seen.st_mode));
        EXPECT_EQ(Entries(Path("shared")), std::set<std::string>{"result.txt"});
        EXPECT_EQ(Entries(Path("data")), std::set<std::string>{"target.txt"});
        std::ofstream(target) << "old\n";
    }
}

INSTANTIATE_TEST_SUITE_P(SafeFileWrite, SafeFileWriteStickyLink, ::testing::ValuesIn(kStickyLinkCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Another user's link in a shared sticky folder does not make root replace
// what it points to either.
TEST_F(SafeFileWriteUsers, RootDoesNotFollowAnotherUsersLinkInAStickyFolder) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root to give the link another owner";
    ASSERT_EQ(mkdir(Path("private").c_str(), 0700), 0);
    const std::string precious = Make("private/precious.txt", "precious\n", 0, 0, 0600);
    ASSERT_EQ(mkdir(Path("shared").c_str(), 0700), 0);
    ASSERT_EQ(chmod(Path("shared").c_str(), 01777), 0);
    const std::string link = Path("shared/result.txt");
    ASSERT_EQ(symlink(precious.c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), kSomeoneElse, kSomeoneElse), 0);

    EXPECT_EQ(WriteFileReplacing(link, "new\n"), (TWriteAttempt{TWriteOutcome::OpenFailed, 0}));
    EXPECT_EQ(ReadAll(precious), "precious\n");
}

// ---------------------------------------------------------------- owners

// A save by root over a user's file leaves it the user's, with its mode.
TEST_F(SafeFileWriteUsers, RootKeepsTheOwnerGroupAndPermissionBitsOfAUsersFile) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root to save over another user's file";
    const std::string theirs = Make("theirs.txt", "theirs\n", kSomeoneElse, kTheirGroup, 0640);
    EXPECT_EQ(WriteFileReplacing(theirs, "new\n").outcome, TWriteOutcome::Written);
    struct stat seen {};
    ASSERT_EQ(stat(theirs.c_str(), &seen), 0);
    EXPECT_EQ(seen.st_uid, kSomeoneElse);
    EXPECT_EQ(seen.st_gid, kTheirGroup);
    EXPECT_EQ(seen.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadAll(theirs), "new\n");
}

// An ordinary user replacing someone else's file (in a folder of their
// own, where the file may be written) becomes its owner, but keeps its
// group where they belong to it.
struct OtherUsersFileCase {
    const char* name;
    std::vector<gid_t> saverGroups;
    mode_t mode; // writable for the saver either way
    gid_t groupAfter;
};

void PrintTo(const OtherUsersFileCase& c, std::ostream* out) { *out << c.name; }

class SafeFileWriteOwners : public SafeFileWriteUsers, public ::testing::WithParamInterface<OtherUsersFileCase> {};

TEST_P(SafeFileWriteOwners, AnOrdinaryUserKeepsTheGroupWhereItCan) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root to play two users";
    const OtherUsersFileCase& c = GetParam();
    ASSERT_EQ(chown(dir_.c_str(), kNobody, kNobody), 0);
    const std::string theirs = Make("theirs.txt", "theirs\n", kSomeoneElse, kTheirGroup, c.mode);
    const std::optional<TWriteAttempt> attempt =
        SaveAs(TSaver{kNobody, kNobody, c.saverGroups, false}, theirs, "new\n");
    ASSERT_TRUE(attempt) << "the child could not become the saver";
    EXPECT_EQ(attempt->outcome, TWriteOutcome::Written);
    struct stat seen {};
    ASSERT_EQ(stat(theirs.c_str(), &seen), 0);
    EXPECT_EQ(seen.st_uid, kNobody);
    EXPECT_EQ(seen.st_gid, c.groupAfter);
    EXPECT_EQ(seen.st_mode & 07777, c.mode);
    EXPECT_EQ(ReadAll(theirs), "new\n");
    EXPECT_EQ(Entries(dir_), std::set<std::string>{"theirs.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    SafeFileWrite, SafeFileWriteOwners,
    ::testing::Values(OtherUsersFileCase{"AMemberOfTheFilesGroup", {kTheirGroup}, 0664, kTheirGroup},
                      OtherUsersFileCase{"NotAMember", {}, 0666, kNobody}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
