// CUICheckBox: a square with a tick when checked, and a caption.
#include <qel/ui_buttons.h>

#include "core_clip.h"
#include "core_text_lines.h"

namespace {

// Gap between the square and the caption.
const int kCaptionGap = 4;

// Side of the square: the widget's height, no more than its width.
int BoxSide(const CUICheckBox* c)
{
    int s = c->h < c->w ? c->h : c->w;
    return s > 0 ? s : 0;
}

// The tick, in hiliteFirst inside the square's interior less a pixel of
// margin: one column at a time, two pixels tall, down from the middle of the
// left edge to the lowest row a third of the way across, then up to the top
// right corner.
void DrawTick(CUICheckBox* c, SDL_Surface* target, int side)
{
    const int n = side - 4;
    if (n < 3)
        return;
    const int l = c->x + 2, t = c->y + 2;
    const int knee = n / 3, low = n - 2, start = n / 2;
    qel_ui::ScopedClip inside(target, l, t, n, n);
    for (int i = 0; i < n; ++i) {
        const int row = i <= knee ? start + (low - start) * i / (knee > 0 ? knee : 1)
                                  : low - low * (i - knee) / (n - 1 - knee);
        QEL_FillRect(target, l + i, t + row, 1, 2, c->theme->hiliteFirst);
    }
}

} // namespace

CUICheckBox::CUICheckBox(int x_, int y_, int w_, int h_, CUITheme* theme_, QEL_Sprite* font_,
                         const char* caption_, bool checked_)
    : CUIObject(x_, y_, w_, h_, theme_), checked(checked_), font(font_), caption(caption_)
{
    valueKind = QEL_ValueKindOf(this);  // so that a screen sees its changes
}

bool CUICheckBox::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    const int side = BoxSide(this);
    if (w <= 0 || h <= 0)
        return msg == MSG_DRAW || msg == MSG_UPDATE;  // nothing to show
    switch (msg) {
    case MSG_DRAW: {
        DefaultAreaMessage(MSG_DRAW, 0, 0, target);
        SendMessage(MSG_UPDATE, 0, 0, target);
        if (font && caption && target) {
            const int left = x + side + kCaptionGap;
            const int top = y + (h - qel_ui::LineHeight(font)) / 2;
            qel_ui::ScopedClip inside(target, left, y, x + w - left, h);
            QEL_DisplayText(target, font, left, top, caption);
        }
        return true;
    }
    case MSG_UPDATE:
        if (side < 2 || !target)
            return true;
        QEL_FillRect(target, x + 1, y + 1, side - 2, side - 2, theme->faceColor);
        QEL_DrawFrameLook(target, theme, x, y, side, side, LOOK_SUNKEN);
        if (checked)
            DrawTick(this, target, side);
        return true;
    case MSG_MOUSE_DOWN:
        checked = !checked;
        SendMessage(MSG_UPDATE, 0, 0, target);
        return true;
    case MSG_KEY_DOWN:
        if (p1 != SDLK_RETURN)
            return false;
        checked = !checked;
        SendMessage(MSG_UPDATE, 0, 0, target);
        return true;
    case MSG_MOUSE_ENTER:
    case MSG_MOUSE_LEAVE:
        QEL_DrawFrameLook(target, theme, x, y, side, side,
                          msg == MSG_MOUSE_ENTER ? LOOK_HOVERED : LOOK_SUNKEN);
        return true;
    default:
        return DefaultAreaMessage(msg, p1, p2, target);
    }
}
