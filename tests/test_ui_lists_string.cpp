// The string list: rows drawn and where, the highlight, clicks on rows and
// on the scroll bar strip, Up and Down with one-row scrolling, scrolling the
// selection out of view and back, the hover frame, the count reset, missing
// strings, and drawing that never leaves anything behind.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// Rows are drawn with a font of 4 x 8 glyphs, each code in a colour of its
// own (CodeGlyph), so ReadText gives a row's text back.
const int kGlyphW = 4, kGlyphH = 8;

// The list used throughout: 6 rows of 16 in a height of 100, a strip 21
// wide with arrows 16 tall. Rows area: x 32 .. 128, y 21 .. 118.
const int kX = 10, kY = 20, kW = 120, kH = 100, kRowH = 16, kStrip = 21;
const int kRowsX = kX + kStrip + 1, kRowsY = kY + 1, kRowsW = kW - kStrip - 2;
const int kStripX = kX + 10;

// Pixels that differ between a and b outside the scroll bar strip and the
// rows area of a list of height h: the rows-area frame and everything around.
int DiffsOutside(SDL_Surface* a, SDL_Surface* b, int h)
{
    return DiffsOutsideListParts(a, b, kX, kY, kW, h, kStrip);
}

const char* const kTen[] = {"zero", "one", "two", "three", "four",
                            "five", "six", "seven", "eight", "nine"};

class StringListTest : public ::testing::Test {
protected:
    StringListTest()
        : s(MakeSurface(Fmt::XRGB32, 160, 140)), font(s.get(), kGlyphW, kGlyphH, CodeGlyph),
          theme(TestTheme())
    {
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
        bare = CopySurface(s.get());
    }
    // A string list of the first n strings, drawn.
    void Make(int n)
    {
        // Strings added last come first, so they go in backwards.
        strings.Clear();
        for (int i = n - 1; i >= 0; --i)
            strings.AddElement((void*)kTen[i]);
        list.reset(new CUIStringList(kX, kY, kW, kH, &theme, n, kRowH, kStrip));
        list->SetFont(&font.sprite);
        list->SetStringList(&strings);
        ASSERT_TRUE(list->SendMessage(MSG_DRAW, 0, 0, s.get()));
    }
    bool Send(int msg, int p1, int p2 = 0) { return list->SendMessage(msg, p1, p2, s.get()); }
    bool Key(int sym) { return Send(MSG_KEY_DOWN, sym); }
    // Presses and releases at (x, y).
    bool Click(int x, int y)
    {
        bool r = Send(MSG_MOUSE_DOWN, Pt(x, y), 1);
        Send(MSG_MOUSE_UP, Pt(x, y), 0);
        return r;
    }
    std::string Row(int i) { return ReadText(s.get(), kRowsX, kRowsY + i * kRowH); }
    // Rows whose highlight bevel shows: its top-right pixel, past any text,
    // holds the middle of the highlight shade.
    std::vector<int> Highlighted()
    {
        std::vector<int> rows;
        RGB mid = Stored(s.get(), theme.hiliteMiddle.r, theme.hiliteMiddle.g,
                         theme.hiliteMiddle.b);
        for (int i = 0; i < list->nbVisibleEl; ++i)
            if (RawRGB(s.get(), kRowsX + kRowsW - 1, kRowsY + i * kRowH) == mid)
                rows.push_back(i);
        return rows;
    }
    int Sel() { return list->GetSelectedElement(); }
    int Top() { return list->scrollBar->GetBaseVal(); }
    // The rows the list shows, top first, as read from the surface.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < list->nbVisibleEl; ++i)
            rows.push_back(Row(i));
        return rows;
    }
    std::vector<std::string> Expected(int nbEl, int base)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < 6; ++i)
            rows.push_back(base + i < nbEl ? kTen[base + i] : "");
        return rows;
    }
    // Pixels differing from a list of the same strings drawn afresh with the
    // same top row and selection, outside the scroll bar strip (whose arrows
    // keep the look of the last click). Catches anything left behind.
    int DiffsFromFresh()
    {
        auto fresh = CopySurface(bare.get());
        CUIStringList other(kX, kY, kW, kH, &theme, list->GetNbEl(), kRowH, kStrip);
        other.SetFont(&font.sprite);
        other.SetStringList(&strings);
        other.scrollBar->SetBaseVal(Top());
        other.scrollBar->SetVal(Sel());
        other.SendMessage(MSG_DRAW, 0, 0, fresh.get());
        return CountDiffs(s.get(), fresh.get(), kX, kY, kStrip, kH);
    }

    SurfacePtr s, bare;
    TestFont font;
    CUITheme theme;
    List strings;
    std::unique_ptr<CUIStringList> list;
};

