// The vertical scroll bar: thumb size and position, page steps, dragging
// with the grab offset and past both ends, the arrows and keys that move the
// window, the tracks and ranges that show no thumb, and the window at the
// top of int (where random event streams once made it overflow).
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <limits.h>

#include <algorithm>
#include <memory>
#include <ostream>

using namespace qeltest;

namespace {

// The worked example: range 0 .. 99, 10 visible, 200 tall with 16-pixel
// arrows, so a track of 168 rows (26 .. 193 here) and a thumb of 16.
const int kX = 4, kY = 10, kW = 12, kH = 200, kTrackTop = kY + 16;

class ScrollExample : public ::testing::Test {
protected:
    ScrollExample() : s(MakeSurface(Fmt::XRGB32, 30, 230)), theme(TestTheme())
    {
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
        bare = CopySurface(s.get());
        bar.reset(new CUIVertScrollBar(kX, kY, kW, kH, &theme, 0, 99, 42, 10, 16));
        bar->SendMessage(MSG_DRAW, 0, 0, s.get());
    }
    bool Send(int msg, int py, int p2 = 0, int px = kX + 6)
    {
        return bar->SendMessage(msg, QEL_PackPoint(px, py), p2, s.get());
    }
    void MoveTo(int base)
    {
        bar->SetBaseVal(base);
        ASSERT_EQ(base, bar->GetBaseVal());
        ASSERT_TRUE(bar->SendChildMessage(MSG_UPDATE, 0, 0, s.get()));
    }
    // Rows of the track that show the thumb's face colour in the middle column.
    int ThumbRows(int* first)
    {
        int n = 0;
        *first = -1;
        for (int py = kTrackTop; py < kTrackTop + 168; ++py)
            if (RawRGB(s.get(), kX + 6, py) != kBackground) {
                if (*first < 0)
                    *first = py;
                ++n;
            }
        return n;
    }

