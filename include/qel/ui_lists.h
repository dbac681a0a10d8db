// qel list widgets: the scrollable list, the list of strings, the file lister
// and the one-line file chooser.
//
//   CUIGenericList ............... rows beside a scroll bar; the subclass draws a row
//   CUIStringList ................ a row per string of a List
//   FILE_LISTER_EXT_MAX,
//   CUIFileLister ................ a row per name of the working directory with an extension
//   FILE_CHOOSER_EXT_MAX,
//   FILE_CHOOSER_NAME_MAX,
//   CUIFileChooser ............... arrows stepping through those names, one shown at a time
//
// The lists keep their selection in the value of the scroll bar they own and
// their top row in its base value. The file lister and chooser own a malloc'ed
// copy of every name they list. Setters and scans never redraw: send MSG_DRAW
// afterwards. Every widget is destroyed through its own class.
#ifndef QEL_UI_LISTS_H
#define QEL_UI_LISTS_H

#include <qel/ui_values.h>
#include <qel/util.h>

// ---------------------------------------------------------------------------
// Generic list
// ---------------------------------------------------------------------------

// Single-selection list of equally tall rows, with its scroll bar as a strip
// along the left edge. Up and Down move the selection (scrolling one row when
// it leaves the window), a click on a row selects it, the strip scrolls. The
// selected row gets a highlight frame. What a row shows is the subclass's
// DisplayListElement. The element count is fixed by the constructor and by
// ResetNbEl; clicks on rows that hold no element change nothing.
class CUIGenericList : public CUIObject {
public:
    CUIVertScrollBar* scrollBar;   // owned; val = selection, baseVal = top row
    int elHeight;                  // row height in pixels (at least 1)
    int nbVisibleEl;               // rows that fit: h / elHeight
    int scrollBarWidth;            // width of the scroll bar strip at the left
    QEL_RegionSaver contentSaver;  // the bare rows area as of MSG_DRAW, wipes the rows

    // A list of nbEl elements (none for nbEl <= 0), the first one selected and
    // on top. A row height below 1 counts as 1.
    CUIGenericList(int x, int y, int w, int h, CUITheme* theme, int nbEl, int elHeight,
                   int scrollBarWidth);
    // Deletes the scroll bar.
    ~CUIGenericList();

    // New element count: a new, undrawn scroll bar, the selection and the top
    // row back on element 0. Draws nothing: send MSG_DRAW before anything else.
    void ResetNbEl(int nbEl);
    // Index of the selected element; 0 for an empty list, so check it against
    // the element count.
    int GetSelectedElement();
    // Number of elements, as given to the constructor or ResetNbEl (0 for none).
    int GetNbEl();

    // Keys, clicks, the strip's mouse messages, drawing and the hover frame.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* s) override;
    // Draws element index with its top-left corner at (x, y); called only for
    // the rows in view, with the surface clipped to the rows area.
    virtual void DisplayListElement(int index, int x, int y, SDL_Surface* s) = 0;

    CUIGenericList(const CUIGenericList&) = delete;
    CUIGenericList& operator=(const CUIGenericList&) = delete;

private:
    // Puts back the bare rows area, draws the rows in view and the highlight.
    void DrawRows(SDL_Surface* s);
};

// ---------------------------------------------------------------------------
// String list
// ---------------------------------------------------------------------------

// A list whose row i shows string i of a List of char*. Give it the strings
// and the font before it is drawn; without them it draws no text.
class CUIStringList final : public CUIGenericList {
public:
    List* stringList;  // the strings, position 0 on row 0; not owned
    QEL_Sprite* font;  // font of the rows; not owned

    // As CUIGenericList; no strings and no font yet.
    CUIStringList(int x, int y, int w, int h, CUITheme* theme, int nbEl, int elHeight,
                  int scrollBarWidth);

    // Stores the font (not copied).
    void SetFont(QEL_Sprite* font);
    // Stores the list of strings (not copied); call ResetNbEl when its count changes.
    void SetStringList(List* strings);
    // Draws string index at (x, y); an index the list does not hold, or a
    // null string, draws nothing.
    void DisplayListElement(int index, int x, int y, SDL_Surface* s) override;
};

