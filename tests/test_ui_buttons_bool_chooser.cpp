// The on/off chooser: its box in the normal shade and its caption on the
// background, a press or Return flipping it with the highlight reversed while
// on, and on a screen Return that is no click, Tab and a press.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <string.h>

using namespace qeltest;

namespace {

// Captions are drawn with a font of solid white 4 x 8 glyphs (the space
// transparent): a caption of n characters is 4n pixels wide.
const int kGlyphW = 4, kGlyphH = 8;

class Chooser : public ::testing::Test {
protected:
    Chooser()
        : s(MakeSurface(Fmt::XRGB32, 100, 40)), font(s.get(), kGlyphW, kGlyphH),
          theme(TestTheme())
    {
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
    }
    // The 20 x 20 box at (10, 10): fill and frame.
    RGB Fill() { return RawRGB(s.get(), 20, 20); }
    int BoxLook() { return LookOf(s.get(), theme, 10, 10, 20); }

    SurfacePtr s;
    TestFont font;
    CUITheme theme;
};

TEST_F(Chooser, DrawsTheBoxInTheNormalShadeAndTheCaptionOnTheBackground)
{
    CUIBoolChooser c(10, 10, 60, 22, &theme, &font.sprite, "AB");
    EXPECT_FALSE(c.value);
    EXPECT_TRUE(c.SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, kRed));
    EXPECT_EQ(LOOK_RESTING, BoxLook());
    // The bottom-right corner closes the 20 x 20 bevel.
    EXPECT_NE(Stored(s.get(), kBackground.r, kBackground.g, kBackground.b), RawRGB(s.get(), 29, 29));
    EXPECT_EQ(0, NotColour(s.get(), 30, 12, 8, 8, kWhite));
    // No face: around the caption the background shows through.
    EXPECT_EQ(0, NotColour(s.get(), 30, 10, 40, 2, kBackground));
    EXPECT_EQ(0, NotColour(s.get(), 38, 12, 32, 8, kBackground));
    EXPECT_EQ(0, NotColour(s.get(), 30, 20, 40, 12, kBackground));
    EXPECT_EQ(0, NotColour(s.get(), 0, 30, 100, 10, kBackground));
}

TEST_F(Chooser, NarrowRectangleStillDrawsTheWholeCaption)
{
    CUIBoolChooser c(10, 10, 20, 20, &theme, &font.sprite, "ABCDE", true);
    c.SendMessage(MSG_DRAW, 0, 0, s.get());
    EXPECT_EQ(0, NotColour(s.get(), 30, 12, 20, 8, kWhite));
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, kGreen));
    EXPECT_EQ(LOOK_SUNKEN, BoxLook());
}

TEST_F(Chooser, PressFlipsAndShowsTheHighlightShadeReversedWhileOn)
{
    CUIBoolChooser c(10, 10, 60, 22, &theme, &font.sprite, "AB");
    c.SendMessage(MSG_DRAW, 0, 0, s.get());
    SurfacePtr drawn = CopySurface(s.get());

    EXPECT_TRUE(c.SendMessage(MSG_MOUSE_DOWN, Pt(15, 15), 1, s.get()));
    EXPECT_TRUE(c.value);
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, kGreen));
    EXPECT_EQ(LOOK_PRESSED, BoxLook());
    EXPECT_EQ(0, CountDiffs(s.get(), drawn.get(), 10, 10, 20, 20));

    EXPECT_TRUE(c.SendMessage(MSG_MOUSE_LEAVE, Pt(80, 35), 0, s.get()));
    EXPECT_EQ(LOOK_SUNKEN, BoxLook());
    EXPECT_TRUE(c.SendMessage(MSG_MOUSE_ENTER, Pt(15, 15), 0, s.get()));
    EXPECT_EQ(LOOK_PRESSED, BoxLook());

    EXPECT_TRUE(c.SendMessage(MSG_MOUSE_DOWN, Pt(15, 15), 1, s.get()));
    EXPECT_FALSE(c.value);
    EXPECT_EQ(Stored(s.get(), 255, 0, 0), Fill());
    EXPECT_EQ(LOOK_HOVERED, BoxLook());
    // p2 does not matter to the chooser's entry look.
    c.SendMessage(MSG_MOUSE_ENTER, Pt(15, 15), 1, s.get());
    EXPECT_EQ(LOOK_HOVERED, BoxLook());
    c.SendMessage(MSG_MOUSE_LEAVE, 0, 0, s.get());
    EXPECT_EQ(LOOK_RESTING, BoxLook());
}

TEST_F(Chooser, ReturnFlipsAndRefillsButKeepsTheFrame)
{
    CUIBoolChooser c(10, 10, 60, 22, &theme, &font.sprite, "AB");
    c.SendMessage(MSG_DRAW, 0, 0, s.get());
    c.SendMessage(MSG_MOUSE_ENTER, 0, 0, s.get());
    SurfacePtr before = CopySurface(s.get());
    EXPECT_TRUE(c.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, s.get()));
    EXPECT_TRUE(c.value);
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, kGreen));
    EXPECT_EQ(0, CountDiffs(s.get(), before.get(), 11, 11, 18, 18));
    EXPECT_EQ(LOOK_HOVERED, BoxLook());

    SurfacePtr on = CopySurface(s.get());
    EXPECT_FALSE(c.SendMessage(MSG_KEY_DOWN, SDLK_TAB, 0, s.get()));
    EXPECT_FALSE(c.SendMessage(MSG_KEY_DOWN, SDLK_SPACE, 0, s.get()));
    // A release means nothing to the chooser.
    EXPECT_FALSE(c.SendMessage(MSG_MOUSE_UP, Pt(15, 15), 0, s.get()));
    EXPECT_TRUE(c.value);
    EXPECT_EQ(0, CountDiffs(s.get(), on.get()));
}

TEST_F(Chooser, OnAScreenReturnIsNoClickTabMovesOnAndAPressIs)
{
    CUIBoolChooser c(10, 10, 60, 22, &theme, &font.sprite, "AB");
    CUINormalButton ok(10, 35, 40, 4, &theme, &font.sprite, "", true);
    CUIScreen screen(2);
    screen.widgets[0] = &c;
    screen.widgets[1] = &ok;
    screen.DrawScreen(s.get());

    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    screen.ProcessDefaultEvent(&e, s.get());
    EXPECT_TRUE(c.value);
    EXPECT_EQ(-1, screen.GetClicked());
    e.key.keysym.sym = SDLK_TAB;
    screen.ProcessDefaultEvent(&e, s.get());
    EXPECT_EQ(1, screen.focus);
    EXPECT_FALSE(c.focused);

    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    e.button.x = 20;
    e.button.y = 20;
    screen.ProcessDefaultEvent(&e, s.get());
    EXPECT_EQ(0, screen.focus);
    EXPECT_FALSE(c.value);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    screen.ProcessDefaultEvent(&e, s.get());
    EXPECT_EQ(0, screen.GetClicked());
    EXPECT_FALSE(c.value);
}

} // namespace
