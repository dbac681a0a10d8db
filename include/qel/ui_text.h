/// \file
/// qel text widgets: the label, the one-line text edit and the multi-line
/// text box. They follow the protocol, screen and ownership rules of
/// <qel/ui_core.h>.
///
/// ~~~
///   [SECTION] Limits ............... TEXT_EDIT_MAX, TEXT_BOX_MAX
///   [SECTION] Clipboard
///     QEL_Clipboard ................ copied text shared by a program's widgets, and the desktop's
///   [SECTION] Label
///     ALIGN_* ...................... left, centred or right lines of a label
///     CUILabel ..................... static text in a rectangle; takes no focus
///   [SECTION] Text edit
///     CUITextEdit .................. one-line text entry field
///   [SECTION] Multi-line text box
///     CUITextBox ................... wrapped multi-line text with a scroll bar, read-only or edited
/// ~~~
///
/// The label keeps a pointer to its text; the text edit and the text box hold
/// copies in buffers of their own. Typed characters reach them only when the
/// application has called SDL_EnableUNICODE(1).
///
/// Editing, in the text edit and the text box alike. With a font that has a
/// code point table (QEL_SetGlyphRanges) the text is UTF-8: any printable
/// code point SDL reports (MSG_CHAR up to U+00FF, MSG_CODE_POINT above) goes
/// in as UTF-8, and every key, press and drag moves and deletes by whole
/// characters; no control character (C0, DEL, C1), surrogate or
/// noncharacter is typed. Without a table every old rule stays: one byte a
/// character, printable ASCII typed, bytes 128 to 255 never. Keys, with the
/// modifiers of MSG_KEY_DOWN's p2:
///  - Shift with Left, Right, Home, End (and in the box Up, Down, Page Up,
///    Page Down) moves the insertion point and selects from where it was (the
///    selection runs from anchor to cursor); a drag from a press on the text
///    with the left button held selects too. Without Shift, Left and Right
///    with a selection go to its start and its end; every move ends it.
///  - The selection is drawn behind its characters in the theme's
///    hiliteMiddle while the widget is focused. Typing, Backspace, Delete,
///    Return in the box and a paste replace it.
///  - Ctrl+A selects all; Ctrl+C, Ctrl+X and Ctrl+V reach the widget as
///    MSG_COPY, MSG_CUT and MSG_PASTE with its screen's clipboard (CUIScreen).
///    A paste keeps each character as typing would, a tab as a space, and in
///    the box CR LF and a lone CR as LF; the text edit keeps only the first
///    line (the paste stops at a line end). It stops before the first
///    character that does not fit. A read-only box copies its whole text.
///  - Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, 100 steps back at most:
///    typed characters in a row are one step, as are Backspaces in a row and
///    Deletes in a row (a move, a press, select all, undo or redo ends a
///    run); a paste, a cut, a deleted selection and Return are one step
///    each. Undo brings the selection back as it was. SetText, MSG_SET_TEXT
///    and AppendLine forget every step.
#ifndef QEL_UI_TEXT_H
#define QEL_UI_TEXT_H

#include <qel/ui_values.h>

// ---------------------------------------------------------------------------
// [SECTION] Limits
// ---------------------------------------------------------------------------

/// Bytes a text edit holds at most (its buffer has one more for the NUL); a
/// character of several bytes (UTF-8) counts them all, and one that would
/// not fit whole is refused, never cut.
const int TEXT_EDIT_MAX = 255;
/// Bytes a text box holds at most (its buffer has one more for the NUL), as above.
const int TEXT_BOX_MAX = 8191;

// ---------------------------------------------------------------------------
// [SECTION] Clipboard
// ---------------------------------------------------------------------------

/// The text that copy, cut and paste move, shared by every widget of the
/// screens that point to it (CUIScreen::clipboard): one per program, made by
/// the program, no global state. It always keeps a copy of its own; where
/// SDL runs on X11 (SDL 1.2's X11 driver, or sdl12-compat on X11) it also
/// takes and offers the desktop's CLIPBOARD selection as UTF-8 text
/// (useSystem), so text moves between the program and a terminal or browser.
///
/// The desktop side is built where SDL's headers have the X11 driver (their
/// SDL_syswm.h brings X11's headers, used for types only; the CMake option
/// QEL_X11_CLIPBOARD=OFF leaves it out) and loads libX11 with
/// dlopen("libX11.so.6") on first use: SDL stays qel's one link dependency. Without X11 (another video driver, a build without it, a
/// machine without libX11) the program's own copy serves alone.
///
/// On X11 the CLIPBOARD is owned on SDL's window: SetText turns
/// SDL_SYSWMEVENT on while it is owned (and off again when it is lost, if it
/// was off), and other programs' requests arrive through SDL's event queue,
/// so HandleEvent must see the events; a program waiting in SDL_WaitEvent
/// is woken by them. GetText reads another program's text over a
/// connection of its own, waiting waitMs at most.
class QEL_Clipboard {
public:
    char* text = nullptr;    ///< the program's own copy (malloc), NUL-terminated; null: empty
    int length = 0;          ///< bytes of text, without the NUL
    bool useSystem = true;   ///< false: never go through the desktop's clipboard
    int waitMs = 1000;       ///< how long GetText waits at most for another program's answer
    void* system = nullptr;  ///< the desktop side's state, private; null: none yet

