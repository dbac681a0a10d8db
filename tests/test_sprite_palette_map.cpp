// The loader's colour search on 8-bit palettes (qel_sprite::PaletteMap)
// against SDL_MapRGB itself: every colour of the cube on a few palettes, the
// cells' edges and random colours on palettes full of ties and duplicates,
// and a picture of 65 536 colours loaded onto a palette.
#include <qel/sprite.h>

#include "../sprite/internal.h"
#include "qeltest_files.h"

#include <ctype.h>
#include <string.h>

#include <random>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// An 8-bit format of exactly the given entries (ncolors may be below 256).
struct PaletteFormat {
    std::vector<SDL_Color> colors;
    SDL_Palette palette;
    SDL_PixelFormat format;

    explicit PaletteFormat(const std::vector<SDL_Color>& c) : colors(c)
    {
        palette.ncolors = (int)colors.size();
        palette.colors = colors.data();
        memset(&format, 0, sizeof format);
        format.palette = &palette;
        format.BitsPerPixel = 8;
        format.BytesPerPixel = 1;
        format.Rloss = format.Gloss = format.Bloss = format.Aloss = 8;
    }
};

SDL_Color C(int r, int g, int b)
{
    SDL_Color c = {(Uint8)r, (Uint8)g, (Uint8)b, 0};
    return c;
}

// n random entries whose components take `levels` values spread over 0..255
// (few levels make many equal distances), about one in `dup` a copy of an
// earlier entry. The unused bytes stay 0: sdl12-compat's SDL_MapRGB on a
// format it did not make reads them as alpha (see the test of Take's probes);
// its own palettes, set with SDL_SetColors, have them all alike.
std::vector<SDL_Color> RandomPalette(unsigned seed, int n, int levels, int dup)
{
    std::mt19937 rng(seed);
    std::vector<SDL_Color> c;
    for (int i = 0; i < n; ++i) {
        SDL_Color e;
        if (i && dup && (int)(rng() % dup) == 0) {
            e = c[rng() % i];
        } else {
            const int step = levels > 1 ? 255 / (levels - 1) : 0;
            e = C((int)(rng() % levels) * step, (int)(rng() % levels) * step,
                  (int)(rng() % levels) * step);
        }
        c.push_back(e);
    }
    return c;
}

std::vector<SDL_Color> TestPalette()
{
    std::vector<SDL_Color> c;
    for (int i = 0; i < 256; ++i)
        c.push_back(PaletteColor(i));
    return c;
}

std::vector<SDL_Color> GreyRamp()
{
    std::vector<SDL_Color> c;
    for (int i = 0; i < 256; ++i)
        c.push_back(C(i, i, i));
    return c;
}

// Entries on the cells' edges (31 | 32, 63 | 64, ...) and the cube's corners,
// where a cell's nearest and farthest points are decided.
std::vector<SDL_Color> EdgePalette()
{
    const int v[] = {0, 31, 32, 223, 224, 255};
    std::vector<SDL_Color> c;
    for (int r : v)
        for (int g : v)
            for (int b : v)
                c.push_back(C(r, g, b));
    return c;
}

struct PaletteCase {
    const char* name;
    std::vector<SDL_Color> colors;
};

