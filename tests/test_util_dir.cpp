// The directory lister, run in a fresh working directory: suffix matching by
// the end of the name, "." and "..", case, long names, independence of two
// listers, and directories that cannot be read.
#include <qel/util.h>

#include "qeltest.h"

#include <dirent.h>
#include <set>
#include <string.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> ListAll(const char* suffix)
{
    std::vector<std::string> names;
    QEL_DirLister lister(suffix);
    while (char* name = lister.GetNextName()) {
        names.push_back(name);
        if (names.size() > 10000) {
            ADD_FAILURE() << "lister does not end";
            break;
        }
    }
    // Once exhausted it stays exhausted.
    EXPECT_EQ(nullptr, lister.GetNextName());
    return names;
}

// The working directory's entries in the order the stream gives them.
std::vector<std::string> StreamOrder()
{
    std::vector<std::string> names;
    DIR* d = opendir(".");
    EXPECT_TRUE(d != nullptr);
    if (!d)
        return names;
    while (struct dirent* e = readdir(d))
        names.push_back(e->d_name);
    closedir(d);
    return names;
}

class UtilDirListerSuffix : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* f : {"a.dat", "b.txt", "adat", "dat", "X.DAT", ".dat"})
            tmp.File(f);
        tmp.Dir("sub.dat");  // directories are handed out like files
    }
    qeltest::TempDir tmp;
};

TEST_F(UtilDirListerSuffix, MatchesTheLastBytesOfTheName)
{
    const struct {
        const char* suffix;
        std::set<std::string> want;
    } cases[] = {
        {"dat", {"a.dat", "adat", "dat", ".dat", "sub.dat"}},
        {".dat", {"a.dat", ".dat", "sub.dat"}},
        {".DAT", {"X.DAT"}},  // case-sensitive both ways
        {"DAT", {"X.DAT"}},
        {"adat", {"adat"}},  // a suffix equal to a whole name
        {"b.txt", {"b.txt"}},
        {"xt", {"b.txt"}},
        {"t", {"a.dat", "adat", "dat", ".dat", "sub.dat", "b.txt"}},
        {".", {".", ".."}},
        {"", {".", "..", "a.dat", "b.txt", "adat", "dat", "X.DAT", ".dat", "sub.dat"}},
        {"xa.dat", {}},  // longer than the only name it ends
        {"this suffix is longer than every name here", {}},
    };
    const std::vector<std::string> stream = StreamOrder();
    for (const auto& t : cases) {
        SCOPED_TRACE(std::string("suffix \"") + t.suffix + "\"");
        // In stream order, not sorted: the stream's entries that are wanted.
        std::vector<std::string> want;
        for (const std::string& n : stream)
            if (t.want.count(n))
                want.push_back(n);
        ASSERT_EQ(t.want.size(), want.size()) << "fixture entry missing";
        EXPECT_EQ(want, ListAll(t.suffix));
    }
}

TEST_F(UtilDirListerSuffix, NullSuffixMatchesEverything)
{
    EXPECT_EQ(ListAll(""), ListAll(nullptr));
}

TEST_F(UtilDirListerSuffix, KeepsItsOwnCopyOfTheSuffix)
{
    char buf[8] = ".txt";
    QEL_DirLister lister(buf);
    EXPECT_NE(buf, lister.suffix);
    strcpy(buf, "dat");
    char* name = lister.GetNextName();
    ASSERT_NE(nullptr, name);
    EXPECT_STREQ("b.txt", name);
    EXPECT_EQ(nullptr, lister.GetNextName());
}

TEST_F(UtilDirListerSuffix, TwoListersReadIndependently)
{
    QEL_DirLister dat(".dat"), txt(".txt");
    std::set<std::string> gotDat, gotTxt;
    // Interleave the two streams.
    bool more = true;
    while (more) {
        more = false;
        if (char* n = dat.GetNextName()) {
            gotDat.insert(n);
            more = true;
        }
        if (char* n = txt.GetNextName()) {
            gotTxt.insert(n);
            more = true;
        }
    }
    EXPECT_EQ((std::set<std::string>{"a.dat", ".dat", "sub.dat"}), gotDat);
    EXPECT_EQ((std::set<std::string>{"b.txt"}), gotTxt);
}

TEST(UtilDirLister, LongNamesComeBackWhole)
{
    qeltest::TempDir tmp;
    const std::string longest = std::string(251, 'n') + ".dat";  // 255 bytes, the usual limit
    const std::string other = std::string(200, 'o') + ".txt";
    tmp.File(longest);
    tmp.File(other);
    EXPECT_EQ(std::vector<std::string>{longest}, ListAll(".dat"));
    EXPECT_EQ(std::vector<std::string>{longest}, ListAll(longest.c_str()));
    // A suffix longer than any name the file system allows.
    const std::string huge = std::string(5000, 'n') + ".dat";
    EXPECT_TRUE(ListAll(huge.c_str()).empty());
}

TEST(UtilDirLister, EmptyDirectoryGivesOnlyDotEntries)
{
    qeltest::TempDir tmp;
    EXPECT_EQ((std::set<std::string>{".", ".."}),
              [] {
                  std::vector<std::string> v = ListAll("");
                  return std::set<std::string>(v.begin(), v.end());
              }());
    EXPECT_TRUE(ListAll(".dat").empty());
}

TEST(UtilDirLister, RemovedWorkingDirectoryListsAsEmpty)
{
    qeltest::TempDir tmp;
    tmp.Dir("gone");
    tmp.File("x.dat");
    ASSERT_EQ(0, chdir("gone"));
    ASSERT_EQ(0, rmdir((tmp.path() + "/gone").c_str()));
    {
        QEL_DirLister lister("");
        EXPECT_EQ(nullptr, lister.GetNextName());
        EXPECT_EQ(nullptr, lister.GetNextName());
    }
    ASSERT_EQ(0, chdir(tmp.path().c_str()));
}

// Child exit codes of the unopenable-directory check.
enum { kPassed = 0, kFailed = 1, kCannotDropRoot = 3, kStillReadable = 4 };

TEST(UtilDirLister, DirectoryWithoutReadPermissionListsAsEmpty)
{
    qeltest::TempDir tmp;
    tmp.Dir("locked");
    tmp.File("locked.dat");
    ASSERT_EQ(0, chmod("locked", 0300));  // enter and write, but not read

    // In a child, so dropping root (which ignores permissions) cannot leak
    // into the rest of the run.
    pid_t pid = fork();
    ASSERT_NE(-1, pid);
    if (pid == 0) {
        if (chdir("locked") != 0)
            _exit(kFailed);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(kCannotDropRoot);
        DIR* probe = opendir("./");
        if (probe) {
            closedir(probe);
            _exit(kStillReadable);
        }
        QEL_DirLister lister("");
        bool ok = lister.dir == nullptr && lister.GetNextName() == nullptr &&
                  lister.GetNextName() == nullptr;
        _exit(ok ? kPassed : kFailed);
    }
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << "child crashed, status " << status;
    if (WEXITSTATUS(status) == kCannotDropRoot)
        GTEST_SKIP() << "running as root and cannot switch to an unprivileged user";
    if (WEXITSTATUS(status) == kStillReadable)
        GTEST_SKIP() << "permissions are not enforced here";
    EXPECT_EQ(kPassed, WEXITSTATUS(status));
}

} // namespace
