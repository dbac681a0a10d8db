// Every shipped theme readable, measured on rendered pixels: each widget is
// drawn twice on the shipped background, with and without its text or its
// state mark, and the pixels that differ are measured with WCAG 2.1's
// contrast ratio against what lies behind them (the same pixel without the
// text or mark) or, for a mark always drawn, against its neighbours. Text
// needs 4.5:1, marks 3:1, at 16 and 32 bits; the focus rings 3:1 at 8, 16,
// 24 and 32 bits.
#include <qel/ui.h>

#include <gtest/gtest.h>
#include <math.h>

#include <functional>
#include <string>
#include <vector>

#include "qeltest.h"

namespace {

using qeltest::Fmt;

double Linear(Uint8 c)
{
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(SDL_Surface* s, int x, int y)
{
    const qeltest::RGB c = qeltest::RawRGB(s, x, y);
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Ratio(double a, double b)
{
    return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}

bool Same(SDL_Surface* a, SDL_Surface* b, int x, int y)
{
    const int bpp = a->format->BytesPerPixel;
    return memcmp((const Uint8*)a->pixels + y * a->pitch + x * bpp,
                  (const Uint8*)b->pixels + y * b->pitch + x * bpp, bpp) == 0;
}

struct Stage {
    CUITheme theme;
    QEL_Sprite font;
    SDL_Surface* tile;
    Fmt fmt;
    // small: the 320 x 240 font instead of the default one.
    Stage(const char* themeName, Fmt fmt_, bool small) : tile(0), fmt(fmt_)
    {
        qeltest::SurfacePtr probe = qeltest::MakeSurface(fmt, 1, 1);
        EXPECT_TRUE(theme.Load((std::string(QEL_ASSET_DIR) + "/" + themeName).c_str()));
        EXPECT_TRUE(small ? QEL_LoadSmallFont(&font, probe->format)
                          : QEL_LoadDefaultFont(&font, probe->format));
        tile = QEL_LoadDefaultBackground(probe->format);
        theme.background = tile;
    }
    ~Stage()
    {
        font.FreeFrames();
        SDL_FreeSurface(tile);
    }
    // A surface of the stage's layout (8 bits: the tests' 3-3-2 palette).
    qeltest::SurfacePtr Draw(const std::function<void(SDL_Surface*)>& draw)
    {
        qeltest::SurfacePtr s = qeltest::MakeSurface(fmt, 240, 120);
        theme.DrawBackground(s.get(), 0);
        draw(s.get());
        return s;
    }
};

// The lowest ratio of a changed pixel to the same pixel in the other
// picture (behind) or, with neighbours, to the unchanged pixels around it
// in the picture with the mark (the best of them: the mark's edge stands
// out from what lies beside it); 0 when nothing changed.
double Lowest(SDL_Surface* with, SDL_Surface* without, bool neighbours)
{
    double lowest = 1e9;
    bool any = false;
    for (int y = 1; y + 1 < with->h; ++y)
        for (int x = 1; x + 1 < with->w; ++x) {
            if (Same(with, without, x, y))
                continue;
            any = true;
            const double l = Luminance(with, x, y);
            if (!neighbours) {
                lowest = std::min(lowest, Ratio(l, Luminance(without, x, y)));
                continue;
            }
            const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
            double best = -1;
            for (int k = 0; k < 4; ++k)
                if (Same(with, without, x + dx[k], y + dy[k]))
                    best = std::max(best, Ratio(l, Luminance(with, x + dx[k], y + dy[k])));
            if (best >= 0)
                lowest = std::min(lowest, best);
        }
    return any ? lowest : 0;
}

struct Shown {
    const char* what;
    double need;
    bool neighbours;
    // Draws the widget with (on) or without its text or mark.
    std::function<void(Stage&, SDL_Surface*, bool on)> draw;
};

List* Items()
{
    static List items;
    static bool filled = false;
    if (!filled) {
        items.AddElement((void*)"Third choice");
        items.AddElement((void*)"Second choice");
        items.AddElement((void*)"First choice");
        filled = true;
    }
    return &items;
}

// As many empty strings: the open list's rows laid out as with Items(),
// without their text (a drop-down without a font has rows of another height).
List* BlankItems()
{
    static List items;
    static bool filled = false;
    if (!filled) {
        for (int i = 0; i < 3; ++i)
            items.AddElement((void*)"");
        filled = true;
    }
    return &items;
}

const char* const kOptions[] = {"Small", "Large"};

const Shown kShown[] = {
    {"check box caption", 4.5, false,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUICheckBox c(10, 10, 150, 16, &st.theme, on ? &st.font : 0, "Keep a backup", true);
         c.SendMessage(MSG_DRAW, 0, 0, s);
     }},
    {"check box tick", 3, false,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUICheckBox c(10, 10, 150, 16, &st.theme, &st.font, "Keep a backup", on);
         c.SendMessage(MSG_DRAW, 0, 0, s);
     }},
    {"radio captions", 4.5, false,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUIRadioGroup g(10, 10, 100, 32, &st.theme, on ? &st.font : 0, kOptions, 2, true);
         g.SendMessage(MSG_DRAW, 0, 0, s);
     }},
    {"radio mark", 3, false,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUIRadioGroup g(10, 10, 100, 32, &st.theme, &st.font, kOptions, 2, true);
         g.SetSelected(on ? 0 : 1);
         g.SendMessage(MSG_DRAW, 0, 0, s);
     }},
    {"radio rim", 3, true,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUITheme other = st.theme;
         if (!on)
             other.normalFirst = QEL_RGB(255, 0, 255, 0);
         CUIRadioGroup g(10, 10, 100, 32, &other, &st.font, kOptions, 2, true);
         g.SetSelected(1);
         g.SendMessage(MSG_DRAW, 0, 0, s);
     }},
    {"drop-down text", 4.5, false,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUIDropDownList d(10, 10, 150, 18, &st.theme, on ? &st.font : 0, Items(), 3, 12);
         d.SendMessage(MSG_DRAW, 0, 0, s);
     }},
    {"drop-down rows", 4.5, false,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUIDropDownList d(10, 10, 150, 18, &st.theme, &st.font, on ? Items() : BlankItems(), 3, 12);
         d.SendMessage(MSG_DRAW, 0, 0, s);
         d.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, s);
     }},
    {"drop-down arrow", 3, true,
     [](Stage& st, SDL_Surface* s, bool on) {
         // Without: the arrow in another colour, so that only its pixels differ.
         CUITheme other = st.theme;
         if (!on)
             other.hiliteFirst = QEL_RGB(255, 0, 255, 0);
         CUIDropDownList d(10, 10, 150, 18, &other, 0, Items(), 3, 12);
         d.SendMessage(MSG_DRAW, 0, 0, s);
     }},
    {"selection highlight", 3, false,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUIDropDownList d(10, 10, 150, 18, &st.theme, &st.font, Items(), 3, 12);
         d.SetSelected(on ? 0 : 1);
         d.SendMessage(MSG_DRAW, 0, 0, s);
         d.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, s);
     }},
    {"progress fill", 3, false,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUIProgressBar b(10, 10, 150, 14, &st.theme, 10);
         b.SetValue(on ? 10 : 0);
         b.SendMessage(MSG_DRAW, 0, 0, s);
     }},
    {"tab captions", 4.5, false,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUIScreen screen(1);
         CUITabPages t(10, 10, 200, 20, &st.theme, on ? &st.font : 0, &screen, 10, 30, 200, 60);
         screen.widgets[0] = &t;
         t.AddPage("Notes", 0, 0);
         t.AddPage("Settings", 0, 0);
         t.SendMessage(MSG_DRAW, 0, 0, s);
         screen.widgets[0] = 0;
     }},
};

