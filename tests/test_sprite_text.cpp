// Drawing sprite frames (at the hot spot, cut, translucent) and text with a
// sprite font.
#include <qel/sprite.h>

#include <map>
#include <string>
#include <vector>

#include "qeltest_files.h"

using namespace qeltest;

namespace {

// A frame given as a picture: '.' transparent, other letters from a palette.
struct Pic {
    // Rows run from the top, w pixels each, so px must hold w * h words. The hot spot is the point
    // of the frame that lands on the position given when drawing.
    int w, h;
    Uint32 hotX, hotY;
    std::vector<Uint32> px;  // word per pixel, 0xFFFFFFFF for transparent
};

// Must differ from every colour in use. White is the nearest one, and its word has a zero top
// byte, so it is not taken for transparent.
const Uint32 kNone = 0xFFFFFFFF;

// Writes a sprite file: each pixel its own one-pixel run, which is valid if
// not the smallest encoding.
std::string SpriteBytes(const std::vector<Pic>& pics)
{
    std::vector<SpriteBlock> blocks;
    for (const Pic& p : pics) {
        // One list of words per picture row; a transparent pixel adds one word and a coloured one
        // two. A row of red and kNone becomes {1, red, Clear(1)}.
        std::vector<Words> rows(p.h);
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                Uint32 v = p.px[y * p.w + x];
                if (v == kNone) {
                    rows[y].push_back(Clear(1));
                } else {
                    rows[y].push_back(1);
                    rows[y].push_back(v);
                }
            }
        SpriteBlock b(p.w, p.h, rows);
        b.hotX = p.hotX;
        b.hotY = p.hotY;
        blocks.push_back(b);
    }
    return SpriteFile(blocks);
}

// Colour of glyph k in the fixture font: distinct for every frame.
Uint32 GlyphColour(int k) { return Px((Uint8)(20 + 2 * k), (Uint8)(250 - k), (Uint8)(7 * k)); }
// Unpacks the word from GlyphColour, with red in bits 16 to 23. For 'A', k is 33 and the colour is
// (86, 217, 231). Blue wraps past 255 from k = 37 on, but red only climbs from 20 to 208, so it
// alone keeps the 95 frames apart.
RGB GlyphRGB(int k)
{
    Uint32 c = GlyphColour(k);
    return RGB{(Uint8)(c >> 16), (Uint8)(c >> 8), (Uint8)c};
}

const int kGlyphH = 3;
const Uint32 kGlyphHotY = 1;

// The fixture font: frames for codes 32 .. 32 + n - 1, each a solid block of
// its colour, kGlyphH rows tall, hot spot (0, 1); widths 5 except ' ' 3,
// 'A' 7, 'B' 6, 'i' 4.
std::vector<Pic> FixtureFont(int n = 95)
{
    std::map<char, int> widths = {{' ', 3}, {'A', 7}, {'B', 6}, {'i', 4}};
    std::vector<Pic> font;
    for (int k = 0; k < n; ++k) {
        char c = (char)(32 + k);
        Pic p;
        // count is asked first because widths[c] on a missing key would insert a width of 0.
        p.w = widths.count(c) ? widths[c] : 5;
        p.h = kGlyphH;
        p.hotX = 0;
        p.hotY = kGlyphHotY;
        // No pixel is transparent, so a glyph that is drawn whole changes exactly width * kGlyphH
        // pixels. The tests below count on that.
        p.px.assign(p.w * p.h, GlyphColour(k));
        font.push_back(p);
    }
    return font;
}

// Writes the pictures to a file, loads them, and frees the frames at the end of the scope, so
// tests using it never call FreeFrames. The format should be that of the surface drawn on.
struct Loaded {
    TempDir dir;
    QEL_Sprite sprite;
    Loaded(const std::vector<Pic>& pics, SDL_PixelFormat* format)
    {
        dir.File("s.spr", SpriteBytes(pics));
        // EXPECT and not ASSERT: a fatal assertion returns from the function, which googletest
        // does not support in a constructor.
        EXPECT_TRUE(sprite.Load("s.spr", format));
    }
    ~Loaded() { sprite.FreeFrames(); }
};

