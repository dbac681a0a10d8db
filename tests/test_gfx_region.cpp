// Saving and restoring a rectangle of a surface.
#include <qel/gfx.h>

#include "qeltest.h"

using namespace qeltest;

namespace {

// Fills every pixel with a raw value of its own, alpha bytes included.
void FillRawValues(SDL_Surface* s, Uint32 seed)
{
    Uint32 state = seed;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            state = state * 1664525u + 1013904223u;
            Uint32 v = state >> 8;
            if (s->format->BytesPerPixel == 4)
                v = state;
            RawSetPixel(s, x, y, v & (s->format->BytesPerPixel == 1   ? 0xFF
                                      : s->format->BytesPerPixel == 2 ? 0xFFFF
                                      : s->format->BytesPerPixel == 3 ? 0xFFFFFF
                                                                      : 0xFFFFFFFF));
        }
}

void Scribble(SDL_Surface* s)
{
    QEL_FillRect(s, 0, 0, s->w, s->h, QEL_RGB(10, 200, 30));
}

bool SameRect(const SDL_Rect& r, int x, int y, int w, int h)
{
    return r.x == x && r.y == y && r.w == w && r.h == h;
}

} // namespace

class GfxRegion : public ::testing::TestWithParam<Fmt> {
protected:
    void SetUp() override
    {
        surf = MakeSurface(GetParam(), 40, 30);
        ASSERT_TRUE(surf);
        s = surf.get();
        FillRawValues(s, 7);
        original = CopySurface(s);
    }
    // Pixels that differ from the original inside the rectangle.
    int DiffsInside(int x, int y, int w, int h)
    {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                n += RawPixel(s, i, j) != RawPixel(original.get(), i, j);
        return n;
    }
    SurfacePtr surf, original;
    SDL_Surface* s = nullptr;
};

TEST_P(GfxRegion, RestoreGivesBackTheExactPixelsEveryTime)
{
    QEL_RegionSaver saver;
    ASSERT_TRUE(saver.SaveRegion(s, 10, 10, 4, 4));
    EXPECT_TRUE(SameRect(saver.rect, 10, 10, 4, 4));
    for (int round = 0; round < 3; ++round) {
        Scribble(s);
        SurfacePtr scribbled = CopySurface(s);
        ASSERT_TRUE(saver.RestaurRegion(s)) << round;
        EXPECT_EQ(0, DiffsInside(10, 10, 4, 4)) << round;
        EXPECT_EQ(0, CountDiffs(s, scribbled.get(), 10, 10, 4, 4)) << "drawn outside";
        EXPECT_TRUE(SameRect(saver.rect, 10, 10, 4, 4));
    }
}

// Partly off the surface: only the part on it is copied, to its matching
// offset in the copy, and every restore puts it back in the same place.
TEST_P(GfxRegion, PartlyOutsideRestoresInPlaceEveryTime)
{
    struct {
        int x, y, w, h;
        int cx, cy, cw, ch;  // the rectangle SDL clips it to
    } cases[] = {
        {-1, 0, 3, 1, 0, 0, 2, 1},
        {-3, -2, 6, 5, 0, 0, 3, 3},
        {37, 27, 6, 5, 37, 27, 3, 3},
        {-5, 10, 50, 2, 0, 10, 40, 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y << " " << k.w << "x" << k.h);
        FillRawValues(s, 7);
        QEL_RegionSaver saver;
        ASSERT_TRUE(saver.SaveRegion(s, k.x, k.y, k.w, k.h));
        ASSERT_TRUE(saver.saved);
        // The visible part sits at its offset inside the copy.
        int ox = k.cx - k.x, oy = k.cy - k.y;
        EXPECT_EQ(RawPixel(s, k.cx, k.cy), RawPixel(saver.saved, ox, oy));
        EXPECT_EQ(RawPixel(s, k.cx + k.cw - 1, k.cy + k.ch - 1),
                  RawPixel(saver.saved, ox + k.cw - 1, oy + k.ch - 1));
        for (int round = 0; round < 3; ++round) {
            Scribble(s);
            ASSERT_TRUE(saver.RestaurRegion(s));
            EXPECT_EQ(0, DiffsInside(k.cx, k.cy, k.cw, k.ch)) << "restore " << round;
            EXPECT_TRUE(SameRect(saver.rect, k.cx, k.cy, k.cw, k.ch))
                << saver.rect.x << "," << saver.rect.y << " " << saver.rect.w << "x"
                << saver.rect.h;
        }
    }
}

