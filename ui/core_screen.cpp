// CUIScreen: focus, hover and clicks over a table of widgets.
#include <qel/ui_core.h>
#include <qel/ui_text.h>

#include "core_screen_input.h"
#include "core_screen_values.h"

#include <stdlib.h>

#include <new>

namespace {

// The widget in slot i, or null for an empty slot or an index off the table.
CUIObject* Slot(CUIScreen* s, int i)
{
    return i >= 0 && i < s->nbWidgets ? s->widgets[i] : 0;
}

// Notes the rectangle (x, y, w, h), cut to the target, for the coming
// partial update, merged with every noted one it overlaps or nearly touches.
void NoteArea(CUIScreen* s, SDL_Surface* target, long long x0, long long y0, long long w,
              long long h)
{
    if (s->updateWhole || w <= 0 || h <= 0)
        return;
    long long x1 = x0 + w, y1 = y0 + h;
    x0 = x0 > 0 ? x0 : 0;
    y0 = y0 > 0 ? y0 : 0;
    x1 = x1 < target->w ? x1 : target->w;
    y1 = y1 < target->h ? y1 : target->h;
    if (x1 <= x0 || y1 <= y0)
        return;
    const int gap = QEL_UPDATE_MERGE_GAP;
    // Each merge may bring the grown rectangle near another: start over.
    for (int i = 0; i < s->nbUpdateRects;) {
        const SDL_Rect& r = s->updateRects[i];
        const long long rx1 = r.x + r.w, ry1 = r.y + r.h;
        if (x0 - gap <= rx1 && r.x - gap <= x1 && y0 - gap <= ry1 && r.y - gap <= y1) {
            x0 = x0 < r.x ? x0 : r.x;
            y0 = y0 < r.y ? y0 : r.y;
            x1 = x1 > rx1 ? x1 : rx1;
            y1 = y1 > ry1 ? y1 : ry1;
            s->updateRects[i] = s->updateRects[--s->nbUpdateRects];
            i = 0;
        } else {
            ++i;
        }
    }
    if (s->nbUpdateRects == QEL_UPDATE_RECTS) {
        s->updateWhole = true;
        return;
    }
    SDL_Rect& r = s->updateRects[s->nbUpdateRects++];
    r.x = (Sint16)x0;
    r.y = (Sint16)y0;
    r.w = (Uint16)(x1 - x0);
    r.h = (Uint16)(y1 - y0);
}

// Notes the area outside its rectangle that widget w says it draws on.
void NoteOutside(CUIScreen* s, CUIObject* w, SDL_Surface* target)
{
    const SDL_Rect& o = w->outsideArea;
    NoteArea(s, target, o.x, o.y, o.w, o.h);
}

// Has widget w draw through draw() (its answer returned), noting for a
// partial update what it drew.
template <class F>
bool Around(CUIScreen* s, CUIObject* w, SDL_Surface* target, F draw)
{
    if (!s->partialUpdates || !target)
        return draw();
    // The rectangle and its focus frame: columns x - 1 to x + w. A widget
    // of negative width still draws its edges at x and x + w - 1 (and its
    // frame at x - 1 and x + w), so its span runs from the leftmost of
    // these to the rightmost; rows alike.
    const long long x = w->x, y = w->y, ww = w->w, hh = w->h;
    const long long lx = ww < 0 ? x + ww - 1 : x - 1, rx = ww < 0 ? x : x + ww;
    const long long ty = hh < 0 ? y + hh - 1 : y - 1, by = hh < 0 ? y : y + hh;
    const SDL_Rect before = w->outsideArea;
    w->drawnAreaKnown = false;
    const bool used = draw();
    if (w->drawnAreaKnown) {
        // The widget's own closer account of what it drew.
        const SDL_Rect& d = w->drawnArea;
        NoteArea(s, target, d.x, d.y, d.w, d.h);
        return used;
    }
    NoteArea(s, target, lx, ty, rx - lx + 1, by - ty + 1);
    NoteArea(s, target, before.x, before.y, before.w, before.h);
    NoteOutside(s, w, target);
    return used;
}

// Sends a message to slot i; an empty slot handles nothing. The value of
// the widget is noted before an event's first message to it.
bool Send(CUIScreen* s, int i, int msg, int p1, int p2, SDL_Surface* target)
{
    CUIObject* w = Slot(s, i);
    if (!w)
        return false;
    qel_ui::NoteValue(s, i);
    return Around(s, w, target, [&] { return w->SendMessage(msg, p1, p2, target); });
}

// The first slot that can take the focus met when stepping from `from` by
// step (+1 or -1), wrapping around and ending with `from` itself; -1 when
// none can.
int NextFilled(CUIScreen* s, int from, int step)
{
    int n = s->nbWidgets;
    if (n <= 0)
        return -1;
    int i = ((from % n) + n) % n;
    for (int k = 0; k < n; ++k) {
        i = (i + step + n) % n;
        if (qel_ui::CanFocus(s->widgets[i]))
            return i;
    }
    return -1;
}

// The focused widget when it grabs the pointer, else null.
CUIObject* Grabber(CUIScreen* s)
{
    CUIObject* w = Slot(s, s->focus);
    return w && w->grabsPointer ? w : 0;
}

// The display update after an event: the whole target, or with partial
// updates what the event's messages noted (the whole target when that
// covers half of it or more).
void UpdateDisplay(CUIScreen* s, SDL_Surface* target)
{
    if (!target)
        return;
    if (!s->partialUpdates) {
        SDL_UpdateRect(target, 0, 0, 0, 0);
        return;
    }
    long long area = 0;
    for (int i = 0; i < s->nbUpdateRects; ++i)
        area += (long long)s->updateRects[i].w * s->updateRects[i].h;
    // Presenting costs about what it covers: the whole target only once the
    // rectangles reach three quarters of it (a page of tabs, the lines of a
    // text box and its neighbours stay partial).
    if (s->updateWhole || 4 * area >= 3LL * target->w * target->h)
        SDL_UpdateRect(target, 0, 0, 0, 0);
    else if (s->nbUpdateRects > 0)
        SDL_UpdateRects(target, s->nbUpdateRects, s->updateRects);
    s->nbUpdateRects = 0;
    s->updateWhole = false;
}

// Moves the focus to slot `to` as Tab does (nothing for -1): the old widget
// loses it, the new one gains it with the pointer's position and buttons.
void MoveFocus(CUIScreen* s, int to, SDL_Surface* target)
{
    if (to < 0)
        return;
    int mx = 0, my = 0;
    Uint8 buttons = SDL_GetMouseState(&mx, &my);
    Send(s, s->focus, MSG_UNFOCUS, 0, 0, target);
    s->focus = to;
    Send(s, s->focus, MSG_FOCUS, QEL_PackPoint(mx, my), buttons, target);
}

// The clipboard message of Ctrl+C, Ctrl+X or Ctrl+V (Ctrl held, Alt not), else 0.
int ClipboardMessage(const qel_ui::KeyPress& key)
{
    if (!(key.mods & KMOD_CTRL) || (key.mods & KMOD_ALT))
        return 0;
    return key.sym == SDLK_c ? MSG_COPY : key.sym == SDLK_x ? MSG_CUT : key.sym == SDLK_v ? MSG_PASTE : 0;
}

// A key press, typed or made from a joystick event: the focused widget gets
// it first; what it does not use moves the focus or clicks.
void PressKey(CUIScreen* s, const qel_ui::KeyPress& key, SDL_Surface* target)
{
    // An open drop-down keeps Escape to itself: it closes the list.
    if (key.sym == SDLK_ESCAPE && !Grabber(s))
        s->cancelled = true;
    if (!Send(s, s->focus, MSG_KEY_DOWN, key.sym, key.mods, target)) {
        if (key.sym == SDLK_TAB) {
            Uint8* keys = SDL_GetKeyState(0);
            // Only the left Shift key reverses the direction.
            bool back = key.shift || (keys && keys[SDLK_LSHIFT] == 1);
            MoveFocus(s, NextFilled(s, s->focus, back ? -1 : 1), target);
        } else if (key.sym == SDLK_RETURN && Slot(s, s->focus)) {
            s->clicked = s->focus;
            if (qel_ui::Submits(Slot(s, s->focus)))
                s->submitted = s->focus;
        } else if (ClipboardMessage(key) && Slot(s, s->focus)) {
            // Copy, cut and paste reach the widget with the clipboard.
            int p1 = 0, p2 = 0;
            QEL_PackPointer(s->GetClipboard(), &p1, &p2);
            Send(s, s->focus, ClipboardMessage(key), p1, p2, target);
        } else if (s->directionalFocus) {
            MoveFocus(s, qel_ui::FocusTowards(s, s->focus, key.sym), target);
        }
    }
    s->keyWidget = s->focus;
    // Every key press, used or not, also carries its character; a code
    // point MSG_CHAR cannot carry follows it.
    Send(s, s->focus, MSG_CHAR, key.character, 0, target);
    if (key.codePoint > 0xFF)
        Send(s, s->focus, MSG_CODE_POINT, (int)key.codePoint, key.mods, target);
    UpdateDisplay(s, target);
}

} // namespace

