// The double-size blit, and the random-number entry point.
#include <qel/gfx.h>

#include "qeltest.h"

using namespace qeltest;

namespace {

// Checks the double-size blit against expected pixels computed by hand in each test. A W x H
// source yields a (2W-1) x (2H-1) picture: source pixels land on even offsets, and the gaps
// between them hold averages. Mid gives those averages, halving each channel's sum and dropping
// the remainder, so 0 and 255 give 127. On then passes an expected colour through the
// destination's layout, since fewer bits or a palette may change it. Most tests copy the
// destination before the call, so that writes outside the picture show up as differences.
RGB Mid(RGB a, RGB b)
{
    return RGB{(Uint8)((a.r + b.r) >> 1), (Uint8)((a.g + b.g) >> 1), (Uint8)((a.b + b.b) >> 1)};
}

void Put(SDL_Surface* s, int x, int y, Uint8 r, Uint8 g, Uint8 b)
{
    RawSetPixel(s, x, y, SDL_MapRGB(s->format, r, g, b));
}

// What dst holds after storing c.
RGB On(SDL_Surface* dst, RGB c)
{
    return Stored(dst, c.r, c.g, c.b);
}

} // namespace

// Source and destination of the same layout.
class GfxDoubleSize : public ::testing::TestWithParam<Fmt> {};

TEST_P(GfxDoubleSize, EvenColumnsCopyOddColumnsAverage)
{
    SurfacePtr src = MakeSurface(GetParam(), 2, 1);
    Put(src.get(), 0, 0, 0, 0, 0);
    Put(src.get(), 1, 0, 200, 100, 50);
    SurfacePtr dst = MakeSurface(GetParam(), 10, 6);
    FillPattern(dst.get());
    SurfacePtr before = CopySurface(dst.get());
    QEL_DoubleSizeBlit(src.get(), dst.get(), 0, 0);
    // Read back from the source rather than taken from the constants above: a 16-bit or palette
    // layout has already rounded them, and the blit averages the rounded colours.
    RGB a = RawRGB(src.get(), 0, 0), b = RawRGB(src.get(), 1, 0);
    EXPECT_EQ(On(dst.get(), a), RawRGB(dst.get(), 0, 0));
    EXPECT_EQ(On(dst.get(), Mid(a, b)), RawRGB(dst.get(), 1, 0));
    EXPECT_EQ(On(dst.get(), b), RawRGB(dst.get(), 2, 0));
    // Column 3 and row 1 of the reserved 4 x 2 area stay as they were.
    EXPECT_EQ(0, CountDiffs(dst.get(), before.get(), 0, 0, 3, 1));
}

TEST(GfxDoubleSize32, TwoByOneWorkedExample)
{
    SurfacePtr src = MakeSurface(Fmt::XRGB32, 2, 1);
    // Only pixel 1 is set; pixel 0 is expected to read as black, so column 1 becomes (0 + 200) >>
    // 1 = 100, then 50 and 25.
    Put(src.get(), 1, 0, 200, 100, 50);
    SurfacePtr dst = MakeSurface(Fmt::XRGB32, 4, 2);
    FillRaw(dst.get(), 9, 9, 9);
    QEL_DoubleSizeBlit(src.get(), dst.get(), 0, 0);
    EXPECT_EQ((RGB{0, 0, 0}), RawRGB(dst.get(), 0, 0));
    EXPECT_EQ((RGB{100, 50, 25}), RawRGB(dst.get(), 1, 0));
    EXPECT_EQ((RGB{200, 100, 50}), RawRGB(dst.get(), 2, 0));
    EXPECT_EQ((RGB{9, 9, 9}), RawRGB(dst.get(), 3, 0));
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ((RGB{9, 9, 9}), RawRGB(dst.get(), x, 1));
}

TEST_P(GfxDoubleSize, OddRowsAverageTheRowsAboveAndBelow)
{
    SurfacePtr src = MakeSurface(GetParam(), 2, 2);
    Put(src.get(), 0, 0, 255, 255, 255);
    Put(src.get(), 1, 0, 0, 0, 0);
    Put(src.get(), 0, 1, 0, 0, 0);
    Put(src.get(), 1, 1, 100, 200, 50);
    SurfacePtr dst = MakeSurface(GetParam(), 8, 8);
    FillPattern(dst.get());
    SurfacePtr before = CopySurface(dst.get());
    // Drawn at (2, 3), source rows 0 and 1 land on rows 3 and 5, leaving row 4 for the averages.
    QEL_DoubleSizeBlit(src.get(), dst.get(), 2, 3);
    for (int k = 0; k <= 2; ++k) {
        // The expected average starts from the destination's stored pixels, not from the source:
        // rows 3 and 5 are already rounded to its layout when row 4 is made from them.
        RGB above = RawRGB(dst.get(), 2 + k, 3), below = RawRGB(dst.get(), 2 + k, 5);
        EXPECT_EQ(On(dst.get(), Mid(above, below)), RawRGB(dst.get(), 2 + k, 4)) << k;
    }
    EXPECT_EQ(On(dst.get(), RawRGB(src.get(), 1, 1)), RawRGB(dst.get(), 4, 5));
    // A 3 x 3 result; the rest of the 4 x 4 area is left alone.
    EXPECT_EQ(0, CountDiffs(dst.get(), before.get(), 2, 3, 3, 3));
}

