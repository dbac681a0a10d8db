// The qel tool, run as a program: pack, unpack, info, font, theme files,
// help and errors, and output files that a failure leaves as they were.
#include <qel/sprite.h>
#include <qel/ui.h>

#include <dirent.h>
#include <errno.h>
#include <limits.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "qeltest_files.h"
#include "qeltest_ui.h"
#include "qeltest_watchdog.h"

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

// A 24-bit BMP file that declares w x h and holds no pixel rows: the two
// headers only, as a picture without pixels would be stored.
std::string EmptyBMP(Sint32 w, Sint32 h)
{
    std::string info;
    PutLE32(info, 40);
    PutLE32(info, (Uint32)w);
    PutLE32(info, (Uint32)h);
    PutLE32(info, 1 | (24 << 16));  // planes, bits per pixel
    for (int k = 0; k < 6; ++k)      // no compression, sizes, resolutions, palette
        PutLE32(info, 0);
    std::string file = "BM";
    PutLE32(file, 14 + (Uint32)info.size());
    PutLE32(file, 0);
    PutLE32(file, 14 + (Uint32)info.size());
    return file + info;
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

    ToolRun r = RunTool("sprite pack s.spr a.bmp --hot 2,1 --info 7 b.bmp --hot 65535,65535 c.bmp");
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
    const char* packed[] = {"a.bmp", "b.bmp", "c.bmp"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        // Byte for byte what SDL_SaveBMP writes for the same 24-bit picture.
        EXPECT_EQ(ReadFile(packed[i]), ReadFile(names[i]));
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
    for (const char* cmd : {"--help", "help", "sprite --help", "sprite help", "sprite pack --help",
                            "sprite unpack --help", "sprite info --help", "font --help",
                            "theme --help", "theme help", "theme make --help",
                            "theme show --help", "theme background --help"}) {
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
    dir.File("w0.bmp", EmptyBMP(0, 1));
    dir.File("h0.bmp", EmptyBMP(1, 0));
    dir.File("hmin.bmp", EmptyBMP(1, INT_MIN));
    dir.Dir("somedir");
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
        {"sprite pack out.spr --hot -5,0 ok.bmp", 2, "qel sprite pack: bad value for --hot"},
        {"sprite pack out.spr --hot 0,-5 ok.bmp", 2, "qel sprite pack: bad value for --hot"},
        {"sprite pack out.spr --hot 65536,0 ok.bmp", 2, "qel sprite pack: bad value for --hot"},
        {"sprite pack out.spr --info 65536 ok.bmp", 2, "qel sprite pack: bad value for --info"},
        {"sprite pack out.spr --info", 2, "qel sprite pack: --info needs a value"},
        {"sprite pack out.spr --frames 3 ok.bmp", 2, "qel sprite pack: unknown option"},
        {"sprite pack out.spr missing.bmp", 1, "qel sprite pack: cannot open 'missing.bmp'"},
        {"sprite pack out.spr notbmp.bmp", 1, "qel sprite pack: cannot read"},
        {"sprite pack out.spr w0.bmp", 1, "qel sprite pack: cannot "},
        {"sprite pack out.spr h0.bmp", 1, "qel sprite pack: cannot "},
        {"sprite pack out.spr ok.bmp hmin.bmp", 1, "qel sprite pack: cannot "},
        {"sprite pack nodir/out.spr ok.bmp", 1, "qel sprite pack: cannot create 'nodir/out.spr'"},
        {"sprite info", 2, "qel sprite info: needs IN.spr"},
        {"sprite info a b", 2, "qel sprite info: too many arguments"},
        {"sprite info missing.spr", 1, "qel sprite info: cannot open 'missing.spr'"},
        {"sprite info somedir", 1, "qel sprite info: 'somedir' is a directory"},
        {"sprite unpack somedir out", 1, "qel sprite unpack: 'somedir' is a directory"},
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

// ---- Fonts with code point ranges ---------------------------------------------

const char kSans[] = "--ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --size 12";

// The table after the frames, byte by byte: ASCII as frames 0 to 94 exactly
// as without --ranges, then the code points asked for that the font draws
// (U+0378 is unassigned, U+0080 and U+0081 are controls: no frame), each
// asked for once however often named.
TEST(ToolFontRanges, TheTableFollowsTheFramesByteByByte)
{
    TempDir dir;
    ASSERT_EQ(0, RunTool(std::string("font ascii.spr ") + kSans).status);
    ToolRun r = RunTool(std::string("font f.spr ") + kSans +
                        " --ranges U+00E8-U+00EA,U+00E9,u+0378,U+0080-U+0081");
    ASSERT_EQ(0, r.status) << r.err;
    const std::string ascii = ReadFile("ascii.spr"), f = ReadFile("f.spr");
    std::string count;
    PutLE32(count, 98);
    ASSERT_GT(f.size(), ascii.size());
    EXPECT_EQ(count, f.substr(0, 4));
    EXPECT_TRUE(f.compare(4, ascii.size() - 4, ascii, 4, std::string::npos) == 0);
    std::string table = "QGLY";
    for (Uint32 w : {2u, 0x20u, 0x7Eu, 0u, 0xE8u, 0xEAu, 95u})
        PutLE32(table, w);
    ASSERT_GE(f.size(), table.size());
    EXPECT_EQ(table, f.substr(f.size() - table.size()));

    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    QEL_Sprite font;
    ASSERT_TRUE(font.Load("f.spr", probe->format));
    EXPECT_EQ(96, QEL_GlyphFrame(&font, 0xE9));
    EXPECT_EQ(-1, QEL_GlyphFrame(&font, 0x378));
    EXPECT_EQ(font.GetW(QEL_GlyphFrame(&font, 'e')), font.GetW(96));  // é is as wide as e
    ASSERT_TRUE(QEL_DecodeAllFrames(&font));
    EXPECT_EQ(98u, font.count);
    font.FreeFrames();

    r = RunTool("sprite info f.spr");
    ASSERT_EQ(0, r.status) << r.err;
    const std::string tail = "code point table: 2 ranges\nU+0020-U+007E: frames 0 to 94\n"
                             "U+00E8-U+00EA: frames 95 to 97\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(tail, r.out.substr(r.out.size() - tail.size()));
}

// A block's name gives the same file as its range; ascii alone gives the
// 95 glyphs with a table of one range.
TEST(ToolFontRanges, BlockNamesAreTheirRanges)
{
    TempDir dir;
    const struct {
        const char* name;
        const char* range;
    } blocks[] = {{"greek", "U+0370-U+03FF"}, {"latin-ext-a", "U+0100-U+017F"}};
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.name);
        ASSERT_EQ(0, RunTool(std::string("font a.spr ") + kSans + " --ranges " + b.name).status);
        ASSERT_EQ(0, RunTool(std::string("font b.spr ") + kSans + " --ranges " + b.range).status);
        EXPECT_EQ(ReadFile("a.spr"), ReadFile("b.spr"));
    }
    ASSERT_EQ(0, RunTool(std::string("font ascii.spr ") + kSans).status);
    ASSERT_EQ(0, RunTool(std::string("font t.spr ") + kSans + " --ranges ascii").status);
    std::string table = "QGLY";
    for (Uint32 w : {1u, 0x20u, 0x7Eu, 0u})
        PutLE32(table, w);
    EXPECT_EQ(ReadFile("ascii.spr") + table, ReadFile("t.spr"));
}

TEST(ToolFontRanges, BadRangesAreRefusedBeforeAnythingIsWritten)
{
    TempDir dir;
    for (const char* bad : {"U+0041-U+0040", "U+110000", "U+10000", "klingon", "U+", "U+12G4",
                            "U+0041-", "latin1,", ",greek", "U+0041--U+0042", "0041"}) {
        SCOPED_TRACE(bad);
        ToolRun r = RunTool(std::string("font f.spr ") + kSans + " --ranges '" + bad + "'");
        EXPECT_EQ(2, r.status);
        EXPECT_NE(std::string::npos, r.err.find("--ranges")) << r.err;
        EXPECT_EQ("", ReadFile("f.spr"));
    }
    EXPECT_EQ(2, RunTool(std::string("font f.spr ") + kSans + " --ranges").status);
}

// sprite info refuses a malformed table as the library does, and counts the
// bytes after a good one.
TEST(ToolFontRanges, SpriteInfoChecksTheTable)
{
    TempDir dir;
    std::string frames;
    PutLE32(frames, 0);
    std::string cut = frames + "QGLY";
    PutLE32(cut, 5);
    dir.File("cut.spr", cut);
    ToolRun r = RunTool("sprite info cut.spr");
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find("cut.spr: code point table: ")) << r.err;

    ASSERT_EQ(0, RunTool(std::string("font t.spr ") + kSans + " --ranges ascii").status);
    dir.File("t2.spr", ReadFile("t.spr") + "xy");
    r = RunTool("sprite info t2.spr");
    EXPECT_EQ(0, r.status) << r.err;
    const std::string tail = "code point table: 1 range\nU+0020-U+007E: frames 0 to 94\n"
                             "2 bytes after the code point table (ignored)\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(tail, r.out.substr(r.out.size() - tail.size()));
}

