// Two-colour shaded spans and bevel frames.
#include <qel/gfx.h>

#include "qeltest.h"

#include <vector>

using namespace qeltest;

namespace {

const QEL_RGBA kBlack = QEL_RGB(0, 0, 0);
const QEL_RGBA kWhite = QEL_RGB(255, 255, 255);

enum class Axis { Horz, Vert };

// start and len run along the axis and across is the fixed coordinate. The vertical call takes x
// first, so the two swap places there.
void Shade(SDL_Surface* s, Axis axis, int start, int across, int len, QEL_RGBA c1, QEL_RGBA c2)
{
    if (axis == Axis::Horz)
        QEL_HorzLineShade(s, (short)start, (short)across, (short)len, c1, c2);
    else
        QEL_VertLineShade(s, (short)across, (short)start, (short)len, c1, c2);
}

// Swaps the coordinates in the same way as Shade, so one table of cases serves both directions.
RGB At(SDL_Surface* s, Axis axis, int along, int across)
{
    return axis == Axis::Horz ? RawRGB(s, along, across) : RawRGB(s, across, along);
}

// A shaded span from black to white, and the grey levels it leaves from its
// first covered pixel on, on an axis 100 pixels long.
struct ShadeCase {
    const char* name;
    int start, len;
    // Lowest covered coordinate, which differs from start when the length is negative or the span
    // is cut at the low edge.
    int first;
    // One level per visible pixel; empty when nothing may be drawn.
    std::vector<int> levels;
};

// With n visible pixels, pixel i holds 255 * i / n rounded down, so c2 itself is never reached:
// for n = 4 the levels are 0, 63, 127, 191. A negative length covers the pixels below start, not
// start itself: 10 with -4 gives 6 to 9.
const ShadeCase kCases[] = {
    {"four steps", 0, 4, 0, {0, 63, 127, 191}},
    {"length one is c1", 20, 1, 20, {0}},
    {"length zero", 20, 0, 0, {}},
    {"negative length, c1 at the low end", 10, -4, 6, {0, 63, 127, 191}},
    // Cut at the low edge: the gradient spreads over the five visible pixels.
    {"cut at the low edge", -5, 10, 0, {0, 51, 102, 153, 204}},
    {"cut at the high edge", 97, 10, 97, {0, 85, 170}},
    {"wholly below", -10, 5, 0, {}},
    {"at the size", 100, 5, 0, {}},
};

} // namespace

// Holds no surface, since the tests need different sizes.
class GfxShade : public ::testing::TestWithParam<Fmt> {};

TEST_P(GfxShade, SpansShadeOverTheirVisiblePixels)
{
    for (Axis axis : {Axis::Horz, Axis::Vert}) {
        for (const ShadeCase& k : kCases) {
            SCOPED_TRACE(testing::Message() << (axis == Axis::Horz ? "horz " : "vert ") << k.name);
            // The long side of 100 follows the axis under test, and coordinate 4 is the middle of
            // the short side of 9.
            SurfacePtr surf =
                axis == Axis::Horz ? MakeSurface(GetParam(), 100, 9) : MakeSurface(GetParam(), 9, 100);
            SDL_Surface* s = surf.get();
            FillPattern(s);
            SurfacePtr before = CopySurface(s);
            Shade(s, axis, k.start, 4, k.len, kBlack, kWhite);
            for (size_t i = 0; i < k.levels.size(); ++i) {
                Uint8 v = (Uint8)k.levels[i];
                EXPECT_EQ(Stored(s, v, v, v), At(s, axis, k.first + (int)i, 4)) << "pixel " << i;
            }
            // The span is exempt from the comparison and all other pixels must keep the pattern.
            // With no levels the exempt rectangle is empty, so the whole surface has to be
            // unchanged.
            int n = (int)k.levels.size();
            if (axis == Axis::Horz)
                EXPECT_EQ(0, CountDiffs(s, before.get(), k.first, 4, n, 1));
            else
                EXPECT_EQ(0, CountDiffs(s, before.get(), 4, k.first, 1, n));
        }
    }
}

