// The widgets that choose: the check box, the radio group and the drop-down
// list. What they draw on every main layout, their keys, clicks, confirm
// keys and gamepad through a screen fed with pushed events, the drop-down's
// open list put back pixel for pixel, and bad input.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

const RGB kWhite = {255, 255, 255};

// ---- Check box ------------------------------------------------------------------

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

// ---- Radio group ----------------------------------------------------------------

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
// what lay behind, its rim is normalLast, its middle the face or, for the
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
            EXPECT_EQ(Stored(st.s(), Of(st.theme.normalLast).r, Of(st.theme.normalLast).g,
                             Of(st.theme.normalLast).b),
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

// ---- Drop-down list ---------------------------------------------------------------

const char* const kFruits[] = {"apple", "banana", "cherry", "date", "elder", "fig", "grape",
                               "kiwi"};

// A List of the first n fruits, in order.
struct Fruits {
    explicit Fruits(int n)
    {
        for (int i = n - 1; i >= 0; --i)
            list.AddElement((void*)kFruits[i]);
    }
    List list;
};

// The drop-down used throughout: 80 x 12 at (10, y), rows 10 tall, four at
// most, a scroll bar 12 wide; a button to its right and one below it.
class DropDown : public ::testing::TestWithParam<Fmt> {
protected:
    DropDown(int y = 10)
        : st(GetParam(), 160, 120), fruits(8), screen(3),
          drop(10, y, 80, 12, &st.theme, &st.coded.sprite, &fruits.list, 4, 12),
          right(100, y, 40, 12, &st.theme, &st.white.sprite, "R", true),
          below(10, y > 60 ? y - 60 : y + 60, 80, 12, &st.theme, &st.white.sprite, "B", true)
    {
        FillPattern(st.s());
        screen.widgets[0] = &drop;
        screen.widgets[1] = &right;
        screen.widgets[2] = &below;
        screen.DrawScreen(st.s());
    }
    // The string the closed box shows (on layouts of 24 bits and more).
    std::string Shown() { return ReadText(st.s(), drop.x + 2, drop.y + 2); }

    WidgetStage st;
    Fruits fruits;
    CUIScreen screen;
    CUIDropDownList drop;
    CUINormalButton right;
    CUINormalButton below;
};

TEST_P(DropDown, EveryWayOfClosingPutsBackWhatTheListCovered)
{
    struct Case {
        const char* name;
        std::vector<SDL_Event> open, close;
        int chosen;
    };
    const Case cases[] = {
        {"Escape", {KeyEvent(SDLK_RETURN, 13)}, {KeyEvent(SDLK_DOWN), KeyEvent(SDLK_ESCAPE, 27)}, 0},
        {"click outside", Click(30, 16), Click(150, 110), 0},
        {"click on the box", Click(30, 16), Click(30, 16), 0},
        {"Tab", {KeyEvent(SDLK_RETURN, 13)}, {KeyEvent(SDLK_TAB, 9)}, 0},
        {"Return", {KeyEvent(SDLK_RETURN, 13)}, {KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN, 13)}, 1},
        {"click on a row", Click(30, 16), Click(50, 22 + 1 + 2 * 10 + 4), 2},
        {"wheel then Return", {KeyEvent(SDLK_RETURN, 13)},
         {ButtonEvent(true, 50, 30, SDL_BUTTON_WHEELDOWN), KeyEvent(SDLK_RETURN, 13)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.focus = 0;
        drop.SetSelected(0);
        screen.DrawScreen(st.s());
        SurfacePtr before = CopySurface(st.s());
        Play(screen, st.s(), c.open);
        ASSERT_TRUE(drop.IsOpen());
        EXPECT_TRUE(drop.grabsPointer);
        // Below the box: 4 rows and the frame, with a scroll bar.
        EXPECT_EQ(22, drop.popup->y);
        EXPECT_EQ(42, drop.popup->h);
        EXPECT_EQ(12, drop.popup->scrollBarWidth);
        EXPECT_GT(DiffsIn(st.s(), before.get(), 10, 22, 80, 42), 0);
        Play(screen, st.s(), c.close);
        EXPECT_FALSE(drop.IsOpen());
        EXPECT_FALSE(drop.grabsPointer);
        EXPECT_FALSE(screen.GetCancelled());
        EXPECT_EQ(c.chosen, drop.GetSelected());
        // Everything but the box itself (its shown string) and the focus
        // frames is as it was.
        EXPECT_EQ(0, DiffsIn(st.s(), before.get(), 0, 23, 160, 97));
        if (c.chosen == 0 && screen.focus == 0) {
            EXPECT_EQ(0, CountDiffs(st.s(), before.get()));
        }
    }
}

TEST_P(DropDown, AFocusedBoxReachedByTheMouseFromAnotherWidget)
{
    // The press that opens it also moves the focus to it; a later press on
    // another widget closes the list first and then moves the focus there.
    screen.focus = 2;
    screen.DrawScreen(st.s());
    SurfacePtr before = CopySurface(st.s());
    Play(screen, st.s(), Click(30, 16));
    EXPECT_EQ(0, screen.focus);
    ASSERT_TRUE(drop.IsOpen());
    Play(screen, st.s(), Click(120, 16));  // on the right button: closes only
    EXPECT_FALSE(drop.IsOpen());
    EXPECT_EQ(0, screen.focus);
    // As it was but for the focus frames, which moved from below to the box.
    EXPECT_EQ(0, DiffsIn(st.s(), before.get(), 0, 23, 160, 45));
}

INSTANTIATE_TEST_SUITE_P(Layouts, DropDown, ::testing::ValuesIn(MainFormats()), FormatName);

// The same box near the bottom of the surface: the list opens above it.
class DropDownLow : public DropDown {
protected:
    DropDownLow() : DropDown(100) {}
};

TEST_P(DropDownLow, OpensAboveWhenItDoesNotFitBelow)
{
    SurfacePtr before = CopySurface(st.s());
    Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13)});
    ASSERT_TRUE(drop.IsOpen());
    EXPECT_EQ(100 - 42, drop.popup->y);
    EXPECT_EQ(0, DiffsIn(st.s(), before.get(), 0, 100, 160, 20));
    Play(screen, st.s(), {KeyEvent(SDLK_ESCAPE, 27)});
    EXPECT_EQ(0, CountDiffs(st.s(), before.get()));
}