    QEL_Clipboard() {}
    /// Frees the text and lets go of the desktop's clipboard (gives up the
    /// CLIPBOARD if SDL still runs, closes the connection it opened). May
    /// run after SDL_Quit.
    ~QEL_Clipboard();
    /// Keeps a copy of the first n bytes of utf8 (n < 0: up to its NUL; any
    /// bytes, NUL included) and, with useSystem on X11, takes the CLIPBOARD
    /// to offer them (as UTF8_STRING, text/plain;charset=utf-8 and, what
    /// Latin-1 has of them, STRING); with useSystem off it gives the
    /// CLIPBOARD up. False when memory runs out (the clipboard is then as it
    /// was) or utf8 is null.
    bool SetText(const char* utf8, int n);
    /// The clipboard's text, NUL-terminated, owned by the clipboard and valid
    /// until the next call (never null: "" when empty). With useSystem on
    /// X11, when another program owns the CLIPBOARD: its text (UTF8_STRING,
    /// else STRING as Latin-1, made UTF-8; "" when it has no text), or the
    /// program's own copy when no answer comes within waitMs. Otherwise the
    /// program's own copy. *n, when n is not null, gets its length.
    const char* GetText(int* n);
    /// Gives the clipboard an event the screen is handling (every one, before
    /// the widgets see it): on X11 it answers other programs asking for the
    /// text and notes when another program takes the CLIPBOARD
    /// (SDL_SYSWMEVENT). True when the event was the clipboard's alone.
    bool HandleEvent(const SDL_Event* event);

    QEL_Clipboard(const QEL_Clipboard&) = delete;
    QEL_Clipboard& operator=(const QEL_Clipboard&) = delete;
};

// ---------------------------------------------------------------------------
// [SECTION] Label
// ---------------------------------------------------------------------------

/// Alignments of the lines of a CUILabel; any other value aligns left.
const int ALIGN_LEFT = 0;    ///< lines start 2 pixels from the left edge
const int ALIGN_CENTER = 1;  ///< lines centred between those margins, rounded down
const int ALIGN_RIGHT = 2;   ///< lines end 2 pixels from the right edge

/// Static text: lines split at '\n' (and, with wrap set, at the width too,
/// long words broken), aligned in the rectangle from its top, drawn straight
/// onto what lies behind and clipped to the rectangle. Takes no focus and no
/// input: takesFocus is false, and every message but MSG_DRAW, MSG_UPDATE and
/// MSG_SET_TEXT is refused. A null text or font draws nothing.
///
/// No top margin and no vertical centring: the first line is drawn with the
/// pen on the rectangle's top row (y), so a font whose hot spot is its top
/// row starts there, and each line lies lineHeight below the one before; a
/// line starting at or below the bottom is not drawn. Left and right the
/// lines keep 2 pixels from the edges. ALIGN_CENTER starts a line
/// (w - 4 - its width) / 2 pixels, rounded down, right of that left margin:
/// an odd pixel left over goes to the right of the line, and a line wider
/// than w - 4 hangs over both sides, a pixel more on the left when the
/// difference is odd, clipped to the rectangle.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | saves what lies under it, draws the text | true |
/// | MSG_UPDATE | puts that back, draws the text again | true |
/// | MSG_SET_TEXT | stores the text (a pointer split by QEL_PackPointer), then as MSG_UPDATE | true |
/// | any other (MSG_FOCUS too) | nothing | false |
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

    /// See the message table above.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// ---------------------------------------------------------------------------
// [SECTION] Text edit
// ---------------------------------------------------------------------------

