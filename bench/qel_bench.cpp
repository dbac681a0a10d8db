// Speed of the drawing primitives next to SDL_gfx, SDL_FillRect and their
// own per-pixel forms (one SDL_GetRGB / SDL_MapRGB per pixel), on software
// surfaces of 16 and 32 bits (the fills also on 15 and 24 bits). Rates are
// pixels per second ("items"); after the runs a table gives the ratios that
// matter.
#include <qel/gfx.h>
#include <qel/sprite.h>

#include <SDL_gfxPrimitives.h>
#include <benchmark/benchmark.h>

#include "bench_run.h"

#include <stdio.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Translucency of the fills: the weight the old pixel keeps. SDL_gfx's alpha
// has the opposite sense (255 opaque), so it gets 255 minus this.
const int kTranslucency = 96;
// With a translucency of 96 the old pixel weighs 96 and this colour 159: red 200 over the
// background's 30 gives (30 * 96 + 200 * 159) >> 8 = 135 in PerPixelFillAlpha.
const QEL_RGBA kFace = QEL_RGB(200, 120, 40, kTranslucency);
// Frames run from kLight at the top left through kMid to kDark at the bottom right; the row and
// column spans go straight from kLight to kDark, and the plain lines take kMid.
const QEL_RGBA kLight = QEL_RGB(250, 250, 240), kMid = QEL_RGB(160, 150, 140),
               kDark = QEL_RGB(40, 30, 20);

// A pixel format under test, given by its channel masks. The name goes into the benchmark names
// and is the key of FixedScreen's surfaces, so two layouts must not share one.
struct Layout {
    const char* name;
    int bits;
    Uint32 r, g, b;
    bool fillsOnly;  // measured for the translucent fill alone
};
// The 32-bit layout has to stay first, because the text and font cases take kLayouts[0]. The
// 15-bit one is a 16-bit surface with 5-5-5 masks, so its bits field equals that of the 5-6-5
// layout and the masks tell them apart.
const Layout kLayouts[] = {
    {"32bit", 32, 0xFF0000, 0x00FF00, 0x0000FF, false},
    {"16bit", 16, 0xF800, 0x07E0, 0x001F, false},
    {"24bit", 24, 0xFF0000, 0x00FF00, 0x0000FF, true},
    {"15bit", 16, 0x7C00, 0x03E0, 0x001F, true},
};

// The whole screen, a typical widget face and a small mark.
struct Area {
    const char* name;
    int x, y, w, h;
};
// The areas must lie wholly on the 640 x 480 surface, since the per-pixel forms and the memcpy
// reference do no clipping. The face starts at the odd column 201, which at 16 bits is byte 402 of
// the row, off a 4-byte boundary. Table recognises the whole screen by its width of 640.
const Area kAreas[] = {{"640x480", 0, 0, 640, 480}, {"120x28", 201, 150, 120, 28}, {"8x8", 300, 200, 8, 8}};

// Ends the program when the surface cannot be made, so callers use the result without a test. The
// caller owns the surface.
SDL_Surface* MakeScreen(const Layout& l)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, l.bits, l.r, l.g, l.b, 0);
    if (!s) {
        fprintf(stderr, "cannot create a %s surface\n", l.name);
        exit(1);
    }
    SDL_FillRect(s, 0, SDL_MapRGB(s->format, 30, 90, 150));
    return s;
}

// The surfaces every case of a layout draws on (which 0) and copies from
// (which 1, the memcpy reference's source): made once for the whole run and
// kept, so that no case meets fresh pages or surfaces placed by what ran
// before it. Each case starts on the background colour.
SDL_Surface* FixedScreen(const Layout& l, int which)
{
    // Lives until the program ends; the cases borrow these surfaces and must not free them.
    static std::map<std::string, SDL_Surface*> screens;
    // A reference into the map: the first use of a key inserts a null pointer, and the surface
    // made below is stored through it for later calls.
    SDL_Surface*& s = screens[std::string(l.name) + (which ? "/from" : "/to")];
    if (!s)
        s = MakeScreen(l);
    // Done on each call, not just for a new surface, because the case before has drawn on it. Run
    // calls this before the timed loop, so the fill costs the measurement nothing.
    SDL_FillRect(s, 0, SDL_MapRGB(s->format, 30, 90, 150));
    return s;
}