// The tab row over a page area right under it, its second tab current:
// the page frame runs along the row's bottom edge.
void DrawTabRow(Stage& st, SDL_Surface* s, bool focus)
{
    CUIScreen screen(1);
    CUITabPages t(10, 10, 200, 20, &st.theme, &st.font, &screen, 10, 30, 200, 60);
    screen.widgets[0] = &t;
    t.AddPage("Notes", 0, 0);
    t.AddPage("Settings", 0, 0);
    t.SetPage(1, 0);
    t.SendMessage(MSG_DRAW, 0, 0, s);
    if (focus)
        t.SendMessage(MSG_FOCUS, 0, 0, s);
    screen.widgets[0] = 0;
}

// A radio group of two options, focused when `focus`; in a row, the second
// option is chosen after the focus came, so that the ring followed it.
void DrawRadio(Stage& st, SDL_Surface* s, bool focus, bool column)
{
    CUIRadioGroup g(10, 10, column ? 100 : 160, column ? 32 : 16, &st.theme, &st.font, kOptions,
                    2, column);
    g.SendMessage(MSG_DRAW, 0, 0, s);
    if (focus)
        g.SendMessage(MSG_FOCUS, 0, 0, s);
    if (!column)
        g.SendMessage(MSG_KEY_DOWN, SDLK_RIGHT, 0, s);
}

