// The layout's knowledge of the widgets: the size each one's content asks
// for, from its font and texts and the frame and padding it draws, and how
// each is moved with the parts it made from its rectangle.
#include <qel/ui_layout.h>

#include "core_clip.h"
#include "core_text_lines.h"

namespace {

int NotBelow0(int v)
{
    return v > 0 ? v : 0;
}

QEL_Size Size(int w, int h)
{
    QEL_Size s = {NotBelow0(w), NotBelow0(h)};
    return s;
}

// The font's line height, 0 without a font.
int LineOf(QEL_Sprite* font)
{
    return font ? qel_ui::LineHeight(font) : 0;
}

// The width of text in font, 0 for a null one.
int WidthOf(QEL_Sprite* font, const char* text)
{
    return font && text ? QEL_GetTextWidth(font, text) : 0;
}

// The widest string of a List of char*.
int WidestOf(QEL_Sprite* font, List* items)
{
    int widest = 0;
    for (ListNode* n = items ? items->head : 0; n; n = n->next) {
        const int w = WidthOf(font, (const char*)n->element);
        widest = w > widest ? w : widest;
    }
    return widest;
}

// The widest run of text between spaces and line ends.
int WidestWord(QEL_Sprite* font, const char* text)
{
    int widest = 0;
    for (const char* p = text; font && p && *p;) {
        int n = 0;
        while (p[n] && p[n] != ' ' && p[n] != '\n')
            ++n;
        const int w = QEL_GetTextWidthN(font, p, n);
        widest = w > widest ? w : widest;
        p += n;
        if (*p)
            ++p;
    }
    return widest;
}

// A square as tall as a line, 2 pixels more, then 4 pixels and the caption:
// what the check box and each option of a radio group draw.
const int kMarkGap = 4;

void SetRect(CUIObject* o, int x, int y, int w, int h)
{
    o->x = x;
    o->y = y;
    o->w = NotBelow0(w);
    o->h = NotBelow0(h);
}

void PlaceButton(CUISignButton* b, int x, int y, int w, int h)
{
    if (b)
        SetRect(b, x, y, w, h);
}

// Moves a widget with its parts so that its top left comes to (x, y): the
// step QEL_MoveWidget does for the scroll area, so that both move the parts
// alike. A move further than an int goes in steps that each fit one.
template <class W>
void MoveTo(W* widget, int x, int y)
{
    long long dx = (long long)x - widget->x, dy = (long long)y - widget->y;
    while (dx || dy) {
        const int sx = qel_ui::SatInt(dx), sy = qel_ui::SatInt(dy);
        QEL_MoveWidget(widget, sx, sy);
        dx -= sx;
        dy -= sy;
    }
}

// An integer bar's new size where it is: the arrow buttons at its ends
// (square ones stay square).
void ResizeBar(CUIGenericIntBar* b, int w, int h)
{
    if (b->buttonSize == (b->vertical ? b->w : b->h))
        b->buttonSize = NotBelow0(b->vertical ? w : h);
    SetRect(b, b->x, b->y, w, h);
    const int s = b->buttonSize;
    if (b->vertical) {
        PlaceButton(b->decButton, b->x, b->y, b->w, s);
        PlaceButton(b->incButton, b->x, qel_ui::SatInt((long long)b->y + b->h - s), b->w, s);
    } else {
        PlaceButton(b->decButton, b->x, b->y, s, b->h);
        PlaceButton(b->incButton, qel_ui::SatInt((long long)b->x + b->w - s), b->y, s, b->h);
    }
}

} // namespace

QEL_Size QEL_TextSize(QEL_Sprite* font, const char* text)
{
    if (!font || !text)
        return Size(0, 0);
    int widest = 0, lines = 1;
    for (const char* p = text;;) {
        int n = 0;
        while (p[n] && p[n] != '\n')
            ++n;
        const int w = QEL_GetTextWidthN(font, p, n);
        widest = w > widest ? w : widest;
        if (!p[n])
            break;
        p += n + 1;
        ++lines;
    }
    return Size(widest, lines * qel_ui::LineHeight(font));
}

QEL_Size QEL_NaturalSize(CUIObject* widget)
{
    return widget ? Size(widget->w, widget->h) : Size(0, 0);
}

QEL_Size QEL_NaturalSize(CUINormalButton* b)
{
    // The caption starts 2 pixels in at the top (and at the left when not
    // centred): as much below it, a pixel more each side.
    return Size(WidthOf(b->font, b->caption) + 8, LineOf(b->font) + 4);
}

QEL_Size QEL_NaturalSize(CUICheckBox* c)
{
    const int side = LineOf(c->font) + 2;
    const int text = WidthOf(c->font, c->caption);
    return Size(side + (text > 0 ? kMarkGap + text : 0), side);
}

