// The buttons: caption, picture, frame-cycling picture and sign buttons, and
// the on/off chooser. Fonts and pictures are sprites built in memory.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace qeltest;

namespace {

// Sends messages straight to buttons and choosers that draw into surfaces held in memory, then
// judges them by reading raw pixels back. A typical test builds a surface first, then a theme and
// sprites made for that surface, sends MSG_DRAW, and checks the result with NotColour for flat
// areas and LookOf for the bevel. Pointer and key messages repaint just part of a widget, so tests
// draw first and often keep a copy of the surface to compare with. Two tests go through CUIScreen
// with SDL events instead, to cover focus and click reporting.
const RGB kWhite = {255, 255, 255};
const RGB kRed = {255, 0, 0};
const RGB kGreen = {0, 255, 0};
const RGB kBlue = {0, 0, 255};
const RGB kBackground = {30, 60, 90};

// Captions are drawn with a font of solid white 4 x 8 glyphs (the space
// transparent): a caption of n characters is 4n pixels wide.
const int kGlyphW = 4, kGlyphH = 8;

// Pixels of the rectangle that do not hold colour c.
int NotColour(SDL_Surface* s, int x, int y, int w, int h, RGB c)
{
    // The wanted colour goes through Stored for this surface first, so the comparison is with the
    // value the surface can hold and not with the 24-bit original.
    const RGB want = Stored(s, c.r, c.g, c.b);
    int n = 0;
    // The ranges are half open and are not clipped here, so the rectangle must lie on the surface.
    // A width or height of 0 counts nothing and returns 0, which ExpectInteriorShows relies on
    // when a picture fills the interior.
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (RawRGB(s, px, py) != want)
                ++n;
    return n;
}

// ---- The looks every push button shares ------------------------------------

struct ButtonKind {
    // Becomes the end of the generated test name, so it must be unique in kButtons and hold
    // nothing but letters, digits and underscores.
    const char* name;
    // One signature serves all the classes: each factory takes the font or the picture it needs
    // and ignores the rest. The theme and sprites are passed as pointers and stay the caller's,
    // who must keep them alive while the button is in use.
    std::function<CUIObject*(int x, int y, int w, int h, CUITheme*, QEL_Sprite* font,
                             QEL_Sprite* picture)>
        make;
    // Must come from the same entry as make, because it casts the object back to the class that
    // make created.
    std::function<void(CUIObject*)> destroy;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// messages, where it would otherwise dump the bytes of the struct.
void PrintTo(const ButtonKind& k, std::ostream* os)
{
    *os << k.name;
}

// The returned function deletes through T itself, so it does not depend on CUIObject having a
// virtual destructor. The static_cast checks nothing: passing an object of another class is
// undefined behaviour.
template <class T>
std::function<void(CUIObject*)> Destroy()
{
    return [](CUIObject* o) { delete static_cast<T*>(o); };
}

// An entry added here runs through FollowThePointerAndTheMouseButton in each of the main formats.
// The picture kinds start at frame 0 and are not doubled, so their picture stays inside the bevel
// that the test examines.
const ButtonKind kButtons[] = {
    {"Caption",
     [](int x, int y, int w, int h, CUITheme* t, QEL_Sprite* font, QEL_Sprite*) -> CUIObject* {
         return new CUINormalButton(x, y, w, h, t, font, "OK", true);
     },
     Destroy<CUINormalButton>()},
    {"Picture",
     [](int x, int y, int w, int h, CUITheme* t, QEL_Sprite*, QEL_Sprite* pic) -> CUIObject* {
         return new CUIGfxButton(x, y, w, h, t, pic, 0, false);
     },
     Destroy<CUIGfxButton>()},
    {"MultiPicture",
     [](int x, int y, int w, int h, CUITheme* t, QEL_Sprite*, QEL_Sprite* pic) -> CUIObject* {
         return new CUIMultiGfxButton(x, y, w, h, t, pic, false);
     },
     Destroy<CUIMultiGfxButton>()},
    {"Sign",
     [](int x, int y, int w, int h, CUITheme* t, QEL_Sprite*, QEL_Sprite*) -> CUIObject* {
         return new CUISignButton(x, y, w, h, t, SIGN_UP);
     },
     Destroy<CUISignButton>()},
};

// The parameter pairs a pixel format with a kind of button, so a look that goes wrong in one
// format fails under its own test name.
class ButtonLooks : public ::testing::TestWithParam<std::tuple<Fmt, ButtonKind>> {};

// Pointer and button messages redraw only the bevel, in the look they call
// for; the face, caption or picture and everything around stay as drawn.
TEST_P(ButtonLooks, FollowThePointerAndTheMouseButton)
{
    // The 24 x 20 button at (10, 10) leaves free space on each side, which the focus frame and the
    // checks for stray pixels need.
    SurfacePtr s = MakeSurface(std::get<0>(GetParam()), 50, 40);
    FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
    CUITheme theme = TestTheme();
    TestFont font(s.get(), kGlyphW, kGlyphH);
    SpriteFixture picture(s.get());
    picture.Add(6, 5, kGreen);  // one frame: a press redraws the same picture
    const ButtonKind& kind = std::get<1>(GetParam());
    const int x = 10, y = 10, w = 24, h = 20;
    CUIObject* b = kind.make(x, y, w, h, &theme, &font.sprite, &picture.sprite);

    ASSERT_TRUE(b->SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(LOOK_RESTING, LookOf(s.get(), theme, x, y, w));
    // The reference for the whole step table: the face and the surroundings must match this first
    // drawing after each message, however many came before.
    SurfacePtr drawn = CopySurface(s.get());

    // Steps run in order on one button. For MSG_MOUSE_ENTER, p2 tells whether the mouse button is
    // held: 1 gives the pressed look, 0 the hovered one. For MSG_MOUSE_UP the position decides:
    // the left column and top row are off the button while the last column and row are on it, so
    // here x runs from 11 to 33 and y from 11 to 29.
    struct Step {
        int msg, p1, p2, look;
    } steps[] = {
        {MSG_MOUSE_ENTER, Pt(15, 15), 0, LOOK_HOVERED},
        {MSG_MOUSE_DOWN, Pt(15, 15), 1, LOOK_PRESSED},
        {MSG_MOUSE_LEAVE, Pt(5, 5), 1, LOOK_RESTING},
        {MSG_MOUSE_ENTER, Pt(15, 15), 1, LOOK_PRESSED},  // back on while held
        {MSG_MOUSE_UP, Pt(15, 15), 0, LOOK_HOVERED},
        {MSG_MOUSE_DOWN, Pt(15, 15), 1, LOOK_PRESSED},
        {MSG_MOUSE_UP, Pt(x, 15), 0, LOOK_RESTING},  // the left column is not on it
        {MSG_MOUSE_UP, Pt(x + w - 1, y + h - 1), 0, LOOK_HOVERED},
        {MSG_MOUSE_UP, Pt(x + w, 15), 0, LOOK_RESTING},
        {MSG_MOUSE_UP, Pt(15, y), 0, LOOK_RESTING},
        {MSG_MOUSE_ENTER, 0, 0, LOOK_HOVERED},
        {MSG_MOUSE_LEAVE, 0, 0, LOOK_RESTING},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(testing::Message() << "message " << st.msg << " p1 " << st.p1);
        EXPECT_TRUE(b->SendMessage(st.msg, st.p1, st.p2, s.get()));
        EXPECT_EQ(st.look, LookOf(s.get(), theme, x, y, w));
        // DiffsIn compares the inside of the rectangle and CountDiffs with a rectangle compares
        // what lies outside it. With the interior one pixel smaller on each side, the two together
        // leave just the one-pixel bevel free to change.
        EXPECT_EQ(0, DiffsIn(s.get(), drawn.get(), x + 1, y + 1, w - 2, h - 2));
        EXPECT_EQ(0, CountDiffs(s.get(), drawn.get(), x, y, w, h));
    }

    // The focus frame goes outside and leaves the button's own bevel alone.
    b->SendMessage(MSG_MOUSE_ENTER, 0, 0, s.get());
    // Taken before the focus arrives, so that the comparison after MSG_UNFOCUS proves the
    // background under the focus frame came back exactly.
    SurfacePtr hovered = CopySurface(s.get());
    EXPECT_TRUE(b->SendMessage(MSG_FOCUS, 0, 0, s.get()));
    EXPECT_EQ(0, DiffsIn(s.get(), hovered.get(), x, y, w, h));
    // The pixel diagonally outside the top left corner, (9, 9), belongs to the focus frame. Its
    // colour goes through Stored because this test also runs in formats other than 24-bit.
    EXPECT_EQ(Stored(s.get(), 250, 250, 250), RawRGB(s.get(), x - 1, y - 1));
    EXPECT_TRUE(b->SendMessage(MSG_UNFOCUS, 0, 0, s.get()));
    EXPECT_EQ(0, CountDiffs(s.get(), hovered.get()));

    // Keys other than Return mean nothing to a button.
    EXPECT_FALSE(b->SendMessage(MSG_KEY_DOWN, SDLK_TAB, 0, s.get()));
    EXPECT_FALSE(b->SendMessage(MSG_KEY_DOWN, SDLK_a, 0, s.get()));
    EXPECT_FALSE(b->SendMessage(MSG_CHAR, 'a', 0, s.get()));
    // A false result means the button did not take the message. Moves within the button are
    // ignored because its look changes on enter, leave, press and release.
    EXPECT_FALSE(b->SendMessage(MSG_MOUSE_MOVE, Pt(15, 15), 0, s.get()));
    EXPECT_EQ(0, CountDiffs(s.get(), hovered.get()));
    kind.destroy(b);
}

// Combine forms each pairing of format and kind. The name generator joins both names with an
// underscore, which keeps the results distinct and valid as GoogleTest names.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ButtonLooks,
    ::testing::Combine(::testing::ValuesIn(MainFormats()), ::testing::ValuesIn(kButtons)),
    [](const ::testing::TestParamInfo<std::tuple<Fmt, ButtonKind>>& i) {
        return std::string(Info(std::get<0>(i.param)).name) + "_" + std::get<1>(i.param).name;
    });

// Looks 4 and -1 must be ignored, not used to pick colours, and a null theme must be tolerated
// even with a look that is valid. The patterned surface makes a stray frame show up.
TEST(FrameLook, UnknownLookOrNoThemeDrawsNothing)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 20, 20);
    FillPattern(s.get(), 5);
    SurfacePtr before = CopySurface(s.get());
    CUITheme theme = TestTheme();
    QEL_DrawFrameLook(s.get(), &theme, 2, 2, 10, 10, 4);
    QEL_DrawFrameLook(s.get(), &theme, 2, 2, 10, 10, -1);
    QEL_DrawFrameLook(s.get(), 0, 2, 2, 10, 10, LOOK_RESTING);
    EXPECT_EQ(0, CountDiffs(s.get(), before.get()));
}

