// Horizontal and vertical spans, flat and shaded, and the outlines built from them.
#include <qel/gfx.h>

#include "plan.h"
#include "simd.h"
#include "wide.h"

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

// Stores one pixel value in n pixels from p, stride bytes apart. The bytes of
// one pixel are worked out once; a row is then filled by copying a block of
// whole pixels, a column pixel by pixel with a fixed-size copy.
void StoreRun(Uint8* p, int stride, int n, const SDL_PixelFormat* f, Uint32 value)
{
    Uint8 px[4];
    if (!qel_pixel::PixelBytes(f, value, px)) {
        for (int i = 0; i < n; ++i, p += stride)
            qel_pixel::Store(p, f, value);
        return;
    }
    const int bpp = f->BytesPerPixel;
    if (stride == bpp && n * bpp >= 48) {
        // 48 bytes: a whole number of 1-, 2-, 3- and 4-byte pixels.
        Uint8 block[48];
        for (int i = 0, k = 0; i < 48; ++i) {
            block[i] = px[k];
            if (++k == bpp)
                k = 0;
        }
        size_t left = (size_t)n * bpp;
        for (; left >= sizeof block; left -= sizeof block, p += sizeof block)
            memcpy(p, block, sizeof block);
        memcpy(p, block, left);
        return;
    }
    switch (bpp) {
    case 1:
        for (int i = 0; i < n; ++i, p += stride)
            *p = px[0];
        break;
    case 2:
        for (int i = 0; i < n; ++i, p += stride)
            memcpy(p, px, 2);
        break;
    case 3:
        for (int i = 0; i < n; ++i, p += stride)
            memcpy(p, px, 3);
        break;
    default:
        for (int i = 0; i < n; ++i, p += stride)
            memcpy(p, px, 4);
        break;
    }
}

// One component of a shade, already in place: at step i the per-pixel form
// maps (c1 * (len - i) + c2 * i) / len, truncated, and SDL_MapRGB then drops
// `loss` low bits, which together is num / (len << loss) with num stepping
// by c2 - c1. That division is done exactly by a multiplication: with
// 2^(l-1) < d <= 2^l and m = ceil(2^(24 + l) / d), (n * m) >> (24 + l)
// equals n / d for every n below 2^24 (num stays below 255 * 32768).
struct Ramp {
    Uint32 num;   // c1 * (len - i) + c2 * i, at the current step
    Uint32 step;  // c2 - c1, wrapping: num itself never goes negative
    Uint64 m;
    int s, shift;

    Ramp(int c1, int c2, unsigned len, int loss, int fieldShift)
        : num((Uint32)c1 * len), step((Uint32)(c2 - c1)), shift(fieldShift)
    {
        const Uint64 d = (Uint64)len << loss;
        int l = 0;
        while (((Uint64)1 << l) < d)
            ++l;
        s = 24 + l;
        m = (((Uint64)1 << s) + d - 1) / d;
    }
    // The component's bits of the mapped value at the current step.
    Uint32 Bits() const { return (Uint32)((num * m) >> s) << shift; }
    void Step() { num += step; }
};

#if defined(QEL_HAVE_SSE2)
// The same values four pixels at a time in single precision, exact while
// len << loss stays below 32768: num is an integer below 2^24, so float holds
// it and its steps exactly, and a quotient k + r/d (0 < r < d) is at least
// 1/d > 2^-15 away from the next integers while float's error near 256 is at
// most 2^-15, even with a directed rounding mode; an exact quotient stays exact.
struct RampX4 {
    __m128 num, step, den;
    __m128i shift;

    RampX4(int c1, int c2, unsigned len, int loss, int fieldShift)
    {
        const float n0 = (float)((Uint32)c1 * len), d = (float)(c2 - c1);
        num = _mm_set_ps(n0 + 3 * d, n0 + 2 * d, n0 + d, n0);
        step = _mm_set1_ps(4 * d);
        den = _mm_set1_ps((float)(len << loss));
        shift = _mm_cvtsi32_si128(fieldShift);
    }
    // The component's bits of four mapped values; lanes past the span are
    // garbage and never stored.
    __m128i Bits()
    {
        const __m128i q = _mm_cvttps_epi32(_mm_div_ps(num, den));
        num = _mm_add_ps(num, step);
        return _mm_sll_epi32(q, shift);
    }
};
#endif

