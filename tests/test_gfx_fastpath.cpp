// The fast paths of the fills, spans, shades, the anti-aliased line and the
// double-size blit against their per-pixel forms, written here with one
// SDL_GetRGB / SDL_MapRGB per pixel of the SDL in use. Thousands of random
// cases per layout; any differing byte is a failure.
#include <qel/gfx.h>

#include "../gfx/internal.h"
#include "qeltest.h"
#include "qeltest_watchdog.h"

#include <random>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// A surface layout: the support library's, or an unusual one made here.
struct Layout {
    const char* name;
    bool support;  // made by qeltest::MakeSurface(fmt)
    Fmt fmt;
    int bits;
    Uint32 rmask, gmask, bmask, amask;
};

std::vector<Layout> Layouts()
{
    std::vector<Layout> all;
    for (Fmt f : AllFormats())
        all.push_back({Info(f).name, true, f, 0, 0, 0, 0, 0});
    const Layout extra[] = {
        {"RGBA32", false, Fmt::P8, 32, 0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF},
        {"BGRX32", false, Fmt::P8, 32, 0x0000FF00, 0x00FF0000, 0xFF000000, 0},
        {"XRGB1555", false, Fmt::P8, 16, 0x7C00, 0x03E0, 0x001F, 0},
        {"ARGB1555", false, Fmt::P8, 16, 0x7C00, 0x03E0, 0x001F, 0x8000},
        {"ARGB4444", false, Fmt::P8, 16, 0x0F00, 0x00F0, 0x000F, 0xF000},
        {"GRB24", false, Fmt::P8, 24, 0x00FF00, 0xFF0000, 0x0000FF, 0},
        {"RGB332", false, Fmt::P8, 8, 0xE0, 0x1C, 0x03, 0},
        // Fields wider than 8 bits: SDL's losses wrap past 8.
        {"XRGB2101010", false, Fmt::P8, 32, 0x3FF00000, 0x000FFC00, 0x000003FF, 0},
    };
    for (const Layout& l : extra)
        all.push_back(l);
    return all;
}

std::string LayoutName(const ::testing::TestParamInfo<Layout>& info) { return info.param.name; }

std::ostream& operator<<(std::ostream& os, const Layout& l) { return os << l.name; }

SurfacePtr Make(const Layout& l, int w, int h)
{
    if (l.support)
        return MakeSurface(l.fmt, w, h);
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, l.bits, l.rmask, l.gmask, l.bmask,
                                          l.amask);
    if (s && l.bits == 8) {
        // A palette that is not 3-3-2 order, with repeated entries, so that
        // the nearest-entry search has ties to settle.
        SDL_Color colors[256];
        for (int k = 0; k < 256; ++k)
            colors[k] = PaletteColor((k * 37) & 0x7F);
        SDL_SetColors(s, colors, 0, 256);
    }
    return SurfacePtr(s);
}

// Fills every byte of the pixels with noise, bits outside the masks
// included: the per-pixel form reads those through SDL_GetRGB and writes back
// what SDL_MapRGB makes of them.
void FillNoise(SDL_Surface* s, std::mt19937& rng)
{
    for (int y = 0; y < s->h; ++y) {
        Uint8* row = (Uint8*)s->pixels + y * s->pitch;
        for (int i = 0; i < s->w * s->format->BytesPerPixel; ++i)
            row[i] = (Uint8)rng();
    }
}

// ---- the per-pixel forms, through SDL only ----

// A mapped value stored as SDL stores it (RawSetPixel learns SDL's 3-byte
// order from SDL_FillRect).
void StoreValue(SDL_Surface* s, int x, int y, Uint32 v) { RawSetPixel(s, x, y, v); }

RGB Colour(SDL_Surface* s, int x, int y)
{
    RGB c;
    SDL_GetRGB(RawPixel(s, x, y), s->format, &c.r, &c.g, &c.b);
    return c;
}

