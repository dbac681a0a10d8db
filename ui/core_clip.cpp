#include "core_clip.h"

namespace qel_ui {

ScopedClip::ScopedClip(SDL_Surface* s, int x, int y, int w, int h) : s_(s)
{
    if (!s_)
        return;
    SDL_GetClipRect(s_, &old_);
    // The intersection with the clipping already in place, which lies on the
    // surface, so it fits SDL_Rect's 16-bit fields; empty when they do not meet.
    // In 64 bits: x + w and y + h may lie past INT_MAX.
    const long long ox1 = old_.x + old_.w, oy1 = old_.y + old_.h;
    const long long x0 = x > old_.x ? x : old_.x;
    const long long y0 = y > old_.y ? y : old_.y;
    const long long x1 = (long long)x + w < ox1 ? (long long)x + w : ox1;
    const long long y1 = (long long)y + h < oy1 ? (long long)y + h : oy1;
    SDL_Rect r;
    const bool empty = x1 <= x0 || y1 <= y0;
    r.x = empty ? old_.x : (Sint16)x0;  // an empty one where the old one starts
    r.y = empty ? old_.y : (Sint16)y0;
    r.w = (Uint16)(empty ? 0 : x1 - x0);
    r.h = (Uint16)(empty ? 0 : y1 - y0);
    SDL_SetClipRect(s_, &r);
}

ScopedClip::~ScopedClip()
{
    if (s_)
        SDL_SetClipRect(s_, &old_);
}

void Hold(long long x, long long y, long long w, long long h, long long* x0, long long* y0,
          long long* x1, long long* y1)
{
    const long long lx = w <= 0 ? x + w - 1 : x, rx = w <= 0 ? x + 1 : x + w;
    const long long ty = h <= 0 ? y + h - 1 : y, by = h <= 0 ? y + 1 : y + h;
    *x0 = lx < *x0 ? lx : *x0;
    *y0 = ty < *y0 ? ty : *y0;
    *x1 = rx > *x1 ? rx : *x1;
    *y1 = by > *y1 ? by : *y1;
}

void Hold(const CUIObject* o, long long* x0, long long* y0, long long* x1, long long* y1)
{
    if (!o)
        return;
    Hold(o->x, o->y, o->w, o->h, x0, y0, x1, y1);
    const SDL_Rect& a = o->outsideArea;
    if (a.w > 0 && a.h > 0)
        Hold(a.x, a.y, a.w, a.h, x0, y0, x1, y1);
}

SDL_Rect CutRect(long long x, long long y, long long w, long long h)
{
    long long x1 = x + w, y1 = y + h;
    x = x < -32768 ? -32768 : x;
    y = y < -32768 ? -32768 : y;
    x1 = x1 > 32767 ? 32767 : x1;
    y1 = y1 > 32767 ? 32767 : y1;
    SDL_Rect r = SDL_Rect();
    if (w <= 0 || h <= 0 || x1 <= x || y1 <= y)
        return r;
    r.x = (Sint16)x;
    r.y = (Sint16)y;
    r.w = (Uint16)(x1 - x);
    r.h = (Uint16)(y1 - y);
    return r;
}

} // namespace qel_ui
