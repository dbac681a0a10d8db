// The generic list, through a list that records the rows it is asked to draw
// and through the string list built on it: its geometry and scroll bar, the
// rows in view it asks for and where, rows cut to the rows area, and a row
// height below one.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// Rows are drawn with a font of glyphs 4 wide, each code in a colour of its
// own (CodeGlyph).
const int kGlyphW = 4;

// The list used throughout: 6 rows of 16 in a height of 100, a strip 21
// wide with arrows 16 tall. Rows area: x 32 .. 128, y 21 .. 118.
const int kX = 10, kY = 20, kW = 120, kH = 100, kRowH = 16, kStrip = 21;
const int kRowsX = kX + kStrip + 1, kRowsY = kY + 1, kRowsW = kW - kStrip - 2;

// Pixels that differ between a and b outside the scroll bar strip and the
// rows area of a list of height h: the rows-area frame and everything around.
int DiffsOutside(SDL_Surface* a, SDL_Surface* b, int h)
{
    return DiffsOutsideListParts(a, b, kX, kY, kW, h, kStrip);
}

// A list that draws nothing and records the rows it was asked for.
class RecordingList final : public CUIGenericList {
public:
    struct Call {
        int index, x, y;
        bool operator==(const Call& o) const
        {
            return index == o.index && x == o.x && y == o.y;
        }
    };
    RecordingList(int nbEl, CUITheme* theme)
        : CUIGenericList(kX, kY, kW, kH, theme, nbEl, kRowH, kStrip)
    {
    }
    void DisplayListElement(int index, int x_, int y_, SDL_Surface*) override
    {
        calls.push_back(Call{index, x_, y_});
    }
    std::vector<Call> calls;
};

std::ostream& operator<<(std::ostream& os, const RecordingList::Call& c)
{
    return os << "{" << c.index << " at " << c.x << "," << c.y << "}";
}

TEST(UiGenericList, GeometryAndScrollBar)
{
    CUITheme theme = TestTheme();
    RecordingList list(10, &theme);
    EXPECT_EQ(6, list.nbVisibleEl);
    EXPECT_EQ(16, list.elHeight);
    CUIVertScrollBar* bar = list.scrollBar;
    ASSERT_TRUE(bar != nullptr);
    EXPECT_EQ(kX, bar->x);
    EXPECT_EQ(kY, bar->y);
    EXPECT_EQ(kStrip, bar->w);
    EXPECT_EQ(kH, bar->h);
    EXPECT_EQ(16, bar->buttonSize);  // 21 * 4 / 5
    EXPECT_EQ(6, bar->nbVisible);
    EXPECT_EQ(0, bar->minVal);
    EXPECT_EQ(9, bar->maxVal);
    EXPECT_EQ(10, list.GetNbEl());
    EXPECT_EQ(0, list.GetSelectedElement());
    EXPECT_EQ(0, bar->GetBaseVal());
}

// Which elements are asked for, and where: only rows in view that hold one.
TEST(UiGenericList, AsksForTheRowsInView)
{
    const struct {
        int nbEl, base;
        std::vector<int> want;
    } cases[] = {
        {3, 0, {0, 1, 2}},
        {6, 0, {0, 1, 2, 3, 4, 5}},
        {10, 0, {0, 1, 2, 3, 4, 5}},
        {10, 4, {4, 5, 6, 7, 8, 9}},
        {0, 0, {}},
    };
    auto surface = MakeSurface(Fmt::XRGB32, 160, 140);
    CUITheme theme = TestTheme();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nbEl << " elements, top " << c.base);
        RecordingList list(c.nbEl, &theme);
        list.scrollBar->SetBaseVal(c.base);
        ASSERT_EQ(c.base, list.scrollBar->GetBaseVal());
        EXPECT_TRUE(list.SendMessage(MSG_DRAW, 0, 0, surface.get()));
        std::vector<RecordingList::Call> want;
        for (size_t i = 0; i < c.want.size(); ++i)
            want.push_back({c.want[i], kRowsX, kRowsY + (int)i * kRowH});
        EXPECT_EQ(want, list.calls);
    }
    // The sixth row starts 81 below the top.
    RecordingList list(6, &theme);
    list.SendMessage(MSG_UPDATE, 0, 0, surface.get());
    ASSERT_EQ(6u, list.calls.size());
    EXPECT_EQ(kY + 81, list.calls[5].y);
}

const char* const kTen[] = {"zero", "one", "two", "three", "four",
                            "five", "six", "seven", "eight", "nine"};

// Rows reaching past the rows area (a height that rows fill exactly, glyphs
// taller than a row) are cut to it: whatever the selection does, nothing
// outside it changes.
TEST(UiGenericListClip, RowsStayInsideTheRowsArea)
{
    auto s = MakeSurface(Fmt::XRGB32, 160, 140);
    FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
    auto bare = CopySurface(s.get());
    TestFont tall(s.get(), kGlyphW, 20, CodeGlyph);
    CUITheme theme = TestTheme();
    List strings;
    for (int i = 9; i >= 0; --i)
        strings.AddElement((void*)kTen[i]);
    const int h = 96;  // six rows of 16: the last one reaches y + 96
    CUIStringList list(kX, kY, kW, h, &theme, 10, kRowH, kStrip);
    list.SetFont(&tall.sprite);
    list.SetStringList(&strings);
    ASSERT_EQ(6, list.nbVisibleEl);
    list.SendMessage(MSG_DRAW, 0, 0, s.get());
    EXPECT_EQ(0, DiffsOutside(s.get(), bare.get(), h));
    for (int i = 0; i < 12; ++i) {
        list.SendMessage(MSG_KEY_DOWN, i < 6 ? SDLK_DOWN : SDLK_UP, 0, s.get());
        EXPECT_EQ(0, DiffsOutside(s.get(), bare.get(), h)) << i;
    }
    // The highlight of the last row, cut at the bottom of the rows area.
    list.scrollBar->SetVal(5);
    list.SendMessage(MSG_UPDATE, 0, 0, s.get());
    EXPECT_EQ(Of(theme.hiliteMiddle), RawRGB(s.get(), kRowsX + kRowsW - 1, kRowsY + 5 * kRowH));
    EXPECT_EQ(0, DiffsOutside(s.get(), bare.get(), h));
}

TEST(UiGenericListArgs, RowHeightBelowOneCountsAsOne)
{
    auto s = MakeSurface(Fmt::XRGB32, 160, 140);
    CUITheme theme = TestTheme();
    CUIStringList list(kX, kY, kW, 10, &theme, 3, 0, kStrip);
    EXPECT_EQ(1, list.elHeight);
    EXPECT_EQ(10, list.nbVisibleEl);
    list.SendMessage(MSG_DRAW, 0, 0, s.get());
    EXPECT_TRUE(list.SendMessage(MSG_MOUSE_DOWN, Pt(60, kY + 2), 1, s.get()));
    EXPECT_EQ(2, list.GetSelectedElement());
}

} // namespace
