// SDL_BlitSurface without SDL's blitter where SDL's result is a plain copy.
#include "blit.h"

#include <string.h>

#include "simd.h"

namespace qel_blit {

namespace {

// A component field of 1 to 8 bits, which SDL_GetRGB and SDL_MapRGB carry
// through unchanged.
bool ByteField(Uint32 mask, int shift, int loss)
{
    return loss >= 0 && loss < 8 && shift >= 0 && shift + 8 - loss <= 32 &&
           mask == (Uint32)(0xFFu >> loss) << shift;
}

// True when SDL maps the one format onto the other without any conversion:
// the same size and masks, and for palettes the same colours (SDL then
// treats the palettes as identical and copies the indices).
bool SameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
    if (a == b)
        return true;
    if (a->BitsPerPixel != b->BitsPerPixel || a->BytesPerPixel != b->BytesPerPixel ||
        a->Rmask != b->Rmask || a->Gmask != b->Gmask || a->Bmask != b->Bmask ||
        a->Amask != b->Amask || !a->palette != !b->palette)
        return false;
    if (!a->palette)
        return true;
    return a->palette->ncolors == b->palette->ncolors &&
           memcmp(a->palette->colors, b->palette->colors,
                  (size_t)a->palette->ncolors * sizeof(SDL_Color)) == 0;
}

// What SDL's colour-key blit between two surfaces of the format writes for a
// pixel that does not hold the key: the pixel's own bytes for palettes and
// 16 bits, the component bytes for 24 bits, the components (not the unused
// bits) for 32 bits. False for layouts where that is not so plain (an alpha
// channel, fields wider than a byte, 24 bits not in whole bytes).
bool KeyedCopyFits(const SDL_PixelFormat* f)
{
    if (f->Amask)
        return false;
    switch (f->BytesPerPixel) {
    case 1:
        return f->palette != 0;
    case 2:
        return !f->palette;
    case 3: {
        if (f->palette || f->Rmask != (Uint32)0xFF << f->Rshift ||
            f->Gmask != (Uint32)0xFF << f->Gshift || f->Bmask != (Uint32)0xFF << f->Bshift)
            return false;
        const int r = f->Rshift, g = f->Gshift, b = f->Bshift;
        return r % 8 == 0 && g % 8 == 0 && b % 8 == 0 && r <= 16 && g <= 16 && b <= 16 &&
               r != g && r != b && g != b;
    }
    case 4:
        return !f->palette && ByteField(f->Rmask, f->Rshift, f->Rloss) &&
               ByteField(f->Gmask, f->Gshift, f->Gloss) && ByteField(f->Bmask, f->Bshift, f->Bloss);
    default:
        return false;
    }
}

// True when the pixel memories of the two surfaces share a byte.
bool Overlap(const SDL_Surface* a, const SDL_Surface* b)
{
    const Uint8* pa = (const Uint8*)a->pixels;
    const Uint8* pb = (const Uint8*)b->pixels;
    const size_t na = (size_t)a->pitch * a->h, nb = (size_t)b->pitch * b->h;
    return pa < pb + nb && pb < pa + na;
}

// The surfaces SDL would blit in software without locking, converting or
// blending: then its result is a copy, made here.
bool CopyFits(SDL_Surface* src, SDL_Surface* dst)
{
    const Uint32 special = SDL_HWSURFACE | SDL_ASYNCBLIT | SDL_RLEACCEL | SDL_RLEACCELOK;
    if ((src->flags & (special | SDL_SRCALPHA)) || (dst->flags & special) || src->locked ||
        dst->locked || !src->pixels || !dst->pixels || src->offset || dst->offset ||
        src == dst || !SameFormat(src->format, dst->format))
        return false;
    const int bpp = src->format->BytesPerPixel;
    if (bpp < 1 || bpp > 4 || src->format->BitsPerPixel < 8)
        return false;
    if ((src->flags & SDL_SRCCOLORKEY) && !KeyedCopyFits(src->format))
        return false;
    return !Overlap(src, dst);
}

#if defined(QEL_HAVE_AVX2_FORMS)
// KeyedPixels<Uint32>::Rect below, 8 pixels a step, for rows of at least 8
// (most glyphs of a font are 8 wide or more): the last step of each row is
// worked out first, as there.
QEL_AVX2_TARGET void KeyedRect32Avx2(const Uint8* s, int sp, Uint8* d, int dp, int w, int h,
                                     Uint32 key, Uint32 keep)
{
    const __m256i vkey = _mm256_set1_epi32((int)key), vkeep = _mm256_set1_epi32((int)keep);
    const int last = w - 8;
    for (; h > 0; --h, s += sp, d += dp) {
        __m256i v = _mm256_loadu_si256((const __m256i*)(s + 4 * last));
        __m256i isKey = _mm256_cmpeq_epi32(v, vkey);
        const __m256i end = _mm256_or_si256(
            _mm256_and_si256(isKey, _mm256_loadu_si256((const __m256i*)(d + 4 * last))),
            _mm256_andnot_si256(isKey, _mm256_and_si256(v, vkeep)));
        for (int i = 0; i < last; i += 8) {
            v = _mm256_loadu_si256((const __m256i*)(s + 4 * i));
            isKey = _mm256_cmpeq_epi32(v, vkey);
            _mm256_storeu_si256(
                (__m256i*)(d + 4 * i),
                _mm256_or_si256(
                    _mm256_and_si256(isKey, _mm256_loadu_si256((const __m256i*)(d + 4 * i))),
                    _mm256_andnot_si256(isKey, _mm256_and_si256(v, vkeep))));
        }
        _mm256_storeu_si256((__m256i*)(d + 4 * last), end);
    }
}
#endif

#if defined(QEL_HAVE_AVX512_FORMS)
// KeyedPixels<T>::Rect below for 1, 2 and 4 bytes a pixel (taken for 1 and
// 2: for 4, the AVX2 form below, which reads the target, is as fast on
// glyphs), a vector of 64
// bytes a step: only the pixels that do not hold the key are stored, through
// a mask, so nothing of the target is read and key pixels keep their bytes;
// the end of a row is a shorter mask.
template <int kSize>
QEL_AVX512_TARGET void KeyedRectAvx512(const Uint8* s, int sp, Uint8* d, int dp, int w, int h,
                                       Uint32 key, Uint32 keep)
{
    const int lanes = 64 / kSize;
    const __m512i vkey = kSize == 4 ? _mm512_set1_epi32((int)key)
                         : kSize == 2 ? _mm512_set1_epi16((short)key)
                                      : _mm512_set1_epi8((char)key);
    const __m512i vkeep = _mm512_set1_epi32((int)keep);
    const int whole = w - w % lanes, rest = w % lanes;
    const __mmask64 restMask = rest ? ((__mmask64)1 << rest) - 1 : 0;
    for (; h > 0; --h, s += sp, d += dp) {
        for (int i = 0; i <= whole; i += lanes) {
            const __mmask64 m = i < whole ? ~(__mmask64)0 : restMask;
            if (!m)
                break;
            const Uint8* from = s + i * kSize;
            Uint8* to = d + i * kSize;
            if (kSize == 4) {
                const __m512i v = _mm512_maskz_loadu_epi32((__mmask16)m, from);
                const __mmask16 ink = _mm512_mask_cmpneq_epi32_mask((__mmask16)m, v, vkey);
                _mm512_mask_storeu_epi32(to, ink, _mm512_and_si512(v, vkeep));
            } else if (kSize == 2) {
                const __m512i v = _mm512_maskz_loadu_epi16((__mmask32)m, from);
                _mm512_mask_storeu_epi16(to, _mm512_mask_cmpneq_epi16_mask((__mmask32)m, v, vkey), v);
            } else {
                const __m512i v = _mm512_maskz_loadu_epi8(m, from);
                _mm512_mask_storeu_epi8(to, _mm512_mask_cmpneq_epi8_mask(m, v, vkey), v);
            }
        }
    }
}
#endif

// The pixels of a rectangle that do not hold the key, as SDL's blitters
// copy them (the component bits only, for 32 bits); key pixels are written
// back unchanged rather than skipped, since glyph rows alternate ink and key
// too often for a branch to be predicted. Writing a pixel again gives the
// same bytes, so the vector steps may overlap at the end of a row (source
// and target never share memory here). `key` fits T.
template <typename T>
struct KeyedPixels {
    T key, keep;

