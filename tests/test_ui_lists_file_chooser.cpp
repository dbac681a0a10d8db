// The file chooser, in a fresh working directory: its read-only field
// between the arrows, the arrows with and without wrap, rescans, hiding the
// extension, names and extensions too long for the field, keys it hands to
// the field, the focus frame and hover, and a directory with no match.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// Names are drawn with a font of 4 x 8 glyphs, each code in a colour of
// its own (CodeGlyph), so ReadText gives the drawn text back.
const int kGlyphW = 4, kGlyphH = 8;

// 120 x 16 at (10, 10): arrows 16 wide at x 10 and 114, the field between.
const int kCX = 10, kCY = 10, kCW = 120, kCH = 16;
const int kDecX = kCX + 8, kIncX = kCX + kCW - 8, kArrowY = kCY + 8;

class FileChooserTest : public ::testing::Test {
protected:
    FileChooserTest()
        : s(MakeSurface(Fmt::XRGB32, 200, 40)), font(s.get(), kGlyphW, kGlyphH, CodeGlyph),
          theme(TestTheme())
    {
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
        Make(false);
    }
    void Make(bool hide)
    {
        chooser.reset(new CUIFileChooser(kCX, kCY, kCW, kCH, &theme, &font.sprite, hide));
    }
    bool Send(int msg, int p1 = 0, int p2 = 0)
    {
        return chooser->SendMessage(msg, p1, p2, s.get());
    }
    bool Press(int x) { return Send(MSG_MOUSE_DOWN, Pt(x, kArrowY), 1); }
    // Lists a.dat and b.dat, drawn, with the second one chosen.
    void OnTheSecondOfTwo()
    {
        for (const char* f : {"a.dat", "b.dat"})
            tmp.File(f);
        chooser->Scan(".dat");
        Send(MSG_DRAW);
        Press(kIncX);
        ASSERT_EQ(1, chooser->GetVal());
    }
    // The text of the name field, and what its pixels show.
    std::string Shown()
    {
        std::string text = chooser->nameWidget->GetText();
        EXPECT_EQ(text, ReadText(s.get(), chooser->nameWidget->x + 2, kCY + 2));
        return text;
    }

    TempDir tmp;
    SurfacePtr s;
    TestFont font;
    CUITheme theme;
    std::unique_ptr<CUIFileChooser> chooser;
};

TEST_F(FileChooserTest, OwnsAReadOnlyFieldBetweenTheArrows)
{
    CUITextEdit* field = chooser->nameWidget;
    ASSERT_TRUE(field != nullptr);
    EXPECT_EQ(kCX + 16, field->x);
    EXPECT_EQ(kCY, field->y);
    EXPECT_EQ(kCW - 32, field->w);
    EXPECT_EQ(kCH, field->h);
    EXPECT_TRUE(field->readOnly);
    EXPECT_EQ(&font.sprite, field->font);
    EXPECT_EQ(&theme, field->theme);
    EXPECT_EQ(16, chooser->buttonSize);
    EXPECT_EQ(kCX + kCW - 16, chooser->incButton->x);
    EXPECT_FALSE(chooser->hideExtension);
    EXPECT_STREQ("", chooser->extension);
    EXPECT_EQ(nullptr, chooser->GetChosenName());
    // Never scanned: drawing shows an empty field.
    EXPECT_TRUE(Send(MSG_DRAW));
    EXPECT_EQ("", Shown());

    CUIFileChooser narrow(kCX, kCY, kCW, kCH, &theme, &font.sprite, true, 10);
    EXPECT_EQ(10, narrow.buttonSize);
    EXPECT_EQ(kCX + 10, narrow.nameWidget->x);
    EXPECT_EQ(kCW - 20, narrow.nameWidget->w);
    EXPECT_TRUE(narrow.hideExtension);
}

