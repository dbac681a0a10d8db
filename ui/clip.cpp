#include "clip.h"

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

} // namespace qel_ui
