// CUITabPages: a row of tabs, each showing its own slots of a screen.
#include <qel/ui_pages.h>

#include "../gfx/internal.h"
#include "buttons_looks.h"
#include "core_clip.h"
#include "core_text_lines.h"

namespace {

// Tab i's columns: the i-th of n equal parts of the row.
void TabSpan(const CUITabPages* t, int i, int* left, int* width)
{
    const int a = (int)((long long)t->w * i / t->nbPages);
    const int b = (int)((long long)t->w * (i + 1) / t->nbPages);
    *left = t->x + a;
    *width = b - a;
}

// The slot of the screen that holds the widget, or -1.
int OwnSlot(CUITabPages* t)
{
    for (int i = 0; t->screen && i < t->screen->nbWidgets; ++i)
        if (t->screen->widgets[i] == t)
            return i;
    return -1;
}

// Calls f(widget, slot) for every filled slot of page p, in slot order. Only
// the part of the page inside the screen's table is walked, whatever its
// count: the range is cut in 64 bits, where firstSlot + nbSlots cannot wrap.
template <typename F>
void ForSlots(CUITabPages* t, int p, F f)
{
    if (!t->screen || p < 0 || p >= t->nbPages)
        return;
    const QEL_TabPage& page = t->pages[p];
    const long long first = page.firstSlot > 0 ? page.firstSlot : 0;
    long long end = (long long)page.firstSlot + page.nbSlots;
    if (end > t->screen->nbWidgets)
        end = t->screen->nbWidgets;
    for (long long slot = first; slot < end; ++slot) {
        CUIObject* o = t->screen->widgets[slot];
        if (o && o != t)
            f(o, (int)slot);
    }
}

// Keeps in outsideArea what switching pages draws outside the tab row: the
// page area and every widget of every page with its focus frame and its own
// area outside, so that partial display updates of a screen cover it.
void NoteReach(CUITabPages* t)
{
    long long x0 = t->pageX, y0 = t->pageY, x1 = t->pageX, y1 = t->pageY;
    qel_ui::Hold(t->pageX, t->pageY, t->pageW, t->pageH, &x0, &y0, &x1, &y1);
    for (int p = 0; p < t->nbPages; ++p)
        ForSlots(t, p, [&](CUIObject* o, int) {
            qel_ui::Hold(o->x - 1LL, o->y - 1LL, o->w + 2LL, o->h + 2LL, &x0, &y0, &x1, &y1);
            qel_ui::Hold(o, &x0, &y0, &x1, &y1);
        });
    t->SetOutsideArea(x0, y0, x1 - x0, y1 - y0);
}

// The box [x0, x1) x [y0, y1) that the widgets of page p draw on, focus
// frames and areas outside them included; empty (x1 <= x0) without any.
void PageReach(CUITabPages* t, int p, long long* x0, long long* y0, long long* x1, long long* y1)
{
    bool any = false;
    ForSlots(t, p, [&](CUIObject* o, int) {
        if (!any) {
            *x0 = *x1 = o->x;
            *y0 = *y1 = o->y;
            any = true;
        }
        qel_ui::Hold(o->x - 1LL, o->y - 1LL, o->w + 2LL, o->h + 2LL, x0, y0, x1, y1);
        qel_ui::Hold(o, x0, y0, x1, y1);
    });
    if (!any)
        *x0 = *y0 = *x1 = *y1 = 0;
}

// Puts back the part of the bare page area that lies in the box [x0, x1) x
// [y0, y1): what the widgets of a page drew over it. The rest of the area
// was left as it was saved.
void RestorePart(CUITabPages* t, SDL_Surface* target, long long x0, long long y0, long long x1,
                 long long y1)
{
    QEL_RegionSaver& r = t->pageSaver;
    if (!r.saved)
        return;
    const SDL_Rect& at = r.savedRect;
    x0 = x0 > at.x ? x0 : at.x;
    y0 = y0 > at.y ? y0 : at.y;
    x1 = x1 < at.x + at.w ? x1 : at.x + at.w;
    y1 = y1 < at.y + at.h ? y1 : at.y + at.h;
    if (x1 <= x0 || y1 <= y0 || r.saved->w != at.w || r.saved->h != at.h)
        return;
    SDL_Rect from, to;
    from.x = (Sint16)(x0 - at.x);
    from.y = (Sint16)(y0 - at.y);
    from.w = (Uint16)(x1 - x0);
    from.h = (Uint16)(y1 - y0);
    to.x = (Sint16)x0;
    to.y = (Sint16)y0;
    qel_blit::Blit(r.saved, &from, target, &to);
}

// The focus ring of the row: dotted, inside the current tab, one pixel of
// its face between it and the tab's frame.
void DrawTabRing(CUITabPages* t, SDL_Surface* target)
{
    if (!target || !t->theme || t->h <= 0 || t->current < 0 || t->current >= t->nbPages)
        return;
    int left, width;
    TabSpan(t, t->current, &left, &width);
    qel_ui::DrawFocusRing(target, t->theme, left + 2LL, t->y + 2LL, width - 4LL, t->h - 4LL);
}

// The tabs over the row, each a face with its frame and caption, and the
// focus ring while the row has the focus.
void DrawTabFaces(CUITabPages* t, SDL_Surface* target)
{
    for (int i = 0; i < t->nbPages; ++i) {
        int left, width;
        TabSpan(t, i, &left, &width);
        if (width <= 0)
            continue;
        qel_ui::FramedFace(target, t->theme, left, t->y, width, t->h,
                           i == t->current ? LOOK_HOVERED : LOOK_RESTING);
        if (t->font && t->pages[i].caption) {
            qel_ui::ScopedClip inside(target, left + 1, t->y + 1, width - 2, t->h - 2);
            QEL_DisplayTextCenter(target, t->font, left,
                                  t->y + (t->h - qel_ui::LineHeight(t->font)) / 2, width,
                                  t->pages[i].caption);
        }
    }
    if (t->focused)
        DrawTabRing(t, target);
}

} // namespace

