// Fonts with a code point table: the table in the sprite file, byte by byte,
// through every loader; malformed tables refused with the font unchanged;
// frames decoded on first use; and UTF-8 text (every sequence length, every
// malformed form) measured, drawn and wrapped as a plain model of the font
// says.
#include <qel/sprite.h>

#include "../ui/internal.h"
#include "qeltest_files.h"
#include "qeltest_utf8.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// The fixture font's ranges: ASCII, Latin-1's letters, part of Greek in two
// ranges around the hole at U+03A2, the euro sign (three bytes) and a
// musical symbol (four bytes).
const QEL_GlyphRange kRanges[] = {
    {0x20, 0x7E, 0},      {0xA0, 0xFF, 95},       {0x391, 0x3A1, 191},
    {0x3A3, 0x3A9, 208},  {0x20AC, 0x20AC, 215},  {0x1D11E, 0x1D11E, 216},
};
const int kNbRanges = (int)(sizeof kRanges / sizeof kRanges[0]);
const int kFrames = 217;
const int kGlyphH = 4;

int GlyphW(int k) { return 1 + (k * 5) % 7; }

// Frame k: GlyphW(k) x 4, a pattern and colour of its own, so that a wrong
// frame shows.
SpriteBlock Glyph(int k)
{
    const int w = GlyphW(k);
    std::vector<Words> rows(kGlyphH);
    for (int y = 0; y < kGlyphH; ++y)
        for (int x = 0; x < w; ++x) {
            if ((x + y + k) % 3 == 0) {
                rows[y].push_back(Clear(1));
            } else {
                rows[y].push_back(1);
                rows[y].push_back(Px((Uint8)(30 + k), (Uint8)(255 - k), (Uint8)(k * 7)));
            }
        }
    return SpriteBlock(w, kGlyphH, rows);
}

std::string Frames(int n)
{
    std::vector<SpriteBlock> blocks;
    for (int k = 0; k < n; ++k)
        blocks.push_back(Glyph(k));
    return SpriteFile(blocks);
}

// A code point table as the guide gives its bytes: "QGLY", the count, then
// first, last and frame of each range, all 32-bit little-endian.
std::string Table(const std::vector<QEL_GlyphRange>& ranges)
{
    std::string out = "QGLY";
    PutLE32(out, (Uint32)ranges.size());
    for (const QEL_GlyphRange& r : ranges) {
        PutLE32(out, r.first);
        PutLE32(out, r.last);
        PutLE32(out, r.frame);
    }
    return out;
}

std::vector<QEL_GlyphRange> FixtureRanges() { return {kRanges, kRanges + kNbRanges}; }
std::string FixtureFile() { return Frames(kFrames) + Table(FixtureRanges()); }

// The frame the model gives a code point: from the ranges, -1 outside them.
int ModelFrame(Uint32 cp)
{
    for (const QEL_GlyphRange& r : kRanges)
        if (cp >= r.first && cp <= r.last)
            return (int)(r.frame + (cp - r.first));
    return -1;
}

const int kReplacement = '?' - 32;

// One character of a text as the model reads it: where, how long, its frame
// (-1: draws nothing).
struct Char {
    int at, len, frame;
};

std::vector<Char> ModelChars(const std::string& text)
{
    std::vector<Char> out;
    const unsigned char* s = (const unsigned char*)text.data();
    const int n = (int)text.size();
    for (int i = 0; i < n && s[i];) {
        const int len = ModelLength(s + i, n - i);
        Char c = {i, len ? len : 1, kReplacement};
        if (len) {
            const Uint32 cp = ModelValue(s + i, len);
            const bool control = cp < 32 || (cp >= 0x7F && cp < 0xA0);
            const int k = ModelFrame(cp);
            c.frame = control ? -1 : k >= 0 ? k : kReplacement;
        }
        out.push_back(c);
        i += c.len;
    }
    return out;
}

int ModelWidth(const std::string& text)
{
    int w = 0;
    for (const Char& c : ModelChars(text))
        w += c.frame < 0 ? 0 : GlyphW(c.frame);
    return w;
}

