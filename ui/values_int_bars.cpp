// The two integer bars: value, bounds, arrow buttons and the message routing
// they share. The twins differ only in their axis, so the routing is written
// once here and reads the axis where it matters (button places, arrow keys).
#include <qel/ui_values.h>

#include "core_clip.h"

using qel_ui::SatInt;

namespace {

// Sends a message to an arrow button; the bar ignores what it answers.
void Tell(CUISignButton* b, int msg, int p1, int p2, SDL_Surface* target)
{
    if (b)
        b->SendMessage(msg, p1, p2, target);
}

bool On(CUISignButton* b, int px, int py)
{
    return b && b->IsPtOnObject(px, py);
}

} // namespace

CUIGenericIntBar::CUIGenericIntBar(bool vertical_, int x_, int y_, int w_, int h_,
                                   CUITheme* theme_, int min, int max, int val_, int buttonSize_)
    : CUIObject(x_, y_, w_, h_, theme_), minVal(min), maxVal(max), val(min),
      buttonSize(buttonSize_), wrap(false), decButton(0), incButton(0), vertical(vertical_)
{
    valueKind = QEL_ValueKindOf(this);  // so that a screen sees its changes
    // val already holds min, so a refused initial value still leaves a defined one.
    SetVal(val_);
    if (vertical) {
        decButton = new CUISignButton(x, y, w, buttonSize, theme, SIGN_UP);
        incButton = new CUISignButton(x, SatInt((long long)y + h - buttonSize), w, buttonSize,
                                      theme, SIGN_DOWN);
    } else {
        decButton = new CUISignButton(x, y, buttonSize, h, theme, SIGN_LEFT);
        incButton = new CUISignButton(SatInt((long long)x + w - buttonSize), y, buttonSize, h,
                                      theme, SIGN_RIGHT);
    }
}

CUIGenericIntBar::~CUIGenericIntBar()
{
    delete decButton;
    delete incButton;
}

void CUIGenericIntBar::SetVal(int v)
{
    if (v >= minVal && v <= maxVal)
        val = v;
}

void CUIGenericIntBar::ResetInterval(int min, int max)
{
    minVal = min;
    maxVal = max;
    SetVal(min);
}

void CUIGenericIntBar::Step(int* v, int by, long long lo, long long hi, bool wrapAround)
{
    if (by > 0) {
        if (*v < hi)
            ++*v;
        else if (wrapAround)
            *v = (int)lo;
    } else {
        if (*v > lo)
            --*v;
        else if (wrapAround)
            *v = (int)hi;
    }
}

bool CUIGenericIntBar::HoverMessage(bool* hover, int msg, SDL_Surface* target)
{
    *hover = msg == MSG_MOUSE_ENTER;
    SendChildMessage(MSG_UPDATE, 0, 0, target);
    return true;
}

void CUIGenericIntBar::Inc()
{
    Step(&val, 1, minVal, maxVal, wrap);
}

void CUIGenericIntBar::Dec()
{
    Step(&val, -1, minVal, maxVal, wrap);
}

void qel_ui::NoteBarReach(CUIGenericIntBar* b)
{
    // Arrows of a fixed size may reach past a short bar: partial display
    // updates must cover them. So may the area between them, drawn by the
    // derived bar.
    long long x0 = b->x, y0 = b->y, x1 = b->x, y1 = b->y;
    Hold(b->x, b->y, b->w, b->h, &x0, &y0, &x1, &y1);
    Hold(b->decButton, &x0, &y0, &x1, &y1);
    Hold(b->incButton, &x0, &y0, &x1, &y1);
    const long long side = b->buttonSize;
    if (b->vertical)
        Hold(b->x, b->y + side, b->w, b->h - 2 * side, &x0, &y0, &x1, &y1);
    else
        Hold(b->x + side, b->y, b->w - 2 * side, b->h, &x0, &y0, &x1, &y1);
    b->SetOutsideArea(x0, y0, x1 - x0, y1 - y0);
}

