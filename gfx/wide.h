// Private to the library: rectangles and spans in 64-bit coordinates, so
// that any int position and size can be clipped without overflow before it
// meets SDL's 16-bit rectangles or the 16-bit spans.
#ifndef QEL_GFX_WIDE_H
#define QEL_GFX_WIDE_H

#include <qel/gfx.h>

namespace qel_gfx {

// True when v is a signed 16-bit coordinate.
inline bool FitsShort(long long v)
{
    return v >= -32768 && v <= 32767;
}

// True when the rectangle goes into an SDL_Rect as it stands: position in
// signed, size in unsigned 16 bits.
inline bool FitsSDLRect(long long x, long long y, long long w, long long h)
{
    return FitsShort(x) && FitsShort(y) && w >= 0 && w <= 65535 && h >= 0 && h <= 65535;
}

// Cuts the rectangle (x, y, w, h) to the surface (to 32767 columns and rows
// at most, what a 16-bit coordinate reaches). False when nothing of it lies
// there; otherwise w and h are above 0 and the rectangle fits an SDL_Rect.
inline bool ClipToSurface(const SDL_Surface* s, long long* x, long long* y, long long* w,
                          long long* h)
{
    const long long sw = s->w < 32767 ? s->w : 32767, sh = s->h < 32767 ? s->h : 32767;
    long long x0 = *x > 0 ? *x : 0, y0 = *y > 0 ? *y : 0;
    long long x1 = *x + *w < sw ? *x + *w : sw, y1 = *y + *h < sh ? *y + *h : sh;
    if (x1 <= x0 || y1 <= y0)
        return false;
    *x = x0;
    *y = y0;
    *w = x1 - x0;
    *h = y1 - y0;
    return true;
}

// Clips the span start .. start + len - 1 (len < 0: start + len .. start - 1)
// to 0 .. size - 1. False when nothing is left; otherwise len > 0.
inline bool ClipSpan(long long* start, long long* len, long long size)
{
    if (*len < 0) {
        *start += *len;
        *len = -*len;
    }
    long long a = *start > 0 ? *start : 0;
    long long b = *start + *len < size ? *start + *len : size;
    if (b <= a)
        return false;
    *start = a;
    *len = b - a;
    return true;
}

// QEL_HorzLine and QEL_VertLine for spans given in 64 bits: cut to the
// surface first, so that no coordinate wraps when it is narrowed to 16 bits.
// For values that fit 16 bits and a length of 0 or more they draw what the
// 16-bit spans draw.
void HorzSpan(SDL_Surface* s, long long x, long long y, long long len, QEL_RGBA c);
void VertSpan(SDL_Surface* s, long long x, long long y, long long len, QEL_RGBA c);

} // namespace qel_gfx

#endif
