// The caption button: the caption's offset, centred or not; the face, the
// resting frame and the caption drawn, a translucent face, a caption past
// the edges, and a new caption.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <vector>

using namespace qeltest;

namespace {

// Captions are drawn with a font of solid white 4 x 8 glyphs (the space
// transparent): a caption of n characters is 4n pixels wide.
const int kGlyphW = 4, kGlyphH = 8;

class CaptionButton : public ::testing::Test {
protected:
    CaptionButton()
        : s(MakeSurface(Fmt::XRGB32, 120, 40)), font(s.get(), kGlyphW, kGlyphH),
          theme(TestTheme())
    {
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
    }
    SurfacePtr s;
    TestFont font;
    CUITheme theme;
};

TEST_F(CaptionButton, CaptionOffset)
{
    struct Case {
        const char* caption;
        int w;
        bool centered;
        int textX;
    } cases[] = {
        {"ABCDEFGHIJ", 101, true, 30},  // 40 pixels wide
        {"ABCDEFGHIJ", 30, true, -5},
        {"ABCDEFGHIJ", 40, true, 0},
        {"ABC", 20, true, 4},
        {"ABC", 21, true, 4},  // an odd leftover goes to the right
        {"", 31, true, 15},
        {"", 31, false, 2},
        {"ABCDEFGHIJ", 10, false, 2},
    };
    for (const Case& c : cases) {
        CUINormalButton b(0, 0, c.w, 16, &theme, &font.sprite, c.caption, c.centered);
        EXPECT_EQ(c.textX, b.textX) << c.caption << " in " << c.w;
        EXPECT_EQ(c.caption, b.caption);
    }
}

TEST_F(CaptionButton, DrawsFaceRestingFrameAndCaption)
{
    CUINormalButton b(10, 10, 60, 16, &theme, &font.sprite, "AB", true);
    ASSERT_EQ(26, b.textX);
    EXPECT_TRUE(b.SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(LOOK_RESTING, LookOf(s.get(), theme, 10, 10, 60));
    // The caption: 8 x 8 from (x + textX, y + 2).
    EXPECT_EQ(0, NotColour(s.get(), 36, 12, 8, 8, kWhite));
    // The face around it: an opaque face colour still goes through the
    // blend's division by 256, so 100 becomes 99.
    const RGB face = {99, 39, 39};
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 25, 14, face));
    EXPECT_EQ(0, NotColour(s.get(), 44, 11, 25, 14, face));
    EXPECT_EQ(0, NotColour(s.get(), 36, 11, 8, 1, face));
    EXPECT_EQ(0, NotColour(s.get(), 36, 20, 8, 5, face));
    // Nothing outside the button.
    EXPECT_EQ(0, NotColour(s.get(), 0, 0, 120, 10, kBackground));
    EXPECT_EQ(0, NotColour(s.get(), 0, 26, 120, 14, kBackground));
}

TEST_F(CaptionButton, FaceIsTranslucentAndCaptionMayRunPastTheEdges)
{
    theme.faceColor = QEL_RGB(200, 0, 0, 128);
    CUINormalButton b(10, 10, 20, 16, &theme, &font.sprite, "ABCDEFGH", false);
    b.SendMessage(MSG_DRAW, 0, 0, s.get());
    // The old pixel keeps 128/256 of its weight, the face colour 127/256.
    EXPECT_EQ((RGB{(200 * 127 + 30 * 128) >> 8, (60 * 128) >> 8, (90 * 128) >> 8}),
              RawRGB(s.get(), 11, 24));
    // Not cut to the button: the caption runs on to x + 2 + 32.
    EXPECT_EQ(0, NotColour(s.get(), 12, 12, 32, 8, kWhite));
}

TEST_F(CaptionButton, SetCaptionRecomputesTheOffsetAndDrawsNothing)
{
    CUINormalButton b(10, 10, 60, 16, &theme, &font.sprite, "AB", true);
    b.SendMessage(MSG_DRAW, 0, 0, s.get());
    SurfacePtr before = CopySurface(s.get());
    b.SetCaption("ABCDEF");
    EXPECT_EQ(18, b.textX);
    EXPECT_EQ(0, CountDiffs(s.get(), before.get()));
    b.SendMessage(MSG_DRAW, 0, 0, s.get());
    EXPECT_EQ(0, NotColour(s.get(), 28, 12, 24, 8, kWhite));

    CUINormalButton left(10, 10, 60, 16, &theme, &font.sprite, "AB", false);
    left.SetCaption("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(2, left.textX);
}

} // namespace
