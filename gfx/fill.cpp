// Filled rectangles, opaque and translucent.
#include <qel/gfx.h>

#include "blit.h"
#include "plan.h"
#include "simd.h"
#include "wide.h"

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
#if defined(QEL_HAVE_SSE2)
    __m128i vmul[6], vadd[6];  // the pattern as 16-bit vectors, two per 16 bytes
#else
    Uint16 mul[kPeriod], add[kPeriod];
#endif

    LanePlan(const qel_pixel::ByteCodec& bc, QEL_RGBA c)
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
#if defined(QEL_HAVE_SSE2)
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

    // Blends the n bytes of one row from p, p being the start of a pixel: a
    // whole period per turn, then 16-byte steps, then the last few bytes
    // through a vector of their own.
    void Row(Uint8* p, int n) const
    {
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
    // Blends the n bytes of one row from p, p being the start of a pixel.
    void Row(Uint8* p, int n) const
    {
        for (int i = 0, j = 0; i < n; ++i) {
            p[i] = (Uint8)((p[i] * mul[j] + add[j]) >> 8);
            if (++j == kPeriod)
                j = 0;
        }
    }
#endif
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

// The translucent blend for 2-byte formats whose fields SDL widens by
// replication (qel_pixel::Replication), computed from each old value: its
// fields widened, blended as QEL_SetPixelAlpha does and put back where
// SDL_MapRGB puts them, with the alpha mask set. One pixel at a time, for
// any such layout; used where the SSE2 form below does not apply and the
// tables would not pay for themselves.
class ReplicaBlend {
public:
    ReplicaBlend(const SDL_PixelFormat* f, QEL_RGBA c) : a_(c.a), am_(f->Amask)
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
                const unsigned wide = qel_pixel::Replication::Widen((v >> d.shift) & d.max, d.loss);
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

#if defined(QEL_HAVE_SSE2)
// The same blend on eight 16-bit lanes, for a field of kBits bits at kShift
// known when compiling, so that every shift is an immediate. A widened
// component times a plus the colour's share is at most 255 * 255, so each
// step fits its lane.
template <int kShift, int kBits>
struct LaneField {
    enum {
        kLoss = 8 - kBits,
        kMask = ((1 << kBits) - 1) << kShift,
        kTopMask = ((1 << kBits) - 1) << (16 - kBits),
        // A field standing above its loss is widened where it stands, else
        // moved to the top of the lane first (which also drops the fields
        // above it): either way the multiplier stays below 2^16.
        kInPlace = kShift > kLoss,
        kRaise = kInPlace ? 0 : 16 - kBits - kShift,
        kWiden = ((1 << kBits) + 1) << (kInPlace ? 16 - kShift - kBits + kLoss : kLoss),
        kBack = 8 + kLoss - kShift,  // never negative: kShift + kBits <= 16
    };

    // The field f as SDL_GetRGB widens it: (f << loss) | (f >> (kBits -
    // loss)) is f * (2^kBits + 1) >> (kBits - loss), one high-half product
    // of f where it stands (or raised) and a multiplier that holds the rest
    // of the shifts.
    static __m128i Widen(__m128i v)
    {
        __m128i f;
        if (kInPlace) {
            f = _mm_and_si128(v, _mm_set1_epi16((short)kMask));
        } else {
            f = _mm_slli_epi16(v, kRaise);
            if (kShift > 0)
                f = _mm_and_si128(f, _mm_set1_epi16((short)kTopMask));
        }
        return _mm_mulhi_epu16(f, _mm_set1_epi16((short)kWiden));
    }
    // The blended component (up to 16 bits) truncated as SDL_MapRGB does
    // and moved to the field.
    static __m128i Back(__m128i sum)
    {
        const __m128i f = _mm_srli_epi16(sum, kBack);
        return kShift > 0 ? _mm_and_si128(f, _mm_set1_epi16((short)kMask)) : f;
    }
};

template <class R, class G, class B>
void BlendLanes(SDL_Surface* s, int left, int top, int width, int height, QEL_RGBA c)
{
    const __m128i a = _mm_set1_epi16(c.a), am = _mm_set1_epi16((short)s->format->Amask);
    const __m128i pr = _mm_set1_epi16((short)(c.r * (255 - c.a))),
                  pg = _mm_set1_epi16((short)(c.g * (255 - c.a))),
                  pb = _mm_set1_epi16((short)(c.b * (255 - c.a)));
    struct Eight {
        __m128i a, am, pr, pg, pb;
        void operator()(Uint8* q) const
        {
            const __m128i v = _mm_loadu_si128((const __m128i*)q);
            const __m128i r = R::Back(_mm_add_epi16(_mm_mullo_epi16(R::Widen(v), a), pr));
            const __m128i g = G::Back(_mm_add_epi16(_mm_mullo_epi16(G::Widen(v), a), pg));
            const __m128i b = B::Back(_mm_add_epi16(_mm_mullo_epi16(B::Widen(v), a), pb));
            _mm_storeu_si128((__m128i*)q, _mm_or_si128(_mm_or_si128(r, g), _mm_or_si128(b, am)));
        }
    };
    const Eight eight = {a, am, pr, pg, pb};
    for (int row = top; row < top + height; ++row) {
        Uint8* p = qel_pixel::Address(s, left, row);
        int i = 0;
        for (; i + 8 <= width; i += 8)
            eight(p + 2 * i);
        if (i < width) {
            // The last few pixels through a vector of their own.
            Uint8 rest[16];
            memcpy(rest, p + 2 * i, (size_t)(width - i) * 2);
            eight(rest);
            memcpy(p + 2 * i, rest, (size_t)(width - i) * 2);
        }
    }
}

#endif

typedef void (*LanesFn)(SDL_Surface*, int, int, int, int, QEL_RGBA);

// The lane form for the 2-byte layouts displays use (5-6-5 and 5-5-5, in
// both orders), null for any other and without SSE2.
LanesFn PickLanes(const SDL_PixelFormat* f)
{
#if defined(QEL_HAVE_SSE2)
    const Uint32 r = f->Rmask, g = f->Gmask, b = f->Bmask;
    if (g == 0x07E0 && r == 0xF800 && b == 0x001F)
        return BlendLanes<LaneField<11, 5>, LaneField<5, 6>, LaneField<0, 5> >;
    if (g == 0x07E0 && r == 0x001F && b == 0xF800)
        return BlendLanes<LaneField<0, 5>, LaneField<5, 6>, LaneField<11, 5> >;
    if (g == 0x03E0 && r == 0x7C00 && b == 0x001F)
        return BlendLanes<LaneField<10, 5>, LaneField<5, 5>, LaneField<0, 5> >;
    if (g == 0x03E0 && r == 0x001F && b == 0x7C00)
        return BlendLanes<LaneField<0, 5>, LaneField<5, 5>, LaneField<10, 5> >;
#else
    (void)f;
#endif
    return 0;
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
    SDL_Rect r;
    r.x = (Sint16)left;
    r.y = (Sint16)top;
    r.w = (Uint16)width;
    r.h = (Uint16)height;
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
    const long long area = width * height;
    // The benchmarks' plain build leaves these out, to measure them against the tables.
    if (qel_blit::kFastPaths && qel_pixel::Replication::Fits(f)) {
        // Every level is checked where that costs little beside the fill,
        // else the probes (see qel_pixel::Replication::Holds).
        const bool everyLevel = area >= kEveryLevelArea * Levels(f);
        const LanesFn lanes = PickLanes(f);
        if (lanes && qel_pixel::Replication::Holds(f, everyLevel)) {
            lanes(s, (int)left, (int)top, (int)width, (int)height, c);
            return;
        }
        // Pixel by pixel only where the tables below would not pay.
        if (!lanes && area < 2 * Levels(f) && qel_pixel::Replication::Holds(f, everyLevel)) {
            const ReplicaBlend blend(f, c);
            for (int row = (int)top; row < (int)(top + height); ++row)
                blend.Row(qel_pixel::Address(s, (int)left, row), (int)width);
            return;
        }
    }
    if (area >= 2 * Levels(f)) {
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