// Near-magenta source pixels show the background, which then takes part in
// the averages as well.
TEST_P(GfxDoubleSize, NearMagentaShowsTheBackground)
{
    // Transparent means red and blue of at least 246 and green of at most 9. The last three cases
    // each miss by one step in a single channel: red 245, green 10, blue 245.
    struct {
        RGB c;
        bool transparent;
    } cases[] = {
        {{250, 5, 250}, true}, {{255, 0, 255}, true}, {{246, 9, 246}, true},
        {{245, 0, 255}, false}, {{255, 10, 255}, false}, {{255, 0, 245}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.c);
        // Colour judged exactly: a 32-bit source keeps all eight bits.
        SurfacePtr src = MakeSurface(Fmt::XRGB32, 2, 2);
        FillRaw(src.get(), 40, 80, 120);
        Put(src.get(), 1, 0, k.c.r, k.c.g, k.c.b);
        SurfacePtr dst = MakeSurface(GetParam(), 6, 6);
        FillRaw(dst.get(), 0, 0, 255);
        RGB bg = RawRGB(dst.get(), 0, 0), left = RGB{40, 80, 120};
        QEL_DoubleSizeBlit(src.get(), dst.get(), 0, 0);
        RGB shown = k.transparent ? bg : k.c;
        EXPECT_EQ(On(dst.get(), shown), RawRGB(dst.get(), 2, 0));
        // With a transparent pixel on a 32-bit target, (40, 80, 120) and the blue background
        // average to (20, 40, 187).
        EXPECT_EQ(On(dst.get(), Mid(left, shown)), RawRGB(dst.get(), 1, 0));
        RGB row2 = RawRGB(dst.get(), 2, 2);
        EXPECT_EQ(On(dst.get(), Mid(RawRGB(dst.get(), 2, 0), row2)), RawRGB(dst.get(), 2, 1));
    }
}

TEST_P(GfxDoubleSize, DrawsOnlyWhenTheWholeImageFits)
{
    SurfacePtr src = MakeSurface(GetParam(), 10, 10);
    FillPattern(src.get(), 3);
    // The fit is judged on the full doubled size, 20 x 20 here: 90 + 20 = 110 just fits and 91
    // does not, although the last column and row are never written.
    struct {
        int x, y;
        bool draws;
    } cases[] = {{90, 0, true}, {91, 0, false}, {0, 90, true}, {0, 91, false},
                 {-1, 0, false}, {0, -1, false}, {90, 90, true}};
    for (const auto& k : cases) {
        SurfacePtr dst = MakeSurface(GetParam(), 110, 110);
        FillPattern(dst.get(), 5);
        SurfacePtr before = CopySurface(dst.get());
        QEL_DoubleSizeBlit(src.get(), dst.get(), k.x, k.y);
        EXPECT_EQ(k.draws, CountDiffs(dst.get(), before.get()) > 0) << k.x << "," << k.y;
        if (k.draws) {
            EXPECT_EQ(0, CountDiffs(dst.get(), before.get(), k.x, k.y, 19, 19));
        }
    }
}

// A source with no columns or no rows has nothing to show: nothing is written.
TEST_P(GfxDoubleSize, EmptySourceDrawsNothing)
{
    // At (2, 2) even the doubled 3 takes only 6 of the 20 pixels, so the position is not what
    // stops the drawing.
    const int sizes[][2] = {{0, 3}, {3, 0}, {0, 0}};
    for (const auto& sz : sizes) {
        SurfacePtr src = MakeSurface(GetParam(), sz[0], sz[1]);
        ASSERT_TRUE(src);
        SurfacePtr dst = MakeSurface(GetParam(), 20, 20);
        FillPattern(dst.get(), 7);
        SurfacePtr before = CopySurface(dst.get());
        QEL_DoubleSizeBlit(src.get(), dst.get(), 2, 2);
        EXPECT_EQ(0, CountDiffs(dst.get(), before.get())) << sz[0] << "x" << sz[1];
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, GfxDoubleSize, ::testing::ValuesIn(AllFormats()), FormatName);

// Across layouts: a 16-bit source drawn on a 32-bit surface goes through the
// colours, not the raw values.
TEST(GfxDoubleSizeMixed, ConvertsBetweenLayouts)
{
    SurfacePtr src = MakeSurface(Fmt::RGB565, 1, 1);
    Put(src.get(), 0, 0, 200, 100, 50);
    SurfacePtr dst = MakeSurface(Fmt::ABGR32, 2, 2);
    QEL_DoubleSizeBlit(src.get(), dst.get(), 0, 0);
    // Compared with the source as stored, since 5-6-5 has already rounded (200, 100, 50); the
    // 32-bit target keeps that colour exactly.
    EXPECT_EQ(RawRGB(src.get(), 0, 0), RawRGB(dst.get(), 0, 0));
}

TEST(GfxRandom, AlwaysZero)
{
    // Repeated so that a sequence merely starting at zero would fail.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(0, QEL_Random());
}