// Columns [x0, x0 + w) of the glyph rows are glyph k's colour.
void ExpectGlyph(SDL_Surface* s, int k, int x0, int w, int top)
{
    // top is the first row drawn, already less the hot spot. Columns are cut to the surface on the
    // left and right but rows are not, so the caller must keep top to top + kGlyphH - 1 inside it.
    for (int y = top; y < top + kGlyphH; ++y)
        for (int x = x0 < 0 ? 0 : x0; x < x0 + w && x < s->w; ++x)
            ASSERT_EQ(GlyphRGB(k), RawRGB(s, x, y)) << "glyph " << k << " at " << x << "," << y;
}

class SpriteDisplay : public ::testing::TestWithParam<Fmt> {};

TEST_P(SpriteDisplay, DrawsAtTheHotSpotThroughTheKey)
{
    SurfacePtr dst = MakeSurface(GetParam(), 200, 100);
    // The hot spot is (8, 16), so drawing at (100, 50) puts the top left corner at (92, 34).
    Pic pic{3, 2, 8, 16, {Px(255, 0, 0), kNone, Px(0, 0, 255), Px(0, 255, 0), Px(255, 255, 255),
                          Px(255, 0, 255)}};
    Loaded l({pic}, dst->format);
    // A patterned background makes a pixel skipped by the key distinguishable from one painted in
    // a plain colour.
    FillPattern(dst.get());
    SurfacePtr before = CopySurface(dst.get());

    EXPECT_TRUE(l.sprite.Display(dst.get(), 100, 50, 0));
    // The rectangle is the part left out of the comparison: nothing outside the 3 x 2 frame may
    // change.
    EXPECT_EQ(0, CountDiffs(dst.get(), before.get(), 92, 34, 3, 2));
    EXPECT_EQ(Stored(dst.get(), 255, 0, 0), RawRGB(dst.get(), 92, 34));
    EXPECT_EQ(RawPixel(before.get(), 93, 34), RawPixel(dst.get(), 93, 34));  // transparent run
    EXPECT_EQ(Stored(dst.get(), 0, 0, 255), RawRGB(dst.get(), 94, 34));
    EXPECT_EQ(Stored(dst.get(), 0, 255, 0), RawRGB(dst.get(), 92, 35));
    EXPECT_EQ(Stored(dst.get(), 255, 255, 255), RawRGB(dst.get(), 93, 35));
    EXPECT_EQ(RawPixel(before.get(), 94, 35), RawPixel(dst.get(), 94, 35));  // magenta literal
}

TEST_P(SpriteDisplay, ClippedDrawsOnlyTheTopLeftPart)
{
    SurfacePtr dst = MakeSurface(GetParam(), 40, 40);
    Pic pic{20, 20, 0, 0, std::vector<Uint32>(400, Px(255, 255, 255))};
    Loaded l({pic}, dst->format);
    // The frame is 20 x 20 but only its first 5 columns and rows may appear, covering x 10 to 14
    // and y 12 to 16.
    EXPECT_TRUE(l.sprite.DisplayClipped(dst.get(), 10, 12, 5, 5, 0));
    SurfacePtr blank = MakeSurface(GetParam(), 40, 40);
    EXPECT_EQ(0, CountDiffs(dst.get(), blank.get(), 10, 12, 5, 5));
    for (int y = 12; y < 17; ++y)
        for (int x = 10; x < 15; ++x)
            ASSERT_EQ(Stored(dst.get(), 255, 255, 255), RawRGB(dst.get(), x, y));
}

