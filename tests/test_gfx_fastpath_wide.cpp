// The forms chosen on machines with wider vectors against the forms they
// stand in for: keyed copies of every width against SDL_BlitSurface, the
// 16-bit table fill against the narrow forms and the fill followed by the
// save, text lines against QEL_DisplayText. Every layout, odd widths,
// rectangles across the clipping edges.
#include <qel/gfx.h>
#include <qel/sprite.h>

#include "../gfx/internal.h"
#include "../ui/internal.h"
#include "qeltest.h"
#include "qeltest_keyed.h"

#include <cstdio>

#include <random>
#include <string>

using namespace qeltest;

namespace {

// A source of w x h raw values, about half of them the key.
SurfacePtr KeyedSource(Fmt f, int w, int h, std::mt19937& rng)
{
    SurfacePtr s = MakeSurface(f, w, h);
    const int bpp = s->format->BytesPerPixel;
    const Uint32 all = bpp == 4 ? 0xFFFFFFFFu : (1u << (8 * bpp)) - 1;
    const Uint32 key = SDL_MapRGB(s->format, 255, 0, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            RawSetPixel(s.get(), x, y, rng() % 2 ? key : (Uint32)rng() & all);
    SDL_SetColorKey(s.get(), SDL_SRCCOLORKEY, key);
    return s;
}

} // namespace

class GfxFastPathWide : public ::testing::TestWithParam<Fmt> {};

// Every form of the keyed copies (down to the one without vectors, whatever
// the machine would pick) against SDL's blit.
TEST_P(GfxFastPathWide, KeyedCopiesOfEveryWidthAreSdlsBlits)
{
    const int widths[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 70};
    const int places[][2] = {{0, 0}, {-5, 1}, {90 - 20, 2}, {3, -2}, {40, 9}};
    const qel_simd::Form forms[] = {qel_simd::FORM_PLAIN, qel_simd::FORM_SSE2, qel_simd::FORM_AVX2,
                                    qel_simd::FORM_AVX512};
    const char* const names[] = {"plain", "SSE2", "AVX2", "AVX-512"};
    // Where SDL's keyed blit is wrong on wide rows, rows of 16 pixels or more
    // are compared with a per-pixel copy; layouts with an alpha channel are
    // left to SDL by the library, so SDL stays their reference.
    SurfacePtr probe = MakeSurface(GetParam(), 1, 1);
    const bool sdlRight = SdlKeyedBlitIsRightOnWideRows(GetParam()) || probe->format->Amask != 0;
    if (!sdlRight) {
        std::printf("note: SDL's colour-keyed blit is wrong on rows of 16 pixels or more on this "
                    "machine and layout; those are compared with a per-pixel copy\n");
        std::fflush(stdout);
    }
    for (qel_simd::Form form : forms) {
        std::mt19937 rng(11);
        for (int w : widths)
            for (const auto& at : places) {
                SurfacePtr src = KeyedSource(GetParam(), w, 4, rng);
                SurfacePtr ours = MakeSurface(GetParam(), 90, 12);
                FillPattern(ours.get(), 4);
                SurfacePtr sdl = CopySurface(ours.get());
                // A clipping rectangle cutting the middle of the wider rows.
                SDL_Rect clip = {2, 0, 80, 11};
                SDL_SetClipRect(ours.get(), &clip);
                SDL_SetClipRect(sdl.get(), &clip);
                SDL_Rect a = {(Sint16)at[0], (Sint16)at[1], 0, 0}, b = a;
                if (sdlRight || w < 16) {
                    EXPECT_EQ(SDL_BlitSurface(src.get(), NULL, sdl.get(), &b),
                              qel_blit::Blit(src.get(), NULL, ours.get(), &a, form));
                    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h)
                        << "width " << w;
                } else {
                    KeyedBlitByPixel(src.get(), NULL, sdl.get(), at[0], at[1]);
                    EXPECT_EQ(0, qel_blit::Blit(src.get(), NULL, ours.get(), &a, form));
                }
                EXPECT_EQ(0, CountDiffs(ours.get(), sdl.get()))
                    << names[form] << " form, width " << w << " at " << at[0];
            }
    }
}

