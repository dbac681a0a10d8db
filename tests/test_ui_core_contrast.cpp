// Every shipped theme readable, measured on rendered pixels: each widget is
// drawn twice on the shipped background, with and without its text or its
// state mark, and the pixels that differ are measured with WCAG 2.1's
// contrast ratio against what lies behind them (the same pixel without the
// text or mark) or, for a mark always drawn, against its neighbours. Text
// needs 4.5:1, marks 3:1, at 16 and 32 bits.
#include <qel/ui.h>

#include <gtest/gtest.h>
#include <math.h>

#include <functional>
#include <string>

namespace {

double Linear(Uint8 c)
{
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(SDL_Surface* s, int x, int y)
{
    const int bpp = s->format->BytesPerPixel;
    const Uint8* p = (const Uint8*)s->pixels + y * s->pitch + x * bpp;
    Uint32 v = bpp == 2 ? *(const Uint16*)p : *(const Uint32*)p;
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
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
    int bpp;
    Stage(const char* themeName, int bpp_) : tile(0), bpp(bpp_)
    {
        SDL_Surface* fmt = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, bpp, 0, 0, 0, 0);
        EXPECT_TRUE(theme.Load((std::string(QEL_ASSET_DIR) + "/" + themeName).c_str()));
        EXPECT_TRUE(QEL_LoadDefaultFont(&font, fmt->format));
        tile = QEL_LoadDefaultBackground(fmt->format);
        theme.background = tile;
        SDL_FreeSurface(fmt);
    }
    ~Stage()
    {
        font.FreeFrames();
        SDL_FreeSurface(tile);
    }
    SDL_Surface* Draw(const std::function<void(SDL_Surface*)>& draw)
    {
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 240, 120, bpp, 0, 0, 0, 0);
        theme.DrawBackground(s, 0);
        draw(s);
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

// The focus frame of each widget that takes the focus against what lies
// beside it.
const Shown kFocus[] = {
    {"radio focus", 3, true,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUIRadioGroup g(10, 10, 100, 32, &st.theme, &st.font, kOptions, 2, true);
         g.SendMessage(MSG_DRAW, 0, 0, s);
         if (on)
             g.SendMessage(MSG_FOCUS, 0, 0, s);
     }},
    {"drop-down focus", 3, true,
     [](Stage& st, SDL_Surface* s, bool on) {
         CUIDropDownList d(10, 10, 150, 18, &st.theme, &st.font, Items(), 3, 12);
         d.SendMessage(MSG_DRAW, 0, 0, s);
         if (on)
             d.SendMessage(MSG_FOCUS, 0, 0, s);
     }},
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
    int bpp;
};

class Contrast : public ::testing::TestWithParam<ThemeAt> {};

void Check(const Shown& c, const ThemeAt& p)
{
    Stage st(p.theme, p.bpp);
    SDL_Surface* with = st.Draw([&](SDL_Surface* s) { c.draw(st, s, true); });
    SDL_Surface* without = st.Draw([&](SDL_Surface* s) { c.draw(st, s, false); });
    const double r = Lowest(with, without, c.neighbours);
    EXPECT_GE(r, c.need) << c.what << " in " << p.theme << " at " << p.bpp << " bits";
    if (getenv("QEL_CONTRAST_REPORT"))
        printf("%-20s %-14s %2d  %.2f\n", c.what, p.theme, p.bpp, r);
    SDL_FreeSurface(with);
    SDL_FreeSurface(without);
}

TEST_P(Contrast, TextAndMarksStandOut)
{
    for (const Shown& c : kShown)
        Check(c, GetParam());
}

TEST_P(Contrast, FocusFramesStandOut)
{
    for (const Shown& c : kFocus)
        Check(c, GetParam());
}

INSTANTIATE_TEST_SUITE_P(ShippedThemes, Contrast,
                         ::testing::Values(ThemeAt{"default.theme", 16}, ThemeAt{"default.theme", 32},
                                           ThemeAt{"light.theme", 16}, ThemeAt{"light.theme", 32},
                                           ThemeAt{"dark.theme", 16}, ThemeAt{"dark.theme", 32}),
                         [](const ::testing::TestParamInfo<ThemeAt>& info) {
                             std::string n(info.param.theme);
                             return n.substr(0, n.find('.')) + "_" + std::to_string(info.param.bpp) + "bit";
                         });

} // namespace