    SurfacePtr s, bare;
    CUITheme theme;
    std::unique_ptr<CUIVertScrollBar> bar;
};

TEST_F(ScrollExample, MeasuresTheTrackAndTheThumb)
{
    EXPECT_EQ(168, bar->trackLen);
    EXPECT_EQ(99, bar->interval);
    EXPECT_EQ(99, bar->GetInterval());
    EXPECT_EQ(16, bar->thumbLen);
    EXPECT_EQ(0, bar->thumbPos);
    // Construction puts both values at the minimum, whatever val was.
    EXPECT_EQ(0, bar->GetVal());
    EXPECT_EQ(0, bar->GetBaseVal());
    EXPECT_EQ(-1, bar->grabOffset);
}

TEST_F(ScrollExample, ThumbPositionFollowsTheBaseValue)
{
    struct Case {
        int base, pos;
    } cases[] = {{0, 0}, {1, 1}, {25, 42}, {45, 76}, {85, 143}, {89, 150}, {90, 152}};
    for (const Case& c : cases) {
        MoveTo(c.base);
        EXPECT_EQ(c.pos, bar->thumbPos) << c.base;
        int first;
        EXPECT_EQ(16, ThumbRows(&first)) << c.base;
        EXPECT_EQ(kTrackTop + c.pos, first) << c.base;
        // The bevel's top-left corner in the normal shade.
        EXPECT_EQ(Stored(s.get(), 180, 180, 180), RawRGB(s.get(), kX, kTrackTop + c.pos));
    }
    // At the largest base the thumb touches the bottom arrow.
    EXPECT_EQ(bar->trackLen - bar->thumbLen, bar->thumbPos);
}

TEST_F(ScrollExample, PressesAboveAndBelowTheThumbPage)
{
    struct Case {
        int base, py, want, grab;
    } cases[] = {
        {25, 40, 15, -1},                      // above: one page up
        {5, 30, 0, -1},                        // above, stops at the minimum
        {85, 190, 90, -1},                     // below: stops at the largest base
        {40, 190, 50, -1},                     // below: one page down
        {85, kY + kH - 16, 90, -1},            // the bottom arrow's top row is the track's
        {25, kTrackTop + 42, 25, 0},           // on the thumb's top row: a drag starts
        {25, kTrackTop + 42 + 16, 25, 16},     // top + thumbLen still grabs
        {25, kTrackTop + 42 + 17, 35, -1},     // one row further pages down
        {25, kTrackTop + 41, 15, -1},          // one row above the thumb pages up
    };
    for (const Case& c : cases) {
        MoveTo(c.base);
        EXPECT_TRUE(Send(MSG_MOUSE_DOWN, c.py, 1)) << c.base << " " << c.py;
        EXPECT_EQ(c.want, bar->GetBaseVal()) << c.base << " " << c.py;
        EXPECT_EQ(c.grab, bar->grabOffset) << c.base << " " << c.py;
        EXPECT_EQ(0, bar->GetVal());
        Send(MSG_MOUSE_UP, c.py);
        EXPECT_EQ(-1, bar->grabOffset);
    }
}

// The grabbed row of the thumb stays under the pointer. A move that maps past
// an end is refused, so a fast drag past an end leaves the thumb where the
// last accepted move put it; moving row by row reaches both ends.
TEST_F(ScrollExample, DragKeepsTheGrabOffsetAndRefusesMovesPastTheEnds)
{
    MoveTo(45);  // thumb rows 102 .. 117
    ASSERT_TRUE(Send(MSG_MOUSE_DOWN, 110, 1));
    ASSERT_EQ(8, bar->grabOffset);
    EXPECT_TRUE(Send(MSG_MOUSE_MOVE, 120, 1));
    EXPECT_EQ(50, bar->GetBaseVal());  // 90 * (120 - 8 - 26) / 152
    EXPECT_EQ(84, bar->thumbPos);
    // Far below, off the bar: confined to the last track row (193), which maps
    // to 90 * (193 - 8 - 26) / 152 = 94, past the end: refused.
    EXPECT_TRUE(Send(MSG_MOUSE_MOVE, 5000, 1, 200));
    EXPECT_EQ(50, bar->GetBaseVal());
    EXPECT_EQ(84, bar->thumbPos);
    // Far above: confined to the second track row (27), which maps to -4: refused.
    EXPECT_TRUE(Send(MSG_MOUSE_MOVE, -300, 1));
    EXPECT_EQ(50, bar->GetBaseVal());
    // Row 33 maps to 90 * -1 / 152 = 0 (truncated toward zero): the top end.
    EXPECT_TRUE(Send(MSG_MOUSE_MOVE, 33, 1));
    EXPECT_EQ(0, bar->GetBaseVal());
    EXPECT_EQ(0, bar->thumbPos);
    int first;
    EXPECT_EQ(16, ThumbRows(&first));
    EXPECT_EQ(kTrackTop, first);
    // Back down row by row: the base never goes back and ends at 90.
    int last = 0;
    for (int py = 33; py < 230; ++py) {
        if (py > kY + kH - 16 && py < kY + kH)
            continue;  // over the bottom arrow a move is the arrow's
        Send(MSG_MOUSE_MOVE, py, 1, 100);
        EXPECT_GE(bar->GetBaseVal(), last) << py;
        last = bar->GetBaseVal();
    }
    EXPECT_EQ(90, last);
    EXPECT_TRUE(Send(MSG_MOUSE_UP, 300, 0, 100));  // a drag ended
    EXPECT_EQ(0, bar->GetVal());
}

TEST_F(ScrollExample, ReleaseOverAnArrowEndsTheDrag)
{
    MoveTo(45);
    ASSERT_TRUE(Send(MSG_MOUSE_DOWN, 110, 1));
    Send(MSG_MOUSE_MOVE, 150, 1);
    const int dragged = bar->GetBaseVal();
    EXPECT_GT(dragged, 45);
    // Over the bottom arrow the thumb does not follow.
    EXPECT_TRUE(Send(MSG_MOUSE_MOVE, 200, 1));
    EXPECT_EQ(dragged, bar->GetBaseVal());
    EXPECT_TRUE(Send(MSG_MOUSE_UP, 200));
    EXPECT_EQ(-1, bar->grabOffset);
    EXPECT_FALSE(Send(MSG_MOUSE_MOVE, 60, 1, 100));
    EXPECT_EQ(dragged, bar->GetBaseVal());
    // A release with no drag under way, off the arrows, answers false.
    EXPECT_FALSE(Send(MSG_MOUSE_UP, 60, 0, 100));
}

TEST_F(ScrollExample, UnfocusEndsTheDrag)
{
    ASSERT_TRUE(Send(MSG_MOUSE_DOWN, kTrackTop + 3, 1));
    ASSERT_EQ(3, bar->grabOffset);
    EXPECT_TRUE(Send(MSG_MOUSE_MOVE, 100, 1, 100));  // dragging: true off the bar
    EXPECT_TRUE(bar->SendMessage(MSG_UNFOCUS, 0, 0, s.get()));
    EXPECT_EQ(-1, bar->grabOffset);
    const int base = bar->GetBaseVal();
    EXPECT_FALSE(Send(MSG_MOUSE_MOVE, 150, 1, 100));
    EXPECT_EQ(base, bar->GetBaseVal());
}

// The arrows and Up/Down move the window by one value and never touch val.
TEST_F(ScrollExample, ArrowsAndKeysScrollByOne)
{
    bar->SetVal(33);
    EXPECT_TRUE(Send(MSG_MOUSE_DOWN, kY + 5, 1));  // top arrow at the minimum
    EXPECT_EQ(0, bar->GetBaseVal());
    EXPECT_TRUE(Send(MSG_MOUSE_DOWN, kY + kH - 5, 1));
    EXPECT_EQ(1, bar->GetBaseVal());
    EXPECT_TRUE(bar->SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, s.get()));
    EXPECT_EQ(2, bar->GetBaseVal());
    EXPECT_TRUE(bar->SendMessage(MSG_KEY_DOWN, SDLK_UP, 0, s.get()));
    EXPECT_EQ(1, bar->GetBaseVal());
    EXPECT_FALSE(bar->SendMessage(MSG_KEY_DOWN, SDLK_LEFT, 0, s.get()));
    EXPECT_FALSE(bar->SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, s.get()));
    MoveTo(90);
    bar->wrap = true;  // not consulted
    EXPECT_TRUE(bar->SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, s.get()));
    EXPECT_EQ(90, bar->GetBaseVal());
    EXPECT_EQ(33, bar->GetVal());
    // The thumb was redrawn where the base is.
    EXPECT_EQ(152, bar->thumbPos);
}

