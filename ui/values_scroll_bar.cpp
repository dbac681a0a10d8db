// CUIVertScrollBar: a window of nbVisible values scrolled by the arrows,
// page steps in the track and drags of a proportional thumb.
#include <qel/ui_values.h>

#include "core_clip.h"

#include <limits.h>

namespace {

long long Clamp(long long v, long long lo, long long hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

} // namespace

CUIVertScrollBar::CUIVertScrollBar(int x_, int y_, int w_, int h_, CUITheme* theme_, int min,
                                   int max, int val_, int nbVisible_, int buttonSize_)
    : CUIGenericVertIntBar(x_, y_, w_, h_, theme_, min, max, val_, buttonSize_), thumbLen(-1),
      thumbPos(0), trackLen(0), nbVisible(nbVisible_), interval(0), baseVal(min),
      grabOffset(-1), hover(false)
{
    valueKind = QEL_ValueKindOf(this);  // so that a screen sees its changes
    val = min;
}

// The largest first value: the window then ends on maxVal. 64 bits, so
// extreme bounds cannot overflow; a page size of 0 or less would put it past
// INT_MAX, which baseVal cannot hold, so it stops there.
static long long LastBase(const CUIVertScrollBar* b)
{
    const long long last = (long long)b->maxVal - b->nbVisible + 1;
    return last < INT_MAX ? last : INT_MAX;
}

void CUIVertScrollBar::SetBaseVal(int v)
{
    if (v >= minVal && v <= LastBase(this))
        baseVal = v;
}

void CUIVertScrollBar::Inc()
{
    Step(&baseVal, 1, minVal, LastBase(this), false);
}

void CUIVertScrollBar::Dec()
{
    Step(&baseVal, -1, minVal, LastBase(this), false);
}

bool CUIVertScrollBar::SendChildMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    (void)p2;
    const int top = qel_ui::SatInt((long long)y + buttonSize);  // first row of the track
    const int py = QEL_PointY(p1);
    // baseVal's range; when the window holds every value it is minVal alone.
    const long long lo = minVal;
    const long long hi = LastBase(this) > lo ? LastBase(this) : lo;

    switch (msg) {
    case MSG_DRAW: {
        trackLen = qel_ui::SatInt((long long)h - 2LL * buttonSize);
        interval = (int)((long long)maxVal - minVal);
        trackSaver.SaveRegion(target, x, top, w, trackLen);
        // A thumb only while there are more than nbVisible + 1 values, and
        // only on a track that has rows to show it.
        thumbLen = -1;
        if (interval > nbVisible && trackLen >= 0 && nbVisible >= 0)
            thumbLen = (int)((long long)trackLen * nbVisible / ((long long)interval + 1));
        SendChildMessage(MSG_UPDATE, 0, 0, target);
        return true;
    }

    case MSG_UPDATE: {
        if (thumbLen < 0)
            return false;
        trackSaver.RestaurRegion(target);
        const long long steps = (long long)interval - nbVisible + 1;
        const int room = trackLen - thumbLen;
        long long pos = 0;
        if (steps > 0)
            pos = ((long long)baseVal - minVal) * room / steps;
        // A baseVal left outside its range by new bounds keeps the thumb on the track.
        thumbPos = (int)Clamp(pos, 0, room);
        // A thumb of height 0 is not shown at all (its bevel would reach the arrow).
        if (thumbLen > 0) {
            const int thumbTop = qel_ui::SatInt((long long)top + thumbPos);
            QEL_FillRectAlpha(target, x, thumbTop, w, thumbLen, theme->faceColor);
            QEL_DrawFrameLook(target, theme, x, thumbTop, w, thumbLen,
                              hover ? LOOK_HOVERED : LOOK_RESTING);
        }
        return true;
    }

    case MSG_MOUSE_DOWN: {
        if (thumbLen < 0) {
            // No thumb to compare with: no page step, no drag; baseVal is
            // only brought back into its range.
            baseVal = (int)Clamp(baseVal, lo, hi);
        } else {
            const long long thumbTop = (long long)top + thumbPos;
            if (py < thumbTop) {
                baseVal = (int)Clamp((long long)baseVal - nbVisible, lo, hi);
            } else if (py > thumbTop + thumbLen) {
                baseVal = (int)Clamp((long long)baseVal + nbVisible, lo, hi);
            } else if (trackLen - thumbLen > 0) {
                // A track with no room to move the thumb cannot be dragged.
                grabOffset = (int)(py - thumbTop);  // within the thumb
            }
        }
        SendChildMessage(MSG_UPDATE, 0, 0, target);
        return true;
    }

    case MSG_MOUSE_MOVE: {
        if (grabOffset < 0)
            return false;
        const int room = trackLen - thumbLen;
        if (room <= 0)
            return true;
        // Confined to the track's second to last row, then mapped back from
        // the thumb top so the grabbed point stays under the pointer. A
        // result past an end is refused like any SetBaseVal outside the
        // range, so the thumb stays where the last accepted move put it.
        long long p = py;
        const long long bottom = (long long)y + h - buttonSize;
        if (p <= top)
            p = top + 1LL;
        if (p >= bottom)
            p = bottom - 1;
        const long long steps = (long long)interval - nbVisible + 1;
        // Bounded so that the product stays inside 64 bits; past 2^31 the
        // result lies outside the range (and is refused) either way.
        const long long kFar = 1LL << 31;
        long long along = p - grabOffset - top;
        along = along < -kFar ? -kFar : along > kFar ? kFar : along;
        long long v = minVal + steps * along / room;
        if (v >= lo && v <= hi)
            SetBaseVal((int)v);
        SendChildMessage(MSG_UPDATE, 0, 0, target);
        return true;
    }

    case MSG_MOUSE_UP:
        if (grabOffset < 0)
            return false;
        grabOffset = -1;
        return true;

    case MSG_UNFOCUS:
        grabOffset = -1;
        return true;

    case MSG_MOUSE_ENTER:
    case MSG_MOUSE_LEAVE:
        return HoverMessage(&hover, msg, target);

    default:
        return false;
    }
}
