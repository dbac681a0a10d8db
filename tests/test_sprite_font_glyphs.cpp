// The small font's glyphs, drawn as text, must be told apart: every pair of
// printable characters differs in enough pixels of its cell.
#include "support/qeltest.h"

#include <qel/sprite.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Pixels any two glyphs of the 5 x 10 font differ in at least: none drawn
// alike. No more can be asked of every pair: a full stop is one pixel, so it
// is one pixel from a space, and ',' from '.', by nature at this size.
const int kMinDiff = 1;
// Pixels the letters read alike in small text must differ in at least. One
// or two pixels is what a dim screen or a glance loses ('o' and 'c' were two
// apart, '0' and 'O' one, in the regular face); three is a stroke or a dot
// of its own.
const int kMinDiffConfused = 3;

const int kFirst = 32, kLast = 126;
// Cells are drawn on a margin, so that a glyph reaching out of its cell (a
// hot spot, a wide glyph) is compared whole.
const int kMargin = 4, kInkW = 5 + 2 * kMargin, kInkH = 10 + 2 * kMargin;

// The ink of character c drawn with QEL_DisplayText at (pad, pad) on a black
// surface: one flag per pixel, as far as the text's cell reaches.
std::vector<bool> Ink(QEL_Sprite* font, char c, int w, int h, int pad)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, 0, SDL_MapRGB(s->format, 0, 0, 0));
    const char text[2] = {c, 0};
    QEL_DisplayText(s, font, pad, pad, text);
    std::vector<bool> ink((size_t)(w * h));
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ink[(size_t)(y * w + x)] =
                ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] != SDL_MapRGB(s->format, 0, 0, 0);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return ink;
}

// Pixels two inks differ in.
int Diff(const std::vector<bool>& a, const std::vector<bool>& b)
{
    int diff = 0;
    for (size_t i = 0; i < a.size(); ++i)
        diff += a[i] != b[i];
    return diff;
}

std::string Name(int c)
{
    return c == ' ' ? std::string("space") : std::string("'") + (char)c + "'";
}

TEST(SpriteFontGlyphs, EveryPairOfTheSmallFontDiffersInEnoughPixels)
{
    QEL_Sprite font;
    SDL_Surface* probe = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_TRUE(QEL_LoadSmallFont(&font, probe->format));
    std::vector<std::vector<bool> > ink;
    for (int c = kFirst; c <= kLast; ++c)
        ink.push_back(Ink(&font, (char)c, kInkW, kInkH, kMargin));
    int closest = kInkW * kInkH;
    std::string closestPairs;
    for (int a = kFirst; a <= kLast; ++a)
        for (int b = a + 1; b <= kLast; ++b) {
            const int diff = Diff(ink[(size_t)(a - kFirst)], ink[(size_t)(b - kFirst)]);
            EXPECT_GE(diff, kMinDiff) << Name(a) << " and " << Name(b) << " differ in " << diff
                                      << " pixels";
            if (diff < closest) {
                closest = diff;
                closestPairs.clear();
            }
            if (diff == closest)
                closestPairs += " " + Name(a) + "/" + Name(b);
        }
    // Named in the log, for whoever makes the font anew.
    std::printf("closest glyphs: %d pixels:%s\n", closest, closestPairs.c_str());
    font.FreeFrames();
    SDL_FreeSurface(probe);
}

// The letters the small screen's users misread ("Keep o bockup"), each well
// apart.
TEST(SpriteFontGlyphs, TheLettersReadAlikeBeforeAreApart)
{
    QEL_Sprite font;
    SDL_Surface* probe = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_TRUE(QEL_LoadSmallFont(&font, probe->format));
    const char* const groups[] = {"aoec", "il1", "0O"};
    for (const char* g : groups)
        for (const char* a = g; *a; ++a)
            for (const char* b = a + 1; *b; ++b) {
                const int diff = Diff(Ink(&font, *a, kInkW, kInkH, kMargin),
                                      Ink(&font, *b, kInkW, kInkH, kMargin));
                EXPECT_GE(diff, kMinDiffConfused) << Name(*a) << " and " << Name(*b);
            }
    font.FreeFrames();
    SDL_FreeSurface(probe);
}

} // namespace