// Texts of every kind of character: each sequence length, each malformed
// form, controls, characters the font lacks, and all of them mixed.
const struct TextCase {
    const char* name;
    const char* text;
} kTexts[] = {
    {"ascii", "Hello, world ~"},
    {"two bytes", "Fran\xC3\xA7" "ais \xC3\xA9t\xC3\xA9 \xC3\xBF"},
    {"greek", "\xCE\x91\xCE\xA1\xCE\xA3\xCE\xA9 \xCE\xA2"},
    {"three bytes", "5 \xE2\x82\xAC"},
    {"four bytes", "\xF0\x9D\x84\x9E clef"},
    {"lacking", "\xC4\x80 \xE4\xB8\xAD \xF0\x9F\x98\x80"},
    {"controls", "a\x01\x1F\x7F" "b\xC2\x80\xC2\x9F" "c"},
    {"stray continuations", "\x80\xBF" "a\x80"},
    {"overlong", "\xC0\xAF\xC1\xBF\xE0\x80\xAF\xF0\x80\x80\xAF"},
    {"surrogates", "x\xED\xA0\x80\xED\xBF\xBFy"},
    {"above U+10FFFF", "\xF4\x90\x80\x80\xF5\x80\xFF"},
    {"truncated", "\xE2\x82 \xF0\x9D\x84 \xC3"},
    {"truncated at the end", "ab\xE2\x82"},
    {"mixed", "\xCE\xA9=\xE2\x82\xAC\x80\xC3\xA9\xED\xA0\x80 \xF0\x9D\x84\x9E\xF4\x90\x80\x80z"},
};

// The font of the bytes with every frame decoded.
void LoadDecoded(QEL_Sprite* s, const std::string& bytes, SDL_PixelFormat* format)
{
    ASSERT_TRUE(s->LoadMem(bytes.data(), bytes.size(), format));
    ASSERT_TRUE(QEL_DecodeAllFrames(s));
}

class CodePoints : public ::testing::TestWithParam<Fmt> {
protected:
    void SetUp() override
    {
        probe_ = MakeSurface(GetParam(), 1, 1);
        LoadDecoded(&font_, FixtureFile(), probe_->format);
        ASSERT_EQ((Uint32)kFrames, font_.count);
    }
    void TearDown() override { font_.FreeFrames(); }
    SDL_PixelFormat* format() { return probe_->format; }

    SurfacePtr probe_;
    QEL_Sprite font_;
};

// The model's picture of a text: each character's frame at the pen, up to
// the surface's right edge, as QEL_DisplayText promises.
SurfacePtr ModelPicture(Fmt f, QEL_Sprite* font, const std::string& text, int x, int y)
{
    SurfacePtr s = MakeSurface(f, 160, 12);
    int pen = x;
    for (const Char& c : ModelChars(text)) {
        if (pen >= s->w)
            break;
        if (c.frame < 0)
            continue;
        font->Display(s.get(), (short)pen, (short)y, (unsigned)c.frame);
        pen += GlyphW(c.frame);
    }
    return s;
}