// A font made for another script works in a program as the built-in ones do:
// Armenian typed into a text edit, its last word selected, copied, pasted
// after a space, the paste undone. Every byte of the text is the model's,
// and each character drew its own glyph (no replacement in the picture).
TEST(ToolFontRanges, AFontForAnotherScriptTypesSelectsCopiesAndUndoes)
{
    TempDir dir;
    ToolRun r = RunTool(std::string("font hy.spr ") + kSans + " --ranges armenian");
    ASSERT_EQ(0, r.status) << r.err;
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 320, 40);
    QEL_Sprite font;
    ASSERT_TRUE(font.Load("hy.spr", s->format));
    // "Բարեւ Հայաստան": hello, Armenia.
    const Uint16 word1[] = {0x532, 0x561, 0x580, 0x565, 0x582};
    const Uint16 word2[] = {0x540, 0x561, 0x575, 0x561, 0x57D, 0x57F, 0x561, 0x576};
    for (Uint16 cp : word1)
        ASSERT_GE(QEL_GlyphFrame(&font, cp), 95) << cp;
    CUITheme theme;
    CUITextEdit edit(4, 4, 300, 28, &theme, &font, 0, false);
    CUIScreen screen(1);
    screen.widgets[0] = &edit;
    QEL_Clipboard clipboard;
    clipboard.useSystem = false;
    screen.clipboard = &clipboard;
    screen.DrawScreen(s.get());
    auto key = [&](SDLKey sym, int mods, Uint16 unicode) {
        SDL_Event e = KeyEvent(sym, unicode);
        e.key.keysym.mod = (SDLMod)mods;
        screen.ProcessDefaultEvent(&e, s.get());
    };
    for (Uint16 cp : word1)
        key(SDLK_UNKNOWN, 0, cp);
    key(SDLK_SPACE, 0, ' ');
    for (Uint16 cp : word2)
        key(SDLK_UNKNOWN, 0, cp);
    const std::string typed = "\xd4\xb2\xd5\xa1\xd6\x80\xd5\xa5\xd6\x82 "
                              "\xd5\x80\xd5\xa1\xd5\xb5\xd5\xa1\xd5\xbd\xd5\xbf\xd5\xa1\xd5\xb6";
    ASSERT_EQ(typed, std::string(edit.GetText()));
    EXPECT_EQ(QEL_GetTextWidth(&font, typed.c_str()),
              QEL_GetTextWidth(&font, "\xd4\xb2\xd5\xa1\xd6\x80\xd5\xa5\xd6\x82") +
                  QEL_GetTextWidth(&font, " ") +
                  QEL_GetTextWidth(&font, "\xd5\x80\xd5\xa1\xd5\xb5\xd5\xa1\xd5\xbd\xd5\xbf\xd5\xa1\xd5\xb6"));
    for (size_t i = 0; i < sizeof(word2) / sizeof(word2[0]); ++i)
        key(SDLK_LEFT, KMOD_LSHIFT, 0);
    key(SDLK_c, KMOD_LCTRL, 3);
    EXPECT_EQ(typed.substr(typed.size() - 16), std::string(clipboard.GetText(0)));
    key(SDLK_RIGHT, 0, 0);  // to the selection's end, the text's
    key(SDLK_SPACE, 0, ' ');
    key(SDLK_v, KMOD_LCTRL, 22);
    EXPECT_EQ(typed + " " + typed.substr(typed.size() - 16), std::string(edit.GetText()));
    key(SDLK_z, KMOD_LCTRL, 26);
    EXPECT_EQ(typed + " ", std::string(edit.GetText()));
    font.FreeFrames();
}

