// The copies the library makes itself instead of going through SDL's blitter
// (region restores, background tiles, glyphs and sprite frames), compared
// with what SDL_BlitSurface gives for the same call: every pixel, the
// rectangle SDL writes back and the result, on every layout, with clipping
// rectangles and positions off the target. Also the saver's reused copy, and
// sprite frames decoded exactly as QEL_SetPixel paints them.
#include <qel/sprite.h>
#include <qel/ui.h>

#include "qeltest_files.h"
#include "qeltest_keyed.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

const int kW = 40, kH = 30;

struct Clip {
    bool set;
    int x, y, w, h;
};
const Clip kClips[] = {
    {false, 0, 0, 0, 0}, {true, 8, 6, 20, 15}, {true, 0, 0, 0, 0}, {true, 35, 25, 10, 10}};

void SetClip(SDL_Surface* s, const Clip& c)
{
    if (!c.set) {
        SDL_SetClipRect(s, NULL);
        return;
    }
    SDL_Rect r = {(Sint16)c.x, (Sint16)c.y, (Uint16)c.w, (Uint16)c.h};
    SDL_SetClipRect(s, &r);
}

::testing::AssertionResult SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    if (a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << "," << a.y << " " << a.w << "x" << a.h
                                         << ") against SDL's (" << b.x << "," << b.y << " " << b.w
                                         << "x" << b.h << ")";
}

// A target with a pattern and a copy of it to run SDL's blit on.
struct Pair {
    SurfacePtr ours, sdl;
    Pair(Fmt f, int w = kW, int h = kH)
    {
        ours = MakeSurface(f, w, h);
        FillPattern(ours.get(), 3);
        sdl = CopySurface(ours.get());
    }
    void ApplyClip(const Clip& c)
    {
        SetClip(ours.get(), c);
        SetClip(sdl.get(), c);
    }
};

// One colour off in the palette: SDL then maps the indices, so the library
// must leave the copy to SDL.
void ChangeOneColour(SDL_Surface* s)
{
    if (!s->format->palette)
        return;
    SDL_Color c = {1, 2, 3, 0};
    SDL_SetColors(s, &c, 5, 1);
}

class Copies : public ::testing::TestWithParam<Fmt> {};

struct Area {
    int x, y, w, h;
};
const Area kAreas[] = {{10, 10, 4, 4},  {-3, -2, 6, 5},  {37, 27, 6, 5},
                       {-5, 10, 50, 2}, {50, 40, 5, 5},  {0, 0, kW, kH},
                       {-40, 3, 41, 1}, {3, -29, 1, 30}, {20, 0, 1, kH}};

TEST_P(Copies, RestoreIsSdlsBlit)
{
    for (int otherPalette = 0; otherPalette < 2; ++otherPalette)
        for (const Area& a : kAreas)
            for (const Clip& c : kClips) {
                SCOPED_TRACE(testing::Message() << a.x << "," << a.y << " " << a.w << "x" << a.h
                                                << " clip " << c.set << " " << c.x << "," << c.y
                                                << " palette " << otherPalette);
                SurfacePtr src = MakeSurface(GetParam(), kW, kH);
                FillPattern(src.get(), 1);
                QEL_RegionSaver saver;
                ASSERT_TRUE(saver.SaveRegion(src.get(), a.x, a.y, a.w, a.h));
                Pair p(GetParam());
                if (otherPalette) {
                    ChangeOneColour(p.ours.get());
                    ChangeOneColour(p.sdl.get());
                }
                p.ApplyClip(c);
                SDL_Rect from = {0, 0, (Uint16)saver.saved->w, (Uint16)saver.saved->h};
                SDL_Rect to = saver.savedRect;
                const int sdl = SDL_BlitSurface(saver.saved, &from, p.sdl.get(), &to);
                EXPECT_EQ(sdl == 0, saver.RestaurRegion(p.ours.get()));
                EXPECT_EQ(0, CountDiffs(p.ours.get(), p.sdl.get()));
                EXPECT_TRUE(SameRect(saver.rect, to));
            }
}