TEST_P(CodePoints, TextsMeasureAndDrawAsTheModel)
{
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.name);
        const std::string text = c.text;
        EXPECT_EQ(ModelWidth(text), QEL_GetTextWidth(&font_, c.text));
        // Every prefix, a sequence it cuts included: the bytes as they stand.
        for (int n = 0; n <= (int)text.size() + 1; ++n)
            EXPECT_EQ(ModelWidth(text.substr(0, (size_t)std::max(n, 0))),
                      QEL_GetTextWidthN(&font_, c.text, n))
                << n;
        for (int x : {2, -3, 150}) {
            SurfacePtr got = MakeSurface(GetParam(), 160, 12);
            QEL_DisplayText(got.get(), &font_, x, 5, c.text);
            SurfacePtr want = ModelPicture(GetParam(), &font_, text, x, 5);
            EXPECT_EQ(0, CountDiffs(want.get(), got.get())) << x;
        }
        // The widgets' drawing of a prefix is QEL_DisplayText's of the prefix.
        for (int n = 0; n <= (int)text.size(); ++n) {
            SurfacePtr got = MakeSurface(GetParam(), 160, 12);
            qel_ui::DrawTextN(got.get(), &font_, 3, 2, c.text, n);
            SurfacePtr want = MakeSurface(GetParam(), 160, 12);
            QEL_DisplayText(want.get(), &font_, 3, 2, text.substr(0, (size_t)n).c_str());
            EXPECT_EQ(0, CountDiffs(want.get(), got.get())) << n;
        }
        // Centred: the model's width decides where it starts.
        SurfacePtr got = MakeSurface(GetParam(), 160, 12);
        QEL_DisplayTextCenter(got.get(), &font_, 10, 1, 140, c.text);
        SurfacePtr want =
            ModelPicture(GetParam(), &font_, text, 10 + ((140 - ModelWidth(text)) >> 1), 1);
        EXPECT_EQ(0, CountDiffs(want.get(), got.get()));
    }
}

TEST_P(CodePoints, WrapsBreakOnlyBetweenCharacters)
{
    for (const TextCase& c : kTexts) {
        // Words of the text, several to a paragraph, so that lines break.
        const std::string text = std::string(c.text) + " " + c.text + "\n" + c.text + " x " + c.text;
        std::vector<int> bounds;
        for (const Char& ch : ModelChars(text))
            bounds.push_back(ch.at);
        bounds.push_back((int)text.size());
        for (int width : {0, 1, 4, 9, 17, 40, 1000}) {
            SCOPED_TRACE(std::string(c.name) + ", width " + std::to_string(width));
            QEL_TextLine lines[64];
            const int n = QEL_WrapText(&font_, text.c_str(), width, lines, 64);
            ASSERT_GT(n, 0);
            ASSERT_LE(n, 64);
            int end = 0;
            for (int i = 0; i < n; ++i) {
                const int a = lines[i].start, b = a + lines[i].length;
                EXPECT_TRUE(std::binary_search(bounds.begin(), bounds.end(), a)) << a;
                EXPECT_TRUE(std::binary_search(bounds.begin(), bounds.end(), b)) << b;
                // Between lines only the breaking spaces and newlines.
                for (int k = end; k < a; ++k)
                    EXPECT_TRUE(text[(size_t)k] == ' ' || text[(size_t)k] == '\n') << k;
                end = b;
                std::string line = text.substr((size_t)a, (size_t)(b - a));
                while (!line.empty() && line.back() == ' ')
                    line.pop_back();  // spaces may hang past the width
                if (width > 0 && ModelChars(line).size() > 1) {
                    EXPECT_LE(ModelWidth(line), width) << line;
                }
            }
            EXPECT_EQ((int)text.size(), end);
        }
    }
}

// A font with only ASCII in its table draws ASCII with the pixels of the
// same frames without a table; bytes 128 to 255 draw nothing without one.
TEST_P(CodePoints, AsciiDrawsAsWithoutATable)
{
    const std::string frames = Frames(95);
    QEL_Sprite plain, tabled;
    ASSERT_TRUE(plain.LoadMem(frames.data(), frames.size(), format()));
    const std::string withTable = frames + Table({{0x20, 0x7E, 0}});
    ASSERT_TRUE(tabled.LoadMem(withTable.data(), withTable.size(), format()));
    ASSERT_TRUE(plain.ranges == 0);
    ASSERT_EQ(1u, tabled.nbRanges);
    const char* text = "The quick brown fox {jumps} over ~12 lazy dogs?";
    SurfacePtr a = MakeSurface(GetParam(), 160, 12), b = MakeSurface(GetParam(), 160, 12);
    QEL_DisplayText(a.get(), &plain, 1, 1, text);
    QEL_DisplayText(b.get(), &tabled, 1, 1, text);
    EXPECT_EQ(0, CountDiffs(a.get(), b.get()));
    EXPECT_EQ(QEL_GetTextWidth(&plain, text), QEL_GetTextWidth(&tabled, text));
    // Without a table the bytes draw nothing; with one, a bad byte, a
    // character the font lacks (é, one character) and a bad byte.
    EXPECT_EQ(0, QEL_GetTextWidth(&plain, "\x80\xC3\xA9\xFF"));
    EXPECT_EQ(3 * GlyphW(kReplacement), QEL_GetTextWidth(&tabled, "\x80\xC3\xA9\xFF"));
    plain.FreeFrames();
    tabled.FreeFrames();
}

