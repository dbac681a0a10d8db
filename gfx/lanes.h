// Private to the drawing primitives: the translucent blend of formats whose
// components are whole bytes (3 and 4 bytes per pixel), on byte lanes.
#ifndef QEL_GFX_LANES_H
#define QEL_GFX_LANES_H

#include <string.h>

#include "plan.h"
#include "simd.h"

namespace qel_fill {

// The translucent blend on byte lanes, for formats whose components are whole
// bytes: byte k of a row becomes (byte * mul + add) >> 8 with the lane's own
// mul and add. Colour bytes have mul = a and add = colour * (255 - a), which
// is the blend of QEL_SetPixelAlpha; the fourth byte of a 4-byte pixel has
// mul = 0 and add = (its fixed value) << 8. The pattern repeats every 48
// bytes, a whole number of 3- and 4-byte pixels and of 16-byte vectors. No
// lane exceeds 255 * 255, so 16 bits hold every sum.
struct LanePlan {
    enum { kPeriod = 48 };
#if defined(QEL_HAVE_SSE2)
    __m128i vmul[6], vadd[6];  // the pattern as 16-bit vectors, two per 16 bytes
    bool four;                 // 4-byte pixels: every 4 bytes have the same lanes
#if defined(QEL_HAVE_AVX2_FORMS)
    bool wide;   // Row takes RowAvx2
    bool wider;  // Row takes RowAvx512
#endif
#else
    Uint16 mul[kPeriod], add[kPeriod];
#endif

    // allowWide: use the wider forms where they apply (4-byte pixels, and a
    // machine that has them); tests turn it off to compare the forms.
    LanePlan(const qel_pixel::ByteCodec& bc, QEL_RGBA c, bool allowWide = true)
        : LanePlan(bc, c, allowWide ? qel_simd::FORM_WIDEST : qel_simd::FORM_SSE2)
    {
    }

    // The same with forms no wider than `widest` (below FORM_AVX2 the SSE2
    // form, or the plain one without SSE2).
    LanePlan(const qel_pixel::ByteCodec& bc, QEL_RGBA c, qel_simd::Form widest)
    {
        const int a = c.a, bpp = bc.bpp;
        // One pixel's lanes, then repeated over the period.
        Uint16 pm[4] = {0, 0, 0, 0}, pa[4];
        pa[0] = pa[1] = pa[2] = pa[3] = (Uint16)(bc.restValue << 8);
        const Uint8 colour[3] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k) {
            pm[bc.off[k]] = (Uint16)a;
            pa[bc.off[k]] = (Uint16)(colour[k] * (255 - a));
        }
#if defined(QEL_HAVE_AVX2_FORMS)
        wide = widest >= qel_simd::FORM_AVX2 && bpp == 4 && qel_simd::HasAvx2();
        wider = widest >= qel_simd::FORM_AVX512 && bpp == 4 && qel_simd::HasAvx512bw();
#else
        (void)widest;
#endif
#if defined(QEL_HAVE_SSE2)
        four = bpp == 4;
        // Vector v covers bytes 8v .. 8v+7 of the period, so it repeats every
        // bpp vectors: three distinct ones for 3 bytes, one for 4. A small
        // fill cannot afford more set-up than that.
        const int distinct = bpp == 4 ? 1 : 3;
        for (int v = 0; v < 6; ++v) {
            if (v < distinct) {
                vmul[v] = Lanes(pm, 8 * v, bpp);
                vadd[v] = Lanes(pa, 8 * v, bpp);
            } else {
                vmul[v] = vmul[v - distinct];
                vadd[v] = vadd[v - distinct];
            }
        }
#else
        for (int i = 0, byte = 0; i < kPeriod; ++i) {
            mul[i] = pm[byte];
            add[i] = pa[byte];
            if (++byte == bpp)
                byte = 0;
        }
#endif
    }

#if defined(QEL_HAVE_SSE2)
    // The 16 bytes at q blended with the lanes of vectors v and v + 1.
    __m128i Blended16(const Uint8* q, int v) const
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i x = _mm_loadu_si128((const __m128i*)q);
        __m128i lo = _mm_unpacklo_epi8(x, zero), hi = _mm_unpackhi_epi8(x, zero);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, vmul[v]), vadd[v]), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, vmul[v + 1]), vadd[v + 1]), 8);
        return _mm_packus_epi16(lo, hi);
    }

    // Blends 16 bytes at q with the lanes of vectors v and v + 1.
    void Blend16(Uint8* q, int v) const { _mm_storeu_si128((__m128i*)q, Blended16(q, v)); }

    // Blends the n bytes of one row from p, p being the start of a pixel,
    // and stores the blended row to copy too when that is not null: 64 bytes
    // a step where the machine has AVX-512 and the pixel is 4 bytes, 32 with
    // AVX2, else the SSE2 form.
    void Row(Uint8* p, int n, Uint8* copy = 0) const
    {
#if defined(QEL_HAVE_AVX2_FORMS)
        if (wider && n >= 64) {
            RowAvx512(p, n, copy);
            return;
        }
        if (wide && n >= 32) {
            RowAvx2(p, n, copy);
            return;
        }
#endif
        RowSse2(p, n);
        if (copy)
            memcpy(copy, p, (size_t)n);
    }

    // The SSE2 form: a whole period per turn, then 16-byte steps, then the
    // last few bytes through a vector of their own.
    void RowSse2(Uint8* p, int n) const
    {
        if (four && n >= 16) {
            // Every 4 bytes alike: the last 16 bytes, worked out from the
            // row as it was before any step stored, end the row, over the
            // bytes of the step before them that they overlap (which then
            // get the same values again).
            const __m128i end = Blended16(p + n - 16, 0);
            for (int i = 0; i < n - 16; i += 16)
                Blend16(p + i, 0);
            _mm_storeu_si128((__m128i*)(p + n - 16), end);
            return;
        }
        int i = 0;
        for (; i + kPeriod <= n; i += kPeriod) {
            Blend16(p + i, 0);
            Blend16(p + i + 16, 2);
            Blend16(p + i + 32, 4);
        }
        int v = 0;
        for (; i + 16 <= n; i += 16, v += 2)
            Blend16(p + i, v);
        if (i < n) {
            Uint8 rest[16];
            memcpy(rest, p + i, (size_t)(n - i));
            Blend16(rest, v);
            memcpy(p + i, rest, (size_t)(n - i));
        }
    }

