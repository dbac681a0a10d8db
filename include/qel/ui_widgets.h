/// \file
/// qel widgets for whole programs: labels, check boxes, radio groups,
/// drop-down lists, progress bars, multi-line text boxes and tabbed pages.
/// Included by <qel/ui.h>, whose protocol, screen and ownership rules they
/// follow.
///
/// ~~~
///   ALIGN_* ...................... left, centred or right lines of a label
///   CUILabel ..................... static text in a rectangle; takes no focus
///   CUICheckBox .................. a square with a tick when on, and a caption
///   CUIRadioGroup ................ exclusive options in a column or a row, one slot
///   CUIDropDownList .............. the chosen string of a List; opens a list over the screen
///   CUIProgressBar ............... a filled part of a track; no input, no focus
///   TEXT_BOX_MAX, CUITextBox ..... wrapped multi-line text with a scroll bar, read-only or edited
///   TAB_PAGES_MAX, QEL_TabPage,
///   CUITabPages .................. a row of tabs, each showing its own slots of the screen
/// ~~~
///
/// They use only the theme's colours and the fonts they are given, keep
/// pointers to their texts, captions and lists without copying them (the
/// text box alone holds a copy), and stay inside their rectangles, except
/// the drop-down's open list, which puts back every pixel it covered when it
/// closes. The label and the progress bar set takesFocus false, so a screen
/// passes over them. Destroy each through its own class, as every widget.
#ifndef QEL_UI_WIDGETS_H
#define QEL_UI_WIDGETS_H

#include <qel/ui.h>

// ---------------------------------------------------------------------------
// Label
// ---------------------------------------------------------------------------

/// Alignments of the lines of a CUILabel; any other value aligns left.
const int ALIGN_LEFT = 0;    ///< lines start 2 pixels from the left edge
const int ALIGN_CENTER = 1;  ///< lines centred in the rectangle
const int ALIGN_RIGHT = 2;   ///< lines end 2 pixels from the right edge

/// Static text: lines split at '\n' (and, with wrap set, at the width too,
/// long words broken), aligned in the rectangle from its top, drawn straight
/// onto what lies behind and clipped to the rectangle. Takes no focus and no
/// input: takesFocus is false, and every message but MSG_DRAW, MSG_UPDATE and
/// MSG_SET_TEXT is refused. A null text or font draws nothing.
class CUILabel final : public CUIObject {
public:
    QEL_Sprite* font;            ///< font of the text; not owned
    const char* text;            ///< the text, not copied: keep it alive while shown
    int align;                   ///< ALIGN_* of every line
    bool wrap;                   ///< true: lines also break at the width; false: at '\n' only
    int lineHeight;              ///< pixels from one line to the next; 0: the font's height
    QEL_RegionSaver backSaver;   ///< what lay under the label at MSG_DRAW, wipes the text

    /// A label over (x, y, w, h) showing text in font; no wrapping.
    CUILabel(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font, const char* text,
             int align = ALIGN_LEFT);
    /// Stores a new text (not copied); draws nothing: send MSG_UPDATE.
    void SetText(const char* text);

    /// MSG_DRAW saves what lies under it and draws the text; MSG_UPDATE puts
    /// that back and draws the text again; MSG_SET_TEXT stores the text
    /// (QEL_PackPointer) and updates. False for every other message.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// ---------------------------------------------------------------------------
// Check box
// ---------------------------------------------------------------------------

/// A check box: a sunken square as tall as the widget (at most as wide)
/// with a tick in hiliteFirst when checked, and the caption to its right,
/// clipped to the rectangle. Return (and so the screen's confirm keys and the
/// gamepad's confirm button) or a press on it flips it; the owner reads
/// `checked`. The pointer over it highlights the square. The on/off chooser
/// CUIBoolChooser stays as it is beside it.
class CUICheckBox final : public CUIObject {
public:
    bool checked;         ///< the state shown
    QEL_Sprite* font;     ///< caption font; not owned
    const char* caption;  ///< caption, not copied; null: none

    /// A check box over (x, y, w, h) with caption in font, starting at checked.
    CUICheckBox(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                const char* caption, bool checked = false);

