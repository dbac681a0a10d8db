/// \file
/// qel lists: the generic list and the string list, the file lister and the
/// file chooser, and the drop-down list. They follow the protocol, screen and
/// ownership rules of <qel/ui_core.h>.
///
/// ~~~
///   [SECTION] Limits ............... FILE_LISTER_EXT_MAX, FILE_CHOOSER_EXT_MAX,
///                                    FILE_CHOOSER_NAME_MAX
///   [SECTION] Generic list
///     CUIGenericList ............... rows beside a scroll bar; the subclass draws a row
///   [SECTION] String list
///     CUIStringList ................ a row per string of a List
///   [SECTION] File lister
///     CUIFileLister ................ a row per name of the working directory (or a folder) with an extension
///   [SECTION] File chooser
///     CUIFileChooser ............... arrows stepping through those names, one shown at a time
///   [SECTION] Drop-down list
///     CUIDropDownList .............. the chosen string of a List; opens a list over the screen
/// ~~~
///
/// The lists keep their selection in the value of the scroll bar they own and
/// their top row in its base value; the file lister and chooser own a
/// malloc'ed copy of every name they list. The drop-down's open list is the
/// one widget drawn outside its rectangle, and it puts back every pixel it
/// covered when it closes.
#ifndef QEL_UI_LISTS_H
#define QEL_UI_LISTS_H

#include <qel/ui_text.h>
#include <qel/ui_values.h>

// ---------------------------------------------------------------------------
// [SECTION] Limits
// ---------------------------------------------------------------------------

/// Characters of the extension a file lister records.
const int FILE_LISTER_EXT_MAX = 15;
/// Characters of the extension a file chooser records.
const int FILE_CHOOSER_EXT_MAX = 18;
/// Characters of a name a file chooser shows; longer names are cut.
const int FILE_CHOOSER_NAME_MAX = 255;

// ---------------------------------------------------------------------------
// [SECTION] Generic list
// ---------------------------------------------------------------------------

/// Single-selection list of equally tall rows, with its scroll bar as a strip
/// along the left edge. Up and Down move the selection (scrolling one row when
/// it leaves the window), a click on a row selects it, the strip scrolls. The
/// selected row gets a highlight frame. What a row shows is the subclass's
/// DisplayListElement. The element count is fixed by the constructor and by
/// ResetNbEl; clicks on rows that hold no element change nothing.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, scroll bar, face of the rows, rows, highlight | true |
/// | MSG_UPDATE | rows and highlight | true |
/// | MSG_MOUSE_DOWN | on the strip: scrolls (with more elements than rows); on a row: selects it | true |
/// | MSG_MOUSE_MOVE, MSG_MOUSE_UP | follow and end a drag of the thumb, rows redrawn | true when the bar used it |
/// | MSG_MOUSE_WHEEL | three rows up (p2 -1) or down, never past an end; the selection stays | true |
/// | MSG_KEY_DOWN | Up and Down move the selection (with handOverEnds, not at the ends) | true for those |
/// | MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | frame of the rows and the scroll bar hovered or resting | true |
/// | MSG_FOCUS | focus frame | true |
/// | MSG_UNFOCUS | ends a drag, erases the focus frame | true |
/// | any other | nothing | false |
class CUIGenericList : public CUIObject {
public:
    CUIVertScrollBar* scrollBar;   ///< owned; val = selection, baseVal = top row
    int elHeight;                  ///< row height in pixels (at least 1)
    int nbVisibleEl;               ///< rows that fit: h / elHeight
    int scrollBarWidth;            ///< width of the scroll bar strip at the left
    QEL_RegionSaver contentSaver;  ///< the bare rows area as of MSG_DRAW, wipes the rows
    /// true: Up on the first row and Down on the last are not used, so that
    /// with directional focus they move the focus out; false (the default):
    /// the list keeps them, as before.
    bool handOverEnds = false;

    /// A list of nbEl elements (none for nbEl <= 0), the first one selected and
    /// on top. A row height below 1 counts as 1.
    CUIGenericList(int x, int y, int w, int h, CUITheme* theme, int nbEl, int elHeight,
                   int scrollBarWidth);
    /// Deletes the scroll bar.
    ~CUIGenericList();

    /// New element count: a new, undrawn scroll bar, the selection and the top
    /// row back on element 0. Draws nothing: send MSG_DRAW before anything else.
    void ResetNbEl(int nbEl);
    /// Index of the selected element; 0 for an empty list, so check it against
    /// the element count.
    int GetSelectedElement();
    /// Number of elements, as given to the constructor or ResetNbEl (0 for none).
    int GetNbEl();