// ---------------------------------------------------------------------------
// File lister
// ---------------------------------------------------------------------------

// Characters of the extension a file lister records.
const int FILE_LISTER_EXT_MAX = 15;

// A list of the names in the working directory that end with an extension,
// the entry read last from the directory first. "." and ".." are left out;
// directories are listed like files. Empty until the first Scan.
class CUIFileLister final : public CUIGenericList {
public:
    char extension[FILE_LISTER_EXT_MAX + 1];  // extension of the last scan, cut to fit
    List names;                               // malloc'ed copies of the names, owned
    QEL_Sprite* font;                         // font of the rows; not owned

    // An empty lister with rows elHeight tall beside a scroll bar
    // scrollBarWidth wide.
    CUIFileLister(int x, int y, int w, int h, CUITheme* theme, int elHeight,
                  int scrollBarWidth, QEL_Sprite* font);
    // Frees the names.
    ~CUIFileLister();

    // Lists the names ending with extension (null or "": every name), the
    // selection and top row back on the first one. A directory that cannot be
    // read lists nothing. Matching always uses the whole extension; only the
    // recorded copy in `extension` is cut to FILE_LISTER_EXT_MAX characters.
    // Draws nothing.
    void Scan(const char* extension);
    // Frees every name and empties the list (element count 0); the widget
    // stays usable.
    void DeleteListContent();
    // The selected name, owned by the lister until the next scan; null when
    // nothing is listed.
    char* GetSelectedName();

    // Draws names[index] at (x, y).
    void DisplayListElement(int index, int x, int y, SDL_Surface* s) override;

private:
    // Frees the names and deletes the nodes.
    void FreeNames();
};

// ---------------------------------------------------------------------------
// File chooser
// ---------------------------------------------------------------------------

// Characters of the extension a file chooser records.
const int FILE_CHOOSER_EXT_MAX = 18;
// Characters of a name a file chooser shows; longer names are cut.
const int FILE_CHOOSER_NAME_MAX = 255;

// One-line chooser: the arrows (and Left, Right) step its value through the
// names of the working directory that end with an extension; a read-only
// text field between the arrows, created and owned by the chooser, shows the
// current name, optionally without its extension. Shows an empty text while
// nothing is listed. Empty until the first Scan.
class CUIFileChooser final : public CUIGenericHorzIntBar {
public:
    bool hideExtension;                        // true: name shown without its last dot and tail
    char extension[FILE_CHOOSER_EXT_MAX + 1];  // extension of the last scan, cut to fit
    List names;                                // malloc'ed copies of the names, owned
    CUITextEdit* nameWidget;                   // shows the name; owned

    // A chooser over (x, y, w, h) with square arrow buttons (h wide) and the
    // name field between them, drawn in font.
    CUIFileChooser(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                   bool hideExtension);
    // The same with arrow buttons buttonSize wide.
    CUIFileChooser(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                   bool hideExtension, int buttonSize);
    // Frees the names and deletes the name field.
    ~CUIFileChooser();

    // Lists the names ending with extension (null or "": every name), the
    // value back on the first one; with no name the value stays and the
    // field shows an empty text. Matching always uses the whole extension;
    // only the recorded copy in `extension` is cut to FILE_CHOOSER_EXT_MAX
    // characters. Draws nothing.
    void Scan(const char* extension);
    // Frees every name and empties the list (bounds 0 .. -1); the widget
    // stays usable.
    void DeleteListContent();
    // The name of the current value (whole, extension included), owned by the
    // chooser until the next scan; null when nothing is listed.
    char* GetChosenName();

    // Draws and updates the name field; hover messages go to it. Keys and
    // clicks between the arrows are not used.
    bool SendChildMessage(int msg, int p1, int p2, SDL_Surface* s) override;

private:
    // Frees the names and deletes the nodes.
    void FreeNames();
    // Sends the current name (or an empty text) to the name field.
    void ShowName(SDL_Surface* s);
};

#endif
