// Private to the library: the focus frame of a widget of no area. The base
// class would draw a bevel around an empty or negative rectangle, outside
// it; the new widgets only note the focus then.
#ifndef QEL_UI_NO_AREA_H
#define QEL_UI_NO_AREA_H

#include <qel/ui_core.h>

namespace qel_ui {

// CUIObject::DefaultSendMessage, except that a widget whose w or h is 0 or
// less only notes MSG_FOCUS and MSG_UNFOCUS (true) and saves no strips.
inline bool DefaultMessage(CUIObject* o, int msg, int p1, int p2, SDL_Surface* target)
{
    if (o->w <= 0 || o->h <= 0) {
        if (msg == MSG_FOCUS || msg == MSG_UNFOCUS) {
            o->focused = msg == MSG_FOCUS;
            return true;
        }
        return msg == MSG_DRAW;
    }
    return o->DefaultSendMessage(msg, p1, p2, target);
}

} // namespace qel_ui

#endif
