// The drop-down list: opening below or above the box, every way of closing
// it putting back pixel for pixel what the open list covered, its keys,
// clicks, wheel and gamepad through a screen fed with pushed events, the
// list cut to the room of the surface, and short, empty and shrunk lists.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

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
