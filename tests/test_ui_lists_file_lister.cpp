// The file lister, in a fresh working directory: empty until the first scan,
// names newest entry first, "." and ".." left out, rescans, extensions too
// long for their field, a scan of its own strings, and a directory with no
// match.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <string.h>

#include <set>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// Names are drawn with a font of 4 x 8 glyphs, each code in a colour of
// its own (CodeGlyph), so ReadText gives the drawn text back.
const int kGlyphW = 4, kGlyphH = 8;

// 6 rows of 16 beside a strip 21 wide; rows start at (32, 21).
const int kX = 10, kY = 20, kW = 120, kH = 100, kRowH = 16, kStrip = 21;
const int kRowsX = kX + kStrip + 1, kRowsY = kY + 1;

class FileListerTest : public ::testing::Test {
protected:
    FileListerTest()
        : s(MakeSurface(Fmt::XRGB32, 200, 140)), font(s.get(), kGlyphW, kGlyphH, CodeGlyph),
          theme(TestTheme()), lister(kX, kY, kW, kH, &theme, kRowH, kStrip, &font.sprite)
    {
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
    }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < lister.nbVisibleEl; ++i) {
            std::string r = ReadText(s.get(), kRowsX, kRowsY + i * kRowH);
            if (!r.empty())
                rows.push_back(r);
        }
        return rows;
    }
    bool Send(int msg, int p1 = 0, int p2 = 0) { return lister.SendMessage(msg, p1, p2, s.get()); }

    TempDir tmp;
    SurfacePtr s;
    TestFont font;
    CUITheme theme;
    CUIFileLister lister;
};

TEST_F(FileListerTest, EmptyUntilTheFirstScan)
{
    EXPECT_STREQ("", lister.extension);
    EXPECT_EQ(0, lister.names.GetNbElement());
    EXPECT_EQ(0, lister.GetNbEl());
    EXPECT_EQ(nullptr, lister.GetSelectedName());
    EXPECT_EQ(6, lister.nbVisibleEl);
    EXPECT_EQ(kStrip, lister.scrollBarWidth);
    EXPECT_TRUE(Send(MSG_DRAW));
    EXPECT_TRUE(Rows().empty());
}

TEST_F(FileListerTest, ListsMatchingNamesNewestFirst)
{
    for (const char* f : {"a.dat", "notes.txt", "b.dat"})
        tmp.File(f);
    lister.Scan("dat");
    EXPECT_STREQ("dat", lister.extension);
    const std::vector<std::string> want = NewestFirst("dat");
    ASSERT_EQ(2u, want.size());
    EXPECT_EQ(want, Names(lister.names));
    EXPECT_EQ(2, lister.GetNbEl());
    EXPECT_EQ(0, lister.GetSelectedElement());
    EXPECT_EQ(want[0], lister.GetSelectedName());
    Send(MSG_DRAW);
    EXPECT_EQ(want, Rows());
    // The name is the element of the selection.
    Send(MSG_KEY_DOWN, SDLK_DOWN);
    EXPECT_EQ(want[1], lister.GetSelectedName());
    Send(MSG_KEY_DOWN, SDLK_DOWN);
    EXPECT_EQ(want[1], lister.GetSelectedName());
}

TEST_F(FileListerTest, RescanShowsNewEntriesAndSelectsRowZero)
{
    for (const char* f : {"a.dat", "b.dat", "c.dat"})
        tmp.File(f);
    lister.Scan(".dat");
    Send(MSG_DRAW);
    Send(MSG_KEY_DOWN, SDLK_DOWN);
    Send(MSG_KEY_DOWN, SDLK_DOWN);
    ASSERT_EQ(2, lister.GetSelectedElement());

    tmp.File("new.dat");
    tmp.File("new.txt");
    lister.Scan(".dat");
    EXPECT_EQ(0, lister.GetSelectedElement());
    EXPECT_EQ(0, lister.scrollBar->GetBaseVal());
    EXPECT_EQ(4, lister.GetNbEl());
    const std::vector<std::string> want = NewestFirst(".dat");
    EXPECT_EQ(want, Names(lister.names));
    Send(MSG_DRAW);
    EXPECT_EQ(want, Rows());
}

