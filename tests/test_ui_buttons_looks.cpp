// The looks every push button shares (caption, picture, frame-cycling
// picture and sign buttons, on every main layout): the bevel follows the
// pointer and the mouse button, the focus frame goes outside it; and the
// frame look drawing nothing for an unknown look or no theme.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>

using namespace qeltest;

namespace {

// Captions are drawn with a font of solid white 4 x 8 glyphs (the space
// transparent): a caption of n characters is 4n pixels wide.
const int kGlyphW = 4, kGlyphH = 8;

struct ButtonKind {
    const char* name;
    std::function<CUIObject*(int x, int y, int w, int h, CUITheme*, QEL_Sprite* font,
                             QEL_Sprite* picture)>
        make;
    std::function<void(CUIObject*)> destroy;
};

void PrintTo(const ButtonKind& k, std::ostream* os)
{
    *os << k.name;
}

template <class T>
std::function<void(CUIObject*)> Destroy()
{
    return [](CUIObject* o) { delete static_cast<T*>(o); };
}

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

class ButtonLooks : public ::testing::TestWithParam<std::tuple<Fmt, ButtonKind>> {};

// Pointer and button messages redraw only the bevel, in the look they call
// for; the face, caption or picture and everything around stay as drawn.
TEST_P(ButtonLooks, FollowThePointerAndTheMouseButton)
{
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
    SurfacePtr drawn = CopySurface(s.get());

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
        EXPECT_EQ(0, DiffsIn(s.get(), drawn.get(), x + 1, y + 1, w - 2, h - 2));
        EXPECT_EQ(0, CountDiffs(s.get(), drawn.get(), x, y, w, h));
    }

    // The focus frame goes outside and leaves the button's own bevel alone.
    b->SendMessage(MSG_MOUSE_ENTER, 0, 0, s.get());
    SurfacePtr hovered = CopySurface(s.get());
    EXPECT_TRUE(b->SendMessage(MSG_FOCUS, 0, 0, s.get()));
    EXPECT_EQ(0, DiffsIn(s.get(), hovered.get(), x, y, w, h));
    EXPECT_EQ(Stored(s.get(), 250, 250, 250), RawRGB(s.get(), x - 1, y - 1));
    EXPECT_TRUE(b->SendMessage(MSG_UNFOCUS, 0, 0, s.get()));
    EXPECT_EQ(0, CountDiffs(s.get(), hovered.get()));

    // Keys other than Return mean nothing to a button.
    EXPECT_FALSE(b->SendMessage(MSG_KEY_DOWN, SDLK_TAB, 0, s.get()));
    EXPECT_FALSE(b->SendMessage(MSG_KEY_DOWN, SDLK_a, 0, s.get()));
    EXPECT_FALSE(b->SendMessage(MSG_CHAR, 'a', 0, s.get()));
    EXPECT_FALSE(b->SendMessage(MSG_MOUSE_MOVE, Pt(15, 15), 0, s.get()));
    EXPECT_EQ(0, CountDiffs(s.get(), hovered.get()));
    kind.destroy(b);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ButtonLooks,
    ::testing::Combine(::testing::ValuesIn(MainFormats()), ::testing::ValuesIn(kButtons)),
    [](const ::testing::TestParamInfo<std::tuple<Fmt, ButtonKind>>& i) {
        return std::string(Info(std::get<0>(i.param)).name) + "_" + std::get<1>(i.param).name;
    });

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

} // namespace
