// CUIGenericList: rows beside a scroll bar that holds the selection (its value)
// and the top row (its base value).
#include <qel/ui_lists.h>

#include "../gfx/internal.h"
#include "core_clip.h"
#include "lists_rows.h"

namespace {

// Rows one turn of the wheel scrolls, as the text box's lines.
const int kWheelRows = 3;

// Height of each arrow button of a strip scrollBarWidth wide.
int ArrowSize(int scrollBarWidth)
{
    return scrollBarWidth * 4 / 5;
}

// The rows area: inside the frame, right of the scroll bar strip.
struct RowsArea {
    int left, top, width, height;
    explicit RowsArea(const CUIGenericList* l)
        : left(qel_ui::SatInt((long long)l->x + l->scrollBarWidth + 1)),
          top(qel_ui::SatInt((long long)l->y + 1)),
          width(qel_ui::SatInt((long long)l->w - l->scrollBarWidth - 2)),
          height(qel_ui::SatInt((long long)l->h - 2))
    {
    }
};

} // namespace

CUIGenericList::CUIGenericList(int x_, int y_, int w_, int h_, CUITheme* theme_, int nbEl,
                               int elHeight_, int scrollBarWidth_)
    : CUIObject(x_, y_, w_, h_, theme_), scrollBar(0), elHeight(elHeight_ < 1 ? 1 : elHeight_),
      nbVisibleEl(0), scrollBarWidth(scrollBarWidth_)
{
    valueKind = QEL_ValueKindOf(this);  // so that a screen sees its changes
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
    drawnBase = drawnSel = -1;
}

int CUIGenericList::GetSelectedElement()
{
    return scrollBar->GetVal();
}

int CUIGenericList::GetNbEl()
{
    return scrollBar->GetInterval() + 1;
}

namespace {

// How far the font's glyphs reach above and below the pen's row.
void GlyphReach(QEL_Sprite* font, int* above, int* below)
{
    *above = *below = 0;
    for (int k = 0; font && k < font->GetNbFrames(); ++k) {
        const QEL_SpriteFrame& f = font->frames[k];
        if (!f.surface)
            continue;
        if (f.hotY > *above)
            *above = f.hotY;
        if (f.surface->h - f.hotY > *below)
            *below = f.surface->h - f.hotY;
    }
}

// Puts back, from the saved bare rows area, the outline of its rectangle
// (x, y, w, h) given in the area's own coordinates, at (left, top).
void RestoreOutline(QEL_RegionSaver& saver, SDL_Surface* s, int left, int top, int x, int y,
                    int w, int h)
{
    const int strips[4][4] = {
        {x, y, w, 1}, {x, y + h - 1, w, 1}, {x, y + 1, 1, h - 2}, {x + w - 1, y + 1, 1, h - 2}};
    for (int i = 0; i < 4; ++i) {
        if (strips[i][2] <= 0 || strips[i][3] <= 0)
            continue;
        SDL_Rect from = {(Sint16)strips[i][0], (Sint16)strips[i][1], (Uint16)strips[i][2],
                         (Uint16)strips[i][3]};
        SDL_Rect to = {(Sint16)(left + strips[i][0]), (Sint16)(top + strips[i][1]), 0, 0};
        qel_blit::Blit(saver.saved, &from, s, &to);
    }
}

} // namespace