// ---- Caption button -----------------------------------------------------------

class CaptionButton : public ::testing::Test {
protected:
    CaptionButton()
        : s(MakeSurface(Fmt::XRGB32, 120, 40)), font(s.get(), kGlyphW, kGlyphH),
          theme(TestTheme())
    {
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
    }
    // Must stay declared before font: members are constructed in order of declaration, and the
    // font's glyphs are made from s.get().
    SurfacePtr s;
    TestFont font;
    CUITheme theme;
};

// Centred, the offset is (w - 4n) / 2 for n characters: 101 - 40 = 61 gives 30, and 30 - 40 = -10
// gives -5, so a caption that is too wide starts left of the button. Not centred, the offset is 2
// whatever the width.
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
    // (60 - 8) / 2 = 26, which puts the caption at x = 36. This is an ASSERT because the
    // rectangles below are worked out from that number.
    ASSERT_EQ(26, b.textX);
    EXPECT_TRUE(b.SendMessage(MSG_DRAW, 0, 0, s.get()));
    EXPECT_EQ(LOOK_RESTING, LookOf(s.get(), theme, 10, 10, 60));
    // The caption: 8 x 8 from (x + textX, y + 2).
    EXPECT_EQ(0, NotColour(s.get(), 36, 12, 8, 8, kWhite));
    // The face around it: an opaque face colour still goes through the
    // blend's division by 256, so 100 becomes 99.
    const RGB face = {99, 39, 39};
    // The four face rectangles and the caption box tile the 58 x 14 interior, apart from nothing:
    // across, 25 + 8 + 25 columns; down the middle, 1 row above the caption, 8 of caption and 5
    // below.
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
    // Changed before the button draws. With the background at (30, 60, 90) the blend gives red
    // (25400 + 3840) >> 8 = 114, green 30 and blue 45.
    theme.faceColor = QEL_RGB(200, 0, 0, 128);
    CUINormalButton b(10, 10, 20, 16, &theme, &font.sprite, "ABCDEFGH", false);
    // The pixel tested next, (11, 24), lies in the last interior row, below the caption's rows 12
    // to 19, so it shows the bare blended face.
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
    // Six characters are 24 pixels wide, so the offset becomes (60 - 24) / 2 = 18 and the next
    // draw puts the caption at x = 28.
    EXPECT_EQ(18, b.textX);
    EXPECT_EQ(0, CountDiffs(s.get(), before.get()));
    b.SendMessage(MSG_DRAW, 0, 0, s.get());
    EXPECT_EQ(0, NotColour(s.get(), 28, 12, 24, 8, kWhite));

    CUINormalButton left(10, 10, 60, 16, &theme, &font.sprite, "AB", false);
    left.SetCaption("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The 26 letters take 104 pixels in a button of 60, yet a caption that is not centred keeps
    // its offset of 2.
    EXPECT_EQ(2, left.textX);
}

