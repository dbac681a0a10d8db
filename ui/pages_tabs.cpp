// CUITabPages: a row of tabs, each showing its own slots of a screen.
#include <qel/ui_pages.h>

#include "../gfx/internal.h"
#include "buttons_looks.h"
#include "core_clip.h"
#include "core_text_lines.h"

#include <stdlib.h>
#include <string.h>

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

// Puts back the part of what r saved that lies in the box [x0, x1) x
// [y0, y1): of the bare page area, what the widgets of a page drew over it;
// of a page's kept pixels, what a switch draws. The rest is left as it is.
void RestorePart(QEL_RegionSaver& r, SDL_Surface* target, long long x0, long long y0,
                 long long x1, long long y1)
{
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
// Whether the ring over (x, y, w, h) and every pixel it depends on are on
// target exactly as the ring last drawn left them; then drawing it again
// changes nothing. And the record of a ring just drawn. Below.
bool RingStands(CUITabPages* t, SDL_Surface* target, long long x, long long y, long long w,
                long long h);
void NoteRing(CUITabPages* t, SDL_Surface* target, long long x, long long y, long long w,
              long long h);

void DrawTabRing(CUITabPages* t, SDL_Surface* target)
{
    if (!target || !t->theme || t->h <= 0 || t->current < 0 || t->current >= t->nbPages)
        return;
    int left, width;
    TabSpan(t, t->current, &left, &width);
    const long long rx = left + 2LL, ry = t->y + 2LL, rw = width - 4LL, rh = t->h - 4LL;
    if (RingStands(t, target, rx, ry, rw, rh))
        return;  // a screen's MSG_FOCUS right after the row's MSG_DRAW
    qel_ui::DrawFocusRing(target, t->theme, rx, ry, rw, rh);
    NoteRing(t, target, rx, ry, rw, rh);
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

// A record of what a page was drawn from: numbers and bytes appended in
// order, compared whole.
struct Stamp {
    long long* numbers = 0;
    int nbNumbers = 0, capNumbers = 0;
    char* bytes = 0;
    size_t nbBytes = 0, capBytes = 0;
    bool failed = false;  // out of memory: never equal to anything

    Stamp() {}
    ~Stamp()
    {
        free(numbers);
        free(bytes);
    }
    void Clear()
    {
        nbNumbers = 0;
        nbBytes = 0;
        failed = false;
    }
    void Number(long long v)
    {
        if (nbNumbers == capNumbers) {
            const int cap = capNumbers ? 2 * capNumbers : 64;
            long long* more = (long long*)realloc(numbers, (size_t)cap * sizeof *numbers);
            if (!more) {
                failed = true;
                return;
            }
            numbers = more;
            capNumbers = cap;
        }
        numbers[nbNumbers++] = v;
    }
    void Pointer(const void* p) { Number((long long)(size_t)p); }
    void Bytes(const char* p, size_t n)
    {
        Number((long long)n);
        if (nbBytes + n > capBytes) {
            size_t cap = capBytes ? 2 * capBytes : 1024;
            while (cap < nbBytes + n)
                cap *= 2;
            char* more = (char*)realloc(bytes, cap);
            if (!more) {
                failed = true;
                return;
            }
            bytes = more;
            capBytes = cap;
        }
        if (n)
            memcpy(bytes + nbBytes, p, n);
        nbBytes += n;
    }
    bool Same(const Stamp& o) const
    {
        // An empty record may have no buffers at all: memcmp is not called on them.
        return !failed && !o.failed && nbNumbers == o.nbNumbers && nbBytes == o.nbBytes &&
               (nbNumbers == 0 ||
                memcmp(numbers, o.numbers, (size_t)nbNumbers * sizeof *numbers) == 0) &&
               (nbBytes == 0 || memcmp(bytes, o.bytes, nbBytes) == 0);
    }
    // Takes o's record, leaving o this one's buffers: nothing is copied.
    void Take(Stamp* o)
    {
        Exchange(&numbers, &o->numbers);
        Exchange(&nbNumbers, &o->nbNumbers);
        Exchange(&capNumbers, &o->capNumbers);
        Exchange(&bytes, &o->bytes);
        Exchange(&nbBytes, &o->nbBytes);
        Exchange(&capBytes, &o->capBytes);
        Exchange(&failed, &o->failed);
    }

private:
    template <typename T>
    static void Exchange(T* a, T* b)
    {
        const T t = *a;
        *a = *b;
        *b = t;
    }
    Stamp(const Stamp&);
    Stamp& operator=(const Stamp&);
};

} // namespace

struct QEL_KeptPages {
    struct Page {
        QEL_RegionSaver pixels;  // the inside of the page area as a switch drew it
        Stamp from;              // what it was drawn from
        bool valid = false;
    };
    unsigned draws = 0;  // MSG_DRAWs of the tabs with a target
    Page page[TAB_PAGES_MAX];
    Page row[TAB_PAGES_MAX][2];  // the tab row as drawn with each page current, unfocused and focused
    Stamp now;  // the stamp being compared, kept for its buffers
    // The focus ring last drawn: the pixels it covers and those beside its
    // dots, as it left them, and what else it was drawn from.
    QEL_RegionSaver ring;
    Stamp ringFrom;
    Stamp ringNow;  // the ring's own stamp being compared: a ring is drawn while a row is stamped
    bool ringValid = false;
};

namespace {

void StampBar(Stamp* s, CUIVertScrollBar* b)
{
    s->Pointer(b);
    if (!b)
        return;
    const long long n[] = {b->x, b->y, b->w, b->h, b->minVal, b->maxVal, b->val, b->baseVal,
                           b->thumbLen, b->thumbPos, b->trackLen, b->nbVisible, b->interval,
                           b->hover, b->visible};
    for (long long v : n)
        s->Number(v);
}

// True when target shows the whole of (x, y, w, h), its clipping rectangle
// included: what the library draws there does not depend on the clipping.
bool Unclipped(SDL_Surface* target, long long x, long long y, long long w, long long h)
{
    const SDL_Rect& c = target->clip_rect;
    return w > 0 && h > 0 && x >= c.x && y >= c.y && x + w <= c.x + c.w && y + h <= c.y + c.h;
}

// The part of a stamp that every kept drawing shares: the target, the tabs'
// places, theme and font, and the count of their MSG_DRAWs.
void StampTabs(CUITabPages* t, SDL_Surface* target, unsigned draws, Stamp* s)
{
    s->Clear();
    const SDL_Rect& c = target->clip_rect;
    const long long n[] = {t->x, t->y, t->w, t->h, t->pageX, t->pageY, t->pageW, t->pageH,
                           target->w, target->h, target->pitch, target->format->BitsPerPixel,
                           c.x, c.y, c.w, c.h, (long long)draws, t->nbPages};
    for (long long v : n)
        s->Number(v);
    const void* refs[] = {target, target->pixels, target->format, t->theme, t->font, t->screen,
                          t->pageSaver.saved, t->rowSaver.saved};
    for (const void* r : refs)
        s->Pointer(r);
}

// What the tab row of t would be drawn from now, in *s: the captions too,
// which are not copied.
void StampRow(CUITabPages* t, SDL_Surface* target, unsigned draws, Stamp* s)
{
    StampTabs(t, target, draws, s);
    s->Number(t->current);
    s->Number(t->focused);
    for (int i = 0; i < t->nbPages; ++i) {
        const char* c = t->pages[i].caption;
        s->Pointer(c);
        s->Bytes(c ? c : "", c ? strlen(c) : 0);
    }
}

// What page p of t would be drawn from now on target, in *s. False when
// the page cannot be kept at all: a widget of tabbed pages of its own
// (which keep their own state of what shows) or an open drop-down list.
bool StampPage(CUITabPages* t, int p, SDL_Surface* target, unsigned draws, Stamp* s)
{
    StampTabs(t, target, draws, s);
    const long long range[] = {t->pages[p].firstSlot, t->pages[p].nbSlots,
                               t->screen ? t->screen->nbWidgets : -1};
    for (long long v : range)
        s->Number(v);
    static const QEL_ValueKind* const kTabs = QEL_ValueKindOf((CUITabPages*)0);
    static const QEL_ValueKind* const kBox = QEL_ValueKindOf((CUITextBox*)0);
    static const QEL_ValueKind* const kList = QEL_ValueKindOf((CUIGenericList*)0);
    static const QEL_ValueKind* const kDrop = QEL_ValueKindOf((CUIDropDownList*)0);
    bool keep = true;
    ForSlots(t, p, [&](CUIObject* o, int slot) {
        const SDL_Rect& a = o->outsideArea;
        const long long n[] = {slot, o->x, o->y, o->w, o->h, o->visible, o->focused, a.x, a.y,
                               a.w, a.h};
        for (long long v : n)
            s->Number(v);
        s->Pointer(o);
        s->Pointer(o->theme);
        s->Pointer(o->valueKind);
        if (o->valueKind && o->valueKind->read) {
            QEL_WidgetValue v;
            memset(&v, 0, sizeof v);
            o->valueKind->read(o, &v);
            s->Number(v.number);
            s->Number(v.submits);
            s->Bytes(v.text ? v.text : "", v.text && v.textLength > 0 ? (size_t)v.textLength : 0);
        }
        if (o->valueKind == kTabs) {
            keep = false;
        } else if (o->valueKind == kBox) {
            CUITextBox* b = static_cast<CUITextBox*>(o);
            const long long n2[] = {b->length, b->cursor, b->topLine, b->readOnly, b->lineHeight,
                                    b->scrollBarWidth};
            for (long long v : n2)
                s->Number(v);
            StampBar(s, b->scrollBar);
        } else if (o->valueKind == kList) {
            CUIGenericList* l = static_cast<CUIGenericList*>(o);
            s->Number(l->GetNbEl());
            StampBar(s, l->scrollBar);
        } else if (o->valueKind == kDrop) {
            if (static_cast<CUIDropDownList*>(o)->IsOpen())
                keep = false;
        }
    });
    return keep && !s->failed;
}

// What a ring over (x, y, w, h) is drawn from besides the pixels: the
// target, its clipping and the ring's colours.
void StampRing(CUITabPages* t, SDL_Surface* target, long long x, long long y, long long w,
               long long h, Stamp* s)
{
    s->Clear();
    const SDL_Rect& c = target->clip_rect;
    const QEL_RGBA& a = t->theme->hiliteFirst;
    const QEL_RGBA& b = t->theme->normalLast;
    const long long n[] = {x, y, w, h, target->w, target->h, target->pitch, c.x, c.y, c.w, c.h,
                           a.r, a.g, a.b, b.r, b.g, b.b};
    for (long long v : n)
        s->Number(v);
    s->Pointer(target);
    s->Pointer(target->pixels);
    s->Pointer(target->format);
    s->Pointer(target->format->palette);
}

// The pixels a ring over (x, y, w, h) reads and writes: its rectangle and
// one pixel around it, when all of that lies on target.
bool RingArea(SDL_Surface* target, long long x, long long y, long long w, long long h)
{
    return w > 0 && h > 0 && x >= 1 && y >= 1 && x + w + 1 <= target->w && y + h + 1 <= target->h &&
           qel_pixel::Supported(target->format) && !target->format->palette;
}

bool RingStands(CUITabPages* t, SDL_Surface* target, long long x, long long y, long long w,
                long long h)
{
    QEL_KeptPages* k = t->kept;
    if (!k || !k->ringValid || !k->ring.saved || !RingArea(target, x, y, w, h))
        return false;
    StampRing(t, target, x, y, w, h, &k->ringNow);
    if (!k->ringFrom.Same(k->ringNow))
        return false;
    const SDL_Surface* r = k->ring.saved;
    const size_t bytes = (size_t)r->w * target->format->BytesPerPixel;
    for (int row = 0; row < r->h; ++row)
        if (memcmp((const Uint8*)r->pixels + (size_t)row * r->pitch,
                   qel_pixel::Address(target, (int)x - 1, (int)y - 1 + row), bytes) != 0)
            return false;
    return true;
}

void NoteRing(CUITabPages* t, SDL_Surface* target, long long x, long long y, long long w,
              long long h)
{
    if (!RingArea(target, x, y, w, h)) {
        if (t->kept)
            t->kept->ringValid = false;
        return;
    }
    if (!t->kept)
        t->kept = new QEL_KeptPages;
    QEL_KeptPages* k = t->kept;
    StampRing(t, target, x, y, w, h, &k->ringNow);
    k->ringValid = !k->ringNow.failed &&
                   k->ring.SaveRegion(target, (int)x - 1, (int)y - 1, (int)w + 2, (int)h + 2);
    if (k->ringValid)
        k->ringFrom.Take(&k->ringNow);
}

// True when the box [x0, x1) x [y0, y1) lies inside the saved rectangle r.
bool Within(const SDL_Rect& r, long long x0, long long y0, long long x1, long long y1)
{
    return x0 >= r.x && y0 >= r.y && x1 <= r.x + r.w && y1 <= r.y + r.h;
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
    DrawRow(target);
    long long nx0, ny0, nx1, ny1;
    PageReach(this, current, &nx0, &ny0, &nx1, &ny1);
    // What a switch draws over the page area: the old page's part of it
    // put back bare, the new page's widgets over it.
    const SDL_Rect& inside = pageSaver.savedRect;
    long long tx0 = ox0 > inside.x ? ox0 : inside.x, ty0 = oy0 > inside.y ? oy0 : inside.y;
    long long tx1 = ox1 < inside.x + inside.w ? ox1 : inside.x + inside.w;
    long long ty1 = oy1 < inside.y + inside.h ? oy1 : inside.y + inside.h;
    if (!pageSaver.saved || tx1 <= tx0 || ty1 <= ty0)
        tx0 = ty0 = tx1 = ty1 = 0;
    if (nx1 > nx0) {
        if (tx1 <= tx0) {
            tx0 = nx0, ty0 = ny0, tx1 = nx1, ty1 = ny1;
        } else {
            qel_ui::Hold(nx0, ny0, nx1 - nx0, ny1 - ny0, &tx0, &ty0, &tx1, &ty1);
        }
    }
    // With every widget of the page inside the page area, the area outside
    // the old and the new page's widgets is bare before and after, so what
    // a switch draws there depends only on the new page: its kept pixels
    // stand for it while what they were drawn from is unchanged.
    QEL_KeptPages::Page* keep = 0;
    bool putBack = false;
    if (keepPages && pageSaver.saved && Unclipped(target, inside.x, inside.y, inside.w, inside.h) &&
        (nx1 <= nx0 || Within(inside, nx0, ny0, nx1, ny1))) {
        if (!kept)
            kept = new QEL_KeptPages;
        keep = &kept->page[current];
        if (!StampPage(this, current, target, kept->draws, &kept->now)) {
            keep->valid = false;
            keep = 0;
        } else if (keep->valid && keep->pixels.saved && keep->from.Same(kept->now) &&
                   tx1 > tx0) {
            RestorePart(keep->pixels, target, tx0, ty0, tx1, ty1);
            putBack = true;
        } else if (keep->valid && keep->from.Same(kept->now)) {
            putBack = true;  // nothing to draw at all
        }
    }
    if (!putBack) {
        // Only what the old page covered needs its bare page back.
        RestorePart(pageSaver, target, ox0, oy0, ox1, oy1);
        // Only what the page shows: tabbed pages on it hide their other pages.
        ForSlots(this, current, [&](CUIObject* o, int) {
            if (o->visible)
                o->SendMessage(MSG_DRAW, 0, 0, target);
        });
        if (keep) {
            // Stamped after drawing: a widget's MSG_DRAW may settle what it
            // draws from (a scroll bar's track).
            keep->valid = StampPage(this, current, target, kept->draws, &kept->now) &&
                          keep->pixels.SaveRegion(target, inside.x, inside.y, inside.w, inside.h);
            if (keep->valid)
                keep->from.Take(&kept->now);
        }
    }
    // The ring drawn with the tabs stays as it is unless the page was drawn
    // over the row.
    const bool overRow = tx1 > tx0 && tx0 < x + (long long)w && x < tx1 &&
                         ty0 < y + (long long)h && y < ty1;
    if (screen && focused && overRow)
        SendMessage(MSG_FOCUS, 0, 0, target);
    // For partial display updates: the tab row with its focus frame, and
    // what both pages cover.
    long long x0 = x, y0 = y, x1 = x, y1 = y;
    qel_ui::Hold(x - 1LL, y - 1LL, w + 2LL, h + 2LL, &x0, &y0, &x1, &y1);
    if (ox1 > ox0)
        qel_ui::Hold(ox0, oy0, ox1 - ox0, oy1 - oy0, &x0, &y0, &x1, &y1);
    if (nx1 > nx0)
        qel_ui::Hold(nx0, ny0, nx1 - nx0, ny1 - ny0, &x0, &y0, &x1, &y1);
    DrewOnly(x0, y0, x1 - x0, y1 - y0);
}

CUITabPages::~CUITabPages()
{
    delete kept;
}

void CUITabPages::ForgetPages()
{
    for (int i = 0; kept && i < TAB_PAGES_MAX; ++i)
        kept->page[i].valid = kept->row[i][0].valid = kept->row[i][1].valid = false;
}

void CUITabPages::DrawRow(SDL_Surface* target)
{
    if (!keepPages || !theme || w <= 0 || h <= 0 || !Unclipped(target, x, y, w, h) ||
        current < 0 || current >= nbPages) {
        DrawTabs(target);
        return;
    }
    if (!kept)
        kept = new QEL_KeptPages;
    QEL_KeptPages::Page& row = kept->row[current][focused ? 1 : 0];
    StampRow(this, target, kept->draws, &kept->now);
    if (row.valid && row.pixels.saved && row.from.Same(kept->now)) {
        row.pixels.RestaurRegion(target);
        return;
    }
    DrawTabs(target);
    row.valid = !kept->now.failed && row.pixels.SaveRegion(target, x, y, w, h);
    if (row.valid)
        row.from.Take(&kept->now);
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
        if (kept && target)
            ++kept->draws;  // a new bare page: nothing kept stands any more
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