// ---- the per-pixel forms ----

void PerPixelFillAlpha(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c)
{
    // Blends each channel as (old * a + new * (255 - a)) >> 8. The new colour's products are the
    // same for the whole area and are worked out once. The weights add up to 255 while the shift
    // divides by 256, so the largest sum, 255 * 255 = 65025, gives 254 and a result always fits a
    // byte.
    SDL_PixelFormat* f = s->format;
    const int a = c.a, pr = c.r * (255 - a), pg = c.g * (255 - a), pb = c.b * (255 - a);
    for (int row = y + h - 1; row >= y; --row) {
        Uint8* p = qel_pixel::Address(s, x, row);
        for (int i = 0; i < w; ++i, p += f->BytesPerPixel) {
            Uint8 r, g, b;
            qel_pixel::LoadRGB(p, f, &r, &g, &b);
            qel_pixel::StoreRGB(p, f, (Uint8)((r * a + pr) >> 8), (Uint8)((g * a + pg) >> 8),
                                (Uint8)((b * a + pb) >> 8));
        }
    }
}

// A shaded span of n pixels from p, stride bytes apart, wholly on the surface.
void PerPixelShade(Uint8* p, int stride, int n, SDL_PixelFormat* f, QEL_RGBA c1, QEL_RGBA c2)
{
    // Pixel i mixes c1 and c2 in the proportion len - i to i, so the span starts exactly on c1 and
    // stops one step short of c2. From red 250 to 160 over 8 pixels the last is (250 * 1 + 160 *
    // 7) / 8 = 171. With n = 0 the loop does not run and nothing is divided by zero.
    const unsigned len = (unsigned)n;
    for (unsigned i = 0; i < len; ++i, p += stride) {
        Uint8 r = (Uint8)((c1.r * (len - i) + c2.r * i) / len);
        Uint8 g = (Uint8)((c1.g * (len - i) + c2.g * i) / len);
        Uint8 b = (Uint8)((c1.b * (len - i) + c2.b * i) / len);
        qel_pixel::Store(p, f, SDL_MapRGB(f, r, g, b));
    }
}

// Four spans: top, bottom, left, right. The horizontal ones step by the bytes of a pixel, the
// vertical ones by the pitch. Each corner belongs to two spans and keeps the colour of the later
// one, so 2 * (w + h) pixels are written, the count Register gives as the items of a frame.
void PerPixelRectShade(SDL_Surface* s, int x, int y, int w, int h)
{
    SDL_PixelFormat* f = s->format;
    const int bpp = f->BytesPerPixel;
    PerPixelShade(qel_pixel::Address(s, x, y), bpp, w, f, kLight, kMid);
    PerPixelShade(qel_pixel::Address(s, x, y + h - 1), bpp, w, f, kMid, kDark);
    PerPixelShade(qel_pixel::Address(s, x, y), s->pitch, h, f, kLight, kMid);
    PerPixelShade(qel_pixel::Address(s, x + w - 1, y), s->pitch, h, f, kMid, kDark);
}

// The colour is mapped once before the loop, unlike in PerPixelShade, so what is repeated per
// pixel is the store alone.
void PerPixelHorzLine(SDL_Surface* s, int x, int y, int n, QEL_RGBA c)
{
    Uint8* p = qel_pixel::Address(s, x, y);
    const Uint32 v = SDL_MapRGB(s->format, c.r, c.g, c.b);
    for (int i = 0; i < n; ++i, p += s->format->BytesPerPixel)
        qel_pixel::Store(p, s->format, v);
}

