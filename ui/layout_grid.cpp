// CUILayout: cells in a row, a column or a grid, worked out for a rectangle.
// A row is a grid of one row, a column a grid of one column: the one
// algorithm below serves all three.
#include <qel/ui_layout.h>

namespace {

int NotBelow0(int v)
{
    return v > 0 ? v : 0;
}

int Max(int a, int b)
{
    return a > b ? a : b;
}

// The grid's shape: columns and rows of the cells.
struct Shape {
    int cols, rows;
};

Shape ShapeOf(const CUILayout* l)
{
    Shape s;
    if (l->kind == LAYOUT_ROW)
        s.cols = l->nbCells > 0 ? l->nbCells : 1;
    else if (l->kind == LAYOUT_GRID)
        s.cols = l->columns > 0 ? l->columns : 1;
    else
        s.cols = 1;
    s.rows = (l->nbCells + s.cols - 1) / s.cols;
    return s;
}

QEL_Size NaturalAt(CUILayout* l, int depth);

// A cell's size: what its content asks for, raised to its minimum.
QEL_Size CellSize(QEL_LayoutCell& c, int depth)
{
    QEL_Size s = c.inner ? NaturalAt(c.inner, depth + 1) : c.natural;
    s.w = Max(NotBelow0(s.w), c.minimum.w);
    s.h = Max(NotBelow0(s.h), c.minimum.h);
    return s;
}

// The sizes of the columns and rows, and their stretch, from the cells.
struct Tracks {
    Shape shape;
    int colW[QEL_LAYOUT_CELLS], colStretch[QEL_LAYOUT_CELLS];
    int rowH[QEL_LAYOUT_CELLS], rowStretch[QEL_LAYOUT_CELLS];
    QEL_Size size[QEL_LAYOUT_CELLS];  // each cell's
    int sumW, sumH;                   // the tracks with the gaps, without the margins
};

void Measure(CUILayout* l, int depth, Tracks* t)
{
    t->shape = ShapeOf(l);
    for (int i = 0; i < t->shape.cols; ++i)
        t->colW[i] = t->colStretch[i] = 0;
    for (int i = 0; i < t->shape.rows; ++i)
        t->rowH[i] = t->rowStretch[i] = 0;
    for (int i = 0; i < l->nbCells; ++i) {
        QEL_LayoutCell& c = l->cells[i];
        const int col = i % t->shape.cols, row = i / t->shape.cols;
        t->size[i] = CellSize(c, depth);
        t->colW[col] = Max(t->colW[col], t->size[i].w);
        t->rowH[row] = Max(t->rowH[row], t->size[i].h);
        t->colStretch[col] = Max(t->colStretch[col], c.stretchX);
        t->rowStretch[row] = Max(t->rowStretch[row], c.stretchY);
    }
    const int gap = NotBelow0(l->gap);
    long long w = 0, h = 0;
    for (int i = 0; i < t->shape.cols && l->nbCells > 0; ++i)
        w += t->colW[i] + (i > 0 ? gap : 0);
    for (int i = 0; i < t->shape.rows; ++i)
        h += t->rowH[i] + (i > 0 ? gap : 0);
    t->sumW = (int)(w < 0x3FFFFFFF ? w : 0x3FFFFFFF);
    t->sumH = (int)(h < 0x3FFFFFFF ? h : 0x3FFFFFFF);
}

QEL_Size NaturalAt(CUILayout* l, int depth)
{
    QEL_Size s = {0, 0};
    if (depth >= QEL_LAYOUT_DEPTH)
        return s;
    Tracks t;
    Measure(l, depth, &t);
    const int m = NotBelow0(l->margin);
    s.w = t.sumW + 2 * m;
    s.h = t.sumH + 2 * m;
    return s;
}

// Gives the tracks the space left over (`left` pixels) in proportion to
// their stretch: track i gets floor(left * S_i / S) - floor(left * S_(i-1) / S)
// of the running sums S_i, so that the shares add up to left exactly.
void Share(int* len, const int* stretch, int n, int left)
{
    long long total = 0;
    for (int i = 0; i < n; ++i)
        total += stretch[i] > 0 ? stretch[i] : 0;
    if (left <= 0 || total == 0)
        return;
    long long run = 0, given = 0;
    for (int i = 0; i < n; ++i) {
        run += stretch[i] > 0 ? stretch[i] : 0;
        const long long upTo = (long long)left * run / total;
        len[i] += (int)(upTo - given);
        given = upTo;
    }
}

// The start of each track along one axis, from `start`, within `end`:
// tracks reaching past the end are cut there, the ones after it left 0 long.
void Lay(const int* len, int n, int gap, int start, int end, int* pos, int* cut)
{
    long long at = start;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            at += gap;
        const long long from = at < end ? at : end;
        const long long to = at + len[i] < end ? at + len[i] : end;
        pos[i] = (int)from;
        cut[i] = (int)(to > from ? to - from : 0);
        at += len[i];
    }
}

