// CUIScrollArea: a view over a column of widgets, scrolled by whole widgets,
// and CUIScrollSlot, what stands for each widget in the screen's table; the
// QEL_MoveWidget overloads that move a widget with its parts.
//
// The widgets stay out of the screen's table: their stand-ins are in it, so
// that the screen can focus a widget out of view (the stand-in scrolls it in
// on MSG_FOCUS) while it never draws or hits one. Every widget is always at
// its place in the column, in view or not, so the arrows' geometric rule
// sees the column as it is.
#include <qel/ui_pages.h>

#include "core_clip.h"

#include <algorithm>

using qel_ui::SatInt;

void QEL_MoveWidget(CUIObject* widget, int dx, int dy)
{
    if (!widget)
        return;
    widget->x = SatInt((long long)widget->x + dx);
    widget->y = SatInt((long long)widget->y + dy);
}

namespace {

// Moves a widget as the class `Base` it derives from moves, then its part.
template <class Base, class Widget, class Part>
void MoveWith(Widget* widget, Part* Widget::*part, int dx, int dy)
{
    if (!widget)
        return;
    QEL_MoveWidget(static_cast<Base*>(widget), dx, dy);
    QEL_MoveWidget(widget->*part, dx, dy);
}

} // namespace

void QEL_MoveWidget(CUIGenericIntBar* widget, int dx, int dy)
{
    MoveWith<CUIObject>(widget, &CUIGenericIntBar::decButton, dx, dy);
    if (widget)
        QEL_MoveWidget(widget->incButton, dx, dy);
}

void QEL_MoveWidget(CUIFileChooser* widget, int dx, int dy)
{
    MoveWith<CUIGenericIntBar>(widget, &CUIFileChooser::nameWidget, dx, dy);
}

void QEL_MoveWidget(CUIGenericList* widget, int dx, int dy)
{
    MoveWith<CUIObject>(widget, &CUIGenericList::scrollBar, dx, dy);
}

void QEL_MoveWidget(CUITextBox* widget, int dx, int dy)
{
    MoveWith<CUIObject>(widget, &CUITextBox::scrollBar, dx, dy);
}

void QEL_MoveWidget(CUIDropDownList* widget, int dx, int dy)
{
    MoveWith<CUIObject>(widget, &CUIDropDownList::popup, dx, dy);
}