// The double-size blit through the single-pixel operations.
void PerPixelDoubleSize(SDL_Surface* src, SDL_Surface* dst, int x, int y)
{
    // Works in two passes. The first spreads source row j over destination row y + 2j, source
    // pixel i landing at column x + 2i with the mean of its neighbours between; the second fills
    // the odd rows from the even ones. A W x H picture thus covers 2W - 1 by 2H - 1 pixels.
    struct C {
        Uint8 r, g, b;
    };
    auto get = [](SDL_Surface* s, int px, int py) {
        C c = {0, 0, 0};
        QEL_GetPixel(s, (short)px, (short)py, &c.r, &c.g, &c.b);
        return c;
    };
    auto put = [](SDL_Surface* s, int px, int py, C c) { QEL_SetPixel(s, (short)px, (short)py, c.r, c.g, c.b); };
    // Magenta with some tolerance, because a colour read back from a 16-bit surface may be
    // rounded: a full 5-bit channel widened by a plain shift is 31 << 3 = 248, which still counts.
    auto key = [](C c) { return c.r >= 246 && c.g <= 9 && c.b >= 246; };
    auto mid = [](C a, C b) {
        C m = {(Uint8)((a.r + b.r) >> 1), (Uint8)((a.g + b.g) >> 1), (Uint8)((a.b + b.b) >> 1)};
        return m;
    };
    const int W = src->w, H = src->h;
    for (int j = 0; j < H; ++j) {
        // The first pixel of a row has no left neighbour, so it is placed on its own before the
        // loop; where it is the key colour, the destination pixel is written back as it was.
        const int Y = y + 2 * j;
        C first = get(src, 0, j);
        put(dst, x, Y, key(first) ? get(dst, x, Y) : first);
        for (int i = 1; i < W; ++i) {
            // Key-coloured pixels are replaced by the background before the mean is taken, so
            // magenta never bleeds into an edge. Both background pixels are read before either is
            // written. For i = 1 the pair written is columns x + 1 and x + 2.
            C a = get(src, i - 1, j), b = get(src, i, j);
            if (key(a))
                a = get(dst, x + 2 * i - 1, Y);
            if (key(b))
                b = get(dst, x + 2 * i, Y);
            put(dst, x + 2 * i - 1, Y, mid(a, b));
            put(dst, x + 2 * i, Y, b);
        }
    }
    // Needs all the even rows finished, as it reads the one above and the one below. Inside a hole
    // the odd row gets the mean of the background in those two rows, not its own old pixels.
    for (int j = 1; j < H; ++j)
        for (int k = 0; k <= 2 * W - 2; ++k) {
            C a = get(dst, x + k, y + 2 * j - 2), b = get(dst, x + k, y + 2 * j);
            put(dst, x + k, y + 2 * j - 1, mid(a, b));
            put(dst, x + k, y + 2 * j, b);
        }
}

// ---- benchmarks ----

// Runs draw() over and over on the layout's screen, after a warm-up call;
// `pixels` per call.
template <typename Draw>
void Run(benchmark::State& state, const Layout& l, long long pixels, Draw draw)
{
    // The surface is fetched and cleared here, outside the timing; TimedLoop then draws once
    // untimed before it starts counting. The items of the rate are pixels times iterations, so the
    // count passed in must match what one draw() covers.
    SDL_Surface* s = FixedScreen(l, 0);
    qel_bench::TimedLoop(state, (double)pixels, [&] { draw(s); });
}

// The end points of a fan of lines from the centre to the border, with the
// number of positions each line steps through.
struct Fan {
    std::vector<SDL_Rect> ends;
    long long pixels = 0;
    Fan()
    {
        // Sixteen ends go along the top edge, x from 0 to 600 in steps of 40, and sixteen down the
        // right edge at x = 639, y from 0 to 450 in steps of 30.
        for (int k = 0; k < 32; ++k) {
            SDL_Rect e;
            e.x = (Sint16)(k < 16 ? k * 40 : 639);
            e.y = (Sint16)(k < 16 ? 0 : (k - 16) * 30);
            ends.push_back(e);
            // A line takes one position per step of its longer axis, both ends included: to (0, 0)
            // that is max(320, 240) + 1 = 321, and straight up to (320, 0) it is 241.
            const int dx = abs(e.x - 320), dy = abs(e.y - 240);
            pixels += (dx > dy ? dx : dy) + 1;
        }
    }
};