void PutMapped(SDL_Surface* s, int x, int y, RGB c)
{
    StoreValue(s, x, y, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

// A blended colour: MapRGB for 1, 2 and 4 bytes, the bytes themselves for 3.
void PutBlended(SDL_Surface* s, int x, int y, RGB c)
{
    SDL_PixelFormat* f = s->format;
    if (f->BytesPerPixel == 3) {
        StoreValue(s, x, y,
                   ((Uint32)c.r << f->Rshift) | ((Uint32)c.g << f->Gshift) | ((Uint32)c.b << f->Bshift));
    } else {
        PutMapped(s, x, y, c);
    }
}

Uint8 Blend(int colour, int old, int a) { return (Uint8)((colour * (255 - a) + old * a) >> 8); }

void RefSetPixelAlpha(SDL_Surface* s, int x, int y, QEL_RGBA c, int a)
{
    if (x < 0 || x >= s->w || y < 0 || y >= s->h)
        return;
    RGB o = Colour(s, x, y);
    PutBlended(s, x, y, RGB{Blend(c.r, o.r, a), Blend(c.g, o.g, a), Blend(c.b, o.b, a)});
}

void RefFillRectAlpha(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c)
{
    if (x >= s->w || y >= s->h)
        return;
    long long l = x, t = y, ww = w, hh = h;
    if (l < 0)
        ww += l, l = 0;
    if (t < 0)
        hh += t, t = 0;
    if (l + ww > s->w)
        ww = s->w - l;
    if (t + hh > s->h)
        hh = s->h - t;
    for (long long j = t + hh - 1; j >= t; --j)
        for (long long i = l; i < l + ww; ++i)
            RefSetPixelAlpha(s, (int)i, (int)j, c, c.a);
}

// The 16-bit clipping of a span against 0 .. size-1; false when empty.
bool RefClip(short& start, short& len, int size)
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
    return len != 0;
}

// A flat or shaded span: along x (horz) or y, c2 unused when flat.
void RefSpan(SDL_Surface* s, bool horz, short x, short y, short len, QEL_RGBA c1, QEL_RGBA c2,
             bool shaded)
{
    short& start = horz ? x : y;
    const int across = horz ? y : x;
    if (across < 0 || across >= (horz ? s->h : s->w))
        return;
    if (!RefClip(start, len, horz ? s->w : s->h))
        return;
    const unsigned n = (unsigned)len;
    for (unsigned i = 0; i < n; ++i) {
        RGB c = {c1.r, c1.g, c1.b};
        if (shaded) {
            c.r = (Uint8)((c1.r * (n - i) + c2.r * i) / n);
            c.g = (Uint8)((c1.g * (n - i) + c2.g * i) / n);
            c.b = (Uint8)((c1.b * (n - i) + c2.b * i) / n);
        }
        PutMapped(s, horz ? x + (int)i : x, horz ? y : y + (int)i, c);
    }
}

void RefRectShade(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c1, QEL_RGBA c2,
                  QEL_RGBA c3)
{
    RefSpan(s, true, (short)x, (short)y, (short)w, c1, c2, true);
    RefSpan(s, true, (short)x, (short)(y + h - 1), (short)w, c2, c3, true);
    RefSpan(s, false, (short)x, (short)y, (short)h, c1, c2, true);
    RefSpan(s, false, (short)(x + w - 1), (short)y, (short)h, c2, c3, true);
}

// The anti-aliased line, step by step, with this library's choices: the
// main pixel at every step, and err kept in range for ratios of 255/256 and
// steeper. Clipping products in 64 bits.
void RefLine(SDL_Surface* s, int x1, int y1, int x2, int y2, QEL_RGBA c)
{
    long long dx = (long long)x2 - x1, dy = (long long)y2 - y1;
    if (dx == 0) {
        RefSpan(s, false, (short)x1, (short)y1, (short)dy, c, c, false);
        return;
    }
    if (dy == 0) {
        RefSpan(s, true, (short)x1, (short)y1, (short)dx, c, c, false);
        return;
    }
    if (dy < 0) {
        std::swap(x1, x2), std::swap(y1, y2);
        dx = -dx, dy = -dy;
    }
    if (y2 < 0 || y1 >= s->h)
        return;
    if (y1 < 0)
        x1 = (int)(x1 - (y1 * dx) / dy), y1 = 0;
    if (y2 >= s->h)
        x2 = (int)(x2 - (((long long)y2 - s->h) * dx) / dy), y2 = s->h - 1;
    if (dx < 0) {
        std::swap(x1, x2), std::swap(y1, y2);
        dx = -dx, dy = -dy;
    }
    if (x2 < 0 || x1 >= s->w)
        return;
    if (x1 < 0) {
        y1 = (int)(y1 - (x1 * dy) / dx);
        if (y1 >= s->h || y1 < 0)
            return;
        x1 = 0;
    }
    if (x2 >= s->w)
        y2 = (int)(y2 - (((long long)x2 - s->w) * dy) / dx), x2 = s->w - 1;
    const int ddx = x2 - x1, ddy = y2 - y1, sy = ddy > 0 ? 1 : -1, ady = ddy < 0 ? -ddy : ddy;
    const bool xMajor = ddx > ady;
    const int major = xMajor ? ddx : ady, minor = xMajor ? ady : ddx;
    if (major == 0 || minor == 0)
        return;
    const int slope = (int)(((long long)minor << 16) / major), limit = 0xFF00 - slope;
    int err = 0x80, x = x1, y = y1;
    RefSetPixelAlpha(s, (short)x, (short)y, c, err >> 8);
    for (int n = 0; n < major; ++n) {
        bool diagonal;
        if (limit > 0) {
            diagonal = err >= limit;
            err = diagonal ? err - limit : err + slope;
        } else {
            err += slope;
            diagonal = err >= 0x10000;
            if (diagonal)
                err -= 0x10000;
        }
        if (diagonal)
            x += 1, y += sy;
        else if (xMajor)
            x += 1;
        else
            y += sy;
        const int t = (err >> 8) & 0xFF;
        RefSetPixelAlpha(s, (short)x, (short)y, c, t);
        RefSetPixelAlpha(s, (short)(xMajor ? x : x + 1), (short)(xMajor ? y + sy : y), c, 255 - t);
    }
}

// The double-size blit through bounds-tested single pixels.
RGB RefGet(SDL_Surface* s, int x, int y)
{
    x = (short)x, y = (short)y;
    if (x < 0 || x >= s->w || y < 0 || y >= s->h)
        return RGB{0, 0, 0};
    return Colour(s, x, y);
}

void RefPut(SDL_Surface* s, int x, int y, RGB c)
{
    x = (short)x, y = (short)y;
    if (x >= 0 && x < s->w && y >= 0 && y < s->h)
        PutMapped(s, x, y, c);
}

bool Magenta(RGB c) { return c.r >= 246 && c.g <= 9 && c.b >= 246; }

RGB Half(RGB a, RGB b)
{
    return RGB{(Uint8)((a.r + b.r) >> 1), (Uint8)((a.g + b.g) >> 1), (Uint8)((a.b + b.b) >> 1)};
}

void RefDoubleSize(SDL_Surface* src, SDL_Surface* dst, int x, int y)
{
    const int W = src->w, H = src->h;
    if (x < 0 || y < 0 || x + 2 * W > dst->w || y + 2 * H > dst->h)
        return;
    for (int j = 0; j < H; ++j) {
        const int Y = y + 2 * j;
        RGB first = RefGet(src, 0, j);
        RefPut(dst, x, Y, Magenta(first) ? RefGet(dst, x, Y) : first);
        for (int i = 1; i < W; ++i) {
            RGB a = RefGet(src, i - 1, j), b = RefGet(src, i, j);
            if (Magenta(a))
                a = RefGet(dst, x + 2 * i - 1, Y);
            if (Magenta(b))
                b = RefGet(dst, x + 2 * i, Y);
            RefPut(dst, x + 2 * i - 1, Y, Half(a, b));
            RefPut(dst, x + 2 * i, Y, b);
        }
    }
    for (int j = 1; j < H; ++j)
        for (int k = 0; k <= 2 * W - 2; ++k) {
            RGB a = RefGet(dst, x + k, y + 2 * j - 2), b = RefGet(dst, x + k, y + 2 * j);
            RefPut(dst, x + k, y + 2 * j - 1, Half(a, b));
            RefPut(dst, x + k, y + 2 * j, b);
        }
}

// ---- random cases ----

QEL_RGBA RandomColour(std::mt19937& rng)
{
    // Now and then the extremes, where truncation and the alpha bits show.
    const Uint8 pick[] = {0, 1, 127, 128, 254, 255};
    auto byte = [&]() { return (Uint8)(rng() % 4 == 0 ? pick[rng() % 6] : rng()); };
    Uint8 r = byte(), g = byte(), b = byte(), a = byte();
    return QEL_RGB(r, g, b, a);
}

int Between(std::mt19937& rng, int lo, int hi) { return lo + (int)(rng() % (unsigned)(hi - lo + 1)); }

// Runs `cases` random cases on twin surfaces, the library on one and the
// per-pixel form on the other, and stops at the first one that differs
// (fewer under emulation and the sanitizers: ScriptLength).
template <typename Case>
void Compare(const Layout& l, int w, int h, int cases, unsigned seed, Case run)
{
    cases = ScriptLength(cases);
    SurfacePtr fast = Make(l, w, h);
    if (!fast)
        GTEST_SKIP() << "this SDL cannot make a " << l.name << " surface";
    SurfacePtr ref = CopySurface(fast.get());
    std::mt19937 rng(seed);
    std::string what;
    for (int n = 0; n < cases; ++n) {
        if (n % 40 == 0) {
            // Fresh noise now and then, so that blends do not settle.
            FillNoise(fast.get(), rng);
            for (int y = 0; y < h; ++y)
                memcpy((Uint8*)ref->pixels + y * ref->pitch, (Uint8*)fast->pixels + y * fast->pitch,
                       (size_t)w * fast->format->BytesPerPixel);
        }
        run(fast.get(), ref.get(), rng, what);
        const int diffs = CountDiffs(fast.get(), ref.get());
        ASSERT_EQ(0, diffs) << "case " << n << ": " << what;
    }
}

std::string Describe(const char* op, std::initializer_list<int> args, QEL_RGBA c)
{
    std::string s = op;
    for (int a : args)
        s += " " + std::to_string(a);
    s += " colour " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
         " a " + std::to_string(c.a);
    return s;
}

} // namespace

