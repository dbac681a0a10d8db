// The qel tool, run as a program: pack, unpack, info, font, help and errors.
#include <qel/sprite.h>

#include <string.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "qeltest_files.h"

using namespace qeltest;

namespace {

#ifdef QEL_TOOL

int Lines(const std::string& s) { return (int)std::count(s.begin(), s.end(), '\n'); }

// A 24-bit picture of w x h whose pixel (x, y) is f(x, y), saved as BMP.
template <class F>
SurfacePtr SaveBMP(const char* name, int w, int h, F f)
{
    SurfacePtr s = MakeSurface(Fmt::RGB24, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 c = f(x, y);
            RawSetPixel(s.get(), x, y, SDL_MapRGB(s->format, c >> 16, (c >> 8) & 0xFF, c & 0xFF));
        }
    EXPECT_EQ(0, SDL_SaveBMP(s.get(), name)) << name;
    return s;
}

// Every pixel of a frame equals the picture it was packed from, magenta
// where the frame is transparent.
void ExpectSamePicture(SDL_Surface* picture, SDL_Surface* frame)
{
    ASSERT_EQ(picture->w, frame->w);
    ASSERT_EQ(picture->h, frame->h);
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            RGB p = RawRGB(picture, x, y);
            if (p == RGB{255, 0, 255})
                ASSERT_EQ(frame->format->colorkey, RawPixel(frame, x, y)) << x << "," << y;
            else
                ASSERT_EQ(p, RawRGB(frame, x, y)) << x << "," << y;
        }
}

TEST(Tool, PackInfoUnpackGiveBackThePictures)
{
    TempDir dir;
    std::vector<SurfacePtr> pics;
    pics.push_back(SaveBMP("a.bmp", 5, 3, [](int x, int y) {
        return (x + y) % 3 == 0 ? 0xFF00FFu : (Uint32)(0x102030 * (x + 1) + y);
    }));
    pics.push_back(SaveBMP("b.bmp", 1, 1, [](int, int) { return 0xFF00FFu; }));
    pics.push_back(SaveBMP("c.bmp", 17, 9, [](int x, int y) {
        return x < 4 ? 0xFF00FFu : (Uint32)((x * 15) << 16 | (y * 28) << 8 | 0x7F);
    }));

    ToolRun r = RunTool("sprite pack s.spr a.bmp --hot 2,1 --info 7 b.bmp --hot -1,65535 c.bmp");
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ("", r.err);

    SurfacePtr probe = MakeSurface(Fmt::RGB24, 1, 1);
    QEL_Sprite sprite;
    ASSERT_TRUE(sprite.Load("s.spr", probe->format));
    ASSERT_EQ(3, sprite.GetNbFrames());
    for (int i = 0; i < 3; ++i)
        ExpectSamePicture(pics[i].get(), sprite.GetFrameSurface(i));
    EXPECT_EQ(0, sprite.frames[0].hotX);
    EXPECT_EQ(0, sprite.frames[0].info);
    EXPECT_EQ(2, sprite.frames[1].hotX);
    EXPECT_EQ(1, sprite.frames[1].hotY);
    EXPECT_EQ(7, sprite.frames[1].info);
    EXPECT_EQ(65535, sprite.frames[2].hotX);
    EXPECT_EQ(65535, sprite.frames[2].hotY);
    EXPECT_EQ(7, sprite.frames[2].info);
    sprite.FreeFrames();

    r = RunTool("sprite info s.spr");
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ("s.spr: 3 frames\n"
              "frame 0: 5 x 3, hot spot 0,0, info 0\n"
              "frame 1: 1 x 1, hot spot 2,1, info 7\n"
              "frame 2: 17 x 9, hot spot 65535,65535, info 7\n",
              r.out);

    r = RunTool("sprite unpack s.spr out");
    ASSERT_EQ(0, r.status) << r.err;
    const char* names[] = {"out/frame-000.bmp", "out/frame-001.bmp", "out/frame-002.bmp"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        SDL_Surface* back = SDL_LoadBMP(names[i]);
        ASSERT_TRUE(back != 0);
        ASSERT_EQ(pics[i]->w, back->w);
        ASSERT_EQ(pics[i]->h, back->h);
        for (int y = 0; y < back->h; ++y)
            for (int x = 0; x < back->w; ++x)
                ASSERT_EQ(RawRGB(pics[i].get(), x, y), RawRGB(back, x, y)) << x << "," << y;
        SDL_FreeSurface(back);
    }
}

TEST(Tool, PackWritesTheSmallestEncoding)
{
    TempDir dir;
    const Uint32 M = 0xFF00FF;
    // Row 0: two transparent, red, green, one transparent. Row 1: all
    // transparent. Row 2: blue, then two transparent.
    const Uint32 pic[3][5] = {{M, M, 0xFF0000, 0x00FF00, M}, {M, M, M, M, M},
                              {0x0000FF, M, M, M, M}};
    SaveBMP("p.bmp", 5, 3, [&](int x, int y) { return pic[y][x]; });
    ToolRun r = RunTool("sprite pack p.spr --hot 3,4 --info 65535 p.bmp");
    ASSERT_EQ(0, r.status) << r.err;

    std::string want;
    std::string rows;
    for (Uint32 w : {5u, (Uint32)-2, 2u, 0x00FF0000u, 0x0000FF00u, (Uint32)-1, 1u, (Uint32)-5, 3u,
                     1u, 0x000000FFu, (Uint32)-4})
        PutLE32(rows, w);
    PutLE32(want, 1);
    PutLE32(want, (Uint32)(24 + rows.size()));  // the block's own size
    for (Uint32 w : {5u, 3u, 65535u, 3u, 4u})
        PutLE32(want, w);
    EXPECT_EQ(want + rows, ReadFile("p.spr"));
}

