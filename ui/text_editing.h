// Private to the library: the editing the text edit and the text box share.
// Whole characters as the font reads them (UTF-8 with a code point table, a
// byte each without), what typing and pasting may put in, the selection,
// and the history that undo and redo walk.
#ifndef QEL_UI_TEXT_EDITING_H
#define QEL_UI_TEXT_EDITING_H

#include <qel/ui_text.h>

namespace qel_ui {

// True when the font reads text as UTF-8 (it carries a code point table).
inline bool ReadsUtf8(const QEL_Sprite* font)
{
    return font && font->glyphIndex;
}

// The character boundary after the one at `at` (< n) of text[0, n), and the
// one before `at` (> 0), as the font reads the text.
int NextChar(const QEL_Sprite* font, const char* text, int n, int at);
int PrevChar(const QEL_Sprite* font, const char* text, int n, int at);

// Writes the bytes that typing code point cp puts in a text of the font and
// returns their count: its UTF-8 for a printable code point (no control
// character, DEL, C1 control, surrogate or noncharacter) with a table, the
// byte itself for printable ASCII without one; 0 for anything else.
int TypedBytes(const QEL_Sprite* font, Uint32 cp, char out[4]);

// The longest start of the NUL-terminated s, at most max bytes, that ends on
// a character boundary as the font reads it.
int FitBytes(const QEL_Sprite* font, const char* s, int max);

// Copies into out (room bytes) what a widget takes of pasted text src[0, n):
// each character as typing would take it, a tab as a space, "\r\n" and '\r'
// as '\n'; with oneLine, the text ends at the first line end. Stops before a
// character that does not fit whole. Returns the bytes written.
int FilterPasted(const QEL_Sprite* font, const char* src, int n, bool oneLine, char* out,
                 int room);

// What an edit changed: bytes [at, at + removed) of the old text became
// [at, at + inserted) of the new one.
struct TextChange {
    int at, removed, inserted;
};

// Kinds of edit, for grouping the steps of undo: typed characters in a row
// are one step, as are Backspaces in a row and Deletes in a row; any other
// edit is a step of its own.
enum EditKind { EDIT_TYPE, EDIT_BACK, EDIT_DELETE, EDIT_OTHER };

// Steps undo keeps; the oldest go first.
const int kUndoSteps = 100;

class EditHistory;

// A widget's text while an edit works on it: a buffer of max bytes and a
// NUL, the insertion point and the other end of the selection (equal: none).
struct EditText {
    char* text;
    int length, max, cursor, anchor;
    EditHistory** history;  // made on the first edit; null: no undo
    QEL_Sprite* font;

    int SelStart() const { return cursor < anchor ? cursor : anchor; }
    int SelEnd() const { return cursor < anchor ? anchor : cursor; }
    bool HasSelection() const { return cursor != anchor; }

    // Replaces [from, to) with ins[0, n), which the caller made sure fits,
    // records it for undo as kind and puts the insertion point after it.
    void Replace(int from, int to, const char* ins, int n, EditKind kind, TextChange* change);
    // Types the bytes in place of the selection; false, nothing changed,
    // when they do not fit.
    bool Type(const char* bytes, int n, EditKind kind, TextChange* change);
    // Removes the selection; false without one.
    bool DeleteSelection(TextChange* change);
    // Backspace and Delete: the selection, else the character before or
    // after the insertion point. False when nothing was removed.
    bool Backspace(TextChange* change);
    bool DeleteForward(TextChange* change);
    // Puts the insertion point at `to`; extend keeps the other end of the
    // selection where it is, else the selection goes.
    void MoveTo(int to, bool extend);
    // Left and Right: with a selection and no extend, to its start or end.
    void Left(bool extend);
    void Right(bool extend);
    void SelectAll();
    // The selection into the clipboard; false without one.
    bool Copy(QEL_Clipboard* clip);
    // What the clipboard holds, filtered (oneLine: a one-line field), in
    // place of the selection. False when nothing changed.
    bool Paste(QEL_Clipboard* clip, bool oneLine, TextChange* change);
    // Undo and redo of the last step; false when there is none.
    bool Undo(TextChange* change);
    bool Redo(TextChange* change);
    // The next edit starts a new step (the insertion point moved).
    void CloseStep();
};

// Ends and frees a history, and forgets every step of one.
void FreeHistory(EditHistory** history);
void ClearHistory(EditHistory* history);

// What the modifiers of a key (MSG_KEY_DOWN's p2) ask for.
inline bool ShiftHeld(int mods)
{
    return (mods & KMOD_SHIFT) != 0;
}
// Ctrl without Alt (AltGr on some systems is Ctrl and Alt, and types).
inline bool CtrlHeld(int mods)
{
    return (mods & KMOD_CTRL) && !(mods & KMOD_ALT);
}

// The keys both widgets take with Ctrl: A selects all, Z undoes (with Shift
// redoes), Y redoes. True when the key was one of them; *change tells what
// the text did (changed false: nothing).
bool CtrlKey(EditText& t, int sym, int mods, bool* changed, TextChange* change);

// True for Ctrl+C, Ctrl+X and Ctrl+V, which the screen turns into
// MSG_COPY, MSG_CUT and MSG_PASTE when the widget leaves them.
bool ClipboardKey(int sym, int mods);

} // namespace qel_ui

#endif
