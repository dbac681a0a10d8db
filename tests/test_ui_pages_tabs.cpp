// Tabbed pages: only the current page's slots draw, take the pointer, the
// focus and keys; switching by keys, clicks and calls gives the same pixels
// as a screen drawn afresh on that page, on every main layout. And the lists
// handing Up and Down at their ends to the screen.
#include <qel/ui.h>

#include "qeltest_watchdog.h"
#include "qeltest_widgets.h"

#include <limits.h>
#include <memory>
#include <vector>

using namespace qeltest;

namespace {

// Slot 0 the tab row (10, 10, 120, 16) over the page area (10, 26, 120, 80);
// page "one" is slots 1 (button A) and 2 (a check box), page "two" slots 3
// (button C, where A is) and 4 (a label); slot 5 (button Z) is on no page.
struct TabStage {
    TabStage(Fmt f, int page, bool onlyPage)
        : st(f, 160, 140), screen(6),
          tabs(10, 10, 120, 16, &st.theme, &st.white.sprite, &screen, 10, 26, 120, 80),
          a(20, 40, 60, 16, &st.theme, &st.white.sprite, "A", true),
          check(20, 70, 60, 16, &st.theme, &st.white.sprite, "ck"),
          c(20, 40, 60, 16, &st.theme, &st.white.sprite, "C", true),
          label(20, 70, 80, 16, &st.theme, &st.white.sprite, "label"),
          z(10, 115, 60, 16, &st.theme, &st.white.sprite, "Z", true)
    {
        FillPattern(st.s());
        CUIObject* all[] = {&tabs, &a, &check, &c, &label, &z};
        for (int i = 0; i < 6; ++i)
            screen.widgets[i] = all[i];
        // A screen drawn afresh on one page: the other page's slots empty.
        if (onlyPage) {
            const int off = page == 0 ? 3 : 1;
            screen.widgets[off] = screen.widgets[off + 1] = 0;
        }
        EXPECT_EQ(0, tabs.AddPage("one", 1, 2));
        EXPECT_EQ(1, tabs.AddPage("two", 3, 2));
        tabs.SetPage(page, 0);
    }
    SDL_Surface* s() { return st.s(); }