void CUIGenericList::PaintRows(SDL_Surface* s, const TextRows* text, int y0, int y1)
{
    const RowsArea area(this);
    const int left = area.left, top = area.top, width = area.width, height = area.height;
    const int n = GetNbEl();
    const int base = scrollBar->GetBaseVal();
    const int sel = GetSelectedElement();

    // Rows draw only inside the rows area: a restore wipes nothing else, so
    // a glyph or a highlight reaching past it would stay behind.
    {
        qel_ui::ScopedClip rows(s, left, y0, width, qel_ui::SatInt((long long)y1 - y0));
        if (text) {
            // Only the rows whose glyphs reach into [y0, y1); rows past the
            // List's own count show nothing, as in DisplayListElement.
            int above, below;
            GlyphReach(text->font, &above, &below);
            ListNode* node = qel_ui::NodeAt(text->list, base);
            for (int i = 0; node && i < nbVisibleEl && base + i < n; ++i, node = node->next) {
                const long long pen = top + (long long)i * elHeight;
                if (pen - above < y1 && pen + below > y0)
                    QEL_DisplayText(s, text->font, left, qel_ui::SatInt(pen),
                                    (const char*)node->element);
            }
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
        if (rowH > 0 && rowTop >= y0 && rowTop < y1)
            QEL_DrawFrameLook(s, theme, left, qel_ui::SatInt(rowTop), width, (int)rowH,
                              LOOK_HOVERED);
    }
}

void CUIGenericList::DrawRows(SDL_Surface* s, const TextRows* text)
{
    // The plain build (QEL_PLAIN_FORMS) draws every row every time.
    const int plan = qel_blit::kFastPaths ? rowsPlan : ROWS_ALL;
    rowsPlan = ROWS_ALL;
    const RowsArea area(this);
    const int left = area.left, top = area.top, width = area.width, height = area.height;
    const int base = scrollBar->GetBaseVal();
    const int sel = GetSelectedElement();
    const SDL_Rect& saved = contentSaver.savedRect;

    // Only the rows of the old and the new selection: the rest shows what
    // a full draw would draw again, as long as the rows have not moved.
    if (plan == ROWS_CHANGED && s && contentSaver.saved && drawnBase == base && drawnSel >= 0 &&
        saved.x == left && saved.y == top && saved.w == width && saved.h == height) {
        // The library's own rows copy opaque glyphs (QEL_Sprite::Display
        // blits without per-surface alpha, whatever the frames' flags say:
        // sdl12-compat gives new surfaces SDL_SRCALPHA), so drawing them
        // again over themselves changes nothing: then only the highlight's
        // outline is put back on the row that loses it (and its glyphs drawn
        // again over it), and the row that gains it just gets it drawn on
        // top, as a full draw does last.
        const bool redrawable = text != 0;
        const int changed[2] = {drawnSel - base, sel - base};
        int drawnTop = 0, drawnBottom = 0;  // rows [drawnTop, drawnBottom) drawn on, if any
        for (int k = 0; k < 2 && changed[0] != changed[1]; ++k) {
            const int r = changed[k];
            if (r < 0 || r >= nbVisibleEl)
                continue;
            const int y0 = top + r * elHeight;
            const int y1 = y0 + elHeight < top + height ? y0 + elHeight : top + height;
            if (y1 <= y0)
                continue;
            const bool first = drawnBottom <= drawnTop;
            drawnTop = first || y0 < drawnTop ? y0 : drawnTop;
            drawnBottom = first || y1 > drawnBottom ? y1 : drawnBottom;
            if (redrawable && k == 1) {
                QEL_DrawFrameLook(s, theme, left, y0, width, y1 - y0, LOOK_HOVERED);
                continue;
            }
            if (redrawable) {
                RestoreOutline(contentSaver, s, left, top, 0, y0 - top, width, y1 - y0);
            } else {
                SDL_Rect from = {0, (Sint16)(y0 - top), (Uint16)width, (Uint16)(y1 - y0)};
                SDL_Rect to = {(Sint16)left, (Sint16)y0, 0, 0};
                qel_blit::Blit(contentSaver.saved, &from, s, &to);
            }
            PaintRows(s, text, y0, y1);
        }
        drawnSel = sel;
        // Everything above stays inside the rows area's columns and the
        // changed rows: glyphs and highlights are cut to them.
        DrewOnly(left, drawnTop, width, drawnBottom - drawnTop);
        return;
    }

    if (plan != ROWS_BARE)
        contentSaver.RestaurRegion(s);
    if (!s)
        return;
    PaintRows(s, text, top, qel_ui::SatInt((long long)top + height));
    drawnBase = base;
    drawnSel = sel;
}

void CUIGenericList::UpdateRows(SDL_Surface* s, int plan)
{
    rowsPlan = plan;
    SendMessage(MSG_UPDATE, 0, 0, s);
    rowsPlan = ROWS_ALL;  // a subclass may have drawn the rows its own way
}

bool CUIGenericList::SendMessage(int msg, int p1, int p2, SDL_Surface* s)
{
    if (!visible)
        return HiddenMessage(msg);
    // Only the library's text lists pass on the account of what the rows
    // drew: a subclass may draw more after this, so its own account (if it
    // gave one) is left as it was.
    const bool known = drawnAreaKnown;
    const SDL_Rect area = drawnArea;
    const bool used = ListMessage(msg, p1, p2, s);
    drawnAreaKnown = known;
    drawnArea = area;
    return used;
}

void qel_ui::NoteListReach(CUIGenericList* l)
{
    long long x0 = l->x, y0 = l->y, x1 = l->x, y1 = l->y;
    Hold(l->x, l->y, l->w, l->h, &x0, &y0, &x1, &y1);
    Hold(l->scrollBar, &x0, &y0, &x1, &y1);
    Hold(l->x + 1LL + l->scrollBarWidth, l->y, l->w - 3LL - l->scrollBarWidth, l->h, &x0, &y0,
         &x1, &y1);
    l->SetOutsideArea(x0, y0, x1 - x0, y1 - y0);
}

bool CUIGenericList::ListMessage(int msg, int p1, int p2, SDL_Surface* s)
{
    // What the list draws past its rectangle, for partial display updates,
    // as it is before and after the message: its scroll bar with the arrows
    // (which keep their size whatever the list's), the left edges of the
    // rows-area frame and of the highlight, which keep their place, and the
    // right edges, at x + w - 2 at most.
    struct Reach {
        CUIGenericList* l;
        explicit Reach(CUIGenericList* list) : l(list) { qel_ui::NoteListReach(l); }
        ~Reach() { qel_ui::NoteListReach(l); }
    } reach(this);
    // Only the rows' own draw after a key or a click on a row says otherwise.
    DrewUnknown();
    switch (msg) {
    case MSG_MOUSE_DOWN: {
        const int px = QEL_PointX(p1), py = QEL_PointY(p1);
        const int base = scrollBar->GetBaseVal();
        if ((long long)px - x < scrollBarWidth) {
            // The strip scrolls only when there are more elements than rows.
            if (scrollBar->GetInterval() >= nbVisibleEl)
                scrollBar->SendMessage(msg, p1, p2, s);
            UpdateRows(s, scrollBar->GetBaseVal() == base ? ROWS_CHANGED : ROWS_ALL);
            DrewUnknown();  // the scroll bar may have drawn too
            return true;
        }
        // Selects by row without scrolling; SetVal refuses an index past the
        // last element. A click in the strip below the last full row selects
        // the element after the last visible one, unhighlighted.
        const long long row = ((long long)py - y) / elHeight;
        scrollBar->SetVal(qel_ui::SatInt(scrollBar->GetBaseVal() + row));
        UpdateRows(s, scrollBar->GetBaseVal() == base ? ROWS_CHANGED : ROWS_ALL);
        return true;
    }

    case MSG_MOUSE_WHEEL: {
        // Scrolls the rows, never the selection; used even at an end, so
        // that the turn never goes on as a press that selects a row.
        const int base = scrollBar->GetBaseVal();
        for (int k = 0; k < kWheelRows; ++k) {
            if (p2 < 0)
                scrollBar->Dec();
            else
                scrollBar->Inc();
        }
        if (scrollBar->GetBaseVal() == base) {
            DrewNothing();
            return true;
        }
        scrollBar->SendChildMessage(MSG_UPDATE, 0, 0, s);
        UpdateRows(s, ROWS_ALL);
        DrewUnknown();  // the scroll bar drew too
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
        const int base = scrollBar->GetBaseVal();
        // Handed to the screen, so that directional focus leaves the list.
        if (handOverEnds &&
            ((p1 == SDLK_UP && sel <= 0) || (p1 == SDLK_DOWN && sel >= GetNbEl() - 1))) {
            DrewNothing();
            return false;
        }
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
            DrewNothing();
            return false;  // Tab and Return stay the screen's
        }
        if (scrollBar->GetBaseVal() == base) {
            UpdateRows(s, ROWS_CHANGED);
            return true;
        }
        UpdateRows(s, ROWS_ALL);
        if (qel_blit::kFastPaths) {
            // Scrolled: the scroll bar and the rows area drew, the frame did not.
            const SDL_Rect& a = contentSaver.savedRect;
            long long x0 = scrollBar->x, y0 = scrollBar->y, x1 = x0, y1 = y0;
            qel_ui::Hold(scrollBar, &x0, &y0, &x1, &y1);
            if (a.w > 0 && a.h > 0)
                qel_ui::Hold(a.x, a.y, a.w, a.h, &x0, &y0, &x1, &y1);
            qel_ui::Hold(x + 1LL + scrollBarWidth, y + 1LL, w - 2LL - scrollBarWidth, h - 2LL, &x0,
                         &y0, &x1, &y1);
            DrewOnly(x0, y0, x1 - x0, y1 - y0);
        }
        return true;
    }

    case MSG_DRAW: {
        DefaultSendMessage(MSG_DRAW, 0, 0, s);
        scrollBar->SendMessage(MSG_DRAW, 0, 0, s);
        const RowsArea area(this);
        // What was just saved is still there: the rows need no restore first.
        UpdateRows(s, qel_fill::FillRectAlphaSaved(s, area.left, area.top, area.width,
                                                   area.height, theme->faceColor, &contentSaver)
                          ? ROWS_BARE
                          : ROWS_ALL);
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

    case MSG_FOCUS:
        return DefaultSendMessage(msg, p1, p2, s);

    default:
        // The messages a list does not use draw nothing (MSG_CHAR, say).
        DrewNothing();
        return DefaultSendMessage(msg, p1, p2, s);
    }
}

bool CUIGenericList::SendTextRowsMessage(int msg, int p1, int p2, SDL_Surface* s,
                                         const TextRows& rows)
{
    // Nothing of the text lists draws after their base: what it drew, as it
    // tells it, is all.
    if (msg != MSG_UPDATE || !qel_blit::kFastPaths)
        return ListMessage(msg, p1, p2, s);
    DrewUnknown();
    DrawRows(s, &rows);
    return true;
}
