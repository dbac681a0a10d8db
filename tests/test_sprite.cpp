// Sprite files: decoding, the frame table's life, and rejection of bad files.
#include <qel/sprite.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qeltest_files.h"
#include "qeltest_nonregular_files.h"

using namespace qeltest;

namespace {

// A pixel expected after decoding: a colour, or the transparent key.
struct Want {
    // When set, ExpectPixels ignores r, g and b and compares the raw pixel with the surface's own
    // colour key.
    bool clear;
    Uint8 r, g, b;
};
const Want kKey = {true, 0, 0, 0};
Want Col(Uint8 r, Uint8 g, Uint8 b) { return Want{false, r, g, b}; }

// Checks every pixel of a frame surface against the expected picture.
void ExpectPixels(SDL_Surface* s, int w, const std::vector<Want>& want)
{
    // A failed ASSERT leaves only this helper, not the calling test. These two checks come first
    // because they keep want[y * w + x] inside the vector.
    ASSERT_EQ(w, s->w);
    ASSERT_EQ((int)want.size(), s->w * s->h);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Want& p = want[y * w + x];
            // Transparency depends on the exact raw pixel value, so key pixels are compared raw.
            // Colours go through Stored with the same surface, because the frame's format need not
            // keep all 8 bits of a channel.
            if (p.clear)
                EXPECT_EQ(s->format->colorkey, RawPixel(s, x, y)) << "key at " << x << "," << y;
            else
                EXPECT_EQ(Stored(s, p.r, p.g, p.b), RawRGB(s, x, y)) << "at " << x << "," << y;
        }
}

class SpriteFormat : public ::testing::TestWithParam<Fmt> {
protected:
    // The 1 x 1 surface exists only to lend its pixel format to Load. The pointer from format()
    // belongs to probe_ and must not be used after the fixture is gone.
    void SetUp() override { probe_ = MakeSurface(GetParam(), 1, 1); }
    SDL_PixelFormat* format() { return probe_->format; }
    SurfacePtr probe_;
};

// One frame to decode: rows holds the encoded words of each row, top row first, and want holds the
// w * h expected pixels row by row.
struct DecodeCase {
    const char* name;
    Sint32 w, h;
    std::vector<Words> rows;
    std::vector<Want> want;
};

// kA and kB are the unpacked forms of the literal words used below: 0x00302010 has the bytes 0x30,
// 0x20, 0x10, that is 48, 32, 16.
const Want kA = Col(48, 32, 16), kB = Col(96, 80, 64), kR = Col(255, 0, 0), kW = Col(255, 255, 255);

// A row is a list of runs: a count followed by that many pixel words, or one Clear word for a
// transparent stretch. Runs stop counting at the frame's width, and the next row starts from its
// own words. With width 2, {Clear(100)} gives two key pixels; with width 1, the 5 in {1, red, 5,
// 0xFFFFFFFF} would announce five pixels that are not there, but is never reached.
std::vector<DecodeCase> DecodeCases()
{
    return {
        {"two literal pixels", 2, 1, {{2, 0x00302010, 0x00605040}}, {kA, kB}},
        {"one transparent run", 3, 1, {{Clear(3)}}, {kKey, kKey, kKey}},
        {"transparent, literal, transparent", 4, 1, {{Clear(2), 1, Px(255, 0, 0), Clear(1)}},
         {kKey, kKey, kR, kKey}},
        {"empty runs cover nothing", 2, 1, {{0, 1, Px(255, 0, 0), 0, Clear(1)}}, {kR, kKey}},
        {"magenta literal is transparent", 2, 1, {{2, Px(255, 0, 255), Px(255, 255, 255)}},
         {kKey, kW}},
        {"literal run overshooting the width", 2, 1,
         {{3, Px(255, 0, 0), Px(255, 255, 255), Px(0, 0, 255)}}, {kR, kW}},
        {"transparent run overshooting the width", 2, 2,
         {{Clear(100)}, {1, Px(255, 0, 0), Clear(7)}}, {kKey, kKey, kR, kKey}},
        {"longest transparent run", 3, 1, {{0x80000000u}}, {kKey, kKey, kKey}},
        {"words after the width are ignored", 1, 2,
         {{1, Px(255, 0, 0), 5, 0xFFFFFFFF}, {Clear(1), 0x7FFFFFFF}}, {kR, kKey}},
        {"three rows, top first", 1, 3, {{1, Px(255, 0, 0)}, {Clear(1)}, {1, 0x00302010}},
         {kR, kKey, kA}},
        {"zero width, rows without words", 0, 2, {{}, {}}, {}},
        {"zero height", 5, 0, {}, {}},
    };
}