TEST_P(GfxRegion, RestoreIsClippedByTheTargetsClipRect)
{
    QEL_RegionSaver saver;
    ASSERT_TRUE(saver.SaveRegion(s, 5, 5, 10, 10));
    Scribble(s);
    SurfacePtr scribbled = CopySurface(s);
    SDL_Rect clip = {8, 8, 20, 20};
    SDL_SetClipRect(s, &clip);
    ASSERT_TRUE(saver.RestaurRegion(s));
    EXPECT_TRUE(SameRect(saver.rect, 8, 8, 7, 7));
    EXPECT_EQ(0, DiffsInside(8, 8, 7, 7));
    EXPECT_EQ(0, CountDiffs(s, scribbled.get(), 8, 8, 7, 7));
    // Lifting the clip: the next restore still covers the whole saved area.
    SDL_SetClipRect(s, NULL);
    ASSERT_TRUE(saver.RestaurRegion(s));
    EXPECT_EQ(0, DiffsInside(5, 5, 10, 10));
    EXPECT_TRUE(SameRect(saver.rect, 5, 5, 10, 10));
}

TEST_P(GfxRegion, NothingSavedMeansNothingRestored)
{
    QEL_RegionSaver saver;
    EXPECT_FALSE(saver.saved);
    EXPECT_FALSE(saver.RestaurRegion(s));
    EXPECT_EQ(0, CountDiffs(s, original.get()));
}

// Empty or negative sizes and a null source fail cleanly: false, nothing
// saved (an earlier copy is dropped), nothing restored.
TEST_P(GfxRegion, SavingNothingFailsCleanly)
{
    struct {
        bool nullSrc;
        int w, h;
    } cases[] = {{false, 0, 5}, {false, 5, 0}, {false, -1, 5}, {false, 5, -3}, {true, 5, 5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.nullSrc << " " << k.w << "x" << k.h);
        QEL_RegionSaver saver;
        ASSERT_TRUE(saver.SaveRegion(s, 1, 1, 4, 4));
        EXPECT_FALSE(saver.SaveRegion(k.nullSrc ? nullptr : s, 2, 2, k.w, k.h));
        EXPECT_FALSE(saver.saved);
        Scribble(s);
        SurfacePtr scribbled = CopySurface(s);
        EXPECT_FALSE(saver.RestaurRegion(s));
        EXPECT_EQ(0, CountDiffs(s, scribbled.get()));
    }
}

TEST_P(GfxRegion, ANewSaveReplacesTheOld)
{
    QEL_RegionSaver saver;
    ASSERT_TRUE(saver.SaveRegion(s, 0, 0, 5, 5));
    ASSERT_TRUE(saver.SaveRegion(s, 20, 20, 3, 2));
    EXPECT_EQ(3, saver.saved->w);
    EXPECT_EQ(2, saver.saved->h);
    Scribble(s);
    SurfacePtr scribbled = CopySurface(s);
    ASSERT_TRUE(saver.RestaurRegion(s));
    EXPECT_EQ(0, DiffsInside(20, 20, 3, 2));
    EXPECT_EQ(0, CountDiffs(s, scribbled.get(), 20, 20, 3, 2));
}