/// One-line text field of at most TEXT_EDIT_MAX bytes: Left, Right,
/// Backspace and Delete edit, typed characters (MSG_CHAR, MSG_CODE_POINT) are
/// inserted at the insertion point, shown as an underscore while focused;
/// selection, clipboard and undo as stated above. When the text is wider
/// than the box its beginning is hidden; nothing is drawn outside the box's
/// interior. Control characters, DEL and, without a code point table, bytes
/// 128 to 255 are dropped, as is any character past the limit. Delete at the
/// end removes the last character. Read-only: no typing, paste or underscore
/// (moving, selecting, copying, Backspace, Delete and cut as above). MSG_SET_TEXT carries its string as
/// QEL_PackPointer splits it (null: empty). The screen sends MSG_CHAR only
/// for key events whose unicode SDL filled in: call SDL_EnableUNICODE(1).
/// With homeEndClick set, Home and End also move the insertion point to the
/// start and the end (with Shift, selecting), and a press on the field
/// (MSG_MOUSE_DOWN) puts it at the character boundary nearest the pointer
/// among the characters shown: a press on the right half of a character goes
/// after it, one left of the text before the first shown character, one
/// right of it at the end; a drag from there (the left button held) selects.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, face, resting frame, bare interior saved, text | true |
/// | MSG_UPDATE | the bare interior back, text, underscore while focused | true |
/// | MSG_KEY_DOWN | Backspace, Delete, Left, Right (read-only too); Home, End with homeEndClick; Shift selects; Ctrl+A, Z, Y | true for those |
/// | MSG_CHAR, MSG_CODE_POINT | inserts a printable character in place of the selection, drops others and any past the limit | false read-only, else true |
/// | MSG_COPY, MSG_CUT | the selection into the clipboard (p1, p2); cut removes it | true when there was one |
/// | MSG_PASTE | the clipboard's first line in place of the selection | false read-only, else true |
/// | MSG_MOUSE_DOWN | with homeEndClick, on the field: places the insertion point | true when placed |
/// | MSG_MOUSE_MOVE | with the left button held after such a press: selects to the pointer | true then |
/// | MSG_MOUSE_ENTER | hover frame: highlight corners over a normal middle | true |
/// | MSG_MOUSE_LEAVE | resting frame | true |
/// | MSG_FOCUS, MSG_UNFOCUS | focus frame, underscore shown or hidden | true |
/// | MSG_SET_TEXT | as SetText (a pointer split by QEL_PackPointer), then as MSG_UPDATE | true |
/// | any other | nothing | false |
class CUITextEdit final : public CUIObject {
public:
    char text[TEXT_EDIT_MAX + 1];  ///< the text, NUL-terminated at length
    bool readOnly;                 ///< true: typing refused, no underscore, no room kept for it
    QEL_RegionSaver textSaver;     ///< the bare interior as of MSG_DRAW, wipes the text
    QEL_Sprite* font;              ///< font of the text; not owned
    Uint8 cursor;                  ///< insertion point: bytes before it, on a character boundary
    Uint8 length;                  ///< bytes in text
    bool homeEndClick;             ///< true: Home, End and presses move the insertion point
    /// The other end of the selection, which runs between it and cursor;
    /// equal to cursor: nothing selected. An insertion point the program
    /// sets itself (cursor) ends the selection.
    Uint8 anchor = 0;

    /// Copies at most TEXT_EDIT_MAX bytes of text (null: empty); the
    /// insertion point starts at the beginning; homeEndClick false.
    CUITextEdit(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font, const char* text,
                bool readOnly);
    /// Frees the undo history.
    ~CUITextEdit();

    /// Replaces the text with at most TEXT_EDIT_MAX bytes of newText (null:
    /// empty); the insertion point goes to the end. Draws nothing.
    void SetText(const char* newText);
    /// The field's own buffer, NUL-terminated: it changes with every edit.
    char* GetText();

    /// See the message table above.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;

    CUITextEdit(const CUITextEdit&) = delete;
    CUITextEdit& operator=(const CUITextEdit&) = delete;

private:
    struct Edits;
    Edits* edits_ = nullptr;  ///< undo history and drag, made on first use, owned
};

// ---------------------------------------------------------------------------
// [SECTION] Multi-line text box
// ---------------------------------------------------------------------------

