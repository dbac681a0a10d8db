/// \file
/// qel layout: widget rectangles worked out from rows, columns and grids of
/// cells, each as large as its content (a caption's width and the font's
/// height plus the widget's frame and padding, a list's rows, a text box's
/// lines), for any rectangle: the screen, a tabbed page's area, a dialog. One
/// description serves 320 x 240, 640 x 480 and larger screens. The layout
/// sets the rectangles of existing widgets (CUIObject::x, y, w, h, and the
/// parts a widget made from them); it draws nothing and holds no global state.
///
/// ~~~
///   [SECTION] Limits ............... QEL_LAYOUT_CELLS, QEL_LAYOUT_DEPTH
///   [SECTION] Sizes from the content
///     QEL_Size ..................... a width and a height
///     QEL_TextSize ................. the widest line of a text and its lines' height
///     QEL_NaturalSize .............. the size a widget's content asks for
///     QEL_HeightForWidth ........... the height of a wrapping label at a width
///     QEL_PlaceWidget .............. a widget moved to a rectangle, its parts with it
///     QEL_PlaceTabPages ............ the tab row and the page area under it
///   [SECTION] Layout
///     LAYOUT_ROW, LAYOUT_COLUMN,
///     LAYOUT_GRID .................. how a layout lines up its cells
///     LAYOUT_FILL, LAYOUT_START,
///     LAYOUT_CENTER, LAYOUT_END .... where a widget goes in its cell
///     QEL_LayoutCell ............... one widget, nested layout or space, with its rules
///     QEL_LayoutFit ................ what did not fit, and by how much
///     CUILayout .................... cells in a row, a column or a grid
/// ~~~
///
/// A short form: a caption above a text field, two check boxes, and two
/// buttons at the bottom right, laid out on the whole screen.
///
/// ~~~
///   CUILayout form(LAYOUT_COLUMN, 6, 8);        // gap 6, margin 8
///   form.Add(&nameLabel);
///   form.Add(&nameEdit);                        // as wide as the form
///   form.Add(&sound);
///   form.Add(&music);
///   form.AddSpace(0, 0).Stretch(0, 1);          // takes the height left
///   CUILayout buttons(LAYOUT_ROW, 6);
///   buttons.AddSpace(0, 0).Stretch(1, 0);       // pushes the buttons right
///   buttons.Add(&cancel).Min(72, 0);
///   buttons.Add(&ok).Min(72, 0);
///   form.Add(&buttons);
///   QEL_LayoutFit fit = form.Place(0, 0, screen->w, screen->h);
///   if (!fit.fits) ...                          // fit.widget lacks fit.shortW pixels
/// ~~~
#ifndef QEL_UI_LAYOUT_H
#define QEL_UI_LAYOUT_H

#include <qel/ui_pages.h>
#include <qel/ui_lists.h>

// ---------------------------------------------------------------------------
// [SECTION] Limits
// ---------------------------------------------------------------------------

/// Cells one CUILayout holds; Add past them adds nothing (see CUILayout::dropped).
const int QEL_LAYOUT_CELLS = 32;
/// Layouts nested in one another, the outermost counted; deeper ones are not
/// placed and do not fit.
const int QEL_LAYOUT_DEPTH = 8;

// ---------------------------------------------------------------------------
// [SECTION] Sizes from the content
// ---------------------------------------------------------------------------

/// A width and a height in pixels.
struct QEL_Size {
    int w;  ///< width
    int h;  ///< height
};

/// The width of the widest line of text (lines split at '\n', measured with
/// QEL_GetTextWidth) and the height of its lines: their count times the
/// font's line height (the tallest glyph below its hot spot row). A null
/// text or font: 0 x 0; an empty text is one line of width 0.
QEL_Size QEL_TextSize(QEL_Sprite* font, const char* text);

