// The horizontal value bar: the fill and its redraw over the saved track,
// the grab zone, dragging and its confinement, hover, and the degenerate
// ranges and tracks that must not divide by zero.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <climits>

using namespace qeltest;

namespace {

const RGB kFace = Of(TestTheme().faceColor);  // what the fill is drawn in

// The opaque face colour as the translucent fill leaves it over the background.
RGB FaceOnBackground(SDL_Surface* s)
{
    return Stored(s, qel_pixel::Blend(kFace.r, kBackground.r, 0),
                  qel_pixel::Blend(kFace.g, kBackground.g, 0),
                  qel_pixel::Blend(kFace.b, kBackground.b, 0));
}

// The worked example: x 0, w 120, h 10, buttons 10 wide, range 0 .. 50,
// drawn on row kY.
const int kY = 10;

class ValueBarExample : public ::testing::Test {
protected:
    ValueBarExample() : s(MakeSurface(Fmt::XRGB32, 140, 40)), theme(TestTheme())
    {
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
        bar.reset(new CUIHorzValueBar(0, kY, 120, 10, &theme, 0, 50, 20));
        bar->SendMessage(MSG_DRAW, 0, 0, s.get());
    }
    bool Send(int msg, int px, int py, int p2 = 0)
    {
        return bar->SendMessage(msg, Pt(px, py), p2, s.get());
    }
    RGB At(int px) { return RawRGB(s.get(), px, kY + 5); }

