// The label, against a plain model of its pixels on every main layout: lines,
// alignment, wrapping and cutting, new text over what lay behind, bad input,
// and the input it refuses.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

class Label : public LayoutTest {};

// The label's lines as solid 4 x 8 blocks of a white font: a plain model of
// every pixel of the surface.
TEST_P(Label, LinesMatchAModelOfGlyphBlocks)
{
    struct Case {
        const char* text;
        int align;
        bool wrap;
        int w;
        std::vector<std::vector<int>> blocks;  // x, y, w of each glyph run drawn
    };
    // The label sits at (10, 10), 24 pixels tall: lines at y 10 (no top
    // margin), 18 and 26 (cut at 34); the text area is w - 4 wide from x 12.
    const Case cases[] = {
        {"AB\nC", ALIGN_LEFT, false, 40, {{12, 10, 8}, {12, 18, 4}}},
        {"AB", ALIGN_CENTER, false, 40, {{26, 10, 8}}},
        // Centring rounds down: an odd pixel left over goes right of the line
        // (29 over: 14 left, 15 right), and a line wider than w - 4 hangs a
        // pixel more over the left (20 in 13: from x 12 - 4).
        {"AB", ALIGN_CENTER, false, 41, {{26, 10, 8}}},
        {"A A A", ALIGN_CENTER, false, 17, {{10, 10, 2}, {16, 10, 4}, {24, 10, 3}}},
        {"AB", ALIGN_RIGHT, false, 40, {{40, 10, 8}}},
        {"A B\n\nCD", ALIGN_LEFT, false, 40, {{12, 10, 4}, {20, 10, 4}, {12, 26, 8}}},
        // Wrapped at 12 pixels: "aaa bbb" is two lines, a long word is broken.
        {"aaa bbb", ALIGN_LEFT, true, 16, {{12, 10, 12}, {12, 18, 12}}},
        {"abcdefg", ALIGN_LEFT, true, 16, {{12, 10, 12}, {12, 18, 12}, {12, 26, 4}}},
        // Without wrap a long line is cut at the right edge of the label.
        {"abcdefghij", ALIGN_LEFT, false, 16, {{12, 10, 14}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WidgetStage st(GetParam(), 80, 50);
        SurfacePtr model = CopySurface(st.s());
        CUILabel label(10, 10, c.w, 24, &st.theme, &st.white.sprite, c.text, c.align);
        label.wrap = c.wrap;
        EXPECT_TRUE(label.SendMessage(MSG_DRAW, 0, 0, st.s()));
        for (const std::vector<int>& b : c.blocks) {
            int h = 8;
            if (b[1] + h > 34)
                h = 34 - b[1];
            ModelFill(model.get(), b[0], b[1], b[2], h, kWhite);
        }
        EXPECT_EQ(0, CountDiffs(st.s(), model.get()));
    }
}

TEST_P(Label, NewTextPutsBackWhatLayBehind)
{
    WidgetStage st(GetParam(), 80, 40);
    FillPattern(st.s());
    SurfacePtr before = CopySurface(st.s());
    CUILabel label(10, 10, 50, 20, &st.theme, &st.white.sprite, "ABCDEF");
    label.SendMessage(MSG_DRAW, 0, 0, st.s());
    int p1, p2;
    QEL_PackPointer("A", &p1, &p2);
    EXPECT_TRUE(label.SendMessage(MSG_SET_TEXT, p1, p2, st.s()));
    SurfacePtr model = CopySurface(before.get());
    ModelFill(model.get(), 12, 10, 4, 8, kWhite);
    EXPECT_EQ(0, CountDiffs(st.s(), model.get()));
    label.SetText(0);
    EXPECT_TRUE(label.SendMessage(MSG_UPDATE, 0, 0, st.s()));
    EXPECT_EQ(0, CountDiffs(st.s(), before.get()));
}

TEST_P(Label, BadInputDrawsNothingOrStaysInside)
{
    std::string huge(5000, 'x');
    for (int i = 0; i < 5000; i += 7)
        huge[i] = i % 3 ? ' ' : '\n';
    struct Case {
        const char* name;
        const char* text;
        bool font;
        int w, h;
        bool wrap;
    };
    const Case cases[] = {
        {"null text", 0, true, 40, 20, false},   {"empty text", "", true, 40, 20, false},
        {"null font", "abc", false, 40, 20, false}, {"zero width", "abc", true, 0, 20, true},
        {"negative size", "abc", true, -5, -8, false}, {"huge", huge.c_str(), true, 30, 20, false},
        {"huge wrapped", huge.c_str(), true, 30, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetStage st(GetParam(), 80, 40);
        FillPattern(st.s());
        SurfacePtr before = CopySurface(st.s());
        CUILabel label(10, 10, c.w, c.h, &st.theme, c.font ? &st.white.sprite : 0, c.text);
        label.wrap = c.wrap;
        label.SendMessage(MSG_DRAW, 0, 0, st.s());
        label.SendMessage(MSG_UPDATE, 0, 0, st.s());
        const int w = c.w > 0 ? c.w : 0, h = c.h > 0 ? c.h : 0;
        EXPECT_EQ(0, CountDiffs(st.s(), before.get(), 10, 10, w, h));
        if (!c.text || !*c.text || !c.font || w == 0 || h == 0) {
            EXPECT_EQ(0, CountDiffs(st.s(), before.get()));
        }
    }
}

TEST(LabelInput, RefusesInputAndTakesNoFocus)
{
    WidgetStage st(Fmt::XRGB32, 40, 40);
    CUILabel label(0, 0, 40, 20, &st.theme, &st.white.sprite, "x");
    EXPECT_FALSE(label.takesFocus);
    const int msgs[] = {MSG_KEY_DOWN, MSG_CHAR, MSG_MOUSE_DOWN, MSG_MOUSE_UP, MSG_FOCUS,
                        MSG_UNFOCUS, MSG_MOUSE_ENTER, MSG_MOUSE_WHEEL};
    for (int m : msgs)
        EXPECT_FALSE(label.SendMessage(m, SDLK_RETURN, 0, st.s())) << m;
    EXPECT_FALSE(label.focused);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Label, ::testing::ValuesIn(MainFormats()), FormatName);

} // namespace