// ---- Output files: replaced whole or not at all ------------------------------

// Everything under a directory, path by path: the bytes of regular files,
// the kind of everything else (and a device's number). Two equal snapshots
// mean no file was changed, added (a temporary) or removed.
typedef std::map<std::string, std::string> Snapshot;

void AddToSnapshot(const std::string& path, Snapshot* out)
{
    DIR* d = opendir(path.c_str());
    ASSERT_TRUE(d != 0) << path;
    while (struct dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        std::string p = path == "." ? name : path + "/" + name;
        struct stat st;
        if (lstat(p.c_str(), &st) != 0) {
            ADD_FAILURE() << p;
            continue;
        }
        if (S_ISREG(st.st_mode)) {
            (*out)[p] = "file " + ReadFile(p);
        } else if (S_ISDIR(st.st_mode)) {
            (*out)[p] = "directory";
            AddToSnapshot(p, out);
        } else if (S_ISFIFO(st.st_mode)) {
            (*out)[p] = "fifo";
        } else if (S_ISCHR(st.st_mode)) {
            (*out)[p] = "character device " + std::to_string((unsigned long long)st.st_rdev);
        } else {
            (*out)[p] = "other";
        }
    }
    closedir(d);
}

Snapshot TakeSnapshot()
{
    Snapshot s;
    AddToSnapshot(".", &s);
    return s;
}