// The same sprite is drawn translucent and opaque in turn, to show that the alpha of one call does
// not carry over into the next.
TEST_P(SpriteDisplay, TranslucentThenOpaqueAgain)
{
    SurfacePtr dst = MakeSurface(GetParam(), 10, 10);
    Pic pic{2, 1, 0, 0, {Px(255, 255, 255), kNone}};
    Loaded l({pic}, dst->format);
    if (GetParam() == Fmt::P8) {
        // SDL has no translucent blit to 8-bit surfaces: the blit fails.
        SurfacePtr blank = MakeSurface(GetParam(), 10, 10);
        EXPECT_FALSE(l.sprite.DisplayAlpha(dst.get(), 3, 3, 0, 128));
        EXPECT_EQ(0, CountDiffs(dst.get(), blank.get()));
        // The failed translucent blit must not spoil a later opaque one.
        EXPECT_TRUE(l.sprite.Display(dst.get(), 5, 5, 0));
        EXPECT_EQ(Stored(dst.get(), 255, 255, 255), RawRGB(dst.get(), 5, 5));
        return;
    }
    EXPECT_TRUE(l.sprite.DisplayAlpha(dst.get(), 3, 3, 0, 128));
    RGB mid = RawRGB(dst.get(), 3, 3);
    RGB white = Stored(dst.get(), 255, 255, 255), black = Stored(dst.get(), 0, 0, 0);
    EXPECT_NE(white, mid);
    EXPECT_NE(black, mid);
    EXPECT_EQ(RawPixel(dst.get(), 0, 0), RawPixel(dst.get(), 4, 3));  // key still works

    EXPECT_TRUE(l.sprite.Display(dst.get(), 5, 5, 0));
    EXPECT_EQ(white, RawRGB(dst.get(), 5, 5));
    EXPECT_EQ(RawPixel(dst.get(), 0, 0), RawPixel(dst.get(), 6, 5));
    // An opaque draw leaves exactly the pixels a first opaque draw leaves.
    SurfacePtr fresh = MakeSurface(GetParam(), 10, 10);
    // A second sprite that was never drawn translucent gives the reference pixel; any alpha left
    // over in the first would show as a difference.
    Loaded other({pic}, dst->format);
    other.sprite.Display(fresh.get(), 5, 5, 0);
    EXPECT_EQ(RawPixel(fresh.get(), 5, 5), RawPixel(dst.get(), 5, 5));
    // Alpha 0 succeeds but leaves the background as it was. The clipped draw after it must be
    // fully opaque again.
    EXPECT_TRUE(l.sprite.DisplayAlpha(dst.get(), 6, 6, 0, 0));
    EXPECT_EQ(black, RawRGB(dst.get(), 6, 6));
    EXPECT_TRUE(l.sprite.DisplayClipped(dst.get(), 7, 7, 1, 1, 0));
    EXPECT_EQ(white, RawRGB(dst.get(), 7, 7));
}