namespace {

// Width of the view, left of the bar.
int ViewW(const CUIScrollArea* a)
{
    return a->w - a->barWidth;
}

// The first (smallest) top of the widgets: the margin every step keeps.
int TopMargin(const CUIScrollArea* a)
{
    int m = 0;
    for (int i = 0; i < a->nbWidgets; ++i)
        if (i == 0 || a->slots[i].top < m)
            m = a->slots[i].top;
    return m;
}

// True for a widget that fits the view below the top margin, so can show.
bool CanShow(const CUIScrollArea* a, const CUIScrollSlot& s, int margin)
{
    return s.widget && s.widget->h > 0 && (long long)s.widget->h <= (long long)a->h - margin;
}

// The steps, ascending and distinct: the offsets that bring a widget that
// can show to the top margin (0 for the first). Gives their count (at least 1).
int Steps(const CUIScrollArea* a, int* steps)
{
    const int margin = TopMargin(a);
    int n = 0;
    steps[n++] = 0;
    for (int i = 0; i < a->nbWidgets; ++i) {
        if (!CanShow(a, a->slots[i], margin))
            continue;
        const int s = a->slots[i].top - margin;
        int at = 0;
        while (at < n && steps[at] < s)
            ++at;
        if (at < n && steps[at] == s)
            continue;
        for (int k = n; k > at; --k)
            steps[k] = steps[k - 1];
        steps[at] = s;
        ++n;
    }
    return n;
}

// The index of the last step: the first from which the lowest widget that
// can show is whole in the view.
int LastStep(const CUIScrollArea* a, const int* steps, int n)
{
    const int margin = TopMargin(a);
    long long bottom = 0;
    for (int i = 0; i < a->nbWidgets; ++i)
        if (CanShow(a, a->slots[i], margin))
            bottom = std::max(bottom, (long long)a->slots[i].top + a->slots[i].widget->h);
    for (int k = 0; k < n; ++k)
        if (bottom - steps[k] <= a->h)
            return k;
    return n - 1;
}

// The index of the step shown: the last one not below the offset.
int StepOf(const int* steps, int n, int offset)
{
    int k = 0;
    while (k + 1 < n && steps[k + 1] <= offset)
        ++k;
    return k;
}

// The slot of the screen a part of the area is in, or -1.
int SlotOf(const CUIScrollArea* a, const CUIObject* part)
{
    if (!a->screen)
        return -1;
    const long long end = (long long)a->firstSlot + a->nbSlots;
    for (long long i = a->firstSlot > 0 ? a->firstSlot : 0; i < end && i < a->screen->nbWidgets;
         ++i)
        if (a->screen->widgets[i] == part)
            return (int)i;
    return -1;
}

// Takes back from the widget what the screen reads of its stand-in, and puts
// the stand-in where the screen should see it.
void Mirror(CUIScrollSlot* s)
{
    CUIObject* o = s->widget;
    const bool canShow = CanShow(s->area, *s, TopMargin(s->area));
    o->visible = s->visible && s->inView;
    s->takesFocus = o->takesFocus && canShow;
    s->focused = o->focused;
    s->grabsPointer = o->grabsPointer;
    s->outsideArea = o->outsideArea;
    s->theme = o->theme;
    s->x = o->x;
    s->w = o->w;
    if (s->inView) {
        s->y = o->y;
        s->h = o->h;
    } else {
        // One row, which no pointer hits, on the side of the view it lies.
        s->y = s->top < s->area->offset ? SatInt((long long)o->y + o->h - 1) : o->y;
        s->h = 1;
    }
}

// The area's rectangle with a pixel around it, where a scroll draws: the
// view, the bar and the focus frames of the widgets at its edges.
void DrewScroll(CUIScrollSlot* s, const SDL_Rect& outsideBefore)
{
    const CUIScrollArea* a = s->area;
    long long x0 = a->x - 1LL, y0 = a->y - 1LL, x1 = a->x + a->w + 1LL, y1 = a->y + a->h + 1LL;
    qel_ui::Hold(outsideBefore.x, outsideBefore.y, outsideBefore.w, outsideBefore.h, &x0, &y0,
                 &x1, &y1);
    qel_ui::Hold(s->outsideArea.x, s->outsideArea.y, s->outsideArea.w, s->outsideArea.h, &x0,
                 &y0, &x1, &y1);
    s->DrewOnly(x0, y0, x1 - x0, y1 - y0);
}

// The stand-in's value is its widget's, so that a change inside the area is
// reported as the stand-in's slot; it is shown again only while in view.
void ReadSlot(CUIObject* o, QEL_WidgetValue* v)
{
    CUIObject* w = static_cast<CUIScrollSlot*>(o)->widget;
    if (w && w->valueKind && w->valueKind->read) {
        w->valueKind->read(w, v);
        return;
    }
    v->number = 0;
    v->text = 0;
    v->textLength = 0;
    v->submits = false;
}

bool ShowSlot(CUIObject* o, SDL_Surface* target)
{
    CUIScrollSlot* s = static_cast<CUIScrollSlot*>(o);
    CUIObject* w = s->widget;
    if (!s->area || !w || !s->inView || !s->visible)
        return false;
    w->visible = true;
    w->drawnAreaKnown = false;
    const QEL_ValueKind* kind = w->valueKind;
    const bool drew = kind && kind->show ? kind->show(w, target)
                                         : w->SendMessage(MSG_UPDATE, 0, 0, target);
    Mirror(s);
    if (w->drawnAreaKnown)
        s->DrewOnly(w->drawnArea.x, w->drawnArea.y, w->drawnArea.w, w->drawnArea.h);
    else
        s->DrewUnknown();
    return drew;
}

const QEL_ValueKind kSlotKind = {ReadSlot, ShowSlot};

} // namespace

CUIScrollSlot::CUIScrollSlot() : area(0), widget(0), move(0), top(0), inView(false)
{
    x = y = w = h = 0;
    valueKind = &kSlotKind;
}

bool CUIScrollSlot::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!area)
        return false;
    if (widget)
        widget->visible = visible && inView;
    if (!visible)
        return HiddenMessage(msg);
    if (!widget) {
        // The back: the view as it is before any widget of the area draws.
        if (msg != MSG_DRAW)
            return DefaultAreaMessage(msg, p1, p2, target);
        area->Layout();
        area->bareView.SaveRegion(target, area->x, area->y, ViewW(area), area->h);
        return true;
    }
    const int slot = SlotOf(area, this);
    const SDL_Rect outsideBefore = widget->outsideArea;
    bool scrolled = false;
    if (!inView) {
        // Only the focus coming to it, or a key for it, brings it into view.
        if (!target || (msg != MSG_FOCUS && msg != MSG_KEY_DOWN) ||
            !area->ScrollToSlot(slot, target)) {
            DrewNothing();
            return false;
        }
        scrolled = true;
        if (msg == MSG_KEY_DOWN && area->screen && area->screen->focus == slot &&
            !widget->focused)
            widget->SendMessage(MSG_FOCUS, 0, 0, target);
    }
    widget->drawnAreaKnown = false;
    bool used = widget->SendMessage(msg, p1, p2, target);
    if (!used && msg == MSG_MOUSE_WHEEL && target) {
        const int before = area->GetStep();
        area->ScrollTo(before + (p2 < 0 ? -1 : 1), target);
        used = scrolled = area->GetStep() != before;
    }
    Mirror(this);
    if (scrolled)
        DrewScroll(this, outsideBefore);
    else if (widget->drawnAreaKnown)
        DrewOnly(widget->drawnArea.x, widget->drawnArea.y, widget->drawnArea.w,
                 widget->drawnArea.h);
    else
        DrewUnknown();
    return used;
}

