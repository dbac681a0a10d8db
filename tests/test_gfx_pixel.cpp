// Colours and single-pixel access on every pixel layout.
#include <qel/gfx.h>

#include "qeltest.h"

#include <string.h>

using namespace qeltest;

namespace {

// The colour a blend of (r, g, b) with translucency a over `old` leaves on s.
RGB Blended(SDL_Surface* s, RGB old, Uint8 r, Uint8 g, Uint8 b, Uint8 a)
{
    // The weights add up to 255 but the shift divides by 256, so even a = 0 loses a little: 255 *
    // 255 = 65025, and 65025 >> 8 is 254. The products are computed as int and cannot overflow.
    // The sum then goes through Stored, because a surface with fewer bits or a palette cannot hold
    // it exactly.
    return Stored(s, (Uint8)((r * (255 - a) + old.r * a) >> 8),
                  (Uint8)((g * (255 - a) + old.g * a) >> 8),
                  (Uint8)((b * (255 - a) + old.b * a) >> 8));
}

RGB Get(SDL_Surface* s, int x, int y)
{
    // A marker colour: if QEL_GetPixel writes nothing, the caller gets {1, 2, 3} back, which is
    // how the out-of-range test sees that the outputs were left alone.
    RGB c = {1, 2, 3};
    QEL_GetPixel(s, (short)x, (short)y, &c.r, &c.g, &c.b);
    return c;
}

} // namespace

TEST(GfxColour, RgbKeepsItsFourBytesInOrder)
{
    QEL_RGBA c = QEL_RGB(10, 20, 30, 40);
    // Must hold before the memcpy below, which reads exactly four bytes from c.
    ASSERT_EQ(4u, sizeof c);
    unsigned char bytes[4];
    memcpy(bytes, &c, 4);
    EXPECT_EQ(10, bytes[0]);
    EXPECT_EQ(20, bytes[1]);
    EXPECT_EQ(30, bytes[2]);
    EXPECT_EQ(40, bytes[3]);
    // With the fourth argument left out, a is 0, which the blends below treat as fully opaque.
    EXPECT_EQ(0, QEL_RGB(1, 2, 3).a);
}

class GfxPixel : public ::testing::TestWithParam<Fmt> {
protected:
    void SetUp() override
    {
        surf = MakeSurface(GetParam(), 100, 50);
        // A fatal failure here keeps the test body from running with a null s.
        ASSERT_TRUE(surf);
        s = surf.get();
    }
    // Owns the surface; s only borrows it, so it must not outlive surf or be freed. Each test gets
    // a new one, so a clip rectangle set in one test cannot reach another.
    SurfacePtr surf;
    SDL_Surface* s = nullptr;
};

TEST_P(GfxPixel, SetPixelStoresTheMappedValueAndGetPixelReadsItBack)
{
    static const RGB colours[] = {
        {0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 64, 32}, {1, 2, 3},
    };
    int x = 0;
    for (const RGB& c : colours) {
        QEL_SetPixel(s, (short)x, 7, c.r, c.g, c.b);
        EXPECT_EQ(SDL_MapRGB(s->format, c.r, c.g, c.b), RawPixel(s, x, 7)) << c;
        // The expected colour is the rounded one, since 565 or palette layouts do not give back
        // (128, 64, 32) exactly.
        EXPECT_EQ(Stored(s, c.r, c.g, c.b), Get(s, x, 7)) << c;
        ++x;
    }
}

TEST_P(GfxPixel, ActsOnlyInsideTheWholeSurface)
{
    FillPattern(s);
    SurfacePtr before = CopySurface(s);
    // The first column and row past each edge, one side at a time and combined, then the extremes
    // of a short, so the casts below change no value.
    static const int outside[][2] = {{100, 0}, {0, 50}, {-1, 0}, {0, -1}, {-1, -1}, {100, 49},
                                     {99, 50}, {-32768, 0}, {32767, 32767}};
    for (const auto& p : outside) {
        QEL_SetPixel(s, (short)p[0], (short)p[1], 255, 255, 255);
        // Translucency 0 gives the new colour full weight, so a stray write would show as strongly
        // as possible.
        QEL_SetPixelAlpha(s, (short)p[0], (short)p[1], 255, 255, 255, 0);
        RGB c = Get(s, p[0], p[1]);
        EXPECT_EQ((RGB{1, 2, 3}), c) << "outputs touched at " << p[0] << "," << p[1];
    }
    EXPECT_EQ(0, CountDiffs(s, before.get()));

    // The last pixel is still written.
    QEL_SetPixel(s, 99, 49, 255, 255, 255);
    EXPECT_EQ(Stored(s, 255, 255, 255), RawRGB(s, 99, 49));
    // The last four arguments are the rectangle left out of the count: only the pixel just written
    // may differ.
    EXPECT_EQ(0, CountDiffs(s, before.get(), 99, 49, 1, 1));
}

TEST_P(GfxPixel, IgnoresTheClippingRectangle)
{
    SDL_Rect clip = {10, 10, 5, 5};
    SDL_SetClipRect(s, &clip);
    QEL_SetPixel(s, 2, 3, 255, 0, 0);
    EXPECT_EQ(Stored(s, 255, 0, 0), RawRGB(s, 2, 3));
    EXPECT_EQ(Stored(s, 255, 0, 0), Get(s, 2, 3));
    QEL_SetPixelAlpha(s, 40, 40, 0, 0, 255, 0);
    // Blue is 254, not 255, because 255 * 255 >> 8 loses one even at translucency 0.
    EXPECT_EQ(Stored(s, 0, 0, 254), RawRGB(s, 40, 40));
}