class GfxFastPath : public ::testing::TestWithParam<Layout> {};

TEST_P(GfxFastPath, FillRectAlphaMatchesThePerPixelForm)
{
    // 157 columns: rows of every length mod 48 bytes, up to and past the surface.
    Compare(GetParam(), 157, 23, 3000, 11, [](SDL_Surface* f, SDL_Surface* r, std::mt19937& rng, std::string& what) {
        int x, y, w, h;
        switch (rng() % 4) {
        case 0:  // small areas: below and around the size where tables start to pay
            x = Between(rng, -4, 160), y = Between(rng, -4, 25);
            w = Between(rng, -2, 12), h = Between(rng, -2, 12);
            break;
        case 1:  // whole rows
            x = Between(rng, -40, 10), y = Between(rng, -5, 20);
            w = Between(rng, 150, 220), h = Between(rng, 1, 30);
            break;
        default:
            x = Between(rng, -60, 170), y = Between(rng, -30, 30);
            w = Between(rng, -10, 200), h = Between(rng, -10, 40);
            break;
        }
        QEL_RGBA c = RandomColour(rng);
        what = Describe("fill", {x, y, w, h}, c);
        QEL_FillRectAlpha(f, x, y, w, h, c);
        RefFillRectAlpha(r, x, y, w, h, c);
    });
}

