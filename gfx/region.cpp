// Saving and restoring a rectangle of a surface.
#include <qel/gfx.h>

#include "blit.h"
#include "lanes.h"
#include "wide.h"

namespace {

// True when a saver's copy can take a new save of w x h pixels from a
// surface of format f as it stands: the same size and layout, still as
// SaveRegion left it (no colour key, no alpha, no lock), and for 8 bits a
// palette that the new save overwrites whole. A fresh copy would then
// differ from it only in its pixels, which the save rewrites.
bool Reusable(const SDL_Surface* saved, const SDL_PixelFormat* f, int w, int h)
{
    if (!qel_blit::kFastPaths || !saved || saved->w != w || saved->h != h || saved->locked ||
        !saved->pixels || (saved->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCELOK |
                                          SDL_RLEACCEL | SDL_HWSURFACE)))
        return false;
    const SDL_PixelFormat* g = saved->format;
    if (g->BitsPerPixel != f->BitsPerPixel || g->Rmask != f->Rmask || g->Gmask != f->Gmask ||
        g->Bmask != f->Bmask || g->Amask != f->Amask || g->alpha != SDL_ALPHA_OPAQUE ||
        !f->palette != !g->palette)
        return false;
    return !f->palette || f->palette->ncolors == g->palette->ncolors;
}

// Records (x, y, w, h) as the area a saver holds, its copy taken by the caller.
void SetSaved(QEL_RegionSaver* saver, int x, int y, int w, int h)
{
    saver->rect.x = (Sint16)x;
    saver->rect.y = (Sint16)y;
    saver->rect.w = (Uint16)w;
    saver->rect.h = (Uint16)h;
    saver->savedRect = saver->rect;
}

} // namespace

// The copy is taken with memcpy rather than a blit: a blit would blend a
// source with per-surface alpha (SDL_SRCALPHA, which SDL also sets on every
// surface with an alpha mask) and skip colour-keyed pixels, while a saver must
// give back exactly the bytes it took. An 8-bit copy gets the source's palette,
// so a save and restore gives back the same palette indices. A save of the
// same size and layout as the last one reuses its surface.
bool QEL_RegionSaver::SaveRegion(SDL_Surface* src, int x, int y, int w, int h)
{
    // A rectangle that SDL's 16-bit one cannot hold is cut to the surface
    // first, so that it never wraps onto other pixels; what lies off the
    // surface could not be put back anyway.
    if (src && w > 0 && h > 0 && !qel_gfx::FitsSDLRect(x, y, w, h)) {
        long long cx = x, cy = y, cw = w, ch = h;
        if (!qel_gfx::ClipToSurface(src, &cx, &cy, &cw, &ch))
            cw = ch = 0;
        x = (int)cx;
        y = (int)cy;
        w = (int)cw;
        h = (int)ch;
    }
    rect.x = (Sint16)x;
    rect.y = (Sint16)y;
    rect.w = (Uint16)w;
    rect.h = (Uint16)h;
    savedRect = rect;
    const bool empty = !src || w <= 0 || h <= 0 || rect.w == 0 || rect.h == 0;
    if (saved && (empty || !Reusable(saved, src->format, rect.w, rect.h))) {
        SDL_FreeSurface(saved);
        saved = 0;
    }
    if (empty)
        return false;

    SDL_PixelFormat* f = src->format;
    // The part of the rectangle that lies on src lands at its matching offset
    // inside the copy; the rest of the copy stays cleared, as SDL clears a
    // new surface.
    int left = rect.x > 0 ? rect.x : 0;
    int top = rect.y > 0 ? rect.y : 0;
    int right = rect.x + rect.w < src->w ? rect.x + rect.w : src->w;
    int bottom = rect.y + rect.h < src->h ? rect.y + rect.h : src->h;
    if (saved) {
        if (left != rect.x || top != rect.y || right != rect.x + rect.w ||
            bottom != rect.y + rect.h)
            memset(saved->pixels, 0, (size_t)saved->pitch * saved->h);
    } else {
        saved = SDL_CreateRGBSurface(0, rect.w, rect.h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                     f->Bmask, f->Amask);
        if (!saved)
            return false;
        // A plain copy on restore too: no per-surface alpha on our surface.
        SDL_SetAlpha(saved, 0, SDL_ALPHA_OPAQUE);
    }
    if (f->palette && saved->format->palette)
        SDL_SetColors(saved, f->palette->colors, 0, f->palette->ncolors);
    if (left >= right || top >= bottom)
        return true;

    // A blit would lock a surface that needs it (hardware, RLE); so do we.
    bool locked = SDL_MUSTLOCK(src);
    if (locked && SDL_LockSurface(src) < 0) {
        SDL_FreeSurface(saved);
        saved = 0;
        return false;
    }
    const int bpp = f->BytesPerPixel;
    qel_blit::CopyRows((const Uint8*)src->pixels + top * src->pitch + left * bpp, src->pitch,
                       (Uint8*)saved->pixels + (top - rect.y) * saved->pitch +
                           (left - rect.x) * bpp,
                       saved->pitch, (size_t)(right - left) * bpp, bottom - top);
    if (locked)
        SDL_UnlockSurface(src);
    return true;
}

// Every restore starts again from the rectangle as saved: SDL writes the
// clipped rectangle into `rect`, and a second restore through that clipped
// rectangle would shift the copy when the save lay partly off the surface.
bool QEL_RegionSaver::RestaurRegion(SDL_Surface* dst)
{
    if (!saved || !dst)
        return false;
    SDL_Rect from;
    from.x = 0;
    from.y = 0;
    from.w = (Uint16)saved->w;
    from.h = (Uint16)saved->h;
    rect = savedRect;
    return qel_blit::Blit(saved, &from, dst, &rect) == 0;
}

bool qel_fill::FillRectAlphaSaved(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c,
                                  QEL_RegionSaver* saver)
{
    // One pass where every row lies on the surface and the saver's copy can
    // take it as it stands: each row blended and stored in both places, or copied while it is still
    // in the cache. Anything else takes the two calls.
    // The benchmarks' plain build (QEL_PLAIN_FORMS) keeps the two calls.
    qel_pixel::ByteCodec bytes;
    const bool onePass = qel_blit::kFastPaths && s && saver && w > 0 && h > 0 && x >= 0 && y >= 0 &&
                         (long long)x + w <= s->w && (long long)y + h <= s->h &&
                         qel_gfx::FitsSDLRect(x, y, w, h) && !SDL_MUSTLOCK(s) && s->pixels &&
                         Reusable(saver->saved, s->format, w, h);
    const bool byteLanes = onePass && bytes.Init(s->format);
    // 2-byte layouts: the vector tables store each row in both places.
    if (onePass && !byteLanes &&
        qel_fill::FillRectAlphaTables(s, x, y, w, h, c, (Uint8*)saver->saved->pixels,
                                      saver->saved->pitch)) {
        SetSaved(saver, x, y, w, h);
        return true;
    }
    if (!byteLanes) {
        QEL_FillRectAlpha(s, x, y, w, h, c);
        return saver && saver->SaveRegion(s, x, y, w, h);
    }
    SetSaved(saver, x, y, w, h);
    const qel_fill::LanePlan plan(bytes, c);
    const size_t n = (size_t)w * bytes.bpp;
    SDL_Surface* copy = saver->saved;
    for (int row = 0; row < h; ++row) {
        Uint8* p = qel_pixel::Address(s, x, y + row);
        plan.Row(p, (int)n, (Uint8*)copy->pixels + (size_t)row * copy->pitch);
    }
    return true;
}