TEST_F(ScrollExample, SetBaseValKeepsTheWindowInsideTheRange)
{
    bar->SetBaseVal(91);  // maxVal - nbVisible + 2
    EXPECT_EQ(0, bar->GetBaseVal());
    bar->SetBaseVal(-1);
    EXPECT_EQ(0, bar->GetBaseVal());
    bar->SetBaseVal(90);
    EXPECT_EQ(90, bar->GetBaseVal());
    bar->SetBaseVal(0);
    EXPECT_EQ(0, bar->GetBaseVal());
}

TEST_F(ScrollExample, HoverSwitchesTheThumbFrame)
{
    MoveTo(30);
    const int top = kTrackTop + bar->thumbPos;
    EXPECT_TRUE(Send(MSG_MOUSE_ENTER, 100));
    EXPECT_TRUE(bar->hover);
    EXPECT_EQ(Stored(s.get(), 250, 250, 250), RawRGB(s.get(), kX, top));
    EXPECT_TRUE(Send(MSG_MOUSE_LEAVE, 300));
    EXPECT_FALSE(bar->hover);
    EXPECT_EQ(Stored(s.get(), 180, 180, 180), RawRGB(s.get(), kX, top));
}

// New bounds that leave baseVal past the end keep the thumb on the track,
// and the next page step brings baseVal back into range.
TEST_F(ScrollExample, ShrunkRangeKeepsTheThumbOnTheTrack)
{
    MoveTo(60);
    bar->ResetInterval(0, 49);
    SurfacePtr before = CopySurface(s.get());
    ASSERT_TRUE(bar->SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(33, bar->thumbLen);  // 168 * 10 / 50
    EXPECT_EQ(135, bar->thumbPos);
    // The arrows are as they were: nothing spilled over them.
    EXPECT_EQ(0, DiffsIn(s.get(), before.get(), kX, kY + kH - 16, kW, 16));
    EXPECT_TRUE(Send(MSG_MOUSE_DOWN, 30, 1));
    EXPECT_EQ(40, bar->GetBaseVal());
}

// The thumb is wiped by the saved track, exactly, on every layout.
class ScrollFormats : public ::testing::TestWithParam<Fmt> {};

TEST_P(ScrollFormats, TrackComesBackExactly)
{
    SurfacePtr s = MakeSurface(GetParam(), 24, 140);
    FillPattern(s.get(), 3);
    SurfacePtr fresh = CopySurface(s.get());
    CUITheme theme = TestTheme();
    theme.faceColor.a = 100;
    CUIVertScrollBar bar(3, 4, 14, 130, &theme, 10, 60, 10, 7, 14);
    ASSERT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, s.get()));
    for (int i = 0; i < 30; ++i)
        bar.SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, s.get());
    EXPECT_EQ(40, bar.GetBaseVal());
    bar.SetBaseVal(10);
    bar.SendChildMessage(MSG_UPDATE, 0, 0, s.get());

    CUIVertScrollBar other(3, 4, 14, 130, &theme, 10, 60, 10, 7, 14);
    ASSERT_TRUE(other.SendMessage(MSG_DRAW, 0, 0, fresh.get()));
    EXPECT_EQ(0, CountDiffs(s.get(), fresh.get()));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScrollFormats, ::testing::ValuesIn(MainFormats()), FormatName);