// The tiles of DrawBackground, against the tiling done with SDL_BlitSurface,
// for a tile of the target's layout and for tiles SDL has to convert, key
// or blend.
TEST_P(Copies, BackgroundTilesAreSdlsBlits)
{
    const Area areas[] = {{0, 0, kW, kH}, {3, 2, 20, 11}, {-4, -3, 15, 12},
                          {30, 20, 40, 40}, {0, 0, 0, 5}, {-20, -20, 10, 10}};
    enum { SAME, KEYED, TRANSLUCENT, OTHER_LAYOUT };
    for (int tileKind = SAME; tileKind <= OTHER_LAYOUT; ++tileKind)
        for (const Area& a : areas)
            for (const Clip& c : kClips) {
                SCOPED_TRACE(testing::Message() << "tile " << tileKind << " area " << a.x << ","
                                                << a.y << " " << a.w << "x" << a.h << " clip "
                                                << c.set << " " << c.x << "," << c.y);
                SurfacePtr tile =
                    MakeSurface(tileKind == OTHER_LAYOUT ? (GetParam() == Fmt::XRGB32 ? Fmt::RGB565
                                                                                      : Fmt::XRGB32)
                                                         : GetParam(),
                                7, 5);
                FillPattern(tile.get(), 9);
                if (tileKind == KEYED) {
                    FillRawBits(tile.get());
                    SDL_SetColorKey(tile.get(), SDL_SRCCOLORKEY, RawPixel(tile.get(), 2, 1));
                }
                if (tileKind == TRANSLUCENT)
                    SDL_SetAlpha(tile.get(), SDL_SRCALPHA, 100);
                Pair p(GetParam());
                p.ApplyClip(c);
                CUITheme theme;
                theme.background = tile.get();
                SDL_Rect area = {(Sint16)a.x, (Sint16)a.y, (Uint16)a.w, (Uint16)a.h};
                theme.DrawBackground(p.ours.get(), &area);
                // The tiling itself, one SDL_BlitSurface per tile.
                for (int tx = (a.x / 7) * 7; tx < a.x + a.w; tx += 7)
                    for (int ty = (a.y / 5) * 5; ty < a.y + a.h; ty += 5) {
                        const int sx = a.x - tx > 0 ? a.x - tx : 0, sy = a.y - ty > 0 ? a.y - ty : 0;
                        const int sw = (a.x + a.w - tx < 7 ? a.x + a.w - tx : 7) - sx;
                        const int sh = (a.y + a.h - ty < 5 ? a.y + a.h - ty : 5) - sy;
                        if (sw <= 0 || sh <= 0)
                            continue;
                        SDL_Rect from = {(Sint16)sx, (Sint16)sy, (Uint16)sw, (Uint16)sh};
                        SDL_Rect to = {(Sint16)(tx + sx), (Sint16)(ty + sy), (Uint16)sw, (Uint16)sh};
                        SDL_BlitSurface(tile.get(), &from, p.sdl.get(), &to);
                    }
                EXPECT_EQ(0, CountDiffs(p.ours.get(), p.sdl.get()));
            }
}

// A sprite file of frames of every width from 1 to 20 (and 33), 3 rows each,
// mixing transparent runs and literal runs of many colours, magenta
// literals among them.
std::string GlyphFile(std::vector<int>* widths)
{
    std::vector<SpriteBlock> blocks;
    Uint32 state = 12345;
    for (int w = 1; w <= 21; ++w) {
        const int width = w == 21 ? 33 : w;
        widths->push_back(width);
        std::vector<Words> rows;
        for (int y = 0; y < 3; ++y) {
            Words row;
            for (int x = 0; x < width;) {
                state = state * 1664525u + 1013904223u;
                const int n = 1 + (int)((state >> 28) % 4);
                if ((state >> 8) & 1) {
                    row.push_back(Clear(n));
                } else {
                    row.push_back((Uint32)n);
                    for (int i = 0; i < n; ++i) {
                        state = state * 1664525u + 1013904223u;
                        row.push_back((state >> 20) % 5 == 0 ? Px(255, 0, 255) : state >> 8);
                    }
                }
                x += n;
            }
            rows.push_back(row);
        }
        blocks.push_back(SpriteBlock(width, 3, rows));
    }
    return SpriteFile(blocks);
}

