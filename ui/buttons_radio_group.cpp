// CUIRadioGroup: exclusive options in a column or a row.
#include <qel/ui_buttons.h>

#include "buttons_looks.h"
#include "core_clip.h"
#include "core_text_lines.h"

namespace {

// Gap between a mark and its caption.
const int kCaptionGap = 4;

// A rectangle given along the group and across it, turned back onto the
// surface: along is y for a column and x for a row.
SDL_Rect Turn(bool column, int along0, int alongLen, int across0, int acrossLen)
{
    SDL_Rect r;
    if (column) {
        r.x = (Sint16)across0;
        r.y = (Sint16)along0;
        r.w = (Uint16)acrossLen;
        r.h = (Uint16)alongLen;
    } else {
        r.x = (Sint16)along0;
        r.y = (Sint16)across0;
        r.w = (Uint16)alongLen;
        r.h = (Uint16)acrossLen;
    }
    return r;
}

struct Cell {
    int x, y, w, h;
};

// Option i's cell: the i-th of count equal parts along the group.
Cell CellOf(const CUIRadioGroup* g, int i)
{
    const int along0 = g->column ? g->y : g->x, len = g->column ? g->h : g->w;
    const int across0 = g->column ? g->x : g->y, across = g->column ? g->w : g->h;
    const int a0 = (int)((long long)len * i / g->count);
    const int a1 = (int)((long long)len * (i + 1) / g->count);
    const SDL_Rect r = Turn(g->column, along0 + a0, a1 - a0, across0, across);
    Cell c = {r.x, r.y, r.w, r.h};
    return c;
}

// The option whose cell holds the point, or -1.
int OptionAt(const CUIRadioGroup* g, int px, int py)
{
    const long long along = g->column ? (long long)py - g->y : (long long)px - g->x;
    const long long len = g->column ? g->h : g->w;
    if (g->count <= 0 || len <= 0 || along < 0 || along >= len)
        return -1;
    return (int)(along * g->count / len);
}

// Fills the round shape inscribed in the side x side square at (x, y): the
// pixels whose centres lie within the circle, row by row.
void FillDisc(SDL_Surface* s, int x, int y, int side, QEL_RGBA c)
{
    for (int j = 0; j < side; ++j) {
        const long long dy = 2LL * j + 1 - side;
        int i = 0;
        while (i < side && (2LL * i + 1 - side) * (2LL * i + 1 - side) + dy * dy >
                               (long long)side * side)
            ++i;
        if (i < side - i)
            QEL_FillRect(s, x + i, y + j, side - 2 * i, 1, c);
    }
}

// Side of the marks: the smaller extent of a cell.
int MarkSide(const Cell& c)
{
    return c.w < c.h ? c.w : c.h;
}

void DrawMark(CUIRadioGroup* g, int i, SDL_Surface* s)
{
    const Cell c = CellOf(g, i);
    const int side = MarkSide(c);
    if (side <= 0)
        return;
    const int my = c.y + (c.h - side) / 2;
    FillDisc(s, c.x, my, side, g->theme->normalFirst);
    if (side > 2)
        FillDisc(s, c.x + 1, my + 1, side - 2, g->theme->faceColor);
    const int dot = side / 2;
    if (i == g->selected && dot > 0)
        FillDisc(s, c.x + (side - dot) / 2, my + (side - dot) / 2, dot, g->theme->hiliteFirst);
}

void DrawCaption(CUIRadioGroup* g, int i, SDL_Surface* s)
{
    const char* caption = g->captions ? g->captions[i] : 0;
    if (!g->font || !caption)
        return;
    const Cell c = CellOf(g, i);
    const int left = c.x + MarkSide(c) + kCaptionGap;
    qel_ui::ScopedClip inside(s, left, c.y, c.x + c.w - left, c.h);
    QEL_DisplayText(s, g->font, left, c.y + (c.h - qel_ui::LineHeight(g->font)) / 2, caption);
}

// The rectangle of option i's focus ring: around its caption, from the gap
// after the mark to one pixel past the text and from one row above the line
// to one below it, all inside the cell; without a caption, the cell beside
// the mark. The whole cell when that leaves no room (a cell hardly wider
// than its mark).
Cell RingOf(CUIRadioGroup* g, int i)
{
    const Cell c = CellOf(g, i);
    const char* caption = g->captions ? g->captions[i] : 0;
    const bool text = g->font && caption && *caption;
    const int left = c.x + MarkSide(c) + kCaptionGap;
    const long long cellRight = (long long)c.x + c.w - 1, cellBottom = (long long)c.y + c.h - 1;
    long long x0 = left - 2LL, x1 = cellRight, y0 = c.y, y1 = cellBottom;
    if (text) {
        const long long line = qel_ui::LineHeight(g->font);
        const long long top = c.y + (c.h - line) / 2;
        const long long end = left + (long long)QEL_GetTextWidth(g->font, caption) + 1;
        x1 = end < cellRight ? end : cellRight;
        y0 = top - 1 > c.y ? top - 1 : c.y;
        y1 = top + line < cellBottom ? top + line : cellBottom;
    }
    if (x1 - x0 < 2 || y1 - y0 < 2) {
        x0 = c.x;
        x1 = cellRight;
        y0 = c.y;
        y1 = cellBottom;
    }
    Cell r = {(int)x0, (int)y0, (int)(x1 - x0 + 1), (int)(y1 - y0 + 1)};
    return r;
}

// Puts back what the focus ring covers, when it is drawn: underRing holds a
// copy exactly while a ring is on the target.
void EraseRing(CUIRadioGroup* g, SDL_Surface* s)
{
    if (!s || !g->underRing.saved)
        return;
    g->underRing.RestaurRegion(s);
    g->underRing.SaveRegion(0, 0, 0, 0, 0);  // no ring now
}

// The marks, and the focus ring around the chosen option while the group
// has the focus, the pixels under it saved first (a ring drawn before is
// erased by the caller).
void DrawMarks(CUIRadioGroup* g, SDL_Surface* s)
{
    qel_ui::ScopedClip inside(s, g->x, g->y, g->w, g->h);
    for (int i = 0; i < g->count; ++i)
        DrawMark(g, i, s);
    if (!g->focused || g->selected < 0 || g->selected >= g->count)
        return;
    const Cell r = RingOf(g, g->selected);
    g->underRing.SaveRegion(s, r.x, r.y, r.w, r.h);
    qel_ui::DrawFocusRing(s, g->theme, r.x, r.y, r.w, r.h);
}

// Moves the choice by step, redrawing the marks; false at an end.
bool Step(CUIRadioGroup* g, int step, SDL_Surface* s)
{
    const int to = g->selected + step;
    if (to < 0 || to >= g->count)
        return false;
    g->selected = to;
    g->SendMessage(MSG_UPDATE, 0, 0, s);
    return true;
}

} // namespace