// ---- Picture buttons ------------------------------------------------------------

class PictureButtons : public ::testing::Test {
protected:
    // The order of the Add calls fixes the frame numbers that the tests and ExpectInteriorShows
    // use. The sprite fixture is built from s, so s must stay declared before pics.
    PictureButtons() : s(MakeSurface(Fmt::XRGB32, 60, 60)), pics(s.get()), theme(TestTheme())
    {
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
        pics.Add(30, 30, kBlue);   // 0: larger than any interior here
        pics.Add(5, 4, kGreen);    // 1: small
        pics.Add(12, 12, kRed);    // 2
    }
    const RGB face = {99, 39, 39};  // faceColor after the blend's division by 256
    SurfacePtr s;
    SpriteFixture pics;
    CUITheme theme;
};

TEST_F(PictureButtons, PictureIsCutToTheInterior)
{
    CUIGfxButton b(10, 10, 20, 20, &theme, &pics.sprite, 0, false);
    EXPECT_TRUE(b.SendMessage(MSG_DRAW, 0, 0, s.get()));
    // The interior is 18 x 18, the button less one pixel of bevel on each side. Uncut, the 30 x 30
    // picture would run from 11 to 40 and cover both the bevel and the background checked below.
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, kBlue));
    EXPECT_EQ(LOOK_RESTING, LookOf(s.get(), theme, 10, 10, 20));
    EXPECT_EQ(0, NotColour(s.get(), 30, 0, 30, 60, kBackground));
    EXPECT_EQ(0, NotColour(s.get(), 0, 30, 60, 30, kBackground));

    // Drawn over the first button on purpose: the blue picture still fills the interior, so the
    // face strips pass only if this button paints its whole face before its picture.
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
    // 12 doubled covers 2 * 12 - 1 = 23 pixels, from 11 to 33, which passes the button's last
    // column and row at 29.
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 23, 23, kRed));
}