    SurfacePtr s;
    CUITheme theme;
    std::unique_ptr<CUIHorzValueBar> bar;
};

TEST_F(ValueBarExample, FillsFortyColumns)
{
    EXPECT_EQ(10, bar->buttonSize);
    EXPECT_EQ(100, bar->trackLen);
    EXPECT_EQ(40, bar->fillLen);
    // Face inside the fill, its bevel on columns 10 and 49, the bare track after it.
    EXPECT_EQ(FaceOnBackground(s.get()), At(30));
    EXPECT_EQ(Stored(s.get(), 180, 180, 180), RawRGB(s.get(), 10, kY));
    EXPECT_NE(kBackground, At(49));
    EXPECT_EQ(kBackground, At(50));
    EXPECT_EQ(kBackground, At(109));
}

TEST_F(ValueBarExample, GrabZoneIsSevenColumnsAroundTheEdge)
{
    for (int px = 40; px <= 60; ++px) {
        EXPECT_TRUE(Send(MSG_MOUSE_DOWN, px, kY + 5, 1)) << px;
        EXPECT_EQ(px >= 47 && px <= 53, bar->dragging) << px;
        EXPECT_EQ(20, bar->GetVal()) << "a press never moves the value";
        EXPECT_FALSE(Send(MSG_MOUSE_UP, px, kY + 5));
        EXPECT_FALSE(bar->dragging);
    }
}

// Drag results, pointer anywhere off the arrows: the pointer is confined to
// the track's second to last column before it is mapped to a value.
TEST_F(ValueBarExample, DragMapsThePointerBackToAValue)
{
    struct Case {
        int px, py, want;
    } cases[] = {
        {85, kY + 5, 37},  {110, kY + 5, 49}, {110, kY + 30, 49}, {119, kY - 8, 49},
        {5000, kY + 5, 49}, {11, kY + 5, 0},  {10, kY + 5, 0},    {0, kY + 20, 0},
        {60, kY + 5, 25},  {50, kY + 5, 20},  {59, kY + 5, 24},   {12, kY + 5, 1},
    };
    for (const Case& c : cases) {
        bar->SetVal(20);
        ASSERT_TRUE(bar->SendChildMessage(MSG_UPDATE, 0, 0, s.get()));
        ASSERT_TRUE(Send(MSG_MOUSE_DOWN, 50, kY + 5, 1));
        ASSERT_TRUE(bar->dragging);
        EXPECT_TRUE(Send(MSG_MOUSE_MOVE, c.px, c.py, 1)) << c.px;
        EXPECT_EQ(c.want, bar->GetVal()) << c.px << ", " << c.py;
        EXPECT_EQ(c.want * 100 / 50, bar->fillLen) << c.px;
        EXPECT_FALSE(Send(MSG_MOUSE_UP, c.px, c.py));
    }
}

// A drag past either end, then back: the fill follows and the track behind
// a shrinking fill is put back.
TEST_F(ValueBarExample, DragPastBothEndsAndBack)
{
    SurfacePtr bare = MakeSurface(Fmt::XRGB32, 140, 40);
    FillRaw(bare.get(), kBackground.r, kBackground.g, kBackground.b);
    ASSERT_TRUE(Send(MSG_MOUSE_DOWN, 52, kY + 5, 1));
    Send(MSG_MOUSE_MOVE, 300, kY + 20, 1);
    EXPECT_EQ(49, bar->GetVal());
    EXPECT_EQ(98, bar->fillLen);
    Send(MSG_MOUSE_MOVE, 0, kY + 20, 1);
    EXPECT_EQ(0, bar->GetVal());
    // An empty fill draws nothing: the track is bare and the left arrow intact.
    EXPECT_EQ(0, bar->fillLen);
    EXPECT_EQ(0, DiffsIn(s.get(), bare.get(), 10, kY, 100, 10));
    Send(MSG_MOUSE_MOVE, 60, kY + 5, 1);
    EXPECT_EQ(25, bar->GetVal());
    Send(MSG_MOUSE_MOVE, 30, kY + 5, 1);
    EXPECT_EQ(10, bar->GetVal());
    EXPECT_EQ(0, DiffsIn(s.get(), bare.get(), 31, kY, 79, 10));
    EXPECT_FALSE(Send(MSG_MOUSE_UP, 30, kY + 5));
    // After the release nothing follows the pointer.
    EXPECT_TRUE(Send(MSG_MOUSE_MOVE, 100, kY + 5, 1));  // between the arrows: always true
    EXPECT_FALSE(Send(MSG_MOUSE_MOVE, 100, kY + 25, 1));
    EXPECT_EQ(10, bar->GetVal());
}

TEST_F(ValueBarExample, ReleaseOverAnArrowEndsTheDrag)
{
    ASSERT_TRUE(Send(MSG_MOUSE_DOWN, 50, kY + 5, 1));
    Send(MSG_MOUSE_MOVE, 70, kY + 5, 1);
    EXPECT_EQ(30, bar->GetVal());
    // Over the right arrow the move is the arrow's: the value stays.
    EXPECT_TRUE(Send(MSG_MOUSE_MOVE, 115, kY + 5, 1));
    EXPECT_EQ(30, bar->GetVal());
    EXPECT_TRUE(Send(MSG_MOUSE_UP, 115, kY + 5));  // an arrow was redrawn
    EXPECT_FALSE(bar->dragging);
    EXPECT_EQ(30, bar->GetVal());
    EXPECT_FALSE(Send(MSG_MOUSE_MOVE, 80, kY + 30, 1));
    EXPECT_EQ(30, bar->GetVal());
}

TEST_F(ValueBarExample, UnfocusEndsTheDrag)
{
    ASSERT_TRUE(Send(MSG_MOUSE_DOWN, 50, kY + 5, 1));
    EXPECT_TRUE(bar->SendMessage(MSG_UNFOCUS, 0, 0, s.get()));
    EXPECT_FALSE(bar->dragging);
    EXPECT_FALSE(Send(MSG_MOUSE_MOVE, 80, kY + 30, 1));
    EXPECT_EQ(20, bar->GetVal());
}

// Arrows and keys step by one and never wrap, whatever `wrap` says.
TEST_F(ValueBarExample, ArrowsStepWithoutWrapping)
{
    bar->wrap = true;
    bar->SetVal(50);
    EXPECT_TRUE(Send(MSG_MOUSE_DOWN, 115, kY + 5, 1));
    EXPECT_EQ(50, bar->GetVal());
    EXPECT_EQ(100, bar->fillLen);  // the whole track
    EXPECT_TRUE(bar->SendMessage(MSG_KEY_DOWN, SDLK_RIGHT, 0, s.get()));
    EXPECT_EQ(50, bar->GetVal());
    EXPECT_TRUE(bar->SendMessage(MSG_KEY_DOWN, SDLK_LEFT, 0, s.get()));
    EXPECT_EQ(49, bar->GetVal());
    EXPECT_EQ(98, bar->fillLen);
    bar->SetVal(0);
    EXPECT_TRUE(Send(MSG_MOUSE_DOWN, 5, kY + 5, 1));
    EXPECT_EQ(0, bar->GetVal());
    EXPECT_EQ(0, bar->fillLen);
    EXPECT_FALSE(bar->SendMessage(MSG_KEY_DOWN, SDLK_UP, 0, s.get()));
    EXPECT_FALSE(bar->SendMessage(MSG_KEY_DOWN, SDLK_TAB, 0, s.get()));
}

// A press in the track far from the edge answers true and changes nothing.
TEST_F(ValueBarExample, PressAwayFromTheEdgeDoesNothing)
{
    SurfacePtr before = CopySurface(s.get());
    EXPECT_TRUE(Send(MSG_MOUSE_DOWN, 90, kY + 5, 1));
    EXPECT_TRUE(Send(MSG_MOUSE_DOWN, 20, kY + 5, 1));
    EXPECT_FALSE(bar->dragging);
    EXPECT_EQ(20, bar->GetVal());
    EXPECT_EQ(0, CountDiffs(s.get(), before.get()));
}

TEST_F(ValueBarExample, HoverSwitchesTheFillFrame)
{
    EXPECT_TRUE(Send(MSG_MOUSE_ENTER, 60, kY + 5));
    EXPECT_TRUE(bar->hover);
    EXPECT_EQ(Stored(s.get(), 250, 250, 250), RawRGB(s.get(), 10, kY));
    EXPECT_EQ(FaceOnBackground(s.get()), At(30));
    EXPECT_TRUE(Send(MSG_MOUSE_LEAVE, 130, kY + 5));
    EXPECT_FALSE(bar->hover);
    EXPECT_EQ(Stored(s.get(), 180, 180, 180), RawRGB(s.get(), 10, kY));
}

// The fill is wiped by the saved track, exactly, on every layout.
class ValueBarFormats : public ::testing::TestWithParam<Fmt> {};

TEST_P(ValueBarFormats, TrackComesBackExactly)
{
    SurfacePtr s = MakeSurface(GetParam(), 150, 30);
    FillPattern(s.get(), 7);
    SurfacePtr bare = CopySurface(s.get());
    CUITheme theme = TestTheme();
    theme.faceColor.a = 128;  // translucent: the fill blends with the track
    CUIHorzValueBar bar(5, 5, 140, 12, &theme, -10, 10, 10, 8);
    ASSERT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(124, bar.trackLen);
    EXPECT_EQ(124, bar.fillLen);
    EXPECT_NE(0, DiffsIn(s.get(), bare.get(), 13, 5, 124, 12));
    for (int i = 0; i < 20; ++i)
        bar.SendMessage(MSG_KEY_DOWN, SDLK_LEFT, 0, s.get());
    EXPECT_EQ(-10, bar.GetVal());
    EXPECT_EQ(0, DiffsIn(s.get(), bare.get(), 13, 5, 124, 12));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ValueBarFormats, ::testing::ValuesIn(MainFormats()),
                         FormatName);

// ---- Ranges and tracks that leave nothing to divide by -----------------------

TEST(ValueBarDegenerate, EmptyRangeShowsNoFill)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 140, 30);
    FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
    CUITheme theme = TestTheme();
    CUIHorzValueBar bar(0, 5, 120, 10, &theme, 7, 7, 7);
    SurfacePtr bare = CopySurface(s.get());
    EXPECT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(0, bar.fillLen);
    EXPECT_EQ(0, DiffsIn(s.get(), bare.get(), 10, 5, 100, 10));
    // The edge can be grabbed; every drag gives the one value.
    EXPECT_TRUE(bar.SendMessage(MSG_MOUSE_DOWN, Pt(11, 10), 1, s.get()));
    EXPECT_TRUE(bar.SendMessage(MSG_MOUSE_MOVE, Pt(80, 10), 1, s.get()));
    EXPECT_EQ(7, bar.GetVal());
    EXPECT_TRUE(bar.SendMessage(MSG_KEY_DOWN, SDLK_RIGHT, 0, s.get()));
    EXPECT_EQ(7, bar.GetVal());

    // Bounds the wrong way round, with a value outside them.
    bar.ResetInterval(20, 5);
    EXPECT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(0, bar.fillLen);
}

