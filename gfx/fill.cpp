// Filled rectangles, opaque and translucent.
#include <qel/gfx.h>

#include "plan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The translucent blend on byte lanes, for formats whose components are whole
// bytes: byte k of a row becomes (byte * mul + add) >> 8 with the lane's own
// mul and add. Colour bytes have mul = a and add = colour * (255 - a), which
// is the blend of QEL_SetPixelAlpha; the fourth byte of a 4-byte pixel has
// mul = 0 and add = (its fixed value) << 8. The pattern repeats every 48
// bytes, a whole number of 3- and 4-byte pixels and of 16-byte vectors. No
// lane exceeds 255 * 255, so 16 bits hold every sum.
struct LanePlan {
    enum { kPeriod = 48 };
    Uint16 mul[kPeriod], add[kPeriod];
#if defined(__SSE2__)
    __m128i vmul[6], vadd[6];  // the pattern as 16-bit vectors, two per 16 bytes
#endif

    LanePlan(const qel_pixel::ByteCodec& bc, QEL_RGBA c)
    {
        const int a = c.a;
        // One pixel's lanes, then repeated over the period.
        Uint16 pm[4] = {0, 0, 0, 0}, pa[4];
        pa[0] = pa[1] = pa[2] = pa[3] = (Uint16)(bc.restValue << 8);
        const Uint8 colour[3] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k) {
            pm[bc.off[k]] = (Uint16)a;
            pa[bc.off[k]] = (Uint16)(colour[k] * (255 - a));
        }
        for (int i = 0, byte = 0; i < kPeriod; ++i) {
            mul[i] = pm[byte];
            add[i] = pa[byte];
            if (++byte == bc.bpp)
                byte = 0;
        }
#if defined(__SSE2__)
        for (int v = 0; v < 6; ++v) {
            vmul[v] = _mm_loadu_si128((const __m128i*)(mul + 8 * v));
            vadd[v] = _mm_loadu_si128((const __m128i*)(add + 8 * v));
        }
#endif
    }

#if defined(__SSE2__)
    // Blends 16 bytes at q with the lanes of vectors v and v + 1.
    void Blend16(Uint8* q, int v) const
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i x = _mm_loadu_si128((const __m128i*)q);
        __m128i lo = _mm_unpacklo_epi8(x, zero), hi = _mm_unpackhi_epi8(x, zero);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, vmul[v]), vadd[v]), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, vmul[v + 1]), vadd[v + 1]), 8);
        _mm_storeu_si128((__m128i*)q, _mm_packus_epi16(lo, hi));
    }
#endif

    // Blends the n bytes of one row from p, p being the start of a pixel.
    void Row(Uint8* p, int n) const
    {
        int i = 0;
#if defined(__SSE2__)
        // A whole period per turn, then what is left in 16-byte steps.
        for (; i + kPeriod <= n; i += kPeriod) {
            Blend16(p + i, 0);
            Blend16(p + i + 16, 2);
            Blend16(p + i + 32, 4);
        }
        for (int v = 0; i + 16 <= n; i += 16, v += 2)
            Blend16(p + i, v);
#endif
        for (int j = i % kPeriod; i < n; ++i) {
            p[i] = (Uint8)((p[i] * mul[j] + add[j]) >> 8);
            if (++j == kPeriod)
                j = 0;
        }
    }
};

