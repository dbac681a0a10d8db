// The check box: what it draws on every main layout, bad sizes and captions
// kept inside, and on a screen fed with pushed events its keys, confirm keys,
// gamepad, clicks and hover.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

class CheckBox : public LayoutTest {};

// A 16-pixel square at (10, 10): frame, interior 14 x 14 at (11, 11), the
// tick within the 12 x 12 at (12, 12), the caption from x 30, centred on the
// square's height (y 14).
TEST_P(CheckBox, SquareTickAndCaption)
{
    WidgetStage st(GetParam(), 100, 40);
    SurfacePtr before = CopySurface(st.s());
    CUICheckBox box(10, 10, 60, 16, &st.theme, &st.white.sprite, "ab");
    EXPECT_TRUE(box.SendMessage(MSG_DRAW, 0, 0, st.s()));
    EXPECT_EQ(LOOK_SUNKEN, LookOf(st.s(), st.theme, 10, 10, 16));
    const RGB face = Of(st.theme.faceColor), tick = Of(st.theme.hiliteFirst);
    EXPECT_EQ(14 * 14, CountColour(st.s(), 11, 11, 14, 14, face));
    EXPECT_EQ(8 * 8, CountColour(st.s(), 30, 14, 8, 8, kWhite));
    EXPECT_EQ(0, CountDiffs(st.s(), before.get(), 10, 10, 60, 16));

    box.checked = true;
    SurfacePtr unchecked = CopySurface(st.s());
    EXPECT_TRUE(box.SendMessage(MSG_UPDATE, 0, 0, st.s()));
    // The tick only in the inner 12 x 12, on each of its 12 columns, two
    // pixels a column; the knee is the lowest point, a third of the way in.
    EXPECT_EQ(0, CountDiffs(st.s(), unchecked.get(), 12, 12, 12, 12));
    EXPECT_EQ(24, CountColour(st.s(), 12, 12, 12, 12, tick));
    for (int col = 0; col < 12; ++col)
        EXPECT_EQ(2, CountColour(st.s(), 12 + col, 12, 1, 12, tick)) << col;
    EXPECT_EQ(Stored(st.s(), tick.r, tick.g, tick.b), RawRGB(st.s(), 12 + 4, 12 + 10));
    EXPECT_EQ(Stored(st.s(), tick.r, tick.g, tick.b), RawRGB(st.s(), 12 + 11, 12));
    box.checked = false;
    box.SendMessage(MSG_UPDATE, 0, 0, st.s());
    EXPECT_EQ(0, CountDiffs(st.s(), unchecked.get()));
}

TEST_P(CheckBox, BadSizesAndCaptionsStayInside)
{
    struct Case {
        int w, h;
        const char* caption;
        bool font;
    };
    const std::string longCaption(400, 'w');
    const Case cases[] = {{60, 16, longCaption.c_str(), true}, {8, 16, "abc", true},
                          {60, 2, "abc", true},   {0, 16, "abc", true},
                          {-3, -3, "abc", true},  {60, 16, 0, true},
                          {60, 16, "abc", false}};
    for (const Case& c : cases) {
        WidgetStage st(GetParam(), 100, 40);
        FillPattern(st.s());
        SurfacePtr before = CopySurface(st.s());
        CUICheckBox box(10, 10, c.w, c.h, &st.theme, c.font ? &st.white.sprite : 0, c.caption,
                        true);
        box.SendMessage(MSG_DRAW, 0, 0, st.s());
        box.SendMessage(MSG_MOUSE_ENTER, 0, 0, st.s());
        box.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, st.s());
        EXPECT_EQ(0, CountDiffs(st.s(), before.get(), 10, 10, c.w > 0 ? c.w : 0,
                                c.h > 0 ? c.h : 0))
            << c.w << "x" << c.h;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, CheckBox, ::testing::ValuesIn(MainFormats()), FormatName);

// A check box between two buttons on a screen.
class CheckBoxScreen : public ::testing::Test {
protected:
    CheckBoxScreen()
        : st(Fmt::XRGB32, 120, 100), screen(3),
          b0(10, 10, 80, 20, &st.theme, &st.white.sprite, "A", true),
          box(10, 40, 80, 16, &st.theme, &st.white.sprite, "check"),
          b2(10, 70, 80, 20, &st.theme, &st.white.sprite, "B", true)
    {
        screen.widgets[0] = &b0;
        screen.widgets[1] = &box;
        screen.widgets[2] = &b2;
        screen.DrawScreen(st.s());
        Play(screen, st.s(), {KeyEvent(SDLK_TAB, 9)});
    }

    WidgetStage st;
    CUIScreen screen;
    CUINormalButton b0;
    CUICheckBox box;
    CUINormalButton b2;
};

TEST_F(CheckBoxScreen, ReturnConfirmKeysGamepadAndClicksFlipIt)
{
    ASSERT_EQ(1, screen.focus);
    screen.confirmKeys[0] = SDLK_SPACE;
    screen.gamepad.enabled = true;
    struct Step {
        const char* name;
        std::vector<SDL_Event> events;
        int clicked;
    };
    const Step steps[] = {
        {"Return", {KeyEvent(SDLK_RETURN, 13)}, -1},
        {"confirm key", {KeyEvent(SDLK_SPACE, ' ')}, -1},
        {"gamepad confirm", {JoyButtonEvent(0)}, -1},
        {"click", Click(30, 48), 1},
    };
    // Return and what acts as it flip it and report no click; a click (a
    // press and release on it) flips it and reports one.
    bool want = false;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Play(screen, st.s(), step.events);
        want = !want;
        EXPECT_EQ(want, box.checked);
        EXPECT_EQ(step.clicked, screen.GetClicked());
        EXPECT_EQ(1, screen.focus);
    }
    // Other keys leave it, and directional focus walks on from it.
    screen.directionalFocus = true;
    Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
    EXPECT_EQ(want, box.checked);
    EXPECT_EQ(2, screen.focus);
}

TEST_F(CheckBoxScreen, ThePointerHighlightsTheSquare)
{
    Play(screen, st.s(), {MotionEvent(30, 48)});
    EXPECT_EQ(LOOK_HOVERED, LookOf(st.s(), st.theme, 10, 40, 16));
    Play(screen, st.s(), {MotionEvent(100, 95)});
    EXPECT_EQ(LOOK_SUNKEN, LookOf(st.s(), st.theme, 10, 40, 16));
}

} // namespace
