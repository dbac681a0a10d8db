// The value kinds of the library's widgets, and the screen's record of the
// values an event reaches, which tells which widget's value it changed.
#include <qel/ui_lists.h>
#include <qel/ui_pages.h>

#include "core_screen_values.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Sets all four fields, so the text readers call it first and then overwrite only what they need.
void Number(QEL_WidgetValue* v, long long n)
{
    v->number = n;
    v->text = 0;
    v->textLength = 0;
    v->submits = false;
}

// The cast is unchecked, so a reader may only run on a widget whose class matches the kind it
// belongs to.
template <class W>
W* As(CUIObject* o)
{
    return static_cast<W*>(o);
}

void ReadCheck(CUIObject* o, QEL_WidgetValue* v)
{
    Number(v, As<CUICheckBox>(o)->checked);
}

void ReadChooser(CUIObject* o, QEL_WidgetValue* v)
{
    Number(v, As<CUIBoolChooser>(o)->value);
}

void ReadRadio(CUIObject* o, QEL_WidgetValue* v)
{
    Number(v, As<CUIRadioGroup>(o)->selected);
}

void ReadFrame(CUIObject* o, QEL_WidgetValue* v)
{
    Number(v, As<CUIMultiGfxButton>(o)->frame);
}

void ReadBar(CUIObject* o, QEL_WidgetValue* v)
{
    Number(v, As<CUIGenericIntBar>(o)->val);
}

void ReadScroll(CUIObject* o, QEL_WidgetValue* v)
{
    // The value is the base, not val, so it changes when the bar scrolls.
    Number(v, As<CUIVertScrollBar>(o)->baseVal);
}

void ReadEdit(CUIObject* o, QEL_WidgetValue* v)
{
    CUITextEdit* e = As<CUITextEdit>(o);
    Number(v, 0);
    // Points into the widget's own buffer, which the event may edit; that is why NoteValue copies
    // the bytes.
    v->text = e->text;
    v->textLength = e->length;
    v->submits = !e->readOnly;
}

void ReadBox(CUIObject* o, QEL_WidgetValue* v)
{
    CUITextBox* b = As<CUITextBox>(o);
    Number(v, 0);
    v->text = b->text;
    v->textLength = b->length > 0 ? b->length : 0;
}

void ReadList(CUIObject* o, QEL_WidgetValue* v)
{
    CUIGenericList* l = As<CUIGenericList>(o);
    // The bar's val is the selected row; scrolling that moves only the base does not count as a
    // change.
    Number(v, l->scrollBar ? l->scrollBar->val : 0);
}

void ReadDropDown(CUIObject* o, QEL_WidgetValue* v)
{
    Number(v, As<CUIDropDownList>(o)->selected);
}

void ReadPages(CUIObject* o, QEL_WidgetValue* v)
{
    Number(v, As<CUITabPages>(o)->current);
}

bool ShowBar(CUIObject* o, SDL_Surface* target)
{
    return As<CUIGenericIntBar>(o)->SendChildMessage(MSG_UPDATE, 0, 0, target);
}

bool ShowList(CUIObject* o, SDL_Surface* target)
{
    CUIGenericList* l = As<CUIGenericList>(o);
    l->SendMessage(MSG_UPDATE, 0, 0, target);
    if (l->scrollBar)
        l->scrollBar->SendChildMessage(MSG_UPDATE, 0, 0, target);
    // The rows' account leaves out the scroll bar: the whole list counts.
    l->DrewUnknown();
    return true;
}

bool ShowPages(CUIObject* o, SDL_Surface* target)
{
    CUITabPages* t = As<CUITabPages>(o);
    t->SetPage(t->current, target);
    // SetPage takes the focus frame off a widget of the page it leaves,
    // here the page itself: it goes back on.
    CUIScreen* s = t->screen;
    // The focus index may be out of range or the slot empty; both give null, and no frame is
    // redrawn.
    CUIObject* f = s && s->focus >= 0 && s->focus < s->nbWidgets ? s->widgets[s->focus] : 0;
    if (f && f != t && f->visible && !f->focused)
        f->SendMessage(MSG_FOCUS, 0, 0, target);
    return true;
}

const QEL_ValueKind kCheck = {ReadCheck, 0};
const QEL_ValueKind kChooser = {ReadChooser, 0};
const QEL_ValueKind kRadio = {ReadRadio, 0};
const QEL_ValueKind kFrame = {ReadFrame, 0};
const QEL_ValueKind kBar = {ReadBar, ShowBar};
const QEL_ValueKind kScroll = {ReadScroll, ShowBar};
const QEL_ValueKind kEdit = {ReadEdit, 0};
const QEL_ValueKind kBox = {ReadBox, 0};
const QEL_ValueKind kList = {ReadList, ShowList};
const QEL_ValueKind kDropDown = {ReadDropDown, 0};
const QEL_ValueKind kPages = {ReadPages, ShowPages};

CUIObject* SlotOf(CUIScreen* s, int i)
{
    return i >= 0 && i < s->nbWidgets ? s->widgets[i] : 0;
}