CUIScrollArea::CUIScrollArea(int x_, int y_, int w_, int h_, CUITheme* theme_,
                             CUIScreen* screen_, int firstSlot_, int nbSlots_, int barWidth_)
    : CUIObject(x_, y_, w_, h_, theme_), screen(screen_), firstSlot(firstSlot_),
      nbSlots(nbSlots_ > 0 ? nbSlots_ : 0), barWidth(barWidth_ > 0 ? barWidth_ : 0),
      nbWidgets(0), offset(0), bar(0)
{
    back.area = this;
    back.theme = theme;
    back.takesFocus = false;
    back.x = x;
    back.y = y;
    back.w = ViewW(this);
    back.h = 0;  // never hit
    for (int i = 0; i < SCROLL_AREA_WIDGETS_MAX; ++i)
        slots[i].area = this;
    if (!screen || nbSlots < 2)
        return;
    const long long last = (long long)firstSlot + nbSlots - 1;
    if (firstSlot >= 0 && firstSlot < screen->nbWidgets)
        screen->widgets[firstSlot] = &back;
    if (last >= 0 && last < screen->nbWidgets)
        screen->widgets[last] = this;
    Layout();
}

CUIScrollArea::~CUIScrollArea()
{
    if (screen) {
        for (int i = 0; i < screen->nbWidgets; ++i) {
            CUIObject* o = screen->widgets[i];
            if (o == this || o == &back || (o >= slots && o < slots + SCROLL_AREA_WIDGETS_MAX))
                screen->widgets[i] = 0;
        }
    }
    delete bar;
}

int CUIScrollArea::Add(CUIObject* widget, QEL_WidgetMover move)
{
    if (!widget || !move || !screen || nbWidgets >= SCROLL_AREA_WIDGETS_MAX)
        return -1;
    const long long slot = (long long)firstSlot + 1 + nbWidgets;
    if (slot >= (long long)firstSlot + nbSlots - 1 || slot < 0 || slot >= screen->nbWidgets)
        return -1;
    CUIScrollSlot& s = slots[nbWidgets++];
    s.widget = widget;
    s.move = move;
    s.top = SatInt((long long)widget->y - y + offset);
    screen->widgets[slot] = &s;
    Layout();
    return (int)slot;
}

int CUIScrollArea::GetStep()
{
    int steps[SCROLL_AREA_WIDGETS_MAX + 1];
    const int n = Steps(this, steps);
    return StepOf(steps, n, offset);
}

int CUIScrollArea::GetLastStep()
{
    int steps[SCROLL_AREA_WIDGETS_MAX + 1];
    const int n = Steps(this, steps);
    return LastStep(this, steps, n);
}

void CUIScrollArea::Layout()
{
    int steps[SCROLL_AREA_WIDGETS_MAX + 1];
    const int n = Steps(this, steps);
    const int last = LastStep(this, steps, n);
    int step = StepOf(steps, n, offset);
    if (step > last)
        step = last;
    offset = steps[step];
    const int margin = TopMargin(this);
    for (int i = 0; i < nbWidgets; ++i) {
        CUIScrollSlot& s = slots[i];
        const long long at = (long long)y + s.top - offset;
        s.move(s.widget, 0, SatInt(at - s.widget->y));
        s.inView = CanShow(this, s, margin) && s.top - offset >= 0 &&
                   (long long)s.top - offset + s.widget->h <= h;
        Mirror(&s);
    }
    back.x = x;
    back.y = y;
    back.w = ViewW(this);
    // The bar's values are the steps; its window the steps that the view
    // holds at the last one, so that its base runs from 0 to the last step.
    const int nbVisible = n - last;
    if (!bar || bar->maxVal != n - 1 || bar->nbVisible != nbVisible || bar->x != x + ViewW(this) ||
        bar->y != y || bar->h != h) {
        delete bar;
        const int arrow = std::min(barWidth, h / 2);
        bar = new CUIVertScrollBar(SatInt((long long)x + ViewW(this)), y, barWidth, h, theme, 0,
                                   n - 1, 0, nbVisible, arrow);
    }
    bar->SetBaseVal(step);
}