    /// See the message table above.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* s) override;
    /// Draws element index with its top-left corner at (x, y); called only for
    /// the rows in view, with the surface clipped to the rows area.
    virtual void DisplayListElement(int index, int x, int y, SDL_Surface* s) = 0;

    CUIGenericList(const CUIGenericList&) = delete;
    CUIGenericList& operator=(const CUIGenericList&) = delete;

protected:
    /// What a list of the library shows in its rows: string i of `list`, in
    /// `font`, on row i, exactly as its DisplayListElement draws it.
    struct TextRows {
        List* list;        ///< the strings, position i on row i
        QEL_Sprite* font;  ///< font of the rows
    };
    /// Puts back the bare rows area, draws the rows in view and the highlight.
    /// The rows go through DisplayListElement, or for `text` straight from the
    /// List: its nodes walked from the first row in view, which is reached
    /// from the nearer end of the List, so the cost does not grow with the
    /// List's length at its top or at its end. Nothing of the List is kept
    /// between two draws: changes made to it in between, through its
    /// operations or on its nodes (keeping the List's invariants), are seen
    /// at the next MSG_UPDATE or MSG_DRAW.
    ///
    /// Two draws do less, with the same pixels: the one MSG_DRAW asks for
    /// right after saving the bare area does not put that area back, and the
    /// one after Up, Down or a click on a row that moved the selection
    /// without scrolling puts back and redraws only the row that lost the
    /// highlight and the row that gained it (the rows whose text reaches
    /// into them included). Strings changed in the List therefore show once
    /// the caller sends MSG_UPDATE or MSG_DRAW, as after any setter.
    void DrawRows(SDL_Surface* s, const TextRows* text = 0);
    /// SendMessage of a list of the library whose rows are `rows`: MSG_UPDATE
    /// draws them straight from the List, every other message goes to this
    /// class, and what was drawn is given as the drawnArea.
    bool SendTextRowsMessage(int msg, int p1, int p2, SDL_Surface* s, const TextRows& rows);

    /// What the next DrawRows may leave out. @{
    static const int ROWS_ALL = 0;      ///< everything, as always
    static const int ROWS_BARE = 1;     ///< the area is bare already: no restore
    static const int ROWS_CHANGED = 2;  ///< only the rows of drawnSel and the selection
    int rowsPlan = ROWS_ALL;            ///< set by SendMessage around its own MSG_UPDATE
    /// @}
    /// The top row and the selection the rows showed when last drawn; -1
    /// when unknown (never drawn, or the scroll bar replaced). @{
    int drawnBase = -1;
    int drawnSel = -1;
    /// @}

private:
    /// SendMessage's handling, with the account of what it drew (DrewOnly:
    /// the rows that lost and gained the highlight, the scroll bar and rows
    /// after a scroll by a key; DrewNothing) that the text lists pass on.
    bool ListMessage(int msg, int p1, int p2, SDL_Surface* s);
    /// Sends itself MSG_UPDATE (through the virtual SendMessage, so that
    /// subclasses still see it) with DrawRows allowed to do only `plan`.
    void UpdateRows(SDL_Surface* s, int plan);
    /// Draws, inside rows-area rows [y0, y1) of the surface, the rows in view
    /// and the highlight, over whatever is there.
    void PaintRows(SDL_Surface* s, const TextRows* text, int y0, int y1);
};

// ---------------------------------------------------------------------------
// [SECTION] String list
// ---------------------------------------------------------------------------

/// A list whose row i shows string i of a List of char*. Give it the strings
/// and the font before it is drawn; without them it draws no text.
///
/// | message | does | returns |
/// |---|---|---|
/// | every message | as CUIGenericList, the rows drawn from the List | as CUIGenericList |
class CUIStringList final : public CUIGenericList {
public:
    List* stringList;  ///< the strings, position 0 on row 0; not owned
    QEL_Sprite* font;  ///< font of the rows; not owned
    /// Blank pixels kept between a row's text and the selected row's frame
    /// (so also the list's frame, its scroll bar and the next row's text):
    /// the text starts that far and a pixel in from the row's left edge,
    /// is held as far from its right edge, and is centred in the row's
    /// height. 0, the default: the text at the row's top left corner.
    int textPad;

    /// As CUIGenericList; no strings and no font yet, textPad 0.
    CUIStringList(int x, int y, int w, int h, CUITheme* theme, int nbEl, int elHeight,
                  int scrollBarWidth);

    /// Stores the font (not copied).
    void SetFont(QEL_Sprite* font);
    /// Stores the list of strings (not copied); call ResetNbEl when its count changes.
    void SetStringList(List* strings);
    /// Draws string index at (x, y), moved in by textPad as told there; an
    /// index the list does not hold, or a null string, draws nothing.
    void DisplayListElement(int index, int x, int y, SDL_Surface* s) override;
    /// As CUIGenericList; the rows in view are drawn without a search from the
    /// head of the List per row (the same pixels as DisplayListElement gives).
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* s) override;
};