    /// Drawing, flips, hover look; MSG_UPDATE redraws the square.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// ---------------------------------------------------------------------------
// Radio group
// ---------------------------------------------------------------------------

/// Exclusive options in one screen slot: the rectangle is cut into count
/// equal cells along the group (top to bottom for a column, left to right for
/// a row), each a round mark, filled for the chosen option, and its caption
/// clipped to the cell. The arrows along the group (Up and Down for a
/// column, Left and Right for a row) move the choice; at either end, and for
/// the arrows across it, they are not used, so that with directional focus
/// the focus leaves the group. A press on a cell chooses it. Return is not
/// used (the screen reports a click). The owner reads GetSelected.
class CUIRadioGroup final : public CUIObject {
public:
    QEL_Sprite* font;              ///< caption font; not owned
    const char* const* captions;   ///< count captions, not copied (null ones show none)
    int count;                     ///< number of options (0 or less: none)
    int selected;                  ///< the chosen option, 0 .. count - 1; 0 when none
    bool column;                   ///< true: options top to bottom; false: left to right

    /// A group over (x, y, w, h) of count options with the first chosen.
    CUIRadioGroup(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                  const char* const* captions, int count, bool column = true);

    /// The chosen option; -1 for a group without options.
    int GetSelected();
    /// Chooses option i when 0 <= i < count; otherwise nothing changes. Draws nothing.
    void SetSelected(int i);

    /// Drawing, arrows along the group, presses; MSG_UPDATE redraws the marks.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// ---------------------------------------------------------------------------
// Drop-down list
// ---------------------------------------------------------------------------

/// A one-line box showing the chosen string of a List, with a down arrow at
/// its right end. Return (a confirm key, the gamepad's confirm button) or a
/// press on it opens a list of the strings over the screen below it, or above
/// it when it does not fit below, at most maxRows rows tall, with a scroll bar
/// when there are more strings than rows; it saves every pixel the list
/// covers and puts them back when it closes. While open the box grabs the
/// pointer (CUIObject::grabsPointer) and keeps every key: Up and Down move
/// the highlight as in a string list, the wheel scrolls, Return or a click on
/// a row chooses and closes, Escape, a press outside the list or on the box,
/// Tab and the loss of focus close it unchanged. Closed, it does not use the
/// arrows, so directional focus walks past it. An empty or missing List shows
/// nothing and does not open.
///
/// The List stays the owner's: after changing its strings call Refresh (or
/// SetList) and then MSG_DRAW; before freeing it, SetList(0). A chosen index
/// that the List no longer holds shows nothing and GetSelected gives -1.
class CUIDropDownList final : public CUIObject {
public:
    List* items;                ///< the strings (char*), not owned
    QEL_Sprite* font;           ///< font of the box and the rows; not owned
    int selected;               ///< the chosen index (see GetSelected)
    int maxRows;                ///< rows the open list shows at most (at least 1)
    int rowHeight;              ///< height of a row of the open list
    int scrollBarWidth;         ///< width of the open list's scroll bar when it has one
    CUIStringList* popup;       ///< the open list, owned; null while closed
    QEL_RegionSaver underList;  ///< the pixels the open list covers
    QEL_RegionSaver backSaver;  ///< the bare face, wipes the shown string
    bool pressInList;           ///< the last press while open fell on the list's rows

    /// A box over (x, y, w, h) showing items in font, index 0 chosen; rows of
    /// the open list are h - 2 tall (at least 1).
    CUIDropDownList(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font, List* items,
                    int maxRows = 6, int scrollBarWidth = 12);
    /// Deletes the open list without drawing.
    ~CUIDropDownList();

    /// The chosen index; -1 when the List is missing or does not hold it.
    int GetSelected();
    /// Chooses index i when the List holds it; otherwise nothing changes. Draws nothing.
    void SetSelected(int i);
    /// Shows another List (null: none), index 0 chosen. Draws nothing: an
    /// open list is dropped without putting back what it covered, so call
    /// Close(target) first while IsOpen.
    void SetList(List* items);
    /// After the owner changed the List: keeps the choice only if the List
    /// still holds it (else 0); an open list is dropped as by SetList.
    void Refresh();
    /// True while the list is open.
    bool IsOpen() { return popup != 0; }
    /// Closes the open list, putting back what it covered on target (null:
    /// nothing drawn), and redraws the box; nothing when closed.
    void Close(SDL_Surface* target);

    /// Opening, the open list's keys and pointer, closing, drawing.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;

