// Filled rectangles, opaque and translucent.
#include <qel/gfx.h>

#include "blit.h"
#include "lanes.h"
#include "plan.h"
#include "simd.h"
#include "wide.h"

namespace {

// The translucent blend for packed 2- and 4-byte formats: the blended colour
// of every field value, already truncated and in place, is one table entry,
// so a pixel costs three look-ups. Only worth its set-up on areas of at least
// as many pixels as the tables have levels.
template <typename T>
struct FieldTables {
    T lr[256], lg[256], lb[256];
    T rm, gm, bm, am;
    int rs, gs, bs;

    FieldTables(SDL_PixelFormat* f, QEL_RGBA c)
        : rm((T)f->Rmask), gm((T)f->Gmask), bm((T)f->Bmask), am((T)f->Amask), rs(f->Rshift),
          gs(f->Gshift), bs(f->Bshift)
    {
        qel_pixel::FieldCodec<T> codec;
        codec.Build(f);
        const int a = c.a;
        const int pr = c.r * (255 - a), pg = c.g * (255 - a), pb = c.b * (255 - a);
        for (unsigned v = 0; v <= (0xFFu >> f->Rloss); ++v)
            lr[v] = (T)((Uint32)(((codec.r[v] * a + pr) >> 8) >> f->Rloss) << f->Rshift);
        for (unsigned v = 0; v <= (0xFFu >> f->Gloss); ++v)
            lg[v] = (T)((Uint32)(((codec.g[v] * a + pg) >> 8) >> f->Gloss) << f->Gshift);
        for (unsigned v = 0; v <= (0xFFu >> f->Bloss); ++v)
            lb[v] = (T)((Uint32)(((codec.b[v] * a + pb) >> 8) >> f->Bloss) << f->Bshift);
    }

    T operator()(T v) const
    {
        return (T)(lr[(v & rm) >> rs] | lg[(v & gm) >> gs] | lb[(v & bm) >> bs] | am);
    }
};

template <typename T>
void BlendFields(SDL_Surface* s, int left, int top, int width, int height, QEL_RGBA c)
{
    const FieldTables<T> t(s->format, c);
    for (int row = top; row < top + height; ++row) {
        Uint8* p = qel_pixel::Address(s, left, row);
        for (int i = 0; i < width; ++i, p += sizeof(T)) {
            T v;
            memcpy(&v, p, sizeof v);
            v = t(v);
            memcpy(p, &v, sizeof v);
        }
    }
}

#if defined(QEL_HAVE_AVX512_FORMS)
// BlendFields<Uint16> 32 pixels a step, for fields of at most 64 levels:
// each table is two vectors of 32 entries, looked up with one permute of
// 16-bit lanes. The permute reads the low six bits of each index, the field
// shifted down and whatever lies above it, so the vectors repeat each table
// past the field's levels. The last pixels of a row go through masked loads
// and stores. Each blended row is also copied to `copy` (rows copyPitch
// bytes apart) when that is not null.
QEL_AVX512_TARGET void TableLanes(const FieldTables<Uint16>& t, SDL_PixelFormat* f, SDL_Surface* s,
                                  int left, int top, int width, int height, Uint8* copy,
                                  int copyPitch)
{
    struct Field {
        __m512i lo, hi;
        __m128i shift;
    };
    const Uint16* tables[3] = {t.lr, t.lg, t.lb};
    const int shifts[3] = {f->Rshift, f->Gshift, f->Bshift};
    const int losses[3] = {f->Rloss, f->Gloss, f->Bloss};
    Field fields[3];
    for (int k = 0; k < 3; ++k) {
        Uint16 e[64];
        const unsigned max = 0xFFu >> losses[k];
        for (unsigned j = 0; j < 64; ++j)
            e[j] = tables[k][j & max];
        fields[k].lo = _mm512_loadu_si512((const void*)e);
        fields[k].hi = _mm512_loadu_si512((const void*)(e + 32));
        fields[k].shift = _mm_cvtsi32_si128(shifts[k]);
    }
    const __m512i am = _mm512_set1_epi16((short)t.am);
    struct Blend {
        const Field* f;
        __m512i am;
        QEL_AVX512_TARGET __m512i operator()(__m512i v) const
        {
            __m512i out = am;
            for (int k = 0; k < 3; ++k)
                out = _mm512_or_si512(out, _mm512_permutex2var_epi16(
                                               f[k].lo, _mm512_srl_epi16(v, f[k].shift), f[k].hi));
            return out;
        }
    } const blend = {fields, am};
    const int whole = width & ~31;
    const __mmask32 rest = (__mmask32)((1u << (width & 31)) - 1);
    for (int row = 0; row < height; ++row) {
        Uint8* p = qel_pixel::Address(s, left, top + row);
        Uint8* q = copy ? copy + (size_t)row * copyPitch : 0;
        for (int i = 0; i < whole; i += 32) {
            const __m512i out = blend(_mm512_loadu_si512((const void*)(p + 2 * i)));
            _mm512_storeu_si512((void*)(p + 2 * i), out);
            if (q)
                _mm512_storeu_si512((void*)(q + 2 * i), out);
        }
        if (rest) {
            const __m512i out = blend(_mm512_maskz_loadu_epi16(rest, p + 2 * whole));
            _mm512_mask_storeu_epi16(p + 2 * whole, rest, out);
            if (q)
                _mm512_mask_storeu_epi16(q + 2 * whole, rest, out);
        }
    }
}
#endif

// Areas of at least this many pixels per level of the widest field take the
// vector tables where they apply: below that, building the tables costs
// more than the lane forms' probes.
const int kTableLanesArea = 32;

// The translucent blend for 2-byte formats whose fields SDL widens by a rule
// the library can compute (qel_pixel::Replication, qel_pixel::Scaling), from
// each old value: its fields widened, blended as QEL_SetPixelAlpha does and
// put back where SDL_MapRGB puts them, with the alpha mask set. One pixel at
// a time, for any such layout; used where the SSE2 form below does not apply
// and the tables would not pay for themselves.
template <class Rule>
class WidenBlend {
public:
    WidenBlend(const SDL_PixelFormat* f, QEL_RGBA c) : a_(c.a), am_(f->Amask)
    {
        const int shifts[3] = {f->Rshift, f->Gshift, f->Bshift};
        const int losses[3] = {f->Rloss, f->Gloss, f->Bloss};
        const unsigned colour[3] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k) {
            field_[k].shift = shifts[k];
            field_[k].loss = losses[k];
            field_[k].max = 0xFFu >> losses[k];
            field_[k].share = colour[k] * (255u - c.a);
        }
    }