INSTANTIATE_TEST_SUITE_P(All, CodePoints, ::testing::ValuesIn(AllFormats()), FormatName);

// ---------------------------------------------------------------------------
// The file form

// The loaders a table must go through alike.
struct Door {
    const char* name;
    std::function<bool(QEL_Sprite*, const std::string&, SDL_PixelFormat*)> load;
};

std::vector<Door> Doors()
{
    return {
        {"path",
         [](QEL_Sprite* s, const std::string& b, SDL_PixelFormat* f) {
             TempDir dir;
             dir.File("t.spr", b);
             return s->Load("t.spr", f);
         }},
        {"memory",
         [](QEL_Sprite* s, const std::string& b, SDL_PixelFormat* f) {
             return s->LoadMem(b.data(), b.size(), f);
         }},
        {"stream",
         [](QEL_Sprite* s, const std::string& b, SDL_PixelFormat* f) {
             return s->LoadRW(SDL_RWFromConstMem(b.data(), (int)b.size()), 1, f);
         }},
    };
}

bool SameRanges(const QEL_Sprite& s, const std::vector<QEL_GlyphRange>& want)
{
    if (s.nbRanges != want.size() || (want.empty() != (s.ranges == 0)))
        return false;
    for (size_t i = 0; i < want.size(); ++i)
        if (s.ranges[i].first != want[i].first || s.ranges[i].last != want[i].last ||
            s.ranges[i].frame != want[i].frame)
            return false;
    return true;
}

TEST(CodePointFile, EveryLoaderReadsTheTable)
{
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    const std::string bytes = FixtureFile();
    // The bytes as the guide lays them out, after the last frame.
    const std::string tail = bytes.substr(Frames(kFrames).size());
    ASSERT_EQ(8u + 12u * kNbRanges, tail.size());
    EXPECT_EQ(std::string("QGLY\x06\0\0\0\x20\0\0\0\x7E\0\0\0\0\0\0\0", 20), tail.substr(0, 20));
    EXPECT_EQ(std::string("\x1E\xD1\x01\0\x1E\xD1\x01\0\xD8\0\0\0", 12), tail.substr(tail.size() - 12));
    QEL_Sprite whole;
    LoadDecoded(&whole, bytes, probe->format);
    for (const Door& d : Doors()) {
        SCOPED_TRACE(d.name);
        QEL_Sprite s;
        ASSERT_TRUE(d.load(&s, bytes, probe->format));
        EXPECT_TRUE(SameRanges(s, FixtureRanges()));
        // Every code point of the ranges and around them has the model's frame.
        for (const QEL_GlyphRange& r : kRanges)
            for (Uint32 cp : {r.first - 1, r.first, (r.first + r.last) / 2, r.last, r.last + 1})
                EXPECT_EQ(ModelFrame(cp), QEL_GlyphFrame(&s, cp)) << std::hex << cp;
        EXPECT_EQ(-1, QEL_GlyphFrame(&s, 0x110000));
        EXPECT_EQ(-1, QEL_GlyphFrame(&s, 0xFFFFFFFFu));
        ASSERT_TRUE(QEL_DecodeAllFrames(&s));
        ExpectSameFrames(whole, s);
        s.FreeFrames();
        EXPECT_TRUE(s.ranges == 0 && s.nbRanges == 0 && s.glyphIndex == 0 && s.count == 0);
    }
    whole.FreeFrames();
}

