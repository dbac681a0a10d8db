// The radio group, in a column and in a row: its marks and captions on every
// main layout, bad captions and counts kept inside, the arrows along it, the
// clicks, Return and the gamepad's hat through a screen fed with pushed
// events, and choices out of range refused.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

const char* const kOptions[] = {"one", "two", "three"};

struct Orientation {
    const char* name;
    bool column;
    int w, h;          // the group at (10, 10)
    int cellW, cellH;  // each of the three cells
    SDLKey back, ahead, across;
};
const Orientation kOrientations[] = {
    {"column", true, 80, 48, 80, 16, SDLK_UP, SDLK_DOWN, SDLK_RIGHT},
    {"row", false, 120, 16, 40, 16, SDLK_LEFT, SDLK_RIGHT, SDLK_DOWN},
};

// Option i's cell's top-left corner.
void CellCorner(const Orientation& o, int i, int* x, int* y)
{
    *x = 10 + (o.column ? 0 : i * o.cellW);
    *y = 10 + (o.column ? i * o.cellH : 0);
}

class RadioGroup : public LayoutTest {};

// Each mark is a round 16 x 16 shape at the cell's left: its corners keep
// what lay behind, its rim is normalFirst, its middle the face or, for the
// chosen option, hiliteFirst; the caption starts 4 pixels right of it.
TEST_P(RadioGroup, MarksAndCaptionsInEachCell)
{
    for (const Orientation& o : kOrientations) {
        SCOPED_TRACE(o.name);
        WidgetStage st(GetParam(), 150, 70);
        SurfacePtr before = CopySurface(st.s());
        CUIRadioGroup group(10, 10, o.w, o.h, &st.theme, &st.white.sprite, kOptions, 3, o.column);
        group.SetSelected(1);
        EXPECT_TRUE(group.SendMessage(MSG_DRAW, 0, 0, st.s()));
        const RGB back = Stored(st.s(), kWidgetBackground.r, kWidgetBackground.g,
                                kWidgetBackground.b);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            int cx, cy;
            CellCorner(o, i, &cx, &cy);
            EXPECT_EQ(back, RawRGB(st.s(), cx, cy));
            EXPECT_EQ(back, RawRGB(st.s(), cx + 15, cy + 15));
            EXPECT_EQ(Stored(st.s(), Of(st.theme.normalFirst).r, Of(st.theme.normalFirst).g,
                             Of(st.theme.normalFirst).b),
                      RawRGB(st.s(), cx + 8, cy));
            const RGB middle = i == 1 ? Of(st.theme.hiliteFirst) : Of(st.theme.faceColor);
            EXPECT_EQ(16, CountColour(st.s(), cx + 6, cy + 6, 4, 4, middle));
            EXPECT_EQ(8 * 8, CountColour(st.s(), cx + 20, cy + 4, 8, 8, kWhite));
        }
        EXPECT_EQ(0, CountDiffs(st.s(), before.get(), 10, 10, o.w, o.h));
    }
}

TEST_P(RadioGroup, LongCaptionsAndBadCountsStayInside)
{
    const std::string huge(300, 'm');
    const char* const longOnes[] = {huge.c_str(), 0, huge.c_str()};
    struct Case {
        const char* name;
        const char* const* captions;
        int count, w, h;
    };
    const Case cases[] = {
        {"long", longOnes, 3, 60, 48}, {"null captions", 0, 3, 60, 48},
        {"no options", kOptions, 0, 60, 48}, {"negative count", kOptions, -4, 60, 48},
        {"more options than pixels", longOnes, 3, 60, 2}, {"no size", kOptions, 3, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetStage st(GetParam(), 100, 80);
        FillPattern(st.s());
        SurfacePtr before = CopySurface(st.s());
        CUIRadioGroup group(10, 10, c.w, c.h, &st.theme, &st.white.sprite, c.captions, c.count);
        group.SendMessage(MSG_DRAW, 0, 0, st.s());
        group.SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, st.s());
        group.SendMessage(MSG_MOUSE_DOWN, Pt(20, 20), 1, st.s());
        EXPECT_EQ(0, CountDiffs(st.s(), before.get(), 10, 10, c.w > 0 ? c.w : 0,
                                c.h > 0 ? c.h : 0));
        if (c.count <= 0) {
            EXPECT_EQ(-1, group.GetSelected());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RadioGroup, ::testing::ValuesIn(MainFormats()), FormatName);

TEST(RadioGroupScreen, ArrowsAlongMoveTheChoiceAndLeaveAtTheEnds)
{
    for (const Orientation& o : kOrientations) {
        SCOPED_TRACE(o.name);
        WidgetStage st(Fmt::XRGB32, 200, 120);
        // A button before the group and one after it, along the group's axis.
        const int bx = o.column ? 10 : 140, by = o.column ? 70 : 10;
        CUINormalButton before(o.column ? 10 : 0, o.column ? 0 : 10, 8, 8, &st.theme,
                               &st.white.sprite, "", false);
        CUIRadioGroup group(10, 10, o.w, o.h, &st.theme, &st.white.sprite, kOptions, 3, o.column);
        CUINormalButton after(bx, by, 40, 16, &st.theme, &st.white.sprite, "x", false);
        CUIScreen screen(3);
        screen.widgets[0] = &group;
        screen.widgets[1] = &before;
        screen.widgets[2] = &after;
        screen.directionalFocus = true;
        screen.DrawScreen(st.s());
        ASSERT_EQ(0, screen.focus);

        Play(screen, st.s(), {KeyEvent(o.ahead)});
        EXPECT_EQ(1, group.GetSelected());
        Play(screen, st.s(), {KeyEvent(o.ahead)});
        EXPECT_EQ(2, group.GetSelected());
        EXPECT_EQ(0, screen.focus);
        Play(screen, st.s(), {KeyEvent(o.ahead)});  // past the end: the focus leaves
        EXPECT_EQ(2, group.GetSelected());
        EXPECT_EQ(2, screen.focus);
        Play(screen, st.s(), {KeyEvent(o.back)});  // from the button back onto the group
        EXPECT_EQ(0, screen.focus);
        Play(screen, st.s(), {KeyEvent(o.back), KeyEvent(o.back)});
        EXPECT_EQ(0, group.GetSelected());
        Play(screen, st.s(), {KeyEvent(o.back)});
        EXPECT_EQ(1, screen.focus);
        EXPECT_EQ(0, group.GetSelected());

        // Clicks choose the cell under the pointer; Return is the screen's click.
        screen.focus = 0;
        int cx, cy;
        CellCorner(o, 2, &cx, &cy);
        Play(screen, st.s(), Click(cx + 5, cy + 5));
        EXPECT_EQ(2, group.GetSelected());
        Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13)});
        EXPECT_EQ(0, screen.GetClicked());
        EXPECT_EQ(2, group.GetSelected());
        // The gamepad's hat presses the arrows.
        screen.gamepad.enabled = true;
        Play(screen, st.s(),
             {HatEvent(o.column ? SDL_HAT_UP : SDL_HAT_LEFT), HatEvent(SDL_HAT_CENTERED)});
        EXPECT_EQ(1, group.GetSelected());
    }
}

TEST(RadioGroupInput, SetSelectedRefusesIndexesOutOfRange)
{
    CUIRadioGroup group(0, 0, 10, 30, 0, 0, kOptions, 3);
    for (int bad : {-1, 3, 1000})
        group.SetSelected(bad);
    EXPECT_EQ(0, group.GetSelected());
    group.SetSelected(2);
    EXPECT_EQ(2, group.GetSelected());
}

} // namespace