void CUIScrollArea::ScrollTo(int step, SDL_Surface* target)
{
    const int last = GetLastStep();
    step = step < 0 ? 0 : step > last ? last : step;
    if (step == GetStep())
        return;
    int steps[SCROLL_AREA_WIDGETS_MAX + 1];
    Steps(this, steps);
    // The focused widget's frame goes before the view is put back bare, and
    // comes back where the widget goes if it stays in view.
    CUIScrollSlot* refocus = 0;
    if (target && screen) {
        for (int i = 0; i < nbWidgets; ++i)
            if (slots[i].inView && slots[i].widget->focused &&
                SlotOf(this, &slots[i]) == screen->focus) {
                slots[i].widget->SendMessage(MSG_UNFOCUS, 0, 0, target);
                refocus = &slots[i];
            }
        bareView.RestaurRegion(target);
    }
    offset = steps[step];
    Layout();
    if (!target)
        return;
    for (int i = 0; i < nbWidgets; ++i)
        if (slots[i].widget->visible)
            slots[i].widget->SendMessage(MSG_DRAW, 0, 0, target);
    if (refocus && refocus->widget->visible)
        refocus->widget->SendMessage(MSG_FOCUS, 0, 0, target);
    for (int i = 0; i < nbWidgets; ++i)
        Mirror(&slots[i]);
    bar->SendChildMessage(MSG_UPDATE, 0, 0, target);
}

bool CUIScrollArea::ScrollToSlot(int slot, SDL_Surface* target)
{
    CUIScrollSlot* s = 0;
    for (int i = 0; i < nbWidgets; ++i)
        if (SlotOf(this, &slots[i]) == slot)
            s = &slots[i];
    if (!s || !CanShow(this, *s, TopMargin(this)))
        return false;
    if (s->inView)
        return true;
    int steps[SCROLL_AREA_WIDGETS_MAX + 1];
    const int n = Steps(this, steps);
    int step;
    if (s->top < offset) {
        step = StepOf(steps, n, s->top - TopMargin(this));  // its top to the margin
    } else {
        // The first step that shows its bottom.
        const long long bottom = (long long)s->top + s->widget->h;
        step = 0;
        while (step + 1 < n && bottom - steps[step] > h)
            ++step;
    }
    ScrollTo(step, target);
    return s->inView;
}

bool CUIScrollArea::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    switch (msg) {
    case MSG_DRAW:
        Layout();
        DefaultAreaMessage(MSG_DRAW, 0, 0, target);
        bar->SendMessage(MSG_DRAW, 0, 0, target);
        return true;

    case MSG_MOUSE_WHEEL:
        ScrollTo(GetStep() + (p2 < 0 ? -1 : 1), target);
        return true;

    case MSG_MOUSE_DOWN:
    case MSG_MOUSE_MOVE:
    case MSG_MOUSE_UP: {
        // The bar takes presses on it, and motion and releases wherever
        // they are while its thumb is dragged.
        const bool onBar = bar->IsPtOnObject(QEL_PointX(p1), QEL_PointY(p1));
        if (!onBar && bar->grabOffset < 0 && msg != MSG_MOUSE_UP)
            return false;
        const bool used = bar->SendMessage(msg, p1, p2, target);
        if (bar->GetBaseVal() != GetStep())
            ScrollTo(bar->GetBaseVal(), target);
        return used;
    }

    case MSG_MOUSE_ENTER:
    case MSG_MOUSE_LEAVE:
        bar->SendMessage(msg, p1, p2, target);
        return true;

    case MSG_KEY_DOWN: {
        const int step = GetStep();
        int to = step;
        int steps[SCROLL_AREA_WIDGETS_MAX + 1];
        const int n = Steps(this, steps);
        const int page = h - TopMargin(this);
        switch (p1) {
        case SDLK_UP: to = step - 1; break;
        case SDLK_DOWN: to = step + 1; break;
        case SDLK_HOME: to = 0; break;
        case SDLK_END: to = GetLastStep(); break;
        case SDLK_PAGEDOWN:
            to = std::max(step + 1, StepOf(steps, n, SatInt((long long)offset + page)));
            break;
        case SDLK_PAGEUP:
            to = step;
            while (to > 0 && (long long)steps[to - 1] >= (long long)offset - page)
                --to;
            to = std::min(to, step - 1);
            break;
        default: return false;
        }
        ScrollTo(to, target);
        return GetStep() != step;
    }

    case MSG_UNFOCUS:
        bar->SendChildMessage(MSG_UNFOCUS, 0, 0, target);  // a drag ends
        return DefaultAreaMessage(msg, p1, p2, target);

    default:
        return DefaultAreaMessage(msg, p1, p2, target);
    }
}