// Every frame drawn whole and cut, at places on and off the target, with
// clipping rectangles: the pixels SDL's blit of the frame surface gives, and
// the frame's flags as the display calls leave them. Where SDL's keyed blit
// is wrong on wide rows, frames 16 pixels or wider are compared with the
// per-pixel copy instead (narrower ones with SDL still).
TEST_P(Copies, GlyphsAreSdlsBlits)
{
    TempDir dir;
    std::vector<int> widths;
    dir.File("g.spr", GlyphFile(&widths));
    SurfacePtr probe = MakeSurface(GetParam(), 1, 1);
    QEL_Sprite sprite;
    ASSERT_TRUE(sprite.Load("g.spr", probe->format));
    // The library leaves keyed copies of layouts with an alpha channel to
    // SDL: there its glyphs are SDL's result, right or wrong.
    const bool leftToSdl = probe->format->Amask != 0;
    const bool sdlRightOnWideRows = SdlKeyedBlitIsRightOnWideRows(GetParam());
    const bool sdlRight = sdlRightOnWideRows || leftToSdl;
    if (!sdlRightOnWideRows) {
        std::printf("note: SDL's colour-keyed blit is wrong on rows of 16 pixels or more on this "
                    "machine and layout; %s\n",
                    leftToSdl ? "the library leaves this layout to SDL, so SDL is the reference"
                              : "frames that wide are compared with a per-pixel copy");
        std::fflush(stdout);
    }
    struct Place {
        int x, y;
    };
    const Place places[] = {{5, 5}, {-3, 2}, {kW - 4, kH - 2}, {2, -2}, {-40, 0}, {30, 7}};
    for (unsigned f = 0; f < sprite.count; ++f)
        for (const Place& at : places)
            for (const Clip& c : kClips)
                for (int cut = 0; cut < 2; ++cut) {
                    SCOPED_TRACE(testing::Message() << "width " << widths[f] << " at " << at.x
                                                    << "," << at.y << " clip " << c.set << " "
                                                    << c.x << "," << c.y << " cut " << cut);
                    Pair p(GetParam());
                    p.ApplyClip(c);
                    SDL_Surface* frame = sprite.GetFrameSurface((int)f);
                    SDL_Rect part = {0, 0, (Uint16)(frame->w > 2 ? frame->w - 2 : 1), 2};
                    SDL_Rect to = {(Sint16)at.x, (Sint16)at.y, 0, 0};
                    SDL_SetAlpha(frame, 0, 0);
                    const int sdl = SDL_BlitSurface(frame, cut ? &part : NULL, p.sdl.get(), &to);
                    const Uint32 flags = frame->flags;
                    const bool ours =
                        cut ? sprite.DisplayClipped(p.ours.get(), (short)at.x, (short)at.y, part.w,
                                                    part.h, f)
                            : sprite.Display(p.ours.get(), (short)at.x, (short)at.y, f);
                    EXPECT_EQ(sdl == 0, ours);
                    if (sdlRight || widths[f] < 16) {
                        EXPECT_EQ(0, CountDiffs(p.ours.get(), p.sdl.get()));
                    } else {
                        Pair ref(GetParam());
                        ref.ApplyClip(c);
                        KeyedBlitByPixel(frame, cut ? &part : NULL, ref.sdl.get(), at.x, at.y);
                        EXPECT_EQ(0, CountDiffs(p.ours.get(), ref.sdl.get()));
                    }
                    EXPECT_EQ(flags, frame->flags);
                }
    // Translucent, then opaque again: the flags follow the calls as before.
    SDL_Surface* frame = sprite.GetFrameSurface(5);
    Pair p(GetParam());
    sprite.DisplayAlpha(p.ours.get(), 3, 3, 5, 128);
    if (!frame->format->Amask) {
        EXPECT_TRUE(frame->flags & SDL_SRCALPHA);
    }
    sprite.Display(p.ours.get(), 3, 3, 5);
    EXPECT_FALSE(frame->flags & (SDL_SRCALPHA | SDL_RLEACCEL | SDL_RLEACCELOK));
    EXPECT_TRUE(frame->flags & SDL_SRCCOLORKEY);
    sprite.FreeFrames();
}