// Arrow presses and keys step through the names, newest entry first, and
// stop at either end unless the bar wraps.
TEST_F(FileChooserTest, ArrowsStepThroughTheNames)
{
    for (const char* f : {"a.dat", "b.dat", "c.dat", "skip.txt"})
        tmp.File(f);
    chooser->Scan("dat");
    EXPECT_STREQ("dat", chooser->extension);
    const std::vector<std::string> n = NewestFirst("dat");
    ASSERT_EQ(3u, n.size());
    EXPECT_EQ(n, Names(chooser->names));
    EXPECT_EQ(0, chooser->minVal);
    EXPECT_EQ(2, chooser->maxVal);
    Send(MSG_DRAW);
    EXPECT_EQ(n[0], Shown());

    struct Step {
        bool wrap;
        int how;  // an arrow's x, or a key symbol when negative
        int val;
    } steps[] = {
        {false, kIncX, 1},     {false, kIncX, 2},      {false, kIncX, 2},  // stops at the end
        {false, -SDLK_LEFT, 1}, {false, kDecX, 0},     {false, kDecX, 0},  // and at the start
        {true, kDecX, 2},       {true, kIncX, 0},       {true, -SDLK_RIGHT, 1},
        {true, -SDLK_RIGHT, 2}, {true, -SDLK_RIGHT, 0}, {false, -SDLK_LEFT, 0},
    };
    for (const Step& st : steps) {
        chooser->wrap = st.wrap;
        if (st.how < 0)
            EXPECT_TRUE(Send(MSG_KEY_DOWN, -st.how));
        else
            EXPECT_TRUE(Press(st.how));
        Send(MSG_MOUSE_UP, Pt(st.how < 0 ? 0 : st.how, kArrowY));
        EXPECT_EQ(st.val, chooser->GetVal());
        EXPECT_EQ(n[st.val], Shown());
        EXPECT_EQ(n[st.val], chooser->GetChosenName());
    }
}

TEST_F(FileChooserTest, RescanGoesBackToTheFirstName)
{
    ASSERT_NO_FATAL_FAILURE(OnTheSecondOfTwo());
    tmp.File("c.dat");
    chooser->Scan(".dat");
    EXPECT_EQ(0, chooser->GetVal());
    EXPECT_EQ(2, chooser->maxVal);
    Send(MSG_DRAW);
    EXPECT_EQ(Nth(NewestFirst(".dat"), 0), Shown());
}

