// CUIDropDownList: the chosen string of a List, and the list it opens over
// the screen.
#include <qel/ui_lists.h>

#include "../gfx/internal.h"
#include "buttons_looks.h"
#include "core_clip.h"
#include "lists_rows.h"
#include "core_text_lines.h"

namespace {

// Left margin of the shown string.
const int kTextLeft = 2;

// Width of the arrow at the right end: a square as tall as the box.
int ArrowWidth(const CUIDropDownList* d)
{
    return d->h < d->w ? d->h : d->w;
}

// A downward triangle in hiliteFirst centred in the arrow square.
void DrawArrow(CUIDropDownList* d, SDL_Surface* s)
{
    const int side = ArrowWidth(d);
    const int half = (side - 4) / 4;  // rows of the triangle, less one
    if (half < 1)
        return;
    const int cx = d->x + d->w - side + side / 2, top = d->y + (d->h - half) / 2;
    for (int r = 0; r <= half; ++r)
        QEL_FillRect(s, cx - (half - r), top + r, 2 * (half - r) + 1, 1, d->theme->hiliteFirst);
}

// True when (px, py) lies on the rectangle, edges included.
bool Inside(const CUIObject* o, int px, int py)
{
    return px >= o->x && px < o->x + o->w && py >= o->y && py < o->y + o->h;
}

// The box [x0, x1) x [y0, y1) that the list may draw on, its scroll bar's
// arrows included, noted before either has drawn.
void ListReach(CUIStringList* l, long long* x0, long long* y0, long long* x1, long long* y1)
{
    qel_ui::NoteBarReach(l->scrollBar);
    qel_ui::NoteListReach(l);
    *x0 = *x1 = l->x;
    *y0 = *y1 = l->y;
    qel_ui::Hold(l, x0, y0, x1, y1);
}

// Blank pixels between an open row's text and the selected row's frame.
const int kRowPad = 2;

// The open list's row height: the box's rowHeight, or what the font and the
// blanks above and below it inside the selected row's frame take.
int OpenRowHeight(const CUIDropDownList* d)
{
    const int needed = qel_ui::LineHeight(d->font) + 2 * (1 + kRowPad);
    return d->rowHeight > needed ? d->rowHeight : needed;
}

// The number of strings the List holds (0 without one).
int Count(const List* l)
{
    return l && l->count > 0 ? l->count : 0;
}

} // namespace

CUIDropDownList::CUIDropDownList(int x_, int y_, int w_, int h_, CUITheme* theme_,
                                 QEL_Sprite* font_, List* items_, int maxRows_,
                                 int scrollBarWidth_)
    : CUIObject(x_, y_, w_, h_, theme_), items(items_), font(font_), selected(0),
      maxRows(maxRows_ > 0 ? maxRows_ : 1), rowHeight(h_ - 2 > 0 ? h_ - 2 : 1),
      scrollBarWidth(scrollBarWidth_ > 0 ? scrollBarWidth_ : 0), popup(0), pressInList(false)
{
    valueKind = QEL_ValueKindOf(this);  // so that a screen sees its changes
}

CUIDropDownList::~CUIDropDownList()
{
    delete popup;
}

int CUIDropDownList::GetSelected()
{
    return selected >= 0 && selected < Count(items) ? selected : -1;
}

void CUIDropDownList::SetSelected(int i)
{
    if (i >= 0 && i < Count(items))
        selected = i;
}

void CUIDropDownList::SetList(List* items_)
{
    DropList(0);
    items = items_;
    selected = 0;
}

void CUIDropDownList::Refresh()
{
    DropList(0);
    if (GetSelected() < 0)
        selected = 0;
}

void CUIDropDownList::DropList(SDL_Surface* target)
{
    if (!popup)
        return;
    delete popup;
    popup = 0;
    grabsPointer = false;
    pressInList = false;
    if (target)
        underList.RestaurRegion(target);
    SetOutsideArea(0, 0, 0, 0);
}

void CUIDropDownList::Close(SDL_Surface* target)
{
    if (!popup)
        return;
    DropList(target);
    DrawChoice(target);
}

bool CUIDropDownList::Open(SDL_Surface* target)
{
    const int n = Count(items);
    if (!target || !theme || n <= 0 || w <= 0 || h <= 0)
        return false;
    const int rowH = OpenRowHeight(this);
    int rows = n < maxRows ? n : maxRows;
    // Below the box when the rows fit there, else above it when they fit
    // there, else on the roomier side with as many rows as it holds.
    const int below = target->h - (y + h), above = y;
    int top;
    if ((long long)rows * rowH + 2 <= below) {
        top = y + h;
    } else if ((long long)rows * rowH + 2 <= above) {
        top = y - (rows * rowH + 2);
    } else {
        const int room = below >= above ? below : above;
        rows = (room - 2) / rowH;
        if (rows < 1)
            rows = 1;
        top = below >= above ? y + h : y - (rows * rowH + 2);
    }
    const int listH = rows * rowH + 2;
    const int bar = n > rows ? scrollBarWidth : 0;
    popup = new CUIStringList(x, top, w, listH, theme, n, rowH, bar);
    popup->SetFont(font);
    popup->textPad = kRowPad;
    popup->SetStringList(items);
    // The choice highlighted and in view.
    const int sel = GetSelected() >= 0 ? selected : 0;
    popup->scrollBar->SetVal(sel);
    int base = sel - popup->nbVisibleEl + 1;
    if (base < 0)
        base = 0;
    popup->scrollBar->SetBaseVal(base);
    // Every pixel the list draws is saved and, for partial display updates,
    // named before it draws: its arrows may reach past a short list (into
    // the box or off the surface), its edges past a tiny one.
    long long x0, y0, x1, y1;
    ListReach(popup, &x0, &y0, &x1, &y1);
    SetOutsideArea(x0, y0, x1 - x0, y1 - y0);
    // Only what lies on the target can be put back.
    long long sx = x0, sy = y0, sw = x1 - x0, sh = y1 - y0;
    if (!qel_gfx::ClipToSurface(target, &sx, &sy, &sw, &sh))
        sw = sh = 0;  // nothing saved, nor an older copy kept
    underList.SaveRegion(target, (int)sx, (int)sy, (int)sw, (int)sh);

    // Opaque first: the rows' translucent face must not show what lies below.
    QEL_FillRect(target, x, top, w, listH, theme->faceColor);
    popup->SendMessage(MSG_DRAW, 0, 0, target);
    grabsPointer = true;
    return true;
}