TEST_P(GfxFastPath, FlatSpansMatchThePerPixelForm)
{
    Compare(GetParam(), 131, 67, 2000, 12, [](SDL_Surface* f, SDL_Surface* r, std::mt19937& rng, std::string& what) {
        const bool horz = rng() % 2 == 0;
        short x = (short)Between(rng, -150, 200), y = (short)Between(rng, -80, 100);
        short len = (short)Between(rng, -260, 260);
        if (rng() % 16 == 0)
            len = (short)(rng() % 2 ? 32767 : -32768);
        QEL_RGBA c = RandomColour(rng);
        what = Describe(horz ? "horz" : "vert", {x, y, len}, c);
        if (horz)
            QEL_HorzLine(f, x, y, len, c);
        else
            QEL_VertLine(f, x, y, len, c);
        RefSpan(r, horz, x, y, len, c, c, false);
    });
}

TEST_P(GfxFastPath, ShadedSpansMatchThePerPixelForm)
{
    Compare(GetParam(), 131, 67, 3000, 13, [](SDL_Surface* f, SDL_Surface* r, std::mt19937& rng, std::string& what) {
        const bool horz = rng() % 2 == 0;
        short x = (short)Between(rng, -150, 200), y = (short)Between(rng, -80, 100);
        short len = (short)Between(rng, -260, 260);
        if (rng() % 16 == 0)
            len = (short)(rng() % 2 ? 32767 : -32768);
        QEL_RGBA c1 = RandomColour(rng), c2 = RandomColour(rng);
        what = Describe(horz ? "horz shade" : "vert shade", {x, y, len}, c1) +
               Describe(" to", {}, c2);
        if (horz)
            QEL_HorzLineShade(f, x, y, len, c1, c2);
        else
            QEL_VertLineShade(f, x, y, len, c1, c2);
        RefSpan(r, horz, x, y, len, c1, c2, true);
    });
}

// Long gradients, on 16 bits long enough for the exact stepping that takes
// over from the four-at-a-time one (length << loss of 32768 and more).
TEST_P(GfxFastPath, LongShadesMatchThePerPixelForm)
{
    Compare(GetParam(), 9001, 2, 150, 14, [](SDL_Surface* f, SDL_Surface* r, std::mt19937& rng, std::string& what) {
        short x = (short)Between(rng, -3000, 100), len = (short)Between(rng, 2000, 12000);
        QEL_RGBA c1 = RandomColour(rng), c2 = RandomColour(rng);
        what = Describe("long shade", {x, len}, c1) + Describe(" to", {}, c2);
        QEL_HorzLineShade(f, x, 1, len, c1, c2);
        RefSpan(r, true, x, 1, len, c1, c2, true);
    });
}

TEST_P(GfxFastPath, RectShadeMatchesThePerPixelForm)
{
    Compare(GetParam(), 90, 70, 1500, 15, [](SDL_Surface* f, SDL_Surface* r, std::mt19937& rng, std::string& what) {
        int x = Between(rng, -20, 95), y = Between(rng, -20, 75);
        int w = Between(rng, -5, 120), h = Between(rng, -5, 100);
        QEL_RGBA c1 = RandomColour(rng), c2 = RandomColour(rng), c3 = RandomColour(rng);
        what = Describe("rect shade", {x, y, w, h}, c1);
        QEL_RectShade(f, x, y, w, h, c1, c2, c3);
        RefRectShade(r, x, y, w, h, c1, c2, c3);
    });
}

TEST_P(GfxFastPath, LineMatchesThePerPixelForm)
{
    Compare(GetParam(), 97, 61, 3000, 16, [](SDL_Surface* f, SDL_Surface* r, std::mt19937& rng, std::string& what) {
        int x1 = Between(rng, -60, 160), y1 = Between(rng, -40, 100);
        int x2 = Between(rng, -60, 160), y2 = Between(rng, -40, 100);
        switch (rng() % 6) {
        case 0:  // exact diagonals and their near neighbours
            y2 = y1 + (x2 - x1) * (rng() % 2 ? 1 : -1) + Between(rng, -1, 1);
            break;
        case 1:  // short lines, where the packed tables are not built
            x2 = x1 + Between(rng, -20, 20), y2 = y1 + Between(rng, -20, 20);
            break;
        default:
            break;
        }
        QEL_RGBA c = RandomColour(rng);
        what = Describe("line", {x1, y1, x2, y2}, c);
        QEL_Line(f, x1, y1, x2, y2, c);
        RefLine(r, x1, y1, x2, y2, c);
    });
}

