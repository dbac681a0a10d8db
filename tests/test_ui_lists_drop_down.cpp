// The drop-down list: opening below or above the box, every way of closing
// it putting back pixel for pixel what the open list covered (for boxes of
// every size near every edge, short lists with wide scroll bars among them),
// Tab closing it and moving the focus on, its keys, clicks, wheel and
// gamepad through a screen fed with pushed events, where the highlight
// starts, which releases report a click, the list cut to the room of the
// surface, and short, empty and shrunk lists.
#include <qel/ui.h>

#include "qeltest_updates.h"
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

// The drop-down used throughout: 80 x 12 at (10, y), four rows at most, a
// scroll bar 12 wide; a button to its right and one below it. Its open rows
// are 14 tall (rowHeight 10 grown to hold the 8-pixel font and 3 pixels of
// frame and blank above and below), their text 3 in from the row's corner.
const int kRow = 8 + 2 * 3, kIn = 3;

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
        {"click on a row", Click(30, 16), Click(50, 22 + 1 + 2 * kRow + 4), 2},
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
        EXPECT_EQ(4 * kRow + 2, drop.popup->h);
        EXPECT_EQ(12, drop.popup->scrollBarWidth);
        EXPECT_GT(DiffsIn(st.s(), before.get(), 10, 22, 80, 4 * kRow + 2), 0);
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
    EXPECT_EQ(100 - (4 * kRow + 2), drop.popup->y);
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
    EXPECT_EQ("apple", ReadText(st.s(), 10 + 12 + 1 + kIn, 23 + kIn));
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
    EXPECT_EQ("kiwi", ReadText(st.s(), 10 + 12 + 1 + kIn, 23 + 3 * kRow + kIn));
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
    EXPECT_EQ(2 * kRow + 2, drop.popup->h);
    EXPECT_EQ("banana", ReadText(st.s(), 11 + kIn, 23 + kRow + kIn));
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
    // A surface 44 tall: the box at y 16 has 16 rows above and 16 below,
    // room for one row of kRow and the frame.
    WidgetStage small(GetParam(), 100, 44);
    FillPattern(small.s());
    SurfacePtr before = CopySurface(small.s());
    CUIDropDownList d(10, 16, 80, 12, &small.theme, &small.coded.sprite, &fruits.list, 6, 12);
    d.SendMessage(MSG_DRAW, 0, 0, small.s());
    SurfacePtr drawn = CopySurface(small.s());
    EXPECT_TRUE(d.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, small.s()));
    ASSERT_TRUE(d.IsOpen());
    EXPECT_EQ(28, d.popup->y);
    EXPECT_EQ(kRow + 2, d.popup->h);
    d.SendMessage(MSG_KEY_DOWN, SDLK_ESCAPE, 0, small.s());
    EXPECT_EQ(0, CountDiffs(small.s(), drawn.get()));
    EXPECT_EQ(0, CountDiffs(small.s(), before.get(), 10, 16, 80, 12));
}

TEST_P(DropDown32, TheHighlightStartsOnTheChoiceInView)
{
    // Four rows show: the window starts at the first string while the
    // choice is among the first four, else ends on the choice.
    struct Case {
        int chosen, highlighted, top;
    };
    const Case cases[] = {{0, 0, 0}, {3, 3, 0}, {4, 4, 1}, {5, 5, 2}, {7, 7, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        drop.SetSelected(c.chosen);
        screen.DrawScreen(st.s());
        Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13)});
        ASSERT_TRUE(drop.IsOpen());
        EXPECT_EQ(c.highlighted, drop.popup->GetSelectedElement());
        EXPECT_EQ(c.top, drop.popup->scrollBar->GetBaseVal());
        EXPECT_EQ(kFruits[c.chosen], ReadText(st.s(), 10 + 12 + 1 + kIn, 23 + (c.chosen - c.top) * kRow + kIn));
        Play(screen, st.s(), {KeyEvent(SDLK_ESCAPE, 27)});
    }
    // A choice the List no longer holds (it shrank, not refreshed): the first.
    Fruits shrinking(8);
    drop.SetList(&shrinking.list);
    drop.SetSelected(6);
    while (shrinking.list.count > 2)
        shrinking.list.DeleteElement(shrinking.list.tail->element);
    ASSERT_EQ(-1, drop.GetSelected());
    screen.DrawScreen(st.s());
    Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13)});
    ASSERT_TRUE(drop.IsOpen());
    EXPECT_EQ(0, drop.popup->GetSelectedElement());
    EXPECT_EQ(0, drop.popup->scrollBar->GetBaseVal());
    Play(screen, st.s(), {KeyEvent(SDLK_ESCAPE, 27)});
    drop.SetList(&fruits.list);
}

