// Double-size blit with interpolated in-between pixels.
#include <qel/gfx.h>

#include "plan.h"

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

// Reads source colours through SDL_GetRGB (palettes and unusual layouts).
struct SdlReader {
    SDL_PixelFormat* f;
    void Get(const Uint8* p, Uint8* r, Uint8* g, Uint8* b) const { qel_pixel::LoadRGB(p, f, r, g, b); }
};

template <typename Codec>
Colour Read(const Codec& codec, const Uint8* p)
{
    Colour c;
    codec.Get(p, &c.r, &c.g, &c.b);
    return c;
}

template <typename Codec>
void Write(const Codec& codec, Uint8* p, const Colour& c)
{
    codec.Put(p, c.r, c.g, c.b);
}

// The blit below with running pointers and the destination's plan instead of
// QEL_GetPixel/QEL_SetPixel; the caller has checked that every pixel lies on
// its surface. Pixels are visited in the same order as there and every read
// sees what it would see there: a row's reads of dst always lie at or past
// the pixels written so far.
template <typename In, typename Out>
void Doubled(SDL_Surface* src, SDL_Surface* dst, int x, int y, const In& in, const Out& out)
{
    const int W = src->w, H = src->h;
    const int sb = src->format->BytesPerPixel, db = dst->format->BytesPerPixel;
    for (int j = 0; j < H; ++j) {
        const Uint8* sp = qel_pixel::Address(src, 0, j);
        Uint8* dp = qel_pixel::Address(dst, x, y + 2 * j);
        // The raw source colour of the previous column: its substitute is
        // read afresh at the in-between pixel.
        Colour prev = Read(in, sp);
        Write(out, dp, Transparent(prev) ? Read(out, dp) : prev);
        for (int i = 1; i < W; ++i) {
            sp += sb;
            Uint8* mid = dp + (2 * i - 1) * db;
            Uint8* at = mid + db;
            const Colour cur = Read(in, sp);
            const Colour a = Transparent(prev) ? Read(out, mid) : prev;
            const Colour b = Transparent(cur) ? Read(out, at) : cur;
            Write(out, mid, Mid(a, b));
            Write(out, at, b);
            prev = cur;
        }
    }
    for (int j = 1; j < H; ++j) {
        const Uint8* above = qel_pixel::Address(dst, x, y + 2 * j - 2);
        Uint8* between = qel_pixel::Address(dst, x, y + 2 * j - 1);
        Uint8* below = qel_pixel::Address(dst, x, y + 2 * j);
        for (int k = 0; k <= 2 * W - 2; ++k, above += db, between += db, below += db) {
            const Colour a = Read(out, above);
            const Colour b = Read(out, below);
            Write(out, between, Mid(a, b));
            Write(out, below, b);
        }
    }
}

// How SDL_GetRGB widens the fields of a 2-byte format, when the library can
// compute it: every level asked when the pixels read (`pixels`) outnumber
// the levels many times over, else the probes, as the translucent fill does.
enum Widening { WIDEN_UNKNOWN, WIDEN_REPLICATE, WIDEN_SCALE };

Widening WideningOf(SDL_PixelFormat* f, long long pixels)
{
    if (!qel_pixel::Replication::Fits(f))
        return WIDEN_UNKNOWN;
    const bool everyLevel = pixels >= 512LL * qel_pixel::Levels(f);
    if (qel_pixel::Replication::Holds(f, everyLevel))
        return WIDEN_REPLICATE;
    return qel_pixel::Scaling::Holds(f, everyLevel) ? WIDEN_SCALE : WIDEN_UNKNOWN;
}

