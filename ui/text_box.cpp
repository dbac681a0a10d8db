// CUITextBox: wrapped multi-line text with a scroll bar, read-only or edited.
#include <qel/ui_text.h>

#include "../gfx/internal.h"
#include "buttons_looks.h"
#include "core_clip.h"
#include "core_text_lines.h"
#include "text_editing.h"

#include <string.h>

// The wrapped lines, and what the message being handled changed of them, so
// that the redraw after a key press draws only the lines that changed.
struct CUITextBox::Lines {
    qel_ui::WrappedLines wrapped;
    // An edit to wrap (edited): bytes [at, at + removed) became [at, at +
    // inserted).
    bool edited = false;
    qel_ui::TextChange edit = qel_ui::TextChange();
    // The text changed since the last redraw.
    bool textEdited = false;
    // Set before a key changes the box: the redraw may then draw only what
    // changed since the view as it was (oldTop, the insertion point on line
    // oldCursorLine).
    bool partial = false;
    int oldTop = 0, oldCursorLine = 0;
    // What the last wrap changed: old lines first .. oldEnd - 1 are new lines
    // first .. newEnd - 1 (none: first == oldEnd == newEnd); barRemade, the
    // scroll bar was made anew.
    int first = 0, oldEnd = 0, newEnd = 0;
    bool barRemade = false;
    // MSG_DRAW has just saved the bare areas: nothing to put back first.
    bool fresh = false;
    // The selection before the key: its other end, and its first and last
    // lines (-1: there was none).
    int oldAnchor = 0, oldSelFirst = -1, oldSelLast = -1;
    // Undo, a drag selecting from a press on the text, and the insertion
    // point as the last edit left it (one the program set ends the selection).
    qel_ui::EditHistory* history = nullptr;
    bool dragging = false;
    int lastCursor = -1;

    ~Lines() { qel_ui::FreeHistory(&history); }
};

namespace {

// Blank pixels between the text and the frame (and the scroll bar beside
// it), and between one line's cell and the next.
const int kPad = 2, kRowGap = 2;
// Where the text starts: past the one-pixel frame and the blank.
const int kTextLeft = 1 + kPad, kTextTop = 1 + kPad;
// Lines one turn of the wheel scrolls.
const int kWheelLines = 3;

// The arrows of the scroll bar, as in the lists, but no taller than half
// the box, so that a flat box keeps them inside.
int ArrowSize(int scrollBarWidth, int h)
{
    const int a = scrollBarWidth * 4 / 5;
    return a < h / 2 ? a : h / 2 > 0 ? h / 2 : 0;
}

// The width of the text area, left of the scroll bar.
int TextAreaW(const CUITextBox* b)
{
    return b->w - b->scrollBarWidth;
}

} // namespace

CUITextBox::CUITextBox(int x_, int y_, int w_, int h_, CUITheme* theme_, QEL_Sprite* font_,
                       const char* text_, bool readOnly_, int scrollBarWidth_)
    : CUIObject(x_, y_, w_, h_, theme_), length(0), cursor(0), topLine(0), readOnly(readOnly_),
      handOverEnds(false), font(font_), lineHeight(qel_ui::LineHeight(font_) + kRowGap),
      scrollBarWidth(0),
      scrollBar(0), lines_(new Lines)
{
    valueKind = QEL_ValueKindOf(this);  // so that a screen sees its changes
    scrollBarWidth = scrollBarWidth_ < 0 ? 0 : scrollBarWidth_ > w_ ? (w_ > 0 ? w_ : 0)
                                                                     : scrollBarWidth_;
    text[0] = 0;
    SetText(text_);
}

CUITextBox::~CUITextBox()
{
    delete scrollBar;
    delete lines_;
}