bool Read(CUIObject* w, QEL_WidgetValue* v)
{
    if (!w || !w->valueKind || !w->valueKind->read)
        return false;
    w->valueKind->read(w, v);
    // After this a length above 0 implies a non-null text, so callers can cast it to size_t and
    // compare bytes.
    if (!v->text || v->textLength < 0)
        v->textLength = 0;
    return true;
}

// Copies n bytes of text into the watch; false when there is no room.
bool Keep(CUIScreen::Watch* w, const char* text, size_t n, size_t* at)
{
    if (w->used + n > w->capacity) {
        // Doubling the needed size keeps reallocations rare: with 40 bytes used, 30 more and a
        // capacity of 60, it asks for 140.
        const size_t want = (w->used + n) * 2;
        // Held apart from w->text, so that a failed realloc leaves the earlier copies usable.
        char* grown = (char*)realloc(w->text, want);
        if (!grown)
            return false;
        w->text = grown;
        w->capacity = want;
    }
    // A value without text has a null pointer and n 0, which memcpy must not be given.
    if (n)
        memcpy(w->text + w->used, text, n);
    *at = w->used;
    w->used += n;
    return true;
}

} // namespace

// Overloads are chosen by the pointer's static type; a class with no closer overload lands here
// and has no value to watch.
const QEL_ValueKind* QEL_ValueKindOf(CUIObject*)
{
    return 0;
}
const QEL_ValueKind* QEL_ValueKindOf(CUICheckBox*)
{
    return &kCheck;
}
const QEL_ValueKind* QEL_ValueKindOf(CUIBoolChooser*)
{
    return &kChooser;
}
const QEL_ValueKind* QEL_ValueKindOf(CUIRadioGroup*)
{
    return &kRadio;
}
const QEL_ValueKind* QEL_ValueKindOf(CUIMultiGfxButton*)
{
    return &kFrame;
}
const QEL_ValueKind* QEL_ValueKindOf(CUIGenericIntBar*)
{
    return &kBar;
}
const QEL_ValueKind* QEL_ValueKindOf(CUIVertScrollBar*)
{
    return &kScroll;
}
const QEL_ValueKind* QEL_ValueKindOf(CUITextEdit*)
{
    return &kEdit;
}
const QEL_ValueKind* QEL_ValueKindOf(CUITextBox*)
{
    return &kBox;
}
const QEL_ValueKind* QEL_ValueKindOf(CUIGenericList*)
{
    return &kList;
}
const QEL_ValueKind* QEL_ValueKindOf(CUIDropDownList*)
{
    return &kDropDown;
}
const QEL_ValueKind* QEL_ValueKindOf(CUITabPages*)
{
    return &kPages;
}

void qel_ui::BeginWatch(CUIScreen* s)
{
    // Zeroed memory gives a null text and capacity 0, so the first realloc in Keep acts as malloc.
    if (!s->watch)
        s->watch = (CUIScreen::Watch*)calloc(1, sizeof(CUIScreen::Watch));
    if (!s->watch)
        return;
    s->watch->on = true;
    s->watch->count = 0;
    // Only the fill level is reset; the text block and its capacity serve the next event.
    s->watch->used = 0;
}

void qel_ui::NoteValue(CUIScreen* s, int i)
{
    CUIScreen::Watch* w = s->watch;
    if (!w || !w->on || w->count == kWatchedWidgets)
        return;
    // The first note wins: noting a slot again mid-event could record a value the event has
    // already changed.
    for (int k = 0; k < w->count; ++k)
        if (w->slot[k] == i)
            return;
    QEL_WidgetValue v;
    if (!Read(SlotOf(s, i), &v))
        return;
    const int k = w->count++;
    w->slot[k] = i;
    w->before[k] = v;
    // When the copy fails the entry stays, and EndWatch still compares its number and length.
    w->textKept[k] = Keep(w, v.text, (size_t)v.textLength, &w->textAt[k]);
}

int qel_ui::EndWatch(CUIScreen* s)
{
    CUIScreen::Watch* w = s->watch;
    if (!w || !w->on)
        return -1;
    w->on = false;
    int changed = -1;
    for (int k = 0; k < w->count; ++k) {
        QEL_WidgetValue now;
        if (!Read(SlotOf(s, w->slot[k]), &now))
            continue;  // the slot was emptied while the event was handled
        const QEL_WidgetValue& was = w->before[k];
        bool differs = now.number != was.number || now.textLength != was.textLength;
        // Equal lengths keep memcmp inside both texts; without a copy, an edit that keeps the
        // length goes unreported.
        if (!differs && w->textKept[k] && now.textLength > 0)
            differs = memcmp(now.text, w->text + w->textAt[k], (size_t)now.textLength) != 0;
        // Slots were noted in message order, not sorted: changes in slots 5 and then 2 give 5,
        // then 2.
        if (differs && (changed < 0 || w->slot[k] < changed))
            changed = w->slot[k];
    }
    return changed;
}

void qel_ui::FreeWatch(CUIScreen* s)
{
    if (s->watch)
        free(s->watch->text);
    free(s->watch);
    // Cleared so that a second call does nothing harmful and BeginWatch can allocate afresh.
    s->watch = 0;
}

bool qel_ui::Submits(CUIObject* w)
{
    QEL_WidgetValue v;
    // A null widget or one without a value kind fails in Read, and v is then never looked at.
    return Read(w, &v) && v.submits;
}
