// The anti-aliased line.
#include <qel/gfx.h>

#include "plan.h"
#include "wide.h"

namespace {

// a - (b * c) / d without int overflow for far-away end points (the products
// are taken in 64 bits; the result is the same whenever int would have held them).
int Clip(long long a, long long b, long long c, long long d)
{
    return (int)(a - (b * c) / d);
}

void Swap(int& a, int& b)
{
    int t = a;
    a = b;
    b = t;
}

// QEL_SetPixelAlpha through a layout plan: the same bounds test and blend,
// with the colour read and written without SDL calls.
template <typename Codec>
struct CodecPlot {
    SDL_Surface* s;
    const Codec* codec;

    void operator()(int x, int y, QEL_RGBA c, Uint8 t) const
    {
        if (!qel_pixel::Inside(s, x, y))
            return;
        Uint8* p = qel_pixel::Address(s, x, y);
        Uint8 r, g, b;
        codec->Get(p, &r, &g, &b);
        codec->Put(p, qel_pixel::Blend(c.r, r, t), qel_pixel::Blend(c.g, g, t),
                   qel_pixel::Blend(c.b, b, t));
    }
};

// QEL_SetPixelAlpha itself, for palettes and unusual layouts.
struct PlainPlot {
    SDL_Surface* s;

    void operator()(int x, int y, QEL_RGBA c, Uint8 t) const
    {
        QEL_SetPixelAlpha(s, (short)x, (short)y, c.r, c.g, c.b, t);
    }
};

// The stepping of the anti-aliased line from (x, y) once its axes are chosen.
template <typename Plot>
void Steps(const Plot& plot, int x, int y, int major, int minor, int straightX, int straightY,
           int partnerX, int partnerY, int sy, QEL_RGBA c)
{
    int slope = (int)(((long long)minor << 16) / major);
    int limit = 0xFF00 - slope;
    int err = 0x80;
    plot((short)x, (short)y, c, (Uint8)(err >> 8));
    for (int n = 0; n < major; ++n) {
        bool diagonal;
        if (limit > 0) {
            diagonal = err >= limit;
            err = diagonal ? err - limit : err + slope;
        } else {
            // Ratios of 255/256 and steeper (exact diagonals included): the
            // rule above would take a diagonal step every time while err
            // climbs by slope - 0xFF00, so the translucency would drift and
            // wrap and the line would overshoot its end point. Here err keeps
            // the exact fraction in 0 .. 0xFFFF instead: an exact diagonal is
            // drawn with steady translucency 0 and ends on its end point.
            err += slope;
            diagonal = err >= 0x10000;
            if (diagonal)
                err -= 0x10000;
        }
        if (diagonal) {
            x += 1;
            y += sy;
        } else {
            x += straightX;
            y += straightY;
        }
        Uint8 t = (Uint8)((err >> 8) & 0xFF);
        // The main pixel is plotted at every step, also on the surface's last row.
        plot((short)x, (short)y, c, t);
        plot((short)(x + partnerX), (short)(y + partnerY), c, (Uint8)(255 - t));
    }
}

} // namespace

// Fixed point with 16 fractional bits: err is how far the ideal line has
// moved from the main pixel towards its partner; the main pixel gets
// translucency err >> 8 and the partner the rest. Clipping moves the end
// points along the unclipped deltas (truncating), so a clipped line keeps
// the columns/rows the whole line would have had there.
void QEL_Line(SDL_Surface* s, int x1, int y1, int x2, int y2, QEL_RGBA c)
{
    // Pure horizontals and verticals are spans: they leave out the end point
    // with the larger coordinate.
    long long ldx = (long long)x2 - x1;
    long long ldy = (long long)y2 - y1;
    // Cut to the surface in 64 bits before they become 16-bit spans.
    if (ldx == 0) {
        qel_gfx::VertSpan(s, x1, y1, ldy, c);
        return;
    }
    if (ldy == 0) {
        qel_gfx::HorzSpan(s, x1, y1, ldx, c);
        return;
    }
    if (ldy < 0) {
        Swap(x1, x2);
        Swap(y1, y2);
        ldx = -ldx;
        ldy = -ldy;
    }
    if (y2 < 0 || y1 >= s->h)
        return;
    if (y1 < 0) {
        x1 = Clip(x1, y1, ldx, ldy);
        y1 = 0;
    }
    if (y2 >= s->h) {
        // The new x2 is the column at row h, not h - 1.
        x2 = Clip(x2, (long long)y2 - s->h, ldx, ldy);
        y2 = s->h - 1;
    }
    if (ldx < 0) {
        Swap(x1, x2);
        Swap(y1, y2);
        ldx = -ldx;
        ldy = -ldy;
    }
    if (x2 < 0 || x1 >= s->w)
        return;
    if (x1 < 0) {
        y1 = Clip(y1, x1, ldy, ldx);
        if (y1 >= s->h || y1 < 0)
            return;
        x1 = 0;
    }
    if (x2 >= s->w) {
        // The new y2 is the row at column w, not w - 1.
        y2 = Clip(y2, (long long)x2 - s->w, ldy, ldx);
        x2 = s->w - 1;
    }

    int dx = x2 - x1;
    int dy = y2 - y1;
    int sy = dy > 0 ? 1 : -1;
    int ady = dy < 0 ? -dy : dy;
    int major, minor;
    int straightX, straightY, partnerX, partnerY;
    if (dx > ady) {
        major = dx;
        minor = ady;
        straightX = 1, straightY = 0;
        partnerX = 0, partnerY = sy;
    } else {
        major = ady;
        minor = dx;
        straightX = 0, straightY = sy;
        partnerX = 1, partnerY = 0;
    }
    // Clipping can leave a line flat; such a line is not drawn.
    if (major == 0 || minor == 0)
        return;

    // Each step blends two pixels; a plan pays for itself on all but the
    // shortest lines of packed formats, whose tables cost one SDL_GetRGB per level.
    SDL_PixelFormat* f = s->format;
    qel_pixel::ByteCodec bytes;
    if (bytes.Init(f)) {
        const CodecPlot<qel_pixel::ByteCodec> plot = {s, &bytes};
        Steps(plot, x1, y1, major, minor, straightX, straightY, partnerX, partnerY, sy, c);
        return;
    }
    if (qel_pixel::FieldCodec<Uint16>::Fits(f) && major >= 32) {
        qel_pixel::FieldCodec<Uint16> fields;
        fields.Build(f);
        const CodecPlot<qel_pixel::FieldCodec<Uint16> > plot = {s, &fields};
        Steps(plot, x1, y1, major, minor, straightX, straightY, partnerX, partnerY, sy, c);
        return;
    }
    if (qel_pixel::DirectCodec::Fits(f)) {
        const qel_pixel::DirectCodec direct = {f};
        const CodecPlot<qel_pixel::DirectCodec> plot = {s, &direct};
        Steps(plot, x1, y1, major, minor, straightX, straightY, partnerX, partnerY, sy, c);
        return;
    }
    const PlainPlot plot = {s};
    Steps(plot, x1, y1, major, minor, straightX, straightY, partnerX, partnerY, sy, c);
}
