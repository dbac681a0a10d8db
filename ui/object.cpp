// CUIObject: the focus frame and the hit test shared by every widget.
#include <qel/ui.h>

CUIObject::CUIObject() : focused(false), theme(0) {}

bool CUIObject::DefaultSendMessage(int msg, int, int, SDL_Surface* target)
{
    switch (msg) {
    case MSG_DRAW:
        // The four 1-pixel strips that the focus frame will cover.
        topStrip.SaveRegion(target, x - 1, y - 1, w + 2, 1);
        bottomStrip.SaveRegion(target, x - 1, y + h, w + 2, 1);
        leftStrip.SaveRegion(target, x - 1, y, 1, h);
        rightStrip.SaveRegion(target, x + w, y, 1, h);
        return true;
    case MSG_FOCUS:
        // Nothing is saved here: the strips of the last MSG_DRAW erase the frame.
        if (theme)
            QEL_RectShade(target, x - 1, y - 1, w + 2, h + 2, theme->hiliteFirst,
                          theme->hiliteMiddle, theme->hiliteLast);
        focused = true;
        return true;
    case MSG_UNFOCUS:
        topStrip.RestaurRegion(target);
        bottomStrip.RestaurRegion(target);
        leftStrip.RestaurRegion(target);
        rightStrip.RestaurRegion(target);
        focused = false;
        return true;
    default:
        return false;
    }
}

bool CUIObject::IsPtOnObject(int px, int py)
{
    return px > x && px < x + w && py > y && py < y + h;
}