    void Scalar(const Uint8* s, Uint8* d) const
    {
        T v, old;
        memcpy(&v, s, sizeof v);
        memcpy(&old, d, sizeof old);
        const T out = v == key ? old : (T)(v & keep);
        memcpy(d, &out, sizeof out);
    }

#if defined(QEL_HAVE_SSE2)
    static __m128i Splat(T v)
    {
        return sizeof(T) == 4   ? _mm_set1_epi32((int)v)
               : sizeof(T) == 2 ? _mm_set1_epi16((short)v)
                                : _mm_set1_epi8((char)v);
    }
    static __m128i Equal(__m128i a, __m128i b)
    {
        return sizeof(T) == 4   ? _mm_cmpeq_epi32(a, b)
               : sizeof(T) == 2 ? _mm_cmpeq_epi16(a, b)
                                : _mm_cmpeq_epi8(a, b);
    }
    static __m128i Select(__m128i v, __m128i old, __m128i vkey, __m128i vkeep)
    {
        const __m128i isKey = Equal(v, vkey);
        return _mm_or_si128(_mm_and_si128(isKey, old), _mm_andnot_si128(isKey, _mm_and_si128(v, vkeep)));
    }
#endif

    void Plain(const Uint8* s, int sp, Uint8* d, int dp, int w, int h) const
    {
        for (; h > 0; --h, s += sp, d += dp)
            for (int i = 0; i < w; ++i)
                Scalar(s + i * (int)sizeof(T), d + i * (int)sizeof(T));
    }