#if defined(QEL_HAVE_SSE2)
// The values of Ramp eight pixels at a time on 16-bit lanes, exactly, while
// d = len << loss stays below 32768. Each lane carries num = q * d + r as
// its quotient q (the component's bits) and its remainder, kept as r - d in
// [-d, 0) so that it fits a lane, and steps without division by the
// quotient and remainder of 8 * (c2 - c1) / d. The lanes start from RampX4's
// exact single-precision quotients, eight at once rather than one after the
// other. Lanes past the span hold garbage and are never stored.
struct RampX8 {
    __m128i q, t, dq, dt, d;

    RampX8(int c1, int c2, unsigned len, int loss)
    {
        const int den = (int)(len << loss), delta = c2 - c1;
        // num of lanes 0 .. 3 and 4 .. 7, as integers and as floats.
        const __m128i n0 = _mm_add_epi32(_mm_set1_epi32((int)((Uint32)c1 * len)),
                                         _mm_set_epi32(3 * delta, 2 * delta, delta, 0));
        const __m128i n4 = _mm_add_epi32(n0, _mm_set1_epi32(4 * delta));
        const __m128 fd = _mm_set1_ps((float)den);
        const __m128i q0 = _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(n0), fd));
        const __m128i q4 = _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(n4), fd));
        // r = num - q * d, the product from the low 16 bits of q and d
        // (every quotient of a lane in the span is below 256).
        const __m128i vd = _mm_set1_epi32(den);
        const __m128i r0 = _mm_sub_epi32(n0, _mm_madd_epi16(_mm_and_si128(q0, _mm_set1_epi32(0xFFFF)), vd));
        const __m128i r4 = _mm_sub_epi32(n4, _mm_madd_epi16(_mm_and_si128(q4, _mm_set1_epi32(0xFFFF)), vd));
        q = _mm_packs_epi32(q0, q4);
        t = _mm_packs_epi32(_mm_sub_epi32(r0, vd), _mm_sub_epi32(r4, vd));
        // The step of eight, floored: 8 * delta = q8 * d + r8, 0 <= r8 < d.
        int q8 = 8 * delta / den, r8 = 8 * delta % den;
        const int below = r8 < 0;
        q8 -= below;
        r8 += below * den;
        dq = _mm_set1_epi16((short)q8);
        dt = _mm_set1_epi16((short)r8);
        d = _mm_set1_epi16((short)den);
    }
    // The component's field values of the next eight pixels.
    __m128i Next()
    {
        const __m128i out = q;
        t = _mm_add_epi16(t, dt);
        q = _mm_add_epi16(q, dq);
        const __m128i carry = _mm_cmpgt_epi16(t, _mm_set1_epi16(-1));  // remainder reached d
        t = _mm_sub_epi16(t, _mm_and_si128(carry, d));
        q = _mm_sub_epi16(q, carry);
        return out;
    }
};

