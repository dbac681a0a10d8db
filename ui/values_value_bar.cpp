// CUIHorzValueBar: a slider whose fill grows from the left end of the track
// and whose right edge can be dragged.
#include <qel/ui_values.h>

#include <stdlib.h>

#include "core_clip.h"

using qel_ui::SatInt;

namespace {

// Half the width of the grab zone around the fill's right edge: 7 pixels in all.
const int kGrabReach = 3;

} // namespace

CUIHorzValueBar::CUIHorzValueBar(int x_, int y_, int w_, int h_, CUITheme* theme_, int min,
                                 int max, int val_)
    : CUIGenericHorzIntBar(x_, y_, w_, h_, theme_, min, max, val_), trackLen(0), fillLen(0),
      dragging(false), hover(false)
{
}

CUIHorzValueBar::CUIHorzValueBar(int x_, int y_, int w_, int h_, CUITheme* theme_, int min,
                                 int max, int val_, int buttonSize_)
    : CUIGenericHorzIntBar(x_, y_, w_, h_, theme_, min, max, val_, buttonSize_), trackLen(0),
      fillLen(0), dragging(false), hover(false)
{
}

void CUIHorzValueBar::Inc()
{
    Step(&val, 1, minVal, maxVal, false);
}

void CUIHorzValueBar::Dec()
{
    Step(&val, -1, minVal, maxVal, false);
}

bool CUIHorzValueBar::SendChildMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    (void)p2;
    const int left = SatInt((long long)x + buttonSize);  // first column of the track
    switch (msg) {
    case MSG_DRAW:
        trackLen = SatInt((long long)w - 2LL * buttonSize);
        trackSaver.SaveRegion(target, left, y, trackLen, h);
        SendChildMessage(MSG_UPDATE, 0, 0, target);
        return true;

    case MSG_UPDATE: {
        trackSaver.RestaurRegion(target);
        // 64-bit products: wide ranges must not overflow. An empty range, a
        // track of no width or a value outside the bounds cannot give a fill
        // outside the track.
        long long range = (long long)maxVal - minVal;
        long long len = 0;
        if (range > 0 && trackLen > 0)
            len = ((long long)val - minVal) * trackLen / range;
        if (len > trackLen)
            len = trackLen;
        if (len < 0)
            len = 0;
        fillLen = (int)len;
        // A bevel of width 0 would still draw two columns, one of them on the
        // left arrow: an empty fill draws nothing.
        if (fillLen > 0) {
            QEL_FillRectAlpha(target, left, y, fillLen, h, theme->faceColor);
            QEL_DrawFrameLook(target, theme, left, y, fillLen, h,
                              hover ? LOOK_HOVERED : LOOK_RESTING);
        }
        return true;
    }

    case MSG_MOUSE_DOWN:
        // Only a press near the fill's edge grabs it; the value never jumps
        // to the press. A track of no width cannot be dragged.
        if (trackLen > 0 && llabs(QEL_PointX(p1) - ((long long)left + fillLen)) <= kGrabReach)
            dragging = true;
        return true;

    case MSG_MOUSE_MOVE: {
        if (!dragging)
            return false;
        if (trackLen <= 0)
            return true;
        // Confined to the track's second to last column before mapping, so
        // the result always lies within the bounds.
        long long px = QEL_PointX(p1);
        const long long right = (long long)x + w - buttonSize;
        if (px <= left)
            px = left + 1LL;
        if (px >= right)
            px = right - 1;
        // Within the track, so the product stays inside 64 bits.
        long long along = px - left;
        along = along < 0 ? 0 : along > trackLen ? trackLen : along;
        long long range = (long long)maxVal - minVal;
        SetVal((int)(minVal + range * along / trackLen));
        SendChildMessage(MSG_UPDATE, 0, 0, target);
        return true;
    }

    case MSG_MOUSE_UP:
        dragging = false;
        return false;

    case MSG_UNFOCUS:
        dragging = false;
        return true;

    case MSG_MOUSE_ENTER:
    case MSG_MOUSE_LEAVE:
        return HoverMessage(&hover, msg, target);

    default:
        return false;
    }
}
