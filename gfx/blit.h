// Private to the library: SDL_BlitSurface for the copies the library makes
// most (background tiles, region restores, glyphs), done without SDL's
// blitter when the result is plainly a copy of bytes.
//
// SDL copies rows through its general blitter, which on these small areas
// costs more than the copy itself (and on many machines writes the rows with
// non-temporal stores, so the next drawing over them misses the cache). When
// source and target share one pixel format and the source has no per-surface
// alpha, SDL's result is known exactly: the source's bytes, or with a colour
// key the bytes of every pixel that does not hold the key. Blit gives that
// result itself, clipped as SDL_UpperBlit clips, and leaves every other case
// to SDL.
#ifndef QEL_GFX_BLIT_H
#define QEL_GFX_BLIT_H

#include <SDL/SDL.h>

#include "simd.h"

namespace qel_blit {

// The library's fast paths can be compiled out (QEL_PLAIN_FORMS) to measure
// them against the plain forms they replace; the results are the same.
#ifdef QEL_PLAIN_FORMS
const bool kFastPaths = false;
#else
const bool kFastPaths = true;
#endif

// SDL_BlitSurface(src, srcrect, dst, dstrect): the same pixels, the same
// clipped rectangle written into dstrect, the same result. Keyed copies take
// vector forms no wider than `widest` (tests compare them).
int Blit(SDL_Surface* src, SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect,
         qel_simd::Form widest = qel_simd::FORM_WIDEST);

// Copies h rows of `bytes` bytes from s to d (row lengths sp and dp in
// bytes). Rows of one to four bytes, the columns of focus frames, are copied
// without a call per row.
void CopyRows(const Uint8* s, int sp, Uint8* d, int dp, size_t bytes, int h);

// What blitting `tile` at every multiple of its size over the columns x0 to
// x1 - 1 and rows y0 to y1 - 1 of dst gives, when each blit is a plain copy:
// the tile's pixels in a grid anchored at the origin, written row after row
// of dst (the order memory prefers to a tile's column of rows at a time).
// The area must lie in dst's clipping rectangle. False, with nothing drawn,
// when the blits would not be plain copies (a colour key, per-surface alpha,
// another format, a lock); the caller then blits tile by tile.
bool Tile(SDL_Surface* tile, SDL_Surface* dst, int x0, int y0, int x1, int y1);

} // namespace qel_blit

#endif
