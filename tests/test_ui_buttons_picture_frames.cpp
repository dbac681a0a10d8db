// Picture buttons given frames their sprite does not hold, loaded from
// files on every main layout: the crash paths that random event streams over
// every widget found, each of which once crashed or read outside a table.
#include <qel/ui.h>

#include "qeltest.h"
#include "qeltest_files.h"
#include "qeltest_ui.h"

#include <limits.h>

#include <string>

using namespace qeltest;

namespace {

// A sprite file of one 4 x 4 white frame.
std::string OneFrameFile()
{
    const Uint32 white = Px(255, 255, 255);
    const Words row = {4, white, white, white, white};  // a literal run of 4
    return SpriteFile({SpriteBlock(4, 4, {row, row, row, row})});
}

// True when every pixel of the rectangle holds the same raw value: a button
// face with no picture on it.
bool Uniform(SDL_Surface* s, int x, int y, int w, int h)
{
    const Uint32 first = RawPixel(s, x, y);
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (RawPixel(s, i, j) != first)
                return false;
    return true;
}

class PictureButtons : public ::testing::TestWithParam<Fmt> {
protected:
    void SetUp() override
    {
        target = MakeSurface(GetParam(), 64, 48);
        FillRaw(target.get(), 10, 200, 10);
        theme = TestTheme(QEL_RGB(30, 60, 120, 0));
    }

    // Loads a sprite file written into the test's own directory.
    bool Load(const std::string& bytes)
    {
        dir.File("pictures.spr", bytes);
        return sprite.Load("pictures.spr", target->format);
    }

    void TearDown() override { sprite.FreeFrames(); }

    TempDir dir;
    SurfacePtr target;
    CUITheme theme;
    QEL_Sprite sprite;
};

// Button interior at (8, 8, 24, 20): one pixel in from the frame.
const int kX = 8, kY = 8, kW = 24, kH = 20;

TEST_P(PictureButtons, FramePastTheLastDrawsNoPictureAtEitherSize)
{
    ASSERT_TRUE(Load(OneFrameFile()));
    ASSERT_EQ(1, sprite.GetNbFrames());
    const int frames[] = {1, 2, 100, INT_MAX, -1, INT_MIN};
    for (bool doubleSize : {true, false}) {
        for (int frame : frames) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " double " << doubleSize);
            SurfacePtr before = CopySurface(target.get());
            CUIGfxButton b(kX, kY, kW, kH, &theme, &sprite, frame, doubleSize);
            EXPECT_TRUE(b.SendMessage(MSG_DRAW, 0, 0, target.get()));
            EXPECT_TRUE(Uniform(target.get(), kX + 1, kY + 1, kW - 2, kH - 2));
            EXPECT_EQ(0, CountDiffs(before.get(), target.get(), kX, kY, kW, kH));
        }
    }
    // The oracle sees a picture when there is one.
    CUIGfxButton shown(kX, kY, kW, kH, &theme, &sprite, 0, true);
    shown.SendMessage(MSG_DRAW, 0, 0, target.get());
    EXPECT_FALSE(Uniform(target.get(), kX + 1, kY + 1, kW - 2, kH - 2));
}

TEST_P(PictureButtons, CyclerOnASpriteWithoutFramesNeitherStepsNorDraws)
{
    std::string noFrames;
    PutLE32(noFrames, 0);
    ASSERT_TRUE(Load(noFrames));
    ASSERT_EQ(0, sprite.GetNbFrames());
    for (bool doubleSize : {false, true}) {
        SCOPED_TRACE(doubleSize ? "double size" : "own size");
        CUIMultiGfxButton b(kX, kY, kW, kH, &theme, &sprite, doubleSize);
        b.SendMessage(MSG_DRAW, 0, 0, target.get());
        EXPECT_TRUE(Uniform(target.get(), kX + 1, kY + 1, kW - 2, kH - 2));
        const int inside = QEL_PackPoint(kX + kW / 2, kY + kH / 2);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(b.SendMessage(MSG_MOUSE_DOWN, inside, 1, target.get()));
            EXPECT_TRUE(b.SendMessage(MSG_MOUSE_UP, inside, 0, target.get()));
            EXPECT_TRUE(b.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, target.get()));
            EXPECT_EQ(0, b.frame);
        }
        EXPECT_TRUE(b.SendMessage(MSG_UPDATE, 0, 0, target.get()));
        EXPECT_TRUE(Uniform(target.get(), kX + 1, kY + 1, kW - 2, kH - 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureButtons, ::testing::ValuesIn(MainFormats()),
                         FormatName);

} // namespace