template <typename Out>
void DoubledFrom(SDL_Surface* src, SDL_Surface* dst, int x, int y, const Out& out)
{
    qel_pixel::ByteCodec in;
    if (in.Init(src->format)) {
        Doubled(src, dst, x, y, in, out);
        return;
    }
    switch (WideningOf(src->format, (long long)src->w * src->h)) {
    case WIDEN_REPLICATE: {
        const qel_pixel::WidenedCodec<qel_pixel::Replication> widened = {src->format};
        Doubled(src, dst, x, y, widened, out);
        return;
    }
    case WIDEN_SCALE: {
        const qel_pixel::WidenedCodec<qel_pixel::Scaling> widened = {src->format};
        Doubled(src, dst, x, y, widened, out);
        return;
    }
    default: {
        const SdlReader sdl = {src->format};
        Doubled(src, dst, x, y, sdl, out);
    }
    }
}

// True when the two surfaces' pixel memories share a byte: then the plain
// form's order of reads and writes is kept.
bool Overlap(const SDL_Surface* a, const SDL_Surface* b)
{
    const Uint8* pa = (const Uint8*)a->pixels;
    const Uint8* pb = (const Uint8*)b->pixels;
    const size_t na = (size_t)a->pitch * a->h, nb = (size_t)b->pitch * b->h;
    return pa < pb + nb && pb < pa + na;
}

// Runs the blit through a plan when one fits; false leaves it to the plain form.
bool DoubledFast(SDL_Surface* src, SDL_Surface* dst, int x, int y)
{
    // 16-bit coordinates: beyond 32767 the plain form's narrowing would matter.
    if (src->w <= 0 || src->h <= 0 || dst->w > 32767 || dst->h > 32767 ||
        !qel_pixel::Supported(src->format) ||
        !src->pixels || !dst->pixels || Overlap(src, dst))
        return false;
    SDL_PixelFormat* f = dst->format;
    qel_pixel::ByteCodec bytes;
    if (bytes.Init(f)) {
        DoubledFrom(src, dst, x, y, bytes);
        return true;
    }
    // On small pictures a widening the library computes beats building the
    // tables (one SDL_GetRGB per level); larger ones read faster from them.
    const long long reads = 4LL * src->w * src->h;
    switch (reads < 64LL * qel_pixel::Levels(f) ? WideningOf(f, reads) : WIDEN_UNKNOWN) {
    case WIDEN_REPLICATE: {
        const qel_pixel::WidenedCodec<qel_pixel::Replication> widened = {f};
        DoubledFrom(src, dst, x, y, widened);
        return true;
    }
    case WIDEN_SCALE: {
        const qel_pixel::WidenedCodec<qel_pixel::Scaling> widened = {f};
        DoubledFrom(src, dst, x, y, widened);
        return true;
    }
    default:
        break;
    }
    // The tables cost one SDL_GetRGB per level: not for tiny images.
    if (src->w * src->h < 16) {
        if (!qel_pixel::DirectCodec::Fits(f))
            return false;
        const qel_pixel::DirectCodec direct = {f};
        DoubledFrom(src, dst, x, y, direct);
        return true;
    }
    if (qel_pixel::FieldCodec<Uint16>::Fits(f)) {
        qel_pixel::FieldCodec<Uint16> fields;
        fields.Build(f);
        DoubledFrom(src, dst, x, y, fields);
        return true;
    }
    if (qel_pixel::FieldCodec<Uint32>::Fits(f)) {
        qel_pixel::FieldCodec<Uint32> fields;
        fields.Build(f);
        DoubledFrom(src, dst, x, y, fields);
        return true;
    }
    if (qel_pixel::DirectCodec::Fits(f)) {
        const qel_pixel::DirectCodec direct = {f};
        DoubledFrom(src, dst, x, y, direct);
        return true;
    }
    return false;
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
    // An empty source has no pixel to show; without this test its column 0
    // would be "read" (left as black) and written.
    if (W <= 0 || H <= 0)
        return;
    if (x < 0 || y < 0 || x + 2LL * W > dst->w || y + 2LL * H > dst->h)
        return;
    if (DoubledFast(src, dst, x, y))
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