// The translucent blend for packed 2- and 4-byte formats: the blended colour
// of every field value, already truncated and in place, is one table entry,
// so a pixel costs three look-ups. Only worth its set-up on areas of at least
// as many pixels as the tables have levels.
template <typename T>
void BlendFields(SDL_Surface* s, int left, int top, int width, int height, QEL_RGBA c)
{
    SDL_PixelFormat* f = s->format;
    qel_pixel::FieldCodec<T> codec;
    codec.Build(f);
    const int a = c.a;
    const int pr = c.r * (255 - a), pg = c.g * (255 - a), pb = c.b * (255 - a);
    T lr[256], lg[256], lb[256];
    for (unsigned v = 0; v <= (0xFFu >> f->Rloss); ++v)
        lr[v] = (T)((Uint32)(((codec.r[v] * a + pr) >> 8) >> f->Rloss) << f->Rshift);
    for (unsigned v = 0; v <= (0xFFu >> f->Gloss); ++v)
        lg[v] = (T)((Uint32)(((codec.g[v] * a + pg) >> 8) >> f->Gloss) << f->Gshift);
    for (unsigned v = 0; v <= (0xFFu >> f->Bloss); ++v)
        lb[v] = (T)((Uint32)(((codec.b[v] * a + pb) >> 8) >> f->Bloss) << f->Bshift);
    const T rm = (T)f->Rmask, gm = (T)f->Gmask, bm = (T)f->Bmask, am = (T)f->Amask;
    const int rs = f->Rshift, gs = f->Gshift, bs = f->Bshift;
    for (int row = top; row < top + height; ++row) {
        Uint8* p = qel_pixel::Address(s, left, row);
        for (int i = 0; i < width; ++i, p += sizeof(T)) {
            T v;
            memcpy(&v, p, sizeof v);
            v = (T)(lr[(v & rm) >> rs] | lg[(v & gm) >> gs] | lb[(v & bm) >> bs] | am);
            memcpy(p, &v, sizeof v);
        }
    }
}

// Reads through SDL_GetRGB and writes as QEL_SetPixelAlpha does (SDL_MapRGB,
// or the bytes themselves for 3 bytes per pixel).
struct PlainCodec {
    SDL_PixelFormat* f;
    void Get(const Uint8* p, Uint8* r, Uint8* g, Uint8* b) const { qel_pixel::LoadRGB(p, f, r, g, b); }
    void Put(Uint8* p, Uint8 r, Uint8 g, Uint8 b) const { qel_pixel::StoreRGB(p, f, r, g, b); }
};

// The blend pixel by pixel, rows from the bottom up.
template <typename Codec>
void BlendEach(SDL_Surface* s, int left, int top, int width, int height, QEL_RGBA c,
               const Codec& codec)
{
    const int a = c.a;
    const int pr = c.r * (255 - a), pg = c.g * (255 - a), pb = c.b * (255 - a);
    const int bpp = s->format->BytesPerPixel;
    for (int row = top + height - 1; row >= top; --row) {
        Uint8* p = qel_pixel::Address(s, left, row);
        for (int i = 0; i < width; ++i, p += bpp) {
            Uint8 r, g, b;
            codec.Get(p, &r, &g, &b);
            codec.Put(p, (Uint8)((r * a + pr) >> 8), (Uint8)((g * a + pg) >> 8),
                      (Uint8)((b * a + pb) >> 8));
        }
    }
}

// Number of levels of a format's widest component. SDL records a field
// wider than 8 bits as a loss that wrapped past 8; such a field counts as
// 256 levels (the tables do not take it anyway).
int Levels(const SDL_PixelFormat* f)
{
    int loss = f->Rloss < f->Gloss ? f->Rloss : f->Gloss;
    if (f->Bloss < loss)
        loss = f->Bloss;
    return loss > 8 ? 256 : 256 >> loss;
}

} // namespace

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
    // Every pixel is independent, so rows may go in any order.
    SDL_PixelFormat* f = s->format;
    const int bpp = f->BytesPerPixel;
    qel_pixel::ByteCodec bytes;
    if (bytes.Init(f)) {
        const LanePlan plan(bytes, c);
        for (int row = (int)top; row < (int)(top + height); ++row)
            plan.Row(qel_pixel::Address(s, (int)left, row), (int)width * bpp);
        return;
    }
    if (width * height >= 2 * Levels(f)) {
        if (qel_pixel::FieldCodec<Uint16>::Fits(f)) {
            BlendFields<Uint16>(s, (int)left, (int)top, (int)width, (int)height, c);
            return;
        }
        if (qel_pixel::FieldCodec<Uint32>::Fits(f)) {
            BlendFields<Uint32>(s, (int)left, (int)top, (int)width, (int)height, c);
            return;
        }
    }

    // Areas too small for the tables: SDL_GetRGB per pixel, the mapping direct.
    if (qel_pixel::DirectCodec::Fits(f)) {
        const qel_pixel::DirectCodec direct = {f};
        BlendEach(s, (int)left, (int)top, (int)width, (int)height, c, direct);
        return;
    }
    // Palettes and unusual layouts: one SDL_GetRGB and one SDL_MapRGB per pixel.
    const PlainCodec plain = {f};
    BlendEach(s, (int)left, (int)top, (int)width, (int)height, c, plain);
}