TEST_F(PictureButtons, FrameOutsideTheSpriteDrawsNoPicture)
{
    // Frame 3 is the first index past the fixture's three frames, so it catches a bound that is
    // off by one; -1 covers the lower end.
    for (int frame : {3, 100, -1}) {
        CUIGfxButton b(10, 10, 20, 20, &theme, &pics.sprite, frame, false);
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
        EXPECT_TRUE(b.SendMessage(MSG_DRAW, 0, 0, s.get()));
        EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, face)) << frame;
        // Doubling is switched on directly in the same object, so the frame number has to be
        // checked when drawing at either size.
        b.doubleSize = true;
        b.SendMessage(MSG_DRAW, 0, 0, s.get());
        EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, face)) << frame;
    }
}

// The interior after drawing frame f of the fixture: the picture cut to the
// interior on the bare face.
void ExpectInteriorShows(SDL_Surface* s, int f, RGB face)
{
    // Must match the sizes and order in the PictureButtons constructor, and f must be 0, 1 or 2.
    // The fixed coordinates suit a 20 x 20 button at (10, 10).
    const int sizes[3][2] = {{30, 30}, {5, 4}, {12, 12}};
    const RGB colours[3] = {kBlue, kGreen, kRed};
    // For frame 1 this gives 5 x 4, leaving a face strip of 13 x 18 to the right and one of 5 x 14
    // below. For frame 0 both sides are cut to 18 and the strips are empty.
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
    // The step from 0 to 1 is the telling one: a 5 x 4 picture replaces one that filled the
    // interior, so leftover blue would show if the face were not repainted. After frame 2 the
    // count wraps to 0.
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
    // The keypad's Enter key has its own key code and does not count as Return.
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
        // With one frame the step wraps from 0 straight back to 0. The face is checked as well as
        // the picture, since the fill wiped both and a press must repaint the whole interior.
        EXPECT_EQ(0, b.frame);
        EXPECT_EQ(0, NotColour(s.get(), 11, 11, 4, 4, kGreen));
        EXPECT_EQ(0, NotColour(s.get(), 15, 11, 14, 18, face));
    }
}

