// What the case modules of qel_bench_screen share (screen_cases.cpp, built
// against each build of the library, and guichan_cases.cpp, the peer): the
// screen, the gallery's names and the key presses of the key cases, so that
// every module times the same thing.
#ifndef QEL_BENCH_SCREEN_COMMON_H
#define QEL_BENCH_SCREEN_COMMON_H

#include "screen_cases.h"

#include <SDL/SDL.h>
#include <string.h>

#include <string>

namespace {

const int kWidth = 640, kHeight = 480;

// The names of the gallery's string list, and (with ".dat") of its lister.
const char* const kFruits[] = {"apple", "banana", "cherry", "date", "elderberry", "fig",
                               "grape", "kiwi", "lemon", "mango", "orange", "plum"};
const int kFruitCount = 12;

// A software screen of 32 (8-8-8), 16 (5-6-5) or 8 bits; 8-bit ones get a
// 3-3-2 palette.
inline SDL_Surface* MakeScreen(int bits, int w = kWidth, int h = kHeight)
{
    const Uint32 r = bits == 32 ? 0xFF0000 : bits == 16 ? 0xF800 : 0;
    const Uint32 g = bits == 32 ? 0x00FF00 : bits == 16 ? 0x07E0 : 0;
    const Uint32 b = bits == 32 ? 0x0000FF : bits == 16 ? 0x001F : 0;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bits, r, g, b, 0);
    if (s && bits == 8) {
        SDL_Color colours[256];
        for (int i = 0; i < 256; ++i) {
            colours[i].r = (Uint8)((i >> 5) * 255 / 7);
            colours[i].g = (Uint8)(((i >> 2) & 7) * 255 / 7);
            colours[i].b = (Uint8)((i & 3) * 255 / 3);
        }
        SDL_SetColors(s, colours, 0, 256);
    }
    return s;
}

// The text of the widgets' text box, n bytes: the fruits' names as words, in
// lines of at most 48 characters ended by '\n', which fit the box's width (so
// that GUIChan's text box, which does not wrap, shows the same lines).
inline std::string BoxText(int n)
{
    std::string t;
    int line = 0;
    for (int word = 0; (int)t.size() < n; ++word) {
        const std::string w = kFruits[word % kFruitCount];
        if (line && line + 1 + (int)w.size() > 48) {
            t += '\n';
            line = 0;
        } else if (line) {
            t += ' ';
            ++line;
        }
        t += w;
        line += (int)w.size();
    }
    t.resize((size_t)n);
    return t;
}

// A key press as SDL reports it.
inline SDL_Event Key(SDLKey sym, Uint16 unicode)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.unicode = unicode;
    return e;
}

// Press `step` of the text edit's case: a character, then Backspace.
inline SDL_Event EditKey(int step)
{
    return (step & 1) ? Key(SDLK_BACKSPACE, 8) : Key(SDLK_x, 'x');
}

// Press `step` of the list's case: Down to the last fruit, then Up to the
// first, over and over, so the rows scroll near the ends.
inline SDL_Event ListKey(int step)
{
    const int phase = step % (2 * (kFruitCount - 1));
    return Key(phase < kFruitCount - 1 ? SDLK_DOWN : SDLK_UP, 0);
}

} // namespace

// The module's case table, exported under QEL_SCREEN_CASES_SYMBOL.
#define QEL_EXPORT_SCREEN_CASES(table)                                       \
    extern "C" const QelScreenCase* qel_screen_cases(int* count)            \
    {                                                                        \
        *count = (int)(sizeof table / sizeof table[0]);                      \
        return table;                                                        \
    }

#endif
