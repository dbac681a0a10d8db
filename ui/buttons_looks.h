// Private to the library: the face that the buttons, the text edit, the text
// box, the drop-down list and the tab pages draw, the dotted focus ring of
// the tab row, the radio group and the drop-down list, and the answer every
// push button gives to the messages it does not draw on.
#ifndef QEL_UI_BUTTONS_LOOKS_H
#define QEL_UI_BUTTONS_LOOKS_H

#include <qel/ui_buttons.h>

namespace qel_ui {

// The start of MSG_DRAW over the rectangle of o: the strips of the focus
// frame saved (DefaultSendMessage), the translucent face filled, the resting
// frame drawn.
void DrawFace(CUIObject* o, SDL_Surface* target);

// QEL_FillRectAlpha of the theme's face over (x, y, w, h), then
// QEL_DrawFrameLook of the look there: the same pixels, but the edges that
// the frame covers at once are not filled first. With a saver, the area
// inside the frame is then saved in it (in the same pass where it can).
void FramedFace(SDL_Surface* target, CUITheme* theme, int x, int y, int w, int h, int look,
                QEL_RegionSaver* inside = 0);

// The focus ring: every other pixel of the outline of (x, y, w, h), counted
// from its top-left corner, in the theme's hiliteFirst; a dot that would
// stand less than 3 : 1 from every pixel beside it takes normalLast instead
// when that stands out more. Dotted, it reads as no frame of a widget does;
// only its part inside the target's clipping rectangle is walked, so a
// rectangle of any size costs at most the surface's edges. Nothing for a
// size of 0 or less.
void DrawFocusRing(SDL_Surface* target, CUITheme* theme, long long x, long long y, long long w,
                   long long h);

// A push button's answer to the other messages: the frame looks of
// QEL_ButtonLookMessage, then the base handling.
bool PushMessage(CUIObject* b, int msg, int p1, int p2, SDL_Surface* target);

} // namespace qel_ui

#endif
