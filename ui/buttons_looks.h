// Private to the library: the face that the buttons and the text edit draw,
// and the answer every push button gives to the messages it does not draw on.
#ifndef QEL_UI_BUTTONS_LOOKS_H
#define QEL_UI_BUTTONS_LOOKS_H

#include <qel/ui_buttons.h>

namespace qel_ui {

// The start of MSG_DRAW over the rectangle of o: the strips of the focus
// frame saved (DefaultSendMessage), the translucent face filled, the resting
// frame drawn.
void DrawFace(CUIObject* o, SDL_Surface* target);

// A push button's answer to the other messages: the frame looks of
// QEL_ButtonLookMessage, then the base handling.
bool PushMessage(CUIObject* b, int msg, int p1, int p2, SDL_Surface* target);

} // namespace qel_ui

#endif