void PrintTo(const PaletteCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<PaletteCase> PaletteCases()
{
    return {
        {"one entry", {C(200, 10, 99)}},
        {"two entries", {C(0, 0, 0), C(255, 255, 255)}},
        {"two equal entries", {C(64, 64, 64), C(64, 64, 64)}},
        {"sixteen, ties", RandomPalette(1, 16, 3, 4)},
        {"the test palette (3-3-2)", TestPalette()},
        {"256 of 4 levels, duplicates", RandomPalette(2, 256, 4, 3)},
        {"256 of 2 levels", RandomPalette(3, 256, 2, 0)},
        {"256 of any values", RandomPalette(4, 256, 256, 0)},
        {"256 of one colour", std::vector<SDL_Color>(256, C(17, 130, 240))},
        {"grey ramp", GreyRamp()},
        {"entries on the cells' edges", EdgePalette()},
        {"100 entries, 8 levels", RandomPalette(6, 100, 8, 5)},
    };
}

// The case's name without its spaces and signs.
std::string CaseName(const ::testing::TestParamInfo<PaletteCase>& info)
{
    std::string s;
    for (const char* p = info.param.name; *p; ++p)
        if (isalnum((unsigned char)*p))
            s += *p;
    return s;
}

class PaletteMapTest : public ::testing::TestWithParam<PaletteCase> {};

// Every colour whose components each lie on a cell's edge or next to it,
// and 300 000 random ones.
TEST_P(PaletteMapTest, GivesSDLsIndexAtCellEdgesAndRandomColours)
{
    PaletteFormat f(GetParam().colors);
    qel_sprite::PaletteMap map;
    ASSERT_TRUE(map.Take(&f.format));
    std::vector<int> values;
    for (int lo = 0; lo < 256; lo += 32)
        for (int d : {0, 1, 15, 16, 30, 31})
            values.push_back(lo + d);
    int faults = 0;
    for (int r : values)
        for (int g : values)
            for (int b : values) {
                const Uint32 want = SDL_MapRGB(&f.format, (Uint8)r, (Uint8)g, (Uint8)b);
                const Uint32 got = map.Map((Uint8)r, (Uint8)g, (Uint8)b);
                if (want != got && ++faults <= 5)
                    ADD_FAILURE() << "(" << r << "," << g << "," << b << "): SDL " << want
                                  << ", map " << got;
            }
    std::mt19937 rng(99);
    for (int k = 0; k < 300000; ++k) {
        const Uint32 v = rng();
        const Uint8 r = (Uint8)v, g = (Uint8)(v >> 8), b = (Uint8)(v >> 16);
        const Uint32 want = SDL_MapRGB(&f.format, r, g, b), got = map.Map(r, g, b);
        if (want != got && ++faults <= 5)
            ADD_FAILURE() << "(" << (int)r << "," << (int)g << "," << (int)b << "): SDL " << want
                          << ", map " << got;
    }
    EXPECT_EQ(0, faults);
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteMapTest, ::testing::ValuesIn(PaletteCases()),
                         CaseName);

// Every colour of a cell, cell by cell: all 512 cells on palettes small
// enough for SDL's own search to be quick, and on one of 256 entries full of
// ties every colour of 64 cells spread over the cube (one in each column of
// cells across), so that the test stays quick on emulated machines too.
struct EveryColourCase {
    PaletteCase palette;
    int cellStep;  // cells taken: those whose (r + 3g + 5b) % cellStep is 0
};

void PrintTo(const EveryColourCase& c, std::ostream* os)
{
    *os << c.palette.name;
}

class PaletteMapEveryColour : public ::testing::TestWithParam<EveryColourCase> {};

TEST_P(PaletteMapEveryColour, GivesSDLsIndex)
{
    PaletteFormat f(GetParam().palette.colors);
    const int step = GetParam().cellStep;
    qel_sprite::PaletteMap map;
    ASSERT_TRUE(map.Take(&f.format));
    int faults = 0;
    for (int cr = 0; cr < 8; ++cr)
        for (int cg = 0; cg < 8; ++cg)
            for (int cb = 0; cb < 8; ++cb) {
                if ((cr + 3 * cg + 5 * cb) % step)
                    continue;
                for (int v = 0; v < 32 * 32 * 32; ++v) {
                    const Uint8 r = (Uint8)(cr * 32 + (v >> 10)), g = (Uint8)(cg * 32 + ((v >> 5) & 31)),
                                b = (Uint8)(cb * 32 + (v & 31));
                    const Uint32 want = SDL_MapRGB(&f.format, r, g, b), got = map.Map(r, g, b);
                    if (want != got && ++faults <= 5)
                        ADD_FAILURE() << "(" << (int)r << "," << (int)g << "," << (int)b << "): SDL "
                                      << want << ", map " << got;
                }
            }
    EXPECT_EQ(0, faults);
}

std::string EveryColourName(const ::testing::TestParamInfo<EveryColourCase>& info)
{
    return info.param.palette.name;
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, PaletteMapEveryColour,
    ::testing::Values(EveryColourCase{PaletteCase{"two", {C(0, 0, 0), C(255, 255, 255)}}, 1},
                      EveryColourCase{PaletteCase{"sixteen", RandomPalette(11, 16, 3, 4)}, 1},
                      EveryColourCase{PaletteCase{"all", RandomPalette(12, 256, 4, 3)}, 8}),
    EveryColourName);

// Take refuses what SDL_MapRGB does not search: no palette, no entry, more
// entries than an index holds.
TEST(PaletteMap, TakesOnlyPalettesOfOneTo256Entries)
{
    qel_sprite::PaletteMap map;
    EXPECT_FALSE(map.Take(0));
    SurfacePtr direct = MakeSurface(Fmt::XRGB32, 1, 1);
    EXPECT_FALSE(map.Take(direct->format));
    PaletteFormat f(RandomPalette(21, 300, 8, 0));
    EXPECT_FALSE(map.Take(&f.format));
    f.palette.ncolors = 0;
    EXPECT_FALSE(map.Take(&f.format));
    f.palette.ncolors = 256;
    EXPECT_TRUE(map.Take(&f.format));
}

// Take checks SDL's rule at a few colours: it refuses a palette on which
// SDL_MapRGB answers otherwise. sdl12-compat, on a format it did not make,
// adds the distance of the unused byte (as alpha) from 255; SDL 1.2.15
// ignores it. Either way Take agrees with what SDL does.
TEST(PaletteMap, RefusesAPaletteSDLSearchesOtherwise)
{
    std::vector<SDL_Color> colors = RandomPalette(41, 256, 256, 0);
    std::mt19937 rng(42);
    for (SDL_Color& c : colors)
        c.unused = (Uint8)rng();
    PaletteFormat plain(RandomPalette(41, 256, 256, 0)), marked(colors);
    qel_sprite::PaletteMap byRGB, map;
    ASSERT_TRUE(byRGB.Take(&plain.format));
    int differ = 0;
    for (int k = 0; k < 20000; ++k) {
        const Uint32 v = rng();
        const Uint8 r = (Uint8)v, g = (Uint8)(v >> 8), b = (Uint8)(v >> 16);
        differ += SDL_MapRGB(&marked.format, r, g, b) != byRGB.Map(r, g, b);
    }
    EXPECT_EQ(differ == 0, map.Take(&marked.format)) << differ << " of 20000 colours differ";
}

// A picture of 65 536 colours, in two frames, loaded onto 8-bit surfaces
// (palettes set with SDL_SetColors, unused bytes and all): every pixel is
// SDL_MapRGB's index on the frame's palette.
TEST(PaletteMap, LoadedPictureHasSDLsIndexEverywhere)
{
    std::vector<Words> rows;
    for (int y = 0; y < 256; ++y) {
        Words row;
        row.push_back(256);
        for (int x = 0; x < 256; ++x)
            row.push_back(Px((Uint8)(x * 5 + y), (Uint8)(y * 3), (Uint8)(x + y * 7)));
        rows.push_back(row);
    }
    const std::string bytes =
        SpriteFile({SpriteBlock(256, 256, rows), SpriteBlock(256, 256, rows)});
    std::vector<SDL_Color> palettes[] = {TestPalette(), RandomPalette(31, 256, 4, 3),
                                         RandomPalette(32, 256, 256, 0)};
    std::mt19937 rng(33);
    for (std::vector<SDL_Color>& colors : palettes) {
        for (SDL_Color& c : colors)  // SDL's own palettes do not search them
            c.unused = (Uint8)rng();
        SurfacePtr screen = MakeSurface(Fmt::P8, 1, 1);
        SDL_SetColors(screen.get(), const_cast<SDL_Color*>(colors.data()), 0, 256);
        QEL_Sprite sprite;
        ASSERT_TRUE(sprite.LoadMem(bytes.data(), bytes.size(), screen->format));
        ASSERT_EQ(2u, sprite.count);
        int faults = 0;
        for (Uint32 i = 0; i < sprite.count; ++i) {
            SDL_Surface* s = sprite.frames[i].surface;
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    const Uint32 want = SDL_MapRGB(s->format, (Uint8)(x * 5 + y), (Uint8)(y * 3),
                                                   (Uint8)(x + y * 7));
                    if (want != RawPixel(s, x, y) && ++faults <= 5)
                        ADD_FAILURE() << "frame " << i << " at " << x << "," << y << ": SDL "
                                      << want << ", loaded " << RawPixel(s, x, y);
                }
        }
        EXPECT_EQ(0, faults);
        sprite.FreeFrames();
    }
}

} // namespace
