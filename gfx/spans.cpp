// Horizontal and vertical spans, flat and shaded, and the outlines built from them.
#include <qel/gfx.h>

namespace {

// Clips the span start .. start+len-1 (len < 0: start+len .. start-1) to
// 0 .. size-1. The arithmetic is 16-bit on purpose and the order of the tests
// matters: callers rely on exactly which pixels a span keeps, wraps included.
// Returns false when nothing is left; otherwise len > 0 on return.
bool ClipSpan(short& start, short& len, int size)
{
    if (len < 0) {
        start = (short)(start + len);
        len = (short)-len;
    }
    if (start < 0) {
        len = (short)(len + start);
        start = 0;
    }
    if ((int)start + len < 0 || start >= size)
        return false;
    if (start + len >= size)
        len = (short)(size - start);
    return len > 0;
}

// Stores one pixel value in n pixels from p, stride bytes apart.
void StoreRun(Uint8* p, int stride, int n, const SDL_PixelFormat* f, Uint32 value)
{
    for (int i = 0; i < n; ++i, p += stride)
        qel_pixel::Store(p, f, value);
}

// Stores n pixels from p, stride bytes apart, shading from c1 (first pixel)
// towards c2: the weights reach c2 alone just past the last pixel.
void StoreShade(Uint8* p, int stride, int n, SDL_PixelFormat* f, QEL_RGBA c1, QEL_RGBA c2)
{
    unsigned len = (unsigned)n;
    for (unsigned i = 0; i < len; ++i, p += stride) {
        Uint8 r = (Uint8)((c1.r * (len - i) + c2.r * i) / len);
        Uint8 g = (Uint8)((c1.g * (len - i) + c2.g * i) / len);
        Uint8 b = (Uint8)((c1.b * (len - i) + c2.b * i) / len);
        qel_pixel::Store(p, f, SDL_MapRGB(f, r, g, b));
    }
}

} // namespace

void QEL_HorzLine(SDL_Surface* s, short x, short y, short len, QEL_RGBA c)
{
    if (y < 0 || y >= s->h || !qel_pixel::Supported(s->format))
        return;
    if (!ClipSpan(x, len, s->w))
        return;
    Uint32 value = SDL_MapRGB(s->format, c.r, c.g, c.b);
    StoreRun(qel_pixel::Address(s, x, y), s->format->BytesPerPixel, len, s->format, value);
}

void QEL_VertLine(SDL_Surface* s, short x, short y, short len, QEL_RGBA c)
{
    if (x < 0 || x >= s->w || !qel_pixel::Supported(s->format))
        return;
    if (!ClipSpan(y, len, s->h))
        return;
    Uint32 value = SDL_MapRGB(s->format, c.r, c.g, c.b);
    StoreRun(qel_pixel::Address(s, x, y), s->pitch, len, s->format, value);
}

void QEL_Rect(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c)
{
    QEL_HorzLine(s, (short)x, (short)y, (short)w, c);
    QEL_HorzLine(s, (short)x, (short)(y + h - 1), (short)w, c);
    QEL_VertLine(s, (short)x, (short)y, (short)h, c);
    QEL_VertLine(s, (short)(x + w - 1), (short)y, (short)h, c);
}

// The gradient is spread over the clipped span, so its first visible pixel is
// always c1 exactly.
void QEL_HorzLineShade(SDL_Surface* s, short x, short y, short len, QEL_RGBA c1, QEL_RGBA c2)
{
    if (y < 0 || y >= s->h || !qel_pixel::Supported(s->format))
        return;
    if (!ClipSpan(x, len, s->w))
        return;
    StoreShade(qel_pixel::Address(s, x, y), s->format->BytesPerPixel, len, s->format, c1, c2);
}

void QEL_VertLineShade(SDL_Surface* s, short x, short y, short len, QEL_RGBA c1, QEL_RGBA c2)
{
    if (x < 0 || x >= s->w || !qel_pixel::Supported(s->format))
        return;
    if (!ClipSpan(y, len, s->h))
        return;
    StoreShade(qel_pixel::Address(s, x, y), s->pitch, len, s->format, c1, c2);
}

// Later edges overwrite earlier ones at the corners: top-left c1, top-right
// c2, the bottom corners the last pixels of the vertical edges.
void QEL_RectShade(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c1, QEL_RGBA c2,
                   QEL_RGBA c3)
{
    QEL_HorzLineShade(s, (short)x, (short)y, (short)w, c1, c2);
    QEL_HorzLineShade(s, (short)x, (short)(y + h - 1), (short)w, c2, c3);
    QEL_VertLineShade(s, (short)x, (short)y, (short)h, c1, c2);
    QEL_VertLineShade(s, (short)(x + w - 1), (short)y, (short)h, c2, c3);
}