    WidgetStage st;
    CUIScreen screen;
    CUITabPages tabs;
    CUINormalButton a;
    CUICheckBox check;
    CUINormalButton c;
    CUILabel label;
    CUINormalButton z;
};

// The pixels of a screen drawn afresh on page `page`, as a surface.
SurfacePtr Fresh(Fmt f, int page)
{
    TabStage ref(f, page, true);
    ref.screen.DrawScreen(ref.s());
    return CopySurface(ref.s());
}

class Tabs : public LayoutTest {};

TEST_P(Tabs, SwitchingDrawsWhatAFreshScreenOnThatPageDraws)
{
    TabStage t(GetParam(), 0, false);
    t.screen.DrawScreen(t.s());
    SurfacePtr page0 = Fresh(GetParam(), 0), page1 = Fresh(GetParam(), 1);
    EXPECT_EQ(0, CountDiffs(t.s(), page0.get()));
    EXPECT_FALSE(t.c.visible);
    EXPECT_FALSE(t.label.visible);

    Play(t.screen, t.s(), {KeyEvent(SDLK_RIGHT)});
    EXPECT_EQ(1, t.tabs.GetPage());
    EXPECT_EQ(0, CountDiffs(t.s(), page1.get()));
    Play(t.screen, t.s(), Click(40, 18));  // the first tab
    EXPECT_EQ(0, t.tabs.GetPage());
    EXPECT_EQ(0, CountDiffs(t.s(), page0.get()));
    Play(t.screen, t.s(), Click(100, 18));
    EXPECT_EQ(1, t.tabs.GetPage());
    EXPECT_EQ(0, CountDiffs(t.s(), page1.get()));
    // The current tab shows the highlight shade, the other the resting one.
    EXPECT_EQ(LOOK_HOVERED, LookOf(t.s(), t.st.theme, 70, 10, 60));
    EXPECT_EQ(LOOK_RESTING, LookOf(t.s(), t.st.theme, 10, 10, 60));
}

TEST_P(Tabs, AFocusedWidgetOfTheOldPageGivesTheFocusToTheTabRow)
{
    TabStage t(GetParam(), 0, false);
    t.screen.DrawScreen(t.s());
    Play(t.screen, t.s(), {KeyEvent(SDLK_TAB, 9)});
    ASSERT_EQ(1, t.screen.focus);
    // Hovered too: the hidden button must not redraw its frame later.
    Play(t.screen, t.s(), {MotionEvent(50, 48)});
    t.tabs.SetPage(1, t.s());
    EXPECT_EQ(0, t.screen.focus);
    EXPECT_FALSE(t.a.focused);
    EXPECT_TRUE(t.tabs.focused);
    Play(t.screen, t.s(), {MotionEvent(150, 135)});
    EXPECT_EQ(0, CountDiffs(t.s(), Fresh(GetParam(), 1).get()));
}

// The page area starts right under the tab row, so the row's focus frame
// runs along the page frame's top line: taking the focus off the row puts
// back that line as the page frame drew it.
TEST_P(Tabs, TheRowLosingTheFocusLeavesThePageFrameUnderIt)
{
    TabStage t(GetParam(), 0, false);
    t.screen.DrawScreen(t.s());
    ASSERT_TRUE(t.tabs.focused);
    Play(t.screen, t.s(), {KeyEvent(SDLK_TAB, 9)});
    ASSERT_EQ(1, t.screen.focus);
    TabStage ref(GetParam(), 0, true);
    ref.screen.firstDraw = false;  // which would give the focus to the row
    ref.screen.focus = 1;
    ref.screen.DrawScreen(ref.s());
    ASSERT_EQ(1, ref.screen.focus);
    EXPECT_EQ(0, CountDiffs(t.s(), ref.s()));
}

INSTANTIATE_TEST_SUITE_P(Layouts, Tabs, ::testing::ValuesIn(MainFormats()), FormatName);

TEST(TabsFocus, OnlyTheCurrentPageTakesTheFocusAndThePointer)
{
    TabStage t(Fmt::XRGB32, 0, false);
    t.screen.DrawScreen(t.s());
    auto tabOrder = [&]() {
        std::vector<int> order;
        for (int i = 0; i < 4; ++i) {
            Play(t.screen, t.s(), {KeyEvent(SDLK_TAB, 9)});
            order.push_back(t.screen.focus);
        }
        return order;
    };
    EXPECT_EQ((std::vector<int>{1, 2, 5, 0}), tabOrder());
    EXPECT_EQ(1, t.screen.GetMouseOverWidget(50, 48));
    Play(t.screen, t.s(), {KeyEvent(SDLK_RIGHT)});
    EXPECT_EQ((std::vector<int>{3, 5, 0, 3}), tabOrder());
    EXPECT_EQ(3, t.screen.GetMouseOverWidget(50, 48));
    EXPECT_EQ(4, t.screen.GetMouseOverWidget(50, 78));  // hit, though a press does nothing
}

TEST(TabsFocus, ArrowsOnTheTabRowSwitchPagesAndLeaveAtTheEnds)
{
    TabStage t(Fmt::XRGB32, 0, false);
    t.screen.directionalFocus = true;
    t.screen.DrawScreen(t.s());
    Play(t.screen, t.s(), {KeyEvent(SDLK_LEFT)});  // first page: not used, nothing left of it
    EXPECT_EQ(0, t.tabs.GetPage());
    EXPECT_EQ(0, t.screen.focus);
    Play(t.screen, t.s(), {KeyEvent(SDLK_RIGHT), KeyEvent(SDLK_RIGHT)});
    EXPECT_EQ(1, t.tabs.GetPage());
    EXPECT_EQ(0, t.screen.focus);
    Play(t.screen, t.s(), {KeyEvent(SDLK_DOWN)});  // into the page: button C
    EXPECT_EQ(3, t.screen.focus);
    Play(t.screen, t.s(), {KeyEvent(SDLK_DOWN)});  // over the label down to Z
    EXPECT_EQ(5, t.screen.focus);
    Play(t.screen, t.s(), {KeyEvent(SDLK_UP), KeyEvent(SDLK_UP)});
    EXPECT_EQ(0, t.screen.focus);
    Play(t.screen, t.s(), {KeyEvent(SDLK_LEFT)});
    EXPECT_EQ(0, t.tabs.GetPage());
    // The gamepad's hat does the same.
    t.screen.gamepad.enabled = true;
    Play(t.screen, t.s(), {HatEvent(SDL_HAT_RIGHT), HatEvent(SDL_HAT_CENTERED)});
    EXPECT_EQ(1, t.tabs.GetPage());
}

TEST(TabsPages, BadPagesAndSlotsChangeNothing)
{
    TabStage t(Fmt::XRGB32, 0, false);
    for (int i = 2; i < TAB_PAGES_MAX; ++i)
        EXPECT_EQ(i, t.tabs.AddPage(0, 100 + i, -3));  // slots off the table, none
    EXPECT_EQ(-1, t.tabs.AddPage("more", 1, 1));
    EXPECT_EQ(TAB_PAGES_MAX, t.tabs.nbPages);
    t.screen.DrawScreen(t.s());
    for (int bad : {-1, TAB_PAGES_MAX, 1000})
        t.tabs.SetPage(bad, t.s());
    EXPECT_EQ(0, t.tabs.GetPage());
    // An empty page shows a bare page area; every page widget is hidden.
    t.tabs.SetPage(5, t.s());
    for (CUIObject* o : {(CUIObject*)&t.a, (CUIObject*)&t.check, (CUIObject*)&t.c,
                         (CUIObject*)&t.label})
        EXPECT_FALSE(o->visible);
    EXPECT_TRUE(t.z.visible);
    EXPECT_EQ(5, t.screen.GetMouseOverWidget(30, 120));
    // Without a screen the row still draws and switches.
    CUITabPages alone(0, 0, 60, 10, &t.st.theme, &t.st.white.sprite, 0, 0, 10, 60, 40);
    alone.AddPage("a", 0, 3);
    alone.AddPage("b", 0, 3);
    alone.SendMessage(MSG_DRAW, 0, 0, t.s());
    EXPECT_TRUE(alone.SendMessage(MSG_KEY_DOWN, SDLK_RIGHT, 0, t.s()));
    EXPECT_EQ(1, alone.GetPage());
}

// A page's slots past the screen's table are left alone: a count up to
// INT_MAX (and a first slot plus count past the ends of int) does what the
// slots inside the table alone do, and runs over the table only. Slots 3 and
// 4 of the table lie past its end (nbWidgets 3): a page that reached them
// would hide the one shown or show the one hidden.
TEST(TabsPages, HugeCountsActOnTheTableAlone)
{
    // Running through the count would take seconds per call, minutes here.
    Watchdog dog("a tab page ran through its slot count, not the screen's table");
    struct Page {
        int firstSlot, nbSlots;  // as given
        int plainFirst, plainCount;  // the same slots of the table, counted plainly
    };
    const Page pages[] = {
        {1, INT_MAX, 1, 2},        // every widget of the table
        {2, INT_MAX, 2, 1},        // the last one
        {-1, INT_MAX, 0, 3},       // from before the table: the tab row's slot is skipped
        {INT_MAX, INT_MAX, 3, 0},  // first slot + count past INT_MAX: none
        {INT_MIN, INT_MAX, 3, 0},  // ends at -2: none
        {INT_MIN, 2, 3, 0},
        {3, INT_MAX, 3, 0},        // starts at the end of the table
    };
    const int nbPages = (int)(sizeof pages / sizeof pages[0]);
    struct Stage {
        Stage()
            : st(Fmt::XRGB32, 160, 120), screen(5),
              tabs(10, 10, 140, 16, &st.theme, &st.white.sprite, &screen, 10, 26, 140, 80),
              a(20, 40, 60, 16, &st.theme, &st.white.sprite, "A", true),
              b(20, 70, 60, 16, &st.theme, &st.white.sprite, "B", true),
              shownPast(90, 40, 20, 20), hiddenPast(90, 70, 20, 20)
        {
            FillPattern(st.s());
            CUIObject* all[] = {&tabs, &a, &b, &shownPast, &hiddenPast};
            for (int i = 0; i < 5; ++i)
                screen.widgets[i] = all[i];
            screen.nbWidgets = 3;
            hiddenPast.visible = false;
        }
        WidgetStage st;
        CUIScreen screen;
        CUITabPages tabs;
        CUINormalButton a, b;
        BareWidget shownPast, hiddenPast;
    };
    Stage huge, plain;
    for (int i = 0; i < nbPages; ++i) {
        EXPECT_EQ(i, huge.tabs.AddPage("p", pages[i].firstSlot, pages[i].nbSlots));
        EXPECT_EQ(i, plain.tabs.AddPage("p", pages[i].plainFirst, pages[i].plainCount));
        // The page keeps its slots as given.
        EXPECT_EQ(pages[i].firstSlot, huge.tabs.pages[i].firstSlot);
        EXPECT_EQ(pages[i].nbSlots, huge.tabs.pages[i].nbSlots);
    }
    huge.screen.DrawScreen(huge.st.s());
    plain.screen.DrawScreen(plain.st.s());
    for (int p : {0, 1, 2, 3, 4, 5, 6, 0, 2, 1}) {
        SCOPED_TRACE(p);
        huge.tabs.SetPage(p, huge.st.s());
        plain.tabs.SetPage(p, plain.st.s());
        EXPECT_EQ(plain.a.visible, huge.a.visible);
        EXPECT_EQ(plain.b.visible, huge.b.visible);
        EXPECT_TRUE(huge.tabs.visible);
        EXPECT_TRUE(huge.shownPast.visible);
        EXPECT_FALSE(huge.hiddenPast.visible);
        EXPECT_EQ(0, CountDiffs(huge.st.s(), plain.st.s()));
        const SDL_Rect& ho = huge.tabs.outsideArea;
        const SDL_Rect& po = plain.tabs.outsideArea;
        EXPECT_TRUE(ho.x == po.x && ho.y == po.y && ho.w == po.w && ho.h == po.h);
        Play(huge.screen, huge.st.s(), {KeyEvent(SDLK_TAB, 9)});
        Play(plain.screen, plain.st.s(), {KeyEvent(SDLK_TAB, 9)});
        EXPECT_EQ(plain.screen.focus, huge.screen.focus);
    }
    EXPECT_FALSE(huge.a.visible);  // page 1: B alone
    EXPECT_TRUE(huge.b.visible);
    huge.screen.DrawScreen(huge.st.s());
    plain.screen.DrawScreen(plain.st.s());
    EXPECT_EQ(0, CountDiffs(huge.st.s(), plain.st.s()));
    // The table as it is at each call: grown, its new slots are the pages'.
    huge.screen.nbWidgets = 5;
    huge.tabs.SetPage(6, 0);  // from slot 3 on
    EXPECT_FALSE(huge.a.visible);
    EXPECT_FALSE(huge.b.visible);
    EXPECT_TRUE(huge.shownPast.visible);
    EXPECT_TRUE(huge.hiddenPast.visible);
    huge.tabs.SetPage(3, 0);  // none
    EXPECT_FALSE(huge.shownPast.visible);
    EXPECT_FALSE(huge.hiddenPast.visible);
}

// ---- Lists hand Up and Down at their ends to the screen -------------------------

TEST(ListHandOver, AColumnWithAListInItIsWalkedWithTheArrows)
{
    WidgetStage st(Fmt::XRGB32, 140, 120);
    List strings;
    const char* const names[] = {"c", "b", "a"};
    for (const char* n : names)
        strings.AddElement((void*)n);
    for (bool handOver : {false, true}) {
        SCOPED_TRACE(handOver);
        CUINormalButton above(10, 0, 60, 12, &st.theme, &st.white.sprite, "A", true);
        CUIStringList list(10, 20, 100, 50, &st.theme, 3, 10, 12);
        list.SetFont(&st.white.sprite);
        list.SetStringList(&strings);
        list.handOverEnds = handOver;
        CUINormalButton below(10, 80, 60, 12, &st.theme, &st.white.sprite, "B", true);
        CUIScreen screen(3);
        screen.widgets[0] = &above;
        screen.widgets[1] = &list;
        screen.widgets[2] = &below;
        screen.directionalFocus = true;
        screen.DrawScreen(st.s());
        Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
        ASSERT_EQ(1, screen.focus);
        for (int i = 0; i < 2; ++i)
            Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
        EXPECT_EQ(2, list.GetSelectedElement());
        EXPECT_EQ(1, screen.focus);
        Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
        EXPECT_EQ(handOver ? 2 : 1, screen.focus);
        EXPECT_EQ(2, list.GetSelectedElement());
        screen.focus = 1;
        list.scrollBar->SetVal(0);
        Play(screen, st.s(), {KeyEvent(SDLK_UP)});
        EXPECT_EQ(handOver ? 0 : 1, screen.focus);
        EXPECT_EQ(0, list.GetSelectedElement());
    }
    // An empty list hands over both ways.
    CUIStringList empty(10, 20, 100, 50, &st.theme, 0, 10, 12);
    empty.handOverEnds = true;
    EXPECT_FALSE(empty.SendMessage(MSG_KEY_DOWN, SDLK_UP, 0, st.s()));
    EXPECT_FALSE(empty.SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, st.s()));
}

} // namespace