INSTANTIATE_TEST_SUITE_P(Layouts, DropDownLow, ::testing::Values(Fmt::P8, Fmt::RGB24),
                         FormatName);

class DropDown32 : public DropDown {};

TEST_P(DropDown32, ShowsTheChoiceAndWalksTheListWithKeysAndGamepad)
{
    EXPECT_EQ("apple", Shown());
    screen.gamepad.enabled = true;
    // The gamepad's confirm button opens, the hat walks, its cancel button closes.
    Play(screen, st.s(), {JoyButtonEvent(0)});
    ASSERT_TRUE(drop.IsOpen());
    EXPECT_EQ("apple", ReadText(st.s(), 10 + 12 + 1, 23));
    Play(screen, st.s(),
         {HatEvent(SDL_HAT_DOWN), HatEvent(SDL_HAT_CENTERED), HatEvent(SDL_HAT_DOWN),
          HatEvent(SDL_HAT_CENTERED)});
    EXPECT_EQ(2, drop.popup->GetSelectedElement());
    Play(screen, st.s(), {JoyButtonEvent(1)});  // Escape: unchanged, and not a cancel
    EXPECT_FALSE(drop.IsOpen());
    EXPECT_FALSE(screen.GetCancelled());
    EXPECT_EQ("apple", Shown());
    // Opened again on the choice; Downs past the end stop on the last row.
    Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13)});
    for (int i = 0; i < 9; ++i)
        Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
    EXPECT_EQ(7, drop.popup->GetSelectedElement());
    EXPECT_EQ(4, drop.popup->scrollBar->GetBaseVal());
    EXPECT_EQ("kiwi", ReadText(st.s(), 10 + 12 + 1, 23 + 3 * 10));
    Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13)});
    EXPECT_EQ(7, drop.GetSelected());
    EXPECT_EQ("kiwi", Shown());
    EXPECT_EQ(-1, screen.GetClicked());
    // Reopened, the choice is highlighted and in view.
    Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13)});
    EXPECT_EQ(7, drop.popup->GetSelectedElement());
    EXPECT_EQ(4, drop.popup->scrollBar->GetBaseVal());
    Play(screen, st.s(), {KeyEvent(SDLK_ESCAPE, 27)});
}

