// CUISignButton: push button with a filled arrow triangle.
#include <qel/ui.h>

namespace {

// Margin, in pixels, that the triangle keeps from the button's size.
const int kSignMargin = 8;

// The triangle of `sign` in colour c. Right and left arrows are columns of
// vertical lines, up and down arrows rows of horizontal lines; d is the
// distance of a line from the tip, and each line is 2d + 1 long. Every
// coordinate goes to the line functions as a signed 16-bit value.
void DrawSign(SDL_Surface* target, int sign, int x, int y, int w, int h, QEL_RGBA c)
{
    if (sign == SIGN_RIGHT || sign == SIGN_LEFT) {
        int n = ((h - kSignMargin) >> 1) + 1;
        if (n > w - kSignMargin)
            n = w - kSignMargin;
        int cy = y + (h >> 1);
        int x0 = x + ((w - n) >> 1);
        for (int col = x0; col < x0 + n; ++col) {
            int d = sign == SIGN_RIGHT ? x0 + n - 1 - col : col - x0;
            QEL_VertLine(target, (short)col, (short)(cy - d), (short)(2 * d + 1), c);
        }
    } else if (sign == SIGN_UP || sign == SIGN_DOWN) {
        int n = ((w - kSignMargin) >> 1) + 1;
        if (n > h - kSignMargin)
            n = h - kSignMargin;
        int cx = x + (w >> 1);
        int y0 = y + ((h - n) >> 1);
        for (int row = y0; row < y0 + n; ++row) {
            int d = sign == SIGN_UP ? row - y0 : y0 + n - 1 - row;
            QEL_HorzLine(target, (short)(cx - d), (short)row, (short)(2 * d + 1), c);
        }
    }
}

} // namespace

CUISignButton::CUISignButton(int x_, int y_, int w_, int h_, CUITheme* theme_, int sign_)
    : sign(sign_)
{
    x = x_;
    y = y_;
    w = w_;
    h = h_;
    theme = theme_;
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