bool CUIGenericIntBar::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    qel_ui::NoteBarReach(this);
    const int px = QEL_PointX(p1), py = QEL_PointY(p1);
    const bool onDec = On(decButton, px, py);
    const bool onInc = !onDec && On(incButton, px, py);

    switch (msg) {
    case MSG_MOUSE_DOWN:
        if (onDec || onInc) {
            // One press, one step: nothing repeats while the button is held.
            if (onDec)
                Dec();
            else
                Inc();
            SendChildMessage(MSG_UPDATE, 0, 0, target);
            Tell(onDec ? decButton : incButton, MSG_MOUSE_DOWN, p1, p2, target);
            return true;
        }
        return SendChildMessage(MSG_MOUSE_DOWN, p1, p2, target);

    case MSG_MOUSE_UP:
        // Always reaches the derived class, so a drag ends wherever the release is.
        if (onDec || onInc) {
            Tell(onDec ? decButton : incButton, MSG_MOUSE_UP, p1, p2, target);
            SendChildMessage(MSG_MOUSE_UP, p1, p2, target);
            return true;
        }
        return SendChildMessage(MSG_MOUSE_UP, p1, p2, target);

    case MSG_MOUSE_MOVE:
    case MSG_MOUSE_ENTER:
        // Outside the bar a move only serves the derived class's drag.
        if (msg == MSG_MOUSE_MOVE && !IsPtOnObject(px, py))
            return SendChildMessage(MSG_MOUSE_MOVE, p1, p2, target);
        // The button under the pointer gets the real button state (pressed
        // look while a button is held), the other one the hovered look.
        if (onInc) {
            Tell(incButton, MSG_MOUSE_ENTER, p1, p2, target);
            Tell(decButton, MSG_MOUSE_ENTER, p1, 0, target);
        } else {
            Tell(decButton, MSG_MOUSE_ENTER, p1, onDec ? p2 : 0, target);
            Tell(incButton, MSG_MOUSE_ENTER, p1, 0, target);
        }
        // Over an arrow a move is the button's alone; the answer is true
        // whatever the derived class says, since the buttons were redrawn.
        if (msg == MSG_MOUSE_ENTER || !(onDec || onInc))
            SendChildMessage(msg, p1, p2, target);
        return true;

    case MSG_MOUSE_LEAVE:
        Tell(incButton, MSG_MOUSE_LEAVE, p1, p2, target);
        Tell(decButton, MSG_MOUSE_LEAVE, p1, p2, target);
        SendChildMessage(MSG_MOUSE_LEAVE, p1, p2, target);
        return true;

    case MSG_KEY_DOWN:
        if (p1 == (vertical ? SDLK_UP : SDLK_LEFT)) {
            Dec();
        } else if (p1 == (vertical ? SDLK_DOWN : SDLK_RIGHT)) {
            Inc();
        } else {
            return SendChildMessage(MSG_KEY_DOWN, p1, p2, target);
        }
        SendChildMessage(MSG_UPDATE, 0, 0, target);
        return true;

    case MSG_DRAW:
        DefaultSendMessage(MSG_DRAW, 0, 0, target);
        Tell(decButton, MSG_DRAW, 0, 0, target);
        Tell(incButton, MSG_DRAW, 0, 0, target);
        SendChildMessage(MSG_DRAW, 0, 0, target);
        return true;

    case MSG_UNFOCUS:
        SendChildMessage(MSG_UNFOCUS, p1, p2, target);
        DefaultSendMessage(MSG_UNFOCUS, p1, p2, target);
        return true;

    default:
        return DefaultSendMessage(msg, p1, p2, target);
    }
}

CUIGenericHorzIntBar::CUIGenericHorzIntBar(int x_, int y_, int w_, int h_, CUITheme* theme_,
                                           int min, int max, int val_)
    : CUIGenericIntBar(false, x_, y_, w_, h_, theme_, min, max, val_, h_)
{
}

CUIGenericHorzIntBar::CUIGenericHorzIntBar(int x_, int y_, int w_, int h_, CUITheme* theme_,
                                           int min, int max, int val_, int buttonSize_)
    : CUIGenericIntBar(false, x_, y_, w_, h_, theme_, min, max, val_, buttonSize_)
{
}

CUIGenericVertIntBar::CUIGenericVertIntBar(int x_, int y_, int w_, int h_, CUITheme* theme_,
                                           int min, int max, int val_)
    : CUIGenericIntBar(true, x_, y_, w_, h_, theme_, min, max, val_, w_)
{
}

CUIGenericVertIntBar::CUIGenericVertIntBar(int x_, int y_, int w_, int h_, CUITheme* theme_,
                                           int min, int max, int val_, int buttonSize_)
    : CUIGenericIntBar(true, x_, y_, w_, h_, theme_, min, max, val_, buttonSize_)
{
}
