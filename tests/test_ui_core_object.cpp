// CUIObject: the focus frame saved and erased through its four strips, the
// strict hit test, and the packed point and pointer helpers of the protocol.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <stdint.h>

using namespace qeltest;

namespace {

// The first and last highlight colours lie far apart, so a frame edge that shades between them can
// be checked at both ends. hiliteMiddle is not assigned here; the corner check reads it back from
// the theme.
CUITheme BrightTheme()
{
    CUITheme t;
    t.hiliteFirst = QEL_RGB(255, 255, 255);
    t.hiliteLast = QEL_RGB(0, 0, 255);
    t.normalFirst = QEL_RGB(200, 200, 200);
    t.normalLast = QEL_RGB(50, 50, 50);
    t.faceColor = QEL_RGB(100, 100, 100);
    t.RepackColor(0);
    return t;
}

// Pixels of the ring just outside (x, y, w, h) that differ between a and b.
int RingDiffs(SDL_Surface* a, SDL_Surface* b, int x, int y, int w, int h)
{
    int n = 0;
    for (int py = y - 1; py <= y + h; ++py)
        for (int px = x - 1; px <= x + w; ++px) {
            // A widget at (10, 8) of 12 x 9 has its ring in columns 9 and 22 and rows 7 and 17.
            // The loops visit a corner once, so it counts once although it matches two conditions.
            bool ring = px == x - 1 || px == x + w || py == y - 1 || py == y + h;
            // The bounds are tested before RawPixel is called, because a widget at (0, 0) has ring
            // pixels at -1.
            if (ring && px >= 0 && py >= 0 && px < a->w && py < a->h &&
                RawPixel(a, px, py) != RawPixel(b, px, py))
                ++n;
        }
    return n;
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Placement {
    const char* name;
    int x, y, w, h;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Placement's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Placement& p, std::ostream* os)
{
    *os << p.name;
}

class FocusFrame : public ::testing::TestWithParam<std::tuple<Fmt, Placement>> {};

// Draw, focus, unfocus, any number of times: the target comes back exactly
// as it was after the drawing, corners included, wherever the widget sits.
TEST_P(FocusFrame, IsDrawnOutsideTheWidgetAndErasedExactly)
{
    const Fmt fmt = std::get<0>(GetParam());
    const Placement p = std::get<1>(GetParam());
    SurfacePtr s = MakeSurface(fmt, 40, 30);
    // On a pattern, an erase that put back a flat colour or shifted pixels would show.
    FillPattern(s.get(), 7);
    CUITheme theme = BrightTheme();
    BareWidget wdg(p.x, p.y, p.w, p.h, &theme);

    EXPECT_TRUE(wdg.SendMessage(MSG_DRAW, 0, 0, s.get()));
    SurfacePtr drawn = CopySurface(s.get());
    // Later rounds catch a background that was saved or restored rightly only the first time.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(wdg.SendMessage(MSG_FOCUS, 0, 0, s.get()));
        EXPECT_TRUE(wdg.focused);
        // The frame lies only on the ring around the widget.
        const int ring = RingDiffs(s.get(), drawn.get(), p.x, p.y, p.w, p.h);
        EXPECT_GT(ring, 0);
        // The ring's count equals the whole surface's, so no pixel inside the widget or further
        // out has changed.
        EXPECT_EQ(ring, CountDiffs(s.get(), drawn.get()));
        // At x or y 0 this corner is off the surface and cannot be read.
        if (p.x >= 1 && p.y >= 1) {
            EXPECT_EQ(Stored(s.get(), 255, 255, 255), RawRGB(s.get(), p.x - 1, p.y - 1));
        }
        if (p.y >= 1 && p.x + p.w < s->w && p.y + p.h < s->h) {
            // The bottom-right corner is the end of the right edge's shade.
            const QEL_RGBA m = theme.hiliteMiddle, l = theme.hiliteLast;
            // The right edge runs from y - 1 to y + h, which is h + 2 pixels, and its last one is
            // step n - 1. For a height of 9, n is 11 and the corner is one part hiliteMiddle to
            // ten parts hiliteLast, not hiliteLast itself.
            const int n = p.h + 2;
            EXPECT_EQ(Stored(s.get(), (Uint8)((m.r + l.r * (n - 1)) / n),
                             (Uint8)((m.g + l.g * (n - 1)) / n), (Uint8)((m.b + l.b * (n - 1)) / n)),
                      RawRGB(s.get(), p.x + p.w, p.y + p.h));
        }
        EXPECT_TRUE(wdg.SendMessage(MSG_UNFOCUS, 0, 0, s.get()));
        EXPECT_FALSE(wdg.focused);
        EXPECT_EQ(0, CountDiffs(s.get(), drawn.get()));
    }
}

// The target is 40 x 30. BottomRightCorner ends exactly on its edges (28 + 12, 21 + 9), so the
// right and bottom of the frame fall outside, while PastTheRightEdge loses five columns of the
// widget itself.
const Placement kPlacements[] = {
    {"Inside", 10, 8, 12, 9},
    {"TopLeftCorner", 0, 0, 12, 9},
    {"BottomRightCorner", 28, 21, 12, 9},
    {"PastTheRightEdge", 33, 5, 12, 9},
    {"OnePixel", 20, 20, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(
    Formats, FocusFrame,
    ::testing::Combine(::testing::ValuesIn(MainFormats()), ::testing::ValuesIn(kPlacements)),
    [](const ::testing::TestParamInfo<std::tuple<Fmt, Placement>>& i) {
        return std::string(Info(std::get<0>(i.param)).name) + "_" + std::get<1>(i.param).name;
    });

TEST(WidgetBase, UnfocusOfAWidgetNeverDrawnChangesNoPixel)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 20, 20);
    FillPattern(s.get(), 2);
    SurfacePtr before = CopySurface(s.get());
    CUITheme theme = BrightTheme();
    BareWidget wdg(5, 5, 6, 6, &theme);
    // The flag is set by hand, so no drawing or focus message has saved a background that the
    // unfocus could put back.
    wdg.focused = true;
    EXPECT_TRUE(wdg.SendMessage(MSG_UNFOCUS, 0, 0, s.get()));
    EXPECT_FALSE(wdg.focused);
    EXPECT_EQ(0, CountDiffs(s.get(), before.get()));
}

// The expected picture is the framed one: a draw takes the pixels around the widget as they are
// then for its background, so a frame still on show becomes part of it and outlives the unfocus.
TEST(WidgetBase, DrawWhileTheFrameIsShownKeepsTheFrameAfterUnfocus)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 20, 20);
    FillRaw(s.get(), 10, 20, 30);
    CUITheme theme = BrightTheme();
    BareWidget wdg(5, 5, 6, 6, &theme);
    wdg.SendMessage(MSG_DRAW, 0, 0, s.get());
    wdg.SendMessage(MSG_FOCUS, 0, 0, s.get());
    SurfacePtr framed = CopySurface(s.get());
    wdg.SendMessage(MSG_DRAW, 0, 0, s.get());
    wdg.SendMessage(MSG_UNFOCUS, 0, 0, s.get());
    EXPECT_EQ(0, CountDiffs(s.get(), framed.get()));
}