// A second save of the same size reuses the copy; it must hold what a fresh
// copy would: the cleared part where the area leaves the surface, the new
// palette, and no colour key a caller put on the old copy.
TEST_P(Copies, AReusedCopyIsAFreshCopy)
{
    SurfacePtr src = MakeSurface(GetParam(), kW, kH);
    FillPattern(src.get(), 4);
    const Area second[] = {{-2, -1, 6, 5}, {36, 27, 6, 5}, {10, 10, 6, 5}};
    for (const Area& a : second) {
        SCOPED_TRACE(testing::Message() << a.x << "," << a.y);
        QEL_RegionSaver reused, fresh;
        ASSERT_TRUE(reused.SaveRegion(src.get(), 5, 5, a.w, a.h));
        ChangeOneColour(src.get());
        ASSERT_TRUE(reused.SaveRegion(src.get(), a.x, a.y, a.w, a.h));
        ASSERT_TRUE(fresh.SaveRegion(src.get(), a.x, a.y, a.w, a.h));
        EXPECT_EQ(0, CountDiffs(reused.saved, fresh.saved));
        if (fresh.saved->format->palette)
            for (int i = 0; i < 256; ++i) {
                const SDL_Color x = fresh.saved->format->palette->colors[i];
                const SDL_Color y = reused.saved->format->palette->colors[i];
                ASSERT_TRUE(x.r == y.r && x.g == y.g && x.b == y.b) << i;
            }
        // A key put on the copy by a caller goes with the next save.
        SDL_SetColorKey(reused.saved, SDL_SRCCOLORKEY, 0);
        ASSERT_TRUE(reused.SaveRegion(src.get(), a.x, a.y, a.w, a.h));
        EXPECT_EQ(fresh.saved->flags, reused.saved->flags);
        EXPECT_EQ(0, CountDiffs(reused.saved, fresh.saved));
    }
}

// Frames decoded from a file of many colours hold exactly what QEL_SetPixel
// paints for each pixel (the nearest palette entry on 8 bits).
TEST_P(Copies, DecodedFramesAreWhatSetPixelPaints)
{
    TempDir dir;
    std::vector<SpriteBlock> blocks;
    std::vector<std::vector<SDL_Color> > pictures;
    Uint32 state = 99;
    for (int k = 0; k < 3; ++k) {
        const int w = 9 + 13 * k, h = 4 + k;
        std::vector<Words> rows;
        std::vector<SDL_Color> picture;
        for (int y = 0; y < h; ++y) {
            Words row;
            for (int x = 0; x < w; ++x) {
                state = state * 1664525u + 1013904223u;
                // Few colours in frame 0 (the cache hits), many in the others.
                Uint32 v = k == 0 ? (state >> 29) * 0x00203040u : state >> 8;
                if ((state & 0xF00) == 0)
                    v = Px(255, 0, 255);
                SDL_Color c = {(Uint8)(v >> 16), (Uint8)(v >> 8), (Uint8)v, 0};
                picture.push_back(c);
                row.push_back(1);
                row.push_back(v);
            }
            rows.push_back(row);
        }
        blocks.push_back(SpriteBlock(w, h, rows));
        pictures.push_back(picture);
    }
    dir.File("p.spr", SpriteFile(blocks));
    SurfacePtr probe = MakeSurface(GetParam(), 1, 1);
    QEL_Sprite sprite;
    ASSERT_TRUE(sprite.Load("p.spr", probe->format));
    ASSERT_EQ(3, sprite.GetNbFrames());
    for (int k = 0; k < 3; ++k) {
        SDL_Surface* frame = sprite.GetFrameSurface(k);
        SurfacePtr want = CopySurface(frame);
        for (int y = 0; y < frame->h; ++y)
            for (int x = 0; x < frame->w; ++x) {
                const SDL_Color& c = pictures[k][y * frame->w + x];
                QEL_SetPixel(want.get(), (short)x, (short)y, c.r, c.g, c.b);
            }
        EXPECT_EQ(0, CountDiffs(frame, want.get())) << "frame " << k;
    }
    sprite.FreeFrames();
}

INSTANTIATE_TEST_SUITE_P(Formats, Copies, ::testing::ValuesIn(AllFormats()), FormatName);

} // namespace