// The copy is made without the source's per-surface alpha or colour key:
// those would blend or skip pixels in a blit.
TEST_P(GfxRegion, SourceAlphaAndColourKeyDoNotAlterTheCopy)
{
    Uint32 key = RawPixel(s, 11, 11);
    struct {
        const char* name;
        Uint32 flags;
    } setups[] = {
        {"per-surface alpha", SDL_SRCALPHA},
        {"colour key", SDL_SRCCOLORKEY},
        {"RLE colour key", SDL_SRCCOLORKEY | SDL_RLEACCEL},
    };
    for (const auto& k : setups) {
        SCOPED_TRACE(k.name);
        SurfacePtr src = CopySurface(original.get());
        if (k.flags & SDL_SRCALPHA)
            SDL_SetAlpha(src.get(), SDL_SRCALPHA, 100);
        else
            SDL_SetColorKey(src.get(), k.flags, key);
        if (k.flags & SDL_RLEACCEL) {
            // A first blit encodes the surface: its pixels now need a lock.
            SurfacePtr sink = MakeSurface(GetParam(), 40, 30);
            SDL_BlitSurface(src.get(), NULL, sink.get(), NULL);
        }
        QEL_RegionSaver saver;
        ASSERT_TRUE(saver.SaveRegion(src.get(), 10, 10, 5, 5));
        // Restored onto a plain surface of the same layout and palette.
        SurfacePtr dst = CopySurface(original.get());
        Scribble(dst.get());
        ASSERT_TRUE(saver.RestaurRegion(dst.get()));
        for (int y = 10; y < 15; ++y)
            for (int x = 10; x < 15; ++x)
                ASSERT_EQ(RawPixel(original.get(), x, y), RawPixel(dst.get(), x, y)) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, GfxRegion, ::testing::ValuesIn(AllFormats()), FormatName);

// An 8-bit copy carries the source's palette, so the same indices come back
// even where the palette holds one colour twice.
TEST(GfxRegion8, SaveAndRestoreKeepPaletteIndices)
{
    SurfacePtr surf = MakeSurface(Fmt::P8, 16, 16);
    SDL_Surface* s = surf.get();
    SDL_Color twin = qeltest::PaletteColor(200);
    SDL_SetColors(s, &twin, 201, 1);  // entry 201 now equals entry 200
    for (int i = 0; i < 256; ++i)
        RawSetPixel(s, i % 16, i / 16, (Uint32)i);
    SurfacePtr before = CopySurface(s);

    QEL_RegionSaver saver;
    ASSERT_TRUE(saver.SaveRegion(s, 0, 0, 16, 16));
    ASSERT_TRUE(saver.saved->format->palette);
    for (int i = 0; i < 256; ++i) {
        SDL_Color a = s->format->palette->colors[i], b = saver.saved->format->palette->colors[i];
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << i;
    }
    QEL_FillRect(s, 0, 0, 16, 16, QEL_RGB(0, 0, 0));
    ASSERT_TRUE(saver.RestaurRegion(s));
    EXPECT_EQ(0, CountDiffs(s, before.get()));
}

// Per-pixel alpha bytes come back unchanged, also on the partly clipped path.
TEST(GfxRegion32, AlphaBytesComeBack)
{
    SurfacePtr surf = MakeSurface(Fmt::ARGB32, 8, 8);
    SDL_Surface* s = surf.get();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            RawSetPixel(s, x, y, ((Uint32)(x * 30 + y) << 24) | 0x123456u);
    SurfacePtr before = CopySurface(s);
    QEL_RegionSaver saver;
    ASSERT_TRUE(saver.SaveRegion(s, -2, 3, 6, 6));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            RawSetPixel(s, x, y, 0xFF000000u);
    ASSERT_TRUE(saver.RestaurRegion(s));
    ASSERT_TRUE(saver.RestaurRegion(s));
    for (int y = 3; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(RawPixel(before.get(), x, y), RawPixel(s, x, y)) << x << "," << y;
}

TEST(GfxRegion, DestroyingAnUnusedSaverFreesNothing)
{
    { QEL_RegionSaver unused; }
    QEL_RegionSaver* p = new QEL_RegionSaver;
    EXPECT_FALSE(p->saved);
    delete p;
}
