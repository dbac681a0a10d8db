// CUISignButton: push button with a filled arrow triangle.
#include <qel/ui_buttons.h>

#include "../gfx/internal.h"

namespace {

// Margin, in pixels, that the triangle keeps from the button's size.
const int kSignMargin = 8;

// The triangle of `sign` in colour c. Right and left arrows are columns of
// vertical lines, up and down arrows rows of horizontal lines; d is the
// distance of a line from the tip, and each line is 2d + 1 long. Worked out
// in 64 bits, so that no button rectangle overflows, and only the lines that
// can reach the surface are drawn, cut to it before they become 16-bit spans.
void DrawSign(SDL_Surface* target, int sign, int x_, int y_, int w_, int h_, QEL_RGBA c)
{
    const long long x = x_, y = y_, w = w_, h = h_;
    if (sign == SIGN_RIGHT || sign == SIGN_LEFT) {
        long long n = ((h - kSignMargin) >> 1) + 1;
        if (n > w - kSignMargin)
            n = w - kSignMargin;
        const long long cy = y + (h >> 1);
        const long long x0 = x + ((w - n) >> 1);
        const long long from = x0 > 0 ? x0 : 0, to = x0 + n < target->w ? x0 + n : target->w;
        for (long long col = from; col < to; ++col) {
            const long long d = sign == SIGN_RIGHT ? x0 + n - 1 - col : col - x0;
            qel_gfx::VertSpan(target, col, cy - d, 2 * d + 1, c);
        }
    } else if (sign == SIGN_UP || sign == SIGN_DOWN) {
        long long n = ((w - kSignMargin) >> 1) + 1;
        if (n > h - kSignMargin)
            n = h - kSignMargin;
        const long long cx = x + (w >> 1);
        const long long y0 = y + ((h - n) >> 1);
        const long long from = y0 > 0 ? y0 : 0, to = y0 + n < target->h ? y0 + n : target->h;
        for (long long row = from; row < to; ++row) {
            const long long d = sign == SIGN_UP ? row - y0 : y0 + n - 1 - row;
            qel_gfx::HorzSpan(target, cx - d, row, 2 * d + 1, c);
        }
    }
}

} // namespace

CUISignButton::CUISignButton(int x_, int y_, int w_, int h_, CUITheme* theme_, int sign_)
    : CUIObject(x_, y_, w_, h_, theme_), sign(sign_)
{
}

bool CUISignButton::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (msg == MSG_DRAW) {
        DefaultSendMessage(MSG_DRAW, 0, 0, target);
        QEL_FillRectAlpha(target, x, y, w, h, theme->faceColor);
        QEL_DrawFrameLook(target, theme, x, y, w, h, LOOK_RESTING);
        DrawSign(target, sign, x, y, w, h, theme->hiliteFirst);
        return true;
    }
    if (QEL_ButtonLookMessage(this, msg, p1, p2, target))
        return true;
    return DefaultSendMessage(msg, p1, p2, target);
}