void CUITextBox::SetText(const char* newText)
{
    const int n = qel_ui::FitBytes(font, newText, TEXT_BOX_MAX);
    if (n)
        memmove(text, newText, (size_t)n);
    text[n] = 0;
    length = n;
    cursor = anchor = 0;
    topLine = 0;
    qel_ui::ClearHistory(lines_->history);  // its steps were of another text
    Rewrap(0);
}

void CUITextBox::AppendLine(const char* line)
{
    const int maxTop = GetNbLines() - GetNbVisibleLines();
    const bool atEnd = topLine >= maxTop;
    int add = 0;
    if (line)
        while (add < TEXT_BOX_MAX && line[add])
            ++add;
    if (line && line[add]) {
        // Longer than the box holds: only its end stays.
        const size_t whole = strlen(line);
        line += whole - (size_t)TEXT_BOX_MAX;
        add = TEXT_BOX_MAX;
        // Never half a character: its continuation bytes go too.
        while (add > 0 && qel_ui::ReadsUtf8(font) && ((unsigned char)*line & 0xC0) == 0x80)
            ++line, --add;
    }
    // The oldest lines go until the new one fits after a '\n'.
    while (length > 0 && length + 1 + add > TEXT_BOX_MAX) {
        const char* nl = (const char*)memchr(text, '\n', (size_t)length);
        const int drop = nl ? (int)(nl - text) + 1 : length;
        memmove(text, text + drop, (size_t)(length - drop));
        length -= drop;
        cursor = cursor > drop ? cursor - drop : 0;
    }
    if (length > 0)
        text[length++] = '\n';
    if (add)
        memcpy(text + length, line, (size_t)add);
    length += add;
    text[length] = 0;
    anchor = cursor;
    qel_ui::ClearHistory(lines_->history);
    Rewrap(0);
    if (atEnd)
        ScrollTo(GetNbLines());
}

int CUITextBox::GetNbLines()
{
    return lines_->wrapped.count;
}

int CUITextBox::GetNbVisibleLines()
{
    // Whole lines between the blanks: the last one needs no gap below it.
    const int n = lineHeight > 0 ? (h - 2 * kTextTop + kRowGap) / lineHeight : 0;
    return n > 0 ? n : 1;
}

void CUITextBox::LineOf(int offset, int* line, int* column)
{
    const QEL_TextLine* l = lines_->wrapped.lines;
    const int n = lines_->wrapped.count;
    const int lo = lines_->wrapped.LineAt(offset);
    int col = 0;
    if (n > 0) {
        col = offset - l[lo].start;
        if (col > l[lo].length)
            col = l[lo].length;
        if (col < 0)
            col = 0;
    }
    *line = lo;
    *column = col;
}

void CUITextBox::Rewrap(SDL_Surface*)
{
    const int width = TextAreaW(this) - 2 * kTextLeft;  // the blank on both sides
    Lines& L = *lines_;
    // A box with no room for text still wraps at one character a line. One
    // edit is wrapped again from where it may change the lines.
    if (!L.edited || !L.wrapped.Rewrap(font, text, length, width > 0 ? width : 1, L.edit.at,
                                       L.edit.removed, L.edit.inserted, &L.first, &L.oldEnd,
                                       &L.newEnd)) {
        L.wrapped.Wrap(font, text, width > 0 ? width : 1);
        L.partial = false;  // which lines changed is not known
    }
    L.edited = false;
    const int n = GetNbLines();
    const int visible = GetNbVisibleLines();
    if (!scrollBar || scrollBar->maxVal != n - 1 || scrollBar->nbVisible != visible) {
        delete scrollBar;
        scrollBar = new CUIVertScrollBar(x + w - scrollBarWidth, y, scrollBarWidth, h, theme, 0,
                                         n - 1, 0, visible, ArrowSize(scrollBarWidth, h));
        L.barRemade = true;
    }
    ScrollTo(topLine);
}

