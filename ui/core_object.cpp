// CUIObject: the focus frame, the hit test and the account of what a message
// drew, shared by every widget.
#include <qel/ui_core.h>

#include <limits.h>

#include "../gfx/internal.h"
#include "core_clip.h"

namespace {

// Saves one strip of the focus frame, given in 64 bits so that a widget at
// the ends of the int range cannot overflow. A strip that does not fit int
// is cut to the surface first (nothing off the surface can be put back).
void SaveStrip(QEL_RegionSaver* strip, SDL_Surface* target, long long x, long long y,
               long long w, long long h)
{
    const bool fits = x >= INT_MIN && y >= INT_MIN && x + w <= INT_MAX && y + h <= INT_MAX &&
                      w <= INT_MAX && h <= INT_MAX;
    if (!fits && (!target || !qel_gfx::ClipToSurface(target, &x, &y, &w, &h)))
        x = y = w = h = 0;  // an empty save: the strip puts nothing back
    strip->SaveRegion(target, (int)x, (int)y, (int)w, (int)h);
}

bool FitsInt(long long v)
{
    return v >= INT_MIN && v <= INT_MAX;
}

// The focus frame's outline, given in 64 bits. One whose numbers (its far
// edges included) do not fit int is first cut to one pixel beyond the
// surface on every side: every edge on the surface stays where it is, every
// other stays off it, and the shades, spread over the visible part of each
// edge, come out the same.
void DrawFocusFrame(SDL_Surface* target, CUITheme* theme, long long x, long long y, long long w,
                    long long h)
{
    if (!FitsInt(x) || !FitsInt(y) || !FitsInt(w) || !FitsInt(h) || !FitsInt(x + w) ||
        !FitsInt(y + h)) {
        long long x1 = x + w - 1, y1 = y + h - 1;  // the far edges
        if (w <= 0 || h <= 0)
            return;  // past the int range only when far off the surface
        x = x < -1 ? -1 : x;
        y = y < -1 ? -1 : y;
        x1 = x1 > target->w ? target->w : x1;
        y1 = y1 > target->h ? target->h : y1;
        if (x1 < x || y1 < y)
            return;
        w = x1 - x + 1;
        h = y1 - y + 1;
    }
    QEL_RectShade(target, (int)x, (int)y, (int)w, (int)h, theme->hiliteFirst, theme->hiliteMiddle,
                  theme->hiliteLast);
}

} // namespace

CUIObject::CUIObject() : focused(false), theme(0) {}

CUIObject::CUIObject(int x_, int y_, int w_, int h_, CUITheme* theme_)
    : focused(false), x(x_), y(y_), w(w_), h(h_), theme(theme_)
{
}

namespace {

// The one base handling of the focus frame. frameEmpty: a widget of no area
// (w or h 0 or less) still saves its strips and draws its frame, a bevel
// around the empty rectangle; otherwise it only notes the focus.
bool BaseMessage(CUIObject* o, int msg, SDL_Surface* target, bool frameEmpty)
{
    const long long lx = o->x, ly = o->y, lw = o->w, lh = o->h;
    const bool frame = frameEmpty || (lw > 0 && lh > 0);
    switch (msg) {
    case MSG_DRAW:
        // The four 1-pixel strips that the focus frame will cover.
        if (frame) {
            SaveStrip(&o->topStrip, target, lx - 1, ly - 1, lw + 2, 1);
            SaveStrip(&o->bottomStrip, target, lx - 1, ly + lh, lw + 2, 1);
            SaveStrip(&o->leftStrip, target, lx - 1, ly, 1, lh);
            SaveStrip(&o->rightStrip, target, lx + lw, ly, 1, lh);
        }
        return true;
    case MSG_FOCUS:
        // Nothing is saved here: the strips of the last MSG_DRAW erase the frame.
        if (frame && o->theme && target)
            DrawFocusFrame(target, o->theme, lx - 1, ly - 1, lw + 2, lh + 2);
        o->focused = true;
        return true;
    case MSG_UNFOCUS:
        if (frame) {
            o->topStrip.RestaurRegion(target);
            o->bottomStrip.RestaurRegion(target);
            o->leftStrip.RestaurRegion(target);
            o->rightStrip.RestaurRegion(target);
        }
        o->focused = false;
        return true;
    default:
        return false;
    }
}

} // namespace

bool CUIObject::DefaultSendMessage(int msg, int, int, SDL_Surface* target)
{
    return BaseMessage(this, msg, target, true);
}

bool CUIObject::DefaultAreaMessage(int msg, int, int, SDL_Surface* target)
{
    return BaseMessage(this, msg, target, false);
}

bool CUIObject::HiddenMessage(int msg)
{
    if (msg == MSG_UNFOCUS)
        focused = false;
    DrewNothing();
    return false;
}

bool CUIObject::IsPtOnObject(int px, int py)
{
    // In 64 bits: x + w and y + h may lie past INT_MAX.
    return px > x && (long long)px < (long long)x + w && py > y && (long long)py < (long long)y + h;
}

void CUIObject::SetOutsideArea(long long x_, long long y_, long long w_, long long h_)
{
    outsideArea = qel_ui::CutRect(x_, y_, w_, h_);
}

void CUIObject::DrewOnly(long long x_, long long y_, long long w_, long long h_)
{
    drawnArea = qel_ui::CutRect(x_, y_, w_, h_);
    drawnAreaKnown = true;
}

void CUIObject::DrewNothing()
{
    DrewOnly(0, 0, 0, 0);
}

void CUIObject::DrewUnknown()
{
    drawnAreaKnown = false;
}
