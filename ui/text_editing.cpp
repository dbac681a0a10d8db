// The editing shared by the text edit and the text box: characters, typing,
// pasting, the selection and the undo history.
#include "text_editing.h"

#include "../util/internal.h"

#include <stdlib.h>
#include <string.h>

namespace qel_ui {

int NextChar(const QEL_Sprite* font, const char* text, int n, int at)
{
    return ReadsUtf8(font) ? qel_utf8::Next(text, n, at) : at + 1;
}

int PrevChar(const QEL_Sprite* font, const char* text, int n, int at)
{
    return ReadsUtf8(font) ? qel_utf8::Prev(text, n, at) : at - 1;
}

int TypedBytes(const QEL_Sprite* font, Uint32 cp, char out[4])
{
    if (cp < 32 || cp == 127)
        return 0;
    // Without a table a character is one byte, so only 32 to 126 gets through and the cast to char
    // loses nothing.
    if (!ReadsUtf8(font)) {
        if (cp > 126)
            return 0;
        out[0] = (char)cp;
        return 1;
    }
    // C1 controls and the noncharacters are never typed in.
    if ((cp >= 0x80 && cp < 0xA0) || (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE)
        return 0;
    return qel_utf8::Encode(cp, out);
}

int FitBytes(const QEL_Sprite* font, const char* s, int max)
{
    int n = 0;
    if (!s)
        return 0;
    // Stops at the NUL or at max, whichever comes first; a non-NUL s[n] afterwards means that the
    // text was cut.
    while (n < max && s[n])
        ++n;
    if (!ReadsUtf8(font) || !s[n])
        return n;
    // Cut short: back to the start of the character the cut fell in, unless
    // it ends right there.
    int end = 0;
    while (end < n) {
        // The length given reaches past the cut, so a character lying across it is measured whole.
        // With n = 5 and a two-byte character at 4, next is 6, so the result stays 4.
        const int next = qel_utf8::Next(s, n + qel_utf8::kMaxBytes, end);
        if (next > n)
            break;
        end = next;
    }
    return end;
}

int FilterPasted(const QEL_Sprite* font, const char* src, int n, bool oneLine, char* out,
                 int room)
{
    int put = 0;
    // A NUL ends the text even before n bytes are read.
    for (int i = 0; i < n && src[i];) {
        const int next = ReadsUtf8(font) ? qel_utf8::Next(src, n, i) : i + 1;
        Uint32 cp = (unsigned char)src[i];
        if (ReadsUtf8(font))
            qel_utf8::Decode(src + i, n - i, &cp);
        char bytes[4];
        int len;
        if (cp == '\r' || cp == '\n') {
            if (oneLine)
                break;
            if (cp == '\r' && next < n && src[next] == '\n') {
                i = next;
                continue;  // the '\n' of "\r\n" stands for both
            }
            bytes[0] = '\n';
            len = 1;
        } else if (cp == '\t') {
            bytes[0] = ' ';
            len = 1;
        } else {
            // Characters that may not be typed get length 0: they are dropped, and the loop goes
            // on with the next one.
            len = cp == qel_utf8::kInvalid ? 0 : TypedBytes(font, cp, bytes);
        }
        // A negative room ends the loop at the first character that gets here, since even 0 bytes
        // exceed it.
        if (put + len > room)
            break;
        memcpy(out + put, bytes, (size_t)len);
        put += len;
        i = next;
    }
    return put;
}

// ---- History ---------------------------------------------------------------

class EditHistory {
public:
    // One step: bytes [at, at + removed) of the text before became
    // [at, at + inserted) after; bytes holds the removed bytes, then the
    // inserted ones. cursor and anchor: the selection before.
    struct Step {
        int at, removed, inserted, cursor, anchor;
        EditKind kind;
        // Owned by the ring: allocated in Record, grown in Merge, freed when the step is dropped
        // or the history cleared.
        char* bytes;
    };
    Step ring[kUndoSteps];  // step i is ring[(first + i) % kUndoSteps]
    int first = 0;
    int count = 0;  // steps recorded
    int done = 0;   // steps in effect: those after are redone
    bool open = false;  // the last step may take the next edit of its kind

    Step& At(int i) { return ring[(first + i) % kUndoSteps]; }
    ~EditHistory() { Clear(); }
    void Clear()
    {
        for (int i = 0; i < count; ++i)
            free(At(i).bytes);
        // The freed pointers stay in the ring; the count of 0 is what keeps At from being used on
        // them.
        first = count = done = 0;
        open = false;
    }
    // Records an edit of text (before it is made); false when memory runs out.
    bool Record(const char* text, int at, int removed, const char* ins, int inserted, int cursor,
                int anchor, EditKind kind);

private:
    bool Merge(const char* text, int at, int removed, const char* ins, int inserted,
               EditKind kind);
};

bool EditHistory::Merge(const char* text, int at, int removed, const char* ins, int inserted,
                        EditKind kind)
{
    // Merging while undone steps remain would leave them to be redone on a text they no longer
    // match, so the last step must also be the last one in effect.
    if (!open || done == 0 || done != count || kind == EDIT_OTHER)
        return false;
    Step& s = At(done - 1);
    if (s.kind != kind)
        return false;
    const int total = s.removed + s.inserted;
    if (kind == EDIT_TYPE) {
        // Typing has to go on exactly where the step's insertion ends: a step at 3 with 2 bytes
        // inserted takes only an edit at 5. The step itself may have replaced a selection, but the
        // edit joining it may not.
        if (removed || at != s.at + s.inserted)
            return false;
        char* grown = (char*)realloc(s.bytes, (size_t)(total + inserted));
        // A failed realloc leaves the old block valid and the step untouched, so Record can still
        // try a separate step.
        if (!grown)
            return false;
        memcpy(grown + total, ins, (size_t)inserted);
        s.bytes = grown;
        s.inserted += inserted;
        return true;
    }
    // Backspace takes bytes before the step's, Delete after them.
    if (inserted || s.inserted || (kind == EDIT_BACK ? at + removed != s.at : at != s.at))
        return false;
    // Only pure removals get here, so total equals s.removed.
    char* grown = (char*)realloc(s.bytes, (size_t)(total + removed));
    if (!grown)
        return false;
    if (kind == EDIT_BACK) {
        // Earlier text goes in front, which keeps the bytes in text order for Undo. Backspacing
        // "c" and then "b" from "abc" turns "c" into "bc" and moves the step from 2 to 1.
        memmove(grown + removed, grown, (size_t)total);
        memcpy(grown, text + at, (size_t)removed);
        s.at = at;
    } else {
        memcpy(grown + total, text + at, (size_t)removed);
    }
    s.bytes = grown;
    s.removed += removed;
    return true;
}

// Must run before the text is spliced, because the removed bytes are copied out of it here.
bool EditHistory::Record(const char* text, int at, int removed, const char* ins, int inserted,
                         int cursor, int anchor, EditKind kind)
{
    if (Merge(text, at, removed, ins, inserted, kind))
        return true;
    // A new step: what was undone can no longer be redone.
    for (int i = done; i < count; ++i)
        free(At(i).bytes);
    count = done;
    if (count == kUndoSteps) {  // the oldest goes
        free(At(0).bytes);
        // The freed slot becomes the next one to fill: with first 0 and 100 steps, first turns 1,
        // count 99, and At(99) is ring[0] again.
        first = (first + 1) % kUndoSteps;
        --count;
    }
    // The extra byte keeps the size above zero, so a null result can only mean failure.
    char* bytes = (char*)malloc((size_t)(removed + inserted) + 1);
    if (!bytes)
        return false;
    memcpy(bytes, text + at, (size_t)removed);
    memcpy(bytes + removed, ins, (size_t)inserted);
    At(count) = Step{at, removed, inserted, cursor, anchor, kind, bytes};
    done = ++count;
    open = kind != EDIT_OTHER;
    return true;
}

void FreeHistory(EditHistory** history)
{
    // The destructor frees the steps' bytes. The pointer is then cleared, so a later Replace would
    // start a new history.
    delete *history;
    *history = 0;
}

void ClearHistory(EditHistory* history)
{
    if (history)
        history->Clear();
}

// ---- Edits -----------------------------------------------------------------

namespace {

// Puts ins[0, n) in place of text[from, to) (the NUL moves along).
void Splice(EditText& t, int from, int to, const char* ins, int n)
{
    // The tail moves first, with its NUL, and may overlap its old place. Putting "xy" over the "b"
    // of "abcd" moves "cd" from 2 to 3, and the length becomes 4 + 2 - 1 = 5.
    memmove(t.text + from + n, t.text + to, (size_t)(t.length - to + 1));
    if (n)
        memcpy(t.text + from, ins, (size_t)n);
    t.length += n - (to - from);
}

void Report(TextChange* change, int at, int removed, int inserted)
{
    if (change)
        *change = TextChange{at, removed, inserted};
}

} // namespace

void EditText::Replace(int from, int to, const char* ins, int n, EditKind kind,
                       TextChange* change)
{
    // A null history means no undo at all, while a null *history means that no edit has been
    // recorded yet.
    if (history) {
        if (!*history)
            *history = new EditHistory;
        // An edit that cannot be recorded makes the steps before it wrong.
        if (!(*history)->Record(text, from, to - from, ins, n, cursor, anchor, kind))
            (*history)->Clear();
    }
    Splice(*this, from, to, ins, n);
    cursor = anchor = from + n;
    Report(change, from, to - from, n);
}

bool EditText::Type(const char* bytes, int n, EditKind kind, TextChange* change)
{
    const int from = SelStart(), to = SelEnd();
    // The selection's bytes count as free, since they go. With max 10, length 10 and 2 selected, 2
    // bytes fit and 3 are refused. A character that yields no bytes leaves the selection alone.
    if (n <= 0 || length - (to - from) + n > max)
        return false;
    Replace(from, to, bytes, n, kind, change);
    return true;
}

bool EditText::DeleteSelection(TextChange* change)
{
    if (!HasSelection())
        return false;
    Replace(SelStart(), SelEnd(), "", 0, EDIT_OTHER, change);
    return true;
}

bool EditText::Backspace(TextChange* change)
{
    if (DeleteSelection(change))
        return true;
    if (cursor <= 0)
        return false;
    // The step stays open after this, so the next Backspace can join it; MoveTo would close it.
    Replace(PrevChar(font, text, length, cursor), cursor, "", 0, EDIT_BACK, change);
    return true;
}

bool EditText::DeleteForward(TextChange* change)
{
    if (DeleteSelection(change))
        return true;
    if (cursor >= length)
        return false;
    Replace(cursor, NextChar(font, text, length, cursor), "", 0, EDIT_DELETE, change);
    return true;
}

void EditText::CloseStep()
{
    if (history && *history)
        (*history)->open = false;
}

void EditText::MoveTo(int to, bool extend)
{
    // Only the range is enforced here: `to` has to be a character boundary already.
    cursor = to < 0 ? 0 : to > length ? length : to;
    if (!extend)
        anchor = cursor;
    CloseStep();
}

void EditText::Left(bool extend)
{
    if (HasSelection() && !extend)
        MoveTo(SelStart(), false);
    else
        MoveTo(cursor > 0 ? PrevChar(font, text, length, cursor) : 0, extend);
}

void EditText::Right(bool extend)
{
    if (HasSelection() && !extend)
        MoveTo(SelEnd(), false);
    else
        MoveTo(cursor < length ? NextChar(font, text, length, cursor) : length, extend);
}

void EditText::SelectAll()
{
    // In an empty text both ends are 0, which counts as no selection.
    anchor = 0;
    cursor = length;
    CloseStep();
}

bool EditText::Copy(QEL_Clipboard* clip)
{
    if (!clip || !HasSelection())
        return false;
    return clip->SetText(text + SelStart(), SelEnd() - SelStart());
}

bool EditText::Paste(QEL_Clipboard* clip, bool oneLine, TextChange* change)
{
    if (!clip)
        return false;
    int n = 0;
    const char* src = clip->GetText(&n);
    // What fits once the selection is gone.
    const int room = max - (length - (SelEnd() - SelStart()));
    char* bytes = (char*)malloc((size_t)(room > 0 ? room : 0) + 1);
    if (!bytes)
        return false;
    const int put = FilterPasted(font, src, n, oneLine, bytes, room);
    bool done = false;
    // With nothing usable to paste, an existing selection is still removed.
    if (put > 0 || HasSelection()) {
        Replace(SelStart(), SelEnd(), bytes, put, EDIT_OTHER, change);
        done = true;
    }
    free(bytes);
    return done;
}

bool EditText::Undo(TextChange* change)
{
    EditHistory* h = history ? *history : 0;
    if (!h || h->done == 0)
        return false;
    // Steps below done are in effect, so the one to undo is at done - 1; it stays in the ring for
    // Redo. If "xy" replaced "b" at 1, bytes is "bxy": Undo puts "b" over [1, 3), and Redo puts
    // "xy", found after the removed byte, over [1, 2).
    const EditHistory::Step& s = h->At(--h->done);
    Splice(*this, s.at, s.at + s.inserted, s.bytes, s.removed);
    cursor = s.cursor;
    anchor = s.anchor;
    // Typing after an undo must not grow a step recorded earlier.
    h->open = false;
    Report(change, s.at, s.inserted, s.removed);
    return true;
}

bool EditText::Redo(TextChange* change)
{
    EditHistory* h = history ? *history : 0;
    if (!h || h->done == h->count)
        return false;
    const EditHistory::Step& s = h->At(h->done++);
    Splice(*this, s.at, s.at + s.removed, s.bytes + s.removed, s.inserted);
    cursor = anchor = s.at + s.inserted;
    h->open = false;
    Report(change, s.at, s.removed, s.inserted);
    return true;
}

bool CtrlKey(EditText& t, int sym, int mods, bool* changed, TextChange* change)
{
    *changed = false;
    if (!CtrlHeld(mods))
        return false;
    switch (sym) {
    // changed stays false because the text is the same; the caller finds the new selection by
    // comparing cursor and anchor.
    case SDLK_a: t.SelectAll(); return true;
    // The key counts as taken even when there is nothing to undo or redo.
    case SDLK_z: *changed = ShiftHeld(mods) ? t.Redo(change) : t.Undo(change); return true;
    case SDLK_y: *changed = t.Redo(change); return true;
    default: return false;
    }
}

bool ClipboardKey(int sym, int mods)
{
    return CtrlHeld(mods) && (sym == SDLK_c || sym == SDLK_x || sym == SDLK_v);
}

} // namespace qel_ui
