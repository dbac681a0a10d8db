// The layout's cells whose size depends on more than their content alone:
// wrapping labels, as tall as their lines at the width they get (nested
// layouts too, and the fit report at that width); tabbed pages with their
// page area and each page's layout on it; widgets without text sized from
// a font, and a bar's arrows kept square at a new height. Rectangles worked
// out by hand in the stage's 4 x 8 font (a space and every glyph 4 wide).
#include <qel/ui.h>

#include "qeltest_widgets.h"

using namespace qeltest;

namespace {

struct R {
    int x, y, w, h;
};

void ExpectRect(const R& want, int x, int y, int w, int h, const char* what)
{
    EXPECT_EQ(want.x, x) << what;
    EXPECT_EQ(want.y, y) << what;
    EXPECT_EQ(want.w, w) << what;
    EXPECT_EQ(want.h, h) << what;
}

void ExpectRect(const R& want, const SDL_Rect& r, const char* what)
{
    ExpectRect(want, r.x, r.y, r.w, r.h, what);
}

// "aaaa bbbb cccc": 56 pixels on one line, words of 16; with the label's
// 2-pixel margins it takes one line from 60 wide, two from 40, three below.
const char kWords[] = "aaaa bbbb cccc";

TEST(LayoutCells, AWrappingLabelTakesTheLinesOfItsWidth)
{
    WidgetStage st(Fmt::XRGB32, 10, 10);
    QEL_Sprite* f = &st.white.sprite;
    CUILabel label(0, 0, 1, 1, &st.theme, f, kWords);
    label.wrap = true;
    const QEL_Size n = QEL_NaturalSize(&label);
    EXPECT_EQ(16 + 4, n.w);  // the longest word
    EXPECT_EQ(3 * 8, n.h);   // its lines at that width

    const struct {
        int width;
        int labelH;
    } cases[] = {{60, 8}, {100, 8}, {59, 16}, {40, 16}, {39, 24}, {20, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        CUILayout column(LAYOUT_COLUMN, 2, 0);
        column.Add(&label);
        column.AddSpace(10, 10);
        const QEL_LayoutFit fit = column.Place(0, 0, c.width, 100);
        EXPECT_TRUE(fit.fits);
        ExpectRect(R{0, 0, c.width, c.labelH}, label.x, label.y, label.w, label.h, "label");
        ExpectRect(R{0, c.labelH + 2, c.width, 10}, column.cells[1].content, "space below");
    }

    // lineHeight apart when set; a label that does not wrap keeps its line.
    label.lineHeight = 10;
    EXPECT_EQ(20, QEL_HeightForWidth(&label, 40));
    label.wrap = false;
    EXPECT_EQ(-1, QEL_HeightForWidth(&label, 40));
    EXPECT_EQ(56 + 4, QEL_NaturalSize(&label).w);
}

// In a row nested in a column, the label's width comes from the row's
// stretch; the row is as tall as the label's lines there, and the fit
// report counts the height at the width given, not at the natural one.
TEST(LayoutCells, WrappingInANestedRowAndTheReportAtTheWidthGiven)
{
    WidgetStage st(Fmt::XRGB32, 10, 10);
    CUILabel label(0, 0, 1, 1, &st.theme, &st.white.sprite, kWords);
    label.wrap = true;
    CUILayout row(LAYOUT_ROW, 0, 0);
    row.Add(&label).Stretch(1, 0);
    row.AddSpace(20, 5);
    CUILayout column(LAYOUT_COLUMN, 2, 0);
    column.Add(&row);
    column.AddSpace(10, 10);
    EXPECT_EQ(24 + 2 + 10, column.Natural().h);  // at the natural width, 20

    QEL_LayoutFit fit = column.Place(0, 0, 84, 100);
    EXPECT_TRUE(fit.fits);
    ExpectRect(R{0, 0, 64, 8}, label.x, label.y, label.w, label.h, "label, one line");
    ExpectRect(R{64, 0, 20, 8}, row.cells[1].content, "space beside");
    ExpectRect(R{0, 10, 84, 10}, column.cells[1].content, "space below");

    fit = column.Place(0, 0, 84, 10);
    EXPECT_FALSE(fit.fits);
    EXPECT_EQ(0, fit.missingW);
    EXPECT_EQ(8 + 2 + 10 - 10, fit.missingH);

    fit = column.Place(0, 0, 44, 100);  // 24 for the label: three lines
    EXPECT_TRUE(fit.fits);
    EXPECT_EQ(24, label.h);
    ExpectRect(R{0, 26, 44, 10}, column.cells[1].content, "space below three lines");
}

// Tabs: the row on top, the page area under it, each page's layout on the
// area; the cell asks for the row and the largest page.
TEST(LayoutCells, TabbedPagesTakeTheRowAndThePageArea)
{
    WidgetStage st(Fmt::XRGB32, 10, 10);
    QEL_Sprite* f = &st.white.sprite;
    CUIScreen screen(4);
    CUITabPages tabs(0, 0, 1, 1, &st.theme, f, &screen, 0, 0, 1, 1);
    tabs.AddPage("one", 1, 1);
    tabs.AddPage("three", 2, 1);  // the row: 2 x (20 + 8) by 8 + 6
    CUILayout first(LAYOUT_COLUMN, 0, 2);
    first.AddSpace(30, 20);
    CUILayout second(LAYOUT_COLUMN, 0, 0);
    second.AddSpace(70, 10);
    second.AddSpace(10, 30);
    CUILayout* pages[] = {&first, &second};
    CUILayout column(LAYOUT_COLUMN, 4, 0);
    column.AddTabs(&tabs, pages, 2).Stretch(0, 1);
    column.AddSpace(10, 6);

    const QEL_Size n = column.Natural();
    EXPECT_EQ(70, n.w);
    EXPECT_EQ(14 + 40 + 4 + 6, n.h);

    QEL_LayoutFit fit = column.Place(10, 20, 200, 100);
    EXPECT_TRUE(fit.fits);
    ExpectRect(R{10, 20, 200, 14}, tabs.x, tabs.y, tabs.w, tabs.h, "tab row");
    ExpectRect(R{10, 34, 200, 76}, tabs.pageX, tabs.pageY, tabs.pageW, tabs.pageH, "page area");
    ExpectRect(R{12, 36, 196, 20}, first.cells[0].content, "first page");
    ExpectRect(R{10, 34, 200, 10}, second.cells[0].content, "second page, top");
    ExpectRect(R{10, 44, 200, 30}, second.cells[1].content, "second page, below");
    ExpectRect(R{10, 114, 200, 6}, column.cells[1].content, "space under the pages");

    // Too low: the page that does not fit its area is the cut one.
    fit = column.Place(0, 0, 200, 50);
    EXPECT_FALSE(fit.fits);
    EXPECT_EQ(&second, fit.layout);
    EXPECT_EQ(1, fit.cell);
    EXPECT_EQ(40 - 36, fit.shortH);
    EXPECT_EQ(64 - 50, fit.missingH);

    // Placed alone, the row never takes more than the rectangle.
    QEL_PlaceTabPages(&tabs, 5, 6, 50, 10);
    ExpectRect(R{5, 6, 50, 10}, tabs.x, tabs.y, tabs.w, tabs.h, "row in a low rectangle");
    ExpectRect(R{5, 16, 50, 0}, tabs.pageX, tabs.pageY, tabs.pageW, tabs.pageH, "no area");
}

// Widgets that show no text, from the font's line (8): bars a line and
// their frame across with square arrows, a progress bar a line; the
// chooser from its names, the picture buttons from their pictures (the
// stage's glyphs, 4 x 8).
TEST(LayoutCells, SizesFromTheFontAndThePictures)
{
    WidgetStage st(Fmt::XRGB32, 10, 10);
    QEL_Sprite* f = &st.white.sprite;
    CUITheme* t = &st.theme;
    CUIHorzValueBar bar(0, 0, 0, 0, t, 0, 10, 3);
    CUIVertScrollBar upright(0, 0, 0, 0, t, 0, 10, 0, 2, 5);
    CUIProgressBar across(0, 0, 0, 0, t, 10);
    CUIProgressBar up(0, 0, 0, 0, t, 10, true);
    CUISignButton sign(0, 0, 0, 0, t, SIGN_UP);
    CUIFileChooser empty(0, 0, 0, 0, t, f, false);
    CUIGfxButton picture(0, 0, 0, 0, t, f, 33, false);
    CUIGfxButton twice(0, 0, 0, 0, t, f, 33, true);
    CUIGfxButton none(0, 0, 0, 0, t, f, 9999, false);
    CUIMultiGfxButton steps(0, 0, 0, 0, t, f, false);

    const struct {
        const char* name;
        QEL_Size got;
        int w, h;
    } wants[] = {
        {"value bar", QEL_NaturalSize(&bar, f), 2 * 12 + 32, 12},
        {"upright bar", QEL_NaturalSize(&upright, f), 12, 2 * 12 + 32},
        {"progress bar", QEL_NaturalSize(&across, f), 64, 8},
        {"upright progress bar", QEL_NaturalSize(&up, f), 8, 64},
        {"arrow button", QEL_NaturalSize(&sign, f), 12, 12},
        {"no font", QEL_NaturalSize(&bar, (QEL_Sprite*)0), 8, 4},
        {"chooser, nothing listed", QEL_NaturalSize(&empty), 2 * 12 + 4, 12},
        {"picture", QEL_NaturalSize(&picture), 8, 12},
        {"picture at twice its size", QEL_NaturalSize(&twice), 12, 20},
        {"no such frame: the frame alone", QEL_NaturalSize(&none), 4, 4},
        {"stepping picture", QEL_NaturalSize(&steps), 8, 12},
    };
    for (const auto& w : wants) {
        EXPECT_EQ(w.w, w.got.w) << w.name;
        EXPECT_EQ(w.h, w.got.h) << w.name;
    }

    // Added with the font, placed by its class: square arrows of the row's
    // height, wherever it was created.
    CUILayout row(LAYOUT_ROW, 0, 0);
    row.Add(&bar, f).Stretch(1, 0);
    row.Add(&sign, f);
    row.Place(0, 0, 100, 21);
    EXPECT_EQ(21, bar.h);
    EXPECT_EQ(21, bar.buttonSize);
    EXPECT_EQ(88 - 21, bar.incButton->x);
    EXPECT_EQ(21, bar.incButton->w);
    ExpectRect(R{88, 0, 12, 21}, sign.x, sign.y, sign.w, sign.h, "arrow button");
}

// A bar created square at one height gets square arrows at another, and
// keeps them when placed again; one made with arrows of its own width
// keeps those.
TEST(LayoutCells, ABarCreatedAtAnotherHeightGetsSquareArrows)
{
    WidgetStage st(Fmt::XRGB32, 10, 10);
    CUITheme* t = &st.theme;
    const struct {
        int createdH, buttonSize;  // 0: square (the constructor's)
        int placedH, wantButton;
    } cases[] = {{10, 0, 21, 21}, {30, 0, 12, 12}, {0, 0, 16, 16}, {16, 9, 20, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.createdH);
        CUIHorzValueBar bar(3, 4, 50, c.createdH, t, 0, 10, 3);
        CUIHorzValueBar given(3, 4, 50, c.createdH, t, 0, 10, 3, c.buttonSize);
        CUIHorzValueBar* b = c.buttonSize ? &given : &bar;
        for (int again = 0; again < 2; ++again) {
            QEL_PlaceWidget(b, 0, 0, 80, c.placedH);
            EXPECT_EQ(c.wantButton, b->buttonSize);
            EXPECT_EQ(c.wantButton, b->decButton->w);
            EXPECT_EQ(c.placedH, b->decButton->h);
            EXPECT_EQ(80 - c.wantButton, b->incButton->x);
        }
    }
}

} // namespace