TEST_F(StringListTest, ThreeElementsDrawThreeRowsAndTheHighlight)
{
    Make(3);
    EXPECT_EQ(Expected(3, 0), Rows());
    EXPECT_EQ(std::vector<int>{0}, Highlighted());
    // Rows 3 to 5 are bare face, as the area's last pixel.
    const RGB face = RawRGB(s.get(), kRowsX + kRowsW - 1, kY + kH - 2);
    EXPECT_NE(kBackground, face);
    for (int py = kRowsY + 3 * kRowH; py < kRowsY + kH - 2; ++py)
        for (int px = kRowsX; px < kRowsX + kRowsW; ++px)
            ASSERT_EQ(face, RawRGB(s.get(), px, py)) << px << "," << py;
    // No frame is drawn around the rows area, and nothing outside the widget.
    EXPECT_EQ(0, DiffsOutside(s.get(), bare.get(), kH));
}

TEST_F(StringListTest, ClicksOnAListShorterThanItsRows)
{
    Make(3);
    struct Case {
        const char* what;
        int x, y, sel;
    } cases[] = {
        {"third row", 60, kY + 2 * kRowH + 8, 2},
        {"fifth row, past the last element", 60, kY + 4 * kRowH + 8, 2},
        {"first row", 60, kY + 5, 0},
        {"strip below the last full row", 60, kY + 97, 0},
        {"bottom arrow of the strip: dropped", kStripX, kY + kH - 8, 0},
        {"track of the strip: dropped", kStripX, kY + 50, 0},
        {"second row", 100, kY + kRowH + 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto before = CopySurface(s.get());
        EXPECT_TRUE(Send(MSG_MOUSE_DOWN, Pt(c.x, c.y), 1));
        // A dropped press leaves the strip as it was: no pressed arrow.
        if (c.x == kStripX) {
            EXPECT_EQ(0, CountDiffs(s.get(), before.get(), kRowsX, kY, kW, kH));
        }
        Send(MSG_MOUSE_UP, Pt(c.x, c.y), 0);
        EXPECT_EQ(c.sel, Sel());
        EXPECT_EQ(0, Top());
        EXPECT_EQ(std::vector<int>{c.sel}, Highlighted());
        EXPECT_EQ(Expected(3, 0), Rows());
        EXPECT_EQ(0, DiffsFromFresh());
    }
}

TEST_F(StringListTest, ClicksSelectBelowTheTopRowAndNeverScroll)
{
    Make(10);
    list->scrollBar->SetBaseVal(2);
    Send(MSG_DRAW, 0, 0);
    EXPECT_TRUE(Click(60, kY + kRowH + 3));  // row 1
    EXPECT_EQ(3, Sel());
    EXPECT_EQ(2, Top());
    EXPECT_EQ(std::vector<int>{1}, Highlighted());
    // The last full row selects top + 5.
    EXPECT_TRUE(Click(60, kY + 6 * kRowH - 1));
    EXPECT_EQ(7, Sel());
    EXPECT_EQ(std::vector<int>{5}, Highlighted());
    // The strip below the last full row selects the element after the last
    // visible one, without scrolling, and no highlight is drawn for it.
    EXPECT_TRUE(Click(60, kY + 6 * kRowH + 1));
    EXPECT_EQ(8, Sel());
    EXPECT_EQ(2, Top());
    EXPECT_EQ(std::vector<int>{}, Highlighted());
    EXPECT_EQ(0, DiffsFromFresh());
}

TEST_F(StringListTest, DownSixTimesScrollsOneRowThenUpDoesNot)
{
    Make(10);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(Key(SDLK_DOWN));
        EXPECT_EQ(i, Sel());
        EXPECT_EQ(i < 6 ? 0 : 1, Top());
    }
    EXPECT_EQ(Expected(10, 1), Rows());
    EXPECT_EQ(std::vector<int>{5}, Highlighted());
    EXPECT_EQ(0, DiffsFromFresh());
    // The thumb followed the top row.
    EXPECT_EQ(1 * (68 - 40) / 4, list->scrollBar->thumbPos);

    EXPECT_TRUE(Key(SDLK_UP));
    EXPECT_EQ(5, Sel());
    EXPECT_EQ(1, Top());
    EXPECT_EQ(std::vector<int>{4}, Highlighted());
    EXPECT_EQ(0, DiffsFromFresh());
}