// A row of n pixels from p on a 2-byte format shaded through RampX8; false,
// with nothing stored, when a component's divisor is too large for it.
// Columns are left to StoreShadeDirect: one store per pixel bounds them
// either way.
bool StoreShadeRow16(Uint8* p, int n, const SDL_PixelFormat* f, QEL_RGBA c1, QEL_RGBA c2)
{
    const unsigned len = (unsigned)n;
    int loss = f->Rloss > f->Gloss ? f->Rloss : f->Gloss;
    if (f->Bloss > loss)
        loss = f->Bloss;
    if ((len << loss) >= 32768)
        return false;
    RampX8 r(c1.r, c2.r, len, f->Rloss), g(c1.g, c2.g, len, f->Gloss), b(c1.b, c2.b, len, f->Bloss);
    const __m128i rs = _mm_cvtsi32_si128(f->Rshift), gs = _mm_cvtsi32_si128(f->Gshift),
                  bs = _mm_cvtsi32_si128(f->Bshift), alpha = _mm_set1_epi16((short)f->Amask);
    for (int done = 0; done < n; done += 8, p += 16) {
        const __m128i v = _mm_or_si128(_mm_or_si128(_mm_sll_epi16(r.Next(), rs), _mm_sll_epi16(g.Next(), gs)),
                                       _mm_or_si128(_mm_sll_epi16(b.Next(), bs), alpha));
        if (n - done >= 8) {
            _mm_storeu_si128((__m128i*)p, v);
        } else {
            Uint8 rest[16];
            _mm_storeu_si128((__m128i*)rest, v);
            memcpy(p, rest, (size_t)(n - done) * 2);
        }
    }
    return true;
}
#endif

// Stores n pixels from p, stride bytes apart, shading from c1 (first pixel)
// towards c2: the weights reach c2 alone just past the last pixel. Each value
// is what SDL_MapRGB gives for the per-pixel form's colour (qel_pixel::MapDirect).
template <int kBpp>
void StoreShadeDirect(Uint8* p, int stride, int n, const SDL_PixelFormat* f, QEL_RGBA c1,
                      QEL_RGBA c2)
{
    const unsigned len = (unsigned)n;
    const Uint32 am = f->Amask;
    const qel_pixel::SizedStore<kBpp> store(f);
#if defined(QEL_HAVE_SSE2)
    int loss = f->Rloss > f->Gloss ? f->Rloss : f->Gloss;
    if (f->Bloss > loss)
        loss = f->Bloss;
    if ((len << loss) < 32768) {
        RampX4 r(c1.r, c2.r, len, f->Rloss, f->Rshift), g(c1.g, c2.g, len, f->Gloss, f->Gshift),
            b(c1.b, c2.b, len, f->Bloss, f->Bshift);
        const __m128i alpha = _mm_set1_epi32((int)am);
        enum { kChunk = 64 };
        alignas(16) Uint32 values[kChunk];
        for (int done = 0; done < n; done += kChunk) {
            const int m = n - done < kChunk ? n - done : kChunk;
            for (int k = 0; k < m; k += 4) {
                const __m128i v = _mm_or_si128(_mm_or_si128(r.Bits(), g.Bits()),
                                               _mm_or_si128(b.Bits(), alpha));
                _mm_store_si128((__m128i*)(values + k), v);
            }
            if (kBpp == 4 && stride == 4) {
                memcpy(p, values, (size_t)m * 4);
                p += m * 4;
            } else {
                for (int k = 0; k < m; ++k, p += stride)
                    store(p, values[k]);
            }
        }
        return;
    }
#endif
    Ramp r(c1.r, c2.r, len, f->Rloss, f->Rshift), g(c1.g, c2.g, len, f->Gloss, f->Gshift),
        b(c1.b, c2.b, len, f->Bloss, f->Bshift);
    for (int i = 0; i < n; ++i, p += stride) {
        store(p, r.Bits() | g.Bits() | b.Bits() | am);
        r.Step();
        g.Step();
        b.Step();
    }
}

