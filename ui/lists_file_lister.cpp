// CUIFileLister: a list of the names in the working directory that end with
// an extension.
#include <qel/ui_lists.h>

#include "../gfx/internal.h"
#include "lists_dir_names.h"
#include "lists_rows.h"

#include <string.h>

CUIFileLister::CUIFileLister(int x_, int y_, int w_, int h_, CUITheme* theme_, int elHeight_,
                             int scrollBarWidth_, QEL_Sprite* font_)
    : CUIGenericList(x_, y_, w_, h_, theme_, 0, elHeight_, scrollBarWidth_), font(font_)
{
    extension[0] = 0;
}

CUIFileLister::~CUIFileLister()
{
    qel_dirnames::FreeNames(&names);
}

void CUIFileLister::Scan(const char* ext)
{
    Scan(ext, 0);
}

void CUIFileLister::Scan(const char* ext, const char* folder)
{
    ResetNbEl(qel_dirnames::Rescan(&names, extension, sizeof extension, ext, folder));
}

void CUIFileLister::DeleteListContent()
{
    qel_dirnames::FreeNames(&names);
    ResetNbEl(0);
}

char* CUIFileLister::GetSelectedName()
{
    const int sel = GetSelectedElement();
    if (sel < 0 || sel >= names.GetNbElement())
        return 0;
    ListNode* node = qel_blit::kFastPaths ? qel_ui::NodeAt(&names, sel) : 0;
    return (char*)(node ? node->element : names.GetElementN(sel));
}

void CUIFileLister::DisplayListElement(int index, int x_, int y_, SDL_Surface* s)
{
    if (index < 0 || index >= names.GetNbElement())
        return;
    ListNode* node = qel_blit::kFastPaths ? qel_ui::NodeAt(&names, index) : 0;
    QEL_DisplayText(s, font, x_, y_, (const char*)(node ? node->element : names.GetElementN(index)));
}

bool CUIFileLister::SendMessage(int msg, int p1, int p2, SDL_Surface* s)
{
    if (!visible)
        return HiddenMessage(msg);
    const TextRows rows = {&names, font};
    return SendTextRowsMessage(msg, p1, p2, s, rows);
}