    void Rect(const Uint8* s, int sp, Uint8* d, int dp, int w, int h, qel_simd::Form widest) const
    {
        const int size = (int)sizeof(T);
        if (widest == qel_simd::FORM_PLAIN) {
            Plain(s, sp, d, dp, w, h);
            return;
        }
#if defined(QEL_HAVE_AVX512_FORMS)
        if (size < 4 && widest >= qel_simd::FORM_AVX512 && qel_simd::HasAvx512bw()) {
            KeyedRectAvx512<sizeof(T)>(s, sp, d, dp, w, h, key, keep);
            return;
        }
#endif
#if defined(QEL_HAVE_AVX2_FORMS)
        if (size == 4 && w >= 8 && widest >= qel_simd::FORM_AVX2 && qel_simd::HasAvx2()) {
            KeyedRect32Avx2(s, sp, d, dp, w, h, key, keep);
            return;
        }
#endif
#if defined(QEL_HAVE_SSE2)
        const int lanes = 16 / size;
        const __m128i vkey = Splat(key), vkeep = Splat(keep);
        // 16 bytes at a time, or 8 for rows shorter than 16 bytes. The last
        // step of a row is worked out before the others are stored: loading
        // pixels that a store has just half covered would stall.
        for (; h > 0; --h, s += sp, d += dp) {
            if (w >= lanes) {
                const int last = w - lanes;
                const __m128i end = Select(_mm_loadu_si128((const __m128i*)(s + last * size)),
                                           _mm_loadu_si128((const __m128i*)(d + last * size)),
                                           vkey, vkeep);
                for (int i = 0; i < last; i += lanes)
                    _mm_storeu_si128((__m128i*)(d + i * size),
                                     Select(_mm_loadu_si128((const __m128i*)(s + i * size)),
                                            _mm_loadu_si128((const __m128i*)(d + i * size)),
                                            vkey, vkeep));
                _mm_storeu_si128((__m128i*)(d + last * size), end);
            } else if (w >= lanes / 2) {
                const int last = w - lanes / 2;
                const __m128i first = Select(_mm_loadl_epi64((const __m128i*)s),
                                             _mm_loadl_epi64((const __m128i*)d), vkey, vkeep);
                const __m128i end = Select(_mm_loadl_epi64((const __m128i*)(s + last * size)),
                                           _mm_loadl_epi64((const __m128i*)(d + last * size)),
                                           vkey, vkeep);
                _mm_storel_epi64((__m128i*)d, first);
                _mm_storel_epi64((__m128i*)(d + last * size), end);
            } else {
                for (int i = 0; i < w; ++i)
                    Scalar(s + i * size, d + i * size);
            }
        }
#else
        (void)size;
        Plain(s, sp, d, dp, w, h);
#endif
    }
};

// The same for 24 bits in whole bytes: the pixel's three bytes.
void KeyedRect3(const Uint8* s, int sp, Uint8* d, int dp, int w, int h, Uint32 key)
{
    for (; h > 0; --h, s += sp, d += dp)
        for (int i = 0; i < 3 * w; i += 3) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
            const Uint32 v = (Uint32)s[i] | ((Uint32)s[i + 1] << 8) | ((Uint32)s[i + 2] << 16);
#else
            const Uint32 v = ((Uint32)s[i] << 16) | ((Uint32)s[i + 1] << 8) | (Uint32)s[i + 2];
#endif
            if (v != key) {
                d[i] = s[i];
                d[i + 1] = s[i + 1];
                d[i + 2] = s[i + 2];
            }
        }
}

