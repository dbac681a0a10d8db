// Fixtures shared by the suites of the widgets for whole programs: a surface
// of one layout with a theme and fonts, a script of SDL events pushed and
// then played through a screen, pixel checks over rectangles and fills of a
// model surface.
#ifndef QELTEST_WIDGETS_H
#define QELTEST_WIDGETS_H

#include <qel/ui.h>

#include "qeltest_ui.h"

#include <string>
#include <vector>

namespace qeltest {

const RGB kWidgetBackground = kBackground;

// A surface of one layout filled with a pattern, a theme whose face is
// opaque, a font of solid white 4 x 8 glyphs and a font of 4 x 8 glyphs in a
// colour per code (for ReadText, on layouts of 24 bits and more).
struct WidgetStage {
    WidgetStage(Fmt f, int w, int h)
        : surface(MakeSurface(f, w, h)), theme(TestTheme(QEL_RGB(100, 40, 40, 0))),
          white(surface.get(), 4, 8), coded(surface.get(), 4, 8, CodeGlyph)
    {
        FillRaw(surface.get(), kWidgetBackground.r, kWidgetBackground.g, kWidgetBackground.b);
    }
    SDL_Surface* s() { return surface.get(); }

    SurfacePtr surface;
    CUITheme theme;
    TestFont white;
    TestFont coded;
};

// Pushes every event of the script, then plays them all through the screen
// (SDL_PollEvent never blocks on an empty queue).
inline void Play(CUIScreen& screen, SDL_Surface* target, const std::vector<SDL_Event>& script)
{
    for (SDL_Event e : script)
        EXPECT_EQ(0, SDL_PushEvent(&e)) << "event queue full: shorten the script";
    SDL_Event e;
    while (SDL_PollEvent(&e))
        screen.ProcessDefaultEvent(&e, target);
}

// A press and release of a mouse button at one point.
inline std::vector<SDL_Event> Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    return {ButtonEvent(true, x, y, button), ButtonEvent(false, x, y, button)};
}

// A typed text: one key press per character, with its Unicode.
inline std::vector<SDL_Event> Typed(const std::string& text)
{
    std::vector<SDL_Event> out;
    for (char c : text)
        out.push_back(KeyEvent((SDLKey)(unsigned char)c, (Uint16)(unsigned char)c));
    return out;
}

// The script a then b.
inline std::vector<SDL_Event> Then(std::vector<SDL_Event> a, const std::vector<SDL_Event>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Pixels outside the rectangle (x, y, w, h) whose raw values differ.
inline int DiffsOutside(SDL_Surface* a, SDL_Surface* b, int x, int y, int w, int h)
{
    return CountDiffs(a, b, x, y, w, h);
}

// Pixels of the rectangle that hold colour c (as the surface stores it).
inline int CountColour(SDL_Surface* s, int x, int y, int w, int h, RGB c)
{
    const RGB want = Stored(s, c.r, c.g, c.b);
    int n = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (px >= 0 && py >= 0 && px < s->w && py < s->h && RawRGB(s, px, py) == want)
                ++n;
    return n;
}

// Pixels of the rectangle that do not hold colour c (as the surface stores
// it); the rectangle must lie on the surface.
inline int NotColour(SDL_Surface* s, int x, int y, int w, int h, RGB c)
{
    const RGB want = Stored(s, c.r, c.g, c.b);
    int n = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (RawRGB(s, px, py) != want)
                ++n;
    return n;
}

// Fills a rectangle of a model (a surface a test draws what it expects on)
// with colour c, through SDL alone.
inline void ModelFill(SDL_Surface* s, int x, int y, int w, int h, RGB c)
{
    SDL_Rect r = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

} // namespace qeltest

#endif