TEST_P(SpriteFormat, DecodesRuns)
{
    for (const DecodeCase& c : DecodeCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        SpriteBlock b(c.w, c.h, c.rows);
        dir.File("s.spr", SpriteFile({b}));
        QEL_Sprite sprite;
        ASSERT_TRUE(sprite.Load("s.spr", format()));
        ASSERT_EQ(1, sprite.GetNbFrames());
        SDL_Surface* s = sprite.GetFrameSurface(0);
        ASSERT_TRUE(s != 0);
        EXPECT_EQ(c.h, s->h);
        // The surface must have the layout of the format handed to Load, since the file's pixel
        // words are the same for every format.
        EXPECT_EQ(format()->BitsPerPixel, s->format->BitsPerPixel);
        EXPECT_EQ(format()->Rmask, s->format->Rmask);
        EXPECT_EQ(format()->Bmask, s->format->Bmask);
        EXPECT_EQ(format()->Amask, s->format->Amask);
        EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
        // The key is magenta mapped to the target format, which is why a literal magenta pixel in
        // the file ends up transparent.
        EXPECT_EQ(SDL_MapRGB(format(), 255, 0, 255), s->format->colorkey);
        EXPECT_EQ(c.w, sprite.GetW(0));
        // For the cases with a zero width or height, want is empty and w * h is 0, so only the
        // sizes are checked.
        ExpectPixels(s, c.w, c.want);
        sprite.FreeFrames();
    }
}

TEST_P(SpriteFormat, FramesInOrderWithLow16BitsOfHeaderFields)
{
    TempDir dir;
    SpriteBlock a{1, 1, {{1, Px(255, 0, 0)}}};
    // The header fields are 32-bit words in the file, but only the low half is kept: 65541 becomes
    // 5, 0x12340007 becomes 7 and 0xFFFF0000 becomes 0.
    a.info = 65536 + 5;
    a.hotX = 3;
    a.hotY = 4;
    SpriteBlock b{2, 1, {{Clear(2)}}};
    // Expected back as 65535 and not -1, so the kept half must read as unsigned.
    b.info = 0xFFFFFFFF;
    b.hotX = 0x12340007;
    b.hotY = 0xFFFF0000;
    dir.File("s.spr", SpriteFile({a, b}));
    QEL_Sprite sprite;
    ASSERT_TRUE(sprite.Load("s.spr", format()));
    ASSERT_EQ(2, sprite.GetNbFrames());
    EXPECT_EQ(5, sprite.frames[0].info);
    EXPECT_EQ(3, sprite.frames[0].hotX);
    EXPECT_EQ(4, sprite.frames[0].hotY);
    EXPECT_EQ(65535, sprite.frames[1].info);
    EXPECT_EQ(7, sprite.frames[1].hotX);
    EXPECT_EQ(0, sprite.frames[1].hotY);
    EXPECT_EQ(1, sprite.GetW(0));
    EXPECT_EQ(2, sprite.GetW(1));
    sprite.FreeFrames();
}

INSTANTIATE_TEST_SUITE_P(All, SpriteFormat, ::testing::ValuesIn(AllFormats()), FormatName);