// Sources of several layouts, with near-magenta pixels that show the
// background, drawn at positions that fit and that do not.
TEST_P(GfxFastPath, DoubleSizeBlitMatchesThePerPixelForm)
{
    const Fmt sources[] = {Fmt::XRGB32, Fmt::ABGR32, Fmt::BGR24, Fmt::RGB565, Fmt::P8};
    Compare(GetParam(), 75, 41, 600, 17, [&](SDL_Surface* f, SDL_Surface* r, std::mt19937& rng, std::string& what) {
        const Fmt sf = sources[rng() % 5];
        SurfacePtr src = MakeSurface(sf, Between(rng, 1, 38), Between(rng, 1, 21));
        FillNoise(src.get(), rng);
        const RGB keys[] = {{255, 0, 255}, {246, 9, 246}, {250, 4, 251}, {245, 0, 255}, {255, 10, 255}};
        for (int n = Between(rng, 0, src->w * src->h / 2); n > 0; --n) {
            const RGB k = keys[rng() % 5];
            PutMapped(src.get(), Between(rng, 0, src->w - 1), Between(rng, 0, src->h - 1), k);
        }
        const int x = Between(rng, -2, 76 - 2 * src->w), y = Between(rng, -2, 42 - 2 * src->h);
        what = std::string("double size from ") + Info(sf).name + " " + std::to_string(src->w) + "x" +
               std::to_string(src->h) + " at " + std::to_string(x) + "," + std::to_string(y);
        QEL_DoubleSizeBlit(src.get(), f, x, y);
        RefDoubleSize(src.get(), r, x, y);
    });
}

// Random pictures of at least `least` pixels a side in layout l doubled
// onto a w x h surface of it, against the per-pixel form.
void DoubleSizeFromTheSameLayout(const Layout& l, int w, int h, int least, int cases, unsigned seed)
{
    Compare(l, w, h, cases, seed, [&](SDL_Surface* f, SDL_Surface* r, std::mt19937& rng, std::string& what) {
        SurfacePtr src = Make(l, Between(rng, least, w / 2), Between(rng, least, h / 2));
        FillNoise(src.get(), rng);
        for (int n = Between(rng, 0, src->w * src->h / 2); n > 0; --n)
            PutMapped(src.get(), Between(rng, 0, src->w - 1), Between(rng, 0, src->h - 1),
                      RGB{255, (Uint8)(rng() % 12), (Uint8)(244 + rng() % 12)});
        const int x = Between(rng, -1, w - 2 * src->w), y = Between(rng, -1, h - 2 * src->h);
        what = "double size " + std::to_string(src->w) + "x" + std::to_string(src->h) + " at " +
               std::to_string(x) + "," + std::to_string(y);
        QEL_DoubleSizeBlit(src.get(), f, x, y);
        RefDoubleSize(src.get(), r, x, y);
    });
}

// Pictures in the display's own layout, as sprites are loaded: 16-bit ones
// are read with their widening computed (on large pictures the display's
// side through tables), and must read as SDL reads them.
TEST_P(GfxFastPath, DoubleSizeBlitFromTheSameLayoutMatchesThePerPixelForm)
{
    DoubleSizeFromTheSameLayout(GetParam(), 75, 41, 1, 300, 23);
    DoubleSizeFromTheSameLayout(GetParam(), 150, 110, 34, 20, 29);
}

