// CUIFileChooser: arrows stepping through the names of the working directory
// that end with an extension, the current one shown in a read-only field.
#include <qel/ui_lists.h>

#include "lists_dir_names.h"

#include "core_clip.h"

#include <string.h>

namespace {

// Length of name shown without its extension: up to its last dot, unless
// that dot is the first character (".profile" is a whole name).
size_t StemLength(const char* name)
{
    const size_t len = strlen(name);
    for (size_t i = len; i > 1; --i)
        if (name[i - 1] == '.')
            return i - 1;
    return len;
}

} // namespace

CUIFileChooser::CUIFileChooser(int x_, int y_, int w_, int h_, CUITheme* theme_,
                               QEL_Sprite* font, bool hideExtension_)
    : CUIFileChooser(x_, y_, w_, h_, theme_, font, hideExtension_, h_)
{
}

CUIFileChooser::CUIFileChooser(int x_, int y_, int w_, int h_, CUITheme* theme_,
                               QEL_Sprite* font, bool hideExtension_, int buttonSize_)
    : CUIGenericHorzIntBar(x_, y_, w_, h_, theme_, 0, -1, 0, buttonSize_),
      hideExtension(hideExtension_), nameWidget(0)
{
    extension[0] = 0;
    // The field covers the area between the arrows. Its width is taken from
    // its start as kept within int, so that a start past the int range
    // leaves the other end beside the right arrow, where the bar reports it.
    const int left = qel_ui::SatInt((long long)x + buttonSize);
    const long long right = (long long)x + w - buttonSize;
    nameWidget = new CUITextEdit(left, y, qel_ui::SatInt(right - left), h, theme, font, "", true);
}

CUIFileChooser::~CUIFileChooser()
{
    qel_dirnames::FreeNames(&names);
    delete nameWidget;
}

void CUIFileChooser::Scan(const char* ext)
{
    Scan(ext, 0);
}

void CUIFileChooser::Scan(const char* ext, const char* folder)
{
    ResetInterval(0, qel_dirnames::Rescan(&names, extension, sizeof extension, ext, folder) - 1);
}

void CUIFileChooser::DeleteListContent()
{
    qel_dirnames::FreeNames(&names);
    ResetInterval(0, -1);
}

char* CUIFileChooser::GetChosenName()
{
    // With no name the value may be anything the arrows left: check it.
    if (val < 0 || val >= names.GetNbElement())
        return 0;
    return (char*)names.GetElementN(val);
}

void CUIFileChooser::ShowName(SDL_Surface* s)
{
    char shown[FILE_CHOOSER_NAME_MAX + 1];
    shown[0] = 0;
    if (const char* name = GetChosenName()) {
        // The extension is found on the whole name, then the rest cut to fit.
        size_t len = hideExtension ? StemLength(name) : strlen(name);
        if (len > (size_t)FILE_CHOOSER_NAME_MAX)
            len = FILE_CHOOSER_NAME_MAX;
        memcpy(shown, name, len);
        shown[len] = 0;
    }
    int p1, p2;
    QEL_PackPointer(shown, &p1, &p2);
    nameWidget->SendMessage(MSG_SET_TEXT, p1, p2, s);
}

bool CUIFileChooser::SendChildMessage(int msg, int p1, int p2, SDL_Surface* s)
{
    if (!visible)
        return HiddenMessage(msg);
    switch (msg) {
    case MSG_DRAW:
        nameWidget->SendMessage(MSG_DRAW, p1, p2, s);
        ShowName(s);
        return true;

    case MSG_UPDATE:
        ShowName(s);
        return true;

    case MSG_UNFOCUS:
        // The field never has the focus: restoring its strips would only put
        // old pixels back over the arrows' inner edges.
        return true;

    default:
        return nameWidget->SendMessage(msg, p1, p2, s);
    }
}