// The drop-down's closed box, focused when `focus`, hovered or not.
void DrawDropDown(Stage& st, SDL_Surface* s, bool focus, bool hovered)
{
    CUIDropDownList d(10, 10, 150, 18, &st.theme, &st.font, Items(), 3, 12);
    d.SendMessage(MSG_DRAW, 0, 0, s);
    if (hovered)
        d.SendMessage(MSG_MOUSE_ENTER, 0, 0, s);
    if (focus)
        d.SendMessage(MSG_FOCUS, 0, 0, s);
}

// The dotted focus ring of the tab row, the radio group and the drop-down
// list against what lies beside it.
const Shown kFocusRings[] = {
    {"tab row focus", 3, true, DrawTabRow},
    {"radio focus", 3, true,
     [](Stage& st, SDL_Surface* s, bool on) { DrawRadio(st, s, on, true); }},
    {"radio focus, row", 3, true,
     [](Stage& st, SDL_Surface* s, bool on) { DrawRadio(st, s, on, false); }},
    {"drop-down focus", 3, true,
     [](Stage& st, SDL_Surface* s, bool on) { DrawDropDown(st, s, on, false); }},
    {"drop-down focus, hovered", 3, true,
     [](Stage& st, SDL_Surface* s, bool on) { DrawDropDown(st, s, on, true); }},
};

// The focus frame that the other widgets draw around themselves.
const Shown kFocusFrames[] = {
    {"check box focus", 3, true,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUICheckBox c(10, 10, 150, 16, &st.theme, &st.font, "Keep a backup", false);
         c.SendMessage(MSG_DRAW, 0, 0, s);
         if (on)
             c.SendMessage(MSG_FOCUS, 0, 0, s);
     }},
};

struct ThemeAt {
    const char* theme;
    Fmt fmt;
    bool smallFont;
};

void Check(const Shown& c, const ThemeAt& p)
{
    Stage st(p.theme, p.fmt, p.smallFont);
    qeltest::SurfacePtr with = st.Draw([&](SDL_Surface* s) { c.draw(st, s, true); });
    qeltest::SurfacePtr without = st.Draw([&](SDL_Surface* s) { c.draw(st, s, false); });
    const double r = Lowest(with.get(), without.get(), c.neighbours);
    const int bits = qeltest::Info(p.fmt).bits;
    const char* font = p.smallFont ? "small font" : "font";
    EXPECT_GE(r, c.need) << c.what << " in " << p.theme << " at " << bits << " bits, " << font;
    if (getenv("QEL_CONTRAST_REPORT"))
        printf("%-26s %-14s %2d %-10s %.2f\n", c.what, p.theme, bits, font, r);
}

std::string ThemeAtName(const ::testing::TestParamInfo<ThemeAt>& info)
{
    std::string n(info.param.theme);
    return n.substr(0, n.find('.')) + "_" + std::to_string(qeltest::Info(info.param.fmt).bits) +
           "bit" + (info.param.smallFont ? "_small" : "");
}

class Contrast : public ::testing::TestWithParam<ThemeAt> {};

TEST_P(Contrast, TextAndMarksStandOut)
{
    for (const Shown& c : kShown)
        Check(c, GetParam());
}

TEST_P(Contrast, FocusFramesStandOut)
{
    for (const Shown& c : kFocusFrames)
        Check(c, GetParam());
}

INSTANTIATE_TEST_SUITE_P(ShippedThemes, Contrast,
                         ::testing::Values(ThemeAt{"default.theme", Fmt::RGB565, false},
                                           ThemeAt{"default.theme", Fmt::XRGB32, false},
                                           ThemeAt{"light.theme", Fmt::RGB565, false},
                                           ThemeAt{"light.theme", Fmt::XRGB32, false},
                                           ThemeAt{"dark.theme", Fmt::RGB565, false},
                                           ThemeAt{"dark.theme", Fmt::XRGB32, false}),
                         ThemeAtName);

// The focus rings at every depth the library draws on, the 8-bit palette's
// nearest colours included, with captions in either shipped font.
class FocusContrast : public ::testing::TestWithParam<ThemeAt> {};

TEST_P(FocusContrast, FocusRingsStandOut)
{
    for (const Shown& c : kFocusRings)
        Check(c, GetParam());
}

std::vector<ThemeAt> EveryDepth()
{
    std::vector<ThemeAt> all;
    for (const char* theme : {"default.theme", "light.theme", "dark.theme"})
        for (Fmt f : {Fmt::P8, Fmt::RGB565, Fmt::RGB24, Fmt::XRGB32})
            for (bool small : {false, true})
                all.push_back(ThemeAt{theme, f, small});
    return all;
}

INSTANTIATE_TEST_SUITE_P(ShippedThemes, FocusContrast, ::testing::ValuesIn(EveryDepth()),
                         ThemeAtName);

} // namespace