    void Row(Uint8* p, int n) const
    {
        for (int i = 0; i < n; ++i, p += 2) {
            Uint16 v;
            memcpy(&v, p, 2);
            unsigned out = am_;
            for (int k = 0; k < 3; ++k) {
                const Field& d = field_[k];
                const unsigned wide = Rule::Widen((v >> d.shift) & d.max, d.loss);
                out |= ((wide * a_ + d.share) >> (8 + d.loss)) << d.shift;
            }
            v = (Uint16)out;
            memcpy(p, &v, 2);
        }
    }

private:
    struct Field {
        int shift, loss;
        unsigned max;    // the field's largest value
        unsigned share;  // the colour's component times 255 - a
    };
    Field field_[3];
    unsigned a_, am_;
};

typedef void (*LanesFn)(SDL_Surface*, int, int, int, int, QEL_RGBA);

#if defined(QEL_HAVE_SSE2)
// Eight 16-bit lanes.
namespace lanes128 {
struct Ops {
    typedef __m128i V;
    enum { kLanes = 8 };
    static V Load(const Uint8* p) { return _mm_loadu_si128((const __m128i*)p); }
    static void Store(Uint8* p, V v) { _mm_storeu_si128((__m128i*)p, v); }
    static V Set1(int x) { return _mm_set1_epi16((short)x); }
    static V And(V a, V b) { return _mm_and_si128(a, b); }
    static V Or(V a, V b) { return _mm_or_si128(a, b); }
    static V Add(V a, V b) { return _mm_add_epi16(a, b); }
    static V MulLo(V a, V b) { return _mm_mullo_epi16(a, b); }
    static V MulHi(V a, V b) { return _mm_mulhi_epu16(a, b); }
    template <int n> static V Shl(V a) { return _mm_slli_epi16(a, n); }
    template <int n> static V Shr(V a) { return _mm_srli_epi16(a, n); }
};
#include "lanes16.inc"
} // namespace lanes128
#endif

