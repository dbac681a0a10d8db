// The dotted focus rings of the tab row, the radio group and the drop-down
// list, on every layout: each lies inside its widget (a page frame right
// under the tab row keeps its pixels), inside the part that has the focus
// (the current tab, the chosen option's caption, the string's area), is
// dotted (no two of its pixels side by side, so that it reads as no frame
// does), follows the current tab and the choice, and losing the focus puts
// back every pixel. On a background too light for the highlight its dots
// take the theme's darkest colour.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <functional>
#include <string>

using namespace qeltest;

namespace {

const char* const kOptions[] = {"ab", "cd", "ef"};

// A tab row over a page area right under it, a radio group in a column, a
// radio group in a row and a drop-down list on the first page, and a button
// on no page that holds the focus first. The font's glyphs are 4 x 8.
struct Rings {
    WidgetStage st;
    CUIScreen screen;
    CUITabPages tabs;
    CUIRadioGroup column;
    CUIRadioGroup row;
    CUIDropDownList drop;
    CUINormalButton away;
    List items;

    // set: changes the widgets before the first drawing.
    explicit Rings(Fmt f, const std::function<void(Rings&)>& set = nullptr)
        : st(f, 240, 160), screen(5),
          tabs(10, 10, 160, 14, &st.theme, &st.white.sprite, &screen, 10, 24, 200, 120),
          column(20, 34, 60, 36, &st.theme, &st.white.sprite, kOptions, 3, true),
          row(20, 80, 120, 12, &st.theme, &st.white.sprite, kOptions, 3, false),
          drop(100, 34, 80, 14, &st.theme, &st.white.sprite, &items, 3, 8),
          away(200, 150, 30, 8, &st.theme, &st.white.sprite, "x", false)
    {
        items.AddElement((void*)"gh");
        items.AddElement((void*)"ij");
        screen.widgets[0] = &tabs;
        screen.widgets[1] = &column;
        screen.widgets[2] = &row;
        screen.widgets[3] = &drop;
        screen.widgets[4] = &away;
        tabs.AddPage("one", 1, 3);
        tabs.AddPage("two", 4, 0);
        screen.firstDraw = false;
        screen.focus = 4;
        if (set)
            set(*this);
        screen.DrawScreen(st.s());
    }
    ~Rings()
    {
        for (int i = 0; i < screen.nbWidgets; ++i)
            screen.widgets[i] = 0;
    }
};

// The bounds of the pixels that differ between a and b, and whether any two
// of them are side by side.
struct Changed {
    int count = 0, x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool touching = false;
};

Changed Compare(SDL_Surface* a, SDL_Surface* b)
{
    Changed c;
    auto differs = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < a->w && y < a->h && RawPixel(a, x, y) != RawPixel(b, x, y);
    };
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            if (!differs(x, y))
                continue;
            if (c.count++ == 0) {
                c.x0 = c.x1 = x;
                c.y0 = c.y1 = y;
            }
            c.x0 = std::min(c.x0, x);
            c.y0 = std::min(c.y0, y);
            c.x1 = std::max(c.x1, x);
            c.y1 = std::max(c.y1, y);
            c.touching = c.touching || differs(x + 1, y) || differs(x, y + 1);
        }
    return c;
}

class FocusRings : public ::testing::TestWithParam<Fmt> {};