// The part of a name that the contestants of one comparison share. Table finds the rates by
// rebuilding the names registered here, such as fill_alpha/32bit/640x480/qel, so a change in one
// place has to be made in the other.
std::string Base(const char* what, const Layout& l, const char* area)
{
    return std::string(what) + "/" + l.name + "/" + area;
}

std::string Name(const char* what, const Layout& l, const char* area, const char* who)
{
    return Base(what, l, area) + "/" + who;
}

// Registers the cases without running them. The lambdas run after this function has returned, so
// they capture by value, which copies the Layout and Area behind the loop references.
void Register()
{
    // Static because the line cases use it after Register has returned; a static local is not
    // captured by [=] but referred to directly.
    static const Fan fan;
    for (const Layout& l : kLayouts) {
        for (const Area& a : kAreas) {
            const long long px = (long long)a.w * a.h;
            benchmark::RegisterBenchmark(Name("fill_alpha", l, a.name, "qel").c_str(), [=](benchmark::State& st) {
                Run(st, l, px, [=](SDL_Surface* s) { QEL_FillRectAlpha(s, a.x, a.y, a.w, a.h, kFace); });
            });
            // boxRGBA takes the last column and row, not a size: the 120-wide face at x = 201 ends
            // at 320. The opacity passed is 255 - 96 = 159.
            benchmark::RegisterBenchmark(Name("fill_alpha", l, a.name, "boxRGBA").c_str(), [=](benchmark::State& st) {
                Run(st, l, px, [=](SDL_Surface* s) {
                    boxRGBA(s, (Sint16)a.x, (Sint16)a.y, (Sint16)(a.x + a.w - 1), (Sint16)(a.y + a.h - 1),
                            kFace.r, kFace.g, kFace.b, (Uint8)(255 - kTranslucency));
                });
            });
            benchmark::RegisterBenchmark(Name("fill_alpha", l, a.name, "per_pixel").c_str(), [=](benchmark::State& st) {
                Run(st, l, px, [=](SDL_Surface* s) { PerPixelFillAlpha(s, a.x, a.y, a.w, a.h, kFace); });
            });
            // An opaque fill, which writes pixels without reading the old ones, as a mark of what
            // a fill costs without blending.
            benchmark::RegisterBenchmark(Name("fill_alpha", l, a.name, "SDL_FillRect").c_str(), [=](benchmark::State& st) {
                Run(st, l, px, [=](SDL_Surface* s) {
                    SDL_Rect r;
                    r.x = (Sint16)a.x, r.y = (Sint16)a.y, r.w = (Uint16)a.w, r.h = (Uint16)a.h;
                    SDL_FillRect(s, &r, SDL_MapRGB(s->format, kFace.r, kFace.g, kFace.b));
                });
            });
            // The memory limit: a copy of the same bytes into the area.
            benchmark::RegisterBenchmark(Name("fill_alpha", l, a.name, "memcpy").c_str(), [=](benchmark::State& st) {
                // A second surface, so source and destination never overlap as memcpy requires. It
                // is fetched before the timing starts.
                SDL_Surface* from = FixedScreen(l, 1);
                Run(st, l, px, [=](SDL_Surface* s) {
                    const int bpp = s->format->BytesPerPixel;
                    // Row by row, because the pitch spans the whole screen: for the face at 16
                    // bits each row copies 240 bytes.
                    for (int y = a.y; y < a.y + a.h; ++y)
                        memcpy((Uint8*)s->pixels + y * s->pitch + a.x * bpp,
                               (const Uint8*)from->pixels + y * from->pitch + a.x * bpp, (size_t)a.w * bpp);
                });
            });
            if (l.fillsOnly)
                continue;

            // Shades: the frame, and the spans that fill the area row by row
            // and column by column.
            const long long frame = 2LL * (a.w + a.h);
            benchmark::RegisterBenchmark(Name("rect_shade", l, a.name, "qel").c_str(), [=](benchmark::State& st) {
                Run(st, l, frame, [=](SDL_Surface* s) { QEL_RectShade(s, a.x, a.y, a.w, a.h, kLight, kMid, kDark); });
            });
            benchmark::RegisterBenchmark(Name("rect_shade", l, a.name, "per_pixel").c_str(), [=](benchmark::State& st) {
                Run(st, l, frame, [=](SDL_Surface* s) { PerPixelRectShade(s, a.x, a.y, a.w, a.h); });
            });
            // One call per row, so the 8x8 area makes 8 calls of 8 pixels and shows the cost of a
            // call far more than the whole screen does.
            benchmark::RegisterBenchmark(Name("horz_shade", l, a.name, "qel").c_str(), [=](benchmark::State& st) {
                Run(st, l, px, [=](SDL_Surface* s) {
                    for (int j = a.y; j < a.y + a.h; ++j)
                        QEL_HorzLineShade(s, (short)a.x, (short)j, (short)a.w, kLight, kDark);
                });
            });
            benchmark::RegisterBenchmark(Name("horz_shade", l, a.name, "per_pixel").c_str(), [=](benchmark::State& st) {
                Run(st, l, px, [=](SDL_Surface* s) {
                    for (int j = a.y; j < a.y + a.h; ++j)
                        PerPixelShade(qel_pixel::Address(s, a.x, j), s->format->BytesPerPixel, a.w, s->format,
                                      kLight, kDark);
                });
            });
            // One call per column; consecutive pixels of a span lie a whole pitch apart in memory.
            benchmark::RegisterBenchmark(Name("vert_shade", l, a.name, "qel").c_str(), [=](benchmark::State& st) {
                Run(st, l, px, [=](SDL_Surface* s) {
                    for (int i = a.x; i < a.x + a.w; ++i)
                        QEL_VertLineShade(s, (short)i, (short)a.y, (short)a.h, kLight, kDark);
                });
            });
            benchmark::RegisterBenchmark(Name("vert_shade", l, a.name, "per_pixel").c_str(), [=](benchmark::State& st) {
                Run(st, l, px, [=](SDL_Surface* s) {
                    for (int i = a.x; i < a.x + a.w; ++i)
                        PerPixelShade(qel_pixel::Address(s, i, a.y), s->pitch, a.h, s->format, kLight, kDark);
                });
            });
            benchmark::RegisterBenchmark(Name("horz_line", l, a.name, "qel").c_str(), [=](benchmark::State& st) {
                Run(st, l, px, [=](SDL_Surface* s) {
                    for (int j = a.y; j < a.y + a.h; ++j)
                        QEL_HorzLine(s, (short)a.x, (short)j, (short)a.w, kMid);
                });
            });
            benchmark::RegisterBenchmark(Name("horz_line", l, a.name, "per_pixel").c_str(), [=](benchmark::State& st) {
                Run(st, l, px, [=](SDL_Surface* s) {
                    for (int j = a.y; j < a.y + a.h; ++j)
                        PerPixelHorzLine(s, a.x, j, a.w, kMid);
                });
            });
        }
        if (l.fillsOnly)
            continue;

        benchmark::RegisterBenchmark(Name("line", l, "fan", "qel").c_str(), [=](benchmark::State& st) {
            Run(st, l, fan.pixels, [=](SDL_Surface* s) {
                for (const SDL_Rect& e : fan.ends)
                    QEL_Line(s, 320, 240, e.x, e.y, kLight);
            });
        });
        benchmark::RegisterBenchmark(Name("line", l, "fan", "aalineRGBA").c_str(), [=](benchmark::State& st) {
            Run(st, l, fan.pixels, [=](SDL_Surface* s) {
                for (const SDL_Rect& e : fan.ends)
                    aalineRGBA(s, 320, 240, e.x, e.y, kLight.r, kLight.g, kLight.b, 255);
            });
        });

        // A 320 x 240 picture with a few magenta holes doubled onto the screen.
        const long long doubled = (2LL * 320 - 1) * (2 * 240 - 1);
        // Registers the pair from one body, so both forms double the same picture: 0 is the
        // library's blit, 1 the per-pixel form. The doubled picture is 639 x 479 pixels and fits
        // the screen at (0, 0).
        for (int reference = 0; reference < 2; ++reference)
            benchmark::RegisterBenchmark(Name("double_size", l, "320x240", reference ? "per_pixel" : "qel").c_str(),
                                         [=](benchmark::State& st) {
                SDL_Surface* pic = MakeScreen(l);
                SDL_Surface* src = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, l.bits, l.r, l.g, l.b, 0);
                // Red and the sum wrap at 256. The gradient itself meets the key test in a few
                // places of the top rows, such as column 250 of row 0 with its colour (250, 0,
                // 250), besides the square filled below.
                for (int j = 0; j < 240; ++j)
                    for (int i = 0; i < 320; ++i)
                        QEL_SetPixel(src, (short)i, (short)j, (Uint8)i, (Uint8)j, (Uint8)(i + j));
                QEL_FillRect(src, 100, 100, 20, 20, QEL_RGB(255, 0, 255));
                Run(st, l, doubled, [=](SDL_Surface* s) {
                    if (reference)
                        PerPixelDoubleSize(src, s, 0, 0);
                    else
                        QEL_DoubleSizeBlit(src, s, 0, 0);
                });
                // Freed after Run has returned, since the drawing lambda holds the pointer through
                // the whole timed loop.
                SDL_FreeSurface(src);
                SDL_FreeSurface(pic);
            });
    }

    // Text and the font: 40 characters drawn with the default font, and the
    // font itself decoded (rates in characters and in loads per second).
    const Layout& l32 = kLayouts[0];
    // Keeps its own loop instead of Run, so it has no warm-up step and reports no faults or
    // preemptions.
    benchmark::RegisterBenchmark("text/32bit/40_chars/qel", [=](benchmark::State& st) {
        SDL_Surface* s = MakeScreen(l32);
        QEL_Sprite font;
        if (!font.Load(QEL_ASSET_DIR "/font.spr", s->format)) {
            // A run marked with an error is passed over by Collector, so Table then finds no rate
            // and prints no line for it.
            st.SkipWithError("cannot load the default font");
            SDL_FreeSurface(s);
            return;
        }
        const char* line = "The quick brown fox jumps over the lazy."; // 40 characters
        for (auto _ : st) {
            QEL_DisplayText(s, &font, 10, 100, line);
            benchmark::ClobberMemory();
        }
        st.SetItemsProcessed(st.iterations() * 40);
        font.FreeFrames();
        SDL_FreeSurface(s);
    });
    benchmark::RegisterBenchmark("font_load/32bit/font.spr/qel", [=](benchmark::State& st) {
        SDL_Surface* s = MakeScreen(l32);
        for (auto _ : st) {
            // A new sprite each time, so that every iteration loads the font again; releasing its
            // frames is part of the time measured.
            QEL_Sprite font;
            if (!font.Load(QEL_ASSET_DIR "/font.spr", s->format)) {
                st.SkipWithError("cannot load the default font");
                // SkipWithError does not leave the loop by itself, so the break is needed.
                break;
            }
            font.FreeFrames();
        }
        st.SetItemsProcessed(st.iterations());
        SDL_FreeSurface(s);
    });
}