TEST_P(SpriteDisplay, FrameNumberPastTheEndDrawsNothing)
{
    SurfacePtr dst = MakeSurface(GetParam(), 10, 10);
    Pic pic{2, 2, 0, 0, std::vector<Uint32>(4, Px(255, 255, 255))};
    Loaded l({pic, pic}, dst->format);
    SurfacePtr blank = MakeSurface(GetParam(), 10, 10);
    // With two frames, 2 is the first number out of range. 0xFFFFFFFF is -1 when read as a signed
    // int and would slip through a signed test against the count.
    for (unsigned int frame : {2u, 3u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(l.sprite.Display(dst.get(), 1, 1, frame));
        EXPECT_FALSE(l.sprite.DisplayClipped(dst.get(), 1, 1, 2, 2, frame));
        EXPECT_FALSE(l.sprite.DisplayAlpha(dst.get(), 1, 1, frame, 100));
    }
    EXPECT_EQ(0, CountDiffs(dst.get(), blank.get()));
    // The last valid frame still draws, so the limit is not one too low.
    EXPECT_TRUE(l.sprite.Display(dst.get(), 1, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Main, SpriteDisplay, ::testing::ValuesIn(MainFormats()), FormatName);

class Text : public ::testing::Test {
protected:
    Text() : dst(MakeSurface(Fmt::XRGB32, 60, 12)), font(FixtureFont(), dst->format) {}
    // The surface after drawing text on a blank one.
    int Changed()
    {
        SurfacePtr blank = MakeSurface(Fmt::XRGB32, dst->w, dst->h);
        // Counts every pixel that is no longer blank. No glyph colour is black, since red is at
        // least 20, so each drawn pixel is counted.
        return CountDiffs(dst.get(), blank.get());
    }
    QEL_Sprite* f() { return &font.sprite; }
    // Must stay declared before font: members are built in this order, and font's constructor
    // reads dst->format.
    SurfacePtr dst;
    Loaded font;
};

TEST_F(Text, GlyphsFollowEachOtherByTheirWidths)
{
    EXPECT_EQ(13, QEL_GetTextWidth(f(), "AB"));
    QEL_DisplayText(dst.get(), f(), 10, 5, "AB");
    // The frame number is the character code less 32. 'A' is 7 wide, so 'B' starts at 10 + 7 = 17,
    // and the hot spot lifts both from y 5 to row 4.
    ExpectGlyph(dst.get(), 'A' - 32, 10, 7, 5 - kGlyphHotY);
    ExpectGlyph(dst.get(), 'B' - 32, 17, 6, 5 - kGlyphHotY);
    EXPECT_EQ(13 * kGlyphH, Changed());
}

TEST_F(Text, SpaceIsFrameZero)
{
    // A space is a glyph like the others, with its own width of 3 and, in this font, visible
    // pixels.
    EXPECT_EQ(3 + 7, QEL_GetTextWidth(f(), " A"));
    QEL_DisplayText(dst.get(), f(), 0, 1, " A");
    ExpectGlyph(dst.get(), 0, 0, 3, 0);
    ExpectGlyph(dst.get(), 'A' - 32, 3, 7, 0);
}

TEST_F(Text, CharactersWithoutGlyphCountZero)
{
    // The literal is split before B because a hex escape takes in every hex digit that follows,
    // and B is one. Where char is signed, \x80 and \xff are negative and must not turn into frame
    // numbers.
    const char* text = "A\x01\x1f\x7f\x80\xff" "B";
    // The fixture covers 32 .. 126; 127 is one past its last frame.
    EXPECT_EQ(13, QEL_GetTextWidth(f(), text));
    QEL_DisplayText(dst.get(), f(), 10, 5, text);
    ExpectGlyph(dst.get(), 'A' - 32, 10, 7, 4);
    ExpectGlyph(dst.get(), 'B' - 32, 17, 6, 4);
    EXPECT_EQ(13 * kGlyphH, Changed());

    // A font that stops at 'G' has no glyph for 'z'.
    Loaded small(FixtureFont('G' - 32 + 1), dst->format);
    EXPECT_EQ(13, QEL_GetTextWidth(&small.sprite, "AzB"));
    SurfacePtr again = MakeSurface(Fmt::XRGB32, dst->w, dst->h);
    QEL_DisplayText(again.get(), &small.sprite, 10, 5, "AzB");
    // dst still holds the picture of the first text, so skipping 'z' must give the very same
    // pixels.
    EXPECT_EQ(0, CountDiffs(again.get(), dst.get()));

    QEL_Sprite empty;
    EXPECT_EQ(0, QEL_GetTextWidth(&empty, "AB"));
    QEL_DisplayText(again.get(), &empty, 0, 5, "AB");
    EXPECT_EQ(0, CountDiffs(again.get(), dst.get()));
}

TEST_F(Text, RightEdgeEndsTheText)
{
    QEL_DisplayText(dst.get(), f(), 60, 5, "A");
    QEL_DisplayText(dst.get(), f(), 1000, 5, "A");
    EXPECT_EQ(0, Changed());
    // Only the first column of 'A' fits, at x = 59. 'B' would start at 66, beyond the surface, so
    // 1 * 3 pixels change.
    QEL_DisplayText(dst.get(), f(), 59, 5, "AB");
    ExpectGlyph(dst.get(), 'A' - 32, 59, 1, 4);
    EXPECT_EQ(kGlyphH, Changed());
}

TEST_F(Text, EmptyTextDrawsAndMeasuresNothing)
{
    QEL_DisplayText(dst.get(), f(), 5, 5, "");
    EXPECT_EQ(0, Changed());
    EXPECT_EQ(0, QEL_GetTextWidth(f(), ""));
}

TEST_F(Text, FarOffPositionsDoNotWrapOntoTheSurface)
{
    // Narrowed to 16 bits these would land at x = 10 or y = 5.
    QEL_DisplayText(dst.get(), f(), -65536 + 10, 5, "AB");
    QEL_DisplayText(dst.get(), f(), 10, 65536 + 5, "AB");
    EXPECT_EQ(0, Changed());
    // Left of the surface but in range: SDL clips the glyph.
    QEL_DisplayText(dst.get(), f(), -3, 5, "A");
    ExpectGlyph(dst.get(), 'A' - 32, -3, 7, 4);
    // Of the 7 columns starting at -3, x 0 to 3 are visible: 4 columns of 3 rows.
    EXPECT_EQ(4 * kGlyphH, Changed());
}

TEST_F(Text, CentredWithTheOddPixelOnTheRight)
{
    EXPECT_EQ(4, QEL_GetTextWidth(f(), "i"));
    QEL_DisplayTextCenter(dst.get(), f(), 0, 5, 11, "i");  // (11 - 4) >> 1 = 3
    ExpectGlyph(dst.get(), 'i' - 32, 3, 4, 4);
    EXPECT_EQ(4 * kGlyphH, Changed());

    SurfacePtr wide = MakeSurface(Fmt::XRGB32, 60, 12);
    // The text is wider than its box. The shift rounds down, -3 >> 1 = -2, where a division would
    // give -1 and start the text at 19.
    QEL_DisplayTextCenter(wide.get(), f(), 20, 5, 4, "A");  // 20 + ((4 - 7) >> 1) = 18
    ExpectGlyph(wide.get(), 'A' - 32, 18, 7, 4);
    SurfacePtr blank = MakeSurface(Fmt::XRGB32, 60, 12);
    EXPECT_EQ(0, CountDiffs(wide.get(), blank.get(), 18, 4, 7, kGlyphH));

    SurfacePtr left = MakeSurface(Fmt::XRGB32, 60, 12);
    QEL_DisplayTextCenter(left.get(), f(), 0, 5, 4, "A");  // starts at -2
    ExpectGlyph(left.get(), 'A' - 32, -2, 7, 4);
    // Two of the 7 columns fall off the left edge, so 5 remain to be left out of the comparison.
    EXPECT_EQ(0, CountDiffs(left.get(), blank.get(), 0, 4, 5, kGlyphH));
}

// Wrapping, with the fixture's widths: letters 5, ' ' 3, 'i' 4. Lines are
// written as the texts they hold, joined by '|'.
struct WrapCase {
    const char* text;
    int width;
    const char* lines;
};

class Wrap : public Text, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrap, BreaksWhereTheWidthRunsOut)
{
    const WrapCase& c = GetParam();
    QEL_TextLine lines[16];
    int n = QEL_WrapText(f(), c.text, c.width, lines, 16);
    ASSERT_LE(n, 16);
    std::string got;
    for (int k = 0; k < n; ++k) {
        if (k)
            got += '|';
        got.append(c.text + lines[k].start, (size_t)lines[k].length);
        int inked = lines[k].length;  // spaces may hang past the width
        while (inked > 0 && c.text[lines[k].start + inked - 1] == ' ')
            --inked;
        if (c.width > 0 && inked > 1) {
            EXPECT_LE(QEL_GetTextWidthN(f(), c.text + lines[k].start, inked), c.width)
                << "line " << k;
        }
    }
    EXPECT_EQ(std::string(c.lines), got);
    EXPECT_EQ(n, QEL_WrapText(f(), c.text, c.width, 0, 0));  // counts without a table
}

INSTANTIATE_TEST_SUITE_P(Cases, Wrap, ::testing::Values(
    WrapCase{"", 50, ""},
    WrapCase{"ab cd", 23, "ab cd"},          // 5 + 5 + 3 + 5 + 5 = 23 fits exactly
    WrapCase{"ab cd", 22, "ab|cd"},
    WrapCase{"ab   cd", 12, "ab|cd"},        // the spaces at a break go
    WrapCase{"ab cd   ", 12, "ab|cd   "},    // trailing spaces hang
    WrapCase{"  ab cd", 18, "  ab|cd"},      // a paragraph's indent stays
    WrapCase{"abcdefg", 12, "ab|cd|ef|g"},   // a long word is cut
    WrapCase{"x abcdefg", 12, "x|ab|cd|ef|g"},
    WrapCase{"ab\ncd", 100, "ab|cd"},
    WrapCase{"ab\n\ncd\n", 100, "ab||cd|"},
    WrapCase{"ab cd\nef", 12, "ab|cd|ef"},
    WrapCase{"abc", 1, "a|b|c"},             // one character a line at least
    WrapCase{"ab cd ef", 0, "ab cd ef"},     // no width: only '\n' breaks
    WrapCase{"iii ii", 12, "iii|ii"}));

TEST_F(Text, WrapFillsOnlyTheTableItIsGiven)
{
    QEL_TextLine lines[2] = {{-1, -1}, {-1, -1}};
    EXPECT_EQ(3, QEL_WrapText(f(), "a\nb\nc", 100, lines, 1));
    EXPECT_EQ(0, lines[0].start);
    EXPECT_EQ(1, lines[0].length);
    EXPECT_EQ(-1, lines[1].start);
    EXPECT_EQ(0, QEL_WrapText(0, "a", 10, lines, 2));
    EXPECT_EQ(0, QEL_WrapText(f(), 0, 10, lines, 2));
    EXPECT_EQ(10, QEL_GetTextWidthN(f(), "abcdef", 2));
    EXPECT_EQ(10, QEL_GetTextWidthN(f(), "ab", 9));
    EXPECT_EQ(0, QEL_GetTextWidthN(f(), "ab", -1));
}

// The shipped font.
class DefaultFont : public ::testing::TestWithParam<Fmt> {};

TEST_P(DefaultFont, LoadsAndDrawsHello)
{
    SurfacePtr dst = MakeSurface(GetParam(), 120, 30);
    QEL_Sprite font;
    ASSERT_TRUE(font.Load(QEL_ASSET_DIR "/font.spr", dst->format));
    // One frame for each code from 32 to 126.
    ASSERT_EQ(95, font.GetNbFrames());
    int h = font.GetFrameSurface(0)->h;
    EXPECT_LE(h, 16);  // list rows are 16 pixels
    for (int k = 0; k < 95; ++k) {
        EXPECT_EQ(h, font.GetFrameSurface(k)->h) << k;
        // With hot spots at zero, the position given for a text is the top left corner of its
        // first glyph. The rectangle (7, 9, w, h) below relies on this.
        EXPECT_EQ(0, font.frames[k].hotX) << k;
        EXPECT_EQ(0, font.frames[k].hotY) << k;
        EXPECT_GT(font.GetW(k), 0) << k;
    }
    int w = QEL_GetTextWidth(&font, "Hello");
    EXPECT_GT(w, 20);
    EXPECT_LT(w, 60);
    QEL_DisplayText(dst.get(), &font, 7, 9, "Hello");
    SurfacePtr blank = MakeSurface(GetParam(), 120, 30);
    EXPECT_EQ(0, CountDiffs(dst.get(), blank.get(), 7, 9, w, h));
    // The check above would also pass if nothing were drawn, so some pixels must have changed.
    EXPECT_GT(CountDiffs(dst.get(), blank.get()), 30);
    font.FreeFrames();
}

INSTANTIATE_TEST_SUITE_P(All, DefaultFont, ::testing::ValuesIn(AllFormats()), FormatName);

TEST(DefaultFontInk, FitsInsideAListRowFrame)
{
    // A list row's text starts on the top line of its 16-pixel highlight
    // frame, so ink must stay within rows 1 .. 14 of the glyph cell.
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    QEL_Sprite font;
    ASSERT_TRUE(font.Load(QEL_ASSET_DIR "/font.spr", probe->format));
    // Guards against a font with nothing but key pixels, for which the row check would never run.
    int inked = 0;
    for (int k = 0; k < font.GetNbFrames(); ++k) {
        SDL_Surface* s = font.GetFrameSurface(k);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (RawPixel(s, x, y) != s->format->colorkey) {
                    ++inked;
                    EXPECT_TRUE(y >= 1 && y <= 14) << "glyph " << k << " row " << y;
                }
    }
    EXPECT_GT(inked, 500);
    font.FreeFrames();
}

} // namespace
