// Tab pages that keep their pages' pixels (CUITabPages::keepPages): after
// every step of random scripts (keys through the screen, and the program
// changing widgets of either page, moving a hidden one, clipping the
// target, drawing the screen anew over another background) the screen shows
// exactly what the same screen without keepPages shows, so every change a
// kept page cannot stand for makes the switch draw the page. And what it
// cannot see, a label's caption changed in place, is drawn anew after
// ForgetPages.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <random>

using namespace qeltest;

namespace {

const int kW = 230, kH = 180;
const char* const kChoices[] = {"low", "mid", "high"};
const char* const kEntries[] = {"apple", "pear", "plum", "fig", "kiwi", "lime", "date"};

// Page "one": a label, a check box, a radio group, a progress bar; page
// "two": a text box, a check box and a drop-down list whose open list lies
// inside the page area.
struct Kept {
    Kept(SDL_Surface* s, bool keep)
        : surface(s), theme(TestTheme()), font(s, 4, 7, CodeGlyph),
          tabs(10, 6, 210, 16, &theme, &font.sprite, &ui, 10, 23, 210, 150),
          label(20, 30, 90, 10, &theme, &font.sprite, caption),
          check(20, 46, 90, 12, &theme, &font.sprite, "check", true),
          radio(20, 64, 90, 36, &theme, &font.sprite, kChoices, 3),
          bar(20, 110, 90, 10, &theme, 100),
          box(20, 30, 90, 130, &theme, &font.sprite,
              "a text of some lines\nin the box on the second page\nthat wraps\n1\n2\n3\n4\n5\n6"
              "\n7\n8\n9\n10\n11\n12\n13\n14",
              false, 10),
          check2(120, 30, 90, 12, &theme, &font.sprite, "other"),
          drop(120, 50, 90, 14, &theme, &font.sprite, &entries, 4, 10)
    {
        for (const char* e : kEntries)
            entries.AddElement((void*)e);
        drop.Refresh();
        bar.SetValue(40);
        CUIObject* w[] = {&tabs, &label, &check, &radio, &bar, &box, &check2, &drop};
        for (int i = 0; i < 8; ++i)
            ui.widgets[i] = w[i];
        tabs.AddPage("one", 1, 4);
        tabs.AddPage("two", 5, 3);
        tabs.keepPages = keep;
    }
    void Background(int shade)
    {
        FillRaw(surface, 30, 60, (Uint8)(90 + shade));
        for (int y = 0; y < kH; y += 5)
            QEL_HorzLine(surface, 0, (short)y, kW, QEL_RGB(200, (Uint8)(y + shade), 10, 0));
    }
    // Something a program does between events, the same on both screens.
    void Change(int what, int step)
    {
        const bool onOne = tabs.GetPage() == 0;
        switch (what) {
        case 0:  // a check box of the page not shown flipped
            (onOne ? check2 : check).checked ^= true;
            break;
        case 1:  // a line added to the text box, shown or not
            box.AppendLine(step % 2 ? "another line" : "and one more");
            break;
        case 2:  // a widget of the hidden page moved
            if (onOne) {
                check2.x += step % 2 ? 3 : -3;
            } else {
                radio.y += step % 2 ? 2 : -2;
            }
            break;
        case 3:  // the view of the text box moved
            box.topLine = step % 3;
            break;
        case 4:  // the whole screen drawn over another background
            Background(step % 40);
            ui.DrawScreen(surface);
            break;
        case 5:  // the radio group's choice set by the program
            radio.SetSelected(step % 3);
            break;
        }
    }

    SDL_Surface* surface;
    CUITheme theme;
    TestFont font;
    CUIScreen ui{8};
    char caption[8] = "label";
    List entries;
    CUITabPages tabs;
    CUILabel label;  // page one
    CUICheckBox check;
    CUIRadioGroup radio;
    CUIProgressBar bar;
    CUITextBox box;  // page two
    CUICheckBox check2;
    CUIDropDownList drop;
};

// The same screen with and without keepPages, drawn over the same
// background, each on a surface of its own; every event goes to both.
struct Twins {
    explicit Twins(Fmt f)
        : one(MakeSurface(f, kW, kH)), two(MakeSurface(f, kW, kH)), a(one.get(), true),
          b(two.get(), false)
    {
        a.Background(0);
        b.Background(0);
        a.ui.DrawScreen(one.get());
        b.ui.DrawScreen(two.get());
    }
    void Event(SDL_Event e)
    {
        a.ui.ProcessDefaultEvent(&e, one.get());
        b.ui.ProcessDefaultEvent(&e, two.get());
    }
    int Diffs() { return CountDiffs(one.get(), two.get()); }

