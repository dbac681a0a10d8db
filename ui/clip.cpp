#include "clip.h"

namespace qel_ui {

ScopedClip::ScopedClip(SDL_Surface* s, int x, int y, int w, int h) : s_(s)
{
    if (!s_)
        return;
    SDL_GetClipRect(s_, &old_);
    // The intersection with the clipping already in place, which lies on the
    // surface, so it fits SDL_Rect's 16-bit fields; empty when they do not meet.
    int x0 = x > old_.x ? x : old_.x;
    int y0 = y > old_.y ? y : old_.y;
    int x1 = x + w < old_.x + old_.w ? x + w : old_.x + old_.w;
    int y1 = y + h < old_.y + old_.h ? y + h : old_.y + old_.h;
    SDL_Rect r;
    r.x = (Sint16)x0;
    r.y = (Sint16)y0;
    r.w = (Uint16)(x1 > x0 ? x1 - x0 : 0);
    r.h = (Uint16)(y1 > y0 ? y1 - y0 : 0);
    SDL_SetClipRect(s_, &r);
}

ScopedClip::~ScopedClip()
{
    if (s_)
        SDL_SetClipRect(s_, &old_);
}

} // namespace qel_ui