// With a frame count of 0 there is nothing to wrap around to: both a press and Return must leave
// frame at 0 and the face bare.
TEST_F(PictureButtons, MultiPictureWithoutFramesStaysOnFrameZero)
{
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
    // Declared after the button, so it is destroyed first and its widget pointer never outlives
    // the button.
    CUIScreen screen(1);
    screen.widgets[0] = &b;
    screen.DrawScreen(s.get());
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    e.button.x = 15;
    e.button.y = 15;
    screen.ProcessDefaultEvent(&e, s.get());
    EXPECT_EQ(1, b.frame);
    // The event keeps its position from the press, so the release lands on the same button and
    // counts as a click on widget 0. The picture already stepped on the press and must not step
    // again.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    screen.ProcessDefaultEvent(&e, s.get());
    EXPECT_EQ(0, screen.GetClicked());
    EXPECT_EQ(1, b.frame);

    // SDL_Event is a union, so the mouse fields are cleared before the same bytes are used as a
    // key event.
    memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    screen.ProcessDefaultEvent(&e, s.get());
    // -1 means no click: Return steps the picture without counting as one, and the earlier click
    // on widget 0 is not reported again.
    EXPECT_EQ(-1, screen.GetClicked());
    EXPECT_EQ(2, b.frame);
}

// ---- Sign button -------------------------------------------------------------------

// A line of the expected triangle, relative to the button: a row (y, x from,
// x to) for up and down arrows, a column (x, y from, y to) for left and right.
struct Span {
    // Both ends are included: {9, 4, 12} is nine pixels long, and {5, 8, 8} is the single pixel of
    // a tip.
    int at, from, to;
};

struct SignCase {
    const char* name;
    int w, h, sign;
    // Tells whether the spans are rows or columns; it has no effect where there are none.
    bool rows;
    std::vector<Span> spans;
};