TEST_F(FileListerTest, EmptyExtensionListsEverythingButDotAndDotDot)
{
    for (const char* f : {"a.dat", "readme", ".hidden"})
        tmp.File(f);
    tmp.Dir("sub");
    for (const char* ext : {"", (const char*)nullptr}) {
        lister.Scan(ext);
        const std::vector<std::string> want = NewestFirst("");
        EXPECT_EQ(4u, want.size());
        EXPECT_EQ(want, Names(lister.names));
        EXPECT_STREQ("", lister.extension);
    }
}

TEST_F(FileListerTest, NoMatchLeavesAnEmptyList)
{
    tmp.File("a.dat");
    lister.Scan("dat");
    ASSERT_EQ(1, lister.GetNbEl());
    lister.Scan(".none");
    EXPECT_EQ(0, lister.names.GetNbElement());
    EXPECT_EQ(0, lister.GetNbEl());
    EXPECT_EQ(0, lister.GetSelectedElement());
    EXPECT_EQ(nullptr, lister.GetSelectedName());
    EXPECT_TRUE(Send(MSG_DRAW));
    EXPECT_TRUE(Send(MSG_KEY_DOWN, SDLK_DOWN));
    EXPECT_TRUE(Send(MSG_MOUSE_DOWN, Pt(60, kY + 8), 1));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(nullptr, lister.GetSelectedName());
}

// The field records at most 15 characters; the match is always on the whole
// extension, so a name ending only in the recorded part is not listed.
TEST_F(FileListerTest, ExtensionsLongerThanTheField)
{
    const std::string ext15 = ".abcdefghijklmn";                        // 15
    const std::string ext16 = ".abcdefghijklmno";                       // 16
    const std::string ext40 = ".abcdefghijklmnopqrstuvwxyz0123456789ABC";  // 40
    ASSERT_EQ(15u, ext15.size());
    ASSERT_EQ(16u, ext16.size());
    ASSERT_EQ(40u, ext40.size());
    for (const std::string& e : {ext15, ext16, ext40}) {
        tmp.File("f" + e);
        tmp.File("decoy" + e.substr(e.size() - 15));  // ends with the last 15 only
        tmp.File("x" + e.substr(0, 15));              // ends with the first 15 only
    }
    for (const std::string& e : {ext15, ext16, ext40}) {
        SCOPED_TRACE(e);
        lister.Scan(e.c_str());
        EXPECT_EQ(e.substr(0, 15), std::string(lister.extension));
        EXPECT_EQ('\0', lister.extension[15]);
        std::set<std::string> got;
        for (const std::string& n : Names(lister.names))
            got.insert(n);
        std::set<std::string> want;
        for (const std::string& n : NewestFirst(e))
            want.insert(n);
        EXPECT_EQ(want, got);
        EXPECT_TRUE(got.count("f" + e));
    }
}

// A scan may be given the lister's own field or one of its own names.
TEST_F(FileListerTest, ScanOfItsOwnStrings)
{
    for (const char* f : {"a.dat", "b.dat", "xb.dat"})
        tmp.File(f);
    lister.Scan(".dat");
    lister.Scan(lister.extension);
    EXPECT_EQ(3, lister.GetNbEl());
    EXPECT_STREQ(".dat", lister.extension);
    while (lister.GetSelectedName() && strcmp(lister.GetSelectedName(), "b.dat") != 0)
        lister.SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, s.get());
    ASSERT_STREQ("b.dat", lister.GetSelectedName());
    lister.Scan(lister.GetSelectedName());  // freed by the scan it starts
    EXPECT_STREQ("b.dat", lister.extension);
    std::set<std::string> got;
    for (const std::string& n : Names(lister.names))
        got.insert(n);
    EXPECT_EQ((std::set<std::string>{"b.dat", "xb.dat"}), got);
}

TEST_F(FileListerTest, DeleteListContentLeavesAUsableEmptyList)
{
    for (const char* f : {"a.dat", "b.dat"})
        tmp.File(f);
    lister.Scan(".dat");
    Send(MSG_DRAW);
    lister.DeleteListContent();
    EXPECT_EQ(0, lister.names.GetNbElement());
    EXPECT_EQ(0, lister.GetNbEl());
    EXPECT_EQ(nullptr, lister.GetSelectedName());
    Send(MSG_DRAW);
    EXPECT_TRUE(Rows().empty());
    lister.Scan(".dat");
    Send(MSG_DRAW);
    EXPECT_EQ(NewestFirst(".dat"), Rows());
}

} // namespace