/// The size a widget's content asks for: what it shows in its font, with the
/// frame and padding it draws around it. Widgets that show no text are sized
/// from a font given (bars, arrow buttons); your own widgets ask for the
/// size they have.
/// All of them use the widget's own font and texts as they are now. @{
/// Its size as it is (w and h, 0 for negative ones).
QEL_Size QEL_NaturalSize(CUIObject* widget);
/// The caption 2 pixels in from the top (and, not centred, from the left),
/// as much below, a pixel more at each side: caption + 8, line + 4.
QEL_Size QEL_NaturalSize(CUINormalButton* button);
/// The square (as tall as a line, 2 pixels more), 4 pixels, the caption.
QEL_Size QEL_NaturalSize(CUICheckBox* box);
/// The 20 x 20 box and the caption right of it.
QEL_Size QEL_NaturalSize(CUIBoolChooser* chooser);
/// Every option as a check box's square and caption: count of them down a
/// column, or side by side in a row (each as wide as the widest, 8 apart).
QEL_Size QEL_NaturalSize(CUIRadioGroup* group);
/// Its lines (at '\n'; lineHeight apart when set) and the 2-pixel margins.
/// A wrapping label asks for its longest word (and its lines at that
/// width); in a layout it takes the height of its lines at the width it
/// gets (QEL_HeightForWidth).
QEL_Size QEL_NaturalSize(CUILabel* label);
/// Its text and the insertion underscore inside the frame (2 pixels in);
/// a text edit usually stretches as well.
QEL_Size QEL_NaturalSize(CUITextEdit* edit);
/// The widest of the strings 2 pixels in, 2 more, the arrow square (as wide
/// as the box is tall), one line tall with 2 pixels above and below.
QEL_Size QEL_NaturalSize(CUIDropDownList* dropDown);
/// The tab row: as many tabs as pages, each as wide as the widest caption
/// and 8 pixels more, one line tall and 6 more. CUILayout::AddTabs adds
/// the page area under it and lays the pages out there.
QEL_Size QEL_NaturalSize(CUITabPages* tabs);
/// lines lines of text (at least 1) inside the frame, and the scroll bar;
/// as wide as the longest word of its text, since it wraps the rest.
QEL_Size QEL_NaturalSize(CUITextBox* box, int lines);
/// rows rows (at least 1) inside the frame beside the scroll bar; a string
/// list as wide as its widest string, any other list as its width now.
QEL_Size QEL_NaturalSize(CUIGenericList* list, int rows);
QEL_Size QEL_NaturalSize(CUIStringList* list, int rows);
/// A line of its name field's font and the field's frame (line + 4, as a
/// text edit), square arrows at the ends and between them the widest name
/// listed, 2 pixels in and 2 more.
QEL_Size QEL_NaturalSize(CUIFileChooser* chooser);
/// The picture (its frame, or the largest of the frames of a button that
/// steps through them; at twice its size with doubleSize) and 2 pixels
/// around it for the frame.
QEL_Size QEL_NaturalSize(CUIGfxButton* button);
QEL_Size QEL_NaturalSize(CUIMultiGfxButton* button);
/// Widgets that show no text, sized from the line height of the font of
/// the widgets around them (CUILayout::Add(widget, font)): an integer bar
/// a line and its frame across (line + 4), square arrows at the ends and a
/// track of 4 lines between them; a progress bar a line across and 8 along;
/// an arrow button a square of a line and its frame.
QEL_Size QEL_NaturalSize(CUIGenericIntBar* bar, QEL_Sprite* font);
QEL_Size QEL_NaturalSize(CUIProgressBar* bar, QEL_Sprite* font);
QEL_Size QEL_NaturalSize(CUISignButton* button, QEL_Sprite* font);
/// @}

/// The height the widget needs at the width w, for a widget whose lines
/// follow its width; -1 for every other (it needs its natural height). @{
int QEL_HeightForWidth(CUIObject* widget, int w);
/// A wrapping label: its lines broken at w less the 2-pixel margins
/// (QEL_WrapText), a line height (lineHeight when set) each; -1 when it
/// does not wrap. A text box scrolls its lines: it asks for the lines given.
int QEL_HeightForWidth(CUILabel* label, int w);
/// @}

/// Moves the widget to (x, y, w, h): sets the rectangle (sizes below 0 as 0)
/// and brings into line what the widget made from it, so that it draws and
/// answers the pointer there: a widget with parts is sized where it is, then
/// moved with them by its QEL_MoveWidget (<qel/ui_pages.h>). Call it before the screen draws the widget;
/// MSG_DRAW shows it at its new place. @{
/// The rectangle only: right for the widgets that work from it at each message.
void QEL_PlaceWidget(CUIObject* widget, int x, int y, int w, int h);
/// The caption's offset is worked out again.
void QEL_PlaceWidget(CUINormalButton* button, int x, int y, int w, int h);
/// The arrow buttons go to the ends (square ones, buttonSize equal to the
/// bar's old height or width across it, stay square); the file chooser's
/// name field goes between them.
void QEL_PlaceWidget(CUIGenericIntBar* bar, int x, int y, int w, int h);
void QEL_PlaceWidget(CUIFileChooser* chooser, int x, int y, int w, int h);
/// The scroll bar goes along the left edge, the rows that fit are counted
/// again; the selection stays, and in view.
void QEL_PlaceWidget(CUIGenericList* list, int x, int y, int w, int h);
/// The text is wrapped at the new width beside a new scroll bar; the
/// insertion point and the view go back to the start.
void QEL_PlaceWidget(CUITextBox* box, int x, int y, int w, int h);
/// The open list's rows are h - 2 tall (at least 1).
void QEL_PlaceWidget(CUIDropDownList* dropDown, int x, int y, int w, int h);
/// @}

