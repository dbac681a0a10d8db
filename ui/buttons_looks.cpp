// The frame looks shared by every button, and the push-button reaction that
// switches between them.
#include <qel/ui_buttons.h>

#include "buttons_looks.h"

#include "../gfx/internal.h"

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
    FramedFace(target, o->theme, o->x, o->y, o->w, o->h, LOOK_RESTING);
}

void qel_ui::FramedFace(SDL_Surface* target, CUITheme* theme, int x, int y, int w, int h,
                        int look, QEL_RegionSaver* inside)
{
    // The frame's four spans store every pixel of the edges that lies on the
    // surface when all its numbers fit 16 bits and the look draws one; the
    // fill then only needs the inside. Anything else fills the whole.
    const bool framed = theme && target && look >= LOOK_RESTING && look <= LOOK_SUNKEN &&
                        qel_gfx::FitsShort(x) && qel_gfx::FitsShort(y) && qel_gfx::FitsShort(w) &&
                        qel_gfx::FitsShort(h) && qel_gfx::FitsShort((long long)x + w) &&
                        qel_gfx::FitsShort((long long)y + h) && w > 0 && h > 0;
    if (!framed)
        QEL_FillRectAlpha(target, x, y, w, h, theme->faceColor);
    else if (inside)
        qel_fill::FillRectAlphaSaved(target, x + 1, y + 1, w - 2, h - 2, theme->faceColor, inside);
    else
        QEL_FillRectAlpha(target, x + 1, y + 1, w - 2, h - 2, theme->faceColor);
    QEL_DrawFrameLook(target, theme, x, y, w, h, look);
    if (!framed && inside)
        inside->SaveRegion(target, x + 1, y + 1, w - 2, h - 2);
}

bool qel_ui::PushMessage(CUIObject* b, int msg, int p1, int p2, SDL_Surface* target)
{
    if (QEL_ButtonLookMessage(b, msg, p1, p2, target))
        return true;
    return b->DefaultSendMessage(msg, p1, p2, target);
}