void CUITextBox::ScrollTo(int line)
{
    const int maxTop = GetNbLines() - GetNbVisibleLines();
    if (line > maxTop)
        line = maxTop;
    if (line < 0)
        line = 0;
    topLine = line;
    scrollBar->SetBaseVal(topLine);
}

void CUITextBox::FollowCursor()
{
    int line, col;
    LineOf(cursor, &line, &col);
    if (line < topLine)
        ScrollTo(line);
    else if (line >= topLine + GetNbVisibleLines())
        ScrollTo(line - GetNbVisibleLines() + 1);
}

namespace {

// The offset on wrapped line `line` nearest the pointer column px: a column
// on the right half of a character or past it goes after it.
int OffsetAt(CUITextBox* b, const QEL_TextLine* lines, int n, int line, int px)
{
    if (n <= 0)
        return 0;
    if (line < 0)
        line = 0;
    if (line >= n)
        line = n - 1;
    const QEL_TextLine& l = lines[line];
    int left = b->x + kTextLeft;
    int i = l.start;
    const int end = l.start + l.length;
    while (i < end) {
        const int next = qel_ui::NextChar(b->font, b->text, end, i);
        const int cw = QEL_GetTextWidthN(b->font, b->text + i, next - i);
        if (2 * ((long long)px - left) < cw)
            break;
        left += cw;
        i = next;
    }
    return i;
}

// The pen column of the insertion point on its line.
int CursorColumn(CUITextBox* b, int line, int col, const QEL_TextLine* lines)
{
    if (b->GetNbLines() <= 0)
        return b->x + kTextLeft;
    return b->x + kTextLeft + QEL_GetTextWidthN(b->font, b->text + lines[line].start, col);
}

} // namespace

namespace {

// Draws the lines in view whose glyphs reach the rows [top, bottom) of the
// text area (top and bottom in lines from the first shown), then the
// insertion bar, everything held to those rows and the area.
void DrawLines(CUITextBox* b, const QEL_TextLine* l, int n, SDL_Surface* target, int top,
               int bottom, int rise)
{
    qel_ui::ScopedClip inside(target, b->x + 1, top, TextAreaW(b) - 2, bottom - top);
    // The lines wholly in view only: none is cut by the bottom edge.
    const int shown = b->GetNbVisibleLines();
    const int selA = b->anchor < b->cursor ? b->anchor : b->cursor;
    const int selZ = b->anchor < b->cursor ? b->cursor : b->anchor;
    const int barH = b->lineHeight > kRowGap ? b->lineHeight - kRowGap : 1;
    for (int i = 0; b->topLine + i < n && i < shown; ++i) {
        const int row = b->y + kTextTop + i * b->lineHeight;
        if (row + b->lineHeight <= top || row - rise >= bottom)
            continue;
        const QEL_TextLine& line = l[b->topLine + i];
        // The selected part of the line in the theme's highlight, behind it.
        const int s0 = selA > line.start ? selA : line.start;
        const int s1 = selZ < line.start + line.length ? selZ : line.start + line.length;
        if (b->focused && s0 < s1) {
            const int x0 = QEL_GetTextWidthN(b->font, b->text + line.start, s0 - line.start);
            const int x1 = x0 + QEL_GetTextWidthN(b->font, b->text + s0, s1 - s0);
            QEL_FillRect(target, b->x + kTextLeft + x0, row, x1 - x0, barH, b->theme->hiliteMiddle);
        }
        qel_ui::DrawTextN(target, b->font, b->x + kTextLeft, row, b->text + line.start,
                          line.length);
    }
    if (!b->readOnly && b->focused) {
        int line, col;
        b->LineOf(b->cursor, &line, &col);
        if (line >= b->topLine && line - b->topLine < b->GetNbVisibleLines())
            QEL_FillRect(target, CursorColumn(b, line, col, l),
                         b->y + kTextTop + (line - b->topLine) * b->lineHeight, 1, barH,
                         b->theme->hiliteFirst);
    }
}

} // namespace

