// CUITabPages: a row of tabs, each showing its own slots of a screen.
#include <qel/ui_pages.h>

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
    pageSaver.RestaurRegion(target);
    // Only what the page shows: tabbed pages on it hide their other pages.
    ForSlots(this, current, [&](CUIObject* o, int) {
        if (o->visible)
            o->SendMessage(MSG_DRAW, 0, 0, target);
    });
    if (screen && focused)
        SendMessage(MSG_FOCUS, 0, 0, target);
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
    for (int i = 0; i < nbPages; ++i) {
        int left, width;
        TabSpan(this, i, &left, &width);
        if (width <= 0)
            continue;
        QEL_FillRectAlpha(target, left, y, width, h, theme->faceColor);
        QEL_DrawFrameLook(target, theme, left, y, width, h,
                          i == current ? LOOK_HOVERED : LOOK_RESTING);
        if (font && pages[i].caption) {
            qel_ui::ScopedClip inside(target, left + 1, y + 1, width - 2, h - 2);
            QEL_DisplayTextCenter(target, font, left, y + (h - qel_ui::LineHeight(font)) / 2,
                                  width, pages[i].caption);
        }
    }
}

bool CUITabPages::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    // Hidden (on a page of other tabbed pages that is not shown): every
    // message does what it does but draws nothing.
    if (!visible)
        target = 0;
    switch (msg) {
    case MSG_DRAW:
        ApplyVisibility();
        NoteReach(this);
        DefaultAreaMessage(MSG_DRAW, 0, 0, target);
        rowSaver.SaveRegion(target, x, y, w, h);
        DrawTabs(target);
        if (target && theme && pageW > 0 && pageH > 0) {
            QEL_FillRectAlpha(target, pageX, pageY, pageW, pageH, theme->faceColor);
            QEL_DrawFrameLook(target, theme, pageX, pageY, pageW, pageH, LOOK_RESTING);
        }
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

    default:
        return DefaultAreaMessage(msg, p1, p2, target);
    }
}
