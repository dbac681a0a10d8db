// Double-size blit with interpolated in-between pixels.
#include <qel/gfx.h>

namespace {

struct Colour {
    Uint8 r, g, b;
};

// Near-magenta counts as transparent, with a margin for formats that do not
// keep all eight bits of a component. Judged by colour, not by colour key.
bool Transparent(const Colour& c)
{
    return c.r >= 246 && c.g <= 9 && c.b >= 246;
}

Colour Get(SDL_Surface* s, int x, int y)
{
    Colour c = {0, 0, 0};
    QEL_GetPixel(s, (short)x, (short)y, &c.r, &c.g, &c.b);
    return c;
}

void Put(SDL_Surface* s, int x, int y, const Colour& c)
{
    QEL_SetPixel(s, (short)x, (short)y, c.r, c.g, c.b);
}

Colour Mid(const Colour& a, const Colour& b)
{
    Colour m = {(Uint8)((a.r + b.r) >> 1), (Uint8)((a.g + b.g) >> 1), (Uint8)((a.b + b.b) >> 1)};
    return m;
}

} // namespace

// Source pixels land at even offsets, horizontal averages at odd columns of
// even rows, vertical averages in odd rows; the last column and row of the
// 2W x 2H area are not written.
void QEL_DoubleSizeBlit(SDL_Surface* src, SDL_Surface* dst, int x, int y)
{
    if (!src || !dst)
        return;
    const int W = src->w, H = src->h;
    if (x < 0 || y < 0 || x + 2 * W > dst->w || y + 2 * H > dst->h)
        return;

    // Even rows: source pixels and their horizontal averages. A transparent
    // source pixel is replaced by the background before averaging.
    for (int j = 0; j < H; ++j) {
        const int Y = (short)(y + 2 * j);
        Colour first = Get(src, 0, j);
        if (Transparent(first))
            first = Get(dst, x, Y);
        Put(dst, x, Y, first);
        for (int i = 1; i < W; ++i) {
            const int mid = (short)(x + 2 * i - 1), at = (short)(x + 2 * i);
            Colour a = Get(src, i - 1, j);
            Colour b = Get(src, i, j);
            if (Transparent(a))
                a = Get(dst, mid, Y);
            if (Transparent(b))
                b = Get(dst, at, Y);
            Put(dst, mid, Y, Mid(a, b));
            Put(dst, at, Y, b);
        }
    }

    // Odd rows: averages of the even rows above and below, read back from dst.
    for (int j = 1; j < H; ++j) {
        const int above = (short)(y + 2 * j - 2), between = (short)(y + 2 * j - 1),
                  below = (short)(y + 2 * j);
        for (int k = 0; k <= 2 * W - 2; ++k) {
            const int X = (short)(x + k);
            Colour a = Get(dst, X, above);
            Colour b = Get(dst, X, below);
            Put(dst, X, between, Mid(a, b));
            Put(dst, X, below, b);
        }
    }
}
