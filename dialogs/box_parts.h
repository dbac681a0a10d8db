// What the boxes share: their layout, their buttons, the frame and title, the
// first look at an event, and the clipping that keeps every pixel they draw
// inside the box. Their rows and folders are browse.h's. Private to the library.
#ifndef QEL_DIALOGS_BOX_PARTS_H
#define QEL_DIALOGS_BOX_PARTS_H

#include <qel/dialogs.h>

#include "../ui/internal.h"

#include <string.h>

namespace qel_dialogs {

// The layout is worked out in 64 bits and kept within int (qel_ui::SatInt):
// a box that does not fit is still built, though never drawn, and its
// numbers must not overflow either.
using qel_ui::SatInt;

// Width of each of the two buttons: they share the width left by the side
// margins and the gap, rounded towards minus infinity.
inline int ButtonWidth(const CUISDBTemplate* b)
{
    return SatInt(((long long)b->w - 2 * DIALOG_MARGIN - DIALOG_BUTTON_GAP) >> 1);
}
// Top of the buttons, DIALOG_MARGIN above the bottom edge.
inline int ButtonTop(const CUISDBTemplate* b)
{
    return SatInt((long long)b->y + b->h - DIALOG_MARGIN - DIALOG_BUTTON_HEIGHT);
}
// Top of the save box's name field, above the buttons.
inline int EditTop(const CUISDBTemplate* b)
{
    return SatInt((long long)ButtonTop(b) - DIALOG_EDIT_GAP - DIALOG_EDIT_HEIGHT);
}

// True when s ends with suffix, byte for byte.
inline bool EndsWith(const char* s, const char* suffix)
{
    size_t n = strlen(s), k = strlen(suffix);
    return n >= k && memcmp(s + n - k, suffix, k) == 0;
}

// True when name ends with the extension as the boxes match it: as a suffix,
// or with fileExtension after a '.'; an empty extension matches every name.
inline bool HasExtension(const char* name, const char* extension, bool fileExtension)
{
    if (!extension[0])
        return true;
    if (!fileExtension)
        return EndsWith(name, extension);
    size_t n = strlen(name), k = strlen(extension);
    return n > k && name[n - k - 1] == '.' && EndsWith(name, extension);
}

// True when a box at (x, y, w, h) is at least minW x minH and its right and
// bottom edges lie within int, so that every part of its layout lies inside
// it and no coordinate of it can overflow.
bool BoxFits(int x, int y, int w, int h, int minW, int minH);

// The confirming and the cancelling button, side by side along the bottom.
CUINormalButton* MakeOkButton(CUISDBTemplate* b, const char* caption);
CUINormalButton* MakeCancelButton(CUISDBTemplate* b, const char* caption);
// Destroys the buttons of slots first .. first + count - 1, then the screen.
void DeleteButtonsAndScreen(CUISDBTemplate* b, int first, int count);

// Frame in the highlight shade, the title, then every widget.
void DrawBox(CUISDBTemplate* b, const char* title, SDL_Surface* s);

// What ProcessEvent gives for Escape (or what acts as it) or a quit request: the box is cancelled,
// as by its cancelling button.
const int CANCEL_REQUEST = -2;
// Hands one event to the box's screen and gives the clicked slot (-1 none),
// or CANCEL_REQUEST without handing it on.
int ProcessEvent(CUISDBTemplate* b, SDL_Event* event, SDL_Surface* s);

// Tells the user something in a message box with one button (caption null:
// "OK") centred on the display, run as QEL_MessageBox runs it: the notices
// of the file boxes, which keep running after it.
void Tell(SDL_Surface* s, CUITheme* theme, QEL_Sprite* font, const char* title, const char* text,
          const char* caption, const QEL_FileDialogOptions* options);

// Drawing a box narrows the clip rectangle to it.
using qel_ui::ScopedClip;

} // namespace qel_dialogs

#endif