// ---------------------------------------------------------------------------
// [SECTION] File lister
// ---------------------------------------------------------------------------

/// A list of the names in the working directory that end with an extension,
/// the entry read last from the directory first. "." and ".." are left out;
/// directories are listed like files. Empty until the first Scan.
///
/// | message | does | returns |
/// |---|---|---|
/// | every message | as CUIGenericList, the rows drawn from `names` | as CUIGenericList |
class CUIFileLister final : public CUIGenericList {
public:
    char extension[FILE_LISTER_EXT_MAX + 1];  ///< extension of the last scan, cut to fit
    List names;                               ///< malloc'ed copies of the names, owned
    QEL_Sprite* font;                         ///< font of the rows; not owned

    /// An empty lister with rows elHeight tall beside a scroll bar
    /// scrollBarWidth wide.
    CUIFileLister(int x, int y, int w, int h, CUITheme* theme, int elHeight,
                  int scrollBarWidth, QEL_Sprite* font);
    /// Frees the names.
    ~CUIFileLister();

    /// Lists the names ending with extension (null or "": every name), the
    /// selection and top row back on the first one. A directory that cannot be
    /// read lists nothing. Matching always uses the whole extension; only the
    /// recorded copy in `extension` is cut to FILE_LISTER_EXT_MAX characters.
    /// Draws nothing.
    void Scan(const char* extension);
    /// As Scan(extension), over the folder at path (null or "": the working
    /// directory; relative paths from the working directory, which is never
    /// changed). A folder that cannot be read lists nothing.
    void Scan(const char* extension, const char* folder);
    /// Frees every name and empties the list (element count 0); the widget
    /// stays usable.
    void DeleteListContent();
    /// The selected name, owned by the lister until the next scan; null when
    /// nothing is listed.
    char* GetSelectedName();

    /// Draws names[index] at (x, y).
    void DisplayListElement(int index, int x, int y, SDL_Surface* s) override;
    /// As CUIGenericList; the rows in view are drawn without a search from the
    /// head of the names per row (the same pixels as DisplayListElement gives).
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* s) override;
};

// ---------------------------------------------------------------------------
// [SECTION] File chooser
// ---------------------------------------------------------------------------

/// One-line chooser: the arrows (and Left, Right) step its value through the
/// names of the working directory that end with an extension; a read-only
/// text field between the arrows, created and owned by the chooser, shows the
/// current name, optionally without its extension. Shows an empty text while
/// nothing is listed. Empty until the first Scan.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, arrows, name field showing the current name | true |
/// | MSG_UPDATE | nothing; through SendChildMessage, the name again | false (SendChildMessage: true) |
/// | MSG_MOUSE_DOWN | on an arrow: the previous or next name (round only with wrap) | true on an arrow |
/// | MSG_MOUSE_UP | on an arrow, its look | true on an arrow |
/// | MSG_MOUSE_MOVE | on the bar: arrow looks | true on the bar |
/// | MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | arrow looks, the field's hover look | true |
/// | MSG_KEY_DOWN | Left and Right step; Backspace and Delete cut the name shown (not the name) | true for those |
/// | MSG_FOCUS, MSG_UNFOCUS | focus frame drawn or erased | true |
/// | any other | nothing | false |
class CUIFileChooser final : public CUIGenericHorzIntBar {
public:
    bool hideExtension;                        ///< true: name shown without its last dot and tail
    char extension[FILE_CHOOSER_EXT_MAX + 1];  ///< extension of the last scan, cut to fit
    List names;                                ///< malloc'ed copies of the names, owned
    CUITextEdit* nameWidget;                   ///< shows the name; owned

    /// A chooser over (x, y, w, h) with square arrow buttons (h wide) and the
    /// name field between them, drawn in font.
    CUIFileChooser(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                   bool hideExtension);
    /// The same with arrow buttons buttonSize wide.
    CUIFileChooser(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                   bool hideExtension, int buttonSize);
    /// Frees the names and deletes the name field.
    ~CUIFileChooser();

    /// Lists the names ending with extension (null or "": every name), the
    /// value back on the first one; with no name the value stays and the
    /// field shows an empty text. Matching always uses the whole extension;
    /// only the recorded copy in `extension` is cut to FILE_CHOOSER_EXT_MAX
    /// characters. Draws nothing.
    void Scan(const char* extension);
    /// As Scan(extension), over the folder at path (null or "": the working
    /// directory; relative paths from the working directory, which is never
    /// changed). A folder that cannot be read lists nothing.
    void Scan(const char* extension, const char* folder);
    /// Frees every name and empties the list (bounds 0 .. -1); the widget
    /// stays usable.
    void DeleteListContent();
    /// The name of the current value (whole, extension included), owned by the
    /// chooser until the next scan; null when nothing is listed.
    char* GetChosenName();

