// CUIRadioGroup: exclusive options in a column or a row.
#include <qel/ui_buttons.h>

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

bool CUIRadioGroup::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    const bool drawable = target && theme && w > 0 && h > 0;
    switch (msg) {
    case MSG_DRAW:
        DefaultAreaMessage(MSG_DRAW, 0, 0, target);
        if (drawable) {
            for (int i = 0; i < count; ++i)
                DrawCaption(this, i, target);
        }
        SendMessage(MSG_UPDATE, 0, 0, target);
        return true;
    case MSG_UPDATE:
        if (drawable) {
            qel_ui::ScopedClip inside(target, x, y, w, h);
            for (int i = 0; i < count; ++i)
                DrawMark(this, i, target);
        }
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
        return DefaultAreaMessage(msg, p1, p2, target);
    }
}
