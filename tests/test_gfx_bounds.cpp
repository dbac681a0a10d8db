// Every primitive stays inside the surface's pixels, whatever it is asked to
// draw, and leaves alone a surface whose pixel size it does not know.
#include <qel/gfx.h>

#include "qeltest.h"

#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// A surface whose pixels sit between two inaccessible pages, with rows packed
// without padding: any read or write before the first or after the last pixel
// byte faults at once.
class GuardedSurface {
public:
    GuardedSurface(Fmt f, int w, int h)
    {
        const FormatInfo& i = Info(f);
        const size_t page = (size_t)sysconf(_SC_PAGESIZE);
        // Rows are packed tight, so a 24-bit row of 13 pixels takes 39 bytes, where a surface
        // allocated by SDL would round it up to 40. Without padding, a span that runs past a row's
        // end lands on real pixels or on the guard page, not in spare bytes.
        const int pitch = w * (i.bits / 8);
        bytes_ = (size_t)pitch * h;
        // Protection works on whole pages, so the pixel bytes are rounded up to a page multiple. A
        // 13 x 7 surface at 32 bits needs 364 bytes, which becomes 4096 with pages of that size.
        size_t body = (bytes_ + page - 1) / page * page;
        total_ = body + 2 * page;
        base_ = (Uint8*)mmap(0, total_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // MAP_FAILED is not null; storing 0 instead lets the destructor skip munmap. get() then
        // stays null, which the test asserts on before drawing.
        if (base_ == MAP_FAILED) {
            base_ = 0;
            return;
        }
        mprotect(base_, page, PROT_NONE);
        mprotect(base_ + page + body, page, PROT_NONE);
        // The last pixel byte ends right at the upper guard page.
        Uint8* pixels = base_ + page + body - bytes_;
        // SDL neither copies nor owns pixels passed in this way, so freeing the surface leaves the
        // mapping to be released separately.
        s_ = SDL_CreateRGBSurfaceFrom(pixels, w, h, i.bits, pitch, i.rmask, i.gmask, i.bmask,
                                      i.amask);
        if (s_ && i.bits == 8) {
            SDL_Color colors[256];
            for (int k = 0; k < 256; ++k)
                colors[k] = PaletteColor(k);
            SDL_SetColors(s_, colors, 0, 256);
        }
        if (s_)
            FillPattern(s_);
    }
    ~GuardedSurface()
    {
        // The surface goes first, so it never points at memory that is already unmapped.
        if (s_)
            SDL_FreeSurface(s_);
        if (base_)
            munmap(base_, total_);
    }
    // Still owned by this object; null when the mapping or the surface could not be made.
    SDL_Surface* get() const { return s_; }

private:
    // Start of the whole mapping, lower guard page included, as munmap needs it; the first pixel
    // lies further up.
    Uint8* base_ = 0;
    size_t total_ = 0, bytes_ = 0;
    SDL_Surface* s_ = 0;
};

// One named group of calls; the name goes into the trace of a failed check.
struct Draw {
    std::string name;
    std::function<void(SDL_Surface*)> run;
};

const QEL_RGBA kWhite = QEL_RGB(255, 255, 255, 0);
const QEL_RGBA kHalf = QEL_RGB(200, 100, 50, 128);

// Calls that reach over every edge and corner of a W x H surface.
std::vector<Draw> EdgeDraws(int W, int H)
{
    std::vector<Draw> d;
    // The drawing lambdas capture W, H and k by value because they run after this function has
    // returned.
    auto add = [&](const std::string& n, std::function<void(SDL_Surface*)> f) {
        d.push_back(Draw{n, f});
    };
    // The shift k moves the shapes from just inside an edge to just beyond it. With W = 13, W - 1
    // + k runs from 10 to 14, and columns 13 and 14 are outside.
    for (int k = -2; k <= 2; ++k) {
        std::string at = std::to_string(k);
        add("pixels at corners " + at, [=](SDL_Surface* s) {
            const int xs[] = {k, W - 1 + k}, ys[] = {k, H - 1 + k};
            for (int x : xs)
                for (int y : ys) {
                    QEL_SetPixel(s, (short)x, (short)y, 1, 2, 3);
                    QEL_SetPixelAlpha(s, (short)x, (short)y, 1, 2, 3, 100);
                    Uint8 r, g, b;
                    // The colour read is thrown away: outside the surface only the memory access
                    // matters.
                    QEL_GetPixel(s, (short)x, (short)y, &r, &g, &b);
                }
        });
        add("spans along the edges " + at, [=](SDL_Surface* s) {
            QEL_HorzLine(s, (short)(W - 3 + k), (short)(H - 1), 10, kWhite);
            QEL_HorzLine(s, (short)(2 + k), 0, -10, kWhite);
            QEL_VertLine(s, (short)(W - 1), (short)(H - 3 + k), 10, kWhite);
            QEL_VertLine(s, 0, (short)(2 + k), -10, kWhite);
            QEL_HorzLineShade(s, (short)(W - 3 + k), (short)(H - 1), 10, kWhite, kHalf);
            QEL_VertLineShade(s, (short)(W - 1), (short)(H - 3 + k), 10, kWhite, kHalf);
            QEL_HorzLineShade(s, (short)(2 + k), 0, -10, kWhite, kHalf);
            QEL_VertLineShade(s, 0, (short)(2 + k), -10, kWhite, kHalf);
        });
        add("rectangles over the edges " + at, [=](SDL_Surface* s) {
            // This outline misses the surface for every k: with W = 13 and k = -2 it spans columns
            // -5 to 13, one past the last column.
            QEL_Rect(s, -3 + k, -3 + k, W + 6, H + 6, kWhite);
            QEL_Rect(s, W - 2 + k, H - 2 + k, 5, 5, kWhite);
            QEL_RectShade(s, -1 + k, -1 + k, W + 2, H + 2, kWhite, kHalf, kWhite);
            QEL_RectShade(s, W - 2 + k, H - 2 + k, 5, 5, kWhite, kHalf, kWhite);
            QEL_FillRectAlpha(s, W - 3 + k, H - 3 + k, 10, 10, kHalf);
            QEL_FillRectAlpha(s, -5 + k, -5 + k, 8, 8, kHalf);
            QEL_FillRectAlpha(s, -5, -5, W + 10, H + 10, kHalf);
        });
        add("lines through the corners " + at, [=](SDL_Surface* s) {
            QEL_Line(s, -5 + k, -5, W + 5, H + 5 + k, kWhite);
            QEL_Line(s, W + 5, -5 + k, -5, H + 5, kWhite);
            QEL_Line(s, W - 3, H - 3, W + 3 + k, H + 10, kWhite);
            QEL_Line(s, W - 3, H - 3, W + 10, H + 3 + k, kWhite);
            QEL_Line(s, 2, 2, -3 + k, -10, kWhite);
            QEL_Line(s, 2, 2, -10, -3 + k, kWhite);
            // For k = 0 this runs along the bottom row; for k = 1 it starts there and ends one row
            // below the surface.
            QEL_Line(s, 0, H - 1, W - 1, H - 1 + k, kWhite);
            QEL_Line(s, W - 1, 0, W - 1 + k, H - 1, kWhite);
        });
    }
    add("far-away line end points", [=](SDL_Surface* s) {
        // The x distance is 4000000000, more than a 32-bit int holds, yet the line crosses the
        // surface from (0, 0) to (12, 6).
        QEL_Line(s, -2000000000, -1000000000, 2000000000, 1000000000, kWhite);
        QEL_Line(s, -100000, 3, 100000, H - 3, kWhite);
        QEL_Line(s, 3, -100000, W - 3, 100000, kWhite);
    });
    add("double-size blit at the last place it fits", [=](SDL_Surface* s) {
        SurfacePtr src = MakeSurface(Fmt::XRGB32, 3, 2);
        FillPattern(src.get());
        // Doubled, the 3 x 2 source covers 6 x 4 pixels; at (7, 3) on a 13 x 7 surface it ends
        // exactly on the last pixel. The next two calls go one column and one row too far.
        QEL_DoubleSizeBlit(src.get(), s, W - 6, H - 4);
        QEL_DoubleSizeBlit(src.get(), s, W - 5, H - 4);
        QEL_DoubleSizeBlit(src.get(), s, W - 6, H - 3);
    });
    add("region saver across the edges", [=](SDL_Surface* s) {
        QEL_RegionSaver saver;
        saver.SaveRegion(s, W - 2, H - 2, 5, 5);
        saver.RestaurRegion(s);
        saver.SaveRegion(s, -3, -3, 5, 5);
        saver.RestaurRegion(s);
        // Restores a second time with no new save in between.
        saver.RestaurRegion(s);
    });
    return d;
}

} // namespace