    /// Draws and updates the name field; MSG_UNFOCUS does nothing; every
    /// other message goes to the field (see the message table above).
    bool SendChildMessage(int msg, int p1, int p2, SDL_Surface* s) override;

private:
    /// Sends the current name (or an empty text) to the name field.
    void ShowName(SDL_Surface* s);
};

// ---------------------------------------------------------------------------
// [SECTION] Drop-down list
// ---------------------------------------------------------------------------

/// A one-line box showing the chosen string of a List, with a down arrow at
/// its right end. Return (a confirm key, the gamepad's confirm button) or a
/// press on it opens a list of the strings over the screen below it, or above
/// it when it does not fit below, at most maxRows rows tall, with a scroll bar
/// when there are more strings than rows; it saves every pixel the list
/// draws on (the scroll bar's arrows too, where they reach past a short or
/// narrow list) and puts them back when it closes. The highlight starts on
/// the chosen string (on the first when GetSelected gives -1), in view: the
/// list shows its first rows when the choice is among them, else the choice
/// is its last row shown.
///
/// While open the box grabs the pointer (CUIObject::grabsPointer) and keeps
/// every key but Tab: Up and Down move the highlight as in a string list, the
/// wheel scrolls, Return or a click on a row chooses and closes, Escape, a
/// press outside the list or on the box and the loss of focus close it
/// unchanged. Tab closes it unchanged too and is left to the screen, which
/// moves the focus on, as desktop combo boxes do. A press that closes the
/// list goes to the box alone (the focus stays on it); its release reports a
/// click (CUIScreen::GetClicked) when it falls on the box, as a press and
/// release do on any focused widget that does not grab the pointer: closing
/// with a click on the box reports one, with a click elsewhere none. The
/// press that opens the list and a click that chooses a row report none (the
/// box grabs the pointer until their release). Closed, it does not use the
/// arrows, so directional focus walks past it. An empty or missing List
/// shows nothing and does not open.
///
/// The focus shows inside the box, not as a frame around it: a dotted ring in
/// the theme's hiliteFirst just inside the box's frame, around the chosen
/// string's area left of the arrow (a dot that would not stand 3 : 1 from
/// what lies beside it is drawn in normalLast). It is drawn with the string
/// and erased by drawing the string anew on the saved face, so the hovered
/// frame and the focus show together.
///
/// The List stays the owner's: after changing its strings call Refresh (or
/// SetList) and then MSG_DRAW; before freeing it, SetList(0). A chosen index
/// that the List no longer holds shows nothing and GetSelected gives -1.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | drops an open list, face, frames, arrow, chosen string (and the focus ring while focused) | true |
/// | MSG_UPDATE | the chosen string (and the focus ring while focused) | true |
/// | MSG_KEY_DOWN, closed | Return opens the list | true when it opened |
/// | MSG_KEY_DOWN, open | Up, Down move the highlight; Return chooses, closes; Escape closes; keeps the rest but Tab | true |
/// | MSG_KEY_DOWN, open, Tab | closes the list unchanged, leaving Tab to the screen (the focus moves on) | false |
/// | MSG_MOUSE_DOWN | closed: opens; open: on the rows, highlights; on its bar, scrolls; elsewhere closes | true |
/// | MSG_MOUSE_UP | open: ends a drag; on the rows after a press on them: chooses, closes | true while open |
/// | MSG_MOUSE_MOVE | open: the list's drag | the list's answer, false closed |
/// | MSG_MOUSE_WHEEL | open: scrolls the list | true while open |
/// | MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | box frame hovered or resting | true |
/// | MSG_FOCUS | the chosen string with the focus ring | true |
/// | MSG_UNFOCUS | closes the list, the chosen string without the ring | true |
/// | any other | nothing | false |
class CUIDropDownList final : public CUIObject {
public:
    List* items;                ///< the strings (char*), not owned
    QEL_Sprite* font;           ///< font of the box and the rows; not owned
    int selected;               ///< the chosen index (see GetSelected)
    int maxRows;                ///< rows the open list shows at most (at least 1)
    int rowHeight;              ///< height of a row of the open list
    int scrollBarWidth;         ///< width of the open list's scroll bar when it has one
    CUIStringList* popup;       ///< the open list, owned; null while closed
    QEL_RegionSaver underList;  ///< the pixels the open list draws on, its arrows included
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

    /// See the message table above.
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

#endif
