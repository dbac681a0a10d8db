// The layout helper: rows, columns and grids of fixed spaces against
// rectangles worked out by hand (stretch, alignment, minimum sizes, nesting,
// content that does not fit, zero and negative rectangles, empty layouts and
// rows), the sizes the widgets' content asks for in a 4 x 8 font, the parts
// a widget made from its rectangle moved with it, and one form laid out at
// three screen sizes with no widget overlapping another or leaving the screen.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <string>
#include <vector>

using namespace qeltest;

namespace {

// The expected side of every rectangle check here, written as position then size. It is a plain
// aggregate so that table rows can spell it as four bare numbers in braces.
struct R {
    int x, y, w, h;
};

// Only this order of operands exists: the rectangle a layout worked out goes on the left, the
// hand-written one on the right. All four numbers must match exactly, with no tolerance for
// rounding.
bool operator==(const SDL_Rect& a, const R& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Needed for the failure message: the cells are compared through a bool, so without this text a
// failing case would not show where the content really went.
std::string Str(const SDL_Rect& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) +
           ", " + std::to_string(r.h) + ")";
}

// A space cell: its size, stretch, alignment, minimum and maximum.
struct Space {
    int w, h;
    int sx, sy;
    int ax, ay;
    int minW, minH;
    // A maximum of 0 sets no limit: the cells that leave it out still grow with their stretch, and
    // still fill the width across a column.
    int maxW, maxH;
};

// With the defaults a call such as S(20, 10) is a cell that does not stretch, fills its track both
// ways and has neither a minimum nor a maximum. Arguments are positional, so a case that sets only
// a maximum must spell out everything before it.
Space S(int w, int h, int sx = 0, int sy = 0, int ax = LAYOUT_FILL, int ay = LAYOUT_FILL,
        int minW = 0, int minH = 0, int maxW = 0, int maxH = 0)
{
    return Space{w, h, sx, sy, ax, ay, minW, minH, maxW, maxH};
}

const int F = LAYOUT_FILL;

struct Case {
    const char* name;
    // The same order as the CUILayout constructor takes them. The columns count is 1 in the row
    // and column cases and 2 in the grids.
    int kind, gap, margin, columns;
    std::vector<Space> spaces;
    R place;
    // One entry for each space, in the order they are added. These are the content rectangles,
    // after alignment and maximum, so they can be smaller than the track the cell sits in.
    std::vector<R> cells;     // where each cell's content goes
    int cutCell;              // the first cell cut, -1 none
    int shortW, shortH;       // what it lacks
    int missingW, missingH;   // what the rectangle lacks
};

TEST(Layout, SpacesAgainstHandWorkedRectangles)
{
    // Row 30 short, traced: 40 + 5 + 40 + 5 + 40 is 130 in 100, so the last cell starts at 90,
    // keeps 10 of its 40 and lacks 30. At 50 wide the second cell is the first one cut: it starts
    // at 45, keeps 5 and lacks 35, while the whole row lacks 80. In the grid of maximums, the
    // first column may grow to the larger of 15 and 25, so the second column starts at 25, yet the
    // cell capped at 15 stays 15 wide inside its 25.
    const Case cases[] = {
        {"column fills its width", LAYOUT_COLUMN, 4, 2, 1,
         {S(20, 10), S(20, 10), S(20, 10)}, {0, 0, 100, 50},
         {{2, 2, 96, 10}, {2, 16, 96, 10}, {2, 30, 96, 10}}, -1, 0, 0, 0, 0},
        {"column: the stretched cell takes the height left", LAYOUT_COLUMN, 4, 2, 1,
         {S(20, 10), S(20, 10, 0, 1), S(20, 10)}, {0, 0, 100, 50},
         {{2, 2, 96, 10}, {2, 16, 96, 18}, {2, 38, 96, 10}}, -1, 0, 0, 0, 0},
        {"row: shares 1 and 2 of 70, the odd pixel to the last", LAYOUT_ROW, 0, 0, 1,
         {S(10, 5, 1, 0), S(10, 5), S(10, 5, 2, 0)}, {10, 20, 100, 8},
         {{10, 20, 33, 8}, {43, 20, 10, 8}, {53, 20, 57, 8}}, -1, 0, 0, 0, 0},
        {"row 30 short: the last cell cut at the edge", LAYOUT_ROW, 5, 0, 1,
         {S(40, 10), S(40, 10), S(40, 10)}, {0, 0, 100, 10},
         {{0, 0, 40, 10}, {45, 0, 40, 10}, {90, 0, 10, 10}}, 2, 30, 0, 30, 0},
        {"row 80 short: the cells past the edge 0 wide there", LAYOUT_ROW, 5, 0, 1,
         {S(40, 10), S(40, 10), S(40, 10)}, {0, 0, 50, 10},
         {{0, 0, 40, 10}, {45, 0, 5, 10}, {50, 0, 0, 10}}, 1, 35, 0, 80, 0},
        {"row too low: every cell cut in height", LAYOUT_ROW, 2, 0, 1,
         {S(10, 12), S(10, 6)}, {0, 0, 40, 8},
         {{0, 0, 10, 8}, {12, 0, 10, 8}}, 0, 0, 4, 0, 4},
        {"zero rectangle: margins halved to 0, everything at its corner", LAYOUT_COLUMN, 2, 3,
         1, {S(10, 10), S(10, 10)}, {5, 5, 0, 0},
         {{5, 5, 0, 0}, {5, 5, 0, 0}}, 0, 10, 10, 16, 28},
        {"negative rectangle as a zero one", LAYOUT_COLUMN, 2, 3, 1,
         {S(10, 10), S(10, 10)}, {5, 5, -10, -4},
         {{5, 5, 0, 0}, {5, 5, 0, 0}}, 0, 10, 10, 16, 28},
        {"empty layout fits its margins", LAYOUT_ROW, 4, 4, 1, {}, {0, 0, 100, 100}, {}, -1,
         0, 0, 0, 0},
        {"empty layout in less than its margins", LAYOUT_COLUMN, 4, 4, 1, {}, {0, 0, 6, 6}, {},
         -1, 0, 0, 2, 2},
        {"grid: a short last row, tracks as wide and tall as their cells", LAYOUT_GRID, 2, 0, 2,
         {S(30, 10), S(20, 12), S(25, 8)}, {0, 0, 100, 100},
         {{0, 0, 30, 12}, {32, 0, 20, 12}, {0, 14, 30, 8}}, -1, 0, 0, 0, 0},
        {"grid: a cell's stretch is its column's and its row's", LAYOUT_GRID, 2, 0, 2,
         {S(30, 10), S(20, 12, 1, 1), S(25, 8)}, {0, 0, 100, 100},
         {{0, 0, 30, 90}, {32, 0, 68, 90}, {0, 92, 30, 8}}, -1, 0, 0, 0, 0},
        {"grid: a row of empty cells takes no room but its gap", LAYOUT_GRID, 3, 1, 2,
         {S(10, 10), S(10, 10), S(0, 0), S(0, 0), S(10, 10)}, {0, 0, 60, 60},
         {{1, 1, 10, 10}, {14, 1, 10, 10}, {1, 14, 10, 0}, {14, 14, 10, 0}, {1, 17, 10, 10}},
         -1, 0, 0, 0, 0},
        {"alignment in a stretched cell and down a row", LAYOUT_ROW, 0, 0, 1,
         {S(10, 6, 0, 0, LAYOUT_CENTER, LAYOUT_END), S(10, 6, 1, 0, LAYOUT_CENTER, LAYOUT_CENTER),
          S(10, 6, 0, 0, LAYOUT_START, LAYOUT_START)},
         {0, 0, 100, 21},
         {{0, 15, 10, 6}, {45, 7, 10, 6}, {90, 0, 10, 6}}, -1, 0, 0, 0, 0},
        {"alignment at the end of a wide cell", LAYOUT_COLUMN, 0, 0, 1,
         {S(10, 6, 0, 0, LAYOUT_END, LAYOUT_FILL)}, {0, 0, 50, 6},
         {{40, 0, 10, 6}}, -1, 0, 0, 0, 0},
        {"minimum size raises a cell", LAYOUT_ROW, 2, 0, 1,
         {S(10, 6, 0, 0, LAYOUT_FILL, LAYOUT_FILL, 30, 0), S(10, 6, 0, 0, LAYOUT_FILL, LAYOUT_FILL, 0, 0)}, {0, 0, 100, 6},
         {{0, 0, 30, 6}, {32, 0, 10, 6}}, -1, 0, 0, 0, 0},
        {"minimum size that does not fit", LAYOUT_COLUMN, 0, 0, 1,
         {S(10, 6, 0, 0, LAYOUT_FILL, LAYOUT_FILL, 0, 40)}, {0, 0, 20, 30},
         {{0, 0, 20, 30}}, 0, 0, 10, 0, 10},
        {"column: a stretched cell stops at its largest, the rest stays below", LAYOUT_COLUMN,
         4, 2, 1, {S(20, 10), S(20, 10, 0, 1, F, F, 0, 0, 0, 14), S(20, 10)}, {0, 0, 100, 50},
         {{2, 2, 96, 10}, {2, 16, 96, 14}, {2, 34, 96, 10}}, -1, 0, 0, 0, 0},
        {"row: what a capped cell cannot take goes to the other", LAYOUT_ROW, 0, 0, 1,
         {S(10, 5, 1, 0, F, F, 0, 0, 20, 0), S(10, 5, 1, 0)}, {0, 0, 100, 8},
         {{0, 0, 20, 8}, {20, 0, 80, 8}}, -1, 0, 0, 0, 0},
        {"row: every cell capped, the rest left at the right", LAYOUT_ROW, 2, 0, 1,
         {S(10, 5, 1, 0, F, F, 0, 0, 20, 0), S(10, 5, 3, 0, F, F, 0, 0, 15, 0)}, {0, 0, 100, 8},
         {{0, 0, 20, 8}, {22, 0, 15, 8}}, -1, 0, 0, 0, 0},
        {"column: past its largest a filling cell keeps to the start, an aligned one is cut "
         "to it", LAYOUT_COLUMN, 0, 0, 1,
         {S(10, 6, 0, 0, F, F, 0, 0, 30, 0), S(40, 6, 0, 0, LAYOUT_END, F, 0, 0, 30, 4)},
         {0, 0, 50, 20},
         {{0, 0, 30, 6}, {20, 6, 30, 4}}, -1, 0, 0, 0, 0},
        {"a minimum above the maximum wins", LAYOUT_COLUMN, 0, 0, 1,
         {S(10, 6, 0, 0, F, F, 40, 0, 20, 0)}, {0, 0, 50, 6},
         {{0, 0, 40, 6}}, -1, 0, 0, 0, 0},
        {"grid: a column takes the largest of its cells' maximums", LAYOUT_GRID, 0, 0, 2,
         {S(10, 5, 1, 0, F, F, 0, 0, 15, 0), S(10, 5, 1, 0), S(10, 5, 0, 0, F, F, 0, 0, 25, 0),
          S(10, 5)},
         {0, 0, 100, 10},
         {{0, 0, 15, 5}, {25, 0, 75, 5}, {0, 5, 25, 5}, {25, 5, 75, 5}}, -1, 0, 0, 0, 0},
        {"a maximum lowers what a cell asks for", LAYOUT_ROW, 0, 0, 1,
         {S(40, 6, 0, 0, F, F, 0, 0, 30, 0)}, {0, 0, 30, 6},
         {{0, 0, 30, 6}}, -1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new layout for each case, so no cells or counts carry over from the case before.
        CUILayout l(c.kind, c.gap, c.margin, c.columns);
        // Each setter hands back the cell, which lets one chain set it up completely. Min comes
        // with 0 in most rows and then raises nothing.
        for (const Space& s : c.spaces)
            l.AddSpace(s.w, s.h).Stretch(s.sx, s.sy).Align(s.ax, s.ay).Min(s.minW, s.minH)
                .Max(s.maxW, s.maxH);
        const QEL_LayoutFit fit = l.Place(c.place.x, c.place.y, c.place.w, c.place.h);
        // An assertion rather than an expectation, because the loop below indexes the expected
        // cells by the layout's count. A mismatch ends the whole test here, and the cases after it
        // do not run.
        ASSERT_EQ((int)c.cells.size(), l.nbCells);
        for (int i = 0; i < l.nbCells; ++i)
            EXPECT_TRUE(l.cells[i].content == c.cells[i]) << "cell " << i << " content "
                                                          << Str(l.cells[i].content);
        // A missing cut cell is not enough to call it a fit. The empty layout with margins of 4 in
        // a 6 x 6 rectangle has no cell to cut, yet it needs 8 each way and lacks 2.
        const bool fits = c.cutCell < 0 && c.missingW == 0 && c.missingH == 0;
        EXPECT_EQ(fits, fit.fits);
        EXPECT_EQ(c.cutCell, fit.cell);
        // The report names a layout only together with a cut cell, so the empty layout that does
        // not fit still leaves this null.
        EXPECT_EQ(c.cutCell >= 0 ? &l : nullptr, fit.layout);
        EXPECT_EQ(c.shortW, fit.shortW);
        EXPECT_EQ(c.shortH, fit.shortH);
        EXPECT_EQ(c.missingW, fit.missingW);
        EXPECT_EQ(c.missingH, fit.missingH);
    }
}

// A nested row reports its own cut cell, and its natural size counts in
// the column holding it.
TEST(Layout, NestedLayoutsReportTheInnermostCutCell)
{
    CUILayout column(LAYOUT_COLUMN, 0, 0);
    CUILayout row(LAYOUT_ROW, 5, 0);
    row.AddSpace(10, 10);
    row.AddSpace(10, 10);
    column.Add(&row);
    column.AddSpace(20, 5);
    // The row asks for 10 + 5 + 10 = 25 by 10. The column takes the wider of 25 and 20, and adds
    // the heights 10 and 5.
    const QEL_Size n = column.Natural();
    EXPECT_EQ(25, n.w);
    EXPECT_EQ(15, n.h);

    QEL_LayoutFit fit = column.Place(0, 0, 100, 40);
    EXPECT_TRUE(fit.fits);
    // The row has no stretch down the column, so it keeps its 10 of height although 40 is given,
    // and the space follows directly at 10. The extra parentheses keep the macro from splitting
    // its argument at the commas inside the braces.
    EXPECT_TRUE(column.cells[0].content == (R{0, 0, 100, 10}));
    EXPECT_TRUE(row.cells[1].content == (R{15, 0, 10, 10}));
    EXPECT_TRUE(column.cells[1].content == (R{0, 10, 100, 5}));

    // Exactly the natural height but 5 less than the natural width: the row's second cell starts
    // at 15 and has 5 of its 10 left. The report must name the row and its cell 1, not the
    // column's cell 0 that holds the row.
    fit = column.Place(0, 0, 20, 15);
    EXPECT_FALSE(fit.fits);
    EXPECT_EQ(&row, fit.layout);
    EXPECT_EQ(1, fit.cell);
    EXPECT_EQ(5, fit.shortW);
    EXPECT_EQ(5, fit.missingW);
    EXPECT_EQ(0, fit.missingH);
    EXPECT_TRUE(row.cells[1].content == (R{15, 0, 5, 10}));
}

TEST(Layout, TooManyCellsOrTooDeepNeverFits)
{
    CUILayout full(LAYOUT_ROW, 0, 0);
    for (int i = 0; i < QEL_LAYOUT_CELLS; ++i)
        full.AddSpace(1, 1);
    // With no gap and cells 1 wide, a layout filled to its limit still fits, so the failure
    // further down can only come from the extra cell.
    EXPECT_TRUE(full.Place(0, 0, 100, 10).fits);
    // Past the limit the call still returns a usable cell, so chained setters have something to
    // write to. That cell is not counted in nbCells; the dropped count records the loss.
    QEL_LayoutCell& spare = full.AddSpace(1, 1).Stretch(1, 1);
    EXPECT_EQ(&full.spare, &spare);
    EXPECT_EQ(QEL_LAYOUT_CELLS, full.nbCells);
    EXPECT_EQ(1, full.dropped);
    // The same rectangle that fitted before. A dropped cell alone makes the report negative, so a
    // form that lost a cell cannot pass as complete.
    EXPECT_FALSE(full.Place(0, 0, 100, 10).fits);

    // A layout nested in itself stops at the depth limit.
    CUILayout loop(LAYOUT_COLUMN, 0, 0);
    loop.AddSpace(4, 4);
    loop.Add(&loop);
    EXPECT_FALSE(loop.Place(0, 0, 50, 50).fits);
}

// ---- Widgets ------------------------------------------------------------------

// The sizes asked for in the stage's 4 x 8 font (line height 8).
TEST(Layout, NaturalSizesOfTheWidgetsInAFourByEightFont)
{
    WidgetStage st(Fmt::XRGB32, 10, 10);
    QEL_Sprite* f = &st.white.sprite;
    CUITheme* t = &st.theme;
    // The widest line, "wxyz", gives 4 x 4 = 16. The newline at the end opens a third, empty line,
    // which counts too: 3 x 8 = 24.
    const QEL_Size text = QEL_TextSize(f, "ab\nwxyz\n");
    EXPECT_EQ(16, text.w);
    EXPECT_EQ(24, text.h);

    // Most of the widgets are created 1 x 1, so a size read back from the rectangle instead of the
    // content would show at once.
    CUINormalButton ok(0, 0, 1, 1, t, f, "OK", true);
    CUICheckBox check(0, 0, 1, 1, t, f, "abc");
    CUIBoolChooser onOff(0, 0, 1, 1, t, f, "abc");
    const char* const options[] = {"a", "abcd", "ab"};
    CUIRadioGroup column(0, 0, 1, 1, t, f, options, 3, true);
    CUIRadioGroup row(0, 0, 1, 1, t, f, options, 3, false);
    CUILabel label(0, 0, 1, 1, t, f, "one\ntwo three");
    CUITextEdit edit(0, 0, 1, 1, t, f, "abc", false);
    CUITextEdit shown(0, 0, 1, 1, t, f, "abc", true);
    List items;
    char s1[] = "pear", s2[] = "banana";
    items.AddElement(s1);
    items.AddElement(s2);
    CUIDropDownList drop(0, 0, 1, 1, t, f, &items);
    CUIScreen screen(3);
    CUITabPages tabs(0, 0, 1, 1, t, f, &screen, 0, 0, 1, 1);
    tabs.AddPage("one", 1, 1);
    tabs.AddPage("three", 2, 1);
    CUITextBox box(0, 0, 50, 50, t, f, "a longest word", false, 12);
    CUIStringList strings(0, 0, 77, 50, t, 2, 10, 12);
    strings.SetFont(f);
    strings.SetStringList(&items);
    BareWidget bare(0, 0, 33, -4);

    struct Want {
        const char* name;
        QEL_Size got;
        int w, h;
    };
    // The widest piece of text decides the width: "abcd" (16) for the radio column, "banana" (24)
    // for the lists, the word "longest" (28) for the text box, which can wrap. The cast on the
    // string list picks the overload for generic lists, which keeps the created width of 77; asked
    // for 0 rows, it still gives the 12 of one row, 10 + 2. The bare widget's height of -4 comes
    // back as 0.
    const Want wants[] = {
        {"button", QEL_NaturalSize(&ok), 8 + 8, 8 + 4},
        {"check box", QEL_NaturalSize(&check), 10 + 4 + 12, 10},
        {"on/off", QEL_NaturalSize(&onOff), 20 + 12 + 2, 20},
        {"radio column", QEL_NaturalSize(&column), 10 + 4 + 16, 30},
        {"radio row", QEL_NaturalSize(&row), 3 * (10 + 4 + 16 + 8), 10},
        {"label", QEL_NaturalSize(&label), 36 + 4, 16},
        {"text edit", QEL_NaturalSize(&edit), 12 + 4 + 4, 12},
        {"read-only text edit", QEL_NaturalSize(&shown), 12 + 4, 12},
        {"drop-down", QEL_NaturalSize(&drop), 24 + 4 + 12, 12},
        {"tab row", QEL_NaturalSize(&tabs), 2 * (20 + 8), 14},
        {"text box, 3 lines", QEL_NaturalSize(&box, 3), 28 + 6 + 12, 3 * (8 + 2) + 4},
        {"string list, 4 rows", QEL_NaturalSize(&strings, 4), 12 + 2 + 24 + 4, 42},
        {"generic list keeps its width", QEL_NaturalSize((CUIGenericList*)&strings, 0), 77, 12},
        {"any other widget: its size", QEL_NaturalSize(&bare), 33, 0},
    };
    for (const Want& w : wants) {
        EXPECT_EQ(w.w, w.got.w) << w.name;
        EXPECT_EQ(w.h, w.got.h) << w.name;
    }
}

// What a widget made from its rectangle moves with it: arrow buttons, the
// name field, the scroll bars of lists and text boxes, a caption's offset.
TEST(Layout, PlacedWidgetsMoveTheirParts)
{
    WidgetStage st(Fmt::XRGB32, 10, 10);
    QEL_Sprite* f = &st.white.sprite;
    CUITheme* t = &st.theme;
    CUIHorzValueBar bar(0, 0, 100, 20, t, 0, 10, 3);
    CUIFileChooser chooser(0, 0, 100, 20, t, f, false, 16);
    CUIStringList list(0, 0, 80, 50, t, 30, 10, 12);
    CUITextBox box(0, 0, 80, 50, t, f, "some words to wrap at a width", true, 12);
    CUINormalButton ok(0, 0, 40, 20, t, f, "OK", true);
    CUIDropDownList drop(0, 0, 60, 20, t, f, 0);
    // Set before the layout places the list, to check that a new size keeps the state: with 3 rows
    // showing from 5, the selected element 7 is still the last one in view.
    list.scrollBar->SetVal(7);
    list.scrollBar->SetBaseVal(5);

    CUILayout l(LAYOUT_COLUMN, 0, 0);
    // The same bar goes into two cells. The first sets its rectangle at 14 high, then the second
    // places it again, so the checks below see the second cell's result.
    l.Add(&bar, QEL_Size{0, 14}, nullptr);  // the rectangle only, as told
    l.Add(&bar);
    l.Add(&chooser);
    l.Add(&list, 3);
    l.Add(&box, 2);
    l.Add(&ok);
    l.Add(&drop);
    // The bar's cell last counts: placed by QEL_PlaceWidget for its class.
    l.Place(10, 30, 200, 400);

    EXPECT_EQ(10, bar.x);
    EXPECT_EQ(44, bar.y);  // after the first cell, 14 high
    EXPECT_EQ(200, bar.w);
    // The height it was created with, not the 14 that the first cell gave it just before.
    EXPECT_EQ(20, bar.h);
    EXPECT_EQ(20, bar.buttonSize);
    EXPECT_EQ(10, bar.decButton->x);
    EXPECT_EQ(44, bar.decButton->y);
    // Against the right edge: 10 + 200 - 20. The button's width follows the bar's height because
    // the bar was created with square arrows.
    EXPECT_EQ(190, bar.incButton->x);
    EXPECT_EQ(20, bar.incButton->w);

    EXPECT_EQ(16, chooser.buttonSize);  // not square: kept
    EXPECT_EQ(10 + 16, chooser.nameWidget->x);
    // The name field takes what the two buttons of 16 leave: 200 - 32 = 168, starting after the
    // first button.
    EXPECT_EQ(200 - 32, chooser.nameWidget->w);
    EXPECT_EQ(chooser.y, chooser.nameWidget->y);
    EXPECT_EQ(194, chooser.incButton->x);

    // Three rows of 10 and 2 more. The list's scroll bar sits at its left edge, while the text box
    // below has its own at the right.
    EXPECT_EQ(32, list.h);
    EXPECT_EQ(3, list.nbVisibleEl);
    EXPECT_EQ(list.x, list.scrollBar->x);
    EXPECT_EQ(list.y, list.scrollBar->y);
    EXPECT_EQ(32, list.scrollBar->h);
    EXPECT_EQ(7, list.GetSelectedElement());
    EXPECT_EQ(5, list.scrollBar->GetBaseVal());
    EXPECT_EQ(30, list.GetNbEl());

    // Two lines of 8 + 2, and 4 more.
    EXPECT_EQ(24, box.h);
    EXPECT_EQ(box.x + box.w - 12, box.scrollBar->x);
    EXPECT_EQ(box.y, box.scrollBar->y);
    EXPECT_EQ(24, box.scrollBar->h);
    EXPECT_EQ(2, box.GetNbVisibleLines());

    // The caption's offset is counted from the button's own left edge, so the button's x of 10 is
    // not in it: (200 - 8) / 2 = 96.
    EXPECT_EQ((200 - 8) / 2, ok.textX);
    EXPECT_EQ(10, drop.rowHeight);
}

// One form at three screen sizes: every widget inside the screen, none
// overlapping another, and the same order wherever it is placed.
TEST(Layout, OneFormAtThreeSizes)
{
    WidgetStage st(Fmt::XRGB32, 10, 10);
    QEL_Sprite* f = &st.white.sprite;
    CUITheme* t = &st.theme;
    CUILabel title(0, 0, 1, 1, t, f, "Settings");
    CUICheckBox sound(0, 0, 1, 1, t, f, "Sound");
    CUICheckBox music(0, 0, 1, 1, t, f, "Music");
    CUIHorzValueBar volume(0, 0, 80, 16, t, 0, 10, 5);
    CUITextBox notes(0, 0, 1, 1, t, f, "notes", false, 12);
    CUINormalButton cancel(0, 0, 1, 1, t, f, "Cancel", true);
    CUINormalButton ok(0, 0, 1, 1, t, f, "OK", true);

    CUILayout form(LAYOUT_COLUMN, 4, 6);
    form.Add(&title);
    CUILayout checks(LAYOUT_ROW, 8);
    checks.Add(&sound);
    checks.Add(&music);
    form.Add(&checks);
    form.Add(&volume);
    // The only cell that stretches downwards, so it takes all the spare height and pushes the
    // buttons to the bottom margin.
    form.Add(&notes, 3).Stretch(0, 1);
    CUILayout buttons(LAYOUT_ROW, 6);
    // An empty cell that takes all the spare width, which keeps both buttons at the right. It has
    // no width of its own, but the gap after it still counts.
    buttons.AddSpace(0, 0).Stretch(1, 0);
    // "Cancel" asks for 24 + 8 = 32 by itself; the minimum raises both buttons to the same 60.
    buttons.Add(&cancel).Min(60, 0);
    buttons.Add(&ok).Min(60, 0);
    form.Add(&buttons);

    CUIObject* all[] = {&title, &sound, &music, &volume, &notes, &cancel, &ok};
    const int sizes[][2] = {{320, 240}, {640, 480}, {800, 600}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]));
        // One form is placed again and again, first larger and at the end smaller, so a result
        // must not depend on the placement before it.
        const QEL_LayoutFit fit = form.Place(0, 0, size[0], size[1]);
        EXPECT_TRUE(fit.fits);
        for (CUIObject* a : all) {
            EXPECT_GE(a->x, 6);
            EXPECT_GE(a->y, 6);
            EXPECT_LE(a->x + a->w, size[0] - 6);
            EXPECT_LE(a->y + a->h, size[1] - 6);
            for (CUIObject* b : all) {
                // Strict comparisons, so widgets that only touch at an edge do not count as
                // overlapping. A widget is not compared with itself.
                const bool overlap = a != b && a->x < b->x + b->w && b->x < a->x + a->w &&
                                     a->y < b->y + b->h && b->y < a->y + a->h;
                EXPECT_FALSE(overlap);
            }
        }
        // OK ends exactly at the right and bottom margins, which holds only if the empty cell took
        // the spare width and the notes the spare height.
        EXPECT_EQ(size[0] - 6, ok.x + ok.w);
        EXPECT_EQ(size[1] - 6, ok.y + ok.h);
        EXPECT_EQ(size[0] - 12, notes.w);
    }
    // Too narrow for the buttons: the layout says so, and where.
    const QEL_LayoutFit fit = form.Place(0, 0, 100, 240);
    EXPECT_FALSE(fit.fits);
    // Inside the margins the row has 6 to 94. Cancel takes 12 to 72 and fits; OK starts at 78 and
    // keeps 16 of its 60, so it is the first cell cut.
    EXPECT_EQ(&buttons, fit.layout);
    EXPECT_EQ(&ok, fit.widget);
    // Both gaps, both minimums and the two margins of 6 make 144, which is 44 more than the 100
    // given.
    EXPECT_EQ(60 + 6 + 60 + 6 + 12 - 100, fit.missingW);
}

} // namespace