class GfxBounds : public ::testing::TestWithParam<Fmt> {};

TEST_P(GfxBounds, NothingReachesBeyondThePixels)
{
    // Odd widths leave the rows unpadded for every pixel size.
    GuardedSurface g(GetParam(), 13, 7);
    ASSERT_TRUE(g.get());
    for (const Draw& d : EdgeDraws(13, 7)) {
        SCOPED_TRACE(d.name);
        // There is no expectation here: a stray access to a guard page kills the program, so
        // returning is the pass. The draws share one surface, each starting from what the last one
        // left.
        d.run(g.get());
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, GfxBounds, ::testing::ValuesIn(AllFormats()), FormatName);

// A format that claims 0 or 5 bytes per pixel: every primitive that writes
// pixels itself must leave the bytes alone and the outputs untouched.
TEST(GfxUnsupported, PixelSizesOtherThanOneToFourAreLeftAlone)
{
    for (int bpp : {0, 5}) {
        SCOPED_TRACE(bpp);
        SurfacePtr real = MakeSurface(Fmt::XRGB32, 20, 10);
        FillPattern(real.get());
        SurfacePtr before = CopySurface(real.get());
        // Format and surface are shallow copies, so the fake shares its pixel memory with the real
        // surface and a stray write shows up there. Only the real one is freed.
        SDL_PixelFormat fmt = *real->format;
        fmt.BytesPerPixel = (Uint8)bpp;
        SDL_Surface fake = *real;
        fake.format = &fmt;
        SDL_Surface* s = &fake;

        QEL_SetPixel(s, 1, 1, 255, 255, 255);
        QEL_SetPixelAlpha(s, 1, 1, 255, 255, 255, 0);
        // Three different start values, so an output that is written or swapped is noticed.
        Uint8 r = 7, g = 8, b = 9;
        QEL_GetPixel(s, 1, 1, &r, &g, &b);
        EXPECT_EQ(7, r);
        EXPECT_EQ(8, g);
        EXPECT_EQ(9, b);
        QEL_HorzLine(s, 0, 2, 10, kWhite);
        QEL_VertLine(s, 2, 0, 10, kWhite);
        QEL_Line(s, 0, 0, 15, 7, kWhite);
        QEL_Rect(s, 1, 1, 5, 5, kWhite);
        QEL_FillRectAlpha(s, 0, 0, 20, 10, kHalf);
        QEL_HorzLineShade(s, 0, 3, 10, kWhite, kHalf);
        QEL_VertLineShade(s, 3, 0, 10, kWhite, kHalf);
        QEL_RectShade(s, 1, 1, 8, 8, kWhite, kHalf, kWhite);
        // The source has a supported format, leaving the destination's pixel size as the only
        // reason not to draw.
        SurfacePtr src = MakeSurface(Fmt::XRGB32, 2, 2);
        FillRaw(src.get(), 10, 20, 30);
        QEL_DoubleSizeBlit(src.get(), s, 0, 0);
        EXPECT_EQ(0, CountDiffs(real.get(), before.get()));
    }
}
