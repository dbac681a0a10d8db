// CUITextBox: wrapped multi-line text with a scroll bar, read-only or edited.
#include <qel/ui_text.h>

#include "core_clip.h"
#include "core_text_lines.h"

#include <string.h>

struct CUITextBox::Lines {
    qel_ui::WrappedLines wrapped;
};

namespace {

// Left margin of the text inside the frame.
const int kTextLeft = 2;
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
      handOverEnds(false), font(font_), lineHeight(qel_ui::LineHeight(font_)), scrollBarWidth(0),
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
    size_t n = 0;
    if (newText)
        while (n < (size_t)TEXT_BOX_MAX && newText[n])
            ++n;
    if (n)
        memmove(text, newText, n);
    text[n] = 0;
    length = (int)n;
    cursor = 0;
    topLine = 0;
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
    const int n = lineHeight > 0 ? (h - 2) / lineHeight : 0;
    return n > 0 ? n : 1;
}

void CUITextBox::LineOf(int offset, int* line, int* column)
{
    const QEL_TextLine* l = lines_->wrapped.lines;
    const int n = lines_->wrapped.count;
    // The last line starting at or before the offset.
    int lo = 0, hi = n - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (l[mid].start <= offset)
            lo = mid;
        else
            hi = mid - 1;
    }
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
    const int width = TextAreaW(this) - 2 * kTextLeft;
    // A box with no room for text still wraps at one character a line.
    lines_->wrapped.Wrap(font, text, width > 0 ? width : 1);
    const int n = GetNbLines();
    const int visible = GetNbVisibleLines();
    if (!scrollBar || scrollBar->maxVal != n - 1 || scrollBar->nbVisible != visible) {
        delete scrollBar;
        scrollBar = new CUIVertScrollBar(x + w - scrollBarWidth, y, scrollBarWidth, h, theme, 0,
                                         n - 1, 0, visible, ArrowSize(scrollBarWidth, h));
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
    int i = 0;
    for (; i < l.length; ++i) {
        const int cw = QEL_GetTextWidthN(b->font, b->text + l.start + i, 1);
        if (2 * ((long long)px - left) < cw)
            break;
        left += cw;
    }
    return l.start + i;
}

// The pen column of the insertion point on its line.
int CursorColumn(CUITextBox* b, int line, int col, const QEL_TextLine* lines)
{
    if (b->GetNbLines() <= 0)
        return b->x + kTextLeft;
    return b->x + kTextLeft + QEL_GetTextWidthN(b->font, b->text + lines[line].start, col);
}

} // namespace