    SurfacePtr one, two;
    Kept a, b;
};

SDL_Event RandomKey(std::mt19937& rng)
{
    static const SDLKey keys[] = {SDLK_LEFT,   SDLK_RIGHT, SDLK_LEFT, SDLK_RIGHT,   SDLK_LEFT,
                                  SDLK_RIGHT,  SDLK_LEFT,  SDLK_RIGHT, SDLK_TAB,     SDLK_TAB,
                                  SDLK_RETURN, SDLK_UP,    SDLK_DOWN, SDLK_PAGEDOWN, SDLK_ESCAPE,
                                  SDLK_a};
    const SDLKey k = keys[rng() % (sizeof keys / sizeof keys[0])];
    return KeyEvent(k, k == SDLK_a ? (Uint16)('a' + rng() % 26) : k == SDLK_RETURN ? 13 : 0);
}

class TabsKept : public ::testing::TestWithParam<Fmt> {};

TEST_P(TabsKept, EveryStepShowsWhatTheTabsWithoutKeptPagesShow)
{
    Twins t(GetParam());
    std::mt19937 rng(5);
    int switches = 0;
    for (int step = 0; step < 3000; ++step) {
        const int what = (int)(rng() % 80);
        if (what < 6) {
            t.a.Change(what, step);
            t.b.Change(what, step);
        } else if (what == 6) {
            // The clipping a program may leave on its display.
            SDL_Rect clip = {0, 0, (Uint16)(kW - 40), (Uint16)(kH - 30)};
            SDL_SetClipRect(t.one.get(), step % 2 ? &clip : 0);
            SDL_SetClipRect(t.two.get(), step % 2 ? &clip : 0);
        } else {
            const int page = t.a.tabs.GetPage();
            t.Event(RandomKey(rng));
            switches += page != t.a.tabs.GetPage();
        }
        SCOPED_TRACE(testing::Message() << "step " << step << " what " << what << " page "
                                        << t.a.tabs.GetPage() << " focus " << t.a.ui.focus);
        ASSERT_EQ(t.a.tabs.GetPage(), t.b.tabs.GetPage());
        ASSERT_EQ(0, t.Diffs());
    }
    EXPECT_GT(switches, 50);  // the script did switch pages
}

// A label's caption changed in place on a hidden page is not seen by a kept
// page (a label has no value kind); ForgetPages has the switch draw it.
TEST_P(TabsKept, ACaptionChangedInPlaceShowsAfterForgetPages)
{
    Twins t(GetParam());
    // Page one drawn by a switch, so kept; then page two.
    for (SDLKey k : {SDLK_RIGHT, SDLK_LEFT, SDLK_RIGHT})
        t.Event(KeyEvent(k));
    ASSERT_EQ(1, t.a.tabs.GetPage());
    t.a.caption[0] = t.b.caption[0] = 'W';
    t.Event(KeyEvent(SDLK_LEFT));
    EXPECT_GT(t.Diffs(), 0);  // the old caption put back
    t.Event(KeyEvent(SDLK_RIGHT));
    t.a.tabs.ForgetPages();
    t.Event(KeyEvent(SDLK_LEFT));
    EXPECT_EQ(0, t.Diffs());
}

// The row's focus ring drawn again (the screen's MSG_FOCUS after the row's
// MSG_DRAW) is left as it stands only while every pixel beside its dots is
// as it left them: with the pixels beside its first dot made the highlight,
// that dot takes the darkest colour.
TEST_P(TabsKept, TheRingDrawnAgainFollowsThePixelsBesideIt)
{
    Twins t(GetParam());
    ASSERT_TRUE(t.a.tabs.focused);
    SDL_Surface* s = t.one.get();
    const int x = t.a.tabs.x + 2, y = t.a.tabs.y + 2;  // the ring's first dot
    const QEL_RGBA& lit = t.a.theme.hiliteFirst;
    const QEL_RGBA& dark = t.a.theme.normalLast;
    const Uint32 light = SDL_MapRGB(s->format, lit.r, lit.g, lit.b);
    ASSERT_EQ(light, RawPixel(s, x, y));
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
        SDL_Rect r = {(Sint16)(x + dx[k]), (Sint16)(y + dy[k]), 1, 1};
        SDL_FillRect(s, &r, light);
    }
    t.a.tabs.SendMessage(MSG_FOCUS, 0, 0, s);
    EXPECT_EQ(SDL_MapRGB(s->format, dark.r, dark.g, dark.b), RawPixel(s, x, y));
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabsKept, ::testing::ValuesIn(MainFormats()), FormatName);

} // namespace