// The tool under timeout(1), for runs that would hang on a FIFO were the
// tool to open it: 20 s of wall time, scaled as the watchdogs are.
ToolRun RunToolGuarded(const std::string& args)
{
    return RunProgram("timeout", std::to_string((int)ScaledSeconds(20)) + " '" + QEL_TOOL + "' " + args);
}

// A command that writes one file, the target: OUT in args stands for it.
struct Writer {
    const char* args;
    const char* target;

    std::string Args(const std::string& target) const
    {
        std::string a = args;
        return a.replace(a.find("OUT"), 3, target);
    }
};

// Every command that writes files, each with the inputs made by SetUp.
const Writer kWriters[] = {
    {"sprite pack OUT big.bmp", "out.spr"},
    {"font OUT --ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --size 12", "out.spr"},
    {"theme make OUT --face 11223344", "out.theme"},
    {"theme background OUT --size 16", "out.bmp"},
    {"sprite unpack big.spr OUT", "frames/frame-000.bmp"},
};

// What stands for OUT: the target itself, or for unpack the OUTDIR that
// holds it.
std::string OutArgument(const Writer& w, const std::string& target)
{
    if (strncmp(w.args, "sprite unpack", 13) != 0)
        return target;
    return target.substr(0, target.rfind('/'));
}

class ToolOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // big.bmp: 64 x 64 pixels that are all different, so every output
        // is far larger than the few bytes a write may be cut to.
        SaveBMP("big.bmp", 64, 64, [](int x, int y) { return (Uint32)(x * 3 + y * 4096 + 1); });
        ASSERT_EQ(0, RunTool("sprite pack big.spr big.bmp").status);
        dir.Dir("frames");
    }

    // Runs the writer on target (for unpack, into target's directory) and
    // expects a one-line failure, saying why, that changed nothing at all.
    void ExpectFailureThatChangesNothing(const Writer& w, const std::string& target,
                                         const char* why, long maxFileBytes = 0)
    {
        std::string args = w.Args(OutArgument(w, target));
        SCOPED_TRACE(args + " (target " + target + ")");
        Snapshot before = TakeSnapshot();
        ToolRun r = maxFileBytes ? RunTool(args, maxFileBytes) : RunToolGuarded(args);
        EXPECT_EQ(1, r.status) << r.err;
        EXPECT_EQ(0u, r.err.find("qel ")) << r.err;
        EXPECT_NE(std::string::npos, r.err.find(why)) << r.err;
        EXPECT_EQ(1, Lines(r.err)) << r.err;
        EXPECT_EQ(before, TakeSnapshot());
    }

    TempDir dir;
};

TEST_F(ToolOutput, AWriteCutShortLeavesTheOldFileAndNoTemporary)
{
    for (const Writer& w : kWriters) {
        // Over an existing file, and where there was none.
        dir.File(w.target, "the old contents\n");
        ExpectFailureThatChangesNothing(w, w.target, "File too large", 10);
        ASSERT_EQ(0, unlink(w.target));
        ExpectFailureThatChangesNothing(w, w.target, "File too large", 10);
    }
}

TEST_F(ToolOutput, DirectoryAndFifoTargetsAreRefusedAndKept)
{
    for (const Writer& w : kWriters) {
        dir.Dir(w.target);
        dir.File(std::string(w.target) + "/inside", "kept");
        ExpectFailureThatChangesNothing(w, w.target, "is a directory");
        ASSERT_EQ(0, unlink((std::string(w.target) + "/inside").c_str()));
        ASSERT_EQ(0, rmdir(w.target));

        ASSERT_EQ(0, mkfifo(w.target, 0600));
        ExpectFailureThatChangesNothing(w, w.target, "is not a regular file");
        ASSERT_EQ(0, unlink(w.target));
    }
}

TEST_F(ToolOutput, DeviceTargetStaysADevice)
{
    // The numbers of /dev/null, made in the private directory.
    if (mknod("probe", S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "mknod is not permitted here: " << strerror(errno);
    ASSERT_EQ(0, unlink("probe"));
    for (const Writer& w : kWriters) {
        ASSERT_EQ(0, mknod(w.target, S_IFCHR | 0666, makedev(1, 3)));
        ExpectFailureThatChangesNothing(w, w.target, "is not a regular file");
        ASSERT_EQ(0, unlink(w.target));
    }
}

TEST_F(ToolOutput, ReplacedFilesKeepTheirPermissionsAndNewOnesFollowTheUmask)
{
    mode_t mask = umask(0);
    umask(mask);
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.args);
        std::string args = w.Args(OutArgument(w, w.target));
        Snapshot before = TakeSnapshot();
        ToolRun r = RunTool(args);
        ASSERT_EQ(0, r.status) << r.err;
        struct stat st;
        ASSERT_EQ(0, stat(w.target, &st));
        EXPECT_EQ(0666u & ~mask, st.st_mode & 0777u);
        // Nothing but the target was added.
        Snapshot after = TakeSnapshot();
        after.erase(w.target);
        EXPECT_EQ(before, after);

        std::string made = ReadFile(w.target);
        dir.File(w.target, "the old contents\n");
        ASSERT_EQ(0, chmod(w.target, 0640));
        ASSERT_EQ(0, RunTool(args).status);
        EXPECT_EQ(made, ReadFile(w.target));
        ASSERT_EQ(0, stat(w.target, &st));
        EXPECT_EQ(0640u, st.st_mode & 0777u);
        ASSERT_EQ(0, unlink(w.target));
    }
}

