// CUIProgressBar: a value as the filled part of a sunken track.
#include <qel/ui_values.h>

namespace {

// The track (the interior) as an interval along the bar and one across it.
struct Track {
    int along0, alongLen, across0, acrossLen;
};

Track TrackOf(const CUIProgressBar* b)
{
    if (b->vertical)
        return Track{b->y + 1, b->h - 2, b->x + 1, b->w - 2};
    return Track{b->x + 1, b->w - 2, b->y + 1, b->h - 2};
}

// Fills the part [from, from + len) of the track, counted from its start:
// the left end of a horizontal bar, the bottom of a vertical one.
void FillPart(CUIProgressBar* b, SDL_Surface* target, const Track& t, int from, int len,
              QEL_RGBA c)
{
    if (len <= 0 || t.acrossLen <= 0)
        return;
    if (b->vertical)
        QEL_FillRect(target, t.across0, t.along0 + t.alongLen - from - len, t.acrossLen, len, c);
    else
        QEL_FillRect(target, t.along0 + from, t.across0, len, t.acrossLen, c);
}

} // namespace

CUIProgressBar::CUIProgressBar(int x_, int y_, int w_, int h_, CUITheme* theme_, int maxValue_,
                               bool vertical_)
    : CUIObject(x_, y_, w_, h_, theme_), value(0), maxValue(maxValue_), vertical(vertical_)
{
    takesFocus = false;
}

void CUIProgressBar::SetValue(int v)
{
    value = v < 0 ? 0 : maxValue > 0 && v > maxValue ? maxValue : v;
    if (maxValue <= 0)
        value = 0;
}

int CUIProgressBar::FilledLength()
{
    const int len = TrackOf(this).alongLen;
    if (maxValue <= 0 || len <= 0 || value <= 0)
        return 0;
    if (value >= maxValue)
        return len;
    return (int)((long long)len * value / maxValue);
}

bool CUIProgressBar::SendMessage(int msg, int, int, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    if ((msg != MSG_DRAW && msg != MSG_UPDATE))
        return false;
    if (!target || !theme || w <= 0 || h <= 0)
        return true;
    if (msg == MSG_DRAW)
        QEL_DrawFrameLook(target, theme, x, y, w, h, LOOK_SUNKEN);
    const Track t = TrackOf(this);
    const int filled = FilledLength();
    FillPart(this, target, t, 0, filled, theme->hiliteMiddle);
    FillPart(this, target, t, filled, t.alongLen - filled, theme->faceColor);
    return true;
}