// ---- No thumb ----------------------------------------------------------------

struct NoThumbCase {
    const char* name;
    int min, max, nbVisible, h, buttonSize;
    int lastBase;  // largest baseVal there is
};

// With no more than nbVisible + 1 values, or a track too short, no thumb is
// shown: MSG_UPDATE answers false and draws nothing, presses in the track
// leave baseVal in range, and nothing divides by zero.
TEST(ScrollNoThumb, TrackStaysBareAndBaseValInRange)
{
    const NoThumbCase cases[] = {
        {"OneMoreThanVisible", 0, 10, 10, 120, 16, 1},
        {"AsManyAsVisible", 0, 9, 10, 120, 16, 0},
        {"FewerThanVisible", 0, 5, 10, 120, 16, 0},
        {"SingleValue", 3, 3, 10, 120, 16, 3},
        {"NegativeTrack", 0, 99, 10, 20, 16, 90},
    };
    CUITheme theme = TestTheme();
    for (const NoThumbCase& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr s = MakeSurface(Fmt::XRGB32, 30, 140);
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
        CUIVertScrollBar bar(4, 4, 12, c.h, &theme, c.min, c.max, c.min, c.nbVisible,
                             c.buttonSize);
        ASSERT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, s.get()));
        EXPECT_EQ(-1, bar.thumbLen);
        SurfacePtr drawn = CopySurface(s.get());
        EXPECT_FALSE(bar.SendChildMessage(MSG_UPDATE, 0, 0, s.get()));
        EXPECT_TRUE(bar.SendChildMessage(MSG_MOUSE_ENTER, QEL_PackPoint(10, 50), 0, s.get()));
        EXPECT_TRUE(bar.SendChildMessage(MSG_MOUSE_LEAVE, 0, 0, s.get()));
        for (int i = 0; i < 5; ++i)
            bar.SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, s.get());
        EXPECT_EQ(std::min(c.min + 5, c.lastBase), bar.GetBaseVal());
        for (int py : {30, 60, 100, 4 + c.h / 2}) {
            EXPECT_TRUE(bar.SendChildMessage(MSG_MOUSE_DOWN, QEL_PackPoint(10, py), 1, s.get()));
            EXPECT_EQ(-1, bar.grabOffset);
            EXPECT_GE(bar.GetBaseVal(), c.min);
            EXPECT_LE(bar.GetBaseVal(), c.lastBase);
            EXPECT_FALSE(bar.SendChildMessage(MSG_MOUSE_MOVE, QEL_PackPoint(10, py + 9), 1,
                                              s.get()));
        }
        EXPECT_EQ(0, CountDiffs(s.get(), drawn.get()));
    }
}