TEST(Tool, EveryCommandHasHelp)
{
    TempDir dir;
    for (const char* cmd : {"--help", "sprite --help", "sprite pack --help",
                            "sprite unpack --help", "sprite info --help", "font --help"}) {
        SCOPED_TRACE(cmd);
        ToolRun r = RunTool(cmd);
        EXPECT_EQ(0, r.status);
        EXPECT_EQ(0u, r.out.find("usage: qel")) << r.out;
        EXPECT_EQ("", r.err);
    }
}

TEST(Tool, BadArgumentsAndFilesGiveOneLineErrors)
{
    TempDir dir;
    dir.File("notbmp.bmp", "this is not a picture");
    SaveBMP("ok.bmp", 2, 2, [](int, int) { return 0x123456u; });
    struct Case {
        const char* args;
        int status;
        const char* prefix;
    };
    const Case cases[] = {
        {"", 2, "usage: qel"},
        {"frobnicate", 2, "qel: unknown command 'frobnicate'"},
        {"sprite", 2, "usage: qel sprite"},
        {"sprite frob", 2, "qel sprite: unknown command 'frob'"},
        {"sprite pack", 2, "qel sprite pack: missing output file"},
        {"sprite pack out.spr", 2, "qel sprite pack: no images given"},
        {"sprite pack out.spr --hot 1 ok.bmp", 2, "qel sprite pack: bad value for --hot"},
        {"sprite pack out.spr --info 65536 ok.bmp", 2, "qel sprite pack: bad value for --info"},
        {"sprite pack out.spr --info", 2, "qel sprite pack: --info needs a value"},
        {"sprite pack out.spr --frames 3 ok.bmp", 2, "qel sprite pack: unknown option"},
        {"sprite pack out.spr missing.bmp", 1, "qel sprite pack: cannot open 'missing.bmp'"},
        {"sprite pack out.spr notbmp.bmp", 1, "qel sprite pack: cannot read"},
        {"sprite pack nodir/out.spr ok.bmp", 1, "qel sprite pack: cannot create 'nodir/out.spr'"},
        {"sprite info", 2, "qel sprite info: needs IN.spr"},
        {"sprite info a b", 2, "qel sprite info: too many arguments"},
        {"sprite info missing.spr", 1, "qel sprite info: cannot open 'missing.spr'"},
        {"sprite unpack missing.spr out", 1, "qel sprite unpack: cannot open 'missing.spr'"},
        {"sprite unpack ok.bmp", 2, "qel sprite unpack: needs IN.spr and OUTDIR"},
        {"font out.spr --size 12", 2, "qel font: missing --ttf"},
        {"font out.spr --ttf x.ttf", 2, "qel font: missing --size"},
        {"font out.spr --ttf x.ttf --size 0", 2, "qel font: bad value for --size"},
        {"font out.spr --ttf x.ttf --size 12 --color 255,0,255", 2,
         "qel font: bad value for --color"},
        {"font out.spr --ttf missing.ttf --size 12", 1, "qel font: cannot open font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        ToolRun r = RunTool(c.args);
        EXPECT_EQ(c.status, r.status);
        EXPECT_EQ(0u, r.err.find(c.prefix)) << r.err;
        if (strncmp(c.prefix, "usage", 5) != 0) {
            EXPECT_EQ(1, Lines(r.err)) << r.err;
        }
    }
    EXPECT_FALSE(std::ifstream("out.spr").good());
}

TEST(Tool, SpriteInfoReportsTrailingBytes)
{
    TempDir dir;
    std::string file;
    PutLE32(file, 0);
    dir.File("t.spr", file + "xyz");
    ToolRun r = RunTool("sprite info t.spr");
    EXPECT_EQ(0, r.status);
    EXPECT_EQ("t.spr: 0 frames\n3 bytes after the last frame (ignored)\n", r.out);
}

TEST(Tool, FontRendersNinetyFiveGlyphsOnOneBaseline)
{
    TempDir dir;
    ToolRun r = RunTool("font f.spr --ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --size 20 "
                   "--color 10,20,30");
    ASSERT_EQ(0, r.status) << r.err;
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    QEL_Sprite font;
    ASSERT_TRUE(font.Load("f.spr", probe->format));
    ASSERT_EQ(95, font.GetNbFrames());
    int h = font.GetFrameSurface(0)->h;
    EXPECT_GT(h, 18);
    // Every glyph cell is as tall as the font with the hot spot at its top
    // left, and only the chosen colour or the key is used.
    int bottomOfA = -1, bottomOfX = -1, inkOfSpace = 0;
    for (int k = 0; k < 95; ++k) {
        SDL_Surface* s = font.GetFrameSurface(k);
        ASSERT_EQ(h, s->h);
        EXPECT_EQ(0, font.frames[k].hotX);
        EXPECT_EQ(0, font.frames[k].hotY);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                if (RawPixel(s, x, y) == s->format->colorkey)
                    continue;
                ASSERT_EQ((RGB{10, 20, 30}), RawRGB(s, x, y)) << k;
                if (k == 'A' - 32)
                    bottomOfA = std::max(bottomOfA, y);
                if (k == 'x' - 32)
                    bottomOfX = std::max(bottomOfX, y);
                if (k == 0)
                    ++inkOfSpace;
            }
    }
    EXPECT_EQ(0, inkOfSpace);
    EXPECT_GT(bottomOfA, h / 2);
    EXPECT_EQ(bottomOfA, bottomOfX);  // both sit on the baseline
    font.FreeFrames();
}

#else

TEST(Tool, NotBuilt) { GTEST_SKIP() << "the qel tool is not built (SDL_ttf missing)"; }

#endif

} // namespace
