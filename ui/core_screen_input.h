// Private to the library: the key press an SDL event makes on a screen (extra
// confirm and cancel keys, gamepad events) and where an arrow moves the
// focus, for the screen and the dialog boxes.
#ifndef QEL_UI_SCREEN_INPUT_H
#define QEL_UI_SCREEN_INPUT_H

#include <qel/ui_core.h>

namespace qel_ui {

// A key press as the screen hands it to the focused widget.
struct KeyPress {
    SDLKey sym;     // symbol of MSG_KEY_DOWN: SDLK_RETURN for a confirm key, ...
    int character;  // p1 of MSG_CHAR: the code point up to U+00FF as a signed char, else 0
    Uint32 codePoint;  // keysym.unicode (0 for none): above U+00FF, p1 of MSG_CODE_POINT
    int mods;       // the modifiers (SDLMod), p2 of MSG_KEY_DOWN and MSG_CODE_POINT
    bool shift;     // counts as the left Shift held (a gamepad's Shift+Tab)
};

// The key press an event makes on screen s: a key press mapped through the
// confirm and cancel keys, or a joystick event through the gamepad map,
// judged against the stick and hat positions the screen remembers (which are
// not changed here). False when the event presses no key.
bool EventKeyPress(const CUIScreen* s, const SDL_Event* event, KeyPress* press);

// Remembers where the stick or the hat is after a joystick event, so that
// the next one presses a key only on a new push. Other events change nothing.
void NoteGamepadPosition(CUIScreen* s, const SDL_Event* event);

// True for a widget the screen may focus: present, shown and taking focus.
inline bool CanFocus(const CUIObject* w)
{
    return w && w->visible && w->takesFocus;
}

// True when the event acts as Escape on screen s.
bool IsCancelEvent(const CUIScreen* s, const SDL_Event* event);

// The slot an arrow key moves the focus to from slot `from`, by the screen's
// links or the geometric rule; -1 to keep the focus (no candidate, not an
// arrow, or a link to nothing).
int FocusTowards(const CUIScreen* s, int from, SDLKey arrow);

} // namespace qel_ui

#endif