/// Multi-line text, word-wrapped at the width of its interior (long words
/// broken, '\n' starts a line) by QEL_WrapText, with a vertical scroll bar
/// at its right edge (shown whole, its thumb when the lines do not all fit)
/// and the mouse wheel scrolling it (MSG_MOUSE_WHEEL). Keys it does not use
/// below (Tab, Escape, Left and Right when read-only, Return when read-only,
/// and with handOverEnds Up and Down at the ends) are left to the screen.
///
/// The text keeps 2 blank pixels from the frame and the scroll bar, and
/// lines keep 2 blank pixels between their cells (lineHeight is the font's
/// height and that gap). The view: GetNbVisibleLines() lines,
/// (h - 4) / lineHeight, at least 1, are wholly in view, and only they are
/// drawn: no line is cut by the bottom edge. A page (the step of Page Up and Page
/// Down) is GetNbVisibleLines() lines, the view scrolls down until the last
/// line is wholly in view and no further, and the view follows the insertion
/// point with whole lines only. The wheel and the scroll bar move the view
/// alone, never the insertion point (hidden while its line is out of view);
/// the next key the box uses, or character it inserts, brings the view back
/// to it.
///
/// Read-only (logs, help texts): Up, Down, Page Up and Page Down scroll,
/// Home and End go to the top and the end; at the top Up, at the end Down
/// (without handOverEnds) are used and change nothing. AppendLine adds a
/// line and keeps the view at the end when it was there.
///
/// Editable: typed characters (MSG_CHAR, MSG_CODE_POINT) go in at the
/// insertion point, shown as a bar while focused, with selection, clipboard
/// and undo as stated above; Return inserts a new line;
/// Backspace and Delete remove the character before or after it, '\n'
/// included, so lines join; Left and Right move it by a character, Up and
/// Down by a line (to the nearest column; on the first line Up, on the last
/// Down, without handOverEnds, are used and leave it where it is), Page Up
/// and Page Down by a page (stopping at the first and the last line). Home
/// and End act on the wrapped line, as shown, not on the text between
/// '\n's: they go to its first character and to just after its last one
/// (before the space where it broke). Where a line was cut inside a long
/// word, that end is also the start of the next line: the insertion point
/// shows there, and End again goes to the end of that line. A press places
/// it at the nearest character boundary of the line under the pointer, the
/// cut line included (the view then scrolls it in); the bottom frame row
/// counts as the last line drawn, and a drag from there selects. Nothing is
/// inserted once TEXT_BOX_MAX bytes are held. The view follows the insertion point.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, face and frame, both areas saved, text, scroll bar | true |
/// | MSG_UPDATE | text, insertion bar, scroll bar | true |
/// | MSG_KEY_DOWN | the keys above (with handOverEnds, not Up and Down at the ends); Shift selects; Ctrl+A, Z, Y | true for those |
/// | MSG_CHAR, MSG_CODE_POINT | inserts a printable character in place of the selection, drops others and any past the limit | false read-only, else true |
/// | MSG_COPY, MSG_CUT | the selection (read-only: the whole text, no cut) into the clipboard (p1, p2) | true when copied |
/// | MSG_PASTE | the clipboard's text in place of the selection | false read-only, else true |
/// | MSG_MOUSE_DOWN | on the scroll bar: as the bar; elsewhere, editable: places the insertion point, the view follows | true |
/// | MSG_MOUSE_MOVE, MSG_MOUSE_UP | follow and end a drag of the thumb, or of a selection | true when used |
/// | MSG_MOUSE_WHEEL | scrolls three lines up (p2 -1) or down (p2 1); the insertion point stays | true |
/// | MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | frame of the text area hovered or resting | true |
/// | MSG_FOCUS, MSG_UNFOCUS | focus frame, insertion bar shown or hidden; MSG_UNFOCUS ends a drag | true |
/// | MSG_SET_TEXT | as SetText (a pointer split by QEL_PackPointer), then as MSG_UPDATE | true |
/// | any other | nothing | false |
class CUITextBox final : public CUIObject {
public:
    char text[TEXT_BOX_MAX + 1];  ///< the text, NUL-terminated at length
    int length;                   ///< bytes in text
    int cursor;                   ///< insertion point: bytes before it, on a character boundary
    /// The other end of the selection, which runs between it and cursor;
    /// equal to cursor: nothing selected. An insertion point the program
    /// sets itself (cursor) ends the selection.
    int anchor = 0;
    int topLine;                  ///< first wrapped line shown
    bool readOnly;                ///< true: a log or help text, no editing, no insertion bar
    bool handOverEnds;            ///< true: Up at the top, Down at the bottom not used
    QEL_Sprite* font;             ///< font of the text; not owned
    int lineHeight;               ///< pixels per line (the font's height at construction, and 2)
    int scrollBarWidth;           ///< width of the scroll bar at the right edge
    CUIVertScrollBar* scrollBar;  ///< owned; its base value follows topLine
    QEL_RegionSaver textSaver;    ///< the bare text area as of MSG_DRAW
    QEL_RegionSaver barSaver;     ///< the bare scroll bar strip as of MSG_DRAW

    /// A box over (x, y, w, h) holding at most TEXT_BOX_MAX bytes of
    /// text (null: empty), insertion point and view at the start.
    CUITextBox(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font, const char* text,
               bool readOnly, int scrollBarWidth = 12);
    /// Deletes the scroll bar and the undo history.
    ~CUITextBox();

    /// Replaces the text with at most TEXT_BOX_MAX bytes of newText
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
    /// Lines wholly in view: (h - 4) / lineHeight, at least 1 (the blanks
    /// and the frame above and below, no gap after the last line).
    int GetNbVisibleLines();
    /// Wrapped line and column of a byte offset.
    void LineOf(int offset, int* line, int* column);

    /// See the message table above.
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
    struct Editing;  ///< selection, clipboard and undo over the text
};

#endif