TEST_F(FileChooserTest, HidingTheExtension)
{
    const struct {
        const char* name;
        const char* hidden;
    } cases[] = {
        {"archive.tar.gz", "archive.tar"},
        {".profile", ".profile"},
        {"readme", "readme"},
        {"notes.", "notes"},
        {"a.b", "a"},
        {"..x", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;  // this name alone
        dir.File(c.name);
        for (bool hide : {true, false}) {
            Make(hide);
            chooser->Scan("");
            ASSERT_EQ(1, chooser->names.GetNbElement());
            Send(MSG_DRAW);
            EXPECT_EQ(hide ? c.hidden : c.name, Shown());
            // The chosen name is always whole.
            EXPECT_STREQ(c.name, chooser->GetChosenName());
        }
    }
}

// Names longer than the field holds are cut; the extension is looked for on
// the whole name first. Such names cannot come from a directory, so they are
// put in the list directly.
TEST_F(FileChooserTest, NamesLongerThanTheFieldAreCut)
{
    const std::string a300(300, 'a'), a250(250, 'a'), b40(40, 'b');
    const struct {
        std::string name;
        bool hide;
        std::string shown;
    } cases[] = {
        {a300 + ".txt", true, a300.substr(0, 255)},
        {a300 + ".txt", false, a300.substr(0, 255)},
        {a250 + "." + b40, true, a250},
        {a250 + "." + b40, false, (a250 + "." + b40).substr(0, 255)},
        {"." + a300, true, ("." + a300).substr(0, 255)},
    };
    for (const auto& c : cases) {
        Make(c.hide);
        char* copy = (char*)malloc(c.name.size() + 1);
        memcpy(copy, c.name.c_str(), c.name.size() + 1);
        chooser->names.AddElement(copy);  // freed by the chooser
        chooser->ResetInterval(0, 0);
        Send(MSG_DRAW);
        EXPECT_EQ(c.shown, std::string(chooser->nameWidget->GetText())) << c.name.size();
    }
}

TEST_F(FileChooserTest, NoMatchingEntryShowsAnEmptyText)
{
    ASSERT_NO_FATAL_FAILURE(OnTheSecondOfTwo());

    chooser->Scan(".none");
    EXPECT_EQ(0, chooser->names.GetNbElement());
    EXPECT_STREQ(".none", chooser->extension);
    Send(MSG_DRAW);
    EXPECT_EQ("", Shown());
    EXPECT_EQ(nullptr, chooser->GetChosenName());
    // The arrows move nothing that could be read.
    for (bool wrap : {false, true}) {
        chooser->wrap = wrap;
        for (int x : {kIncX, kDecX, kIncX, kIncX}) {
            EXPECT_TRUE(Press(x));
            EXPECT_EQ("", Shown());
            EXPECT_EQ(nullptr, chooser->GetChosenName());
        }
    }
}

TEST_F(FileChooserTest, ExtensionsLongerThanTheField)
{
    const std::string ext18 = ".abcdefghijklmnopq";            // 18
    const std::string ext30 = ".abcdefghijklmnopqrstuvwxyz012";  // 30
    ASSERT_EQ(18u, ext18.size());
    ASSERT_EQ(30u, ext30.size());
    tmp.File("f" + ext30);
    tmp.File("decoy" + ext30.substr(ext30.size() - 18));
    tmp.File("y" + ext18);
    for (const std::string& e : {ext18, ext30}) {
        SCOPED_TRACE(e);
        chooser->Scan(e.c_str());
        EXPECT_EQ(e.substr(0, 18), std::string(chooser->extension));
        EXPECT_EQ(NewestFirst(e), Names(chooser->names));
    }
    EXPECT_EQ(std::vector<std::string>{"f" + ext30}, Names(chooser->names));
}

// Keys the bar does not use go to the read-only name field: Tab, Return and
// Up mean nothing to it (false, so the screen still handles them), while
// Backspace edits the shown text as in any read-only field. The chosen name
// itself is untouched and shows again at the next update.
TEST_F(FileChooserTest, OtherKeysGoToTheNameField)
{
    tmp.File("a.dat");
    chooser->Scan(".dat");
    Send(MSG_DRAW);
    for (int sym : {SDLK_TAB, SDLK_RETURN, SDLK_UP})
        EXPECT_FALSE(Send(MSG_KEY_DOWN, sym)) << sym;
    EXPECT_EQ("a.dat", Shown());
    EXPECT_TRUE(Send(MSG_KEY_DOWN, SDLK_BACKSPACE));
    EXPECT_EQ("a.da", Shown());
    EXPECT_STREQ("a.dat", (const char*)chooser->names.GetElementN(0));
    chooser->SendChildMessage(MSG_UPDATE, 0, 0, s.get());  // as after an arrow step
    EXPECT_EQ("a.dat", Shown());
}

// The focus frame comes and goes without leaving pixels behind, also over
// an arrow that changed its look since the drawing.
TEST_F(FileChooserTest, FocusFrameAndHover)
{
    tmp.File("a.dat");
    chooser->Scan(".dat");
    Send(MSG_DRAW);
    auto drawn = CopySurface(s.get());
    EXPECT_TRUE(Send(MSG_FOCUS));
    EXPECT_TRUE(Send(MSG_UNFOCUS));
    EXPECT_EQ(0, CountDiffs(s.get(), drawn.get()));

    Send(MSG_FOCUS);
    EXPECT_TRUE(Send(MSG_MOUSE_MOVE, Pt(kIncX, kArrowY), 0));  // hovered arrow
    auto hovered = CopySurface(s.get());
    Send(MSG_UNFOCUS);
    // The frame is gone, and the arrow keeps its hovered look.
    EXPECT_EQ(0, CountDiffs(s.get(), drawn.get(), kCX, kCY, kCW, kCH));
    EXPECT_EQ(0, DiffsIn(s.get(), hovered.get(), kCX, kCY, kCW, kCH));
    EXPECT_NE(0, DiffsIn(s.get(), drawn.get(), kCX + kCW - 16, kCY, 16, kCH));

    // Hovering the field gives it its hover frame.
    Send(MSG_MOUSE_ENTER, Pt(60, kArrowY), 0);
    EXPECT_EQ(Stored(s.get(), 250, 250, 250), RawRGB(s.get(), chooser->nameWidget->x, kCY));
    Send(MSG_MOUSE_LEAVE, Pt(0, 0), 0);
    EXPECT_EQ(Stored(s.get(), 180, 180, 180), RawRGB(s.get(), chooser->nameWidget->x, kCY));
}

TEST_F(FileChooserTest, DeleteListContentLeavesAUsableChooser)
{
    for (const char* f : {"a.dat", "b.dat"})
        tmp.File(f);
    chooser->Scan(".dat");
    Send(MSG_DRAW);
    chooser->DeleteListContent();
    EXPECT_EQ(0, chooser->names.GetNbElement());
    EXPECT_EQ(nullptr, chooser->GetChosenName());
    Send(MSG_DRAW);
    EXPECT_EQ("", Shown());
    chooser->Scan(".dat");
    Send(MSG_DRAW);
    EXPECT_EQ(Nth(NewestFirst(".dat"), 0), Shown());
}

} // namespace