TEST(WidgetBase, DefaultHandlesOnlyDrawFocusAndUnfocus)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 20, 20);
    FillPattern(s.get(), 4);
    CUITheme theme = BrightTheme();
    BareWidget wdg(5, 5, 6, 6, &theme);
    wdg.SendMessage(MSG_DRAW, 0, 0, s.get());
    SurfacePtr before = CopySurface(s.get());
    // Besides the named messages, 0 and 999 go through the same check.
    for (int msg : {MSG_MOUSE_DOWN, MSG_MOUSE_UP, MSG_MOUSE_MOVE, MSG_KEY_DOWN, MSG_CHAR,
                    MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE, MSG_UPDATE, MSG_SET_TEXT, 0, 999}) {
        SCOPED_TRACE(msg);
        EXPECT_FALSE(wdg.DefaultSendMessage(msg, 1, 1, s.get()));
    }
    EXPECT_EQ(0, CountDiffs(s.get(), before.get()));
    EXPECT_FALSE(wdg.focused);
}

TEST(WidgetBase, NewWidgetIsNotFocusedAndHasNoTheme)
{
    // Probe has no constructor of its own, so the fields hold what CUIObject's construction left
    // in them.
    struct Probe : CUIObject {
        bool SendMessage(int, int, int, SDL_Surface*) override { return false; }
    } probe;
    EXPECT_FALSE(probe.focused);
    EXPECT_TRUE(probe.theme == 0);
    EXPECT_TRUE(probe.topStrip.saved == 0);
    EXPECT_TRUE(probe.rightStrip.saved == 0);
}

