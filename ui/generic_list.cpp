// CUIGenericList: rows beside a scroll bar that holds the selection (its value)
// and the top row (its base value).
#include <qel/ui.h>

#include "clip.h"
#include "rows.h"

namespace {

// Height of each arrow button of a strip scrollBarWidth wide.
int ArrowSize(int scrollBarWidth)
{
    return scrollBarWidth * 4 / 5;
}

} // namespace

CUIGenericList::CUIGenericList(int x_, int y_, int w_, int h_, CUITheme* theme_, int nbEl,
                               int elHeight_, int scrollBarWidth_)
    : scrollBar(0), elHeight(elHeight_ < 1 ? 1 : elHeight_), nbVisibleEl(0),
      scrollBarWidth(scrollBarWidth_)
{
    x = x_;
    y = y_;
    w = w_;
    h = h_;
    theme = theme_;
    nbVisibleEl = h / elHeight;
    ResetNbEl(nbEl);
}

CUIGenericList::~CUIGenericList()
{
    delete scrollBar;
}

void CUIGenericList::ResetNbEl(int nbEl)
{
    delete scrollBar;
    if (nbEl < 0)
        nbEl = 0;
    scrollBar = new CUIVertScrollBar(x, y, scrollBarWidth, h, theme, 0, nbEl - 1, 0,
                                     nbVisibleEl, ArrowSize(scrollBarWidth));
}

int CUIGenericList::GetSelectedElement()
{
    return scrollBar->GetVal();
}

int CUIGenericList::GetNbEl()
{
    return scrollBar->GetInterval() + 1;
}

void CUIGenericList::DrawRows(SDL_Surface* s, const TextRows* text)
{
    contentSaver.RestaurRegion(s);
    if (!s)
        return;

    const int left = qel_ui::SatInt((long long)x + scrollBarWidth + 1);
    const int top = qel_ui::SatInt((long long)y + 1);
    const int width = qel_ui::SatInt((long long)w - scrollBarWidth - 2);
    const int height = qel_ui::SatInt((long long)h - 2);
    const int n = GetNbEl();
    const int base = scrollBar->GetBaseVal();
    const int sel = GetSelectedElement();

    // Rows draw only inside the rows area: the restore above wipes nothing
    // else, so a glyph or a highlight reaching past it would stay behind.
    {
        qel_ui::ScopedClip rows(s, left, top, width, height);
        if (text) {
            // Rows past the List's own count show nothing, as in
            // DisplayListElement; the walk stops there.
            ListNode* node = qel_ui::NodeAt(text->list, base);
            for (int i = 0; node && i < nbVisibleEl && base + i < n; ++i, node = node->next)
                QEL_DisplayText(s, text->font, left, qel_ui::SatInt(top + (long long)i * elHeight),
                                (const char*)node->element);
        } else {
            for (int i = 0; i < nbVisibleEl && i < n && base + i < n; ++i)
                DisplayListElement(base + i, left, qel_ui::SatInt(top + (long long)i * elHeight),
                                   s);
        }
    }

    // Shown even for an empty list, whose selection is 0. The bevel writes its
    // pixels itself, so it is cut to the rows area by hand.
    const int row = sel - base;
    if (row >= 0 && row < nbVisibleEl) {
        const long long rowTop = top + (long long)row * elHeight;
        long long rowH = elHeight;
        if (rowTop + rowH > (long long)top + height)
            rowH = (long long)top + height - rowTop;
        if (rowH > 0)
            QEL_DrawFrameLook(s, theme, left, qel_ui::SatInt(rowTop), width, (int)rowH,
                              LOOK_HOVERED);
    }
}

bool CUIGenericList::SendMessage(int msg, int p1, int p2, SDL_Surface* s)
{
    switch (msg) {
    case MSG_MOUSE_DOWN: {
        const int px = QEL_PointX(p1), py = QEL_PointY(p1);
        if ((long long)px - x < scrollBarWidth) {
            // The strip scrolls only when there are more elements than rows.
            if (scrollBar->GetInterval() >= nbVisibleEl)
                scrollBar->SendMessage(msg, p1, p2, s);
        } else {
            // Selects by row without scrolling; SetVal refuses an index past
            // the last element. A click in the strip below the last full row
            // selects the element after the last visible one, unhighlighted.
            const long long row = ((long long)py - y) / elHeight;
            scrollBar->SetVal(qel_ui::SatInt(scrollBar->GetBaseVal() + row));
        }
        SendMessage(MSG_UPDATE, 0, 0, s);
        return true;
    }

    case MSG_MOUSE_UP:
    case MSG_MOUSE_MOVE:
        // The scroll bar answers true when its drag moved or ended, or its
        // arrows changed look: the top row may have moved.
        if (!scrollBar->SendMessage(msg, p1, p2, s))
            return false;
        SendMessage(MSG_UPDATE, 0, 0, s);
        return true;

    case MSG_KEY_DOWN: {
        const int sel = GetSelectedElement();
        // Handed to the screen, so that directional focus leaves the list.
        if (handOverEnds &&
            ((p1 == SDLK_UP && sel <= 0) || (p1 == SDLK_DOWN && sel >= GetNbEl() - 1)))
            return false;
        if (p1 == SDLK_UP) {
            scrollBar->SetVal(sel - 1);
            if (GetSelectedElement() < scrollBar->GetBaseVal()) {
                scrollBar->Dec();
                scrollBar->SendChildMessage(MSG_UPDATE, 0, 0, s);
            }
        } else if (p1 == SDLK_DOWN) {
            scrollBar->SetVal(sel + 1);
            if (GetSelectedElement() >= scrollBar->GetBaseVal() + nbVisibleEl) {
                scrollBar->Inc();
                scrollBar->SendChildMessage(MSG_UPDATE, 0, 0, s);
            }
        } else {
            return false;  // Tab and Return stay the screen's
        }
        SendMessage(MSG_UPDATE, 0, 0, s);
        return true;
    }

    case MSG_DRAW: {
        DefaultSendMessage(MSG_DRAW, 0, 0, s);
        scrollBar->SendMessage(MSG_DRAW, 0, 0, s);
        const int left = qel_ui::SatInt((long long)x + scrollBarWidth + 1);
        const int width = qel_ui::SatInt((long long)w - scrollBarWidth - 2);
        const int top = qel_ui::SatInt((long long)y + 1), height = qel_ui::SatInt((long long)h - 2);
        QEL_FillRectAlpha(s, left, top, width, height, theme->faceColor);
        contentSaver.SaveRegion(s, left, top, width, height);
        SendMessage(MSG_UPDATE, 0, 0, s);
        return true;
    }

    case MSG_MOUSE_ENTER:
    case MSG_MOUSE_LEAVE:
        QEL_DrawFrameLook(s, theme, qel_ui::SatInt((long long)x + scrollBarWidth), y,
                          qel_ui::SatInt((long long)w - scrollBarWidth), h,
                          msg == MSG_MOUSE_ENTER ? LOOK_HOVERED : LOOK_RESTING);
        scrollBar->SendMessage(msg, 0, 0, s);
        return true;

    case MSG_UPDATE:
        DrawRows(s);
        return true;

    case MSG_UNFOCUS:
        // A drag of the thumb ends with the focus: the release that would end
        // it goes to the widget that takes the focus.
        scrollBar->SendChildMessage(MSG_UNFOCUS, 0, 0, s);
        return DefaultSendMessage(msg, p1, p2, s);

    default:
        return DefaultSendMessage(msg, p1, p2, s);
    }
}