TEST_P(GfxShade, SpansAcrossOutsideDrawNothing)
{
    SurfacePtr surf = MakeSurface(GetParam(), 20, 10);
    SDL_Surface* s = surf.get();
    FillPattern(s);
    SurfacePtr before = CopySurface(s);
    // Each call is one step past an edge in the fixed coordinate, while the span itself would fit
    // the other axis completely.
    QEL_HorzLineShade(s, 0, -1, 20, kWhite, kBlack);
    QEL_HorzLineShade(s, 0, 10, 20, kWhite, kBlack);
    QEL_VertLineShade(s, -1, 0, 10, kWhite, kBlack);
    QEL_VertLineShade(s, 20, 0, 10, kWhite, kBlack);
    EXPECT_EQ(0, CountDiffs(s, before.get()));
}

// Each component on its own, from c1 towards c2; a is not used.
TEST_P(GfxShade, ComponentsShadeSeparately)
{
    SurfacePtr surf = MakeSurface(GetParam(), 10, 3);
    SDL_Surface* s = surf.get();
    // Over three pixels each component moves by a third of its difference: red 255, 170, 85, green
    // 0, 85, 170 and blue 90, 70, 50. The a values differ widely, so any use of them would be
    // likely to show.
    QEL_HorzLineShade(s, 0, 1, 3, QEL_RGB(255, 0, 90, 255), QEL_RGB(0, 255, 30, 0));
    EXPECT_EQ(Stored(s, 255, 0, 90), RawRGB(s, 0, 1));
    EXPECT_EQ(Stored(s, 170, 85, 70), RawRGB(s, 1, 1));
    EXPECT_EQ(Stored(s, 85, 170, 50), RawRGB(s, 2, 1));
}

// Frame of (0, 0, 4, 3) in white, grey, black: top and left shade white ->
// grey, bottom and right grey -> black; later edges win at the corners.
TEST_P(GfxShade, RectShadeIsABevelFrame)
{
    SurfacePtr surf = MakeSurface(GetParam(), 6, 5);
    SDL_Surface* s = surf.get();
    FillRaw(s, 0, 0, 255);
    SurfacePtr before = CopySurface(s);
    QEL_RectShade(s, 0, 0, 4, 3, kWhite, QEL_RGB(128, 128, 128), kBlack);
    // -1 marks the inside, which must stay untouched. The top row steps by (128 - 255) / 4, giving
    // 255, 223, 191. The bottom edge alone would run 128, 96, 64, 32, but its two ends show the
    // left edge's 170 and the right edge's 42, so the side edges must be drawn after it.
    const int expect[3][4] = {
        {255, 223, 191, 128},  // top: white -> grey; top-right is the right edge's start
        {212, -1, -1, 85},     // left (255 * 2 + 128) / 3, right (128 * 2) / 3
        {170, 96, 64, 42},     // bottom-left (255 + 128 * 2) / 3, bottom-right 128 / 3
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            int v = expect[y][x];
            // The inside is compared by raw value with the copy taken before drawing.
            if (v < 0)
                EXPECT_EQ(RawPixel(before.get(), x, y), RawPixel(s, x, y));
            else
                EXPECT_EQ(Stored(s, (Uint8)v, (Uint8)v, (Uint8)v), RawRGB(s, x, y)) << x << "," << y;
        }
    EXPECT_EQ(0, CountDiffs(s, before.get(), 0, 0, 4, 3));
}

TEST_P(GfxShade, RectShadeOfOneColourIsRect)
{
    const QEL_RGBA c = QEL_RGB(30, 160, 90);
    // A frame wholly inside, one over the top left corner, one over the bottom right, a single
    // pixel and a zero width.
    struct {
        int x, y, w, h;
    } rects[] = {{2, 3, 10, 6}, {-3, -2, 8, 5}, {15, 7, 10, 10}, {4, 4, 1, 1}, {4, 4, 0, 3}};
    for (const auto& r : rects) {
        SurfacePtr a = MakeSurface(GetParam(), 20, 12);
        FillPattern(a.get());
        SurfacePtr b = CopySurface(a.get());
        // Equal colours make every gradient flat, so clipping, corners and empty sizes must match
        // those of QEL_Rect pixel for pixel.
        QEL_RectShade(a.get(), r.x, r.y, r.w, r.h, c, c, c);
        QEL_Rect(b.get(), r.x, r.y, r.w, r.h, c);
        EXPECT_EQ(0, CountDiffs(a.get(), b.get())) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, GfxShade, ::testing::ValuesIn(AllFormats()), FormatName);