TEST_P(DropDown32, ClosedItHandsTheArrowsToTheScreen)
{
    screen.directionalFocus = true;
    Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
    EXPECT_EQ(2, screen.focus);
    Play(screen, st.s(), {KeyEvent(SDLK_UP), KeyEvent(SDLK_RIGHT)});
    EXPECT_EQ(1, screen.focus);
    EXPECT_EQ(0, drop.GetSelected());
    // Open, it keeps them.
    screen.focus = 0;
    Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13), KeyEvent(SDLK_RIGHT), KeyEvent(SDLK_DOWN)});
    EXPECT_EQ(0, screen.focus);
    EXPECT_TRUE(drop.IsOpen());
    Play(screen, st.s(), {KeyEvent(SDLK_ESCAPE, 27)});
}

TEST_P(DropDown32, ShortListsHaveNoScrollBarAndEmptyOnesDoNotOpen)
{
    Fruits two(2);
    drop.SetList(&two.list);
    screen.DrawScreen(st.s());
    Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13)});
    ASSERT_TRUE(drop.IsOpen());
    EXPECT_EQ(0, drop.popup->scrollBarWidth);
    EXPECT_EQ(22, drop.popup->h);
    EXPECT_EQ("banana", ReadText(st.s(), 11, 23 + 10));
    Play(screen, st.s(), {KeyEvent(SDLK_ESCAPE, 27)});

    Fruits none(0);
    for (List* l : {&none.list, (List*)0}) {
        drop.SetList(l);
        screen.DrawScreen(st.s());
        SurfacePtr before = CopySurface(st.s());
        EXPECT_EQ("", Shown());
        EXPECT_EQ(-1, drop.GetSelected());
        Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13)});
        EXPECT_FALSE(drop.IsOpen());
        EXPECT_EQ(0, screen.GetClicked());  // Return not used: the screen's click
        Play(screen, st.s(), Click(30, 16));
        EXPECT_FALSE(drop.IsOpen());
        EXPECT_EQ(0, CountDiffs(st.s(), before.get(), 9, 9, 82, 14));
    }
}

TEST_P(DropDown32, AListThatShrankShowsNothingUntilRefreshed)
{
    drop.SetSelected(6);
    screen.DrawScreen(st.s());
    EXPECT_EQ("grape", Shown());
    // The owner empties the List to two strings, then tells the box.
    while (fruits.list.count > 2)
        fruits.list.DeleteElement(fruits.list.tail->element);
    EXPECT_EQ(-1, drop.GetSelected());
    drop.SendMessage(MSG_UPDATE, 0, 0, st.s());
    EXPECT_EQ("", Shown());
    drop.Refresh();
    EXPECT_EQ(0, drop.GetSelected());
    drop.SendMessage(MSG_UPDATE, 0, 0, st.s());
    EXPECT_EQ("apple", Shown());
    // SetSelected refuses what the List does not hold.
    for (int bad : {-1, 2, 99})
        drop.SetSelected(bad);
    EXPECT_EQ(0, drop.GetSelected());
}

TEST_P(DropDown32, TheListIsCutToTheRoomOfTheSurface)
{
    // A surface 40 tall: the box at y 14 has 14 rows above and 14 below.
    WidgetStage small(GetParam(), 100, 40);
    FillPattern(small.s());
    SurfacePtr before = CopySurface(small.s());
    CUIDropDownList d(10, 14, 80, 12, &small.theme, &small.coded.sprite, &fruits.list, 6, 12);
    d.SendMessage(MSG_DRAW, 0, 0, small.s());
    SurfacePtr drawn = CopySurface(small.s());
    EXPECT_TRUE(d.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, small.s()));
    ASSERT_TRUE(d.IsOpen());
    EXPECT_EQ(26, d.popup->y);
    EXPECT_EQ(12, d.popup->h);
    d.SendMessage(MSG_KEY_DOWN, SDLK_ESCAPE, 0, small.s());
    EXPECT_EQ(0, CountDiffs(small.s(), drawn.get()));
    EXPECT_EQ(0, CountDiffs(small.s(), before.get(), 10, 14, 80, 12));
}

INSTANTIATE_TEST_SUITE_P(Layouts, DropDown32, ::testing::Values(Fmt::XRGB32, Fmt::RGB24),
                         FormatName);

} // namespace
