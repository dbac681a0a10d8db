// The progress bar, against a plain model of its pixels on every main layout:
// the track and its fill across and up, the redraw of the track alone, no or
// negative sizes, and the input it refuses.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <limits.h>
#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

class ProgressBar : public LayoutTest {};

// A 42 x 10 bar at (10, 10) has a 40 x 8 track, a pixel in from each edge;
// a vertical 10 x 42 one too. The filled length rounds down: full only at
// the maximum, and a small value can fill nothing.
TEST_P(ProgressBar, TrackAndFillMatchAModel)
{
    struct Case {
        int max, value;
        bool vertical;
        int filled;
    };
    const Case cases[] = {
        {100, 50, false, 20}, {100, 0, false, 0},   {100, 100, false, 40}, {100, 33, false, 13},
        {100, -5, false, 0},  {100, 150, false, 40}, {0, 10, false, 0},    {-3, 10, false, 0},
        {100, 50, true, 20},  {7, 1, true, 5},       {100, 100, true, 40},
        {1000, 999, false, 39}, {100, 1, false, 0},  {INT_MAX, INT_MAX - 1, true, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " " << c.value << " " << c.vertical);
        WidgetStage st(GetParam(), 70, 70);
        const int w = c.vertical ? 10 : 42, h = c.vertical ? 42 : 10;
        FillPattern(st.s());
        SurfacePtr model = CopySurface(st.s());
        CUIProgressBar bar(10, 10, w, h, &st.theme, c.max, c.vertical);
        bar.SetValue(c.value);
        EXPECT_EQ(c.filled, bar.FilledLength());
        EXPECT_TRUE(bar.SendMessage(MSG_DRAW, 0, 0, st.s()));
        const RGB fill = Of(st.theme.hiliteMiddle), face = Of(st.theme.faceColor);
        if (c.vertical) {
            ModelFill(model.get(), 11, 11, 8, 40 - c.filled, face);
            ModelFill(model.get(), 11, 11 + 40 - c.filled, 8, c.filled, fill);
        } else {
            ModelFill(model.get(), 11, 11, c.filled, 8, fill);
            ModelFill(model.get(), 11 + c.filled, 11, 40 - c.filled, 8, face);
        }
        EXPECT_EQ(0, CountDiffs(st.s(), model.get(), 10, 10, w, h));  // nothing outside
        EXPECT_EQ(0, DiffsIn(st.s(), model.get(), 11, 11, w - 2, h - 2));
        EXPECT_EQ(LOOK_SUNKEN, LookOf(st.s(), st.theme, 10, 10, w));
    }
}

TEST_P(ProgressBar, UpdateRedrawsOnlyTheTrack)
{
    WidgetStage st(GetParam(), 70, 30);
    FillPattern(st.s());
    SurfacePtr before = CopySurface(st.s());
    CUIProgressBar bar(10, 10, 42, 10, &st.theme, 10);
    bar.SendMessage(MSG_DRAW, 0, 0, st.s());
    SurfacePtr drawn = CopySurface(st.s());
    EXPECT_EQ(0, CountDiffs(st.s(), before.get(), 10, 10, 42, 10));
    bar.SetValue(10);
    EXPECT_TRUE(bar.SendMessage(MSG_UPDATE, 0, 0, st.s()));
    EXPECT_EQ(0, CountDiffs(st.s(), drawn.get(), 11, 11, 40, 8));
    EXPECT_EQ(40 * 8, CountColour(st.s(), 11, 11, 40, 8, Of(st.theme.hiliteMiddle)));
    bar.value = 12345;  // set by hand past the maximum: drawn full
    bar.SendMessage(MSG_UPDATE, 0, 0, st.s());
    EXPECT_EQ(40 * 8, CountColour(st.s(), 11, 11, 40, 8, Of(st.theme.hiliteMiddle)));
}

TEST_P(ProgressBar, NoOrNegativeSizeDrawsNothing)
{
    const int sizes[][2] = {{0, 10}, {10, 0}, {-4, 10}, {2, 2}, {1, 30}};
    for (const auto& sz : sizes) {
        WidgetStage st(GetParam(), 40, 40);
        FillPattern(st.s());
        SurfacePtr before = CopySurface(st.s());
        CUIProgressBar bar(10, 10, sz[0], sz[1], &st.theme, 10);
        bar.SetValue(5);
        bar.SendMessage(MSG_DRAW, 0, 0, st.s());
        EXPECT_EQ(0, CountDiffs(st.s(), before.get(), 10, 10, sz[0] > 0 ? sz[0] : 0,
                                sz[1] > 0 ? sz[1] : 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ProgressBar, ::testing::ValuesIn(MainFormats()), FormatName);

TEST(ProgressBarInput, RefusesInputAndTakesNoFocus)
{
    WidgetStage st(Fmt::XRGB32, 40, 40);
    CUIProgressBar bar(0, 0, 40, 10, &st.theme, 10);
    EXPECT_FALSE(bar.takesFocus);
    for (int m : {MSG_KEY_DOWN, MSG_CHAR, MSG_MOUSE_DOWN, MSG_FOCUS, MSG_MOUSE_WHEEL})
        EXPECT_FALSE(bar.SendMessage(m, SDLK_RIGHT, 0, st.s())) << m;
}

} // namespace