// Bounds shrunk under a scrolled window: with no thumb left, a press in the
// track brings baseVal back to the only first value there is.
TEST(ScrollNoThumb, PressAfterShrinkingRestoresTheBase)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 30, 140);
    CUITheme theme = TestTheme();
    CUIVertScrollBar bar(4, 4, 12, 120, &theme, 0, 99, 0, 10, 16);
    bar.SetBaseVal(60);
    bar.ResetInterval(0, 5);
    ASSERT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(60, bar.GetBaseVal());
    EXPECT_TRUE(bar.SendMessage(MSG_MOUSE_DOWN, QEL_PackPoint(10, 60), 1, s.get()));
    EXPECT_EQ(0, bar.GetBaseVal());
}

// A proportion that truncates to 0: the thumb cannot be seen, but still
// pages and can be grabbed on its one row.
TEST(ScrollThinThumb, ZeroHeightThumbStillWorks)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 30, 100);
    FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
    CUITheme theme = TestTheme();
    CUIVertScrollBar bar(4, 4, 12, 82, &theme, 0, 999, 0, 10, 16);
    SurfacePtr before = CopySurface(s.get());
    ASSERT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(50, bar.trackLen);
    EXPECT_EQ(0, bar.thumbLen);
    EXPECT_EQ(0, DiffsIn(s.get(), before.get(), 4, 20, 12, 50));
    // Nothing of the bevel reaches the arrows either.
    SurfacePtr drawn = CopySurface(s.get());
    EXPECT_TRUE(bar.SendChildMessage(MSG_UPDATE, 0, 0, s.get()));
    EXPECT_EQ(0, CountDiffs(s.get(), drawn.get()));

    EXPECT_TRUE(bar.SendMessage(MSG_MOUSE_DOWN, QEL_PackPoint(10, 40), 1, s.get()));
    EXPECT_EQ(10, bar.GetBaseVal());
    EXPECT_EQ(0, bar.thumbPos);  // 10 * 50 / 990
    EXPECT_TRUE(bar.SendMessage(MSG_MOUSE_DOWN, QEL_PackPoint(10, 20), 1, s.get()));
    EXPECT_EQ(0, bar.grabOffset);  // grabbed on the thumb's one row
    EXPECT_TRUE(bar.SendMessage(MSG_MOUSE_MOVE, QEL_PackPoint(10, 45), 1, s.get()));
    EXPECT_EQ(990 * 25 / 50, bar.GetBaseVal());
}

// A track of no height leaves the thumb no room to move: no drag starts.
TEST(ScrollThinThumb, TrackWithoutHeightCannotBeDragged)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 30, 60);
    CUITheme theme = TestTheme();
    CUIVertScrollBar bar(4, 4, 12, 32, &theme, 0, 99, 0, 10, 16);
    ASSERT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(0, bar.trackLen);
    EXPECT_EQ(0, bar.thumbLen);
    EXPECT_TRUE(bar.SendChildMessage(MSG_MOUSE_DOWN, QEL_PackPoint(10, 20), 1, s.get()));
    EXPECT_EQ(-1, bar.grabOffset);
    EXPECT_FALSE(bar.SendChildMessage(MSG_MOUSE_MOVE, QEL_PackPoint(10, 30), 1, s.get()));
    EXPECT_EQ(0, bar.GetBaseVal());
}

// Bounds far apart: the products of the thumb and drag arithmetic need 64 bits.
TEST(ScrollExtremes, WideRangeDoesNotOverflow)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 30, 240);
    CUITheme theme = TestTheme();
    const int lo = -1000000000, hi = 1000000000, page = 100000000;
    CUIVertScrollBar bar(4, 4, 12, 200, &theme, lo, hi, 0, page, 16);
    ASSERT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(8, bar.thumbLen);  // 168 * 10^8 / (2 * 10^9 + 1)
    const int below = QEL_PackPoint(10, 188), above = QEL_PackPoint(10, 21);
    bar.SendChildMessage(MSG_MOUSE_DOWN, below, 1, s.get());
    EXPECT_EQ(lo + page, bar.GetBaseVal());
    for (int i = 0; i < 25; ++i)
        bar.SendChildMessage(MSG_MOUSE_DOWN, below, 1, s.get());
    EXPECT_EQ(hi - page + 1, bar.GetBaseVal());
    EXPECT_EQ(160, bar.thumbPos);
    bar.SendChildMessage(MSG_MOUSE_DOWN, above, 1, s.get());
    EXPECT_EQ(hi - 2 * page + 1, bar.GetBaseVal());
    EXPECT_EQ(151, bar.thumbPos);
    bar.SendChildMessage(MSG_MOUSE_DOWN, QEL_PackPoint(10, 20 + 151), 1, s.get());
    ASSERT_EQ(0, bar.grabOffset);
    EXPECT_TRUE(bar.SendChildMessage(MSG_MOUSE_MOVE, QEL_PackPoint(100, -100), 1, s.get()));
    EXPECT_EQ(lo + 1900000001 / 160, bar.GetBaseVal());
}

