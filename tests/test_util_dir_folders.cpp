// Listing a folder given by path: the directory lister's folder form and
// IsFolder, and the file lister's and file chooser's Scan over a folder,
// in a fresh temporary tree; the working directory never changes.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// An empty string stands for a getcwd that failed, for example on a path too long for the buffer.
std::string Cwd()
{
    char buf[4096];
    return getcwd(buf, sizeof buf) ? buf : "";
}

// Every name the lister gives, sorted, each marked with '/' when IsFolder.
std::vector<std::string> Listed(QEL_DirLister& lister)
{
    std::vector<std::string> names;
    while (const char* n = lister.GetNextName())
        names.push_back(std::string(n) + (lister.IsFolder() ? "/" : ""));
    // The order in which a folder gives its entries is unspecified, so sorting makes the result
    // comparable. The mark is sorted too: "../" comes before "./" because '.' is below '/'.
    std::sort(names.begin(), names.end());
    return names;
}

// The tests name the tree both by dir.path() and by relative names such as "sub", so it has to be
// the working directory while they run.
class Folders : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.File("top.dat");
        dir.Dir("sub");
        dir.File("sub/a.dat");
        dir.File("sub/b.txt");
        dir.Dir("sub/inner.dat");
        // A link's target is resolved from the folder holding the link, so this one leads to
        // sub/inner.dat.
        ASSERT_EQ(0, symlink("inner.dat", (dir.path() + "/sub/link").c_str()));
        // symlink does not look for its target, so this succeeds and leaves a name that leads
        // nowhere.
        ASSERT_EQ(0, symlink("nowhere", (dir.path() + "/sub/dangling").c_str()));
        cwd = Cwd();
    }
    void TearDown() override { EXPECT_EQ(cwd, Cwd()) << "the working directory changed"; }
    TempDir dir;
    std::string cwd;
};

TEST_F(Folders, ListerReadsTheFolderByPath)
{
    // An empty extension lets every entry through, "." and ".." included. IsFolder follows links:
    // "link" is marked through its target, while "dangling" is listed without a mark.
    const std::vector<std::string> all = {"../", "./", "a.dat", "b.txt", "dangling",
                                          "inner.dat/", "link/"};
    for (const std::string& path : {std::string("sub"), dir.path() + "/sub", std::string("sub/")}) {
        QEL_DirLister lister("", path.c_str());
        EXPECT_EQ(all, Listed(lister)) << path;
    }
    // The extension filters folders as well as files: inner.dat stays, while "link" and the dot
    // entries go.
    QEL_DirLister dat("dat", "sub");
    EXPECT_EQ((std::vector<std::string>{"a.dat", "inner.dat/"}), Listed(dat));
}

TEST_F(Folders, ListerWithoutAFolderReadsTheWorkingDirectory)
{
    // A null folder and an empty one mean the same, and both leave lister.folder null.
    for (const char* path : {(const char*)0, ""}) {
        QEL_DirLister lister("dat", path);
        EXPECT_TRUE(lister.folder == 0);
        EXPECT_EQ((std::vector<std::string>{"top.dat"}), Listed(lister));
    }
}

TEST_F(Folders, ListerOfAMissingFolderIsEmpty)
{
    QEL_DirLister lister("", "no/such/folder");
    EXPECT_TRUE(lister.dir == 0);
    EXPECT_FALSE(lister.IsFolder());
    EXPECT_TRUE(lister.GetNextName() == 0);
    QEL_DirLister file("", "top.dat");  // a file is no folder
    EXPECT_TRUE(file.GetNextName() == 0);
}

TEST_F(Folders, IsFolderOnlyForTheEntryJustRead)
{
    // This filter leaves one entry, the folder inner.dat, so the first call reads it and the
    // second reaches the end.
    QEL_DirLister lister("inner.dat", "sub");
    EXPECT_FALSE(lister.IsFolder()) << "before the first name";
    ASSERT_TRUE(lister.GetNextName() != 0);
    EXPECT_TRUE(lister.IsFolder());
    EXPECT_TRUE(lister.GetNextName() == 0);
    EXPECT_FALSE(lister.IsFolder()) << "after the last";
}

TEST_F(Folders, FileListerAndChooserScanAFolder)
{
    QEL_Sprite font;
    CUITheme theme = TestTheme();
    CUIFileLister lister(0, 0, 100, 60, &theme, 16, 10, &font);
    lister.Scan("dat", "sub");
    std::vector<std::string> names = Names(lister.names);
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"a.dat", "inner.dat"}), names);
    // Scanning again replaces the earlier names, and a missing folder leaves the list empty rather
    // than stale.
    lister.Scan("dat", 0);
    EXPECT_EQ((std::vector<std::string>{"top.dat"}), Names(lister.names));
    lister.Scan("dat", "missing");
    EXPECT_EQ(0, lister.names.GetNbElement());

    CUIFileChooser chooser(0, 0, 100, 20, &theme, &font, false);
    // The top folder holds no txt file, so nothing is chosen until sub is scanned.
    chooser.Scan("txt", dir.path().c_str());
    EXPECT_TRUE(chooser.GetChosenName() == 0);
    chooser.Scan("txt", (dir.path() + "/sub").c_str());
    ASSERT_TRUE(chooser.GetChosenName() != 0);
    EXPECT_STREQ("b.txt", chooser.GetChosenName());
    EXPECT_STREQ("txt", chooser.extension);
}

} // namespace