// Without the tag the file is one of before tables: trailing bytes are
// ignored, frame k is byte 32 + k and bytes 128 to 255 draw nothing.
TEST(CodePointFile, FilesWithoutTheTagReadAsBefore)
{
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    const std::string frames = Frames(100);
    for (const std::string& after :
         {std::string(), std::string("xyz"), std::string("QGL"), std::string("qgly\1\0\0\0"),
          std::string("GLYQ") + Table({{0x20, 0x7E, 0}})}) {
        SCOPED_TRACE(::testing::PrintToString(after));
        for (const Door& d : Doors()) {
            SCOPED_TRACE(d.name);
            QEL_Sprite s;
            ASSERT_TRUE(d.load(&s, frames + after, probe->format));
            EXPECT_EQ(100u, s.count);
            EXPECT_TRUE(s.ranges == 0 && s.glyphIndex == 0);
            EXPECT_EQ(GlyphW('A' - 32), QEL_GetTextWidth(&s, "A"));
            EXPECT_EQ(0, QEL_GetTextWidth(&s, "\x80\xC3\xA9\xFF"));
            EXPECT_EQ(95, QEL_GlyphFrame(&s, 127));
            EXPECT_EQ(-1, QEL_GlyphFrame(&s, 131));  // no UTF-8, no code points past 127
            s.FreeFrames();
        }
    }
}

