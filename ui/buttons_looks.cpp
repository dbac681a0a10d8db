// The frame looks shared by every button, and the push-button reaction that
// switches between them.
#include <qel/ui_buttons.h>

#include "buttons_looks.h"

void QEL_DrawFrameLook(SDL_Surface* target, CUITheme* theme, int x, int y, int w, int h,
                       int look)
{
    if (!theme)
        return;
    switch (look) {
    case LOOK_RESTING:
        QEL_RectShade(target, x, y, w, h, theme->normalFirst, theme->normalMiddle,
                      theme->normalLast);
        break;
    case LOOK_HOVERED:
        QEL_RectShade(target, x, y, w, h, theme->hiliteFirst, theme->hiliteMiddle,
                      theme->hiliteLast);
        break;
    case LOOK_PRESSED:
        QEL_RectShade(target, x, y, w, h, theme->hiliteLast, theme->hiliteMiddle,
                      theme->hiliteFirst);
        break;
    case LOOK_SUNKEN:
        QEL_RectShade(target, x, y, w, h, theme->normalLast, theme->normalMiddle,
                      theme->normalFirst);
        break;
    default:
        break;
    }
}

bool QEL_ButtonLookMessage(CUIObject* b, int msg, int p1, int p2, SDL_Surface* target)
{
    int look;
    switch (msg) {
    case MSG_MOUSE_DOWN:
        look = LOOK_PRESSED;
        break;
    case MSG_MOUSE_UP:
        look = b->IsPtOnObject(QEL_PointX(p1), QEL_PointY(p1)) ? LOOK_HOVERED : LOOK_RESTING;
        break;
    case MSG_MOUSE_ENTER:
        // A non-zero p2: a mouse button is held and this button has the focus.
        look = p2 != 0 ? LOOK_PRESSED : LOOK_HOVERED;
        break;
    case MSG_MOUSE_LEAVE:
        look = LOOK_RESTING;
        break;
    default:
        return false;
    }
    QEL_DrawFrameLook(target, b->theme, b->x, b->y, b->w, b->h, look);
    return true;
}

void qel_ui::DrawFace(CUIObject* o, SDL_Surface* target)
{
    o->DefaultSendMessage(MSG_DRAW, 0, 0, target);
    QEL_FillRectAlpha(target, o->x, o->y, o->w, o->h, o->theme->faceColor);
    QEL_DrawFrameLook(target, o->theme, o->x, o->y, o->w, o->h, LOOK_RESTING);
}

bool qel_ui::PushMessage(CUIObject* b, int msg, int p1, int p2, SDL_Surface* target)
{
    if (QEL_ButtonLookMessage(b, msg, p1, p2, target))
        return true;
    return b->DefaultSendMessage(msg, p1, p2, target);
}