// A point is on the widget when x < px < x + w and y < py < y + h. For (10, 20, 5, 4) that leaves
// columns 11 to 14 and rows 21 to 23.
TEST(WidgetBase, HitTestExcludesTheLeftColumnAndTopRow)
{
    BareWidget wdg(10, 20, 5, 4, 0);
    struct Case {
        int px, py;
        bool on;
    } cases[] = {
        {10, 20, false}, {11, 21, true},  {14, 23, true},  {15, 23, false},
        {14, 24, false}, {10, 22, false}, {12, 20, false}, {11, 23, true},
        {-5, 21, false}, {12, -30, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.on, wdg.IsPtOnObject(c.px, c.py)) << c.px << ", " << c.py;

    // With size 1 no whole number lies strictly between 10 and 11, so even a one-pixel-wide widget
    // can't be hit.
    for (int size : {0, 1, -3}) {
        BareWidget thin(10, 10, size, 10, 0), flat(10, 10, 10, size, 0);
        for (int py = 8; py < 22; ++py)
            for (int px = 8; px < 22; ++px) {
                EXPECT_FALSE(thin.IsPtOnObject(px, py));
                EXPECT_FALSE(flat.IsPtOnObject(px, py));
            }
    }
}

TEST(PackedPoint, CarriesXUnsignedInTheLowAndYSignedInTheHighHalf)
{
    // ux and uy are what comes back after packing; they differ from x and y where a value doesn't
    // fit its 16 bits.
    struct Case {
        int x, y, packed, ux, uy;
    } cases[] = {
        {0, 0, 0, 0, 0},
        {3, 5, 3 + (5 << 16), 3, 5},
        {639, 479, 639 + (479 << 16), 639, 479},
        {65535, 0, 0xFFFF, 65535, 0},
        {40000, 2, (int)(40000u + (2u << 16)), 40000, 2},   // x beyond 32767 stays positive
        {7, 40000, (int)(7u + (40000u << 16)), 7, 40000 - 65536},  // y wraps to negative
        {-1, -1, -1, 65535, -1},
        {1, -2, (int)(1u + (0xFFFEu << 16)), 1, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(c.packed, QEL_PackPoint(c.x, c.y));
        EXPECT_EQ(c.ux, QEL_PointX(c.packed));
        EXPECT_EQ(c.uy, QEL_PointY(c.packed));
    }
}

TEST(PackedPointer, SurvivesTheTripThroughTwoInts)
{
    char text[] = "name.spr";
    int p1 = 0, p2 = 0;
    QEL_PackPointer(text, &p1, &p2);
    EXPECT_EQ(text, (char*)QEL_UnpackPointer(p1, p2));
    EXPECT_EQ((int)(Uint32)(uintptr_t)text, p1);

    // Both ints still hold the previous pointer's halves, so the packing must write both even for
    // null.
    QEL_PackPointer(0, &p1, &p2);
    EXPECT_EQ(0, p1);
    EXPECT_EQ(0, p2);
    EXPECT_TRUE(QEL_UnpackPointer(0, 0) == 0);

    if (sizeof(void*) == 8) {
        // Both halves with their top bits set: nothing is cut or sign-extended.
        const uintptr_t high = (uintptr_t)(((uint64_t)0xFEDCBA98u << 32) | 0x87654321u);
        // The address is only packed and compared, never read through. Its low half is negative as
        // an int; widened with its sign it would fill the upper 32 bits with ones and spoil the
        // high half.
        QEL_PackPointer((void*)high, &p1, &p2);
        EXPECT_EQ((int)0x87654321u, p1);
        EXPECT_EQ((int)0xFEDCBA98u, p2);
        EXPECT_EQ(high, (uintptr_t)QEL_UnpackPointer(p1, p2));
    } else {
        // A 32-bit pointer fits in the first int, which leaves the second at zero.
        EXPECT_EQ(0, p2);
    }
}

} // namespace