TEST(SpriteLoad, EightBitFramesTakeTheFormatsPalette)
{
    TempDir dir;
    // Colours that are not palette entries map to the nearest one.
    SpriteBlock b{3, 1, {{3, Px(250, 3, 1), Px(10, 140, 200), Px(128, 128, 128)}}};
    dir.File("s.spr", SpriteFile({b}));
    SurfacePtr probe = MakeSurface(Fmt::P8, 1, 1);
    QEL_Sprite sprite;
    ASSERT_TRUE(sprite.Load("s.spr", probe->format));
    SDL_Surface* s = sprite.GetFrameSurface(0);
    ASSERT_EQ(8, s->format->BitsPerPixel);
    ASSERT_TRUE(s->format->palette != 0);
    ASSERT_EQ(256, s->format->palette->ncolors);
    // The palettes have to agree entry by entry first: the index checks below take their expected
    // values from the probe's palette and would mean nothing with another one.
    for (int i = 0; i < 256; ++i) {
        SDL_Color c = s->format->palette->colors[i], e = PaletteColor(i);
        ASSERT_TRUE(c.r == e.r && c.g == e.g && c.b == e.b) << "palette entry " << i;
    }
    EXPECT_EQ(SDL_MapRGB(probe->format, 250, 3, 1), RawPixel(s, 0, 0));
    EXPECT_EQ(SDL_MapRGB(probe->format, 10, 140, 200), RawPixel(s, 1, 0));
    EXPECT_EQ(SDL_MapRGB(probe->format, 128, 128, 128), RawPixel(s, 2, 0));
    sprite.FreeFrames();
}

// One sprite goes through the whole sequence: new, loaded with no frames, loaded with one, freed
// twice, loaded again. FreeFrames comes before each Load, so no load here replaces a table that
// still holds frames.
TEST(SpriteLoad, EmptySpriteLifecycle)
{
    TempDir dir;
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    QEL_Sprite sprite;
    EXPECT_TRUE(sprite.frames == 0);
    EXPECT_EQ(0, sprite.GetNbFrames());
    sprite.FreeFrames();  // freeing a new sprite is harmless

    dir.File("none.spr", SpriteFile({}));
    // A file with a frame count of zero is a successful load, not a refusal.
    ASSERT_TRUE(sprite.Load("none.spr", probe->format));
    EXPECT_EQ(0, sprite.GetNbFrames());
    sprite.FreeFrames();

    dir.File("one.spr", SpriteFile({SpriteBlock{1, 1, {{1, Px(255, 0, 0)}}}}));
    ASSERT_TRUE(sprite.Load("one.spr", probe->format));
    EXPECT_EQ(1, sprite.GetNbFrames());
    sprite.FreeFrames();
    // FreeFrames must reset both the pointer and the count; this is what lets the second call find
    // nothing to release.
    EXPECT_TRUE(sprite.frames == 0);
    EXPECT_EQ(0u, sprite.count);
    sprite.FreeFrames();  // a second free is harmless
    ASSERT_TRUE(sprite.Load("one.spr", probe->format));  // and so is a new load
    EXPECT_EQ(1, sprite.GetNbFrames());
    sprite.FreeFrames();
}

TEST(SpriteLoad, FreeingNoFramesLeavesACallersTableAlone)
{
    // A table the sprite does not own (here on the stack) with a count of 0:
    // freeing it would abort.
    QEL_SpriteFrame table[1] = {};
    QEL_Sprite sprite;
    sprite.frames = table;
    sprite.count = 0;
    // The table is not null, so it must be the count of 0 that keeps FreeFrames from releasing it;
    // the pointer is dropped all the same.
    sprite.FreeFrames();
    EXPECT_TRUE(sprite.frames == 0);
    EXPECT_EQ(0u, sprite.count);
}

