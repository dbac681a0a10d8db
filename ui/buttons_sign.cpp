// CUISignButton: push button with a filled arrow triangle.
#include <qel/ui_buttons.h>

#include "../gfx/internal.h"
#include "buttons_looks.h"

namespace {

// Margin, in pixels, that the triangle keeps from the button's size.
const int kSignMargin = 8;

// The triangle of `sign` in colour c, made of lines across its axis (the
// axis it points along): columns of vertical lines for the right and left
// arrows, rows of horizontal lines for the up and down ones; d is the
// distance of a line from the tip, and each line is 2d + 1 long. Worked out
// in 64 bits, so that no button rectangle overflows, and only the lines that
// can reach the surface are drawn, cut to it before they become 16-bit spans.
void DrawSign(SDL_Surface* target, int sign, int x_, int y_, int w_, int h_, QEL_RGBA c)
{
    const bool horizontal = sign == SIGN_RIGHT || sign == SIGN_LEFT;  // vertical lines
    if (!horizontal && sign != SIGN_UP && sign != SIGN_DOWN)
        return;
    const bool tipAtEnd = sign == SIGN_RIGHT || sign == SIGN_DOWN;
    // a: along the axis, b: across it.
    const long long a = horizontal ? x_ : y_, aLen = horizontal ? w_ : h_;
    const long long b = horizontal ? y_ : x_, bLen = horizontal ? h_ : w_;
    const long long limit = horizontal ? target->w : target->h;
    long long n = ((bLen - kSignMargin) >> 1) + 1;
    if (n > aLen - kSignMargin)
        n = aLen - kSignMargin;
    const long long mid = b + (bLen >> 1);
    const long long a0 = a + ((aLen - n) >> 1);
    const long long from = a0 > 0 ? a0 : 0, to = a0 + n < limit ? a0 + n : limit;
    for (long long p = from; p < to; ++p) {
        const long long d = tipAtEnd ? a0 + n - 1 - p : p - a0;
        if (horizontal)
            qel_gfx::VertSpan(target, p, mid - d, 2 * d + 1, c);
        else
            qel_gfx::HorzSpan(target, mid - d, p, 2 * d + 1, c);
    }
}

} // namespace

CUISignButton::CUISignButton(int x_, int y_, int w_, int h_, CUITheme* theme_, int sign_)
    : CUIObject(x_, y_, w_, h_, theme_), sign(sign_)
{
}

bool CUISignButton::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    if (msg == MSG_DRAW) {
        qel_ui::DrawFace(this, target);
        DrawSign(target, sign, x, y, w, h, theme->hiliteFirst);
        return true;
    }
    return qel_ui::PushMessage(this, msg, p1, p2, target);
}