TEST_P(FocusRings, EachLiesInsideWhatHasTheFocusDottedAndGoesWithoutATrace)
{
    struct Case {
        const char* name;
        int slot;
        // Where the ring may lie: (x, y) to (x1, y1), edges included.
        int x0, y0, x1, y1;
    };
    // The first tab is 80 wide: its frame, a pixel of face, then the ring.
    // The first option's cell of the column is 60 x 12, its mark 12 wide:
    // the ring starts two pixels past the mark's gap (20 + 12 + 4 - 2) and
    // ends a pixel past the caption's 8 pixels. The drop-down's string area
    // lies inside its frame, left of the 14-pixel arrow square.
    const Case cases[] = {
        {"tab row", 0, 12, 12, 87, 21},
        {"radio column", 1, 34, 35, 45, 44},
        {"radio row", 2, 34, 81, 45, 90},
        {"drop-down", 3, 101, 35, 165, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rings r(GetParam());
        SurfacePtr before = CopySurface(r.st.s());
        CUIObject* w = r.screen.widgets[c.slot];
        r.screen.focus = c.slot;
        r.away.SendMessage(MSG_UNFOCUS, 0, 0, r.st.s());
        SurfacePtr unfocused = CopySurface(r.st.s());
        w->SendMessage(MSG_FOCUS, 0, 0, r.st.s());
        const Changed ring = Compare(r.st.s(), unfocused.get());
        ASSERT_GT(ring.count, 0);
        EXPECT_FALSE(ring.touching) << "a solid line, not dots";
        EXPECT_GE(ring.x0, c.x0);
        EXPECT_GE(ring.y0, c.y0);
        EXPECT_LE(ring.x1, c.x1);
        EXPECT_LE(ring.y1, c.y1);
        // Its corners are where the ring's outline starts and ends.
        EXPECT_EQ(c.x0, ring.x0);
        EXPECT_EQ(c.y0, ring.y0);
        w->SendMessage(MSG_UNFOCUS, 0, 0, r.st.s());
        EXPECT_EQ(0, CountDiffs(r.st.s(), unfocused.get()));
        EXPECT_EQ(0, DiffsIn(unfocused.get(), before.get(), 0, 0, 240, 140));
    }
}

TEST_P(FocusRings, TheRingFollowsTheChoiceAndTheTabAndLeavesNothingBehind)
{
    struct Case {
        const char* name;
        int slot;
        SDLKey key;
        // What the widget shows after the key when it had no focus.
        std::function<void(Rings&)> without;
        int x0, y0;  // the moved ring's top-left corner
    };
    const Case cases[] = {
        {"radio column, Down", 1, SDLK_DOWN, [](Rings& r) { r.column.SetSelected(1); }, 34, 47},
        {"radio row, Right", 2, SDLK_RIGHT, [](Rings& r) { r.row.SetSelected(1); }, 74, 81},
        {"tab row, Right", 0, SDLK_RIGHT, [](Rings& r) { r.tabs.SetPage(1, 0); }, 92, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rings ref(GetParam(), c.without);

        Rings r(GetParam());
        CUIObject* w = r.screen.widgets[c.slot];
        r.away.SendMessage(MSG_UNFOCUS, 0, 0, r.st.s());
        r.screen.focus = c.slot;
        w->SendMessage(MSG_FOCUS, 0, 0, r.st.s());
        ASSERT_TRUE(w->SendMessage(MSG_KEY_DOWN, c.key, 0, r.st.s()));
        ref.away.SendMessage(MSG_UNFOCUS, 0, 0, ref.st.s());
        const Changed ring = Compare(r.st.s(), ref.st.s());
        ASSERT_GT(ring.count, 0);
        EXPECT_FALSE(ring.touching);
        EXPECT_EQ(c.x0, ring.x0) << "the ring moved with the choice";
        EXPECT_EQ(c.y0, ring.y0);
        w->SendMessage(MSG_UNFOCUS, 0, 0, r.st.s());
        EXPECT_EQ(0, CountDiffs(r.st.s(), ref.st.s()));
    }
}

// The hovered frame of the drop-down and its focus ring come and go apart.
TEST_P(FocusRings, TheDropDownShowsHoverAndFocusTogether)
{
    Rings r(GetParam());
    SDL_Surface* s = r.st.s();
    r.away.SendMessage(MSG_UNFOCUS, 0, 0, s);
    SurfacePtr resting = CopySurface(s);
    r.drop.SendMessage(MSG_FOCUS, 0, 0, s);
    SurfacePtr focused = CopySurface(s);
    r.drop.SendMessage(MSG_MOUSE_ENTER, 0, 0, s);
    EXPECT_EQ(LOOK_HOVERED, LookOf(s, r.st.theme, 100, 34, 80));
    EXPECT_EQ(0, DiffsIn(s, focused.get(), 101, 35, 78, 12)) << "the ring stays";
    r.drop.SendMessage(MSG_MOUSE_LEAVE, 0, 0, s);
    EXPECT_EQ(0, CountDiffs(s, focused.get()));
    // Opened and closed, the box shows the ring again.
    ASSERT_TRUE(r.drop.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, s));
    r.drop.SendMessage(MSG_KEY_DOWN, SDLK_ESCAPE, 0, s);
    EXPECT_EQ(0, CountDiffs(s, focused.get()));
    r.drop.SendMessage(MSG_UNFOCUS, 0, 0, s);
    EXPECT_EQ(0, CountDiffs(s, resting.get()));
}

// On a background as light as the highlight the dots take normalLast, so
// the ring still shows; on the test background they are all hiliteFirst.
TEST_P(FocusRings, DotsTakeTheDarkColourWhereTheHighlightWouldNotShow)
{
    for (bool light : {false, true}) {
        SCOPED_TRACE(light ? "light background" : "dark background");
        WidgetStage st(GetParam(), 100, 40);
        if (light)
            FillRaw(st.s(), 240, 240, 240);
        CUIRadioGroup g(10, 10, 60, 12, &st.theme, &st.white.sprite, kOptions, 1);
        g.SendMessage(MSG_DRAW, 0, 0, st.s());
        SurfacePtr before = CopySurface(st.s());
        g.SendMessage(MSG_FOCUS, 0, 0, st.s());
        const RGB want = Stored(st.s(), light ? 60 : 250, light ? 60 : 250, light ? 60 : 250);
        int dots = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x)
                if (RawPixel(st.s(), x, y) != RawPixel(before.get(), x, y)) {
                    ++dots;
                    EXPECT_EQ(want, RawRGB(st.s(), x, y)) << x << "," << y;
                }
        EXPECT_GT(dots, 0);
        g.SendMessage(MSG_UNFOCUS, 0, 0, st.s());
        EXPECT_EQ(0, CountDiffs(st.s(), before.get()));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FocusRings, ::testing::ValuesIn(MainFormats()), FormatName);

} // namespace