QEL_Size QEL_NaturalSize(CUIBoolChooser* c)
{
    // The box is 20 x 20 whatever the rectangle; the caption starts at its
    // right edge, 2 pixels down.
    const int box = 20;
    const int text = WidthOf(c->font, c->caption);
    const int h = LineOf(c->font) + 4;
    return Size(box + (text > 0 ? text + 2 : 0), h > box ? h : box);
}

QEL_Size QEL_NaturalSize(CUIRadioGroup* g)
{
    const int n = g->count > 0 ? g->count : 0;
    int widest = 0;
    for (int i = 0; i < n && g->captions; ++i) {
        const int w = WidthOf(g->font, g->captions[i]);
        widest = w > widest ? w : widest;
    }
    const int side = LineOf(g->font) + 2;
    const int cell = side + (widest > 0 ? kMarkGap + widest : 0);
    if (g->column)
        return Size(cell, n * side);
    const int between = 8;
    return Size(n * (cell + between), side);
}

QEL_Size QEL_NaturalSize(CUILabel* l)
{
    if (l->wrap && l->font && l->text) {
        const int w = WidestWord(l->font, l->text) + 4;
        return Size(w, QEL_HeightForWidth(l, w));
    }
    const QEL_Size t = QEL_TextSize(l->font, l->text);
    const int line = LineOf(l->font);
    int h = t.h;
    if (l->lineHeight > 0 && line > 0)
        h = t.h / line * l->lineHeight;
    return Size(t.w + 4, h);
}

QEL_Size QEL_NaturalSize(CUITextEdit* e)
{
    const int underscore = e->readOnly ? 0 : WidthOf(e->font, "_");
    return Size(WidthOf(e->font, e->GetText()) + underscore + 4, LineOf(e->font) + 4);
}

QEL_Size QEL_NaturalSize(CUIDropDownList* d)
{
    // The string 2 pixels in, as much before the arrow square, which is as
    // wide as the box is tall; the rows of the open list are h - 2 tall.
    const int h = LineOf(d->font) + 4;
    return Size(WidestOf(d->font, d->items) + 4 + h, h);
}

QEL_Size QEL_NaturalSize(CUITabPages* t)
{
    int widest = 0;
    for (int i = 0; i < t->nbPages; ++i) {
        const int w = WidthOf(t->font, t->pages[i].caption);
        widest = w > widest ? w : widest;
    }
    const int n = t->nbPages > 0 ? t->nbPages : 1;
    return Size(n * (widest + 8), LineOf(t->font) + 6);
}

QEL_Size QEL_NaturalSize(CUIFileChooser* c)
{
    // The name field is a text edit between the arrows, each as wide as
    // the chooser is tall.
    QEL_Sprite* font = c->nameWidget ? c->nameWidget->font : 0;
    const int h = LineOf(font) + 4;
    return Size(2 * h + WidestOf(font, &c->names) + 4, h);
}

namespace {

// A frame's size, twice it with doubleSize, and the 2-pixel frame around.
QEL_Size PictureSize(QEL_Sprite* sprite, int frame, bool doubleSize)
{
    SDL_Surface* s = sprite && frame >= 0 && frame < sprite->GetNbFrames()
                         ? sprite->GetFrameSurface(frame) : 0;
    const int zoom = doubleSize ? 2 : 1;
    return s ? Size(s->w * zoom + 4, s->h * zoom + 4) : Size(4, 4);
}

} // namespace

QEL_Size QEL_NaturalSize(CUIGfxButton* b)
{
    return PictureSize(b->sprite, b->frame, b->doubleSize);
}

QEL_Size QEL_NaturalSize(CUIMultiGfxButton* b)
{
    QEL_Size s = Size(4, 4);
    for (int i = 0; b->sprite && i < b->sprite->GetNbFrames(); ++i) {
        const QEL_Size f = PictureSize(b->sprite, i, b->doubleSize);
        s.w = f.w > s.w ? f.w : s.w;
        s.h = f.h > s.h ? f.h : s.h;
    }
    return s;
}

QEL_Size QEL_NaturalSize(CUIGenericIntBar* b, QEL_Sprite* font)
{
    // Square arrows, a line and its frame across, a track of 4 lines.
    const int line = LineOf(font), side = line + 4;
    const int along = 2 * side + 4 * line;
    return b->vertical ? Size(side, along) : Size(along, side);
}

QEL_Size QEL_NaturalSize(CUIProgressBar* b, QEL_Sprite* font)
{
    const int line = LineOf(font);
    return b->vertical ? Size(line, 8 * line) : Size(8 * line, line);
}