#if defined(QEL_HAVE_AVX2_FORMS)
// Sixteen 16-bit lanes; everything here is compiled for AVX2 and runs only
// where qel_simd::HasAvx2().
QEL_AVX2_BEGIN
namespace lanes256 {
struct Ops {
    typedef __m256i V;
    enum { kLanes = 16 };
    static V Load(const Uint8* p) { return _mm256_loadu_si256((const __m256i*)p); }
    static void Store(Uint8* p, V v) { _mm256_storeu_si256((__m256i*)p, v); }
    static V Set1(int x) { return _mm256_set1_epi16((short)x); }
    static V And(V a, V b) { return _mm256_and_si256(a, b); }
    static V Or(V a, V b) { return _mm256_or_si256(a, b); }
    static V Add(V a, V b) { return _mm256_add_epi16(a, b); }
    static V MulLo(V a, V b) { return _mm256_mullo_epi16(a, b); }
    static V MulHi(V a, V b) { return _mm256_mulhi_epu16(a, b); }
    template <int n> static V Shl(V a) { return _mm256_slli_epi16(a, n); }
    template <int n> static V Shr(V a) { return _mm256_srli_epi16(a, n); }
};
#include "lanes16.inc"
} // namespace lanes256
QEL_AVX2_END
#endif

// The lane form for the 2-byte layouts displays use when SDL widens by
// replication (scaled: by scaling), the widest the machine runs unless
// widest is narrower; null for any other layout, without SSE2 and for
// FORM_PLAIN.
LanesFn PickLanes(const SDL_PixelFormat* f, bool scaled, qel_simd::Form widest)
{
#if defined(QEL_HAVE_AVX2_FORMS)
    if (widest >= qel_simd::FORM_AVX2 && qel_simd::HasAvx2())
        return lanes256::Pick(f, scaled);
#endif
#if defined(QEL_HAVE_SSE2)
    return widest >= qel_simd::FORM_SSE2 ? lanes128::Pick(f, scaled) : 0;
#else
    (void)f;
    (void)scaled;
    (void)widest;
    return 0;
#endif
}

// The blend for a 2-byte format whose fields SDL widens by Rule, where that
// is faster than the tables: on lanes where the layout has a lane form, one
// pixel at a time on areas too small for the tables. False when it did not
// draw (SDL widens otherwise, or the tables pay).
template <class Rule>
bool BlendWidened(SDL_Surface* s, int left, int top, int width, int height, QEL_RGBA c,
                  LanesFn lanes, bool everyLevel, bool tablesPay)
{
    SDL_PixelFormat* f = s->format;
    if ((!lanes && tablesPay) || !Rule::Holds(f, everyLevel))
        return false;
    if (lanes) {
        lanes(s, left, top, width, height, c);
        return true;
    }
    const WidenBlend<Rule> blend(f, c);
    for (int row = top; row < top + height; ++row)
        blend.Row(qel_pixel::Address(s, left, row), width);
    return true;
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

// Rectangles of at most this many pixels are filled by QEL_FillRect itself:
// a call of SDL_FillRect costs more than their stores, most of all on
// sdl12-compat (a radio group's discs are a call per row).
const long long kDirectFillArea = 4096;

// SDL_FillRect(s, the rectangle, pixel) for a small rectangle on the
// surface, done here: the pixel's bytes stored at every pixel of it that
// lies in the clipping rectangle, as SDL stores them. False, with nothing
// drawn, where SDL is left to it (the plain build, a hardware surface, a
// large area, a pixel SDL's bytes cannot be told for).
bool FillDirect(SDL_Surface* s, long long left, long long top, long long width, long long height,
                Uint32 pixel)
{
    Uint8 bytes[4];
    if (!qel_blit::kFastPaths || (s->flags & SDL_HWSURFACE) || width * height > kDirectFillArea ||
        !s->pixels || !qel_pixel::PixelBytes(s->format, pixel, bytes))
        return false;
    const SDL_Rect& c = s->clip_rect;
    const long long x0 = left > c.x ? left : c.x, y0 = top > c.y ? top : c.y;
    const long long x1 = left + width < c.x + c.w ? left + width : c.x + c.w;
    const long long y1 = top + height < c.y + c.h ? top + height : c.y + c.h;
    const int bpp = s->format->BytesPerPixel;
    for (long long row = y0; row < y1; ++row) {
        Uint8* p = qel_pixel::Address(s, (int)x0, (int)row);
        for (long long i = x0; i < x1; ++i, p += bpp)
            memcpy(p, bytes, (size_t)bpp);
    }
    return true;
}

// Areas of at least this many pixels per level of the widest field have
// every level checked before the blend assumes replication (see
// qel_pixel::Replication::Holds); smaller ones are checked at the probes.
const int kEveryLevelArea = 512;

} // namespace