// Rows of N bytes, copied with a fixed-size memcpy that the compiler inlines.
template <size_t N>
void CopyNarrowRows(const Uint8* s, int sp, Uint8* d, int dp, int h)
{
    for (; h > 0; --h, s += sp, d += dp)
        memcpy(d, s, N);
}

// Copies the w x h pixels from s to d (row lengths sp and dp in bytes) as
// SDL would for a source of format f, with its colour key when keyed.
void CopyRect(const Uint8* s, int sp, Uint8* d, int dp, int w, int h, const SDL_PixelFormat* f,
              bool keyed, qel_simd::Form widest)
{
    const int bpp = f->BytesPerPixel;
    const Uint32 key = f->colorkey;
    if (!keyed || (bpp < 4 && key >> (8 * bpp))) {
        // No pixel can hold a key that does not fit it: a copy (of the
        // component bits, for a keyed 32-bit source).
        CopyRows(s, sp, d, dp, (size_t)w * bpp, h);
        return;
    }
    switch (bpp) {
    case 1: {
        const KeyedPixels<Uint8> k = {(Uint8)key, 0xFF};
        k.Rect(s, sp, d, dp, w, h, widest);
        break;
    }
    case 2: {
        const KeyedPixels<Uint16> k = {(Uint16)key, 0xFFFF};
        k.Rect(s, sp, d, dp, w, h, widest);
        break;
    }
    case 3:
        KeyedRect3(s, sp, d, dp, w, h, key);
        break;
    default: {
        const KeyedPixels<Uint32> k = {key, f->Rmask | f->Gmask | f->Bmask};
        k.Rect(s, sp, d, dp, w, h, widest);
        break;
    }
    }
}

// SDL_UpperBlit's clipping along one axis: the span at *at of *len pixels,
// taken from *from in the source, cut to the clipping span (lo, size).
void ClipAxis(Sint16* at, int* len, int* from, int lo, int size)
{
    const int before = lo - *at;
    if (before > 0) {
        *len -= before;
        *at = (Sint16)(*at + before);
        *from += before;
    }
    const int after = *at + *len - lo - size;
    if (after > 0)
        *len -= after;
}

} // namespace

void CopyRows(const Uint8* s, int sp, Uint8* d, int dp, size_t bytes, int h)
{
    switch (bytes) {
    case 1:
        CopyNarrowRows<1>(s, sp, d, dp, h);
        break;
    case 2:
        CopyNarrowRows<2>(s, sp, d, dp, h);
        break;
    case 3:
        CopyNarrowRows<3>(s, sp, d, dp, h);
        break;
    case 4:
        CopyNarrowRows<4>(s, sp, d, dp, h);
        break;
    default:
        for (; h > 0; --h, s += sp, d += dp)
            memcpy(d, s, bytes);
    }
}