TEST(ValueBarDegenerate, TrackWithoutWidthCannotBeDragged)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 60, 30);
    CUITheme theme = TestTheme();
    for (int w : {20, 15, 2}) {
        CUIHorzValueBar bar(0, 5, w, 10, &theme, 0, 50, 20);
        EXPECT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, s.get())) << w;
        EXPECT_EQ(w - 20, bar.trackLen);
        EXPECT_EQ(0, bar.fillLen);
        EXPECT_TRUE(bar.SendChildMessage(MSG_MOUSE_DOWN, Pt(10, 10), 1, s.get()));
        EXPECT_FALSE(bar.dragging) << w;
        EXPECT_FALSE(bar.SendChildMessage(MSG_MOUSE_MOVE, Pt(40, 10), 1, s.get()));
        EXPECT_EQ(20, bar.GetVal());
    }
}

// Bounds far apart: the products of the mapping do not overflow.
TEST(ValueBarDegenerate, WidestRangeMapsWithoutOverflow)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 140, 30);
    CUITheme theme = TestTheme();
    CUIHorzValueBar bar(0, 5, 120, 10, &theme, INT_MIN, INT_MAX, INT_MAX);
    ASSERT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(100, bar.fillLen);
    bar.SetVal(0);
    bar.SendChildMessage(MSG_UPDATE, 0, 0, s.get());
    EXPECT_EQ(50, bar.fillLen);  // 2^31 * 100 / (2^32 - 1), truncated
    ASSERT_TRUE(bar.SendMessage(MSG_MOUSE_DOWN, Pt(59, 10), 1, s.get()));
    ASSERT_TRUE(bar.dragging);
    bar.SendMessage(MSG_MOUSE_MOVE, Pt(500, 20), 1, s.get());
    EXPECT_EQ((int)(INT_MIN + 4294967295LL * 99 / 100), bar.GetVal());
    bar.SendMessage(MSG_MOUSE_MOVE, Pt(0, 20), 1, s.get());
    EXPECT_EQ(INT_MIN + 42949672, bar.GetVal());
}

} // namespace