// ---- The window at the top of int ---------------------------------------------

// A page size of 0 or less puts the last first value past maxVal; at the top
// of int that used to overflow on the next step down and wrap page steps and
// drags to negative values.
struct TopCase {
    int min, max, nbVisible;
};

void PrintTo(const TopCase& c, std::ostream* os)
{
    *os << "[" << c.min << ", " << c.max << "] page " << c.nbVisible;
}

class ScrollBarAtIntMax : public ::testing::TestWithParam<TopCase> {};

TEST_P(ScrollBarAtIntMax, StepsStopAtIntMax)
{
    const TopCase c = GetParam();
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 40, 120);
    CUITheme theme = TestTheme(QEL_RGB(30, 60, 120, 0));
    CUIVertScrollBar bar(4, 4, 12, 100, &theme, c.min, c.max, c.min, c.nbVisible, 10);
    bar.SendMessage(MSG_DRAW, 0, 0, s.get());

    bar.SetBaseVal(INT_MAX);
    EXPECT_EQ(INT_MAX, bar.GetBaseVal());
    // Down key, the lower arrow, presses in the track above, on and below
    // the thumb, and a drag far down: the window never leaves [min, INT_MAX].
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(bar.SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, s.get()));
        EXPECT_EQ(INT_MAX, bar.GetBaseVal());
    }
    EXPECT_TRUE(bar.SendMessage(MSG_MOUSE_DOWN, QEL_PackPoint(9, 100), 1, s.get()));
    EXPECT_EQ(INT_MAX, bar.GetBaseVal());
    for (int y = 15; y < 94; y += 6) {
        bar.SendMessage(MSG_MOUSE_DOWN, QEL_PackPoint(9, y), 1, s.get());
        bar.SendMessage(MSG_MOUSE_MOVE, QEL_PackPoint(9, 2000), 1, s.get());
        bar.SendMessage(MSG_MOUSE_UP, QEL_PackPoint(9, 2000), 0, s.get());
        EXPECT_GE(bar.GetBaseVal(), c.min);
    }
    bar.SetBaseVal(INT_MAX);
    bar.Inc();
    EXPECT_EQ(INT_MAX, bar.GetBaseVal());
    bar.Dec();
    EXPECT_EQ(c.min < INT_MAX ? INT_MAX - 1 : INT_MAX, bar.GetBaseVal());
    EXPECT_EQ(c.min, bar.GetVal());  // the owner's value is never moved
}

INSTANTIATE_TEST_SUITE_P(PageSizes, ScrollBarAtIntMax,
                         ::testing::Values(TopCase{INT_MAX - 3, INT_MAX, 0},
                                           TopCase{INT_MAX - 3, INT_MAX, -1},
                                           TopCase{INT_MAX - 100, INT_MAX, -100},
                                           TopCase{0, INT_MAX, -5},
                                           TopCase{INT_MAX, INT_MAX, -128}));

TEST(ScrollBarLastBase, OrdinaryWindowEndsOnMaxVal)
{
    CUITheme theme = TestTheme(QEL_RGB(30, 60, 120, 0));
    CUIVertScrollBar bar(0, 0, 12, 100, &theme, 0, 99, 0, 10, 10);
    bar.SetBaseVal(90);
    EXPECT_EQ(90, bar.GetBaseVal());
    bar.SetBaseVal(91);
    EXPECT_EQ(90, bar.GetBaseVal());
    bar.Inc();
    EXPECT_EQ(90, bar.GetBaseVal());
    // An empty window may start one past maxVal, as before.
    CUIVertScrollBar empty(0, 0, 12, 100, &theme, 0, 99, 0, 0, 10);
    empty.SetBaseVal(100);
    EXPECT_EQ(100, empty.GetBaseVal());
}

} // namespace
