// CUITextEdit: the one-line text entry field.
#include <qel/ui_text.h>

#include "buttons_looks.h"
#include "core_clip.h"
#include "core_text_lines.h"

#include <string.h>

namespace {

// Width of one character in the font (0 without a glyph).
int CharWidth(QEL_Sprite* font, char c)
{
    const char one[2] = {c, 0};
    return QEL_GetTextWidth(font, one);
}

// Copies at most TEXT_EDIT_MAX characters of s (null: none) into the field.
void CopyText(CUITextEdit* e, const char* s)
{
    size_t n = 0;
    if (s)
        while (n < (size_t)TEXT_EDIT_MAX && s[n])
            ++n;
    if (n)
        memmove(e->text, s, n);
    e->text[n] = 0;
    e->length = (Uint8)n;
}

// How many leading characters are hidden so that the rest and the underscore
// fit; the end of the text stays visible. A box too narrow for the
// underscore alone shows no text.
int HiddenCount(CUITextEdit* e)
{
    QEL_Sprite* font = e->font;
    const char* text = e->text;
    const int reserve = e->readOnly ? 0 : QEL_GetTextWidth(font, "_");
    int start = 0;
    int width = QEL_GetTextWidth(font, text);
    while (start < e->length && (long long)width + reserve > e->w - 4LL)
        width -= CharWidth(font, text[start++]);
    return start;
}

// The visible tail of the text and the underscore.
void DrawVisibleText(CUITextEdit* e, SDL_Surface* target)
{
    QEL_Sprite* font = e->font;
    const char* text = e->text;
    const int start = HiddenCount(e);
    const int left = qel_ui::SatInt(e->x + 2LL), top = qel_ui::SatInt(e->y + 2LL);
    QEL_DisplayText(target, font, left, top, text + start);
    if (e->readOnly || !e->focused || start > e->cursor)
        return;
    int before = 0;
    for (int i = start; i < e->cursor; ++i)
        before += CharWidth(font, text[i]);
    QEL_DisplayText(target, font, qel_ui::SatInt((long long)left + before), top, "_");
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
    for (; i < e->length; ++i) {
        const int cw = CharWidth(e->font, e->text[i]);
        if (2 * (px - left) < cw)
            break;
        left += cw;
    }
    return i;
}

// Moves the insertion point, redrawing when it changed.
void PlaceCursor(CUITextEdit* e, int at, SDL_Surface* target)
{
    if (at == e->cursor)
        return;
    e->cursor = (Uint8)at;
    e->SendMessage(MSG_UPDATE, 0, 0, target);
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

void CUITextEdit::SetText(const char* newText)
{
    CopyText(this, newText);
    cursor = length;
}

char* CUITextEdit::GetText()
{
    text[length] = 0;
    return text;
}

bool CUITextEdit::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    switch (msg) {
    case MSG_KEY_DOWN:
        switch (p1) {
        case SDLK_BACKSPACE:
            if (cursor > 0) {
                memmove(text + cursor - 1, text + cursor, length - cursor);
                --cursor;
                --length;
                text[length] = 0;
                SendMessage(MSG_UPDATE, 0, 0, target);
            }
            return true;
        case SDLK_DELETE:
            // Removes the character at the insertion point, or the last one
            // when the insertion point is at the end (which then moves back).
            if (length > 0) {
                if (cursor < length)
                    memmove(text + cursor, text + cursor + 1, length - cursor - 1);
                --length;
                text[length] = 0;
                if (cursor > length)
                    cursor = length;
                SendMessage(MSG_UPDATE, 0, 0, target);
            }
            return true;
        case SDLK_RIGHT:
            if (cursor < length) {
                ++cursor;
                SendMessage(MSG_UPDATE, 0, 0, target);
            }
            return true;
        case SDLK_LEFT:
            if (cursor > 0) {
                --cursor;
                SendMessage(MSG_UPDATE, 0, 0, target);
            }
            return true;
        case SDLK_HOME:
        case SDLK_END:
            if (!homeEndClick)
                return false;
            PlaceCursor(this, p1 == SDLK_HOME ? 0 : length, target);
            return true;
        default:
            return false;  // Tab and Return stay the screen's
        }

    case MSG_MOUSE_DOWN:
        if (!homeEndClick || !IsPtOnObject(QEL_PointX(p1), QEL_PointY(p1)))
            return DefaultSendMessage(msg, p1, p2, target);
        PlaceCursor(this, BoundaryAt(this, QEL_PointX(p1)), target);
        return true;

    case MSG_CHAR: {
        if (readOnly)
            return false;
        text[length] = 0;  // the NUL that TypeChar moves on
        if (!qel_ui::TypeChar(text, length, TEXT_EDIT_MAX, cursor, p1))
            return true;
        ++cursor;
        ++length;
        SendMessage(MSG_UPDATE, 0, 0, target);
        return true;
    }

    case MSG_DRAW:
        qel_ui::DrawFace(this, target);
        textSaver.SaveRegion(target, qel_ui::SatInt(x + 1LL), qel_ui::SatInt(y + 1LL),
                             qel_ui::SatInt(w - 2LL), qel_ui::SatInt(h - 2LL));
        SendMessage(MSG_UPDATE, 0, 0, target);
        return true;

    case MSG_FOCUS:
    case MSG_UNFOCUS:
        // The redraw shows or hides the underscore.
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
