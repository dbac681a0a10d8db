// CUITextEdit: the one-line text entry field.
#include <qel/ui_text.h>

#include "buttons_looks.h"
#include "core_clip.h"
#include "core_text_lines.h"
#include "text_editing.h"

#include <string.h>

using qel_ui::NextChar;

// The undo history, and whether a press on the field is being dragged.
struct CUITextEdit::Edits {
    qel_ui::EditHistory* history = nullptr;
    bool dragging = false;
    int cursor = -1;  // the insertion point as the last edit left it
    ~Edits() { qel_ui::FreeHistory(&history); }
};

namespace {

// Width of the character at i (0 without a glyph).
int CharWidth(CUITextEdit* e, int i)
{
    return QEL_GetTextWidthN(e->font, e->text + i, NextChar(e->font, e->text, e->length, i) - i);
}

// Copies at most TEXT_EDIT_MAX bytes of s (null: none) into the field, never
// half a character.
void CopyText(CUITextEdit* e, const char* s)
{
    const int n = qel_ui::FitBytes(e->font, s, TEXT_EDIT_MAX);
    if (n)
        memmove(e->text, s, (size_t)n);
    e->text[n] = 0;
    e->length = (Uint8)n;
}

// How many leading bytes are hidden so that the rest and the underscore
// fit; the end of the text stays visible. A box too narrow for the
// underscore alone shows no text.
int HiddenCount(CUITextEdit* e)
{
    QEL_Sprite* font = e->font;
    const int reserve = e->readOnly ? 0 : QEL_GetTextWidth(font, "_");
    int start = 0;
    int width = QEL_GetTextWidth(font, e->text);
    while (start < e->length && (long long)width + reserve > e->w - 4LL) {
        width -= CharWidth(e, start);
        start = NextChar(font, e->text, e->length, start);
    }
    return start;
}

// The pen offset of byte `at` from the first shown byte `start`.
int PenOffset(CUITextEdit* e, int start, int at)
{
    return at > start ? QEL_GetTextWidthN(e->font, e->text + start, at - start) : 0;
}

// The visible tail of the text, the selection behind it and the underscore.
void DrawVisibleText(CUITextEdit* e, SDL_Surface* target)
{
    QEL_Sprite* font = e->font;
    const char* text = e->text;
    const int start = HiddenCount(e);
    const int left = qel_ui::SatInt(e->x + 2LL), top = qel_ui::SatInt(e->y + 2LL);
    const int a = e->anchor < e->cursor ? e->anchor : e->cursor;
    const int z = e->anchor < e->cursor ? e->cursor : e->anchor;
    if (e->focused && z > start && a != z) {
        // The selection in the theme's highlight, behind its characters.
        const int x0 = PenOffset(e, start, a), x1 = PenOffset(e, start, z);
        QEL_FillRect(target, qel_ui::SatInt((long long)left + x0), top, x1 - x0,
                     qel_ui::LineHeight(font), e->theme->hiliteMiddle);
    }
    QEL_DisplayText(target, font, left, top, text + start);
    if (e->readOnly || !e->focused || start > e->cursor)
        return;
    QEL_DisplayText(target, font, qel_ui::SatInt((long long)left + PenOffset(e, start, e->cursor)),
                    top, "_");
}

// Puts back the bare interior, then draws the text clipped to it.
void DrawText(CUITextEdit* e, SDL_Surface* target)
{
    if (!target)
        return;
    e->textSaver.RestaurRegion(target);
    e->text[e->length] = 0;
    // Text and underscore stay inside the interior, which the next redraw
    // wipes: a box too small for them must not leave traces around it.
    qel_ui::ScopedClip inside(target, qel_ui::SatInt(e->x + 1LL), qel_ui::SatInt(e->y + 1LL),
                              qel_ui::SatInt(e->w - 2LL), qel_ui::SatInt(e->h - 2LL));
    DrawVisibleText(e, target);
}

// The character boundary of the shown text nearest to the pointer column px:
// a column on the right half of a character or past it goes after it.
int BoundaryAt(CUITextEdit* e, int px)
{
    e->text[e->length] = 0;
    int i = HiddenCount(e);
    long long left = e->x + 2LL;  // the pen origin of the text
    while (i < e->length) {
        const int cw = CharWidth(e, i);
        if (2 * (px - left) < cw)
            break;
        left += cw;
        i = NextChar(e->font, e->text, e->length, i);
    }
    return i;
}

} // namespace

CUITextEdit::CUITextEdit(int x_, int y_, int w_, int h_, CUITheme* theme_, QEL_Sprite* font_,
                         const char* text_, bool readOnly_)
    : CUIObject(x_, y_, w_, h_, theme_), readOnly(readOnly_), font(font_), cursor(0), length(0),
      homeEndClick(false)
{
    valueKind = QEL_ValueKindOf(this);  // so that a screen sees its changes
    CopyText(this, text_);
}

CUITextEdit::~CUITextEdit()
{
    delete edits_;
}

void CUITextEdit::SetText(const char* newText)
{
    CopyText(this, newText);
    cursor = anchor = length;
    if (edits_)
        qel_ui::ClearHistory(edits_->history);  // its steps were of another text
}

char* CUITextEdit::GetText()
{
    text[length] = 0;
    return text;
}