#if defined(QEL_HAVE_AVX2_FORMS)
    // The AVX2 form for 4-byte pixels, where every 8 bytes have the same
    // lanes (so one pattern serves both halves of a 256-bit vector): 32 bytes
    // a step, for rows of at least 32 bytes, the last 32 ending the row as
    // in RowSse2.
    QEL_AVX2_TARGET void RowAvx2(Uint8* p, int n, Uint8* copy) const
    {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i mul = _mm256_broadcastsi128_si256(vmul[0]);
        const __m256i add = _mm256_broadcastsi128_si256(vadd[0]);
        struct Blended {
            __m256i zero, mul, add;
            QEL_AVX2_TARGET __m256i operator()(const Uint8* q) const
            {
                const __m256i x = _mm256_loadu_si256((const __m256i*)q);
                __m256i lo = _mm256_unpacklo_epi8(x, zero), hi = _mm256_unpackhi_epi8(x, zero);
                lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(lo, mul), add), 8);
                hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(hi, mul), add), 8);
                return _mm256_packus_epi16(lo, hi);
            }
        } const blended = {zero, mul, add};
        const __m256i end = blended(p + n - 32);
        if (copy) {
            for (int i = 0; i < n - 32; i += 32) {
                const __m256i v = blended(p + i);
                _mm256_storeu_si256((__m256i*)(p + i), v);
                _mm256_storeu_si256((__m256i*)(copy + i), v);
            }
            _mm256_storeu_si256((__m256i*)(copy + n - 32), end);
        } else {
            for (int i = 0; i < n - 32; i += 32)
                _mm256_storeu_si256((__m256i*)(p + i), blended(p + i));
        }
        _mm256_storeu_si256((__m256i*)(p + n - 32), end);
    }

    // The same 64 bytes a step with AVX-512, the end of the row through a
    // byte mask.
    QEL_AVX512_TARGET void RowAvx512(Uint8* p, int n, Uint8* copy) const
    {
        const __m512i zero = _mm512_setzero_si512();
        // One pixel's four lanes, 64 bits, repeat over the vector.
        const __m512i mul = _mm512_set1_epi64(_mm_cvtsi128_si64(vmul[0]));
        const __m512i add = _mm512_set1_epi64(_mm_cvtsi128_si64(vadd[0]));
        struct Blended {
            __m512i zero, mul, add;
            QEL_AVX512_TARGET __m512i operator()(__m512i x) const
            {
                __m512i lo = _mm512_unpacklo_epi8(x, zero), hi = _mm512_unpackhi_epi8(x, zero);
                lo = _mm512_srli_epi16(_mm512_add_epi16(_mm512_mullo_epi16(lo, mul), add), 8);
                hi = _mm512_srli_epi16(_mm512_add_epi16(_mm512_mullo_epi16(hi, mul), add), 8);
                return _mm512_packus_epi16(lo, hi);
            }
        } const blended = {zero, mul, add};
        const int whole = n & ~63;
        if (copy) {
            for (int i = 0; i < whole; i += 64) {
                const __m512i v = blended(_mm512_loadu_si512((const void*)(p + i)));
                _mm512_storeu_si512((void*)(p + i), v);
                _mm512_storeu_si512((void*)(copy + i), v);
            }
        } else {
            for (int i = 0; i < whole; i += 64)
                _mm512_storeu_si512((void*)(p + i),
                                    blended(_mm512_loadu_si512((const void*)(p + i))));
        }
        if (whole < n) {
            const __mmask64 rest = ((__mmask64)1 << (n - whole)) - 1;
            const __m512i v = blended(_mm512_maskz_loadu_epi8(rest, p + whole));
            _mm512_mask_storeu_epi8(p + whole, rest, v);
            if (copy)
                _mm512_mask_storeu_epi8(copy + whole, rest, v);
        }
    }