void CUITextBox::Redraw(SDL_Surface* target)
{
    Lines& L = *lines_;
    const bool fresh = L.fresh, partial = L.partial;
    const bool barRemade = L.barRemade;
    L.fresh = L.partial = L.barRemade = false;
    struct Forget {  // what the key changed is drawn now, or never
        Lines& L;
        ~Forget() { L.textEdited = false; L.oldSelFirst = -1; }
    } forget{L};
    if (!target || !theme || w <= 0 || h <= 0)
        return;
    const QEL_TextLine* l = L.wrapped.lines;
    const int n = GetNbLines();
    const int areaW = TextAreaW(this);
    const SDL_Rect& saved = textSaver.savedRect;
    // After a key, with the view where it was and the bare area saved where
    // it lies now, only the lines that changed: those the edit wrapped anew
    // (all from there on when their count changed) and those of the old and
    // the new insertion point.
    if (partial && topLine == L.oldTop && textSaver.saved && lineHeight > 0 && areaW > 2 &&
        h > 2 && saved.x == x + 1 && saved.y == y + 1 && saved.w == areaW - 2 &&
        saved.h == h - 2) {
        int line, col;
        LineOf(cursor, &line, &col);
        int a = line < L.oldCursorLine ? line : L.oldCursorLine;
        int z = line > L.oldCursorLine ? line : L.oldCursorLine;
        if (L.newEnd > L.first || L.oldEnd > L.first) {
            a = L.first < a ? L.first : a;
            // When the count changed, every line from there on moved, and
            // the rows of lines gone (an edit of many lines) are wiped too.
            const int gone = L.oldEnd - L.newEnd;
            const int last = gone == 0 ? L.newEnd - 1 : gone > 0 ? n + gone - 1 : n;
            z = last > z ? last : z;
        }
        // The highlight: what lies between the old and the new insertion
        // point is drawn already; where the other end moved, or a selection
        // came or went, its lines too (the old ones as the edit moved them).
        const bool selected = anchor != cursor;
        if ((L.oldSelFirst >= 0 || selected) &&
            !(L.oldSelFirst >= 0 && selected && anchor == L.oldAnchor && !L.textEdited)) {
            auto moved = [&](int i) {
                return i < L.first ? i : i >= L.oldEnd ? i + (L.newEnd - L.oldEnd) : L.first;
            };
            if (L.oldSelFirst >= 0) {
                a = moved(L.oldSelFirst) < a ? moved(L.oldSelFirst) : a;
                z = moved(L.oldSelLast) > z ? moved(L.oldSelLast) : z;
            }
            if (selected) {
                const int f = L.wrapped.LineAt(anchor < cursor ? anchor : cursor);
                const int g = L.wrapped.LineAt(anchor < cursor ? cursor : anchor);
                a = f < a ? f : a;
                z = g > z ? g : z;
            }
        }
        const long long shown = GetNbVisibleLines();
        a = a > topLine ? a : topLine;
        z = (long long)z < topLine + shown - 1 ? z : (int)(topLine + shown - 1);
        // What was drawn, for partial display updates.
        long long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (a <= z) {
            const int rise = qel_ui::GlyphRise(font);
            long long top = y + kTextTop + (long long)(a - topLine) * lineHeight - rise;
            long long bottom = y + kTextTop + (long long)(z - topLine + 1) * lineHeight;
            top = top > y + 1 ? top : y + 1;
            bottom = bottom < y + h - 1LL ? bottom : y + h - 1LL;
            // The bare rows from the copy, then what lies on them.
            SDL_Rect from, to;
            from.x = 0;
            from.y = (Sint16)(top - saved.y);
            from.w = saved.w;
            from.h = (Uint16)(bottom - top);
            to.x = saved.x;
            to.y = (Sint16)top;
            qel_blit::Blit(textSaver.saved, &from, target, &to);
            DrawLines(this, l, n, target, (int)top, (int)bottom, rise);
            x0 = x + 1;
            x1 = x + areaW - 1LL;
            y0 = top;
            y1 = bottom;
        }
        if (scrollBarWidth > 0 && barRemade) {
            barSaver.RestaurRegion(target);
            scrollBar->SendMessage(MSG_DRAW, 0, 0, target);
            // The bar's strip, and the lines' rows beside it.
            x0 = x1 > x0 ? x0 : x + w - scrollBarWidth;
            x1 = x + w;
            y0 = y;
            y1 = y + h;
        }
        DrewOnly(x0, y0, x1 - x0, y1 - y0);
        return;
    }
    if (!fresh)
        textSaver.RestaurRegion(target);
    DrawLines(this, l, n, target, y + 1, y + h - 1, qel_ui::GlyphRise(font));
    if (scrollBarWidth > 0) {
        if (!fresh)
            barSaver.RestaurRegion(target);
        scrollBar->SendMessage(MSG_DRAW, 0, 0, target);
    }
}

