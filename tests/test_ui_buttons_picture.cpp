// The picture buttons, one picture or cycling through the frames of a
// sprite built in memory: the picture cut to the interior or doubled over
// the frame, frames the sprite lacks, the steps on presses and Return, and
// on a screen a press that clicks and a Return that does not.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <string.h>

#include <algorithm>

using namespace qeltest;

namespace {

// Fixture for the tests below. Their buttons sit at (10, 10) and measure 20 x 20, so the one-pixel
// frame leaves an 18 x 18 interior from (11, 11) to (28, 28), which is where the rectangles they
// check come from.
class PictureButtons : public ::testing::Test {
protected:
    PictureButtons() : s(MakeSurface(Fmt::XRGB32, 60, 60)), pics(s.get()), theme(TestTheme())
    {
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
        pics.Add(30, 30, kBlue);   // 0: larger than any interior here
        pics.Add(5, 4, kGreen);    // 1: small
        pics.Add(12, 12, kRed);    // 2
    }
    // An opaque face still has weight 255/256, so a channel of 100 gives 100 * 255 >> 8 = 99. The
    // old pixel gets no weight, so this value holds over any background.
    const RGB face = {99, 39, 39};  // faceColor after the blend's division by 256
    // Must stay declared before pics: members are initialised in declaration order, and pics is
    // built from s.get().
    SurfacePtr s;
    SpriteFixture pics;
    CUITheme theme;
};

TEST_F(PictureButtons, PictureIsCutToTheInterior)
{
    CUIGfxButton b(10, 10, 20, 20, &theme, &pics.sprite, 0, false);
    EXPECT_TRUE(b.SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, kBlue));
    EXPECT_EQ(LOOK_RESTING, LookOf(s.get(), theme, 10, 10, 20));
    // Uncut, the 30 x 30 picture would reach column and row 40; these strips begin just past the
    // button's last column and row, 29.
    EXPECT_EQ(0, NotColour(s.get(), 30, 0, 30, 60, kBackground));
    EXPECT_EQ(0, NotColour(s.get(), 0, 30, 60, 30, kBackground));

    // Drawn over the first button without clearing, so blue left in the interior would fail the
    // face checks below.
    CUIGfxButton small(10, 10, 20, 20, &theme, &pics.sprite, 1, false);
    small.SendMessage(MSG_DRAW, 0, 0, s.get());
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 5, 4, kGreen));
    EXPECT_EQ(0, NotColour(s.get(), 16, 11, 13, 18, face));
    EXPECT_EQ(0, NotColour(s.get(), 11, 15, 5, 14, face));
}

TEST_F(PictureButtons, DoubleSizeIsNotCutAndSpillsOverTheFrame)
{
    CUIGfxButton small(10, 10, 20, 20, &theme, &pics.sprite, 1, true);
    small.SendMessage(MSG_DRAW, 0, 0, s.get());
    // 5 x 4 doubled covers 9 x 7 pixels; the 10th column and 8th row are not written.
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 9, 7, kGreen));
    EXPECT_EQ(0, NotColour(s.get(), 20, 11, 9, 18, face));
    EXPECT_EQ(0, NotColour(s.get(), 11, 18, 9, 11, face));

    CUIGfxButton big(10, 10, 20, 20, &theme, &pics.sprite, 2, true);
    big.SendMessage(MSG_DRAW, 0, 0, s.get());
    // 12 doubled covers 2 * 12 - 1 = 23 pixels, columns 11 to 33, which crosses the frame at
    // column 29 and runs onto the background.
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 23, 23, kRed));
}

TEST_F(PictureButtons, FrameOutsideTheSpriteDrawsNoPicture)
{
    // The fixture holds frames 0 to 2, so 3 is the first index past the end.
    for (int frame : {3, 100, -1}) {
        CUIGfxButton b(10, 10, 20, 20, &theme, &pics.sprite, frame, false);
        // Clears what the previous pass drew, so the face found below comes from this button.
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
        EXPECT_TRUE(b.SendMessage(MSG_DRAW, 0, 0, s.get()));
        EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, face)) << frame;
        // Changed on the live button, so the next draw takes the doubled path with the same bad
        // frame.
        b.doubleSize = true;
        b.SendMessage(MSG_DRAW, 0, 0, s.get());
        EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, face)) << frame;
    }
}

// The interior after drawing frame f of the fixture: the picture cut to the
// interior on the bare face.
void ExpectInteriorShows(SDL_Surface* s, int f, RGB face)
{
    // Repeats the sizes and order of the pictures added in the fixture's constructor; change both
    // together.
    const int sizes[3][2] = {{30, 30}, {5, 4}, {12, 12}};
    const RGB colours[3] = {kBlue, kGreen, kRed};
    // Frame 0 is clipped to 18 x 18, which leaves both face strips empty. Frame 1 leaves 13
    // columns to its right and 14 rows beneath it.
    const int pw = std::min(18, sizes[f][0]), ph = std::min(18, sizes[f][1]);
    EXPECT_EQ(0, NotColour(s, 11, 11, pw, ph, colours[f])) << "frame " << f;
    EXPECT_EQ(0, NotColour(s, 11 + pw, 11, 18 - pw, 18, face)) << "frame " << f;
    EXPECT_EQ(0, NotColour(s, 11, 11 + ph, pw, 18 - ph, face)) << "frame " << f;
}

