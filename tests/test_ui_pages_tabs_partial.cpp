// Tab pages put back only what the old page covered: after every key of
// random scripts (switching pages, moving the focus, changing the widgets of
// either page) the screen shows exactly what drawing it whole over the bare
// background shows, and with partial display updates what a switch reports
// covers every pixel it changed.
#include <qel/ui.h>

#include "qeltest_ui.h"
#include "qeltest_updates.h"
#include "qeltest_watchdog.h"

#include <random>

using namespace qeltest;

namespace {

const int kW = 220, kH = 170;
const char* const kOptions[] = {"one", "two", "three"};

// Two pages, the second holding a widget where the first has none and
// leaving bare page where the first has one.
struct Screen {
    Screen(SDL_Surface* s)
        : surface(s), theme(TestTheme()), font(s, 4, 7, CodeGlyph),
          tabs(10, 8, 200, 16, &theme, &font.sprite, &ui, 10, 25, 200, 137),
          label(20, 30, 90, 10, &theme, &font.sprite, "label"),
          check(20, 44, 90, 12, &theme, &font.sprite, "check", true),
          radio(20, 60, 90, 36, &theme, &font.sprite, kOptions, 3),
          bar(20, 104, 90, 10, &theme, 100),
          box(120, 30, 84, 120, &theme, &font.sprite, "some text on the second page\nand more", false, 10),
          check2(20, 130, 60, 12, &theme, &font.sprite, "other", false)
    {
        bar.SetValue(40);
        CUIObject* w[] = {&tabs, &label, &check, &radio, &bar, &box, &check2};
        for (int i = 0; i < 7; ++i)
            ui.widgets[i] = w[i];
        tabs.AddPage("first", 1, 4);
        tabs.AddPage("second", 5, 2);
    }
    void Background()
    {
        FillRaw(surface, 30, 60, 90);
        for (int y = 0; y < kH; y += 5)
            QEL_HorzLine(surface, 0, (short)y, kW, QEL_RGB(200, (Uint8)y, 10, 0));
    }
    SDL_Surface* surface;
    CUITheme theme;
    TestFont font;
    CUIScreen ui{7};
    CUITabPages tabs;
    CUILabel label;
    CUICheckBox check;
    CUIRadioGroup radio;
    CUIProgressBar bar;
    CUITextBox box;
    CUICheckBox check2;
};

SDL_Event RandomKey(std::mt19937& rng)
{
    static const SDLKey keys[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_LEFT, SDLK_RIGHT, SDLK_TAB,
                                  SDLK_TAB,  SDLK_RETURN, SDLK_UP, SDLK_DOWN, SDLK_a};
    const SDLKey k = keys[rng() % (sizeof keys / sizeof keys[0])];
    return KeyEvent(k, k == SDLK_a ? (Uint16)('a' + rng() % 26) : 0);
}

class TabsRedrawWhatChanged : public ::testing::TestWithParam<Fmt> {
protected:
    void TearDown() override { RecordUpdates(0); }
};

TEST_P(TabsRedrawWhatChanged, EverySwitchLeavesWhatAWholeDrawShows)
{
    SurfacePtr display = MakeSurface(GetParam(), kW, kH), whole = MakeSurface(GetParam(), kW, kH);
    Screen a(display.get()), b(whole.get());
    a.Background();
    a.ui.partialUpdates = true;
    a.ui.DrawScreen(display.get());
    SurfacePtr shadow = CopySurface(display.get());
    RecordUpdates(display.get(), shadow.get());
    std::mt19937 rng(11);
    int switches = 0;
    const int steps = ScriptLength(600);
    for (int step = 0; step < steps; ++step) {
        SDL_Event e = RandomKey(rng);
        SCOPED_TRACE(testing::Message() << "step " << step << " key " << e.key.keysym.sym
                                        << " focus " << a.ui.focus << " page " << a.tabs.current);
        const int page = a.tabs.current;
        a.ui.ProcessDefaultEvent(&e, display.get());
        b.ui.ProcessDefaultEvent(&e, 0);
        switches += page != a.tabs.current;
        ASSERT_EQ(0, CountDiffs(shadow.get(), display.get())) << "left out of the update";
        // The same screen drawn whole over the bare background.
        b.Background();
        b.ui.DrawScreen(whole.get());
        ASSERT_EQ(0, CountDiffs(whole.get(), display.get()));
    }
    EXPECT_GT(switches, steps / 30);  // the script did switch pages
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabsRedrawWhatChanged, ::testing::ValuesIn(MainFormats()),
                         FormatName);

} // namespace