CUIScreen::CUIScreen(int n)
    : lastOver(-1), curOver(-1), hitWidget(-1), focus(0), clicked(-1), keyWidget(-1),
      firstDraw(true), widgets(0), nbWidgets(n > 0 ? n : 0), directionalFocus(false),
      focusLinks(0), cancelled(false), hatState(0), partialUpdates(false), nbUpdateRects(0),
      updateWhole(false), changed(-1), submitted(-1), watch(0)
{
    for (int i = 0; i < QEL_EXTRA_KEYS; ++i) {
        confirmKeys[i] = SDLK_UNKNOWN;
        cancelKeys[i] = SDLK_UNKNOWN;
    }
    stickState[0] = stickState[1] = 0;
    if (nbWidgets > 0) {
        widgets = (CUIObject**)calloc((size_t)nbWidgets, sizeof(CUIObject*));
        if (!widgets)
            nbWidgets = 0;
    }
}

CUIScreen::~CUIScreen()
{
    qel_ui::FreeWatch(this);
    free(widgets);
    delete ownClipboard;
}

QEL_Clipboard* CUIScreen::GetClipboard()
{
    if (clipboard)
        return clipboard;
    if (!ownClipboard)
        ownClipboard = new (std::nothrow) QEL_Clipboard;
    return ownClipboard;
}