    CUIDropDownList(const CUIDropDownList&) = delete;
    CUIDropDownList& operator=(const CUIDropDownList&) = delete;

private:
    /// Opens the list on target; false when there is nothing to show.
    bool Open(SDL_Surface* target);
    /// Deletes the list and puts back what it covered (target null: nothing drawn).
    void DropList(SDL_Surface* target);
    /// Puts back the bare face and draws the chosen string.
    void DrawChoice(SDL_Surface* target);
};

// ---------------------------------------------------------------------------
// Progress bar
// ---------------------------------------------------------------------------

/// A value between 0 and maxValue as the filled part of a sunken track: from
/// the left end of a horizontal bar, from the bottom of a vertical one. The
/// track is the theme's face colour (opaque), the fill hiliteMiddle; a
/// maxValue of 0 or less draws an empty track, values outside 0 .. maxValue
/// draw as the nearer end. No input and no focus (takesFocus false).
class CUIProgressBar final : public CUIObject {
public:
    int value;      ///< the value shown
    int maxValue;   ///< the value of a full track
    bool vertical;  ///< true: fills upwards; false: fills rightwards

    /// A bar over (x, y, w, h) at value 0.
    CUIProgressBar(int x, int y, int w, int h, CUITheme* theme, int maxValue,
                   bool vertical = false);
    /// Stores v, kept within 0 .. maxValue. Draws nothing: send MSG_UPDATE.
    void SetValue(int v);
    /// Pixels of the track that the value fills, 0 .. track length.
    int FilledLength();

    /// MSG_DRAW draws the frame and the track, MSG_UPDATE the track; false
    /// for every other message.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// ---------------------------------------------------------------------------
// Multi-line text box
// ---------------------------------------------------------------------------

/// Characters a text box holds at most (its buffer has one more for the NUL).
const int TEXT_BOX_MAX = 8191;

/// Multi-line text, word-wrapped at the width of its interior (long words
/// broken, '\n' starts a line) by QEL_WrapText, with a vertical scroll bar
/// at its right edge (shown whole, its thumb when the lines do not all fit)
/// and the mouse wheel scrolling it (MSG_MOUSE_WHEEL). Keys it does not use
/// below (Tab, Escape, Left and Right when read-only, Return when read-only,
/// and with handOverEnds Up and Down at the ends) are left to the screen.
///
/// Read-only (logs, help texts): Up, Down, Page Up and Page Down scroll;
/// AppendLine adds a line and keeps the view at the end when it was there.
///
/// Editable: typed characters (MSG_CHAR, printable ASCII) go in at the
/// insertion point, shown as a bar while focused; Return inserts a new line;
/// Backspace and Delete remove the character before or after it, '\n'
/// included, so lines join; Left and Right move it by a character, Up and
/// Down by a line (to the nearest column), Home and End to the ends of its
/// line, Page Up and Page Down by a page; a press places it at the nearest
/// character boundary. Nothing is inserted once TEXT_BOX_MAX characters are
/// held. The view follows the insertion point.
class CUITextBox final : public CUIObject {
public:
    char text[TEXT_BOX_MAX + 1];  ///< the text, NUL-terminated at length
    int length;                   ///< characters in text
    int cursor;                   ///< insertion point: characters before it
    int topLine;                  ///< first wrapped line shown
    bool readOnly;                ///< true: a log or help text, no editing, no insertion bar
    bool handOverEnds;            ///< true: Up at the top, Down at the bottom not used
    QEL_Sprite* font;             ///< font of the text; not owned
    int lineHeight;               ///< pixels per line (the font's height at construction)
    int scrollBarWidth;           ///< width of the scroll bar at the right edge
    CUIVertScrollBar* scrollBar;  ///< owned; its base value follows topLine
    QEL_RegionSaver textSaver;    ///< the bare text area as of MSG_DRAW
    QEL_RegionSaver barSaver;     ///< the bare scroll bar strip as of MSG_DRAW

    /// A box over (x, y, w, h) holding at most TEXT_BOX_MAX characters of
    /// text (null: empty), insertion point and view at the start.
    CUITextBox(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font, const char* text,
               bool readOnly, int scrollBarWidth = 12);
    /// Deletes the scroll bar.
    ~CUITextBox();