bool Tile(SDL_Surface* tile, SDL_Surface* dst, int x0, int y0, int x1, int y1)
{
    if (!kFastPaths || !tile || !dst || (tile->flags & SDL_SRCCOLORKEY) || !CopyFits(tile, dst))
        return false;
    const SDL_Rect& clip = dst->clip_rect;
    if (tile->w <= 0 || tile->h <= 0 || x1 <= x0 || y1 <= y0 || x0 < clip.x || y0 < clip.y ||
        x1 > clip.x + clip.w || y1 > clip.y + clip.h)
        return false;
    const int bw = tile->w, bh = tile->h, bpp = dst->format->BytesPerPixel;
    // The first piece of a row starts tx0 pixels into the tile; the others
    // at its left edge. Rows step through the tile's rows without dividing.
    const int tx0 = x0 % bw;
    const size_t first = (size_t)(bw - tx0 < x1 - x0 ? bw - tx0 : x1 - x0) * bpp;
    const size_t whole = (size_t)bw * bpp, span = (size_t)(x1 - x0) * bpp;
    Uint8* row = (Uint8*)dst->pixels + (size_t)y0 * dst->pitch + (size_t)x0 * bpp;
    for (int y = y0, ty = y0 % bh; y < y1; ++y, row += dst->pitch) {
        const Uint8* from = (const Uint8*)tile->pixels + (size_t)ty * tile->pitch;
        memcpy(row, from + (size_t)tx0 * bpp, first);
        size_t done = first;
        for (; done + whole <= span; done += whole)
            memcpy(row + done, from, whole);
        if (done < span)
            memcpy(row + done, from, span - done);
        if (++ty == bh)
            ty = 0;
    }
    return true;
}

int Blit(SDL_Surface* src, SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect,
         qel_simd::Form widest)
{
    // Negative source positions move the destination in SDL's 16-bit fields,
    // which the two SDL flavours narrow at different steps: left to SDL.
    if (!kFastPaths || !src || !dst || (srcrect && (srcrect->x < 0 || srcrect->y < 0)) ||
        !CopyFits(src, dst))
        return SDL_BlitSurface(src, srcrect, dst, dstrect);

    // SDL_UpperBlit's clipping: the source rectangle to the source surface,
    // then the destination to the target's clipping rectangle.
    SDL_Rect d;
    d.x = dstrect ? dstrect->x : 0;
    d.y = dstrect ? dstrect->y : 0;
    int sx = 0, sy = 0, w = src->w, h = src->h;
    if (srcrect) {
        sx = srcrect->x;
        sy = srcrect->y;
        w = srcrect->w;
        h = srcrect->h;
        if (src->w - sx < w)
            w = src->w - sx;
        if (src->h - sy < h)
            h = src->h - sy;
    }
    const SDL_Rect& clip = dst->clip_rect;
    ClipAxis(&d.x, &w, &sx, clip.x, clip.w);
    ClipAxis(&d.y, &h, &sy, clip.y, clip.h);
    // Nothing to draw: what SDL then writes into the rectangle is its own.
    if (w <= 0 || h <= 0)
        return SDL_BlitSurface(src, srcrect, dst, dstrect);

    const int bpp = src->format->BytesPerPixel;
    CopyRect((const Uint8*)src->pixels + sy * (int)src->pitch + sx * bpp, src->pitch,
             (Uint8*)dst->pixels + d.y * (int)dst->pitch + d.x * bpp, dst->pitch, w, h,
             src->format, (src->flags & SDL_SRCCOLORKEY) != 0, widest);
    if (dstrect) {
        dstrect->x = d.x;
        dstrect->y = d.y;
        dstrect->w = (Uint16)w;
        dstrect->h = (Uint16)h;
    }
    return 0;
}

} // namespace qel_blit