using qel_bench::Collector;
using qel_bench::Goals;

// Lets Ratio reach the goals without passing them in every call. Table sets it before its first
// Ratio; it points at a local of qel_bench::Main and is not to be used after Table returns.
Goals* g_goals = 0;

// Prints one row and hands the same quotient to the goals: rates of 6e9 and 2e9 give 3.00x, which
// meets a target of at least 2x. If either run is absent, as when the command line selects other
// cases, or the divisor is not positive, there is neither a row nor a goal.
void Ratio(const Collector& c, const std::string& base, const char* who, const char* other,
           const char* target)
{
    const std::string na = base + "/" + who, nb = base + "/" + other;
    auto a = c.rate.find(na), b = c.rate.find(nb);
    if (a == c.rate.end() || b == c.rate.end() || b->second <= 0)
        return;
    printf("%-28s %-12s %-14s %9.3g %9.3g %8.2fx  %s\n", base.c_str(), who, other, a->second,
           b->second, a->second / b->second, target);
    // The spread of the quotient is the sum of both runs' spreads, so 1 % and 2 % count as 3 %; if
    // one is unknown, so is the sum.
    g_goals->Check(base + " " + who + " / " + other, a->second / b->second, target,
                   c.Spread(na, nb));
}

void Table(const Collector& c, Goals* goals)
{
    g_goals = goals;
    printf("\n%-28s %-12s %-14s %9s %9s %9s  %s\n", "what", "who", "against", "px/s", "their px/s",
           "ratio", "target");
    for (const Layout& l : kLayouts) {
        for (const Area& a : kAreas) {
            // The targets: on the whole screen at 32 bits and at 16 bits
            // (5-6-5), and for small fills on every layout.
            const bool whole = a.w == 640, big = l.bits == 32 && whole;
            // The depth is not enough here, because the 15-bit layout also has 16 bits per pixel;
            // the green mask of six bits settles it.
            const bool rgb565 = l.bits == 16 && l.g == 0x07E0;
            const std::string fill = Base("fill_alpha", l, a.name);
            // At 640x480 the 32-bit layout must reach 2x and 5-6-5 must reach 6x, while the other
            // two layouts have no goal there; both smaller areas must reach 1x on each layout.
            Ratio(c, fill, "qel", "boxRGBA", big ? ">= 2x" : whole ? (rgb565 ? ">= 6x" : "") : ">= 1x");
            Ratio(c, fill, "qel", "per_pixel", big ? ">= 20x" : "");
            Ratio(c, fill, "qel", "SDL_FillRect", big ? ">= 0.5x" : "");
            // Within 2x of the copy at 32 bits, 3x at 16 (a ratio of 0.5, 0.33).
            Ratio(c, fill, "qel", "memcpy", big ? ">= 0.5x" : whole && rgb565 ? ">= 0.33x" : "");
            if (l.fillsOnly)
                continue;
            Ratio(c, Base("horz_shade", l, a.name), "qel", "per_pixel", big ? ">= 5x" : "");
            Ratio(c, Base("vert_shade", l, a.name), "qel", "per_pixel", big ? ">= 5x" : "");
            Ratio(c, Base("rect_shade", l, a.name), "qel", "per_pixel", "");
            Ratio(c, Base("horz_line", l, a.name), "qel", "per_pixel", "");
        }
        if (l.fillsOnly)
            continue;
        Ratio(c, Base("line", l, "fan"), "qel", "aalineRGBA", "");
        Ratio(c, Base("double_size", l, "320x240"), "qel", "per_pixel", "");
    }
    // These two rates stand alone, with nothing to compare against, so they are looked up by their
    // full registered names and set no goal.
    auto t = c.rate.find("text/32bit/40_chars/qel");
    if (t != c.rate.end())
        printf("%-28s %.3g characters/s (%.3g lines of 40/s)\n", "text/32bit/40_chars", t->second,
               t->second / 40);
    auto f = c.rate.find("font_load/32bit/font.spr/qel");
    if (f != c.rate.end())
        printf("%-28s %.3g loads/s\n", "font_load/32bit/font.spr", f->second);
}

} // namespace

// The lambda captures nothing, so it converts to the plain function pointer Main expects; it
// always returns true, as Register has no failure to report.
int main(int argc, char** argv)
{
    return qel_bench::Main(argc, argv, [] { Register(); return true; }, Table, "qel_bench");
}
