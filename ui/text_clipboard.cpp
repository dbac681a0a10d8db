// The clipboard's own copy. The desktop's CLIPBOARD (X11) comes on top of it
// (text_clipboard_x11.cpp).
#include <qel/ui_text.h>

#include "text_clipboard_x11.h"

#include <stdlib.h>
#include <string.h>

// Keeps one malloc'd, NUL-terminated copy of the text and offers it to the desktop whenever it is
// set; reading prefers another program's text and falls back to this copy.
QEL_Clipboard::~QEL_Clipboard()
{
    qel_clip::Release(this);
    free(text);
}

bool QEL_Clipboard::SetText(const char* utf8, int n)
{
    if (!utf8)
        return false;
    const size_t len = n < 0 ? strlen(utf8) : (size_t)n;
    char* copy = (char*)malloc(len + 1);
    if (!copy)
        return false;
    memcpy(copy, utf8, len);
    copy[len] = 0;
    // Freed only after copying, so utf8 may point into the old text, and a failed malloc leaves
    // that text in place.
    free(text);
    text = copy;
    length = (int)len;
    qel_clip::Offer(this);
    return true;
}

const char* QEL_Clipboard::GetText(int* n)
{
    const char* desktop;
    int bytes;
    if (qel_clip::Read(this, &desktop, &bytes)) {
        if (n)
            *n = bytes;
        // Still owned by the clipboard: the next successful desktop read frees it.
        return desktop;
    }
    if (n)
        *n = text ? length : 0;
    return text ? text : "";
}

bool QEL_Clipboard::HandleEvent(const SDL_Event* event)
{
    return event && qel_clip::Event(this, event);
}
