// The widgets that take no focus, the label and the progress bar, against
// plain models of their pixels on every main layout; how a screen passes
// over them (Tab, Shift+Tab, arrows, presses), hidden widgets, a widget that
// grabs the pointer, the wheel message, and focus links that name no slot.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// Each pixel test copies the surface, paints on the copy what a widget should produce, sends the
// widget its message and compares the two. The model must be copied before the widget draws, or
// its mistakes would end up in both pictures. The screen tests place widgets in slots, draw once
// so that the first focus is settled, then feed made-up events through Play and read back focus,
// clicks and cancellation. Parameterised suites repeat their cases for each surface layout, while
// input tests use a single one.
const RGB kWhite = {255, 255, 255};

// Fills a rectangle of the model with colour c, through SDL alone.
void ModelFill(SDL_Surface* s, int x, int y, int w, int h, RGB c)
{
    // SDL_FillRect writes the clipped rectangle back into its argument, hence the local copy.
    // Width and height go through an unsigned 16-bit cast, so callers must not pass negatives;
    // zero fills nothing, which the progress bar model relies on for empty and full bars.
    SDL_Rect r = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

class Label : public LayoutTest {};

// The label's lines as solid 4 x 8 blocks of a white font: a plain model of
// every pixel of the surface.
TEST_P(Label, LinesMatchAModelOfGlyphBlocks)
{
    // Each glyph is 4 wide, so "AB" is 8. In the 36-pixel text area of a 40-pixel label, centring
    // gives 12 + (36 - 8) / 2 = 26 and right alignment gives 12 + 36 - 8 = 40.
    struct Case {
        const char* text;
        int align;
        bool wrap;
        int w;
        // Spaces paint nothing, so a line with a gap needs two runs: in "A B" the second glyph
        // starts at 12 + 2 * 4 = 20. The unwrapped ten-letter row stops at the label's edge, 10 +
        // 16 = 26, leaving 14 pixels: three glyphs and half of a fourth.
        std::vector<std::vector<int>> blocks;  // x, y, w of each glyph run drawn
    };
    // The label sits at (10, 10), 24 pixels tall: lines at y 10, 18 and 26
    // (cut at 34); the text area is w - 4 wide from x 12.
    const Case cases[] = {
        {"AB\nC", ALIGN_LEFT, false, 40, {{12, 10, 8}, {12, 18, 4}}},
        {"AB", ALIGN_CENTER, false, 40, {{26, 10, 8}}},
        {"AB", ALIGN_RIGHT, false, 40, {{40, 10, 8}}},
        {"A B\n\nCD", ALIGN_LEFT, false, 40, {{12, 10, 4}, {20, 10, 4}, {12, 26, 8}}},
        // Wrapped at 12 pixels: "aaa bbb" is two lines, a long word is broken.
        {"aaa bbb", ALIGN_LEFT, true, 16, {{12, 10, 12}, {12, 18, 12}}},
        {"abcdefg", ALIGN_LEFT, true, 16, {{12, 10, 12}, {12, 18, 12}, {12, 26, 4}}},
        // Without wrap a long line is cut at the right edge of the label.
        {"abcdefghij", ALIGN_LEFT, false, 16, {{12, 10, 14}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WidgetStage st(GetParam(), 80, 50);
        SurfacePtr model = CopySurface(st.s());
        CUILabel label(10, 10, c.w, 24, &st.theme, &st.white.sprite, c.text, c.align);
        // The constructor takes no wrap argument, so the field has to be set before the first
        // draw.
        label.wrap = c.wrap;
        EXPECT_TRUE(label.SendMessage(MSG_DRAW, 0, 0, st.s()));
        for (const std::vector<int>& b : c.blocks) {
            // The model clips at the label's bottom, 10 + 24 = 34. A third line at y 26 ends
            // exactly there and keeps its full 8 rows.
            int h = 8;
            if (b[1] + h > 34)
                h = 34 - b[1];
            ModelFill(model.get(), b[0], b[1], b[2], h, kWhite);
        }
        // With no rectangle given the whole surface is compared, so a stray pixel outside the
        // label fails as well.
        EXPECT_EQ(0, CountDiffs(st.s(), model.get()));
    }
}

TEST_P(Label, NewTextPutsBackWhatLayBehind)
{
    WidgetStage st(GetParam(), 80, 40);
    // A patterned background shows whether the old pixels really came back; on a flat one, filling
    // with a single colour would pass too.
    FillPattern(st.s());
    SurfacePtr before = CopySurface(st.s());
    CUILabel label(10, 10, 50, 20, &st.theme, &st.white.sprite, "ABCDEF");
    label.SendMessage(MSG_DRAW, 0, 0, st.s());
    int p1, p2;
    // Message parameters are plain ints, so the text pointer travels split over the two of them.
    QEL_PackPointer("A", &p1, &p2);
    EXPECT_TRUE(label.SendMessage(MSG_SET_TEXT, p1, p2, st.s()));
    // The text shrinks from six glyphs to one, so x 16 to 35 must show the pattern again.
    SurfacePtr model = CopySurface(before.get());
    ModelFill(model.get(), 12, 10, 4, 8, kWhite);
    EXPECT_EQ(0, CountDiffs(st.s(), model.get()));
    // SetText gets no surface to paint on; the erasing is seen only after the MSG_UPDATE that
    // follows. Null text counts as no text.
    label.SetText(0);
    EXPECT_TRUE(label.SendMessage(MSG_UPDATE, 0, 0, st.s()));
    EXPECT_EQ(0, CountDiffs(st.s(), before.get()));
}

TEST_P(Label, BadInputDrawsNothingOrStaysInside)
{
    // Every seventh byte becomes a separator: a newline where the index also divides by 3 (0, 21,
    // 42), otherwise a space (7, 14). That gives six-letter words, three to a line, and far more
    // lines than the label can show.
    std::string huge(5000, 'x');
    for (int i = 0; i < 5000; i += 7)
        huge[i] = i % 3 ? ' ' : '\n';
    struct Case {
        const char* name;
        const char* text;
        bool font;
        int w, h;
        bool wrap;
    };
    const Case cases[] = {
        {"null text", 0, true, 40, 20, false},   {"empty text", "", true, 40, 20, false},
        {"null font", "abc", false, 40, 20, false}, {"zero width", "abc", true, 0, 20, true},
        {"negative size", "abc", true, -5, -8, false}, {"huge", huge.c_str(), true, 30, 20, false},
        {"huge wrapped", huge.c_str(), true, 30, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetStage st(GetParam(), 80, 40);
        FillPattern(st.s());
        SurfacePtr before = CopySurface(st.s());
        CUILabel label(10, 10, c.w, c.h, &st.theme, c.font ? &st.white.sprite : 0, c.text);
        label.wrap = c.wrap;
        label.SendMessage(MSG_DRAW, 0, 0, st.s());
        label.SendMessage(MSG_UPDATE, 0, 0, st.s());
        // Negative sizes count as zero, so the area exempt from the next comparison is then empty.
        const int w = c.w > 0 ? c.w : 0, h = c.h > 0 ? c.h : 0;
        EXPECT_EQ(0, CountDiffs(st.s(), before.get(), 10, 10, w, h));
        // Null is tested before the first character is read. These cases must leave even the
        // label's own rectangle untouched, whereas the huge texts may paint inside it.
        if (!c.text || !*c.text || !c.font || w == 0 || h == 0) {
            EXPECT_EQ(0, CountDiffs(st.s(), before.get()));
        }
    }
}

// This has its own suite name because googletest does not let plain TEST and TEST_P cases share
// one suite.
TEST(LabelInput, RefusesInputAndTakesNoFocus)
{
    WidgetStage st(Fmt::XRGB32, 40, 40);
    CUILabel label(0, 0, 40, 20, &st.theme, &st.white.sprite, "x");
    EXPECT_FALSE(label.takesFocus);
    const int msgs[] = {MSG_KEY_DOWN, MSG_CHAR, MSG_MOUSE_DOWN, MSG_MOUSE_UP, MSG_FOCUS,
                        MSG_UNFOCUS, MSG_MOUSE_ENTER, MSG_MOUSE_WHEEL};
    for (int m : msgs)
        EXPECT_FALSE(label.SendMessage(m, SDLK_RETURN, 0, st.s())) << m;
    EXPECT_FALSE(label.focused);
}

// The TEST_P bodies above run only through this instantiation, once per layout, with FormatName
// supplying the readable suffix.
INSTANTIATE_TEST_SUITE_P(Layouts, Label, ::testing::ValuesIn(MainFormats()), FormatName);

// ---- Progress bar -------------------------------------------------------------

class ProgressBar : public LayoutTest {};

// A 42 x 10 bar at (10, 10) has a 40 x 8 track; a vertical 10 x 42 one too.
TEST_P(ProgressBar, TrackAndFillMatchAModel)
{
    struct Case {
        int max, value;
        bool vertical;
        // Expected length is 40 * value / max, rounded down: 33 of 100 gives 13.2, so 13, and 1 of
        // 7 gives 5.7, so 5. Values outside the range are held to 0 or 40, and a maximum of zero
        // or less gives an empty bar.
        int filled;
    };
    const Case cases[] = {
        {100, 50, false, 20}, {100, 0, false, 0},   {100, 100, false, 40}, {100, 33, false, 13},
        {100, -5, false, 0},  {100, 150, false, 40}, {0, 10, false, 0},    {-3, 10, false, 0},
        {100, 50, true, 20},  {7, 1, true, 5},       {100, 100, true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " " << c.value << " " << c.vertical);
        WidgetStage st(GetParam(), 70, 70);
        const int w = c.vertical ? 10 : 42, h = c.vertical ? 42 : 10;
        FillPattern(st.s());
        SurfacePtr model = CopySurface(st.s());
        CUIProgressBar bar(10, 10, w, h, &st.theme, c.max, c.vertical);
        bar.SetValue(c.value);
        EXPECT_EQ(c.filled, bar.FilledLength());
        EXPECT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, st.s()));
        const RGB fill = Of(st.theme.hiliteMiddle), face = Of(st.theme.faceColor);
        if (c.vertical) {
            // A vertical bar fills from the bottom up. For 1 of 7 the face colour takes 35 rows
            // from y 11, and the fill takes the last 5 from y 46.
            ModelFill(model.get(), 11, 11, 8, 40 - c.filled, face);
            ModelFill(model.get(), 11, 11 + 40 - c.filled, 8, c.filled, fill);
        } else {
            ModelFill(model.get(), 11, 11, c.filled, 8, fill);
            ModelFill(model.get(), 11 + c.filled, 11, 40 - c.filled, 8, face);
        }
        EXPECT_EQ(0, CountDiffs(st.s(), model.get(), 10, 10, w, h));  // nothing outside
        // The track is the widget less a one-pixel border on each side. The border is left out of
        // the model and checked by its look instead.
        EXPECT_EQ(0, DiffsIn(st.s(), model.get(), 11, 11, w - 2, h - 2));
        EXPECT_EQ(LOOK_SUNKEN, LookOf(st.s(), st.theme, 10, 10, w));
    }
}

TEST_P(ProgressBar, UpdateRedrawsOnlyTheTrack)
{
    WidgetStage st(GetParam(), 70, 30);
    FillPattern(st.s());
    SurfacePtr before = CopySurface(st.s());
    CUIProgressBar bar(10, 10, 42, 10, &st.theme, 10);
    bar.SendMessage(MSG_DRAW, 0, 0, st.s());
    // This second snapshot, taken after the full draw, includes the border, so the later
    // comparison shows that an update leaves the border alone.
    SurfacePtr drawn = CopySurface(st.s());
    EXPECT_EQ(0, CountDiffs(st.s(), before.get(), 10, 10, 42, 10));
    bar.SetValue(10);
    EXPECT_TRUE(bar.SendMessage(MSG_UPDATE, 0, 0, st.s()));
    EXPECT_EQ(0, CountDiffs(st.s(), drawn.get(), 11, 11, 40, 8));
    // At 10 of 10 the fill must cover all 320 track pixels, with no face colour left.
    EXPECT_EQ(40 * 8, CountColour(st.s(), 11, 11, 40, 8, Of(st.theme.hiliteMiddle)));
    bar.value = 12345;  // set by hand past the maximum: drawn full
    bar.SendMessage(MSG_UPDATE, 0, 0, st.s());
    EXPECT_EQ(40 * 8, CountColour(st.s(), 11, 11, 40, 8, Of(st.theme.hiliteMiddle)));
}

TEST_P(ProgressBar, NoOrNegativeSizeDrawsNothing)
{
    // The first three sizes have no area, so nothing at all may change. 2 x 2 leaves no room for a
    // track and 1 x 30 is narrower than its two borders; those two may paint, but only within
    // their own rectangle.
    const int sizes[][2] = {{0, 10}, {10, 0}, {-4, 10}, {2, 2}, {1, 30}};
    for (const auto& sz : sizes) {
        WidgetStage st(GetParam(), 40, 40);
        FillPattern(st.s());
        SurfacePtr before = CopySurface(st.s());
        CUIProgressBar bar(10, 10, sz[0], sz[1], &st.theme, 10);
        bar.SetValue(5);
        bar.SendMessage(MSG_DRAW, 0, 0, st.s());
        EXPECT_EQ(0, CountDiffs(st.s(), before.get(), 10, 10, sz[0] > 0 ? sz[0] : 0,
                                sz[1] > 0 ? sz[1] : 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ProgressBar, ::testing::ValuesIn(MainFormats()), FormatName);

TEST(ProgressBarInput, RefusesInputAndTakesNoFocus)
{
    WidgetStage st(Fmt::XRGB32, 40, 40);
    CUIProgressBar bar(0, 0, 40, 10, &st.theme, 10);
    EXPECT_FALSE(bar.takesFocus);
    for (int m : {MSG_KEY_DOWN, MSG_CHAR, MSG_MOUSE_DOWN, MSG_FOCUS, MSG_MOUSE_WHEEL})
        EXPECT_FALSE(bar.SendMessage(m, SDLK_RIGHT, 0, st.s())) << m;
}

// ---- How a screen treats widgets that take no focus ---------------------------

// A column: button 0, label 1, button 2, progress bar 3, button 4, each 20
// tall, at y 10, 40, 70, 100, 130.
class NoFocusScreen : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so st has to stay declared ahead of the
    // widgets, which take the addresses of its theme and font.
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
    // SDL's key state array is shared by the whole process. Clearing Shift here works even after a
    // failed assertion; left set, it would turn Tab into Shift+Tab in later tests.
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
    // Tab visits the three buttons and wraps from the last slot back to the first.
    const int forward[] = {2, 4, 0};
    for (int want : forward) {
        Play(screen, st.s(), {KeyEvent(SDLK_TAB, 9)});
        EXPECT_EQ(want, screen.focus);
    }
    // The screen reads Shift from the key state array, so the test sets it there and the Tab
    // events stay the same.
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
    // Arrows do not wrap as Tab does: with nothing focusable below slot 4, the focus stays.
    Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
    EXPECT_EQ(4, screen.focus);
    Play(screen, st.s(), {KeyEvent(SDLK_UP), KeyEvent(SDLK_UP)});
    EXPECT_EQ(0, screen.focus);
}

TEST_F(NoFocusScreen, APressOnOneKeepsTheFocusAndSendsNothing)
{
    screen.DrawScreen(st.s());
    // Focus is moved off slot 0 first, so a press that wrongly reset it to the start would be
    // noticed.
    Play(screen, st.s(), {KeyEvent(SDLK_TAB, 9)});
    ASSERT_EQ(2, screen.focus);
    SurfacePtr before = CopySurface(st.s());
    // The two points lie inside the label (y 40 to 59) and the bar (y 100 to 119). Afterwards the
    // whole surface must be unchanged, so not even a redraw with different pixels is allowed.
    Play(screen, st.s(), Click(50, 50));
    Play(screen, st.s(), Click(50, 110));
    EXPECT_EQ(2, screen.focus);
    EXPECT_EQ(-1, screen.GetClicked());
    EXPECT_EQ(0, CountDiffs(st.s(), before.get()));
}

TEST_F(NoFocusScreen, TheFirstFocusSkipsLeadingOnes)
{
    // Slot numbers belong to the screen, not the widget, so the fixture's widgets can be reused
    // here in another order.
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
    // The button's rectangle is widened by one pixel on each side to catch a frame drawn around
    // it. The neighbours end at y 59 and start at y 100, so they cannot disturb the count.
    EXPECT_EQ(0, DiffsIn(st.s(), before.get(), 9, 69, 82, 22));
    EXPECT_EQ(-1, screen.GetMouseOverWidget(50, 80));
    // With slot 2 hidden, Tab goes from 0 straight to 4, and Up later makes the same jump back.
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
    // The screen reads this table in place, which is how the edits to links[0] below take effect.
    // The vector must therefore not be resized while the screen uses it.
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
        // Each case has to start from slot 0, since an earlier one may have moved the focus to 2
        // or 4.
        screen.focus = 0;
        links[0].down = c.down;
        Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
        EXPECT_EQ(c.want, screen.focus);
    }
}

// ---- The pointer grab and the wheel, seen by a recording widget ---------------

class Grabbing : public CUIObject {
public:
    Grabbing(int x_, int y_, int w_, int h_)
    {
        x = x_;
        y = y_;
        w = w_;
        h = h_;
    }
    bool SendMessage(int msg, int p1, int p2, SDL_Surface*) override
    {
        // Logging comes before the answer, so refused messages are recorded too.
        log.push_back({msg, p1, p2});
        if (msg == MSG_MOUSE_WHEEL)
            return wheel;
        // Accepts everything except key presses other than Escape; the wheel's answer is set by
        // each test.
        return msg != MSG_KEY_DOWN || p1 == SDLK_ESCAPE;
    }
    std::vector<std::vector<int>> log;
    bool wheel = false;
    // Compares only the first number of each entry, the message code; the two parameters follow
    // it.
    int Count(int msg) const
    {
        int n = 0;
        for (const auto& m : log)
            n += m[0] == msg;
        return n;
    }
};

TEST(ScreenPointer, AGrabbingWidgetGetsEveryPointerMessageAndKeepsEscape)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 100, 100);
    Grabbing a(10, 10, 20, 20), b(50, 50, 20, 20);
    CUIScreen screen(2);
    screen.widgets[0] = &a;
    screen.widgets[1] = &b;
    screen.DrawScreen(s.get());
    a.grabsPointer = true;
    // Drops what the first draw sent, so the counts below cover the grab alone.
    a.log.clear();
    // The pointer is over b throughout, yet the move, press and release must all reach a.
    Play(screen, s.get(), Then({MotionEvent(60, 60)}, Click(60, 60)));
    EXPECT_EQ(0, screen.focus);
    EXPECT_EQ(-1, screen.GetClicked());
    EXPECT_EQ(1, a.Count(MSG_MOUSE_DOWN));
    EXPECT_EQ(1, a.Count(MSG_MOUSE_UP));
    EXPECT_EQ(1, a.Count(MSG_MOUSE_MOVE));
    EXPECT_TRUE(b.log.size() == 1);  // its MSG_DRAW only
    Play(screen, s.get(), {KeyEvent(SDLK_ESCAPE, 27)});
    EXPECT_FALSE(screen.GetCancelled());
    // The widget still answers true to Escape, so the grab flag alone decides whether the screen
    // is cancelled.
    a.grabsPointer = false;
    Play(screen, s.get(), {KeyEvent(SDLK_ESCAPE, 27)});
    EXPECT_TRUE(screen.GetCancelled());
}

TEST(ScreenPointer, TheWheelIsOfferedFirstAndOtherwiseGoesOnAsBefore)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 100, 100);
    Grabbing a(10, 10, 20, 20), b(50, 50, 20, 20);
    CUIScreen screen(2);
    screen.widgets[0] = &a;
    screen.widgets[1] = &b;
    screen.DrawScreen(s.get());
    b.wheel = true;
    // SDL 1.2 reports the wheel as mouse button presses, which is why an unused turn can go on as
    // an ordinary press.
    Play(screen, s.get(), {ButtonEvent(true, 60, 60, SDL_BUTTON_WHEELDOWN)});
    EXPECT_EQ(0, screen.focus);  // used: no focus change, no press
    EXPECT_EQ(0, b.Count(MSG_MOUSE_DOWN));
    // This must be an ASSERT, because reading back() from an empty log would be undefined.
    ASSERT_EQ(1, b.Count(MSG_MOUSE_WHEEL));
    // The third number is the second parameter, the direction: 1 for down and -1 for up. Since it
    // is read from the last entry, it also shows that no other message followed the wheel.
    EXPECT_EQ(1, b.log.back()[2]);
    Play(screen, s.get(), {ButtonEvent(true, 60, 60, SDL_BUTTON_WHEELUP)});
    EXPECT_EQ(-1, b.log.back()[2]);
    b.wheel = false;
    Play(screen, s.get(), {ButtonEvent(true, 60, 60, SDL_BUTTON_WHEELUP)});
    EXPECT_EQ(1, screen.focus);  // not used: a press as before
    EXPECT_EQ(1, b.Count(MSG_MOUSE_DOWN));
}

} // namespace
