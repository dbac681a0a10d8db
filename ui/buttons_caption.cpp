// CUINormalButton: caption on a translucent face inside a bevel frame.
#include <qel/ui_buttons.h>

#include "buttons_looks.h"

#include <limits.h>

namespace {

// Left margin of a caption that is not centred.
const int kCaptionMargin = 2;
// Caption top, below the button's top edge.
const int kCaptionTop = 2;

} // namespace

CUINormalButton::CUINormalButton(int x_, int y_, int w_, int h_, CUITheme* theme_,
                                 QEL_Sprite* font_, const char* caption_, bool centered_)
    : CUIObject(x_, y_, w_, h_, theme_), font(font_), caption(0), textX(kCaptionMargin),
      centered(centered_)
{
    SetCaption(caption_);
}

void CUINormalButton::SetCaption(const char* caption_)
{
    caption = caption_;
    if (centered) {
        int t = font && caption ? QEL_GetTextWidth(font, caption) : 0;
        // Arithmetic shift: a caption wider than the button starts left of
        // it. In 64 bits, which any w and t leave within int once halved.
        textX = (int)(((long long)w - t) >> 1);
    } else {
        textX = kCaptionMargin;
    }
}

bool CUINormalButton::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    if (msg == MSG_DRAW) {
        qel_ui::DrawFace(this, target);
        // A caption whose pen lies past the int range is far off every surface.
        const long long tx = (long long)x + textX, ty = (long long)y + kCaptionTop;
        if (font && caption && tx >= INT_MIN && tx <= INT_MAX && ty <= INT_MAX)
            QEL_DisplayText(target, font, (int)tx, (int)ty, caption);
        return true;
    }
    return qel_ui::PushMessage(this, msg, p1, p2, target);
}