void StoreShade(Uint8* p, int stride, int n, SDL_PixelFormat* f, QEL_RGBA c1, QEL_RGBA c2)
{
    if (!f->palette && f->Rloss <= 8 && f->Gloss <= 8 && f->Bloss <= 8) {
        switch (f->BytesPerPixel) {
        case 2:
#if defined(QEL_HAVE_SSE2)
            // On shorter rows RampX8's set-up costs about what it saves.
            if (stride == 2 && n >= 32 && StoreShadeRow16(p, n, f, c1, c2))
                return;
#endif
            StoreShadeDirect<2>(p, stride, n, f, c1, c2);
            return;
        case 3:
            StoreShadeDirect<3>(p, stride, n, f, c1, c2);
            return;
        case 4:
            StoreShadeDirect<4>(p, stride, n, f, c1, c2);
            return;
        }
    }
    // Palettes (SDL_MapRGB looks up the nearest entry for every pixel) and
    // formats with fields wider than 8 bits.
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

namespace {

// The four edges of an outline as spans, in the order the outlines draw
// them: top (x, y, w), bottom (x, y + h - 1, w), left (x, y, h), right
// (x + w - 1, y, h). An outline whose numbers all fit 16 bits goes to the
// spans as it stands; any other is cut to the surface first, in 64 bits, so
// that no edge wraps onto the surface. horz and vert take (x, y, len).
template <class Horz, class Vert>
void Outline(SDL_Surface* s, int x, int y, int w, int h, Horz horz, Vert vert)
{
    const long long right = (long long)x + w - 1, bottom = (long long)y + h - 1;
    if (qel_gfx::FitsShort(w) && qel_gfx::FitsShort(h) && qel_gfx::FitsShort(x) &&
        qel_gfx::FitsShort(y) && qel_gfx::FitsShort(right + 1) && qel_gfx::FitsShort(bottom + 1) &&
        qel_gfx::FitsShort(right) && qel_gfx::FitsShort(bottom)) {
        horz((short)x, (short)y, (short)w, 0);
        horz((short)x, (short)bottom, (short)w, 1);
        vert((short)x, (short)y, (short)h, 0);
        vert((short)right, (short)y, (short)h, 1);
        return;
    }
    // What 16-bit spans reach of the surface.
    const long long sw = s->w < 32767 ? s->w : 32767, sh = s->h < 32767 ? s->h : 32767;
    const long long edgeRows[2] = {y, bottom}, edgeCols[2] = {x, right};
    for (int k = 0; k < 2; ++k) {
        long long start = x, len = w;
        if (edgeRows[k] >= 0 && edgeRows[k] < sh && qel_gfx::ClipSpan(&start, &len, sw))
            horz((short)start, (short)edgeRows[k], (short)len, k);
    }
    for (int k = 0; k < 2; ++k) {
        long long start = y, len = h;
        if (edgeCols[k] >= 0 && edgeCols[k] < sw && qel_gfx::ClipSpan(&start, &len, sh))
            vert((short)edgeCols[k], (short)start, (short)len, k);
    }
}

} // namespace

void QEL_Rect(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c)
{
    Outline(
        s, x, y, w, h, [&](short px, short py, short len, int) { QEL_HorzLine(s, px, py, len, c); },
        [&](short px, short py, short len, int) { QEL_VertLine(s, px, py, len, c); });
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

namespace qel_gfx {

void HorzSpan(SDL_Surface* s, long long x, long long y, long long len, QEL_RGBA c)
{
    const long long sw = s->w < 32767 ? s->w : 32767, sh = s->h < 32767 ? s->h : 32767;
    if (y >= 0 && y < sh && ClipSpan(&x, &len, sw))
        QEL_HorzLine(s, (short)x, (short)y, (short)len, c);
}

void VertSpan(SDL_Surface* s, long long x, long long y, long long len, QEL_RGBA c)
{
    const long long sw = s->w < 32767 ? s->w : 32767, sh = s->h < 32767 ? s->h : 32767;
    if (x >= 0 && x < sw && ClipSpan(&y, &len, sh))
        QEL_VertLine(s, (short)x, (short)y, (short)len, c);
}

} // namespace qel_gfx

// Later edges overwrite earlier ones at the corners: top-left c1, top-right
// c2, the bottom corners the last pixels of the vertical edges.
void QEL_RectShade(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c1, QEL_RGBA c2,
                   QEL_RGBA c3)
{
    Outline(
        s, x, y, w, h,
        [&](short px, short py, short len, int k) {
            QEL_HorzLineShade(s, px, py, len, k ? c2 : c1, k ? c3 : c2);
        },
        [&](short px, short py, short len, int k) {
            QEL_VertLineShade(s, px, py, len, k ? c2 : c1, k ? c3 : c2);
        });
}