namespace {

// The field's text as the edits see it.
// An insertion point the program set itself ends the selection.
qel_ui::EditText Edit(CUITextEdit* e, int lastCursor, qel_ui::EditHistory** history)
{
    e->text[e->length] = 0;
    if (e->cursor > e->length)
        e->cursor = e->length;
    if (e->cursor != lastCursor || e->anchor > e->length)
        e->anchor = e->cursor;
    return qel_ui::EditText{e->text, e->length, TEXT_EDIT_MAX, e->cursor, e->anchor, history,
                            e->font};
}

// Stores an edit's result and redraws when anything shown changed.
void Store(CUITextEdit* e, const qel_ui::EditText& t, int* lastCursor, bool changed,
           SDL_Surface* target)
{
    changed = changed || t.cursor != e->cursor || t.anchor != e->anchor;
    e->length = (Uint8)t.length;
    e->cursor = (Uint8)t.cursor;
    e->anchor = (Uint8)t.anchor;
    *lastCursor = t.cursor;
    if (changed)
        e->SendMessage(MSG_UPDATE, 0, 0, target);
}

} // namespace

bool CUITextEdit::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    if (!edits_)
        edits_ = new Edits;
    qel_ui::EditText t = Edit(this, edits_->cursor, &edits_->history);
    int* last = &edits_->cursor;
    const bool shift = qel_ui::ShiftHeld(p2);
    switch (msg) {
    case MSG_KEY_DOWN: {
        bool changed = false;
        if (qel_ui::CtrlKey(t, p1, p2, &changed, 0)) {
            Store(this, t, last, changed, target);
            return true;
        }
        switch (p1) {
        case SDLK_BACKSPACE: changed = t.Backspace(0); break;
        case SDLK_DELETE:
            // Removes the selection, the character at the insertion point, or
            // the last one when the insertion point is at the end (which then
            // moves back).
            if (!t.HasSelection() && t.cursor == t.length && t.length > 0) {
                t.Replace(qel_ui::PrevChar(font, text, t.length, t.length), t.length, "", 0,
                          qel_ui::EDIT_BACK, 0);
                changed = true;
            } else {
                changed = t.DeleteForward(0);
            }
            break;
        case SDLK_RIGHT: t.Right(shift); break;
        case SDLK_LEFT: t.Left(shift); break;
        case SDLK_HOME:
        case SDLK_END:
            if (!homeEndClick)
                return false;
            t.MoveTo(p1 == SDLK_HOME ? 0 : t.length, shift);
            break;
        default:
            return false;  // Tab, Return and Ctrl+C, X, V stay the screen's
        }
        Store(this, t, last, changed, target);
        return true;
    }

    case MSG_MOUSE_DOWN:
        if (!homeEndClick || !IsPtOnObject(QEL_PointX(p1), QEL_PointY(p1)))
            return DefaultSendMessage(msg, p1, p2, target);
        t.MoveTo(BoundaryAt(this, QEL_PointX(p1)), false);
        edits_->dragging = true;
        Store(this, t, last, false, target);
        return true;

    case MSG_MOUSE_MOVE:
        // A drag from a press on the field selects.
        if (edits_->dragging && (p2 & SDL_BUTTON_LMASK)) {
            t.MoveTo(BoundaryAt(this, QEL_PointX(p1)), true);
            Store(this, t, last, false, target);
            return true;
        }
        edits_->dragging = false;
        return DefaultSendMessage(msg, p1, p2, target);

    case MSG_MOUSE_UP:
        edits_->dragging = false;
        return DefaultSendMessage(msg, p1, p2, target);

    case MSG_CHAR:
    case MSG_CODE_POINT: {
        if (readOnly)
            return false;
        char bytes[4];
        // MSG_CHAR's low byte is the code point (Latin-1).
        const int n = qel_ui::TypedBytes(font, msg == MSG_CHAR ? (Uint32)(p1 & 0xFF) : (Uint32)p1,
                                         bytes);
        if (t.Type(bytes, n, qel_ui::EDIT_TYPE, 0))
            Store(this, t, last, true, target);
        return true;
    }

    case MSG_COPY:
    case MSG_CUT: {
        QEL_Clipboard* clip = (QEL_Clipboard*)QEL_UnpackPointer(p1, p2);
        if (!t.Copy(clip))
            return false;
        if (msg == MSG_CUT && t.DeleteSelection(0))
            Store(this, t, last, true, target);
        return true;
    }

    case MSG_PASTE:
        if (readOnly)
            return false;
        if (t.Paste((QEL_Clipboard*)QEL_UnpackPointer(p1, p2), true, 0))
            Store(this, t, last, true, target);
        return true;

    case MSG_DRAW:
        qel_ui::DrawFace(this, target);
        textSaver.SaveRegion(target, qel_ui::SatInt(x + 1LL), qel_ui::SatInt(y + 1LL),
                             qel_ui::SatInt(w - 2LL), qel_ui::SatInt(h - 2LL));
        SendMessage(MSG_UPDATE, 0, 0, target);
        return true;

    case MSG_FOCUS:
    case MSG_UNFOCUS:
        // The redraw shows or hides the underscore and the selection.
        edits_->dragging = false;
        DefaultSendMessage(msg, 0, 0, target);
        SendMessage(MSG_UPDATE, 0, 0, target);
        return true;
    case MSG_MOUSE_ENTER:
        // The field's own hover look: highlight corners over a normal middle.
        QEL_RectShade(target, x, y, w, h, theme->hiliteFirst, theme->normalMiddle,
                      theme->hiliteLast);
        return true;

    case MSG_MOUSE_LEAVE:
        QEL_DrawFrameLook(target, theme, x, y, w, h, LOOK_RESTING);
        return true;

    case MSG_UPDATE:
        DrawText(this, target);
        return true;

    case MSG_SET_TEXT:
        SetText((const char*)QEL_UnpackPointer(p1, p2));
        SendMessage(MSG_UPDATE, 0, 0, target);
        return true;

    default:
        return DefaultSendMessage(msg, p1, p2, target);
    }
}
