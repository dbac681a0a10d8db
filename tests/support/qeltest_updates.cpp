#include "qeltest_updates.h"

#include <string.h>

#include <algorithm>

namespace qeltest {

UpdateLog& Updates()
{
    static UpdateLog log;
    return log;
}

UpdateLog& RecordUpdates(SDL_Surface* display, SDL_Surface* shadow)
{
    UpdateLog& u = Updates();
    u = UpdateLog();
    u.display = display;
    u.shadow = shadow;
    return u;
}

} // namespace qeltest

namespace {

// Copies the bytes of rectangle r (cut to the display) from the display onto
// the shadow, as a screen shows them.
void Present(qeltest::UpdateLog& u, SDL_Rect r)
{
    SDL_Surface* d = u.display;
    if (!u.shadow || u.shadow->w != d->w || u.shadow->h != d->h)
        return;
    const int x0 = r.x > 0 ? r.x : 0, y0 = r.y > 0 ? r.y : 0;
    const int x1 = r.x + r.w < d->w ? r.x + r.w : d->w;
    const int y1 = r.y + r.h < d->h ? r.y + r.h : d->h;
    const int bpp = d->format->BytesPerPixel;
    for (int row = y0; row < y1 && x1 > x0; ++row)
        memcpy((Uint8*)u.shadow->pixels + row * u.shadow->pitch + x0 * bpp,
               (const Uint8*)d->pixels + row * d->pitch + x0 * bpp, (size_t)(x1 - x0) * bpp);
}

} // namespace

// Stand in for SDL's display updates to see the display at every moment a
// dialog, a box or a screen shows it.
extern "C" void SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h)
{
    qeltest::UpdateLog& u = qeltest::Updates();
    if (!u.display || screen != u.display)
        return;
    ++u.calls;
    const bool whole = x == 0 && y == 0 && w == 0 && h == 0;
    SDL_Rect r;
    r.x = (Sint16)x;
    r.y = (Sint16)y;
    r.w = (Uint16)(whole ? screen->w : w);
    r.h = (Uint16)(whole ? screen->h : h);
    if (!whole)
        u.partial.push_back(r);
    if (u.frames.size() < 64)
        u.frames.push_back(qeltest::CopySurface(screen));
    if (u.before)
        u.worstOutside = std::max(u.worstOutside, qeltest::CountDiffs(u.before.get(), screen,
                                                                      u.box.x, u.box.y, u.box.w,
                                                                      u.box.h));
    Present(u, r);
}

extern "C" void SDL_UpdateRects(SDL_Surface* screen, int n, SDL_Rect* rects)
{
    qeltest::UpdateLog& u = qeltest::Updates();
    if (!u.display || screen != u.display)
        return;
    ++u.partialCalls;
    for (int i = 0; i < n; ++i) {
        // SDL wants every rectangle wholly on the display.
        const SDL_Rect& r = rects[i];
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= screen->w &&
                    r.y + r.h <= screen->h)
            << "rectangle " << r.x << "," << r.y << " " << r.w << "x" << r.h << " off the display";
        u.partialPixels += (long long)r.w * r.h;
        Present(u, r);
    }
}
