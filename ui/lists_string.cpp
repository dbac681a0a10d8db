// CUIStringList: a list whose rows are the strings of a List.
#include <qel/ui_lists.h>

#include "../gfx/internal.h"
#include "core_clip.h"
#include "core_text_lines.h"
#include "lists_rows.h"

CUIStringList::CUIStringList(int x_, int y_, int w_, int h_, CUITheme* theme_, int nbEl,
                             int elHeight_, int scrollBarWidth_)
    : CUIGenericList(x_, y_, w_, h_, theme_, nbEl, elHeight_, scrollBarWidth_), stringList(0),
      font(0), textPad(0)
{
}

void CUIStringList::SetFont(QEL_Sprite* font_)
{
    font = font_;
}

void CUIStringList::SetStringList(List* strings)
{
    stringList = strings;
}

void CUIStringList::DisplayListElement(int index, int x_, int y_, SDL_Surface* s)
{
    // A count given to the list larger than the List's must not repeat its
    // last string on every further row.
    if (!stringList || index < 0 || index >= stringList->GetNbElement())
        return;
    ListNode* node = qel_blit::kFastPaths ? qel_ui::NodeAt(stringList, index) : 0;
    const char* text = (const char*)(node ? node->element : stringList->GetElementN(index));
    if (textPad <= 0) {
        QEL_DisplayText(s, font, x_, y_, text);
        return;
    }
    // Inside the selected row's one-pixel frame and the blank, both sides.
    const int inset = 1 + textPad;
    const int right = x + w - 1 - inset;
    qel_ui::ScopedClip inside(s, x_ + inset, y_, right - (x_ + inset), elHeight);
    QEL_DisplayText(s, font, x_ + inset, y_ + (elHeight - qel_ui::LineHeight(font)) / 2, text);
}

bool CUIStringList::SendMessage(int msg, int p1, int p2, SDL_Surface* s)
{
    if (!visible)
        return HiddenMessage(msg);
    // The straight path draws the text at the rows' corners: padded rows go
    // through DisplayListElement.
    if (textPad > 0)
        return CUIGenericList::SendMessage(msg, p1, p2, s);
    const TextRows rows = {stringList, font};
    return SendTextRowsMessage(msg, p1, p2, s, rows);
}