// The table fill on whole areas (which take it where it applies) against
// the narrow forms, and the fill that saves against the fill then the save.
TEST_P(GfxFastPathWide, TableFillIsTheNarrowFillAndSavesWhatItDrew)
{
    std::mt19937 rng(12);
    const int rects[][4] = {{0, 0, 301, 37}, {1, 3, 255, 33}, {-7, -2, 311, 50}, {2, 1, 290, 31},
                            {5, 4, 33, 34},  {9, 0, 64, 40}};
    for (const auto& r : rects) {
        SurfacePtr wide = MakeSurface(GetParam(), 301, 40);
        FillPattern(wide.get(), 5);
        SurfacePtr narrow = CopySurface(wide.get()), saved = CopySurface(wide.get());
        const QEL_RGBA c = {(Uint8)rng(), (Uint8)rng(), (Uint8)rng(), (Uint8)rng()};
        qel_fill::FillRectAlpha(wide.get(), r[0], r[1], r[2], r[3], c, true);
        qel_fill::FillRectAlpha(narrow.get(), r[0], r[1], r[2], r[3], c, false);
        const std::string what = std::to_string(r[0]) + "," + std::to_string(r[1]) + " " +
                                 std::to_string(r[2]) + "x" + std::to_string(r[3]);
        EXPECT_EQ(0, CountDiffs(wide.get(), narrow.get())) << what;
        // Every narrower form, each from the same start.
        for (qel_simd::Form form : {qel_simd::FORM_PLAIN, qel_simd::FORM_SSE2, qel_simd::FORM_AVX2}) {
            SurfacePtr other = CopySurface(saved.get());
            qel_fill::FillRectAlpha(other.get(), r[0], r[1], r[2], r[3], c, form);
            EXPECT_EQ(0, CountDiffs(wide.get(), other.get())) << what << ", form " << form;
        }
        // Twice: the second save reuses the copy, in one pass.
        QEL_RegionSaver one, two;
        for (int round = 0; round < 2; ++round) {
            SurfacePtr before = CopySurface(saved.get());
            qel_fill::FillRectAlphaSaved(saved.get(), r[0], r[1], r[2], r[3], c, &one);
            QEL_FillRectAlpha(before.get(), r[0], r[1], r[2], r[3], c);
            two.SaveRegion(before.get(), r[0], r[1], r[2], r[3]);
            EXPECT_EQ(0, CountDiffs(saved.get(), before.get())) << what;
            ASSERT_EQ(!one.saved, !two.saved) << what;
            if (one.saved) {
                EXPECT_EQ(0, CountDiffs(one.saved, two.saved)) << what;
            }
        }
    }
}

// Lines of text drawn in one walk give QEL_DisplayText's pixels, also where
// the clipping rectangle cuts glyphs and where a glyph's surface has alpha.
TEST_P(GfxFastPathWide, TextLinesAreDisplayText)
{
    SurfacePtr probe = MakeSurface(GetParam(), 1, 1);
    QEL_Sprite font;
    ASSERT_TRUE(QEL_LoadDefaultFont(&font, probe->format));
    const char* text = "Pack my box with five dozen liquor jugs! 0123456789 ~{|}";
    const int places[][2] = {{0, 2}, {-9, -6}, {7, 20}, {150, 5}};
    for (int alpha = 0; alpha < 2; ++alpha) {
        if (alpha)
            SDL_SetAlpha(font.GetFrameSurface('o' - 32), SDL_SRCALPHA, 100);
        for (const auto& at : places) {
            SurfacePtr ours = MakeSurface(GetParam(), 200, 30);
            FillPattern(ours.get(), 6);
            SurfacePtr ref = CopySurface(ours.get());
            SDL_Rect clip = {3, 4, 190, 19};
            SDL_SetClipRect(ours.get(), &clip);
            SDL_SetClipRect(ref.get(), &clip);
            qel_ui::DrawTextN(ours.get(), &font, at[0], at[1], text, 100);
            QEL_DisplayText(ref.get(), &font, at[0], at[1], text);
            EXPECT_EQ(0, CountDiffs(ours.get(), ref.get())) << at[0] << "," << at[1];
            // The next draws find the frames as Display leaves them.
            if (alpha)
                SDL_SetAlpha(font.GetFrameSurface('o' - 32), SDL_SRCALPHA, 100);
        }
    }
    font.FreeFrames();
}

INSTANTIATE_TEST_SUITE_P(Formats, GfxFastPathWide, ::testing::ValuesIn(AllFormats()), FormatName);