/// Tabbed pages on (x, y, w, h): the tab row across the top, as tall as it
/// asks for (QEL_NaturalSize, at most h), and the page area (pageX, pageY,
/// pageW, pageH) the rest below it. CUILayout::AddTabs places them so and
/// lays out each page on the area.
void QEL_PlaceTabPages(CUITabPages* tabs, int x, int y, int w, int h);

// ---------------------------------------------------------------------------
// [SECTION] Layout
// ---------------------------------------------------------------------------

/// How a CUILayout lines up its cells. @{
const int LAYOUT_ROW = 0;     ///< left to right; each as tall as the row
const int LAYOUT_COLUMN = 1;  ///< top to bottom; each as wide as the column
const int LAYOUT_GRID = 2;    ///< columns cells a row, rows filled left to right, top to bottom
/// @}

/// Where a widget goes in its cell, across or down; any other value fills. @{
const int LAYOUT_FILL = 0;    ///< as large as the cell (the default)
const int LAYOUT_START = 1;   ///< its own size, at the left or the top
const int LAYOUT_CENTER = 2;  ///< its own size, centred (an odd pixel to the right or below)
const int LAYOUT_END = 3;     ///< its own size, at the right or the bottom
/// @}

class CUILayout;

/// One cell: a widget, a nested layout or an empty space, the size it asks
/// for and how it takes more. Its size is `natural` (for a widget with
/// heightFor, the height at the width it gets), cut to `maximum` and raised
/// to `minimum`.
/// Setters return the cell, so that they chain: Add(&ok).Min(72, 0).Align(...).
struct QEL_LayoutCell {
    CUIObject* widget;  ///< placed in the cell (null: none)
    /// How the widget is placed (QEL_PlaceWidget for its class, chosen by
    /// CUILayout::Add); null: the rectangle only.
    void (*place)(CUIObject* widget, int x, int y, int w, int h);
    CUILayout* inner;   ///< laid out in the cell (null: none); not owned
    QEL_Size natural;   ///< the size the content asks for
    QEL_Size minimum;   ///< the cell is never smaller than this (0 x 0 at first)
    int stretchX;       ///< share of the width left over (the cell's column's); 0: none
    int stretchY;       ///< share of the height left over (the cell's row's); 0: none
    int alignX;         ///< LAYOUT_* across: where a widget narrower than the cell goes
    int alignY;         ///< LAYOUT_* down: where a widget lower than the cell goes
    /// The content is never larger than this across or down (0: no limit);
    /// a cell that fills keeps to the start of its track, and a row or a
    /// column whose cells all have a limit takes no more of the space left
    /// than its largest: the rest goes to the other stretching ones, or
    /// stays at the end.
    QEL_Size maximum;
    /// The height the widget needs at a width (CUILayout::Add chooses
    /// QEL_HeightForWidth for its class); null or -1: natural.h.
    int (*heightFor)(CUIObject* widget, int w);
    /// The layouts of tabbed pages, laid out on the page area of the cell's
    /// CUITabPages (set by CUILayout::AddTabs); not owned.
    CUILayout* const* pages;
    int nbPages;        ///< layouts at pages
    /// Where the last Place put the cell (x, y, w, h), and the content in it. @{
    SDL_Rect cell;
    SDL_Rect content;
    /// @}

    /// Shares of the space left across and down; negative counts as 0.
    QEL_LayoutCell& Stretch(int x, int y);
    /// The smallest size the cell takes.
    QEL_LayoutCell& Min(int w, int h);
    /// The largest size the content takes; 0 or less: no limit that way.
    QEL_LayoutCell& Max(int w, int h);
    /// Where the content goes in the cell across and down (LAYOUT_FILL ... LAYOUT_END).
    QEL_LayoutCell& Align(int x, int y);
};

/// What a Place left out. The layout never lets cells overlap nor leave the
/// rectangle: where there is not room for every cell at its size, the cells
/// keep their sizes from the start (left, top) and those reaching past the
/// end are cut at it, the ones after them left 0 wide (or high) there.
struct QEL_LayoutFit {
    bool fits;                ///< true: every cell got its size; false: see below
    const CUILayout* layout;  ///< the layout holding the first cut cell (innermost), or null
    int cell;                 ///< its index there; -1 when no cell was cut
    CUIObject* widget;        ///< the cut cell's widget, or null
    int shortW;               ///< pixels the cut cell lacks across (0 when none)
    int shortH;               ///< pixels the cut cell lacks down (0 when none)
    int missingW;             ///< pixels the rectangle lacks across for everything to fit
    int missingH;             ///< pixels the rectangle lacks down for everything to fit
};