CUIRadioGroup::CUIRadioGroup(int x_, int y_, int w_, int h_, CUITheme* theme_, QEL_Sprite* font_,
                             const char* const* captions_, int count_, bool column_)
    : CUIObject(x_, y_, w_, h_, theme_), font(font_), captions(captions_),
      count(count_ > 0 ? count_ : 0), selected(0), column(column_)
{
    valueKind = QEL_ValueKindOf(this);  // so that a screen sees its changes
}

int CUIRadioGroup::GetSelected()
{
    return count > 0 && selected >= 0 && selected < count ? selected : -1;
}

void CUIRadioGroup::SetSelected(int i)
{
    if (i >= 0 && i < count)
        selected = i;
}

bool CUIRadioGroup::SendMessage(int msg, int p1, int, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    const bool drawable = target && theme && w > 0 && h > 0;
    switch (msg) {
    case MSG_DRAW:
        // Drawn whole: a ring drawn before lies under what is drawn now.
        if (drawable) {
            underRing.SaveRegion(0, 0, 0, 0, 0);
            for (int i = 0; i < count; ++i)
                DrawCaption(this, i, target);
            DrawMarks(this, target);
        }
        return true;
    // The focus ring goes around the chosen option, saving what it covers,
    // and follows the choice; losing the focus puts those pixels back.
    case MSG_UPDATE:
    case MSG_FOCUS:
        if (msg == MSG_FOCUS)
            focused = true;
        if (drawable) {
            EraseRing(this, target);
            DrawMarks(this, target);
        }
        return true;
    case MSG_UNFOCUS:
        focused = false;
        EraseRing(this, target);
        return true;
    case MSG_KEY_DOWN: {
        const SDLKey back = column ? SDLK_UP : SDLK_LEFT;
        const SDLKey ahead = column ? SDLK_DOWN : SDLK_RIGHT;
        if (p1 == back)
            return Step(this, -1, target);
        if (p1 == ahead)
            return Step(this, 1, target);
        return false;
    }
    case MSG_MOUSE_DOWN: {
        const int i = OptionAt(this, QEL_PointX(p1), QEL_PointY(p1));
        if (i >= 0)
            selected = i;
        SendMessage(MSG_UPDATE, 0, 0, target);
        return true;
    }
    default:
        return false;
    }
}