void CUIDropDownList::DrawChoice(SDL_Surface* target)
{
    if (!target)
        return;
    backSaver.RestaurRegion(target);
    const int right = x + w - ArrowWidth(this);
    ListNode* node = qel_ui::NodeAt(items, GetSelected());
    if (node && font && node->element) {
        qel_ui::ScopedClip inside(target, x + 1, y + 1, right - x - 1, h - 2);
        QEL_DisplayText(target, font, x + kTextLeft, y + (h - qel_ui::LineHeight(font)) / 2,
                        (const char*)node->element);
    }
    // The focus ring: dotted, on the outline of the string's area, just
    // inside the box's frame, over the string where it reaches that far.
    if (focused && w > 0 && h > 0)
        qel_ui::DrawFocusRing(target, theme, x + 1LL, y + 1LL, right - x - 1LL, h - 2LL);
}

bool CUIDropDownList::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    const int px = QEL_PointX(p1), py = QEL_PointY(p1);
    switch (msg) {
    case MSG_DRAW:
        DropList(target);
        if (!target || !theme || w <= 0 || h <= 0)
            return true;
        QEL_FillRectAlpha(target, x, y, w, h, theme->faceColor);
        QEL_DrawFrameLook(target, theme, x, y, w, h, LOOK_RESTING);
        QEL_DrawFrameLook(target, theme, x + w - ArrowWidth(this), y, ArrowWidth(this), h,
                          LOOK_RESTING);
        DrawArrow(this, target);
        backSaver.SaveRegion(target, x + 1, y + 1, w - ArrowWidth(this) - 1, h - 2);
        DrawChoice(target);
        return true;

    case MSG_UPDATE:
        DrawChoice(target);
        return true;

    case MSG_KEY_DOWN:
        if (!popup)
            return p1 == SDLK_RETURN && Open(target);
        switch (p1) {
        case SDLK_UP:
        case SDLK_DOWN:
            popup->SendMessage(MSG_KEY_DOWN, p1, p2, target);
            return true;
        case SDLK_RETURN:
            selected = popup->GetSelectedElement();
            Close(target);
            return true;
        case SDLK_TAB:
            Close(target);
            return false;  // the screen moves the focus on
        case SDLK_ESCAPE:
            Close(target);
            return true;
        default:
            return true;  // kept while open, so that no arrow moves the focus away
        }

    case MSG_MOUSE_DOWN:
        if (!popup) {
            Open(target);
            return true;
        }
        if (Inside(popup, px, py)) {
            // A press on the rows selects one, to be chosen on release; one on
            // the scroll bar scrolls.
            pressInList = px - popup->x >= popup->scrollBarWidth;
            popup->SendMessage(MSG_MOUSE_DOWN, p1, p2, target);
        } else {
            Close(target);
        }
        return true;

    case MSG_MOUSE_UP:
        if (!popup)
            return false;
        popup->SendMessage(MSG_MOUSE_UP, p1, p2, target);
        if (pressInList && Inside(popup, px, py) && px - popup->x >= popup->scrollBarWidth) {
            selected = popup->GetSelectedElement();
            Close(target);
        }
        pressInList = false;
        return true;

    case MSG_MOUSE_MOVE:
        return popup ? popup->SendMessage(MSG_MOUSE_MOVE, p1, p2, target) : false;

    case MSG_MOUSE_WHEEL:
        if (!popup)
            return false;
        if (p2 < 0)
            popup->scrollBar->Dec();
        else
            popup->scrollBar->Inc();
        popup->scrollBar->SendChildMessage(MSG_UPDATE, 0, 0, target);
        popup->SendMessage(MSG_UPDATE, 0, 0, target);
        return true;

    case MSG_MOUSE_ENTER:
    case MSG_MOUSE_LEAVE:
        if (w > 0 && h > 0) {
            QEL_DrawFrameLook(target, theme, x, y, w, h,
                              msg == MSG_MOUSE_ENTER ? LOOK_HOVERED : LOOK_RESTING);
            // At rest the arrow's square lies over the box's frame, as drawn.
            if (msg == MSG_MOUSE_LEAVE)
                QEL_DrawFrameLook(target, theme, x + w - ArrowWidth(this), y, ArrowWidth(this), h,
                                  LOOK_RESTING);
        }
        return true;

    // The focus ring lies inside the box: drawn and erased with the string,
    // which puts the box's face back first.
    case MSG_FOCUS:
        focused = true;
        if (w > 0 && h > 0)
            DrawChoice(target);
        return true;

    case MSG_UNFOCUS:
        DropList(target);
        focused = false;
        if (w > 0 && h > 0)
            DrawChoice(target);
        return true;

    default:
        return false;
    }
}
