// How a screen treats widgets that take no focus (a label and a progress bar
// between buttons): Tab, Shift+Tab, arrows and presses pass over them, the
// first focus skips them, hidden widgets are not drawn, hit or focused, and
// focus links that name no slot or such a widget keep the focus.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// A column: button 0, label 1, button 2, progress bar 3, button 4, each 20
// tall, at y 10, 40, 70, 100, 130.
class NoFocusScreen : public ::testing::Test {
protected:
    NoFocusScreen()
        : st(Fmt::XRGB32, 120, 170), screen(5),
          b0(10, 10, 80, 20, &st.theme, &st.white.sprite, "A", true),
          label(10, 40, 80, 20, &st.theme, &st.white.sprite, "label"),
          b2(10, 70, 80, 20, &st.theme, &st.white.sprite, "B", true),
          bar(10, 100, 80, 20, &st.theme, 10),
          b4(10, 130, 80, 20, &st.theme, &st.white.sprite, "C", true)
    {
        screen.widgets[0] = &b0;
        screen.widgets[1] = &label;
        screen.widgets[2] = &b2;
        screen.widgets[3] = &bar;
        screen.widgets[4] = &b4;
    }
    void TearDown() override { SDL_GetKeyState(0)[SDLK_LSHIFT] = 0; }

    WidgetStage st;
    CUIScreen screen;
    CUINormalButton b0;
    CUILabel label;
    CUINormalButton b2;
    CUIProgressBar bar;
    CUINormalButton b4;
};

TEST_F(NoFocusScreen, TabAndShiftTabPassOver)
{
    screen.DrawScreen(st.s());
    EXPECT_EQ(0, screen.focus);
    const int forward[] = {2, 4, 0};
    for (int want : forward) {
        Play(screen, st.s(), {KeyEvent(SDLK_TAB, 9)});
        EXPECT_EQ(want, screen.focus);
    }
    SDL_GetKeyState(0)[SDLK_LSHIFT] = 1;
    const int back[] = {4, 2, 0};
    for (int want : back) {
        Play(screen, st.s(), {KeyEvent(SDLK_TAB, 9)});
        EXPECT_EQ(want, screen.focus);
    }
    EXPECT_FALSE(label.focused);
    EXPECT_FALSE(bar.focused);
}

TEST_F(NoFocusScreen, ArrowsPassOverWithDirectionalFocus)
{
    screen.directionalFocus = true;
    screen.DrawScreen(st.s());
    Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
    EXPECT_EQ(2, screen.focus);
    Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
    EXPECT_EQ(4, screen.focus);
    Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
    EXPECT_EQ(4, screen.focus);
    Play(screen, st.s(), {KeyEvent(SDLK_UP), KeyEvent(SDLK_UP)});
    EXPECT_EQ(0, screen.focus);
}

TEST_F(NoFocusScreen, APressOnOneKeepsTheFocusAndSendsNothing)
{
    screen.DrawScreen(st.s());
    Play(screen, st.s(), {KeyEvent(SDLK_TAB, 9)});
    ASSERT_EQ(2, screen.focus);
    SurfacePtr before = CopySurface(st.s());
    Play(screen, st.s(), Click(50, 50));
    Play(screen, st.s(), Click(50, 110));
    EXPECT_EQ(2, screen.focus);
    EXPECT_EQ(-1, screen.GetClicked());
    EXPECT_EQ(0, CountDiffs(st.s(), before.get()));
}

TEST_F(NoFocusScreen, TheFirstFocusSkipsLeadingOnes)
{
    CUIScreen s(3);
    s.widgets[0] = &label;
    s.widgets[1] = &bar;
    s.widgets[2] = &b2;
    s.DrawScreen(st.s());
    EXPECT_EQ(2, s.focus);
    EXPECT_TRUE(b2.focused);
    // A screen of nothing focusable keeps slot 0 and Tab goes nowhere.
    CUIScreen none(2);
    none.widgets[0] = &label;
    none.widgets[1] = &bar;
    none.DrawScreen(st.s());
    Play(none, st.s(), {KeyEvent(SDLK_TAB, 9)});
    EXPECT_EQ(0, none.focus);
    EXPECT_FALSE(label.focused);
}

TEST_F(NoFocusScreen, HiddenWidgetsAreNotDrawnHitOrFocused)
{
    b2.visible = false;
    FillPattern(st.s());
    SurfacePtr before = CopySurface(st.s());
    screen.DrawScreen(st.s());
    EXPECT_EQ(0, DiffsIn(st.s(), before.get(), 9, 69, 82, 22));
    EXPECT_EQ(-1, screen.GetMouseOverWidget(50, 80));
    Play(screen, st.s(), {KeyEvent(SDLK_TAB, 9)});
    EXPECT_EQ(4, screen.focus);
    screen.directionalFocus = true;
    Play(screen, st.s(), {KeyEvent(SDLK_UP)});
    EXPECT_EQ(0, screen.focus);
}

TEST_F(NoFocusScreen, LinksToNoSlotOrToAnUnfocusableWidgetKeepTheFocus)
{
    std::vector<QEL_FocusLinks> links(5, QEL_FocusLinks{QEL_LINK_RULE, QEL_LINK_RULE,
                                                        QEL_LINK_RULE, QEL_LINK_RULE});
    screen.focusLinks = links.data();
    screen.directionalFocus = true;
    screen.DrawScreen(st.s());
    struct Case {
        int down;
        int want;
    };
    // Down from slot 0: the rule goes to 2; -3 and -100 name no slot, 1 takes
    // no focus, 9 is off the table: all keep it.
    const Case cases[] = {{QEL_LINK_RULE, 2}, {-3, 0}, {-100, 0}, {1, 0}, {9, 0}, {4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.down);
        screen.focus = 0;
        links[0].down = c.down;
        Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
        EXPECT_EQ(c.want, screen.focus);
    }
}

} // namespace