void CUITextBox::Redraw(SDL_Surface* target)
{
    if (!target || !theme || w <= 0 || h <= 0)
        return;
    textSaver.RestaurRegion(target);
    const QEL_TextLine* l = lines_->wrapped.lines;
    const int n = GetNbLines();
    const int areaW = TextAreaW(this);
    {
        qel_ui::ScopedClip inside(target, x + 1, y + 1, areaW - 2, h - 2);
        // Lines in view, and the one cut by the bottom edge.
        for (int i = 0; topLine + i < n && (long long)i * lineHeight < h - 2; ++i) {
            const QEL_TextLine& line = l[topLine + i];
            qel_ui::DrawTextN(target, font, x + kTextLeft, y + 1 + i * lineHeight,
                              text + line.start, line.length);
        }
        if (!readOnly && focused) {
            int line, col;
            LineOf(cursor, &line, &col);
            if (line >= topLine && line - topLine < GetNbVisibleLines())
                QEL_FillRect(target, CursorColumn(this, line, col, l),
                             y + 1 + (line - topLine) * lineHeight, 1, lineHeight,
                             theme->hiliteFirst);
        }
    }
    if (scrollBarWidth > 0) {
        barSaver.RestaurRegion(target);
        scrollBar->SendMessage(MSG_DRAW, 0, 0, target);
    }
}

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
        bool changed = false;
        switch (p1) {
        case SDLK_LEFT:
            if (cursor > 0)
                --cursor;
            break;
        case SDLK_RIGHT:
            if (cursor < length)
                ++cursor;
            break;
        case SDLK_UP:
            if (line <= 0 && handOverEnds)
                return false;
            if (line > 0)
                cursor = OffsetAt(this, l, n, line - 1, pen);
            break;
        case SDLK_DOWN:
            if (line >= n - 1 && handOverEnds)
                return false;
            if (line < n - 1)
                cursor = OffsetAt(this, l, n, line + 1, pen);
            break;
        case SDLK_PAGEUP:
            cursor = OffsetAt(this, l, n, line - visible, pen);
            break;
        case SDLK_PAGEDOWN:
            cursor = OffsetAt(this, l, n, line + visible, pen);
            break;
        case SDLK_HOME:
            if (n > 0)
                cursor = l[line].start;
            break;
        case SDLK_END:
            if (n > 0)
                cursor = l[line].start + l[line].length;
            break;
        case SDLK_BACKSPACE:
            if (cursor > 0) {
                memmove(text + cursor - 1, text + cursor, (size_t)(length - cursor + 1));
                --cursor;
                --length;
                changed = true;
            }
            break;
        case SDLK_DELETE:
            if (cursor < length) {
                memmove(text + cursor, text + cursor + 1, (size_t)(length - cursor));
                --length;
                changed = true;
            }
            break;
        case SDLK_RETURN:
            if (length < TEXT_BOX_MAX) {
                qel_ui::InsertChar(text, length++, cursor++, '\n');
                changed = true;
            }
            break;
        default:
            return false;
        }
        if (changed)
            Rewrap(target);
        FollowCursor();
        Redraw(target);
        return true;
    }

    case MSG_CHAR: {
        if (readOnly)
            return false;
        if (!qel_ui::TypeChar(text, length, TEXT_BOX_MAX, cursor, p1))
            return true;
        ++length;
        ++cursor;
        Rewrap(target);
        FollowCursor();
        Redraw(target);
        return true;
    }

    case MSG_MOUSE_DOWN:
        if (scrollBarWidth > 0 && px >= x + w - scrollBarWidth) {
            scrollBar->SendMessage(MSG_MOUSE_DOWN, p1, p2, target);
            ScrollTo(scrollBar->GetBaseVal());
        } else if (!readOnly) {
            // On a line drawn: the bottom frame below lines that fit exactly
            // counts as the last of them. The view follows, so a press on the
            // line cut by the bottom edge scrolls it into view.
            int row = lineHeight > 0 ? (py - (y + 1)) / lineHeight : 0;
            const long long drawn =
                lineHeight > 0 ? (h - 2LL + lineHeight - 1) / lineHeight : 1;
            if (row >= drawn)
                row = (int)drawn - 1;
            cursor = OffsetAt(this, l, n, topLine + (row < 0 ? 0 : row), px);
            FollowCursor();
        }
        Redraw(target);
        return true;

    case MSG_MOUSE_UP:
    case MSG_MOUSE_MOVE:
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
        if (msg == MSG_UNFOCUS)
            scrollBar->SendChildMessage(MSG_UNFOCUS, 0, 0, target);
        DefaultAreaMessage(msg, p1, p2, target);
        Redraw(target);  // shows or hides the insertion bar
        return true;

    case MSG_DRAW:
        DefaultAreaMessage(MSG_DRAW, 0, 0, target);
        if (!target || !theme || w <= 0 || h <= 0)
            return true;
        if (TextAreaW(this) > 0) {
            QEL_FillRectAlpha(target, x, y, TextAreaW(this), h, theme->faceColor);
            QEL_DrawFrameLook(target, theme, x, y, TextAreaW(this), h, LOOK_RESTING);
        }
        textSaver.SaveRegion(target, x + 1, y + 1, TextAreaW(this) - 2, h - 2);
        barSaver.SaveRegion(target, x + w - scrollBarWidth, y, scrollBarWidth, h);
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
