// What an event presses on a screen, and where an arrow moves its focus.
#include "core_screen_input.h"

QEL_GamepadMap::QEL_GamepadMap() : enabled(false), deadZone(QEL_GAMEPAD_DEAD_ZONE)
{
    for (int i = 0; i < QEL_GAMEPAD_BUTTONS; ++i) {
        buttons[i].key = SDLK_UNKNOWN;
        buttons[i].shift = false;
    }
    buttons[0].key = SDLK_RETURN;
    buttons[1].key = SDLK_ESCAPE;
    buttons[2].key = SDLK_TAB;
    buttons[3].key = SDLK_TAB;
    buttons[3].shift = true;
}

namespace qel_ui {

namespace {

bool InKeys(const SDLKey* keys, SDLKey sym)
{
    if (sym == SDLK_UNKNOWN)  // keys without a symbol never match an unused slot
        return false;
    for (int i = 0; i < QEL_EXTRA_KEYS; ++i)
        if (keys[i] == sym)
            return true;
    return false;
}

// Where axis value v puts the stick: -1, 0 (within the dead zone) or 1.
int StickSide(const QEL_GamepadMap& pad, int v)
{
    const int dz = pad.deadZone > 0 ? pad.deadZone : 0;
    return v > dz ? 1 : v < -dz ? -1 : 0;
}

// The one direction a hat position names; 0 for centred and the diagonals.
Uint8 HatDirection(Uint8 v)
{
    return v == SDL_HAT_UP || v == SDL_HAT_RIGHT || v == SDL_HAT_DOWN || v == SDL_HAT_LEFT ? v
                                                                                            : 0;
}

SDLKey HatArrow(Uint8 direction)
{
    switch (direction) {
    case SDL_HAT_UP: return SDLK_UP;
    case SDL_HAT_RIGHT: return SDLK_RIGHT;
    case SDL_HAT_DOWN: return SDLK_DOWN;
    default: return SDLK_LEFT;
    }
}

// The key a joystick event presses before the extra keys apply, or false.
bool GamepadKey(const CUIScreen* s, const SDL_Event* e, SDLKey* sym, bool* shift)
{
    const QEL_GamepadMap& pad = s->gamepad;
    *shift = false;
    switch (e->type) {
    case SDL_JOYHATMOTION: {
        Uint8 d = HatDirection(e->jhat.value);
        if (!d || d == s->hatState)
            return false;
        *sym = HatArrow(d);
        return true;
    }
    case SDL_JOYAXISMOTION: {
        if (e->jaxis.axis > 1)
            return false;
        int side = StickSide(pad, e->jaxis.value);
        if (side == 0 || side == s->stickState[e->jaxis.axis])
            return false;
        if (e->jaxis.axis == 0)
            *sym = side < 0 ? SDLK_LEFT : SDLK_RIGHT;
        else
            *sym = side < 0 ? SDLK_UP : SDLK_DOWN;
        return true;
    }
    case SDL_JOYBUTTONDOWN: {
        if (e->jbutton.button >= QEL_GAMEPAD_BUTTONS)
            return false;
        const QEL_GamepadButton& b = pad.buttons[e->jbutton.button];
        *sym = b.key;
        *shift = b.shift;
        return b.key != SDLK_UNKNOWN;
    }
    default:
        return false;
    }
}

// A rectangle seen along a direction: the interval [a0, a1) along it, turned
// so that the direction points to larger values, and [c0, c1) across it.
struct Spans {
    long long a0, a1, c0, c1;
};

Spans Project(const CUIObject* o, SDLKey arrow)
{
    const long long x0 = o->x, x1 = (long long)o->x + o->w;
    const long long y0 = o->y, y1 = (long long)o->y + o->h;
    switch (arrow) {
    case SDLK_RIGHT: return Spans{x0, x1, y0, y1};
    case SDLK_LEFT: return Spans{-x1, -x0, y0, y1};
    case SDLK_DOWN: return Spans{y0, y1, x0, x1};
    default: return Spans{-y1, -y0, x0, x1};  // SDLK_UP
    }
}

long long Max(long long a, long long b)
{
    return a > b ? a : b;
}

long long Min(long long a, long long b)
{
    return a < b ? a : b;
}

long long Abs(long long a)
{
    return a < 0 ? -a : a;
}

// How good a candidate is; smaller is better, field by field.
struct Rank {
    int offLine;            // 0: its span across overlaps the focused one's
    long long distance;     // along gap (in line), or along + 2 x across gap
    long long centreShift;  // twice the offset between the centres across