// unpack writes all its frames or none: frames 0 and 1 fit under the file
// size limit, frame 2 does not.
TEST_F(ToolOutput, UnpackWritesAllFramesOrNone)
{
    SaveBMP("small.bmp", 2, 2, [](int x, int y) { return (Uint32)(x + 2 * y + 1); });
    ASSERT_EQ(0, RunTool("sprite pack three.spr small.bmp small.bmp big.bmp").status);
    const long limit = 1000;
    ASSERT_LT((long)ReadFile("small.bmp").size(), limit);
    const Writer unpack = {"sprite unpack three.spr OUT", ""};

    // Into a directory that holds an old frame 0: it keeps it, and gets no
    // frame 1 and no temporary.
    dir.File("frames/frame-000.bmp", "old frame");
    ExpectFailureThatChangesNothing(unpack, "frames/frame-002.bmp", "File too large", limit);

    // Into a directory that did not exist: it does not exist afterwards.
    ExpectFailureThatChangesNothing(unpack, "new/frame-002.bmp", "File too large", limit);
    EXPECT_NE(0, access("new", F_OK));

    // A frame whose name is taken by a directory stops them all.
    dir.Dir("frames/frame-001.bmp");
    ExpectFailureThatChangesNothing(unpack, "frames/frame-001.bmp", "is a directory");
    ASSERT_EQ(0, rmdir("frames/frame-001.bmp"));

    // Without the limit every frame is written, the old one replaced.
    ASSERT_EQ(0, RunTool("sprite unpack three.spr frames").status);
    EXPECT_EQ(ReadFile("small.bmp"), ReadFile("frames/frame-000.bmp"));
    EXPECT_EQ(ReadFile("small.bmp"), ReadFile("frames/frame-001.bmp"));
    EXPECT_EQ(ReadFile("big.bmp"), ReadFile("frames/frame-002.bmp"));
}

// ---- Theme files read by show and make --from ---------------------------------

TEST(ToolTheme, MakeWritesWhatTheLibrarySaves)
{
    TempDir dir;
    CUITheme theme = TestTheme(QEL_RGB(17, 18, 19, 20));
    theme.hiliteLast.a = 5;  // a translucency where the shades have none
    ASSERT_TRUE(theme.Save("saved.theme"));
    std::string args = "theme make made.theme";
    const struct {
        const char* option;
        QEL_RGBA colour;
    } given[] = {{"--hilite-first", theme.hiliteFirst}, {"--hilite-last", theme.hiliteLast},
                 {"--normal-first", theme.normalFirst}, {"--normal-last", theme.normalLast},
                 {"--face", theme.faceColor}};
    for (const auto& g : given) {
        char hex[16];
        snprintf(hex, sizeof hex, "%02x%02x%02x%02x", g.colour.r, g.colour.g, g.colour.b,
                 g.colour.a);
        args += std::string(" ") + g.option + " " + hex;
    }
    ToolRun r = RunTool(args);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(ReadFile("saved.theme"), ReadFile("made.theme"));
}