TEST_F(StringListTest, KeysAtTheEndsAndKeysTheListDoesNotUse)
{
    Make(10);
    // Up at the top: nothing moves, but the key is used.
    EXPECT_TRUE(Key(SDLK_UP));
    EXPECT_EQ(0, Sel());
    EXPECT_EQ(0, Top());
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(Key(SDLK_DOWN));
    EXPECT_EQ(9, Sel());
    EXPECT_EQ(4, Top());
    EXPECT_EQ(Expected(10, 4), Rows());
    EXPECT_EQ(std::vector<int>{5}, Highlighted());
    EXPECT_EQ(0, DiffsFromFresh());
    // Up back to the top scrolls one row per key once the selection reaches it.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(Key(SDLK_UP));
    EXPECT_EQ(0, Sel());
    EXPECT_EQ(0, Top());
    EXPECT_EQ(0, DiffsFromFresh());
    // Tab and Return stay the screen's.
    for (int sym : {SDLK_TAB, SDLK_RETURN, SDLK_LEFT, SDLK_RIGHT, SDLK_PAGEDOWN, SDLK_a})
        EXPECT_FALSE(Key(sym)) << sym;
    EXPECT_EQ(0, Sel());

    // A list shorter than its rows never scrolls.
    Make(3);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Key(SDLK_DOWN));
    EXPECT_EQ(2, Sel());
    EXPECT_EQ(0, Top());
}

TEST_F(StringListTest, ScrollingTheSelectionOutOfViewAndBack)
{
    Make(10);
    // The bottom arrow of the strip scrolls; the selection stays on element 0,
    // now above the window, so no row is highlighted.
    EXPECT_TRUE(Click(kStripX, kY + kH - 8));
    EXPECT_EQ(1, Top());
    EXPECT_EQ(0, Sel());
    EXPECT_EQ(Expected(10, 1), Rows());
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_EQ(0, DiffsFromFresh());
    // A page down in the track (below the thumb).
    EXPECT_TRUE(Click(kStripX, kY + kH - 20));
    EXPECT_EQ(4, Top());
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_EQ(0, DiffsFromFresh());
    // Keys move the window by one row only: Up from element 0 stays there
    // and scrolls once; the selection is still out of view.
    EXPECT_TRUE(Key(SDLK_UP));
    EXPECT_EQ(0, Sel());
    EXPECT_EQ(3, Top());
    EXPECT_TRUE(Highlighted().empty());
    // A page up brings it back.
    EXPECT_TRUE(Click(kStripX, kY + 17));
    EXPECT_EQ(0, Top());
    EXPECT_EQ(std::vector<int>{0}, Highlighted());
    EXPECT_EQ(Expected(10, 0), Rows());
    EXPECT_EQ(0, DiffsFromFresh());
}

// The wheel scrolls three rows a turn, never past an end and never moving
// the selection; a turn at an end is used all the same, so that on a
// screen it never goes on as a press that selects the row under it.
TEST_F(StringListTest, TheWheelScrollsTheRowsNotTheSelection)
{
    Make(10);
    EXPECT_TRUE(Key(SDLK_DOWN));
    struct Turn {
        int by, top;
    };
    const Turn turns[] = {{1, 3}, {1, 4}, {1, 4}, {-1, 1}, {-1, 0}, {-1, 0}};
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.top);
        EXPECT_TRUE(Send(MSG_MOUSE_WHEEL, Pt(kRowsX + 4, kRowsY + 4), t.by));
        EXPECT_EQ(t.top, Top());
        EXPECT_EQ(1, Sel());
        EXPECT_EQ(Expected(10, t.top), Rows());
        EXPECT_EQ(0, DiffsFromFresh());
    }
    CUIScreen screen(1);
    screen.widgets[0] = list.get();
    screen.DrawScreen(s.get());
    SDL_Event e = ButtonEvent(true, kRowsX + 4, kRowsY + 2 * kRowH + 4, SDL_BUTTON_WHEELDOWN);
    screen.ProcessDefaultEvent(&e, s.get());
    EXPECT_EQ(3, Top());
    EXPECT_EQ(1, Sel());
    EXPECT_EQ(-1, screen.GetChanged());
    EXPECT_EQ(-1, screen.GetClicked());
}

TEST_F(StringListTest, DraggingTheThumbScrollsTheRows)
{
    Make(10);
    // Track 68 tall from y 36, thumb 40 tall: 4 steps over 28 pixels.
    ASSERT_EQ(40, list->scrollBar->thumbLen);
    EXPECT_TRUE(Send(MSG_MOUSE_DOWN, Pt(kStripX, 50), 1));
    EXPECT_EQ(14, list->scrollBar->grabOffset);
    EXPECT_TRUE(Send(MSG_MOUSE_MOVE, Pt(100, 64), 1));  // outside the strip
    EXPECT_EQ(2, Top());
    EXPECT_EQ(Expected(10, 2), Rows());
    EXPECT_TRUE(Send(MSG_MOUSE_UP, Pt(100, 64), 0));
    EXPECT_EQ(-1, list->scrollBar->grabOffset);
    EXPECT_FALSE(Send(MSG_MOUSE_MOVE, Pt(100, 90), 0));
    EXPECT_EQ(2, Top());
    EXPECT_EQ(0, DiffsFromFresh());
}