CUITabPages::CUITabPages(int x_, int y_, int w_, int h_, CUITheme* theme_, QEL_Sprite* font_,
                         CUIScreen* screen_, int pageX_, int pageY_, int pageW_, int pageH_)
    : CUIObject(x_, y_, w_, h_, theme_), font(font_), screen(screen_), nbPages(0), current(0),
      pageX(pageX_), pageY(pageY_), pageW(pageW_), pageH(pageH_)
{
    valueKind = QEL_ValueKindOf(this);  // so that a screen sees its changes
    for (int i = 0; i < TAB_PAGES_MAX; ++i) {
        pages[i].caption = 0;
        pages[i].firstSlot = 0;
        pages[i].nbSlots = 0;
    }
}

int CUITabPages::AddPage(const char* caption, int firstSlot, int nbSlots)
{
    if (nbPages >= TAB_PAGES_MAX)
        return -1;
    QEL_TabPage& p = pages[nbPages];
    p.caption = caption;
    p.firstSlot = firstSlot;
    p.nbSlots = nbSlots > 0 ? nbSlots : 0;
    ++nbPages;
    ApplyVisibility();
    NoteReach(this);
    return nbPages - 1;
}

void CUITabPages::ApplyVisibility()
{
    // Hidden first, then the current page shown, so that a slot listed on
    // two pages shows with the current one.
    for (int p = 0; p < nbPages; ++p)
        ForSlots(this, p, [](CUIObject* o, int) { o->visible = false; });
    ForSlots(this, current, [](CUIObject* o, int) { o->visible = true; });
}