/// Cells in a row, a column or a grid, with a gap between neighbours and a
/// margin around them all. Sizes: a column of a grid is as wide as its
/// widest cell, a row as tall as its tallest; a LAYOUT_ROW is as tall as
/// the rectangle given and a LAYOUT_COLUMN as wide. The space left over
/// across goes to the columns in proportion to their stretch (a column's is
/// the largest stretchX of its cells), down to the rows by stretchY, the
/// pixels that do not divide evenly to the first of them; without stretch
/// it stays at the right or the bottom. A layout of no cells asks for its
/// margins. Negative gaps and margins count as 0; a rectangle too small for
/// the margins keeps half of its size for each.
///
/// The layout holds pointers to its widgets and nested layouts, never
/// copies them, and sets nothing until Place. Place again whenever the
/// rectangle (another screen size) or the content (a caption) changes, then
/// draw the screen.
class CUILayout {
public:
    int kind;      ///< LAYOUT_ROW, LAYOUT_COLUMN or LAYOUT_GRID (any other: column)
    int columns;   ///< cells a row of a grid (at least 1)
    int gap;       ///< pixels between neighbouring cells
    int margin;    ///< pixels between the rectangle's edges and the cells
    QEL_LayoutCell cells[QEL_LAYOUT_CELLS];  ///< the cells, nbCells of them
    int nbCells;   ///< cells added
    int dropped;   ///< cells added past QEL_LAYOUT_CELLS, left out (a Place does not fit)
    QEL_LayoutCell spare;  ///< what Add returns past QEL_LAYOUT_CELLS; never placed

    /// An empty layout of kind; a grid of `columns` columns.
    explicit CUILayout(int kind = LAYOUT_COLUMN, int gap = 4, int margin = 0, int columns = 1);

    /// Adds a cell for widget asking for natural; placed with place (null:
    /// the rectangle only).
    QEL_LayoutCell& Add(CUIObject* widget, QEL_Size natural,
                        void (*place)(CUIObject*, int, int, int, int) = 0);
    /// Adds a cell for widget, asking for QEL_NaturalSize(widget) and placed
    /// by QEL_PlaceWidget, both chosen for its class.
    template <class W>
    QEL_LayoutCell& Add(W* widget)
    {
        return WithHeight<W>(Add(widget, QEL_NaturalSize(widget), &PlaceAs<W>));
    }
    /// Adds a cell for a text box showing lines lines, or a list showing rows rows.
    template <class W>
    QEL_LayoutCell& Add(W* widget, int linesOrRows)
    {
        return Add(widget, QEL_NaturalSize(widget, linesOrRows), &PlaceAs<W>);
    }
    /// Adds a cell for a widget that shows no text (a bar, an arrow button),
    /// asking for the size QEL_NaturalSize gives it from font's lines.
    template <class W>
    QEL_LayoutCell& Add(W* widget, QEL_Sprite* font)
    {
        return Add(widget, QEL_NaturalSize(widget, font), &PlaceAs<W>);
    }
    /// Adds a cell for tabbed pages: the tab row at the top of the cell,
    /// the page area below it (QEL_PlaceTabPages), and each of the count
    /// layouts at pages (not copied: keep the array and the layouts alive)
    /// laid out on that area. The cell asks for the tab row, and below it
    /// the largest of the pages; a cut page counts as a cut cell.
    QEL_LayoutCell& AddTabs(CUITabPages* tabs, CUILayout* const* pages, int count);
    /// Adds a cell laid out by inner (not copied: keep it alive), asking for
    /// its natural size.
    QEL_LayoutCell& Add(CUILayout* inner);
    /// Adds an empty cell asking for w x h: a fixed space, or with stretch a spring.
    QEL_LayoutCell& AddSpace(int w, int h);

    /// The size the cells ask for, with the gaps and margins.
    QEL_Size Natural();
    /// Works out every cell on the rectangle (x, y, w, h) (sizes below 0 as
    /// 0) and places the widgets, nested layouts included: the widths
    /// first, then each cell's height at the width it got (a wrapping
    /// label's lines), then the heights. Returns what did not fit, its
    /// missingH counted at the width w.
    QEL_LayoutFit Place(int x, int y, int w, int h);

private:
    template <class W>
    static void PlaceAs(CUIObject* widget, int x, int y, int w, int h)
    {
        QEL_PlaceWidget(static_cast<W*>(widget), x, y, w, h);
    }
    template <class W>
    static int HeightAs(CUIObject* widget, int w)
    {
        return QEL_HeightForWidth(static_cast<W*>(widget), w);
    }
    template <class W>
    static QEL_LayoutCell& WithHeight(QEL_LayoutCell& c)
    {
        if (c.widget)
            c.heightFor = &HeightAs<W>;
        return c;
    }
};

#endif