#endif

private:
    // The eight lanes from byte `first` of the period on, each the pixel's
    // lane for its byte.
    static __m128i Lanes(const Uint16* pixel, int first, int bpp)
    {
        Uint16 l[8];
        for (int j = 0, k = first % bpp; j < 8; ++j) {
            l[j] = pixel[k];
            if (++k == bpp)
                k = 0;
        }
        return _mm_set_epi16((short)l[7], (short)l[6], (short)l[5], (short)l[4], (short)l[3], (short)l[2],
                             (short)l[1], (short)l[0]);
    }
#else
    // Blends the n bytes of one row from p, p being the start of a pixel,
    // and stores them to copy too when that is not null.
    void Row(Uint8* p, int n, Uint8* copy = 0) const
    {
        for (int i = 0, j = 0; i < n; ++i) {
            p[i] = (Uint8)((p[i] * mul[j] + add[j]) >> 8);
            if (++j == kPeriod)
                j = 0;
        }
        if (copy)
            memcpy(copy, p, (size_t)n);
    }
#endif
};

// QEL_FillRectAlpha, with its forms for wider vectors where the machine has
// them unless allowWide is false (tests compare the two).
void FillRectAlpha(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c, bool allowWide);

// The same with vector forms no wider than `widest`: FORM_PLAIN one pixel at
// a time (or through the field tables), FORM_SSE2 the 8-lane forms, FORM_AVX2
// the 16-lane ones, FORM_AVX512 the table lanes too. allowWide true is
// FORM_WIDEST, false FORM_SSE2. Byte-lane formats have no plain form in an
// SSE2 build: below FORM_AVX2 they take the SSE2 lanes.
void FillRectAlpha(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c, qel_simd::Form widest);

// The translucent fill of the area (x, y, w, h), which lies on s, through
// field tables held in AVX-512 vectors, with each blended row also copied to
// copy (rows copyPitch bytes apart) when that is not null. False, with
// nothing drawn, where that form does not apply: no AVX-512, a layout other
// than 2 bytes with fields of at most 6 bits, an area too small to pay for
// the tables.
bool FillRectAlphaTables(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c, Uint8* copy,
                         int copyPitch);

// QEL_FillRectAlpha(s, x, y, w, h, c), then saver->SaveRegion(s, x, y, w, h)
// and its result, in one pass over the rows where it can (a face filled and
// kept to put back, as a list's rows area is).
bool FillRectAlphaSaved(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c,
                        QEL_RegionSaver* saver);

} // namespace qel_fill

#endif