// In the last row of kBlends, red is 200 * 127 >> 8 = 99 and blue is 200 * 128 >> 8 = 100.
struct BlendCase {
    RGB old, colour;
    Uint8 a;
    RGB expected;  // as a surface with 8 bits per component holds it
};

// Division by 256 through the shift: nothing comes out above 254.
const BlendCase kBlends[] = {
    {{0, 0, 0}, {255, 128, 0}, 0, {254, 127, 0}},
    {{200, 100, 50}, {255, 128, 0}, 0, {254, 127, 0}},
    {{255, 255, 255}, {0, 0, 0}, 255, {254, 254, 254}},
    {{0, 0, 0}, {255, 255, 255}, 255, {0, 0, 0}},
    {{0, 0, 200}, {200, 0, 0}, 128, {99, 0, 100}},
};

TEST(GfxPixelAlpha, BlendsWithTheShiftOn32Bits)
{
    // Eight bits per component store the blend without rounding, so the literal results can be
    // compared directly.
    SurfacePtr surf = MakeSurface(Fmt::XRGB32, 4, 4);
    for (const BlendCase& k : kBlends) {
        FillRaw(surf.get(), k.old.r, k.old.g, k.old.b);
        QEL_SetPixelAlpha(surf.get(), 1, 1, k.colour.r, k.colour.g, k.colour.b, k.a);
        EXPECT_EQ(k.expected, RawRGB(surf.get(), 1, 1)) << "a=" << int(k.a) << " over " << k.old;
    }
}

TEST_P(GfxPixel, SetPixelAlphaBlendsWithTheColourTheSurfaceHolds)
{
    for (const BlendCase& k : kBlends) {
        FillRaw(s, k.old.r, k.old.g, k.old.b);
        // Must be read before the blend overwrites the pixel.
        RGB old = RawRGB(s, 3, 4);  // the old colour as stored (palette entry, 565 ...)
        QEL_SetPixelAlpha(s, 3, 4, k.colour.r, k.colour.g, k.colour.b, k.a);
        EXPECT_EQ(Blended(s, old, k.colour.r, k.colour.g, k.colour.b, k.a), RawRGB(s, 3, 4))
            << "a=" << int(k.a) << " over " << k.old;
        // FillRaw gave both pixels the same value, so a spill into (4, 4), just right of the
        // target, would make them differ.
        EXPECT_EQ(RawPixel(s, 0, 0), RawPixel(s, 4, 4)) << "neighbours untouched";
    }
}

TEST(GfxPixel8, StoresNearestPaletteIndexAndBlendsWithThePaletteColour)
{
    SurfacePtr surf = MakeSurface(Fmt::P8, 4, 4);
    SDL_Surface* s = surf.get();
    QEL_SetPixel(s, 0, 0, 250, 5, 250);
    EXPECT_EQ(227u, RawPixel(s, 0, 0));  // magenta is entry 227 of the test palette
    QEL_SetPixel(s, 1, 0, 40, 40, 40);
    EXPECT_EQ(SDL_MapRGB(s->format, 40, 40, 40), RawPixel(s, 1, 0));

    // Old index 227 is (255, 0, 255); a half blend of black over it is (127, 0, 127).
    QEL_SetPixelAlpha(s, 0, 0, 0, 0, 0, 128);
    EXPECT_EQ(SDL_MapRGB(s->format, 127, 0, 127), RawPixel(s, 0, 0));
}

TEST(GfxPixel24, ComponentBytesAreWhereSDLPutsThem)
{
    for (Fmt fmt : {Fmt::RGB24, Fmt::BGR24}) {
        SurfacePtr surf = MakeSurface(fmt, 5, 2);
        SDL_Surface* s = surf.get();
        QEL_SetPixel(s, 2, 1, 1, 2, 3);
        // The bytes SDL itself writes for that colour on the same layout.
        SurfacePtr want = MakeSurface(fmt, 5, 2);
        SDL_Rect one = {2, 1, 1, 1};
        SDL_FillRect(want.get(), &one, SDL_MapRGB(want->format, 1, 2, 3));
        // Row 1 starts one pitch in, which may include padding after the 15 pixel bytes; pixel 2
        // is 6 bytes further.
        const Uint8* p = (const Uint8*)s->pixels + s->pitch + 6;
        const Uint8* q = (const Uint8*)want->pixels + want->pitch + 6;
        EXPECT_EQ(q[0], p[0]) << fmt;
        EXPECT_EQ(q[1], p[1]) << fmt;
        EXPECT_EQ(q[2], p[2]) << fmt;
        // The last byte of pixel 1 and, below, the first of pixel 3: a store wider than three
        // bytes would disturb one of them.
        EXPECT_EQ(0, p[-1]) << fmt;
        EXPECT_EQ(0, p[3]) << fmt;
        EXPECT_EQ((RGB{1, 2, 3}), Get(s, 2, 1)) << fmt;

        // The translucent store writes the blended bytes directly.
        QEL_SetPixelAlpha(s, 2, 1, 200, 100, 50, 128);
        // Works out to (99, 50, 26) over the (1, 2, 3) stored above.
        EXPECT_EQ((RGB{(Uint8)((200 * 127 + 1 * 128) >> 8), (Uint8)((100 * 127 + 2 * 128) >> 8),
                       (Uint8)((50 * 127 + 3 * 128) >> 8)}),
                  Get(s, 2, 1))
            << fmt;
    }
}

// Runs each TEST_P of GfxPixel once per layout; the plain TESTs pick their own formats.
INSTANTIATE_TEST_SUITE_P(Formats, GfxPixel, ::testing::ValuesIn(AllFormats()), FormatName);
