// Private to the widgets: the desktop side of QEL_Clipboard, the X11
// CLIPBOARD selection (ui/text_clipboard_x11.cpp). Built where SDL's headers
// name the X11 video driver; elsewhere each call does nothing, and the
// clipboard's own copy serves alone.
#ifndef QEL_UI_TEXT_CLIPBOARD_X11_H
#define QEL_UI_TEXT_CLIPBOARD_X11_H

#include <SDL.h>

class QEL_Clipboard;

namespace qel_clip {

// Takes the CLIPBOARD for the clipboard's own copy on SDL's window, when SDL
// runs on X11; gives it up when useSystem is off. True while it is owned.
bool Offer(QEL_Clipboard* clip);

// What the desktop's CLIPBOARD holds when another program owns it: true,
// with *text (the clipboard's, NUL-terminated; "" when the owner has no
// text) and *n. False when the own copy stands: not on X11, useSystem off,
// nobody else owns it, or no answer within clip->waitMs.
bool Read(QEL_Clipboard* clip, const char** text, int* n);

// Answers another program's request for the text and notes the loss of the
// CLIPBOARD (SDL_SYSWMEVENT); true for those events.
bool Event(QEL_Clipboard* clip, const SDL_Event* event);

// Gives up the CLIPBOARD if SDL still runs, closes what was opened and frees
// clip->system.
void Release(QEL_Clipboard* clip);

} // namespace qel_clip

#endif