// Every malformed table refuses the whole file, through every loader, and
// leaves a font that had frames and a table exactly as it was.
TEST(CodePointFile, MalformedTablesAreRefusedAndTheFontStays)
{
    const std::string frames = Frames(10);
    const std::string ok = Table({{0x20, 0x29, 0}});
    std::string countOnly = "QGLY";
    PutLE32(countOnly, 1);
    std::string absurd = "QGLY";
    PutLE32(absurd, 0xFFFFFFFFu);
    const struct {
        const char* name;
        std::string tail;
    } cases[] = {
        {"no range", Table({})},
        {"tag alone", "QGLY"},
        {"count cut short", "QGLY\x01\0"},
        {"count without ranges", countOnly},
        {"range cut short", ok.substr(0, ok.size() - 1)},
        {"count past the file", absurd},
        {"one range more than the bytes", Table({{0x20, 0x21, 0}, {0x30, 0x31, 2}}).substr(0, 20 + 4)},
        {"last before first", Table({{0x22, 0x21, 0}})},
        {"past U+10FFFF", Table({{0x10FFFF, 0x110000, 0}})},
        {"overlapping", Table({{0x20, 0x25, 0}, {0x25, 0x26, 6}})},
        {"out of order", Table({{0x30, 0x31, 0}, {0x20, 0x21, 2}})},
        {"frame past the last", Table({{0x20, 0x20, 10}})},
        {"range past the last frame", Table({{0x20, 0x29, 1}})},
        {"huge range", Table({{0, 0x10FFFF, 0}})},
        {"range wrapping the frame number", Table({{0x20, 0x21, 0xFFFFFFFFu}})},
    };
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    const std::string good = Frames(3) + Table({{0x41, 0x43, 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Door& d : Doors()) {
            SCOPED_TRACE(d.name);
            QEL_Sprite s;
            ASSERT_TRUE(s.LoadMem(good.data(), good.size(), probe->format));
            const QEL_Sprite before = s;
            EXPECT_FALSE(d.load(&s, frames + c.tail, probe->format));
            EXPECT_EQ(before.frames, s.frames);
            EXPECT_EQ(before.count, s.count);
            EXPECT_EQ(before.ranges, s.ranges);
            EXPECT_EQ(before.nbRanges, s.nbRanges);
            EXPECT_EQ(before.glyphIndex, s.glyphIndex);
            EXPECT_EQ(1, QEL_GlyphFrame(&s, 0x42));
            s.FreeFrames();
        }
    }
}

// A frame decoded only on first use is checked whole at the load: one whose
// runs fall short refuses the file then, as it does without a table.
TEST(CodePointFile, FramesKeptForLaterAreCheckedAtTheLoad)
{
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    std::vector<SpriteBlock> blocks;
    for (int k = 0; k < 4; ++k)
        blocks.push_back(Glyph(k));
    blocks[3].rows[1] = Words{Clear(1)};  // covers 1 pixel of the 4 its width needs
    const std::string table = Table({{0x20, 0x21, 0}, {0x3A9, 0x3AA, 2}});
    for (const Door& d : Doors()) {
        SCOPED_TRACE(d.name);
        QEL_Sprite s;
        EXPECT_FALSE(d.load(&s, SpriteFile(blocks) + table, probe->format));
        EXPECT_TRUE(s.frames == 0 && s.count == 0 && s.ranges == 0);
        blocks[3] = Glyph(3);
        ASSERT_TRUE(d.load(&s, SpriteFile(blocks) + table, probe->format));
        EXPECT_EQ(2u, s.count);
        EXPECT_EQ(3, QEL_GlyphFrame(&s, 0x3AA));
        s.FreeFrames();
        blocks[3].rows[1] = Words{Clear(1)};
    }
}

// Loading into a font that has a table replaces the table with the file's,
// or removes it for a file without; the frames held before are the caller's
// to free, as they always were.
TEST(CodePointFile, LoadReplacesTheTableItHeld)
{
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    const std::string first = Frames(3) + Table({{0x41, 0x43, 0}});
    const std::string second = Frames(2) + Table({{0x3B1, 0x3B2, 0}});
    const std::string plain = Frames(2);
    QEL_Sprite s;
    ASSERT_TRUE(s.LoadMem(first.data(), first.size(), probe->format));
    QEL_Sprite old;
    old.frames = s.frames;
    old.count = s.count;
    ASSERT_TRUE(s.LoadMem(second.data(), second.size(), probe->format));
    EXPECT_TRUE(SameRanges(s, {{0x3B1, 0x3B2, 0}}));
    EXPECT_EQ(-1, QEL_GlyphFrame(&s, 0x41));
    EXPECT_EQ(1, QEL_GlyphFrame(&s, 0x3B2));
    old.FreeFrames();
    old.frames = s.frames;
    old.count = s.count;
    ASSERT_TRUE(s.LoadMem(plain.data(), plain.size(), probe->format));
    EXPECT_TRUE(s.ranges == 0 && s.nbRanges == 0 && s.glyphIndex == 0);
    EXPECT_EQ(1, QEL_GlyphFrame(&s, 0x21));
    old.FreeFrames();
    s.FreeFrames();
}

// ---------------------------------------------------------------------------
// Frames decoded on first use

TEST(CodePointLazy, FramesPastAsciiAreDecodedWhenFirstNeeded)
{
    SurfacePtr probe = MakeSurface(Fmt::RGB565, 1, 1);
    const std::string bytes = FixtureFile();
    QEL_Sprite whole;
    LoadDecoded(&whole, bytes, probe->format);
    for (const Door& d : Doors()) {
        SCOPED_TRACE(d.name);
        QEL_Sprite s;
        ASSERT_TRUE(d.load(&s, bytes, probe->format));
        EXPECT_EQ(95u, s.count);  // ASCII only
        // Text, the frame look-up and Display each decode what they need;
        // every frame below count is always a whole one.
        const auto check = [&](Uint32 atLeast) {
            EXPECT_GE(s.count, atLeast);
            for (Uint32 k = 0; k < s.count; ++k)
                ASSERT_TRUE(s.frames[k].surface != 0) << k;
        };
        EXPECT_EQ(ModelWidth("\xC3\xA9"), QEL_GetTextWidth(&s, "\xC3\xA9"));  // U+00E9, frame 168
        check(169);
        EXPECT_EQ(209, QEL_GlyphFrame(&s, 0x3A4));
        check(210);
        SurfacePtr a = MakeSurface(Fmt::RGB565, 20, 8), b = MakeSurface(Fmt::RGB565, 20, 8);
        EXPECT_TRUE(s.Display(a.get(), 1, 1, 216));
        EXPECT_TRUE(whole.Display(b.get(), 1, 1, 216));
        EXPECT_EQ(0, CountDiffs(a.get(), b.get()));
        check(217);
        EXPECT_FALSE(s.Display(a.get(), 1, 1, 217));
        ExpectSameFrames(whole, s);
        s.FreeFrames();
    }
    whole.FreeFrames();
}

TEST(CodePointLazy, TextDrawsTheSameBeforeAndAfterDecoding)
{
    SurfacePtr probe = MakeSurface(Fmt::P8, 1, 1);
    const std::string bytes = FixtureFile();
    QEL_Sprite lazy, whole;
    ASSERT_TRUE(lazy.LoadMem(bytes.data(), bytes.size(), probe->format));
    LoadDecoded(&whole, bytes, probe->format);
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.name);
        SurfacePtr a = MakeSurface(Fmt::P8, 160, 12), b = MakeSurface(Fmt::P8, 160, 12);
        QEL_DisplayText(a.get(), &lazy, 1, 1, c.text);
        QEL_DisplayText(b.get(), &whole, 1, 1, c.text);
        EXPECT_EQ(0, CountDiffs(a.get(), b.get()));
    }
    // A new table on a font with frames still to decode decodes them first.
    EXPECT_TRUE(QEL_SetGlyphRanges(&lazy, kRanges, kNbRanges));
    EXPECT_EQ((Uint32)kFrames, lazy.count);
    lazy.FreeFrames();
    whole.FreeFrames();
}