// On every machine, opaque drawing leaves exactly the bytes SDL_FillRect
// writes for the same colour, and reading gives what SDL_GetRGB makes of
// what SDL wrote: a byte order shared by the library and its tests cannot
// hide here, since the expected bytes come from SDL alone.
TEST_P(GfxFastPath, OpaqueDrawingHasTheBytesOfSDLFillRect)
{
    const QEL_RGBA colours[] = {QEL_RGB(0x11, 0x22, 0x33), QEL_RGB(255, 0, 0), QEL_RGB(0, 255, 0),
                                QEL_RGB(0, 0, 255), QEL_RGB(200, 100, 50), QEL_RGB(255, 255, 255)};
    for (QEL_RGBA c : colours) {
        SurfacePtr got = Make(GetParam(), 23, 9), want = Make(GetParam(), 23, 9);
        const Uint32 v = SDL_MapRGB(want->format, c.r, c.g, c.b);
        SDL_Rect rects[] = {{2, 1, 5, 3}, {9, 0, 11, 1}, {21, 2, 1, 6}, {0, 8, 1, 1}};
        for (SDL_Rect& r : rects)
            SDL_FillRect(want.get(), &r, v);
        QEL_FillRect(got.get(), 2, 1, 5, 3, c);
        QEL_HorzLine(got.get(), 9, 0, 11, c);
        QEL_VertLine(got.get(), 21, 2, 6, c);
        QEL_SetPixel(got.get(), 0, 8, c.r, c.g, c.b);
        for (int y = 0; y < want->h; ++y)
            EXPECT_EQ(0, memcmp((Uint8*)got->pixels + y * got->pitch,
                                (Uint8*)want->pixels + y * want->pitch,
                                (size_t)want->w * want->format->BytesPerPixel))
                << "row " << y << " " << Describe("colour", {}, c);

        RGB sdl, read = {1, 2, 3};
        SDL_GetRGB(v, want->format, &sdl.r, &sdl.g, &sdl.b);
        QEL_GetPixel(want.get(), 3, 2, &read.r, &read.g, &read.b);
        EXPECT_EQ(sdl, read) << Describe("colour", {}, c);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, GfxFastPath, ::testing::ValuesIn(Layouts()), LayoutName);

// The byte-lane blend has a wider form on machines with AVX2, which the
// fills take wherever it applies; on such a machine the narrower form would
// go untested, so both run here on the same rows of every length and must
// give the bytes of the blend itself.
// A face filled and saved in one pass (a list's rows area) leaves the
// surface, the copy and the saver's rectangles exactly as the fill followed
// by the save does: on every layout, for rectangles on, across and off the
// surface, with the saver's copy reused, remade and new.
TEST(GfxFastPathShared, FillAndSaveInOnePassIsTheFillThenTheSave)
{
    for (const Layout& l : Layouts()) {
        SurfacePtr a = Make(l, 61, 37);
        if (!a)
            continue;
        std::mt19937 rng(5);
        FillNoise(a.get(), rng);
        SurfacePtr b = CopySurface(a.get());
        QEL_RegionSaver one, two;
        const int rects[][4] = {{3, 2, 40, 20}, {3, 2, 40, 20}, {0, 0, 61, 37}, {50, 30, 20, 20},
                                {-5, 4, 17, 9}, {10, 10, 40, 20}, {10, 10, 40, 20}, {5, 5, 0, 4}};
        for (const auto& r : rects) {
            const QEL_RGBA c = RandomColour(rng);
            const bool saved = qel_fill::FillRectAlphaSaved(a.get(), r[0], r[1], r[2], r[3], c, &one);
            QEL_FillRectAlpha(b.get(), r[0], r[1], r[2], r[3], c);
            const bool want = two.SaveRegion(b.get(), r[0], r[1], r[2], r[3]);
            const std::string what = std::string(l.name) + " " + std::to_string(r[0]) + "," +
                                     std::to_string(r[1]) + " " + std::to_string(r[2]) + "x" +
                                     std::to_string(r[3]);
            EXPECT_EQ(want, saved) << what;
            EXPECT_EQ(0, CountDiffs(a.get(), b.get())) << what;
            ASSERT_EQ(!two.saved, !one.saved) << what;
            if (one.saved) {
                EXPECT_EQ(0, CountDiffs(one.saved, two.saved)) << what;
            }
            EXPECT_EQ(0, memcmp(&one.rect, &two.rect, sizeof one.rect)) << what;
            EXPECT_EQ(0, memcmp(&one.savedRect, &two.savedRect, sizeof one.savedRect)) << what;
        }
    }
}

TEST(GfxFastPathLanes, ByteLaneFormsAgree)
{
    for (const Layout& l : Layouts()) {
        SurfacePtr s = Make(l, 4, 4);
        qel_pixel::ByteCodec bytes;
        if (!bytes.Init(s->format))
            continue;  // no whole-byte components
        std::mt19937 rng(7);
        for (int trial = 0; trial < 40; ++trial) {
            const QEL_RGBA c = RandomColour(rng);
            const qel_fill::LanePlan wide(bytes, c), narrow(bytes, c, false);
            const int n = bytes.bpp * (int)(rng() % 70);
            std::vector<Uint8> a((size_t)n + 8), b, want;
            for (Uint8& x : a)
                x = (Uint8)rng();
            b = want = a;
            for (int i = 0; i < n; i += bytes.bpp) {
                for (int k = 0; k < 3; ++k) {
                    Uint8& x = want[(size_t)(i + bytes.off[k])];
                    x = Blend((&c.r)[k], x, c.a);
                }
                if (bytes.rest >= 0)
                    want[(size_t)(i + bytes.rest)] = bytes.restValue;
            }
            const std::vector<Uint8> start = a;
            wide.Row(&a[0], n);
            narrow.Row(&b[0], n);
            EXPECT_EQ(want, a) << l.name << " wide form, " << n << " bytes, " << Describe("fill", {}, c);
            EXPECT_EQ(want, b) << l.name << " narrow form, " << n << " bytes, " << Describe("fill", {}, c);
            // Every form, each also storing the row to a copy (the fill
            // that saves); the copy's bytes past the row stay as they were.
            for (qel_simd::Form form : {qel_simd::FORM_PLAIN, qel_simd::FORM_SSE2, qel_simd::FORM_AVX2,
                                        qel_simd::FORM_AVX512}) {
                const qel_fill::LanePlan plan(bytes, c, form);
                std::vector<Uint8> row = start, copy(start.size(), 0x5A), wantCopy = copy;
                std::copy(want.begin(), want.begin() + n, wantCopy.begin());
                plan.Row(&row[0], n, &copy[0]);
                EXPECT_EQ(want, row) << l.name << " form " << form << ", " << n << " bytes";
                EXPECT_EQ(wantCopy, copy) << l.name << " form " << form << ", copy of " << n << " bytes";
            }
        }
    }
}

// A source that is a view into the destination's own pixels: the blit keeps
// the per-pixel form's order of reads and writes.
TEST(GfxFastPathShared, DoubleSizeBlitFromAViewOfItsDestination)
{
    for (Fmt fmt : {Fmt::XRGB32, Fmt::BGR24, Fmt::RGB565}) {
        SCOPED_TRACE(Info(fmt).name);
        const FormatInfo& i = Info(fmt);
        SurfacePtr dst = MakeSurface(fmt, 40, 30);
        std::mt19937 rng(18);
        FillNoise(dst.get(), rng);
        SurfacePtr ref = CopySurface(dst.get());
        SurfacePtr view(SDL_CreateRGBSurfaceFrom(dst->pixels, 12, 9, i.bits, dst->pitch, i.rmask,
                                                 i.gmask, i.bmask, i.amask));
        SurfacePtr refView(SDL_CreateRGBSurfaceFrom(ref->pixels, 12, 9, i.bits, ref->pitch,
                                                    i.rmask, i.gmask, i.bmask, i.amask));
        ASSERT_TRUE(view && refView);
        QEL_DoubleSizeBlit(view.get(), dst.get(), 5, 3);
        RefDoubleSize(refView.get(), ref.get(), 5, 3);
        EXPECT_EQ(0, CountDiffs(dst.get(), ref.get()));
    }
}

// ---- 2 bytes per pixel: every pixel value ----
//
// On 2-byte layouts whose fields SDL_GetRGB widens by repeating their top
// bits (SDL 1.2.15), the translucent fill computes the widening itself
// instead of asking SDL; elsewhere (sdl12-compat widens 5 and 6 bits
// otherwise) it must notice and keep to SDL's answers.

namespace {

std::vector<Layout> Layouts16()
{
    std::vector<Layout> all;
    for (const Layout& l : Layouts())
        if ((l.support ? Info(l.fmt).bits : l.bits) == 16)
            all.push_back(l);
    const Layout extra[] = {
        {"XBGR1555", false, Fmt::P8, 16, 0x001F, 0x03E0, 0x7C00, 0},
        {"RGBA5551", false, Fmt::P8, 16, 0xF800, 0x07C0, 0x003E, 0x0001},
    };
    for (const Layout& l : extra)
        all.push_back(l);
    return all;
}

// A surface w pixels wide holding `values`, row by row.
SurfacePtr ValueSurface(const Layout& l, const std::vector<Uint16>& values, int w)
{
    SurfacePtr s = Make(l, w, (int)values.size() / w);
    if (s)
        for (size_t i = 0; i < values.size(); ++i)
            RawSetPixel(s.get(), (int)i % w, (int)i / w, values[i]);
    return s;
}

// 0 .. 65535: a 256 x 256 surface of them has the value y * 256 + x at (x, y).
std::vector<Uint16> EveryValue()
{
    std::vector<Uint16> v(65536);
    for (int i = 0; i < 65536; ++i)
        v[i] = (Uint16)i;
    return v;
}

// The first pixel where two surfaces differ, described, or "" when none.
std::string FirstDiff(SDL_Surface* got, SDL_Surface* want, SDL_Surface* before)
{
    for (int y = 0; y < got->h; ++y)
        for (int x = 0; x < got->w; ++x)
            if (RawPixel(got, x, y) != RawPixel(want, x, y)) {
                char text[96];
                snprintf(text, sizeof text, "old value 0x%04X: got 0x%04X, want 0x%04X",
                         (unsigned)RawPixel(before, x, y), (unsigned)RawPixel(got, x, y),
                         (unsigned)RawPixel(want, x, y));
                return text;
            }
    return "";
}

// Fills a surface holding `values` (w to a row) whole at once, a second one
// as rectangles of 1 .. 13 by 1 .. 5 pixels (small areas, rows of every
// length mod 8), and a third through the per-pixel form; tells where the
// first two differ from the third, or returns "".
std::string CompareFills(const Layout& l, const std::vector<Uint16>& values, int w, QEL_RGBA c,
                         qel_simd::Form widest = qel_simd::FORM_WIDEST)
{
    SurfacePtr whole = ValueSurface(l, values, w), tiles = ValueSurface(l, values, w),
               ref = ValueSurface(l, values, w), before = ValueSurface(l, values, w);
    if (!whole || !tiles || !ref || !before)
        return "cannot make the surfaces";
    qel_fill::FillRectAlpha(whole.get(), 0, 0, whole->w, whole->h, c, widest);
    for (int y = 0, band = 0, n = 0; y < tiles->h; y += 1 + band % 5, ++band)
        for (int x = 0; x < tiles->w; x += 1 + n % 13, ++n)
            qel_fill::FillRectAlpha(tiles.get(), x, y, 1 + n % 13, 1 + band % 5, c, widest);
    RefFillRectAlpha(ref.get(), 0, 0, ref->w, ref->h, c);
    const std::string a = FirstDiff(whole.get(), ref.get(), before.get());
    if (!a.empty())
        return "whole surface, " + a;
    const std::string b = FirstDiff(tiles.get(), ref.get(), before.get());
    return b.empty() ? b : "small rectangles, " + b;
}

} // namespace

class GfxFastPath16 : public ::testing::TestWithParam<Layout> {};

// The probes that decide whether the widening can be computed agree with
// asking SDL about every level, on whichever SDL runs the test.
TEST_P(GfxFastPath16, WideningProbesAgreeWithEveryLevel)
{
    SurfacePtr s = Make(GetParam(), 4, 4);
    ASSERT_TRUE(s);
    SDL_PixelFormat* f = s->format;
    ASSERT_TRUE(qel_pixel::Replication::Fits(f));
    ASSERT_TRUE(qel_pixel::Scaling::Fits(f));
    bool replicates = true, scales = true;
    for (Uint32 v = 0; v < 65536; ++v) {
        Uint8 r, g, b;
        SDL_GetRGB(v, f, &r, &g, &b);
        const unsigned fr = (v & f->Rmask) >> f->Rshift, fg = (v & f->Gmask) >> f->Gshift,
                       fb = (v & f->Bmask) >> f->Bshift;
        using qel_pixel::Replication;
        using qel_pixel::Scaling;
        replicates = replicates && r == Replication::Widen(fr, f->Rloss) &&
                     g == Replication::Widen(fg, f->Gloss) && b == Replication::Widen(fb, f->Bloss);
        scales = scales && r == Scaling::Widen(fr, f->Rloss) && g == Scaling::Widen(fg, f->Gloss) &&
                 b == Scaling::Widen(fb, f->Bloss);
    }
    EXPECT_EQ(replicates, qel_pixel::Replication::Holds(f, true));
    EXPECT_EQ(replicates, qel_pixel::Replication::Holds(f, false));
    EXPECT_EQ(scales, qel_pixel::Scaling::Holds(f, true));
    EXPECT_EQ(scales, qel_pixel::Scaling::Holds(f, false));
    // One of the two rules is in force on both SDLs the library is tested on
    // (1.2.15 replicates, sdl12-compat scales), so one fast form always runs.
    EXPECT_TRUE(replicates || scales);
}

TEST_P(GfxFastPath16, FillRectAlphaMatchesThePerPixelFormOnEveryPixelValue)
{
    const std::vector<Uint16> all = EveryValue();
    const QEL_RGBA colours[] = {
        QEL_RGB(255, 255, 255, 0), QEL_RGB(0, 0, 0, 1),     QEL_RGB(200, 120, 40, 96),
        QEL_RGB(17, 250, 3, 128),  QEL_RGB(255, 0, 255, 200), QEL_RGB(99, 1, 254, 254),
        QEL_RGB(255, 255, 255, 255),
    };
    for (QEL_RGBA c : colours)
        EXPECT_EQ("", CompareFills(GetParam(), all, 256, c)) << Describe("fill", {}, c);
}

// Where the machine has wider vectors the fill takes them (on AVX-512 the
// table lanes, on whole areas); each narrower form, down to the one without
// vectors, must still give the same pixels, for machines without them.
TEST_P(GfxFastPath16, NarrowLanesMatchThePerPixelFormOnEveryPixelValue)
{
    const std::vector<Uint16> all = EveryValue();
    const char* const names[] = {"plain", "SSE2", "AVX2"};
    for (qel_simd::Form form : {qel_simd::FORM_PLAIN, qel_simd::FORM_SSE2, qel_simd::FORM_AVX2})
        for (QEL_RGBA c : {QEL_RGB(200, 120, 40, 96), QEL_RGB(17, 250, 3, 128), QEL_RGB(99, 1, 254, 254)})
            EXPECT_EQ("", CompareFills(GetParam(), all, 256, c, form))
                << names[form] << " form, " << Describe("fill", {}, c);
}

TEST_P(GfxFastPath16, FillRectAlphaMatchesThePerPixelFormAtEveryTranslucency)
{
    // 1024 values: a few extremes, then noise.
    std::mt19937 rng(19);
    std::vector<Uint16> sample = {0x0000, 0xFFFF, 0x8000, 0x7FFF, 0x0001, 0xFFFE};
    while (sample.size() < 1024)
        sample.push_back((Uint16)rng());
    for (int a = 0; a < 256; ++a) {
        QEL_RGBA c = RandomColour(rng);
        c.a = (Uint8)a;
        ASSERT_EQ("", CompareFills(GetParam(), sample, 64, c)) << Describe("fill", {}, c);
    }
}

// Rows of every length up to 600 (short ones, and long ones that go eight
// pixels at a time with every remainder), for gradients up, down, flat and
// random, then rows too long for that (5-6-5: 4096 pixels and more).
TEST_P(GfxFastPath16, ShadedRowsOfEveryLengthMatchThePerPixelForm)
{
    SurfacePtr fast = Make(GetParam(), 5000, 2);
    ASSERT_TRUE(fast);
    SurfacePtr ref = CopySurface(fast.get());
    std::mt19937 rng(20);
    const QEL_RGBA black = QEL_RGB(0, 0, 0), white = QEL_RGB(255, 255, 255);
    for (int len = 1; len <= 600; ++len) {
        const QEL_RGBA pairs[][2] = {{black, white}, {white, black}, {QEL_RGB(9, 200, 77), QEL_RGB(9, 200, 77)},
                                     {RandomColour(rng), RandomColour(rng)}};
        for (const auto& pair : pairs) {
            const short x = (short)(len % 7);
            QEL_HorzLineShade(fast.get(), x, 1, (short)len, pair[0], pair[1]);
            RefSpan(ref.get(), true, x, 1, (short)len, pair[0], pair[1], true);
            ASSERT_EQ(0, CountDiffs(fast.get(), ref.get())) << Describe("row shade", {x, len}, pair[0])
                                                           << Describe(" to", {}, pair[1]);
        }
    }
    for (short len : {4095, 4096, 4999}) {
        QEL_HorzLineShade(fast.get(), 0, 0, len, white, black);
        RefSpan(ref.get(), true, 0, 0, len, white, black, true);
        EXPECT_EQ(0, CountDiffs(fast.get(), ref.get())) << "length " << len;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts16, GfxFastPath16, ::testing::ValuesIn(Layouts16()), LayoutName);
