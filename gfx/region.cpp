// Saving and restoring a rectangle of a surface.
#include <qel/gfx.h>

// The copy is taken with memcpy rather than a blit: a blit would blend a
// source with per-surface alpha (SDL_SRCALPHA, which SDL also sets on every
// surface with an alpha mask) and skip colour-keyed pixels, while a saver must
// give back exactly the bytes it took. An 8-bit copy gets the source's palette,
// so a save and restore gives back the same palette indices.
bool QEL_RegionSaver::SaveRegion(SDL_Surface* src, int x, int y, int w, int h)
{
    rect.x = (Sint16)x;
    rect.y = (Sint16)y;
    rect.w = (Uint16)w;
    rect.h = (Uint16)h;
    savedRect = rect;
    if (saved) {
        SDL_FreeSurface(saved);
        saved = 0;
    }
    if (!src || w <= 0 || h <= 0 || rect.w == 0 || rect.h == 0)
        return false;

    SDL_PixelFormat* f = src->format;
    saved = SDL_CreateRGBSurface(0, rect.w, rect.h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask,
                                 f->Amask);
    if (!saved)
        return false;
    // A plain copy on restore too: no per-surface alpha on our surface.
    SDL_SetAlpha(saved, 0, SDL_ALPHA_OPAQUE);
    if (f->palette && saved->format->palette)
        SDL_SetColors(saved, f->palette->colors, 0, f->palette->ncolors);

    // The part of the rectangle that lies on src lands at its matching offset
    // inside the copy; the rest of the copy stays as SDL cleared it.
    int left = rect.x > 0 ? rect.x : 0;
    int top = rect.y > 0 ? rect.y : 0;
    int right = rect.x + rect.w < src->w ? rect.x + rect.w : src->w;
    int bottom = rect.y + rect.h < src->h ? rect.y + rect.h : src->h;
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
    const size_t bytes = (size_t)(right - left) * bpp;
    for (int row = top; row < bottom; ++row)
        memcpy((Uint8*)saved->pixels + (row - rect.y) * saved->pitch + (left - rect.x) * bpp,
               (const Uint8*)src->pixels + row * src->pitch + left * bpp, bytes);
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
    return SDL_BlitSurface(saved, &from, dst, &rect) == 0;
}