QEL_Size QEL_NaturalSize(CUISignButton*, QEL_Sprite* font)
{
    const int side = LineOf(font) + 4;
    return Size(side, side);
}

int QEL_HeightForWidth(CUIObject*, int)
{
    return -1;
}

int QEL_HeightForWidth(CUILabel* l, int w)
{
    // As the label draws: lines broken at its width less the margins.
    if (!l->wrap)
        return -1;
    const int lines = QEL_WrapText(l->font, l->text, w - 4 > 0 ? w - 4 : 0, 0, 0);
    const int lineH = l->lineHeight > 0 ? l->lineHeight : LineOf(l->font);
    return NotBelow0(lines * lineH);
}

void QEL_PlaceTabPages(CUITabPages* t, int x, int y, int w, int h)
{
    if (!t)
        return;
    w = NotBelow0(w);
    h = NotBelow0(h);
    const int row = QEL_NaturalSize(t).h < h ? QEL_NaturalSize(t).h : h;
    SetRect(t, x, y, w, row);
    t->pageX = x;
    t->pageY = qel_ui::SatInt((long long)y + row);
    t->pageW = w;
    t->pageH = h - row;
}

QEL_Size QEL_NaturalSize(CUITextBox* b, int lines)
{
    // The text 3 pixels in from the frame's outside on every side (the
    // frame and 2 blank pixels), lines lineHeight apart with no gap below
    // the last, the scroll bar at the right edge.
    const int n = lines > 1 ? lines : 1;
    return Size(WidestWord(b->font, b->text) + 6 + b->scrollBarWidth,
                n * b->lineHeight + 4);
}

QEL_Size QEL_NaturalSize(CUIGenericList* l, int rows)
{
    const int n = rows > 1 ? rows : 1;
    return Size(l->w, n * l->elHeight + 2);
}

QEL_Size QEL_NaturalSize(CUIStringList* l, int rows)
{
    // The rows area starts a pixel right of the scroll bar and ends a pixel
    // before the right edge; each row's text starts 2 pixels in.
    QEL_Size s = QEL_NaturalSize((CUIGenericList*)l, rows);
    s.w = l->scrollBarWidth + 2 + WidestOf(l->font, l->stringList) + 4;
    return s;
}

void QEL_PlaceWidget(CUIObject* widget, int x, int y, int w, int h)
{
    if (widget)
        SetRect(widget, x, y, w, h);
}

void QEL_PlaceWidget(CUINormalButton* b, int x, int y, int w, int h)
{
    SetRect(b, x, y, w, h);
    b->SetCaption(b->caption);
}

// The widgets with parts are sized where they are, then moved with their
// parts as QEL_MoveWidget moves them.

void QEL_PlaceWidget(CUIGenericIntBar* b, int x, int y, int w, int h)
{
    ResizeBar(b, w, h);
    MoveTo(b, x, y);
}

void QEL_PlaceWidget(CUIFileChooser* c, int x, int y, int w, int h)
{
    ResizeBar(c, w, h);
    if (c->nameWidget)
        SetRect(c->nameWidget, qel_ui::SatInt((long long)c->x + c->buttonSize), c->y,
                qel_ui::SatInt((long long)c->w - 2LL * c->buttonSize), c->h);
    MoveTo(c, x, y);
}

void QEL_PlaceWidget(CUIGenericList* l, int x, int y, int w, int h)
{
    SetRect(l, l->x, l->y, w, h);
    const int sel = l->GetSelectedElement(), base = l->scrollBar->GetBaseVal();
    l->nbVisibleEl = l->h / l->elHeight;
    l->ResetNbEl(l->GetNbEl());
    // The same selection, with the same top row when it keeps it in view.
    CUIVertScrollBar* bar = l->scrollBar;
    bar->SetVal(sel);
    int top = base;
    if (sel < top)
        top = sel;
    if (l->nbVisibleEl > 0 && sel >= top + l->nbVisibleEl)
        top = sel - l->nbVisibleEl + 1;
    bar->SetBaseVal(top);
    MoveTo(l, x, y);
}

void QEL_PlaceWidget(CUITextBox* b, int x, int y, int w, int h)
{
    SetRect(b, b->x, b->y, w, h);
    // A new scroll bar of the new height, made as the box makes it.
    delete b->scrollBar;
    b->scrollBar = 0;
    if (b->scrollBarWidth > b->w)
        b->scrollBarWidth = b->w;
    b->SetText(b->text);
    MoveTo(b, x, y);
}

void QEL_PlaceWidget(CUIDropDownList* d, int x, int y, int w, int h)
{
    SetRect(d, d->x, d->y, w, h);
    d->rowHeight = d->h - 2 > 1 ? d->h - 2 : 1;
    MoveTo(d, x, y);
}