    /// Replaces the text with at most TEXT_BOX_MAX characters of newText
    /// (null: empty); insertion point and view back at the start. Draws nothing.
    void SetText(const char* newText);
    /// The box's own buffer, NUL-terminated: it changes with every edit.
    const char* GetText() { return text; }
    /// Adds line (null: an empty line) after a '\n' (none when the text is
    /// empty). When the text would exceed TEXT_BOX_MAX, its first lines are
    /// dropped to make room (a line longer than that alone keeps its end).
    /// A view that showed the last line shows it again. Draws nothing.
    void AppendLine(const char* line);
    /// Number of wrapped lines, as of the last change.
    int GetNbLines();
    /// Lines that fit in the box at once (at least 1).
    int GetNbVisibleLines();
    /// Wrapped line and column of a character offset.
    void LineOf(int offset, int* line, int* column);

    /// Keys, characters, presses, the wheel, the scroll bar, drawing.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;

    CUITextBox(const CUITextBox&) = delete;
    CUITextBox& operator=(const CUITextBox&) = delete;

private:
    struct Lines;
    Lines* lines_;  ///< the wrapped lines, owned
    /// Wraps the text again and brings the scroll bar in line (target null: not drawn).
    void Rewrap(SDL_Surface* target);
    /// Scrolls so that the insertion point's line is in view.
    void FollowCursor();
    /// Redraws the text and the scroll bar.
    void Redraw(SDL_Surface* target);
    /// Sets the first line shown, kept in range.
    void ScrollTo(int line);
};

// ---------------------------------------------------------------------------
// Tabbed pages
// ---------------------------------------------------------------------------

/// Pages a CUITabPages holds at most.
const int TAB_PAGES_MAX = 8;

/// One page of a CUITabPages: its tab's caption and the slots of the screen
/// that show on it.
struct QEL_TabPage {
    const char* caption;  ///< caption of the tab, not copied; null: none
    int firstSlot;        ///< first slot of the screen on the page
    int nbSlots;          ///< consecutive slots from firstSlot (0 or less: none)
};

/// A row of tabs, one per page, over a page area. Each page is a range of
/// slots of the same screen: only the current page's widgets are visible
/// (CUIObject::visible), so only they draw, take the pointer, the focus and
/// keys. Left and Right on the tab row switch pages (at the first and last
/// page they are not used, so that directional focus leaves the row); a
/// press on a tab switches to it. Switching puts back the bare page area and
/// draws the new page's widgets; a widget of the old page that had the focus
/// gives it to the tab row.
///
/// The widget's rectangle is the tab row alone; the page area (pageX, pageY,
/// pageW, pageH) is drawn by it (face and frame) at MSG_DRAW. Put it in a
/// slot before every slot of its pages, so that its MSG_DRAW comes first, and
/// keep the screen alive while the widget is used.
class CUITabPages final : public CUIObject {
public:
    QEL_Sprite* font;                   ///< caption font; not owned
    CUIScreen* screen;                  ///< the screen holding the pages' slots; not owned
    QEL_TabPage pages[TAB_PAGES_MAX];   ///< the pages, nbPages of them
    int nbPages;                        ///< pages added
    int current;                        ///< the page shown
    int pageX;                          ///< left of the page area
    int pageY;                          ///< top of the page area
    int pageW;                          ///< width of the page area
    int pageH;                          ///< height of the page area
    QEL_RegionSaver rowSaver;           ///< what lay under the tab row at MSG_DRAW
    QEL_RegionSaver pageSaver;          ///< the bare page area as of MSG_DRAW

    /// A tab row over (x, y, w, h) for the slots of screen, above the page
    /// area (pageX, pageY, pageW, pageH); no page yet.
    CUITabPages(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font, CUIScreen* screen,
                int pageX, int pageY, int pageW, int pageH);

    /// Adds a page of the slots firstSlot .. firstSlot + nbSlots - 1 with
    /// its caption, hidden unless it is the current page; returns its index,
    /// or -1 when TAB_PAGES_MAX pages are there. Draws nothing.
    int AddPage(const char* caption, int firstSlot, int nbSlots);
    /// Makes page the current one (an index outside the pages changes
    /// nothing); with a target, redraws the tabs and the page area as above.
    void SetPage(int page, SDL_Surface* target);
    /// The page shown.
    int GetPage() { return current; }
    /// Shows the slots of the current page and hides those of the others;
    /// done by AddPage, SetPage and MSG_DRAW, so needed only after the owner
    /// filled the slots later.
    void ApplyVisibility();

    /// Drawing of the tabs and the page area, page switches.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;

private:
    /// Draws the tab row (what lay under it first).
    void DrawTabs(SDL_Surface* target);
    /// The tab under the pointer column px, or -1.
    int TabAt(int px);
};

#endif
