// CUIBoolChooser: a red or green box that flips, with a caption.
#include <qel/ui_buttons.h>

#include "core_clip.h"

namespace {

// Fixed layout from the widget's top-left corner, whatever its w and h.
const int kBoxSize = 20;      // the box with its frame
const int kCaptionLeft = 20;  // caption start, right of the box
const int kCaptionTop = 2;

} // namespace

CUIBoolChooser::CUIBoolChooser(int x_, int y_, int w_, int h_, CUITheme* theme_,
                               QEL_Sprite* font_, const char* caption_, bool value_)
    : CUIObject(x_, y_, w_, h_, theme_), value(value_), font(font_), caption(caption_)
{
    valueKind = QEL_ValueKindOf(this);  // so that a screen sees its changes
}

bool CUIBoolChooser::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    // The box keeps its size whatever the rectangle's: partial display
    // updates must cover it where it reaches past the rectangle.
    SetOutsideArea(x, y, kBoxSize, kBoxSize);
    switch (msg) {
    case MSG_DRAW:
        DefaultSendMessage(MSG_DRAW, 0, 0, target);
        SendMessage(MSG_UPDATE, 0, 0, target);
        SendMessage(MSG_MOUSE_LEAVE, 0, 0, target);
        // No face: the caption goes straight onto what lies behind it.
        if (font && caption)
            QEL_DisplayText(target, font, qel_ui::SatInt((long long)x + kCaptionLeft),
                            qel_ui::SatInt((long long)y + kCaptionTop), caption);
        return true;
    case MSG_UPDATE:
        QEL_FillRect(target, qel_ui::SatInt(x + 1LL), qel_ui::SatInt(y + 1LL), kBoxSize - 2,
                     kBoxSize - 2,
                     value ? QEL_RGB(0, 255, 0, 0) : QEL_RGB(255, 0, 0, 0));
        return true;
    case MSG_MOUSE_DOWN:
        value = !value;
        SendMessage(MSG_UPDATE, 0, 0, target);
        SendMessage(MSG_MOUSE_ENTER, 0, 0, target);
        return true;
    case MSG_KEY_DOWN:
        if (p1 == SDLK_RETURN) {
            // The frame keeps its look until the next pointer message.
            value = !value;
            SendMessage(MSG_UPDATE, 0, 0, target);
            return true;
        }
        return false;
    case MSG_MOUSE_ENTER:
        // The shade runs reversed while the value is true.
        QEL_DrawFrameLook(target, theme, x, y, kBoxSize, kBoxSize,
                          value ? LOOK_PRESSED : LOOK_HOVERED);
        return true;
    case MSG_MOUSE_LEAVE:
        QEL_DrawFrameLook(target, theme, x, y, kBoxSize, kBoxSize,
                          value ? LOOK_SUNKEN : LOOK_RESTING);
        return true;
    default:
        return DefaultSendMessage(msg, p1, p2, target);
    }
}