// Losing the focus mid-drag ends the drag: the release goes to the widget
// that took the focus, and later moves must not drag the thumb.
TEST_F(StringListTest, LosingTheFocusEndsADrag)
{
    Make(10);
    EXPECT_TRUE(Send(MSG_MOUSE_DOWN, Pt(kStripX, 50), 1));
    ASSERT_LE(0, list->scrollBar->grabOffset);
    EXPECT_TRUE(Send(MSG_UNFOCUS, 0, 0));
    EXPECT_EQ(-1, list->scrollBar->grabOffset);
    EXPECT_FALSE(Send(MSG_MOUSE_MOVE, Pt(100, 90), 0));
    EXPECT_EQ(0, Top());
}

TEST_F(StringListTest, FocusFrameComesAndGoesCleanly)
{
    Make(10);
    auto drawn = CopySurface(s.get());
    EXPECT_TRUE(Send(MSG_FOCUS, 0, 0));
    EXPECT_TRUE(list->focused);
    EXPECT_EQ(Of(theme.hiliteFirst), RawRGB(s.get(), kX - 1, kY - 1));
    EXPECT_TRUE(Send(MSG_UNFOCUS, 0, 0));
    EXPECT_FALSE(list->focused);
    EXPECT_EQ(0, CountDiffs(s.get(), drawn.get()));
}

TEST_F(StringListTest, HoverFrameAroundTheRowsArea)
{
    Make(10);
    EXPECT_TRUE(Send(MSG_MOUSE_ENTER, Pt(60, 60), 0));
    EXPECT_EQ(Stored(s.get(), 250, 250, 250), RawRGB(s.get(), kX + kStrip, kY));
    EXPECT_EQ(Of(theme.hiliteMiddle), RawRGB(s.get(), kX + kW - 1, kY));
    EXPECT_TRUE(list->scrollBar->hover);
    EXPECT_TRUE(Send(MSG_MOUSE_LEAVE, Pt(200, 60), 0));
    EXPECT_EQ(Of(theme.normalFirst), RawRGB(s.get(), kX + kStrip, kY));
    EXPECT_EQ(Of(theme.normalMiddle), RawRGB(s.get(), kX + kW - 1, kY));
    EXPECT_FALSE(list->scrollBar->hover);
    // The rows are untouched by the frame.
    EXPECT_EQ(Expected(10, 0), Rows());
}

TEST_F(StringListTest, ResetNbElStartsOverOnElementZero)
{
    Make(10);
    for (int i = 0; i < 7; ++i)
        Key(SDLK_DOWN);
    ASSERT_EQ(7, Sel());
    ASSERT_EQ(2, Top());

    list->ResetNbEl(4);
    EXPECT_EQ(4, list->GetNbEl());
    EXPECT_EQ(0, Sel());
    EXPECT_EQ(0, Top());
    Send(MSG_DRAW, 0, 0);
    EXPECT_EQ(Expected(4, 0), Rows());
    EXPECT_EQ(std::vector<int>{0}, Highlighted());

    // No element: no row, a selection of 0, and the highlight on the top row.
    list->ResetNbEl(0);
    EXPECT_EQ(0, list->GetNbEl());
    EXPECT_EQ(0, Sel());
    Send(MSG_DRAW, 0, 0);
    EXPECT_EQ(Expected(0, 0), Rows());
    EXPECT_EQ(std::vector<int>{0}, Highlighted());
    // Keys, clicks and the strip do nothing harmful on an empty list.
    EXPECT_TRUE(Key(SDLK_DOWN));
    EXPECT_TRUE(Key(SDLK_UP));
    EXPECT_TRUE(Click(60, kY + 40));
    EXPECT_TRUE(Click(kStripX, kY + kH - 8));
    EXPECT_EQ(0, Sel());
    EXPECT_EQ(0, Top());
    EXPECT_EQ(0, DiffsFromFresh());
}

// A count larger than the List's, no list or no font: missing strings draw nothing.
TEST_F(StringListTest, MissingStringsDrawNothing)
{
    Make(3);
    list->ResetNbEl(5);
    Send(MSG_DRAW, 0, 0);
    EXPECT_EQ(Expected(3, 0), Rows());
    list->SetStringList(nullptr);
    Send(MSG_UPDATE, 0, 0);
    EXPECT_EQ(Expected(0, 0), Rows());
    list->SetStringList(&strings);
    list->SetFont(nullptr);
    Send(MSG_UPDATE, 0, 0);
    EXPECT_EQ(Expected(0, 0), Rows());
}

} // namespace