// The shipped looks come from the tool: made anew on any machine, they are
// the shipped files byte for byte (the tile goes through 24-bit pixels, whose
// byte order is the machine's, and the themes through colour bytes).
TEST(ToolTheme, MakesTheShippedFilesAnew)
{
    TempDir dir;
    const struct {
        const char* args;
        const char* out;
        const char* shipped;
    } made[] = {
        {"theme background bg.bmp", "bg.bmp", "background.bmp"},
        {"theme make d.theme", "d.theme", "default.theme"},
        {"theme make l.theme --hilite-first ffffff --hilite-last b4d2f0 --normal-first f0f0f0 "
         "--normal-last 8c96a5 --face 46649a",
         "l.theme", "light.theme"},
        {"theme make k.theme --hilite-first ffc864 --hilite-last e6b45a --normal-first 8c8c96 "
         "--normal-last 0e0e12 --face 1c1c22",
         "k.theme", "dark.theme"},
    };
    for (const auto& m : made) {
        ToolRun r = RunTool(m.args);
        ASSERT_EQ(0, r.status) << m.args << ": " << r.err;
        const std::string shipped = ReadFile(std::string(QEL_ASSET_DIR) + "/" + m.shipped);
        ASSERT_FALSE(shipped.empty()) << m.shipped;
        EXPECT_TRUE(ReadFile(m.out) == shipped) << m.args << " does not make " << m.shipped;
    }
}

TEST(ToolTheme, ShowAndFromRefuseWhatIsNotAThemeFile)
{
    TempDir dir;
    dir.Dir("adir");
    ASSERT_EQ(0, mkfifo("fifo", 0600));
    dir.File("empty", "");
    dir.File("short", std::string(19, 'a'));
    dir.File("long", std::string(21, 'a'));
    ASSERT_EQ(0, symlink("missing", "dangling"));
    struct Case {
        const char* file;
        const char* why;
    } cases[] = {
        {"adir", "'adir' is a directory"},
        {"fifo", "'fifo' is not a regular file"},
        {"empty", "'empty' holds 0 bytes"},
        {"short", "'short' holds 19 bytes"},
        {"long", "'long' holds 21 bytes"},
        {"missing", "cannot read 'missing'"},
        {"dangling", "cannot read 'dangling'"},
    };
    for (const Case& c : cases) {
        for (std::string args : {std::string("theme show ") + c.file,
                                 std::string("theme make out.theme --from ") + c.file}) {
            SCOPED_TRACE(args);
            ToolRun r = RunToolGuarded(args);
            EXPECT_EQ(1, r.status);
            EXPECT_EQ("", r.out);
            EXPECT_EQ(0u, r.err.find(std::string("qel theme: ") + c.why)) << r.err;
            EXPECT_EQ(1, Lines(r.err)) << r.err;
        }
    }
    EXPECT_NE(0, access("out.theme", F_OK));
}

// Asking a theme command for help prints the help and writes nothing, not
// even where "--help" stands for the output file.
TEST(ToolTheme, HelpWritesNoFile)
{
    TempDir dir;
    for (const char* cmd : {"theme --help", "theme -h", "theme help", "theme make --help",
                            "theme make -h", "theme make out.theme --help",
                            "theme background --help", "theme show --help"}) {
        SCOPED_TRACE(cmd);
        ToolRun r = RunTool(cmd);
        EXPECT_EQ(0, r.status);
        EXPECT_EQ(0u, r.out.find("usage: qel theme")) << r.out;
        EXPECT_EQ("", r.err);
        EXPECT_TRUE(TakeSnapshot().empty());
    }
}

TEST(ToolTheme, UnreadableFileIsRefused)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its permissions";
    TempDir dir;
    dir.File("locked.theme", std::string(20, 'a'));
    ASSERT_EQ(0, chmod("locked.theme", 0));
    for (const char* args :
         {"theme show locked.theme", "theme make out.theme --from locked.theme"}) {
        SCOPED_TRACE(args);
        ToolRun r = RunTool(args);
        EXPECT_EQ(1, r.status);
        EXPECT_EQ(0u, r.err.find("qel theme: cannot read 'locked.theme': ")) << r.err;
        EXPECT_EQ(1, Lines(r.err)) << r.err;
    }
}

#else

TEST(Tool, NotBuilt) { GTEST_SKIP() << "the qel tool is not built (SDL_ttf missing)"; }

#endif

} // namespace