TEST_F(PictureButtons, MultiPictureStepsOnEveryPressAndWipesTheLastPicture)
{
    CUIMultiGfxButton b(10, 10, 20, 20, &theme, &pics.sprite, false);
    EXPECT_EQ(0, b.frame);
    EXPECT_TRUE(b.SendMessage(MSG_DRAW, 0, 0, s.get()));
    ExpectInteriorShows(s.get(), 0, face);
    // Three frames, so the third press wraps from 2 to 0. Going from the blue picture, which fills
    // the interior, to the small green one shows that a step repaints the face first.
    for (int expected : {1, 2, 0, 1}) {
        EXPECT_TRUE(b.SendMessage(MSG_MOUSE_DOWN, Pt(15, 15), 1, s.get()));
        EXPECT_EQ(expected, b.frame);
        EXPECT_EQ(LOOK_PRESSED, LookOf(s.get(), theme, 10, 10, 20));
        ExpectInteriorShows(s.get(), expected, face);
        // Release, hover and leave change only the bevel.
        b.SendMessage(MSG_MOUSE_UP, Pt(15, 15), 0, s.get());
        b.SendMessage(MSG_MOUSE_ENTER, 0, 0, s.get());
        b.SendMessage(MSG_MOUSE_LEAVE, 0, 0, s.get());
        EXPECT_EQ(expected, b.frame);
        ExpectInteriorShows(s.get(), expected, face);
    }
    EXPECT_EQ(0, NotColour(s.get(), 30, 0, 30, 60, kBackground));
}

TEST_F(PictureButtons, MultiPictureStepsOnReturnOnly)
{
    CUIMultiGfxButton b(10, 10, 20, 20, &theme, &pics.sprite, false);
    b.SendMessage(MSG_DRAW, 0, 0, s.get());
    SurfacePtr drawn = CopySurface(s.get());
    // The keypad's Enter is a separate key symbol from Return and is refused like the others.
    for (int key : {SDLK_TAB, SDLK_SPACE, SDLK_a, SDLK_KP_ENTER}) {
        EXPECT_FALSE(b.SendMessage(MSG_KEY_DOWN, key, 0, s.get()));
        EXPECT_EQ(0, b.frame);
    }
    EXPECT_EQ(0, CountDiffs(s.get(), drawn.get()));
    for (int expected : {1, 2, 0}) {
        EXPECT_TRUE(b.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, s.get()));
        EXPECT_EQ(expected, b.frame);
        ExpectInteriorShows(s.get(), expected, face);
        // The bevel keeps its look.
        EXPECT_EQ(LOOK_RESTING, LookOf(s.get(), theme, 10, 10, 20));
    }
}

TEST_F(PictureButtons, MultiPictureWithOneFrameRedrawsItOnEachPress)
{
    SpriteFixture one(s.get());
    one.Add(4, 4, kGreen);
    CUIMultiGfxButton b(10, 10, 20, 20, &theme, &one.sprite, false);
    b.SendMessage(MSG_DRAW, 0, 0, s.get());
    for (int i = 0; i < 3; ++i) {
        // Paint over the picture: the press must bring it back.
        FillRaw(s.get(), 1, 2, 3);
        b.SendMessage(MSG_MOUSE_DOWN, Pt(15, 15), 1, s.get());
        EXPECT_EQ(0, b.frame);
        EXPECT_EQ(0, NotColour(s.get(), 11, 11, 4, 4, kGreen));
        // The fill covered the face too, so the press has to repaint the whole interior and not
        // just the picture.
        EXPECT_EQ(0, NotColour(s.get(), 15, 11, 14, 18, face));
    }
}

TEST_F(PictureButtons, MultiPictureWithoutFramesStaysOnFrameZero)
{
    // Holds no frames, so there is no next frame to step to, whether by press or by Return.
    QEL_Sprite empty;
    CUIMultiGfxButton b(10, 10, 20, 20, &theme, &empty, false);
    b.SendMessage(MSG_DRAW, 0, 0, s.get());
    b.SendMessage(MSG_MOUSE_DOWN, Pt(15, 15), 1, s.get());
    b.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, s.get());
    EXPECT_EQ(0, b.frame);
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, face));
}

TEST_F(PictureButtons, MultiPictureOnAScreenPressClicksAndReturnDoesNot)
{
    CUIMultiGfxButton b(10, 10, 20, 20, &theme, &pics.sprite, false);
    CUIScreen screen(1);
    screen.widgets[0] = &b;
    screen.DrawScreen(s.get());
    SDL_Event e;
    // Zeroed so that the event fields not set below have a known value.
    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    e.button.x = 15;
    e.button.y = 15;
    screen.ProcessDefaultEvent(&e, s.get());
    // The step comes with the press, before any release.
    EXPECT_EQ(1, b.frame);
    // The event keeps its position (15, 15), so the release lands on the button and completes the
    // click.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    screen.ProcessDefaultEvent(&e, s.get());
    // The click is reported as the widget's index, 0, and the release does not step the picture a
    // second time.
    EXPECT_EQ(0, screen.GetClicked());
    EXPECT_EQ(1, b.frame);

    // SDL_Event is a union, so without clearing it the mouse data would be read as key fields.
    memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    screen.ProcessDefaultEvent(&e, s.get());
    // -1 means no click: the button uses Return for its own step, and the earlier click is not
    // reported again.
    EXPECT_EQ(-1, screen.GetClicked());
    EXPECT_EQ(2, b.frame);
}

} // namespace