TEST_P(DropDown32, ClosingWithAClickOnTheBoxReportsAClick)
{
    // The screen's click: a release on the focused widget while it does not
    // grab the pointer. Open, the box grabs it until the list closes.
    const std::vector<SDL_Event> open = Click(30, 16);
    struct Case {
        const char* name;
        std::vector<SDL_Event> script;
        int clicked;  // after the last event
        bool open;
    };
    const Case cases[] = {
        {"the click that opens", open, -1, true},
        {"a click on the box that closes", Then(open, Click(30, 16)), 0, false},
        {"a click elsewhere that closes", Then(open, Click(150, 110)), -1, false},
        {"a click on another widget that closes", Then(open, Click(120, 16)), -1, false},
        {"a press elsewhere released on the box",
         Then(open, {ButtonEvent(true, 150, 110), ButtonEvent(false, 30, 16)}), 0, false},
        {"a click that chooses a row", Then(open, Click(50, 22 + 1 + 2 * kRow + 4)), -1, false},
        {"Return that opens", {KeyEvent(SDLK_RETURN, 13)}, -1, true},
        {"Return that chooses", {KeyEvent(SDLK_RETURN, 13), KeyEvent(SDLK_RETURN, 13)}, -1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drop.Close(st.s());
        screen.focus = 0;
        screen.DrawScreen(st.s());
        Play(screen, st.s(), c.script);
        EXPECT_EQ(c.open, drop.IsOpen());
        EXPECT_EQ(c.clicked, screen.GetClicked());
        EXPECT_EQ(0, screen.focus);
    }
    drop.Close(st.s());
}

INSTANTIATE_TEST_SUITE_P(Layouts, DropDown32, ::testing::Values(Fmt::XRGB32, Fmt::RGB24),
                         FormatName);

// ---------------------------------------------------------------------------
// Every pixel put back, whatever the box, list and scroll bar
// ---------------------------------------------------------------------------

// Boxes of every size near every edge of a 320 x 240 surface, with lists
// whose scroll bar's arrows (4/5 of its width tall, as wide as it) reach
// past the list: past its bottom and into the box, past its right edge, off
// the surface.
struct Geometry {
    const char* name;
    int x, y, w, h;
    int strings, maxRows, bar;
    bool above;  // the list opens above the box
};

const Geometry kGeometries[] = {
    {"80x12, four of eight rows, below", 10, 10, 80, 12, 8, 4, 12, false},
    {"80x12, four of eight rows, above", 10, 220, 80, 12, 8, 4, 12, true},
    {"three strings, no scroll bar", 10, 10, 80, 12, 3, 6, 12, false},
    {"one row of four, bar 30", 100, 100, 150, 20, 4, 1, 30, false},
    {"one row of four, bar 30, above", 100, 210, 150, 20, 4, 1, 30, true},
    {"one row of four, bar 30, top right", 170, 0, 150, 20, 4, 1, 30, false},
    {"two rows of eight, bar 30, top left", 0, 0, 150, 20, 8, 2, 30, false},
    {"200x24, one row, bar 48", 60, 60, 200, 24, 4, 1, 48, false},
    {"200x24, one row, bar 48, bottom right", 120, 216, 200, 24, 4, 1, 48, true},
    {"bar wider than the box, top right", 300, 0, 20, 12, 8, 4, 30, false},
    {"bar wider than the box, bottom left", 0, 228, 20, 12, 8, 4, 30, true},
    {"more rows than the surface holds", 100, 100, 80, 20, 40, 30, 12, false},
    {"1x1, bar 2", 160, 120, 1, 1, 8, 4, 2, false},
    {"1x1, bar 2, top left", 0, 0, 1, 1, 8, 1, 2, false},
    {"1x1, bar 2, bottom right", 319, 239, 1, 1, 8, 4, 2, true},
    {"1x1, one string", 160, 60, 1, 1, 1, 1, 2, false},
    {"3x3, bar 2", 50, 50, 3, 3, 8, 4, 2, false},
    {"3x3, bar 2, bottom", 50, 237, 3, 3, 8, 1, 2, true},
    {"2x30, bar 2", 200, 40, 2, 30, 8, 4, 2, false},
    {"2x30, bar 2, bottom right", 318, 210, 2, 30, 8, 1, 2, true},
};

// n strings "s0", "s1", ...
struct Strings {
    explicit Strings(int n)
    {
        for (int i = 0; i < n; ++i)
            text.push_back("s" + std::to_string(i));
        for (int i = n - 1; i >= 0; --i)
            list.AddElement((void*)text[i].c_str());
    }
    std::vector<std::string> text;
    List list;
};

// A box of the table alone on a patterned surface with two buttons for Tab
// to move to, drawn with the box focused; partial display updates on, and a
// shadow of the display that receives only the rectangles they name.
class Covered : public ::testing::TestWithParam<Fmt> {
protected:
    void Build(const Geometry& g)
    {
        stage.reset(new WidgetStage(GetParam(), 320, 240));
        strings.reset(new Strings(g.strings));
        drop.reset(new CUIDropDownList(g.x, g.y, g.w, g.h, &stage->theme, &stage->coded.sprite,
                                       &strings->list, g.maxRows, g.bar));
        one.reset(new CUINormalButton(130, 150, 40, 12, &stage->theme, &stage->white.sprite,
                                      "1", true));
        two.reset(new CUINormalButton(130, 170, 40, 12, &stage->theme, &stage->white.sprite,
                                      "2", true));
        screen.reset(new CUIScreen(3));
        screen->widgets[0] = drop.get();
        screen->widgets[1] = one.get();
        screen->widgets[2] = two.get();
        screen->partialUpdates = true;
        FillPattern(stage->s());
        screen->DrawScreen(stage->s());
        shadow = CopySurface(stage->s());
        RecordUpdates(stage->s(), shadow.get());
    }
    void TearDown() override { RecordUpdates(0); }

    // Plays the events one at a time; after each the display shows it all.
    void PlayShown(const std::vector<SDL_Event>& events, bool leftShift = false)
    {
        for (const SDL_Event& e : events) {
            SDL_GetKeyState(0)[SDLK_LSHIFT] = leftShift;
            Play(*screen, stage->s(), {e});
            SDL_GetKeyState(0)[SDLK_LSHIFT] = 0;
            EXPECT_EQ(0, CountDiffs(shadow.get(), stage->s()));
        }
    }

    // Opens the box with Return and checks where the list went.
    void Open(const Geometry& g)
    {
        PlayShown({KeyEvent(SDLK_RETURN, 13)});
        if (!drop->IsOpen()) {
            ADD_FAILURE() << "not open";
            return;
        }
        if (g.above)
            EXPECT_EQ(g.y, drop->popup->y + drop->popup->h);
        else
            EXPECT_EQ(g.y + g.h, drop->popup->y);
    }

    std::unique_ptr<WidgetStage> stage;
    std::unique_ptr<Strings> strings;
    std::unique_ptr<CUIDropDownList> drop;
    std::unique_ptr<CUINormalButton> one, two;
    std::unique_ptr<CUIScreen> screen;
    SurfacePtr shadow;
};

TEST_P(Covered, ClosingPutsBackTheWholeSurfaceAsItWasBeforeOpening)
{
    enum Way { ESCAPE, RETURN, PRESS_OFF_THE_LIST };
    for (const Geometry& g : kGeometries) {
        for (Way way : {ESCAPE, RETURN, PRESS_OFF_THE_LIST}) {
            SCOPED_TRACE(std::string(g.name) + (way == ESCAPE   ? ", Escape"
                                                : way == RETURN ? ", Return"
                                                                : ", a press off the list"));
            Build(g);
            SurfacePtr before = CopySurface(stage->s());
            Open(g);
            if (!drop->IsOpen())
                continue;
            // Walk, scroll, press the lower arrow of a scroll bar and come
            // back: the choice stays the first string.
            const CUIStringList* l = drop->popup;
            PlayShown({KeyEvent(SDLK_DOWN),
                       ButtonEvent(true, l->x + l->w / 2, l->y, SDL_BUTTON_WHEELDOWN),
                       KeyEvent(SDLK_UP)});
            const int barX = l->scrollBarWidth / 2 < l->w ? l->scrollBarWidth / 2 : l->w - 1;
            if (l->scrollBarWidth > 0)
                PlayShown(Click(l->x + barX, l->y + l->h - 2));
            EXPECT_TRUE(drop->IsOpen());
            if (way == ESCAPE) {
                PlayShown({KeyEvent(SDLK_ESCAPE, 27)});
            } else if (way == RETURN) {
                drop->popup->scrollBar->SetVal(0);
                PlayShown({KeyEvent(SDLK_RETURN, 13)});
            } else {
                // The corner of the surface farthest from the box.
                PlayShown(Click(g.x < 160 ? 319 : 0, g.y < 120 ? 239 : 0));
            }
            EXPECT_FALSE(drop->IsOpen());
            EXPECT_EQ(g.strings > 0 ? 0 : -1, drop->GetSelected());
            EXPECT_EQ(0, screen->focus);
            EXPECT_EQ(0, CountDiffs(stage->s(), before.get()));
        }
    }
}

TEST_P(Covered, TabClosesTheListAndMovesTheFocusOnAsWhenClosed)
{
    struct Direction {
        const char* name;
        bool shift;
        int to;
    };
    const Direction directions[] = {{"Tab", false, 1}, {"left Shift and Tab", true, 2}};
    for (const Geometry& g : kGeometries) {
        for (const Direction& d : directions) {
            SCOPED_TRACE(std::string(g.name) + ", " + d.name);
            Build(g);
            SurfacePtr before = CopySurface(stage->s());
            // Closed, the key moves the focus; the other direction brings it back.
            PlayShown({KeyEvent(SDLK_TAB, 9)}, d.shift);
            ASSERT_EQ(d.to, screen->focus);
            SurfacePtr moved = CopySurface(stage->s());
            PlayShown({KeyEvent(SDLK_TAB, 9)}, !d.shift);
            ASSERT_EQ(0, screen->focus);
            EXPECT_EQ(0, CountDiffs(stage->s(), before.get()));
            // Open, it closes the list, unchanged, and moves the focus just the same.
            Open(g);
            if (!drop->IsOpen())
                continue;
            PlayShown({KeyEvent(SDLK_DOWN), KeyEvent(SDLK_TAB, 9)}, d.shift);
            EXPECT_FALSE(drop->IsOpen());
            EXPECT_FALSE(drop->grabsPointer);
            EXPECT_EQ(d.to, screen->focus);
            EXPECT_EQ(0, drop->GetSelected());
            EXPECT_EQ(0, CountDiffs(stage->s(), moved.get()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, Covered,
                         ::testing::Values(Fmt::P8, Fmt::RGB565, Fmt::RGB24, Fmt::XRGB32),
                         FormatName);

} // namespace