// Going from base to tip, each line loses one pixel at either end: 9, 7, 5, 3, 1 for 16 x 16.
// Opposite arrows of one size are mirror images. At 8 pixels along the pointing direction no line
// is left, while 8 across it still gives one pixel. Signs 0 and 5 draw no triangle, but the button
// and its bevel are still expected.
const SignCase kSigns[] = {
    {"Up16x16", 16, 16, SIGN_UP, true, {{5, 8, 8}, {6, 7, 9}, {7, 6, 10}, {8, 5, 11}, {9, 4, 12}}},
    {"Down16x16", 16, 16, SIGN_DOWN, true,
     {{5, 4, 12}, {6, 5, 11}, {7, 6, 10}, {8, 7, 9}, {9, 8, 8}}},
    {"Right12x20", 12, 20, SIGN_RIGHT, false, {{4, 7, 13}, {5, 8, 12}, {6, 9, 11}, {7, 10, 10}}},
    {"Left12x20", 12, 20, SIGN_LEFT, false, {{4, 10, 10}, {5, 9, 11}, {6, 8, 12}, {7, 7, 13}}},
    {"Up8x16", 8, 16, SIGN_UP, true, {{7, 4, 4}}},
    {"Down20x12", 20, 12, SIGN_DOWN, true, {{4, 7, 13}, {5, 8, 12}, {6, 9, 11}, {7, 10, 10}}},
    // Odd height: the base is h - 8 long.
    {"Right17x15", 17, 15, SIGN_RIGHT, false,
     {{6, 4, 10}, {7, 5, 9}, {8, 6, 8}, {9, 7, 7}}},
    {"Up16x8", 16, 8, SIGN_UP, true, {}},
    {"Down16x8", 16, 8, SIGN_DOWN, true, {}},
    {"Left8x8", 8, 8, SIGN_LEFT, false, {}},
    {"NoSign", 16, 16, 0, true, {}},
    {"UnknownSign", 16, 16, 5, true, {}},
};

void PrintTo(const SignCase& c, std::ostream* os)
{
    *os << c.name;
}

class SignTriangle : public ::testing::TestWithParam<SignCase> {};

TEST_P(SignTriangle, CoversExactlyItsRowsOrColumns)
{
    const SignCase& c = GetParam();
    // The two offsets differ, so code that mixed up x and y would put the sign in the wrong place.
    const int x = 7, y = 5;
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 40, 40);
    FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
    CUITheme theme = TestTheme();
    CUISignButton b(x, y, c.w, c.h, &theme, c.sign);
    EXPECT_TRUE(b.SendMessage(MSG_DRAW, 0, 0, s.get()));

    // Comparing sets catches missing and extra pixels alike. Both hold (x, y) relative to the
    // button: a row {5, 7, 9} becomes (7, 5), (8, 5), (9, 5), and a column {5, 7, 9} becomes (5,
    // 7), (5, 8), (5, 9).
    std::set<std::pair<int, int>> expected, found;
    for (const Span& sp : c.spans)
        for (int v = sp.from; v <= sp.to; ++v)
            expected.insert(c.rows ? std::make_pair(v, sp.at) : std::make_pair(sp.at, v));
    const RGB glyph = Stored(s.get(), 250, 250, 250);
    // The outermost pixels are skipped so that the bevel cannot be taken for part of the sign.
    for (int py = 1; py < c.h - 1; ++py)
        for (int px = 1; px < c.w - 1; ++px)
            if (RawRGB(s.get(), x + px, y + py) == glyph)
                found.insert(std::make_pair(px, py));
    EXPECT_EQ(expected, found);
    EXPECT_EQ(LOOK_RESTING, LookOf(s.get(), theme, x, y, c.w));
}

INSTANTIATE_TEST_SUITE_P(Cases, SignTriangle, ::testing::ValuesIn(kSigns),
                         [](const ::testing::TestParamInfo<SignCase>& i) {
                             return std::string(i.param.name);
                         });

