// Filled rectangles, opaque and translucent.
#include <qel/gfx.h>

void QEL_FillRect(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c)
{
    // A rectangle of no or negative size is empty: narrowed to unsigned 16
    // bits it would otherwise become a huge fill.
    if (w <= 0 || h <= 0)
        return;
    SDL_Rect r;
    r.x = (Sint16)x;
    r.y = (Sint16)y;
    r.w = (Uint16)w;
    r.h = (Uint16)h;
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

void QEL_FillRectAlpha(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c)
{
    if (!qel_pixel::Supported(s->format))
        return;
    if (x >= s->w || y >= s->h)
        return;
    // Clipped in 64 bits so that extreme arguments cannot overflow.
    long long left = x, top = y, width = w, height = h;
    if (left < 0) {
        width += left;
        left = 0;
    }
    if (top < 0) {
        height += top;
        top = 0;
    }
    if (left + width > s->w)
        width = s->w - left;
    if (top + height > s->h)
        height = s->h - top;
    if (width <= 0 || height <= 0)
        return;

    // Same blend as QEL_SetPixelAlpha, with the colour's share taken once.
    const int a = c.a;
    const int pr = c.r * (255 - a), pg = c.g * (255 - a), pb = c.b * (255 - a);
    SDL_PixelFormat* f = s->format;
    const int bpp = f->BytesPerPixel;
    for (int row = (int)(top + height - 1); row >= (int)top; --row) {
        Uint8* p = qel_pixel::Address(s, (int)left, row);
        for (int i = 0; i < (int)width; ++i, p += bpp) {
            Uint8 r, g, b;
            qel_pixel::LoadRGB(p, f, &r, &g, &b);
            qel_pixel::StoreRGB(p, f, (Uint8)((r * a + pr) >> 8), (Uint8)((g * a + pg) >> 8),
                                (Uint8)((b * a + pb) >> 8));
        }
    }
}