// The editing of the text: the selection, the clipboard and undo.
struct CUITextBox::Editing {
    // The text as an edit works on it; an insertion point the program set
    // itself ends the selection.
    static qel_ui::EditText Edit(CUITextBox* b)
    {
        b->cursor = b->cursor < 0 ? 0 : b->cursor > b->length ? b->length : b->cursor;
        if (b->cursor != b->lines_->lastCursor || b->anchor < 0 || b->anchor > b->length)
            b->anchor = b->cursor;
        b->text[b->length] = 0;
        return qel_ui::EditText{b->text,   b->length,            TEXT_BOX_MAX, b->cursor,
                                b->anchor, &b->lines_->history, b->font};
    }
    // Keeps what an edit left.
    static void Keep(CUITextBox* b, const qel_ui::EditText& t)
    {
        b->length = t.length;
        b->cursor = t.cursor;
        b->anchor = t.anchor;
        b->lines_->lastCursor = b->cursor;
    }
    // Keeps an edit made by a key (changed: the text, as c says), wraps again
    // what it changed, follows the insertion point and redraws.
    static void Apply(CUITextBox* b, const qel_ui::EditText& t, bool changed,
                      const qel_ui::TextChange& c, SDL_Surface* target)
    {
        Lines& L = *b->lines_;
        int line, col;
        b->LineOf(b->cursor, &line, &col);
        // Only what changed is drawn again, when the view stays.
        L.partial = true;
        L.oldTop = b->topLine;
        L.oldCursorLine = line;
        L.oldAnchor = b->anchor;
        L.oldSelFirst = L.oldSelLast = -1;
        if (b->anchor != b->cursor) {
            L.oldSelFirst = L.wrapped.LineAt(b->anchor < b->cursor ? b->anchor : b->cursor);
            L.oldSelLast = L.wrapped.LineAt(b->anchor < b->cursor ? b->cursor : b->anchor);
        }
        L.first = L.oldEnd = L.newEnd = 0;
        Keep(b, t);
        if (changed) {
            L.edited = L.textEdited = true;
            L.edit = c;
            b->Rewrap(target);
        }
        b->FollowCursor();
        b->Redraw(target);
    }
    // The offset under the pointer on the line drawn there: the blank and the
    // frame below the lines count as the last of them, those above as the
    // first (above, as a drag takes them: the line before the view).
    static int OffsetUnder(CUITextBox* b, int px, int py, bool above)
    {
        const int rel = py - (b->y + kTextTop);
        int row = b->lineHeight > 0 ? (rel >= 0 ? rel / b->lineHeight : above ? -1 : 0) : 0;
        const int drawn = b->GetNbVisibleLines();
        if (row >= drawn)
            row = drawn - 1;
        return OffsetAt(b, b->lines_->wrapped.lines, b->GetNbLines(), b->topLine + row, px);
    }
};

