// Colour-keyed copies without SDL's blitter (see qeltest_keyed.h).
#include "qeltest_keyed.h"

#include <algorithm>

namespace qeltest {

void FillRawBits(SDL_Surface* s)
{
    Uint32 state = 77;
    const int bpp = s->format->BytesPerPixel;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            state = state * 1664525u + 1013904223u;
            // The mask for 2 bytes is (1 << 16) - 1 = 0xFFFF. Four bytes take the state whole,
            // because shifting a 32-bit value by 32 is undefined.
            RawSetPixel(s, x, y, bpp == 4 ? state : (state >> 8) & ((1u << (8 * bpp)) - 1));
        }
}

void KeyedBlitByPixel(SDL_Surface* src, const SDL_Rect* from, SDL_Surface* dst, int x, int y)
{
    int sx = 0, sy = 0, w = src->w, h = src->h;
    if (from) {
        sx = from->x;
        sy = from->y;
        w = from->w;
        h = from->h;
    }
    // A negative source start moves the target too: sx = -3, w = 10, x = 5 become sx = 0, w = 7, x
    // = 8.
    if (sx < 0) {
        w += sx;
        x -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        y -= sy;
        sy = 0;
    }
    w = std::min(w, src->w - sx);
    h = std::min(h, src->h - sy);
    const SDL_Rect& c = dst->clip_rect;
    // What the clip rectangle cuts off on the left is skipped in the source as well. Sizes may end
    // up negative, and then the loops do not run.
    if (x < c.x) {
        w -= c.x - x;
        sx += c.x - x;
        x = c.x;
    }
    if (y < c.y) {
        h -= c.y - y;
        sy += c.y - y;
        y = c.y;
    }
    w = std::min(w, c.x + c.w - x);
    h = std::min(h, c.y + c.h - y);
    const bool paletted = src->format->palette != NULL;
    const Uint32 rgb = ~src->format->Amask;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const Uint32 v = RawPixel(src, sx + i, sy + j);
            // Alpha bits do not count in the match, so a pixel of the key's colour is skipped
            // whatever its alpha.
            if ((v & rgb) == (src->format->colorkey & rgb))
                continue;
            Uint8 r, g, b, a;
            SDL_GetRGBA(v, src->format, &r, &g, &b, &a);
            RawSetPixel(dst, x + i, y + j, paletted ? v : SDL_MapRGBA(dst->format, r, g, b, a));
        }
}

bool SdlKeyedBlitIsRightOnWideRows(Fmt f)
{
    SurfacePtr src = MakeSurface(f, 40, 2);
    FillRawBits(src.get());
    // The key is taken from a pixel inside both widths tried, so each copy has at least one pixel
    // to skip.
    SDL_SetColorKey(src.get(), SDL_SRCCOLORKEY, RawPixel(src.get(), 3, 1));
    // Turns alpha blending off, so that SDL copies the pixels as KeyedBlitByPixel does.
    SDL_SetAlpha(src.get(), 0, 0);
    bool wideRight = true;
    for (int w = 8; w <= 40; w += 32) {
        // The target is larger than the copy placed at (1, 1), so stray writes around it count as
        // differences too.
        SurfacePtr sdl = MakeSurface(f, 48, 4);
        FillPattern(sdl.get(), 3);
        SurfacePtr byPixel = CopySurface(sdl.get());
        SDL_Rect from = {0, 0, (Uint16)w, 2}, to = {1, 1, 0, 0};
        SDL_BlitSurface(src.get(), &from, sdl.get(), &to);
        KeyedBlitByPixel(src.get(), &from, byPixel.get(), 1, 1);
        const int diffs = CountDiffs(sdl.get(), byPixel.get());
        if (w < 16)
            EXPECT_EQ(0, diffs) << "the per-pixel keyed copy differs from SDL's on narrow rows";
        else
            wideRight = diffs == 0;
    }
    return wideRight;
}

} // namespace qeltest
