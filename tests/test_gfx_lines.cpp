// Spans, the anti-aliased line, outlines and filled rectangles.
#include <qel/gfx.h>

#include "qeltest.h"

#include <set>
#include <utility>
#include <vector>

using namespace qeltest;

namespace {

const QEL_RGBA kWhite = QEL_RGB(255, 255, 255);

// The covered pixels of a span from `start` with length `len` on an axis of
// `size` pixels, as the half-open range [first, end).
struct SpanCase {
    int start, len, first, end;
};

const SpanCase kSpans[] = {
    {10, 3, 10, 13},      // 10, 11, 12
    {10, -3, 7, 10},      // 7, 8, 9
    {10, 0, 0, 0},        // empty
    {-5, 10, 0, 5},       // cut at the low edge
    {95, 10, 95, 100},    // cut at the high edge
    {-5, 3, 0, 0},        // wholly below 0
    {100, 5, 0, 0},       // starts at the size
    {5, -10, 0, 5},       // negative length reaching below 0
    {-1, 102, 0, 100},    // covers everything
    {100, -32768, 0, 100},  // 16-bit negation of -32768 still reaches back to 0
    {-32768, -1, 0, 0},   // wraps to 32767: beyond the surface
    {32767, 1, 0, 0},
};

enum class Axis { Horz, Vert };

void Span(SDL_Surface* s, Axis axis, int start, int across, int len, QEL_RGBA c)
{
    if (axis == Axis::Horz)
        QEL_HorzLine(s, (short)start, (short)across, (short)len, c);
    else
        QEL_VertLine(s, (short)across, (short)start, (short)len, c);
}

// Pixels (other than those in the rectangle) that differ from `before`.
int Changed(SDL_Surface* s, SDL_Surface* before, int x, int y, int w, int h)
{
    return CountDiffs(s, before, x, y, w, h);
}

using Points = std::set<std::pair<int, int>>;

// Every pixel whose raw value differs between the two surfaces.
Points ChangedPixels(SDL_Surface* s, SDL_Surface* before)
{
    Points p;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (RawPixel(s, x, y) != RawPixel(before, x, y))
                p.insert(std::make_pair(x, y));
    return p;
}

Points Box(int x, int y, int w, int h)
{
    Points p;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            p.insert(std::make_pair(i, j));
    return p;
}

Points Union(Points a, const Points& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

class GfxLines : public ::testing::TestWithParam<Fmt> {
protected:
    SurfacePtr Make(int w, int h)
    {
        SurfacePtr p = MakeSurface(GetParam(), w, h);
        EXPECT_TRUE(p);
        return p;
    }
};

TEST_P(GfxLines, SpansCoverTheirRangeClippedToTheSurface)
{
    for (Axis axis : {Axis::Horz, Axis::Vert}) {
        for (const SpanCase& k : kSpans) {
            SCOPED_TRACE(testing::Message() << (axis == Axis::Horz ? "horz" : "vert") << " start "
                                            << k.start << " len " << k.len);
            // 100 pixels along the span's axis, 20 across.
            SurfacePtr surf = axis == Axis::Horz ? Make(100, 20) : Make(20, 100);
            SDL_Surface* s = surf.get();
            FillPattern(s);
            SurfacePtr before = CopySurface(s);
            Span(s, axis, k.start, 5, k.len, QEL_RGB(255, 0, 0));
            RGB red = Stored(s, 255, 0, 0);
            for (int i = k.first; i < k.end; ++i) {
                RGB got = axis == Axis::Horz ? RawRGB(s, i, 5) : RawRGB(s, 5, i);
                EXPECT_EQ(red, got) << "at " << i;
            }
            if (axis == Axis::Horz)
                EXPECT_EQ(0, Changed(s, before.get(), k.first, 5, k.end - k.first, 1));
            else
                EXPECT_EQ(0, Changed(s, before.get(), 5, k.first, 1, k.end - k.first));
        }
    }
}

TEST_P(GfxLines, SpansAcrossOutsideTheSurfaceDrawNothing)
{
    SurfacePtr surf = Make(30, 20);
    SDL_Surface* s = surf.get();
    FillPattern(s);
    SurfacePtr before = CopySurface(s);
    QEL_HorzLine(s, 0, -1, 30, kWhite);
    QEL_HorzLine(s, 0, 20, 30, kWhite);
    QEL_VertLine(s, -1, 0, 20, kWhite);
    QEL_VertLine(s, 30, 0, 20, kWhite);
    EXPECT_EQ(0, CountDiffs(s, before.get()));
}

TEST_P(GfxLines, SpansIgnoreTheClippingRectangle)
{
    SurfacePtr surf = Make(30, 20);
    SDL_Surface* s = surf.get();
    SDL_Rect clip = {10, 10, 2, 2};
    SDL_SetClipRect(s, &clip);
    QEL_HorzLine(s, 0, 0, 30, kWhite);
    QEL_VertLine(s, 29, 0, 20, kWhite);
    EXPECT_EQ(Stored(s, 255, 255, 255), RawRGB(s, 0, 0));
    EXPECT_EQ(Stored(s, 255, 255, 255), RawRGB(s, 29, 19));
}

TEST_P(GfxLines, HorizontalAndVerticalLinesAreSpans)
{
    SurfacePtr surf = Make(20, 20);
    SDL_Surface* s = surf.get();
    SurfacePtr before = CopySurface(s);
    RGB white = Stored(s, 255, 255, 255);
    QEL_Line(s, 5, 5, 5, 9, kWhite);  // rows 5 .. 8, opaque
    QEL_Line(s, 9, 12, 5, 12, kWhite);  // columns 5 .. 8
    for (int i = 5; i <= 8; ++i) {
        EXPECT_EQ(white, RawRGB(s, 5, i));
        EXPECT_EQ(white, RawRGB(s, i, 12));
    }
    EXPECT_EQ(Union(Box(5, 5, 1, 4), Box(5, 12, 4, 1)), ChangedPixels(s, before.get()));
}

// From (0, 0) to (10, 3) in white over black: the first pixel is painted
// fully, then each of the ten steps moves one column right and shares the
// colour between a main pixel and the partner below it (translucencies adding
// up to 255). Levels are (255 * (255 - t)) >> 8 for translucency t.
TEST_P(GfxLines, AntiAliasedLineMatchesItsFixedPointSteps)
{
    SurfacePtr surf = Make(100, 100);
    SDL_Surface* s = surf.get();
    FillRaw(s, 0, 0, 0);
    QEL_Line(s, 0, 0, 10, 3, kWhite);
    struct {
        int x, y, level;
    } expect[] = {
        {0, 0, 254},
        {1, 0, 177}, {1, 1, 76},  {2, 0, 100}, {2, 1, 153}, {3, 0, 24},  {3, 1, 229},
        {4, 1, 202}, {4, 2, 51},  {5, 1, 125}, {5, 2, 128}, {6, 1, 48},  {6, 2, 205},
        {7, 2, 226}, {7, 3, 27},  {8, 2, 150}, {8, 3, 103}, {9, 2, 73},  {9, 3, 180},
        {10, 3, 251}, {10, 4, 2},
    };
    for (const auto& e : expect)
        EXPECT_EQ(Stored(s, (Uint8)e.level, (Uint8)e.level, (Uint8)e.level), RawRGB(s, e.x, e.y))
            << e.x << "," << e.y;
    // Nothing else: the first pixel and one main and one partner per step.
    SurfacePtr black = MakeSurface(GetParam(), 100, 100);
    FillRaw(black.get(), 0, 0, 0);
    Points drawn;
    for (const auto& e : expect)
        drawn.insert(std::make_pair(e.x, e.y));
    for (const auto& p : ChangedPixels(s, black.get()))
        EXPECT_TRUE(drawn.count(p)) << p.first << "," << p.second;
}

// An exact diagonal steps diagonally every time with translucency 0 for the
// main pixel and 255 for its partner, and ends on its end point, in all four
// directions and with the end points either way round.
TEST_P(GfxLines, ExactDiagonalsAreSteadyAndEndOnTheirEndPoint)
{
    struct {
        int x1, y1, x2, y2, sx, sy;
    } cases[] = {
        {2, 2, 8, 8, 1, 1},  {8, 8, 2, 2, -1, -1}, {2, 8, 8, 2, 1, -1},
        {8, 2, 2, 8, -1, 1}, {0, 0, 15, 15, 1, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x1 << "," << k.y1 << " to " << k.x2 << "," << k.y2);
        SurfacePtr surf = Make(20, 20);
        SDL_Surface* s = surf.get();
        FillRaw(s, 100, 100, 100);
        RGB grey = RawRGB(s, 0, 0);
        SurfacePtr before = CopySurface(s);
        QEL_Line(s, k.x1, k.y1, k.x2, k.y2, kWhite);
        // Main pixels: (255 * 255 + old * 0) >> 8; partners keep 255/256 of the old.
        RGB main = Stored(s, 254, 254, 254);
        RGB partner = Stored(s, (Uint8)((grey.r * 255) >> 8), (Uint8)((grey.g * 255) >> 8),
                             (Uint8)((grey.b * 255) >> 8));
        int n = (k.x2 - k.x1) * k.sx;
        for (int i = 0; i <= n; ++i)
            EXPECT_EQ(main, RawRGB(s, k.x1 + i * k.sx, k.y1 + i * k.sy)) << "step " << i;
        // The steps run from the end point with the smaller column; each
        // partner is one column right of its main pixel.
        int x0 = k.sx > 0 ? k.x1 : k.x2, y0 = k.sx > 0 ? k.y1 : k.y2, dir = k.sx * k.sy;
        Points drawn;
        for (int i = 0; i <= n; ++i)
            drawn.insert(std::make_pair(x0 + i, y0 + i * dir));
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(partner, RawRGB(s, x0 + i + 1, y0 + i * dir)) << "partner " << i;
            drawn.insert(std::make_pair(x0 + i + 1, y0 + i * dir));
        }
        // Nothing beyond the end points.
        for (const auto& p : ChangedPixels(s, before.get()))
            EXPECT_TRUE(drawn.count(p)) << p.first << "," << p.second;
    }
}

// At 255/256 the fixed-point rule would step diagonally every time and end a
// row too far; the line must end on (256, 255).
TEST(GfxLine, SteepRatioEndsOnItsEndPoint)
{
    SurfacePtr surf = MakeSurface(Fmt::XRGB32, 300, 300);
    SDL_Surface* s = surf.get();
    QEL_Line(s, 0, 0, 256, 255, kWhite);
    EXPECT_EQ((RGB{254, 254, 254}), RawRGB(s, 0, 0));
    EXPECT_EQ((RGB{254, 254, 254}), RawRGB(s, 256, 255));
    for (int x = 0; x < 300; ++x)
        ASSERT_EQ((RGB{0, 0, 0}), RawRGB(s, x, 257)) << x;
    // One straight step, then 255 diagonal ones: at (1, 0) the ideal line is
    // almost on the partner below, at the end exactly on the main pixel.
    EXPECT_EQ((RGB{0, 0, 0}), RawRGB(s, 1, 0));
    EXPECT_EQ((RGB{254, 254, 254}), RawRGB(s, 1, 1));
    EXPECT_EQ((RGB{0, 0, 0}), RawRGB(s, 256, 256));
    // y-major the same way round.
    SurfacePtr t = MakeSurface(Fmt::XRGB32, 300, 300);
    QEL_Line(t.get(), 0, 0, 255, 256, kWhite);
    EXPECT_EQ((RGB{254, 254, 254}), RawRGB(t.get(), 255, 256));
    for (int y = 0; y < 300; ++y)
        ASSERT_EQ((RGB{0, 0, 0}), RawRGB(t.get(), 257, y)) << y;
}

// Ratios below 255/256 follow the fixed-point rule exactly, including the
// 1/256 that each diagonal step lets err keep: from (0, 0) to (250, 200) the
// last main pixel (250, 200) ends with translucency 199 and its partner 56.
TEST(GfxLine, ShallowRatiosKeepTheFixedPointRule)
{
    SurfacePtr surf = MakeSurface(Fmt::XRGB32, 300, 300);
    SDL_Surface* s = surf.get();
    QEL_Line(s, 0, 0, 250, 200, kWhite);
    EXPECT_EQ((RGB{55, 55, 55}), RawRGB(s, 250, 200));
    EXPECT_EQ((RGB{198, 198, 198}), RawRGB(s, 250, 201));
    EXPECT_EQ((RGB{0, 0, 0}), RawRGB(s, 250, 202));
}

TEST_P(GfxLines, LinesWhollyOutsideDrawNothing)
{
    SurfacePtr surf = Make(50, 40);
    SDL_Surface* s = surf.get();
    FillPattern(s);
    SurfacePtr before = CopySurface(s);
    QEL_Line(s, -10, -20, 60, -1, kWhite);   // above
    QEL_Line(s, -10, 40, 60, 80, kWhite);    // below
    QEL_Line(s, -30, -5, -1, 50, kWhite);    // left
    QEL_Line(s, 50, -5, 90, 50, kWhite);     // right
    QEL_Line(s, -20, 10, 10, -30, kWhite);   // crosses the corner's outside
    EXPECT_EQ(0, CountDiffs(s, before.get()));
}

// Clipping moves an end point along the unclipped line, truncating: the first
// pixel (translucency 0) lands where the line meets the edge.
TEST_P(GfxLines, ClippedLinesStartWhereTheyMeetTheEdge)
{
    struct {
        const char* name;
        int x1, y1, x2, y2;
        int fx, fy;        // first pixel
        bool column;       // the edge pixel is alone in column fx (else in row fy)
    } cases[] = {
        // 0 - (-7 * 10) / 27 = 2 (2.59 truncated)
        {"left edge", -7, 0, 20, 10, 0, 2, true},
        {"left edge going up", -7, 10, 20, 0, 0, 8, true},
        // 5 - (-7 * 10) / 27 = 7 (toward zero; flooring would give 8)
        {"top edge", 5, -7, 15, 20, 7, 0, false},
        {"top edge, end points swapped", 15, 20, 5, -7, 7, 0, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        SurfacePtr surf = Make(50, 40);
        SDL_Surface* s = surf.get();
        SurfacePtr before = CopySurface(s);
        QEL_Line(s, k.x1, k.y1, k.x2, k.y2, kWhite);
        EXPECT_EQ(Stored(s, 254, 254, 254), RawRGB(s, k.fx, k.fy));
        // The edge pixel is the only one drawn on that column (row).
        int onEdge = 0;
        for (const auto& p : ChangedPixels(s, before.get()))
            onEdge += k.column ? p.first == k.fx : p.second == k.fy;
        EXPECT_EQ(1, onEdge);
    }
}

// At the far edges the end point moves to the row (column) where the line
// meets row h (column w): from (0, 30) to (20, 50) on a 40-high surface it
// stops at (10, 39), and from (30, 0) to (70, 20) on a 50-wide one the end
// point becomes (49, 10).
TEST_P(GfxLines, FarEdgesCutTheLine)
{
    SurfacePtr surf = Make(50, 40);
    SDL_Surface* s = surf.get();
    QEL_Line(s, 0, 30, 20, 50, kWhite);
    QEL_Line(s, 30, 0, 70, 20, kWhite);
    RGB black = Stored(s, 0, 0, 0);
    // The last main pixels, with translucencies 9 and 10.
    EXPECT_EQ(Stored(s, 245, 245, 245), RawRGB(s, 10, 39));
    EXPECT_EQ(Stored(s, 244, 244, 244), RawRGB(s, 49, 10));
    // Nothing past the cut ends.
    for (int x = 11; x < 30; ++x)
        EXPECT_EQ(black, RawRGB(s, x, 39)) << x;
    for (int y = 12; y < 40; ++y)
        EXPECT_EQ(black, RawRGB(s, 49, y)) << y;
}

// A line that clipping leaves flat is not drawn.
TEST(GfxLine, LineMadeFlatByClippingIsNotDrawn)
{
    SurfacePtr surf = MakeSurface(Fmt::XRGB32, 50, 40);
    SDL_Surface* s = surf.get();
    SurfacePtr before = CopySurface(s);
    // Cut at both sides, both end points land on row 39: the rise of one row
    // is lost to truncation.
    QEL_Line(s, -100, 39, 200, 40, kWhite);
    EXPECT_EQ(0, CountDiffs(s, before.get()));
}

TEST_P(GfxLines, RectDrawsFourSpans)
{
    SurfacePtr surf = Make(30, 20);
    SDL_Surface* s = surf.get();
    FillPattern(s);
    SurfacePtr before = CopySurface(s);
    QEL_Rect(s, 3, 4, 6, 5, kWhite);
    RGB white = Stored(s, 255, 255, 255);
    for (int x = 3; x <= 8; ++x) {
        EXPECT_EQ(white, RawRGB(s, x, 4));
        EXPECT_EQ(white, RawRGB(s, x, 8));
    }
    for (int y = 4; y <= 8; ++y) {
        EXPECT_EQ(white, RawRGB(s, 3, y));
        EXPECT_EQ(white, RawRGB(s, 8, y));
    }
    Points border = Union(Union(Box(3, 4, 6, 1), Box(3, 8, 6, 1)),
                          Union(Box(3, 4, 1, 5), Box(8, 4, 1, 5)));
    for (const auto& p : ChangedPixels(s, before.get()))
        EXPECT_TRUE(border.count(p)) << p.first << "," << p.second;
}

TEST_P(GfxLines, RectOfWidthOneOrZero)
{
    SurfacePtr surf = Make(30, 20);
    SDL_Surface* s = surf.get();
    SurfacePtr before = CopySurface(s);
    RGB white = Stored(s, 255, 255, 255);

    // w = 1: a vertical line, drawn twice over.
    QEL_Rect(s, 5, 2, 1, 4, kWhite);
    for (int y = 2; y <= 5; ++y)
        EXPECT_EQ(white, RawRGB(s, 5, y));
    EXPECT_EQ(Box(5, 2, 1, 4), ChangedPixels(s, before.get()));

    // w = 0: no top or bottom; the left edge at x, the right edge at x - 1.
    SurfacePtr s2 = Make(30, 20);
    QEL_Rect(s2.get(), 10, 2, 0, 4, kWhite);
    for (int y = 2; y <= 5; ++y) {
        EXPECT_EQ(white, RawRGB(s2.get(), 10, y));
        EXPECT_EQ(white, RawRGB(s2.get(), 9, y));
    }
    EXPECT_EQ(Box(9, 2, 2, 4), ChangedPixels(s2.get(), before.get()));
}

TEST_P(GfxLines, FillRectGoesThroughSdlAndItsClipRect)
{
    SurfacePtr surf = Make(30, 20);
    SDL_Surface* s = surf.get();
    FillPattern(s);
    SurfacePtr before = CopySurface(s);
    QEL_FillRect(s, 2, 3, 4, 5, QEL_RGB(0, 255, 0, 200));  // a is ignored
    RGB green = Stored(s, 0, 255, 0);
    for (int y = 3; y < 8; ++y)
        for (int x = 2; x < 6; ++x)
            EXPECT_EQ(green, RawRGB(s, x, y));
    EXPECT_EQ(0, CountDiffs(s, before.get(), 2, 3, 4, 5));

    // Clipped by the clipping rectangle, unlike the primitives that write pixels.
    SurfacePtr c = CopySurface(before.get());
    SDL_Rect clip = {10, 10, 5, 5};
    SDL_SetClipRect(c.get(), &clip);
    QEL_FillRect(c.get(), 0, 0, 30, 20, QEL_RGB(0, 255, 0));
    EXPECT_EQ(green, RawRGB(c.get(), 10, 10));
    EXPECT_EQ(green, RawRGB(c.get(), 14, 14));
    EXPECT_EQ(0, CountDiffs(c.get(), before.get(), 10, 10, 5, 5));

    // No or negative size: nothing (and not a fill 65535 wide).
    SurfacePtr n = CopySurface(before.get());
    QEL_FillRect(n.get(), 5, 5, -1, 3, kWhite);
    QEL_FillRect(n.get(), 5, 5, 3, -1, kWhite);
    QEL_FillRect(n.get(), 5, 5, 0, 3, kWhite);
    EXPECT_EQ(0, CountDiffs(n.get(), before.get()));
}

struct FillCase {
    int x, y, w, h;
    int fx, fy, fw, fh;  // the covered rectangle (fw = 0: nothing)
};

// On a 100 x 60 surface.
const FillCase kFills[] = {
    {10, 5, 20, 10, 10, 5, 20, 10},
    {-10, 0, 50, 5, 0, 0, 40, 5},     // columns 0 .. 39
    {90, 0, 50, 5, 90, 0, 10, 5},     // columns 90 .. 99 and nothing beyond
    {0, -3, 5, 10, 0, 0, 5, 7},
    {0, 55, 5, 10, 0, 55, 5, 5},
    {100, 0, 5, 5, 0, 0, 0, 0},       // x at the width
    {0, 60, 5, 5, 0, 0, 0, 0},        // y at the height
    {-10, 0, 10, 5, 0, 0, 0, 0},      // ends before column 0
    {5, 5, 0, 5, 0, 0, 0, 0},
    {5, 5, -5, 5, 0, 0, 0, 0},
    {-5, -5, 200, 200, 0, 0, 100, 60},
};

TEST_P(GfxLines, FillRectAlphaBlendsTheClippedRectangle)
{
    const QEL_RGBA c = QEL_RGB(200, 100, 50, 100);
    for (const FillCase& k : kFills) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y << " " << k.w << "x" << k.h);
        SurfacePtr surf = Make(100, 60);
        SDL_Surface* s = surf.get();
        FillPattern(s);
        SurfacePtr before = CopySurface(s);
        SDL_Rect clip = {50, 30, 1, 1};
        SDL_SetClipRect(s, &clip);  // not consulted
        QEL_FillRectAlpha(s, k.x, k.y, k.w, k.h, c);
        EXPECT_EQ(0, CountDiffs(s, before.get(), k.fx, k.fy, k.fw, k.fh));

        // Inside, the same blend as a translucent pixel.
        SurfacePtr ref = CopySurface(before.get());
        for (int y = k.fy; y < k.fy + k.fh; ++y)
            for (int x = k.fx; x < k.fx + k.fw; ++x)
                QEL_SetPixelAlpha(ref.get(), (short)x, (short)y, c.r, c.g, c.b, c.a);
        EXPECT_EQ(0, CountDiffs(s, ref.get()));
    }
}