int CUIScreen::GetMouseOverWidget(int px, int py)
{
    hitWidget = -1;
    for (int i = 0; i < nbWidgets; ++i) {
        if (widgets[i] && widgets[i]->visible && widgets[i]->IsPtOnObject(px, py)) {
            hitWidget = i;
            break;
        }
    }
    return hitWidget;
}

void CUIScreen::DrawScreen(SDL_Surface* target)
{
    for (int i = 0; i < nbWidgets; ++i)
        if (widgets[i] && widgets[i]->visible)
            Send(this, i, MSG_DRAW, 0, 0, target);
    if (firstDraw) {
        firstDraw = false;
        // The first filled slot, counting from 0.
        int first = NextFilled(this, nbWidgets - 1, 1);
        focus = first >= 0 ? first : 0;
    }
    Send(this, focus, MSG_FOCUS, 0, 0, target);
}

void CUIScreen::ProcessDefaultEvent(SDL_Event* event, SDL_Surface* target)
{
    clicked = -1;
    keyWidget = -1;
    cancelled = false;
    submitted = -1;
    // Only what this event draws is updated.
    nbUpdateRects = 0;
    updateWhole = false;
    // The clipboard answers other programs asking for its text.
    if (QEL_Clipboard* clip = clipboard ? clipboard : ownClipboard)
        if (clip->HandleEvent(event)) {
            changed = -1;
            return;
        }
    qel_ui::BeginWatch(this);

    switch (event->type) {
    case SDL_KEYDOWN:
    case SDL_JOYAXISMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN: {
        qel_ui::KeyPress key;
        const bool pressed = qel_ui::EventKeyPress(this, event, &key);
        qel_ui::NoteGamepadPosition(this, event);
        if (pressed)
            PressKey(this, key, target);
        break;
    }
    case SDL_MOUSEMOTION: {
        const int packed = QEL_PackPoint(event->motion.x, event->motion.y);
        const int m = event->motion.state;
        if (Grabber(this)) {
            if (Send(this, focus, MSG_MOUSE_MOVE, packed, m, target))
                UpdateDisplay(this, target);
            break;
        }
        curOver = GetMouseOverWidget(event->motion.x, event->motion.y);
        if (curOver == lastOver) {
            if (Send(this, focus, MSG_MOUSE_MOVE, packed, m, target))
                UpdateDisplay(this, target);
            break;
        }
        if (lastOver >= 0)
            Send(this, lastOver, MSG_MOUSE_LEAVE, packed, m, target);
        if (curOver >= 0)
            Send(this, curOver, MSG_MOUSE_ENTER, packed, curOver == focus ? m : 0, target);
        lastOver = curOver;
        Send(this, focus, MSG_MOUSE_MOVE, packed, m, target);
        UpdateDisplay(this, target);
        break;
    }
    case SDL_MOUSEBUTTONDOWN: {
        const int packed = QEL_PackPoint(event->button.x, event->button.y);
        const int s = event->button.state;
        const Uint8 b = event->button.button;
        if (b == SDL_BUTTON_WHEELUP || b == SDL_BUTTON_WHEELDOWN) {
            // Offered first; a widget that does not know the wheel gets the
            // press as before.
            int over = Grabber(this) ? focus : GetMouseOverWidget(event->button.x, event->button.y);
            if (Send(this, over, MSG_MOUSE_WHEEL, packed, b == SDL_BUTTON_WHEELUP ? -1 : 1,
                     target)) {
                UpdateDisplay(this, target);
                break;
            }
        }
        if (Grabber(this)) {
            Send(this, focus, MSG_MOUSE_DOWN, packed, s, target);
            UpdateDisplay(this, target);
            break;
        }
        int i = GetMouseOverWidget(event->button.x, event->button.y);
        if (i < 0 || !widgets[i]->takesFocus)
            break;
        if (i != focus) {
            Send(this, focus, MSG_UNFOCUS, packed, s, target);
            focus = i;
            Send(this, focus, MSG_FOCUS, packed, s, target);
        }
        Send(this, focus, MSG_MOUSE_DOWN, packed, s, target);
        UpdateDisplay(this, target);
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        const int packed = QEL_PackPoint(event->button.x, event->button.y);
        const int s = event->button.state;
        if (!Grabber(this) &&
            GetMouseOverWidget(event->button.x, event->button.y) == focus && focus >= 0)
            clicked = focus;
        if (Send(this, focus, MSG_MOUSE_UP, packed, s, target))
            UpdateDisplay(this, target);
        break;
    }
    default:
        break;
    }
    changed = qel_ui::EndWatch(this);
}

bool CUIScreen::ShowValue(int i, SDL_Surface* target)
{
    CUIObject* w = Slot(this, i);
    if (!w || !w->visible || firstDraw || !target)
        return false;
    nbUpdateRects = 0;
    updateWhole = false;
    const QEL_ValueKind* kind = w->valueKind;
    const bool drew = Around(this, w, target, [&] {
        return kind && kind->show ? kind->show(w, target)
                                  : w->SendMessage(MSG_UPDATE, 0, 0, target);
    });
    if (drew)
        UpdateDisplay(this, target);
    return drew;
}