bool CUITextBox::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    const QEL_TextLine* l = lines_->wrapped.lines;
    const int n = GetNbLines();
    const int visible = GetNbVisibleLines();
    const int px = QEL_PointX(p1), py = QEL_PointY(p1);
    switch (msg) {
    case MSG_KEY_DOWN: {
        if (readOnly) {
            const int maxTop = n - visible;
            switch (p1) {
            case SDLK_UP:
                if (topLine <= 0 && handOverEnds)
                    return false;
                ScrollTo(topLine - 1);
                break;
            case SDLK_DOWN:
                if (topLine >= maxTop && handOverEnds)
                    return false;
                ScrollTo(topLine + 1);
                break;
            case SDLK_PAGEUP: ScrollTo(topLine - visible); break;
            case SDLK_PAGEDOWN: ScrollTo(topLine + visible); break;
            case SDLK_HOME: ScrollTo(0); break;
            case SDLK_END: ScrollTo(n); break;
            default: return false;
            }
            Redraw(target);
            return true;
        }
        int line, col;
        LineOf(cursor, &line, &col);
        const int pen = CursorColumn(this, line, col, l);
        qel_ui::EditText t = Editing::Edit(this);
        const bool shift = qel_ui::ShiftHeld(p2);
        bool changed = false;
        qel_ui::TextChange c = qel_ui::TextChange();
        if (!qel_ui::CtrlKey(t, p1, p2, &changed, &c)) {
            switch (p1) {
            case SDLK_LEFT: t.Left(shift); break;
            case SDLK_RIGHT: t.Right(shift); break;
            case SDLK_UP:
                if (line <= 0 && handOverEnds)
                    return false;
                t.MoveTo(line > 0 ? OffsetAt(this, l, n, line - 1, pen) : cursor, shift);
                break;
            case SDLK_DOWN:
                if (line >= n - 1 && handOverEnds)
                    return false;
                t.MoveTo(line < n - 1 ? OffsetAt(this, l, n, line + 1, pen) : cursor, shift);
                break;
            case SDLK_PAGEUP: t.MoveTo(OffsetAt(this, l, n, line - visible, pen), shift); break;
            case SDLK_PAGEDOWN: t.MoveTo(OffsetAt(this, l, n, line + visible, pen), shift); break;
            case SDLK_HOME: t.MoveTo(n > 0 ? l[line].start : cursor, shift); break;
            case SDLK_END:
                t.MoveTo(n > 0 ? l[line].start + l[line].length : cursor, shift);
                break;
            case SDLK_BACKSPACE: changed = t.Backspace(&c); break;
            case SDLK_DELETE: changed = t.DeleteForward(&c); break;
            case SDLK_RETURN: changed = t.Type("\n", 1, qel_ui::EDIT_OTHER, &c); break;
            default: return false;  // Tab, Escape and Ctrl+C, X, V stay the screen's
            }
        }
        Editing::Apply(this, t, changed, c, target);
        return true;
    }

    case MSG_CHAR:
    case MSG_CODE_POINT: {
        if (readOnly)
            return false;
        char bytes[4];
        // MSG_CHAR's low byte is the code point (Latin-1).
        const int k = qel_ui::TypedBytes(font, msg == MSG_CHAR ? (Uint32)(p1 & 0xFF) : (Uint32)p1,
                                         bytes);
        qel_ui::EditText t = Editing::Edit(this);
        qel_ui::TextChange c;
        if (t.Type(bytes, k, qel_ui::EDIT_TYPE, &c))
            Editing::Apply(this, t, true, c, target);
        return true;
    }

    case MSG_COPY:
    case MSG_CUT: {
        QEL_Clipboard* clip = (QEL_Clipboard*)QEL_UnpackPointer(p1, p2);
        if (readOnly)  // a log or a help text is copied whole
            return msg == MSG_COPY && clip && length > 0 && clip->SetText(text, length);
        qel_ui::EditText t = Editing::Edit(this);
        if (!t.Copy(clip))
            return false;
        qel_ui::TextChange c;
        if (msg == MSG_CUT && t.DeleteSelection(&c))
            Editing::Apply(this, t, true, c, target);
        return true;
    }

    case MSG_PASTE: {
        if (readOnly)
            return false;
        qel_ui::EditText t = Editing::Edit(this);
        qel_ui::TextChange c;
        if (t.Paste((QEL_Clipboard*)QEL_UnpackPointer(p1, p2), false, &c))
            Editing::Apply(this, t, true, c, target);
        return true;
    }

    case MSG_MOUSE_DOWN:
        lines_->dragging = false;
        if (scrollBarWidth > 0 && px >= x + w - scrollBarWidth) {
            scrollBar->SendMessage(MSG_MOUSE_DOWN, p1, p2, target);
            ScrollTo(scrollBar->GetBaseVal());
        } else if (!readOnly) {
            qel_ui::EditText t = Editing::Edit(this);
            t.MoveTo(Editing::OffsetUnder(this, px, py, false), false);
            Editing::Keep(this, t);
            lines_->dragging = true;
            FollowCursor();
        }
        Redraw(target);
        return true;

    case MSG_MOUSE_UP:
    case MSG_MOUSE_MOVE:
        if (lines_->dragging && msg == MSG_MOUSE_MOVE && (p2 & SDL_BUTTON_LMASK)) {
            // A drag from a press on the text selects; the view follows it.
            qel_ui::EditText t = Editing::Edit(this);
            t.MoveTo(Editing::OffsetUnder(this, px, py, true), true);
            Editing::Keep(this, t);
            FollowCursor();
            Redraw(target);
            return true;
        }
        lines_->dragging = false;
        if (!scrollBar->SendMessage(msg, p1, p2, target))
            return false;
        ScrollTo(scrollBar->GetBaseVal());
        Redraw(target);
        return true;

    case MSG_MOUSE_WHEEL:
        ScrollTo(topLine + (p2 < 0 ? -kWheelLines : kWheelLines));
        Redraw(target);
        return true;

    case MSG_MOUSE_ENTER:
    case MSG_MOUSE_LEAVE:
        if (TextAreaW(this) > 0 && h > 0)
            QEL_DrawFrameLook(target, theme, x, y, TextAreaW(this), h,
                              msg == MSG_MOUSE_ENTER ? LOOK_HOVERED : LOOK_RESTING);
        return true;

    case MSG_FOCUS:
    case MSG_UNFOCUS:
        lines_->dragging = false;
        if (msg == MSG_UNFOCUS)
            scrollBar->SendChildMessage(MSG_UNFOCUS, 0, 0, target);
        DefaultAreaMessage(msg, p1, p2, target);
        Redraw(target);  // shows or hides the insertion bar
        return true;

    case MSG_DRAW:
        DefaultAreaMessage(MSG_DRAW, 0, 0, target);
        if (!target || !theme || w <= 0 || h <= 0)
            return true;
        // The face, its inside saved on the way; the text is drawn on the
        // areas just saved, with nothing to put back first.
        if (TextAreaW(this) > 0)
            qel_ui::FramedFace(target, theme, x, y, TextAreaW(this), h, LOOK_RESTING,
                               &textSaver);
        else
            textSaver.SaveRegion(target, x + 1, y + 1, TextAreaW(this) - 2, h - 2);
        barSaver.SaveRegion(target, x + w - scrollBarWidth, y, scrollBarWidth, h);
        lines_->fresh = true;
        Redraw(target);
        return true;

    case MSG_UPDATE:
        Redraw(target);
        return true;

    case MSG_SET_TEXT:
        SetText((const char*)QEL_UnpackPointer(p1, p2));
        Redraw(target);
        return true;

    default:
        return DefaultAreaMessage(msg, p1, p2, target);
    }
}