// The built-in fonts: their ASCII frames at once, the others from the
// library's bytes; all of them the installed file's.
TEST(CodePointLazy, BuiltinFontsCarryLatinGreekAndCyrillic)
{
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    const struct {
        const char* file;
        bool (*load)(QEL_Sprite*, SDL_PixelFormat*);
    } fonts[] = {{"font.spr", QEL_LoadDefaultFont}, {"font-small.spr", QEL_LoadSmallFont}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.file);
        QEL_Sprite builtin, byPath;
        ASSERT_TRUE(f.load(&builtin, probe->format));
        EXPECT_EQ(95u, builtin.count);
        ASSERT_TRUE(builtin.ranges != 0);
        EXPECT_EQ(0x20u, builtin.ranges[0].first);
        EXPECT_EQ(0x7Eu, builtin.ranges[0].last);
        EXPECT_EQ(0u, builtin.ranges[0].frame);
        // Every code point of U+0020..U+017F but the controls has a glyph,
        // and the letters of Greek and Cyrillic.
        for (Uint32 cp = 0x20; cp <= 0x17F; ++cp)
            if (cp < 0x7F || cp >= 0xA0) {
                EXPECT_GE(QEL_GlyphFrame(&builtin, cp), 0) << std::hex << cp;
            }
        for (Uint32 cp = 0x391; cp <= 0x3C9; ++cp)
            if (cp != 0x3A2) {
                EXPECT_GE(QEL_GlyphFrame(&builtin, cp), 0) << std::hex << cp;
            }
        for (Uint32 cp = 0x400; cp <= 0x45F; ++cp)
            EXPECT_GE(QEL_GlyphFrame(&builtin, cp), 0) << std::hex << cp;
        ASSERT_TRUE(QEL_DecodeAllFrames(&builtin));
        ASSERT_TRUE(byPath.Load((std::string(QEL_ASSET_DIR "/") + f.file).c_str(), probe->format));
        ASSERT_TRUE(QEL_DecodeAllFrames(&byPath));
        ExpectSameFrames(byPath, builtin);
        // One line height for all: every glyph as tall as the first.
        for (Uint32 k = 0; k < builtin.count; ++k)
            ASSERT_EQ(builtin.frames[0].surface->h, builtin.frames[k].surface->h) << k;
        builtin.FreeFrames();
        byPath.FreeFrames();
    }
}

} // namespace