void CUITabPages::SetPage(int page, SDL_Surface* target)
{
    if (page < 0 || page >= nbPages)
        return;
    NoteReach(this);  // the slots' places may have changed since
    // What the old page drew over the page area, and all a switch draws.
    long long ox0, oy0, ox1, oy1;
    PageReach(this, current, &ox0, &oy0, &ox1, &oy1);
    if (screen && target) {
        // The focus frame of a widget of the old page goes with it.
        const int f = screen->focus;
        if (f >= 0 && f < screen->nbWidgets && screen->widgets[f] && screen->widgets[f] != this)
            ForSlots(this, current, [&](CUIObject* o, int slot) {
                if (slot == f)
                    o->SendMessage(MSG_UNFOCUS, 0, 0, target);
            });
    }
    current = page;
    ApplyVisibility();
    if (screen) {
        // Nothing hidden may keep the focus or the hover.
        const int f = screen->focus;
        CUIObject* focusedNow = f >= 0 && f < screen->nbWidgets ? screen->widgets[f] : 0;
        if (focusedNow && !focusedNow->visible) {
            const int own = OwnSlot(this);
            if (own >= 0) {
                screen->focus = own;
                if (target)
                    SendMessage(MSG_FOCUS, 0, 0, target);
                else
                    focused = true;
            }
        }
        const int o = screen->lastOver;
        if (o >= 0 && o < screen->nbWidgets && screen->widgets[o] && !screen->widgets[o]->visible)
            screen->lastOver = -1;
    }
    if (!target)
        return;
    DrawTabs(target);
    // Only what the old page covered needs its bare page back.
    RestorePart(this, target, ox0, oy0, ox1, oy1);
    // Only what the page shows: tabbed pages on it hide their other pages.
    ForSlots(this, current, [&](CUIObject* o, int) {
        if (o->visible)
            o->SendMessage(MSG_DRAW, 0, 0, target);
    });
    if (screen && focused)
        SendMessage(MSG_FOCUS, 0, 0, target);
    // For partial display updates: the tab row with its focus frame, and
    // what both pages cover.
    long long x0 = x, y0 = y, x1 = x, y1 = y;
    qel_ui::Hold(x - 1LL, y - 1LL, w + 2LL, h + 2LL, &x0, &y0, &x1, &y1);
    if (ox1 > ox0)
        qel_ui::Hold(ox0, oy0, ox1 - ox0, oy1 - oy0, &x0, &y0, &x1, &y1);
    long long nx0, ny0, nx1, ny1;
    PageReach(this, current, &nx0, &ny0, &nx1, &ny1);
    if (nx1 > nx0)
        qel_ui::Hold(nx0, ny0, nx1 - nx0, ny1 - ny0, &x0, &y0, &x1, &y1);
    DrewOnly(x0, y0, x1 - x0, y1 - y0);
}

int CUITabPages::TabAt(int px)
{
    for (int i = 0; i < nbPages; ++i) {
        int left, width;
        TabSpan(this, i, &left, &width);
        if (px >= left && px < left + width)
            return i;
    }
    return -1;
}

void CUITabPages::DrawTabs(SDL_Surface* target)
{
    if (!target || !theme || w <= 0 || h <= 0)
        return;
    rowSaver.RestaurRegion(target);
    DrawTabFaces(this, target);
}

bool CUITabPages::SendMessage(int msg, int p1, int, SDL_Surface* target)
{
    // Hidden (on a page of other tabbed pages that is not shown): every
    // message does what it does but draws nothing.
    if (!visible)
        target = 0;
    switch (msg) {
    case MSG_DRAW:
        ApplyVisibility();
        NoteReach(this);
        // The row just saved is drawn on as it is.
        rowSaver.SaveRegion(target, x, y, w, h);
        if (target && theme && w > 0 && h > 0)
            DrawTabFaces(this, target);
        if (target && theme && pageW > 0 && pageH > 0)
            qel_ui::FramedFace(target, theme, pageX, pageY, pageW, pageH, LOOK_RESTING,
                               &pageSaver);
        else
            pageSaver.SaveRegion(target, pageX + 1, pageY + 1, pageW - 2, pageH - 2);
        return true;

    case MSG_UPDATE:
        DrawTabs(target);
        return true;

    case MSG_KEY_DOWN:
        if (p1 == SDLK_LEFT && current > 0) {
            SetPage(current - 1, target);
            return true;
        }
        if (p1 == SDLK_RIGHT && current < nbPages - 1) {
            SetPage(current + 1, target);
            return true;
        }
        return false;

    case MSG_MOUSE_DOWN: {
        const int tab = TabAt(QEL_PointX(p1));
        if (tab >= 0 && tab != current)
            SetPage(tab, target);
        return true;
    }

    // The focus ring lies inside the row: drawn over the current tab, erased
    // by drawing the row anew. No strips around the row are saved or put
    // back, so the page frame under it is never touched.
    case MSG_FOCUS:
        focused = true;
        if (w > 0)
            DrawTabRing(this, target);
        return true;

    case MSG_UNFOCUS:
        focused = false;
        DrawTabs(target);
        return true;

    default:
        return false;
    }
}