// ---- Boolean chooser ------------------------------------------------------------------

class Chooser : public ::testing::Test {
protected:
    // The font is made from the surface, so the initialisation relies on s being declared first.
    Chooser()
        : s(MakeSurface(Fmt::XRGB32, 100, 40)), font(s.get(), kGlyphW, kGlyphH),
          theme(TestTheme())
    {
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
    }
    // The 20 x 20 box at (10, 10): fill and frame.
    RGB Fill() { return RawRGB(s.get(), 20, 20); }
    // The box is 20 x 20 whatever the chooser's own rectangle, so the width passed to LookOf is
    // fixed. It suits choosers placed at (10, 10).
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
    // The caption starts right after the box, at 10 + 20 = 30, and two pixels below the top.
    EXPECT_EQ(0, NotColour(s.get(), 30, 12, 8, 8, kWhite));
    // No face: around the caption the background shows through.
    EXPECT_EQ(0, NotColour(s.get(), 30, 10, 40, 2, kBackground));
    EXPECT_EQ(0, NotColour(s.get(), 38, 12, 32, 8, kBackground));
    EXPECT_EQ(0, NotColour(s.get(), 30, 20, 40, 12, kBackground));
    EXPECT_EQ(0, NotColour(s.get(), 0, 30, 100, 10, kBackground));
}

TEST_F(Chooser, NarrowRectangleStillDrawsTheWholeCaption)
{
    // The last argument is the starting value. The rectangle is just as wide as the box, so the 20
    // pixels of caption lie wholly outside it and must still appear.
    CUIBoolChooser c(10, 10, 20, 20, &theme, &font.sprite, "ABCDE", true);
    c.SendMessage(MSG_DRAW, 0, 0, s.get());
    EXPECT_EQ(0, NotColour(s.get(), 30, 12, 20, 8, kWhite));
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, kGreen));
    EXPECT_EQ(LOOK_SUNKEN, BoxLook());
}

// Value and pointer together choose the look of the box: on gives pressed under the pointer and
// sunken without it, off gives hovered and resting. The value flips on the press itself, without
// waiting for a release.
TEST_F(Chooser, PressFlipsAndShowsTheHighlightShadeReversedWhileOn)
{
    CUIBoolChooser c(10, 10, 60, 22, &theme, &font.sprite, "AB");
    c.SendMessage(MSG_DRAW, 0, 0, s.get());
    SurfacePtr drawn = CopySurface(s.get());

    EXPECT_TRUE(c.SendMessage(MSG_MOUSE_DOWN, Pt(15, 15), 1, s.get()));
    EXPECT_TRUE(c.value);
    EXPECT_EQ(0, NotColour(s.get(), 11, 11, 18, 18, kGreen));
    EXPECT_EQ(LOOK_PRESSED, BoxLook());
    // Nothing outside the box may change, so the caption is not drawn a second time.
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
    // Hovering first gives the frame a look that Return could disturb. It stays hovered although
    // the value is now on, a state in which a press or an entering pointer would show it pressed.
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
    // Placed below the chooser's rectangle, which ends at row 31, so the press at (20, 20) can hit
    // the chooser alone. It serves as the place for Tab to move to.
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
    // The screen's focus index and the widget's own focused flag must change together when Tab
    // moves on.
    EXPECT_EQ(1, screen.focus);
    EXPECT_FALSE(c.focused);

    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    e.button.x = 20;
    e.button.y = 20;
    // One press does two things: it takes the focus back from the button and flips the value,
    // which Return had switched on, to off.
    screen.ProcessDefaultEvent(&e, s.get());
    EXPECT_EQ(0, screen.focus);
    EXPECT_FALSE(c.value);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    screen.ProcessDefaultEvent(&e, s.get());
    EXPECT_EQ(0, screen.GetClicked());
    // The release completes the click but must not flip the value again, or a full click would
    // leave it unchanged.
    EXPECT_FALSE(c.value);
}

} // namespace
