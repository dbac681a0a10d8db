// CUIScreen: focus, hover and clicks over a table of widgets.
#include <qel/ui.h>

#include "screen_input.h"

#include <stdlib.h>

namespace {

// The widget in slot i, or null for an empty slot or an index off the table.
CUIObject* Slot(CUIScreen* s, int i)
{
    return i >= 0 && i < s->nbWidgets ? s->widgets[i] : 0;
}

// Sends a message to slot i; an empty slot handles nothing.
bool Send(CUIScreen* s, int i, int msg, int p1, int p2, SDL_Surface* target)
{
    CUIObject* w = Slot(s, i);
    return w ? w->SendMessage(msg, p1, p2, target) : false;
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

void UpdateDisplay(SDL_Surface* target)
{
    if (target)
        SDL_UpdateRect(target, 0, 0, 0, 0);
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

// A key press, typed or made from a joystick event: the focused widget gets
// it first; what it does not use moves the focus or clicks.
void PressKey(CUIScreen* s, const qel_ui::KeyPress& key, SDL_Surface* target)
{
    // An open drop-down keeps Escape to itself: it closes the list.
    if (key.sym == SDLK_ESCAPE && !Grabber(s))
        s->cancelled = true;
    if (!Send(s, s->focus, MSG_KEY_DOWN, key.sym, 0, target)) {
        if (key.sym == SDLK_TAB) {
            Uint8* keys = SDL_GetKeyState(0);
            // Only the left Shift key reverses the direction.
            bool back = key.shift || (keys && keys[SDLK_LSHIFT] == 1);
            MoveFocus(s, NextFilled(s, s->focus, back ? -1 : 1), target);
        } else if (key.sym == SDLK_RETURN && Slot(s, s->focus)) {
            s->clicked = s->focus;
        } else if (s->directionalFocus) {
            MoveFocus(s, qel_ui::FocusTowards(s, s->focus, key.sym), target);
        }
    }
    s->keyWidget = s->focus;
    // Every key press, used or not, also carries its character.
    Send(s, s->focus, MSG_CHAR, key.character, 0, target);
    UpdateDisplay(target);
}

} // namespace

CUIScreen::CUIScreen(int n)
    : lastOver(-1), curOver(-1), hitWidget(-1), focus(0), clicked(-1), keyWidget(-1),
      firstDraw(true), widgets(0), nbWidgets(n > 0 ? n : 0), directionalFocus(false),
      focusLinks(0), cancelled(false), hatState(0)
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
    free(widgets);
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
                UpdateDisplay(target);
            break;
        }
        curOver = GetMouseOverWidget(event->motion.x, event->motion.y);
        if (curOver == lastOver) {
            if (Send(this, focus, MSG_MOUSE_MOVE, packed, m, target))
                UpdateDisplay(target);
            break;
        }
        if (lastOver >= 0)
            Send(this, lastOver, MSG_MOUSE_LEAVE, packed, m, target);
        if (curOver >= 0)
            Send(this, curOver, MSG_MOUSE_ENTER, packed, curOver == focus ? m : 0, target);
        lastOver = curOver;
        Send(this, focus, MSG_MOUSE_MOVE, packed, m, target);
        UpdateDisplay(target);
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
                UpdateDisplay(target);
                break;
            }
        }
        if (Grabber(this)) {
            Send(this, focus, MSG_MOUSE_DOWN, packed, s, target);
            UpdateDisplay(target);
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
        UpdateDisplay(target);
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        const int packed = QEL_PackPoint(event->button.x, event->button.y);
        const int s = event->button.state;
        if (!Grabber(this) &&
            GetMouseOverWidget(event->button.x, event->button.y) == focus && focus >= 0)
            clicked = focus;
        if (Send(this, focus, MSG_MOUSE_UP, packed, s, target))
            UpdateDisplay(target);
        break;
    }
    default:
        break;
    }
}