// Where content `need` long goes in a cell `len` long at `at`.
void AlignIn(int align, int at, int len, int need, int* outAt, int* outLen)
{
    if (align != LAYOUT_START && align != LAYOUT_CENTER && align != LAYOUT_END) {
        *outAt = at;
        *outLen = len;
        return;
    }
    const int l = need < len ? need : len;
    *outLen = l;
    *outAt = align == LAYOUT_START ? at : align == LAYOUT_END ? at + len - l : at + (len - l) / 2;
}

SDL_Rect Rect(int x, int y, int w, int h)
{
    SDL_Rect r;
    r.x = (Sint16)x;
    r.y = (Sint16)y;
    r.w = (Uint16)w;
    r.h = (Uint16)h;
    return r;
}

// Notes the first cut cell met, the innermost one first.
void NoteCut(QEL_LayoutFit* fit, const CUILayout* l, int i, const QEL_Size& need, int w, int h)
{
    if (fit->cell >= 0)
        return;
    fit->fits = false;
    fit->layout = l;
    fit->cell = i;
    fit->widget = l->cells[i].widget;
    fit->shortW = need.w > w ? need.w - w : 0;
    fit->shortH = need.h > h ? need.h - h : 0;
}

void PlaceAt(CUILayout* l, int x, int y, int w, int h, int depth, QEL_LayoutFit* fit)
{
    if (depth >= QEL_LAYOUT_DEPTH) {
        fit->fits = false;
        return;
    }
    if (l->dropped > 0)
        fit->fits = false;
    w = NotBelow0(w);
    h = NotBelow0(h);
    Tracks t;
    Measure(l, depth, &t);
    int mx = NotBelow0(l->margin), my = mx;
    mx = mx < w / 2 ? mx : w / 2;
    my = my < h / 2 ? my : h / 2;
    const int ix = x + mx, iy = y + my, iw = w - 2 * mx, ih = h - 2 * my;
    const int gap = NotBelow0(l->gap);
    const int cols = t.shape.cols, rows = t.shape.rows;
    // A row is as tall as the rectangle, a column as wide; a grid's tracks
    // take the space left by their stretch alone.
    if (l->kind == LAYOUT_ROW) {
        Share(t.colW, t.colStretch, cols, iw - t.sumW);
        if (rows == 1)
            t.rowH[0] = Max(t.rowH[0], ih);
    } else if (l->kind == LAYOUT_GRID) {
        Share(t.colW, t.colStretch, cols, iw - t.sumW);
        Share(t.rowH, t.rowStretch, rows, ih - t.sumH);
    } else {
        t.colW[0] = Max(t.colW[0], iw);
        Share(t.rowH, t.rowStretch, rows, ih - t.sumH);
    }
    int colX[QEL_LAYOUT_CELLS], colCut[QEL_LAYOUT_CELLS];
    int rowY[QEL_LAYOUT_CELLS], rowCut[QEL_LAYOUT_CELLS];
    Lay(t.colW, cols, gap, ix, ix + iw, colX, colCut);
    Lay(t.rowH, rows, gap, iy, iy + ih, rowY, rowCut);
    for (int i = 0; i < l->nbCells; ++i) {
        QEL_LayoutCell& c = l->cells[i];
        const int col = i % cols, row = i / cols;
        const int cx = colX[col], cy = rowY[row], cw = colCut[col], ch = rowCut[row];
        c.cell = Rect(cx, cy, cw, ch);
        int ax, ay, aw, ah;
        AlignIn(c.alignX, cx, cw, t.size[i].w, &ax, &aw);
        AlignIn(c.alignY, cy, ch, t.size[i].h, &ay, &ah);
        c.content = Rect(ax, ay, aw, ah);
        if (c.inner)
            PlaceAt(c.inner, ax, ay, aw, ah, depth + 1, fit);
        if (c.widget) {
            if (c.place)
                c.place(c.widget, ax, ay, aw, ah);
            else
                QEL_PlaceWidget(c.widget, ax, ay, aw, ah);
        }
        if (aw < t.size[i].w || ah < t.size[i].h)
            NoteCut(fit, l, i, t.size[i], aw, ah);
    }
}

} // namespace