void QEL_FillRect(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c)
{
    // A rectangle of no or negative size is empty: narrowed to unsigned 16
    // bits it would otherwise become a huge fill.
    if (w <= 0 || h <= 0)
        return;
    // Cut to the surface first: SDL's 16-bit rectangle cannot hold every int
    // rectangle, and a narrowed one would land elsewhere.
    long long left = x, top = y, width = w, height = h;
    if (!qel_gfx::ClipToSurface(s, &left, &top, &width, &height))
        return;
    const Uint32 pixel = SDL_MapRGB(s->format, c.r, c.g, c.b);
    if (FillDirect(s, left, top, width, height, pixel))
        return;
    SDL_Rect r;
    r.x = (Sint16)left;
    r.y = (Sint16)top;
    r.w = (Uint16)width;
    r.h = (Uint16)height;
    SDL_FillRect(s, &r, pixel);
}

void QEL_FillRectAlpha(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c)
{
    qel_fill::FillRectAlpha(s, x, y, w, h, c, true);
}

void qel_fill::FillRectAlpha(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c, bool allowWide)
{
    FillRectAlpha(s, x, y, w, h, c, allowWide ? qel_simd::FORM_WIDEST : qel_simd::FORM_SSE2);
}

void qel_fill::FillRectAlpha(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c,
                             qel_simd::Form widest)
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
        const qel_fill::LanePlan plan(bytes, c, widest >= qel_simd::FORM_AVX2);
        for (int row = (int)top; row < (int)(top + height); ++row)
            plan.Row(qel_pixel::Address(s, (int)left, row), (int)width * bpp);
        return;
    }
    const long long area = width * height;
    if (widest >= qel_simd::FORM_AVX512 && qel_fill::FillRectAlphaTables(s, (int)left, (int)top, (int)width, (int)height, c, 0, 0))
        return;
    // The benchmarks' plain build leaves these out, to measure them against the tables.
    if (qel_blit::kFastPaths && qel_pixel::Replication::Fits(f)) {
        // Every level is checked where that costs little beside the fill,
        // else the probes (see qel_pixel::WideningProbes). SDL 1.2.15
        // replicates, sdl12-compat scales.
        const bool everyLevel = area >= kEveryLevelArea * qel_pixel::Levels(f);
        const bool tablesPay = area >= 2 * qel_pixel::Levels(f);
        // Rows narrower than a wide vector take the narrow one whole.
        const qel_simd::Form rows =
            width >= 16 || widest < qel_simd::FORM_SSE2 ? widest : qel_simd::FORM_SSE2;
        if (BlendWidened<qel_pixel::Replication>(s, (int)left, (int)top, (int)width, (int)height, c,
                                                 PickLanes(f, false, rows), everyLevel, tablesPay))
            return;
        if (BlendWidened<qel_pixel::Scaling>(s, (int)left, (int)top, (int)width, (int)height, c,
                                             PickLanes(f, true, rows), everyLevel, tablesPay))
            return;
    }
    if (area >= 2 * qel_pixel::Levels(f)) {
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

bool qel_fill::FillRectAlphaTables(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c,
                                   Uint8* copy, int copyPitch)
{
#if defined(QEL_HAVE_AVX512_FORMS)
    SDL_PixelFormat* f = s->format;
    if (!qel_blit::kFastPaths || !qel_pixel::FieldCodec<Uint16>::Fits(f) || f->Rloss < 2 ||
        f->Gloss < 2 || f->Bloss < 2 ||
        (long long)w * h < (long long)kTableLanesArea * qel_pixel::Levels(f) ||
        !qel_simd::HasAvx512bw())
        return false;
    const FieldTables<Uint16> t(f, c);
    TableLanes(t, f, s, x, y, w, h, copy, copyPitch);
    return true;
#else
    (void)s, (void)x, (void)y, (void)w, (void)h, (void)c, (void)copy, (void)copyPitch;
    return false;
#endif
}
