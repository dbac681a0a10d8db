// CUIGfxButton and CUIMultiGfxButton: buttons that show a sprite frame.
#include <qel/ui_buttons.h>

#include "buttons_looks.h"
#include "core_clip.h"

namespace {

// Draws frame f of the sprite in the interior of the button at (x, y, w, h):
// cut to the interior at its own size, or whole at twice its size. Frames the
// sprite does not have, and an empty interior, draw nothing.
void DrawPicture(CUIObject* o, SDL_Surface* target, QEL_Sprite* sprite, int f, bool doubleSize,
                 int x, int y, int w, int h)
{
    if (!sprite || f < 0 || f >= sprite->GetNbFrames())
        return;
    // The picture is not cut to the button (at twice its size, or moved by
    // its hot spot): partial display updates must cover where it lands.
    const QEL_SpriteFrame& fr = sprite->frames[f];
    const long long fw = fr.surface ? fr.surface->w : 0, fh = fr.surface ? fr.surface->h : 0;
    if (doubleSize)
        o->SetOutsideArea(x + 1LL, y + 1LL, 2 * fw, 2 * fh);
    else
        o->SetOutsideArea(x + 1LL - fr.hotX, y + 1LL - fr.hotY, w - 2LL, h - 2LL);
    // The interior's corner must be a 16-bit position, or narrowing it
    // would put the picture somewhere else.
    const long long left = x + 1LL, top = y + 1LL;
    if (left < -32768 || left > 32767 || top < -32768 || top > 32767)
        return;
    if (doubleSize) {
        QEL_DoubleSizeBlit(sprite->GetFrameSurface(f), target, (int)left, (int)top);
    } else if (w > 2 && h > 2) {
        const unsigned short iw = (unsigned short)(w - 2 > 65535 ? 65535 : w - 2);
        const unsigned short ih = (unsigned short)(h - 2 > 65535 ? 65535 : h - 2);
        sprite->DisplayClipped(target, (short)left, (short)top, iw, ih, (unsigned int)f);
    }
}

} // namespace

CUIGfxButton::CUIGfxButton(int x_, int y_, int w_, int h_, CUITheme* theme_,
                           QEL_Sprite* sprite_, int frame_, bool doubleSize_)
    : CUIObject(x_, y_, w_, h_, theme_), sprite(sprite_), frame(frame_), doubleSize(doubleSize_)
{
}

bool CUIGfxButton::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    if (msg == MSG_DRAW) {
        qel_ui::DrawFace(this, target);
        DrawPicture(this, target, sprite, frame, doubleSize, x, y, w, h);
        return true;
    }
    return qel_ui::PushMessage(this, msg, p1, p2, target);
}

CUIMultiGfxButton::CUIMultiGfxButton(int x_, int y_, int w_, int h_, CUITheme* theme_,
                                     QEL_Sprite* sprite_, bool doubleSize_)
    : CUIObject(x_, y_, w_, h_, theme_), sprite(sprite_), frame(0), doubleSize(doubleSize_)
{
    valueKind = QEL_ValueKindOf(this);  // so that a screen sees its changes
}

namespace {

// Next frame of the cycle 0, 1, ..., count - 1, 0; a sprite without frames stays at 0.
int StepFrame(QEL_Sprite* sprite, int frame)
{
    int n = sprite ? sprite->GetNbFrames() : 0;
    return n > 0 ? (frame + 1) % n : 0;
}

} // namespace

bool CUIMultiGfxButton::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    switch (msg) {
    case MSG_DRAW:
        DefaultSendMessage(MSG_DRAW, 0, 0, target);
        QEL_FillRectAlpha(target, x, y, w, h, theme->faceColor);
        // The bare interior, before any picture: what MSG_UPDATE wipes back to.
        frameSaver.SaveRegion(target, qel_ui::SatInt(x + 1LL), qel_ui::SatInt(y + 1LL),
                              qel_ui::SatInt(w - 2LL), qel_ui::SatInt(h - 2LL));
        QEL_DrawFrameLook(target, theme, x, y, w, h, LOOK_RESTING);
        SendMessage(MSG_UPDATE, 0, 0, target);
        return true;
    case MSG_UPDATE:
        frameSaver.RestaurRegion(target);
        DrawPicture(this, target, sprite, frame, doubleSize, x, y, w, h);
        return true;
    case MSG_MOUSE_DOWN:
        // The step comes with the press, whether or not the release is a click.
        frame = StepFrame(sprite, frame);
        QEL_DrawFrameLook(target, theme, x, y, w, h, LOOK_PRESSED);
        SendMessage(MSG_UPDATE, 0, 0, target);
        return true;
    case MSG_KEY_DOWN:
        if (p1 == SDLK_RETURN) {
            frame = StepFrame(sprite, frame);
            SendMessage(MSG_UPDATE, 0, 0, target);
            return true;
        }
        return DefaultSendMessage(msg, p1, p2, target);
    default:
        return qel_ui::PushMessage(this, msg, p1, p2, target);
    }
}