    bool operator<(const Rank& o) const
    {
        if (offLine != o.offLine)
            return offLine < o.offLine;
        if (distance != o.distance)
            return distance < o.distance;
        return centreShift < o.centreShift;
    }
};

// The geometric rule stated with CUIScreen in ui.h.
int NearestTowards(const CUIScreen* s, int from, SDLKey arrow)
{
    const Spans f = Project(s->widgets[from], arrow);
    int best = -1;
    Rank bestRank = {0, 0, 0};
    for (int i = 0; i < s->nbWidgets; ++i) {
        if (i == from || !CanFocus(s->widgets[i]))
            continue;
        const Spans c = Project(s->widgets[i], arrow);
        if (c.a0 <= f.a0 || c.a1 <= f.a1)
            continue;  // not beyond the focused widget that way
        const long long along = Max(0, c.a0 - f.a1);
        const long long overlap = Min(c.c1, f.c1) - Max(c.c0, f.c0);
        const long long across = Max(0, -overlap);
        Rank r;
        r.offLine = overlap > 0 ? 0 : 1;
        r.distance = overlap > 0 ? along : along + 2 * across;
        r.centreShift = Abs((c.c0 + c.c1) - (f.c0 + f.c1));
        if (best < 0 || r < bestRank) {  // equal ranks keep the lower slot
            best = i;
            bestRank = r;
        }
    }
    return best;
}

} // namespace

bool EventKeyPress(const CUIScreen* s, const SDL_Event* event, KeyPress* press)
{
    SDLKey sym;
    bool shift = false;
    int character = 0, mods = 0;
    Uint32 codePoint = 0;
    if (event->type == SDL_KEYDOWN) {
        sym = event->key.keysym.sym;
        mods = event->key.keysym.mod;
        codePoint = event->key.keysym.unicode;
        // A shortcut types nothing: Ctrl held, Alt not (AltGr is Ctrl+Alt
        // on some systems). SDL 1.2.15 gives a control code there, which
        // the widgets drop, but sdl12-compat the letter itself.
        if ((mods & KMOD_CTRL) && !(mods & KMOD_ALT))
            codePoint = 0;
        // MSG_CHAR carries a byte: a code point above U+00FF never arrives
        // there as another character (its low byte), only as MSG_CODE_POINT.
        character = codePoint <= 0xFF ? (int)(signed char)codePoint : 0;
    } else if (!s->gamepad.enabled || !GamepadKey(s, event, &sym, &shift)) {
        return false;
    }
    // A key standing for Return or Escape carries no character of its own.
    if (InKeys(s->confirmKeys, sym)) {
        sym = SDLK_RETURN;
        character = 0;
        codePoint = 0;
    } else if (InKeys(s->cancelKeys, sym)) {
        sym = SDLK_ESCAPE;
        character = 0;
        codePoint = 0;
    }
    press->sym = sym;
    press->character = character;
    press->codePoint = codePoint;
    press->mods = mods;
    press->shift = shift;
    return true;
}

void NoteGamepadPosition(CUIScreen* s, const SDL_Event* event)
{
    if (!s->gamepad.enabled)
        return;
    if (event->type == SDL_JOYAXISMOTION && event->jaxis.axis <= 1) {
        s->stickState[event->jaxis.axis] = StickSide(s->gamepad, event->jaxis.value);
    } else if (event->type == SDL_JOYHATMOTION) {
        // A diagonal keeps the direction pressed before it.
        if (event->jhat.value == SDL_HAT_CENTERED)
            s->hatState = 0;
        else if (Uint8 d = HatDirection(event->jhat.value))
            s->hatState = d;
    }
}

bool IsCancelEvent(const CUIScreen* s, const SDL_Event* event)
{
    KeyPress press;
    return EventKeyPress(s, event, &press) && press.sym == SDLK_ESCAPE;
}

int FocusTowards(const CUIScreen* s, int from, SDLKey arrow)
{
    if (arrow != SDLK_LEFT && arrow != SDLK_RIGHT && arrow != SDLK_UP && arrow != SDLK_DOWN)
        return -1;
    if (from < 0 || from >= s->nbWidgets || !s->widgets[from])
        return -1;
    if (s->focusLinks) {
        const QEL_FocusLinks& l = s->focusLinks[from];
        int to = arrow == SDLK_LEFT    ? l.left
                 : arrow == SDLK_RIGHT ? l.right
                 : arrow == SDLK_UP    ? l.up
                                       : l.down;
        // Only QEL_LINK_RULE falls back on the rule: every other value
        // that names no slot keeps the focus.
        if (to != QEL_LINK_RULE)
            return to >= 0 && to < s->nbWidgets && to != from && CanFocus(s->widgets[to]) ? to
                                                                                         : -1;
    }
    return NearestTowards(s, from, arrow);
}

} // namespace qel_ui