TEST_P(GfxLines, FillRectAlphaNeverReaches255)
{
    SurfacePtr surf = Make(10, 10);
    SDL_Surface* s = surf.get();
    // a = 0 paints the colour, through the shift: (254, 254, 254).
    QEL_FillRectAlpha(s, 0, 0, 10, 10, QEL_RGB(255, 255, 255, 0));
    EXPECT_EQ(Stored(s, 254, 254, 254), RawRGB(s, 3, 3));
    // a = 255 keeps the old pixel: white becomes (254, 254, 254), black stays.
    FillRaw(s, 255, 255, 255);
    RGB white = RawRGB(s, 0, 0);
    QEL_FillRectAlpha(s, 0, 0, 10, 5, QEL_RGB(0, 0, 0, 255));
    EXPECT_EQ(Stored(s, (Uint8)((white.r * 255) >> 8), (Uint8)((white.g * 255) >> 8),
                     (Uint8)((white.b * 255) >> 8)),
              RawRGB(s, 9, 4));
    FillRaw(s, 0, 0, 0);
    QEL_FillRectAlpha(s, 0, 0, 10, 10, QEL_RGB(255, 255, 255, 255));
    EXPECT_EQ(Stored(s, 0, 0, 0), RawRGB(s, 9, 9));
}

TEST(GfxFillRectAlpha, WhiteOn32BitsIsExactly254)
{
    SurfacePtr surf = MakeSurface(Fmt::ARGB32, 4, 4);
    QEL_FillRectAlpha(surf.get(), 0, 0, 4, 4, QEL_RGB(255, 255, 255, 0));
    EXPECT_EQ((RGB{254, 254, 254}), RawRGB(surf.get(), 0, 0));
    FillRaw(surf.get(), 255, 255, 255);
    QEL_FillRectAlpha(surf.get(), 0, 0, 4, 4, QEL_RGB(0, 0, 0, 255));
    EXPECT_EQ((RGB{254, 254, 254}), RawRGB(surf.get(), 3, 3));
}

INSTANTIATE_TEST_SUITE_P(Formats, GfxLines, ::testing::ValuesIn(AllFormats()), FormatName);