QEL_LayoutCell& QEL_LayoutCell::Stretch(int x, int y)
{
    stretchX = NotBelow0(x);
    stretchY = NotBelow0(y);
    return *this;
}

QEL_LayoutCell& QEL_LayoutCell::Min(int w, int h)
{
    minimum.w = NotBelow0(w);
    minimum.h = NotBelow0(h);
    return *this;
}

QEL_LayoutCell& QEL_LayoutCell::Align(int x, int y)
{
    alignX = x;
    alignY = y;
    return *this;
}

CUILayout::CUILayout(int kind_, int gap_, int margin_, int columns_)
    : kind(kind_), columns(columns_ > 0 ? columns_ : 1), gap(gap_), margin(margin_), cells(),
      nbCells(0), dropped(0), spare()
{
}

QEL_LayoutCell& CUILayout::Add(CUIObject* widget, QEL_Size natural,
                               void (*place)(CUIObject*, int, int, int, int))
{
    if (nbCells >= QEL_LAYOUT_CELLS) {
        ++dropped;
        spare = QEL_LayoutCell();
        return spare;
    }
    QEL_LayoutCell& c = cells[nbCells++];
    c = QEL_LayoutCell();
    c.widget = widget;
    c.place = place;
    c.natural.w = NotBelow0(natural.w);
    c.natural.h = NotBelow0(natural.h);
    return c;
}

QEL_LayoutCell& CUILayout::Add(CUILayout* inner)
{
    const QEL_Size none = {0, 0};
    QEL_LayoutCell& c = Add((CUIObject*)0, none);
    if (&c != &spare)
        c.inner = inner;
    return c;
}

QEL_LayoutCell& CUILayout::AddSpace(int w, int h)
{
    const QEL_Size s = {w, h};
    return Add((CUIObject*)0, s);
}

QEL_Size CUILayout::Natural()
{
    return NaturalAt(this, 0);
}

QEL_LayoutFit CUILayout::Place(int x, int y, int w, int h)
{
    QEL_LayoutFit fit = QEL_LayoutFit();
    fit.fits = true;
    fit.cell = -1;
    PlaceAt(this, x, y, w, h, 0, &fit);
    const QEL_Size need = Natural();
    fit.missingW = need.w > w ? need.w - NotBelow0(w) : 0;
    fit.missingH = need.h > h ? need.h - NotBelow0(h) : 0;
    if (fit.missingW > 0 || fit.missingH > 0)
        fit.fits = false;
    return fit;
}