TEST(SpriteLoad, AcceptedLimits)
{
    TempDir dir;
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The first row takes 3 words (a count and two pixels) and the second takes 1, which gives the
    // 3 + 1 in the sum below.
    SpriteBlock exact{2, 2, {{2, Px(1, 2, 3), Px(4, 5, 6)}, {Clear(2)}}};
    // 2 * S must hold 24 + 8 * 2 + 4 * (3 + 1) = 56 bytes: S = 28 is just enough.
    exact.bufferSize = 28;
    SpriteBlock roomy{1, 1, {{1, Px(1, 2, 3)}}};
    // Built before roomy.bufferSize is changed, so this case keeps the block's default size.
    std::string trailing = SpriteFile({roomy}) + "junk";
    // 24 bytes of header, 4 for the row's word count, 8 for its two words and 4 for "junk" make
    // 40.
    roomy.bufferSize = 24 + 4 + 8 + 4;  // the rest of the file, trailing bytes included
    // 16383 is accepted in both directions. The tallest frame has width 0, so its rows need no
    // words at all.
    std::vector<Case> cases = {
        {"smallest buffer size that holds the rows", SpriteFile({exact})},
        {"bytes after the last frame", trailing},
        {"buffer size reaching the end of the file", SpriteFile({roomy}) + "junk"},
        {"widest frame", SpriteFile({SpriteBlock{16383, 1, {{Clear(16383)}}}})},
        {"tallest frame", SpriteFile({SpriteBlock{0, 16383, std::vector<Words>(16383)}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.File("s.spr", c.bytes);
        QEL_Sprite sprite;
        EXPECT_TRUE(sprite.Load("s.spr", probe->format));
        EXPECT_EQ(1, sprite.GetNbFrames());
        sprite.FreeFrames();
    }
}

TEST(SpriteLoad, SymbolicLinkToASpriteFileLoads)
{
    TempDir dir;
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    dir.File("s.spr", SpriteFile({SpriteBlock{2, 1, {{Clear(2)}}}}));
    // The target is relative and so is resolved from the link's own directory, where s.spr was
    // written. Links are followed, although files that are not regular are refused.
    ASSERT_EQ(0, symlink("s.spr", "link.spr"));
    QEL_Sprite sprite;
    ASSERT_TRUE(sprite.Load("link.spr", probe->format));
    EXPECT_EQ(2, sprite.GetW(0));
    sprite.FreeFrames();
}

// S only has to be large enough: a writer may store any larger value, even
// one reaching far past the end of the file, and the frames decode as with
// the block's own size. The frame after it is read from the right place.
TEST(SpriteLoad, BufferSizeOnlyHasToHoldTheFrame)
{
    TempDir dir;
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    SpriteBlock first{3, 2, {{2, Px(10, 20, 30), Px(40, 50, 60), Clear(1)},
                             {Clear(1), 2, Px(70, 80, 90), Px(1, 2, 3)}}};
    first.info = 7;
    const SpriteBlock second{2, 1, {{1, Px(200, 100, 50), Clear(1)}}};
    const Uint32 block = (Uint32)BlockBytes(first).size();
    // 24 bytes of header plus, for each of the two rows, a 4-byte word count and four words: 24 +
    // 2 * (4 + 16) = 64. In the file a row costs 4 bytes beside its words, in the working buffer
    // 8.
    ASSERT_EQ(64u, block);
    // The working buffer: 24 + 8 * 2 + 4 * (4 + 4) = 72 bytes, so S >= 36.
    struct Case {
        const char* name;
        // Twice this value is held against the 72 bytes needed: 2 * 36 = 72 loads, 2 * 35 = 70
        // does not. Doubling 0xFFFFFFFF no longer fits in 32 bits, yet that size must load too.
        Uint32 bufferSize;
        bool loads;
    } cases[] = {
        {"the block's own size", block, true},
        {"ten times the block, past the end of the file", 10 * block, true},
        {"the largest buffer size", 0xFFFFFFFF, true},
        {"just large enough", 36, true},
        {"the next smaller one, its double 2 bytes short", 35, false},
    };

    // The reference picture: the same two frames with the block sizes left at their defaults.
    dir.File("exact.spr", SpriteFile({first, second}));
    QEL_Sprite exact;
    ASSERT_TRUE(exact.Load("exact.spr", probe->format));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteBlock b = first;
        b.bufferSize = c.bufferSize;
        dir.File("s.spr", SpriteFile({b, second}));
        QEL_Sprite sprite;
        ASSERT_EQ(c.loads, sprite.Load("s.spr", probe->format));
#ifdef QEL_TOOL
        EXPECT_EQ(c.loads ? 0 : 1, RunTool("sprite info s.spr").status);
#endif
        if (!c.loads)
            continue;
        // The second frame is the proof that the reader advances by the rows it has read. If it
        // skipped ahead by the stored size, a size of 640 would take it past the end of the file.
        ASSERT_EQ(2, sprite.GetNbFrames());
        EXPECT_EQ(7, sprite.frames[0].info);
        for (int f = 0; f < 2; ++f) {
            SDL_Surface* want = exact.GetFrameSurface(f);
            SDL_Surface* got = sprite.GetFrameSurface(f);
            ASSERT_EQ(want->w, got->w);
            ASSERT_EQ(want->h, got->h);
            EXPECT_EQ(0, CountDiffs(want, got)) << "frame " << f;
        }
        sprite.FreeFrames();
    }
    exact.FreeFrames();
}

TEST(SpriteLoad, RejectsMalformedAndSpecialFilesAndLeavesTheSpriteAsItWas)
{
    TempDir dir;
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    dir.File("old.spr", SpriteFile({SpriteBlock{1, 1, {{1, Px(9, 8, 7)}}}}));
    QEL_Sprite sprite;
    ASSERT_TRUE(sprite.Load("old.spr", probe->format));
    // Kept to compare addresses later: a refused load may neither free nor replace the table and
    // its surface.
    QEL_SpriteFrame* frames = sprite.frames;
    SDL_Surface* surface = sprite.frames[0].surface;

    // The tool reads with the same rules and says in one line what is
    // wrong: the path, then why, when given (a directory is named as such).
    auto expectRefused = [&](const std::string& path, const std::string& why) {
        EXPECT_FALSE(sprite.Load(path.c_str(), probe->format));
        EXPECT_EQ(frames, sprite.frames);
        EXPECT_EQ(1u, sprite.count);
        EXPECT_EQ(surface, sprite.frames[0].surface);
        // Reading the pixel as well shows that the old surface still has its contents, not just
        // its address.
        EXPECT_EQ(Stored(surface, 9, 8, 7), RawRGB(surface, 0, 0));
#ifdef QEL_TOOL
        ToolRun info = RunTool("sprite info " + path);
        const std::string& err = info.err;
        EXPECT_EQ(1, info.status);
        const std::string said = path == "directory" ? "'directory' is a directory\n"
                                                     : path + ": " + why;
        // A result of 0 from find means the message starts with this text. With an empty why, only
        // the command and the path are checked and the reason is left open.
        EXPECT_EQ(0u, err.find("qel sprite info: " + said)) << err;
        EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n')) << err;
#else
        (void)why;
#endif
    };
    for (const SpriteCase& c : MalformedSpriteFiles()) {
        SCOPED_TRACE(c.name);
        dir.File("bad.spr", c.bytes);
        expectRefused("bad.spr", "");
    }
    // Refused at once: a FIFO without a writer must not block.
    for (const std::string& path : SpecialFiles(dir)) {
        SCOPED_TRACE(path);
        // Created anew for each path, and in scope during both the Load and the tool's run.
        NoBlocking watchdog;
        expectRefused(path, "not a regular file\n");
    }
    EXPECT_FALSE(sprite.Load("missing.spr", probe->format));
    EXPECT_EQ(frames, sprite.frames);
    EXPECT_FALSE(sprite.Load(0, probe->format));
    // old.spr is a good file that loaded above, so the null format is the only reason left to
    // refuse it.
    EXPECT_FALSE(sprite.Load("old.spr", 0));
    EXPECT_EQ(frames, sprite.frames);
    sprite.FreeFrames();
}

} // namespace
