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
int HeightAt(CUILayout* l, int w, int depth);

// A length cut to a cell's largest (0: none), then raised to its smallest.
int Bound(int v, int most, int least)
{
    v = NotBelow0(v);
    if (most > 0 && v > most)
        v = most;
    return Max(v, least);
}

// The tab row of a tabbed pages cell and the largest of its pages at
// their natural widths (w < 0) or at the width w.
QEL_Size TabsSize(QEL_LayoutCell& c, int w, int depth)
{
    QEL_Size s = c.natural;
    int pagesW = 0, pagesH = 0;
    for (int i = 0; i < c.nbPages; ++i) {
        if (!c.pages[i])
            continue;
        const QEL_Size p = NaturalAt(c.pages[i], depth + 1);
        const int h = w < 0 ? p.h : HeightAt(c.pages[i], w, depth + 1);
        pagesW = Max(pagesW, p.w);
        pagesH = Max(pagesH, h);
    }
    s.w = Max(s.w, pagesW);
    s.h = NotBelow0(s.h) + pagesH;
    return s;
}

// A cell's size: what its content asks for, cut to its maximum, raised to
// its minimum.
QEL_Size CellSize(QEL_LayoutCell& c, int depth)
{
    QEL_Size s = c.inner ? NaturalAt(c.inner, depth + 1)
                 : c.nbPages > 0 ? TabsSize(c, -1, depth) : c.natural;
    s.w = Bound(s.w, c.maximum.w, c.minimum.w);
    s.h = Bound(s.h, c.maximum.h, c.minimum.h);
    return s;
}

// Whether the cell's height follows the width it gets.
bool FollowsWidth(const QEL_LayoutCell& c)
{
    return c.inner || c.nbPages > 0 || (c.widget && c.heightFor);
}

// The cell's height at the width w of its content.
int CellHeightAt(QEL_LayoutCell& c, int w, int depth)
{
    int h = c.natural.h;
    if (c.inner)
        h = HeightAt(c.inner, w, depth + 1);
    else if (c.nbPages > 0)
        h = TabsSize(c, w, depth).h;
    else if (c.widget && c.heightFor) {
        const int got = c.heightFor(c.widget, w);
        h = got >= 0 ? got : c.natural.h;
    }
    return Bound(h, c.maximum.h, c.minimum.h);
}

// The sizes of the columns and rows, and their stretch, from the cells.
struct Tracks {
    Shape shape;
    int colW[QEL_LAYOUT_CELLS], colStretch[QEL_LAYOUT_CELLS], colMax[QEL_LAYOUT_CELLS];
    int rowH[QEL_LAYOUT_CELLS], rowStretch[QEL_LAYOUT_CELLS], rowMax[QEL_LAYOUT_CELLS];
    QEL_Size size[QEL_LAYOUT_CELLS];  // each cell's
    int sumW, sumH;                   // the tracks with the gaps, without the margins
};

// The tracks with the gaps between them, kept far below INT_MAX.
int SumOf(const int* len, int n, int gap)
{
    long long sum = 0;
    for (int i = 0; i < n; ++i)
        sum += len[i] + (i > 0 ? gap : 0);
    return (int)(sum < 0x3FFFFFFF ? sum : 0x3FFFFFFF);
}

// A track's largest length: the largest maximum of its cells, none (-1)
// once a cell of it has none.
void LimitTrack(int* most, int cellMost)
{
    if (*most >= 0)
        *most = cellMost > 0 ? Max(*most, cellMost) : -1;
}

void Measure(CUILayout* l, int depth, Tracks* t)
{
    t->shape = ShapeOf(l);
    for (int i = 0; i < t->shape.cols; ++i)
        t->colW[i] = t->colStretch[i] = t->colMax[i] = 0;
    for (int i = 0; i < t->shape.rows; ++i)
        t->rowH[i] = t->rowStretch[i] = t->rowMax[i] = 0;
    for (int i = 0; i < l->nbCells; ++i) {
        QEL_LayoutCell& c = l->cells[i];
        const int col = i % t->shape.cols, row = i / t->shape.cols;
        t->size[i] = CellSize(c, depth);
        t->colW[col] = Max(t->colW[col], t->size[i].w);
        t->rowH[row] = Max(t->rowH[row], t->size[i].h);
        t->colStretch[col] = Max(t->colStretch[col], c.stretchX);
        t->rowStretch[row] = Max(t->rowStretch[row], c.stretchY);
        LimitTrack(&t->colMax[col], c.maximum.w);
        LimitTrack(&t->rowMax[row], c.maximum.h);
    }
    const int gap = NotBelow0(l->gap);
    t->sumW = l->nbCells > 0 ? SumOf(t->colW, t->shape.cols, gap) : 0;
    t->sumH = SumOf(t->rowH, t->shape.rows, gap);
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
// of the running sums S_i, so that the shares add up to left exactly. A
// track reaching its largest (most, above 0) stops there, and the shares
// are worked out again for the others; what none can take is not given.
void Share(int* len, const int* stretch, const int* most, int n, int left)
{
    bool full[QEL_LAYOUT_CELLS] = {};
    for (int round = 0; round <= n && left > 0; ++round) {
        long long total = 0;
        for (int i = 0; i < n; ++i)
            total += !full[i] && stretch[i] > 0 ? stretch[i] : 0;
        if (total == 0)
            return;
        int add[QEL_LAYOUT_CELLS];
        long long run = 0, given = 0;
        bool capped = false;
        for (int i = 0; i < n; ++i) {
            run += !full[i] && stretch[i] > 0 ? stretch[i] : 0;
            const long long upTo = (long long)left * run / total;
            add[i] = (int)(upTo - given);
            given = upTo;
            if (!full[i] && most[i] > 0 && len[i] + add[i] >= most[i])
                capped = true;
        }
        if (!capped) {
            for (int i = 0; i < n; ++i)
                len[i] += add[i];
            return;
        }
        // Fill the capped tracks to their largest, then share the rest again.
        for (int i = 0; i < n; ++i) {
            if (full[i] || most[i] <= 0 || len[i] + add[i] < most[i])
                continue;
            const int take = most[i] > len[i] ? most[i] - len[i] : 0;
            len[i] += take;
            left -= take;
            full[i] = true;
        }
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

// Where content `need` long, `most` at most (0: no limit), goes in a cell
// `len` long at `at`; content that fills keeps to the start past its most
// (or past need, when a minimum raised it above).
void AlignIn(int align, int at, int len, int need, int most, int* outAt, int* outLen)
{
    if (align != LAYOUT_START && align != LAYOUT_CENTER && align != LAYOUT_END) {
        most = most > 0 ? Max(most, need) : 0;
        *outAt = at;
        *outLen = most > 0 && len > most ? most : len;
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

// The tracks of l on a rectangle, worked out across first and then down,
// each cell's height at the width its content got.
struct Laid {
    Tracks t;
    int ix, iy, iw, ih;  // the rectangle inside the margins
    int colX[QEL_LAYOUT_CELLS], colCut[QEL_LAYOUT_CELLS];
    int rowY[QEL_LAYOUT_CELLS], rowCut[QEL_LAYOUT_CELLS];
    int cellX[QEL_LAYOUT_CELLS], cellW[QEL_LAYOUT_CELLS];  // each content's, across
};

// Across, then the cells' heights at their widths. h < 0: as high as the
// content asks (for HeightAt), the margins whole.
void LayAcross(CUILayout* l, int x, int y, int w, int h, int depth, Laid* d)
{
    Tracks& t = d->t;
    Measure(l, depth, &t);
    int mx = NotBelow0(l->margin), my = mx;
    mx = mx < w / 2 ? mx : w / 2;
    if (h >= 0)
        my = my < h / 2 ? my : h / 2;
    d->ix = x + mx;
    d->iy = y + my;
    d->iw = w - 2 * mx;
    d->ih = h >= 0 ? h - 2 * my : 0;
    const int gap = NotBelow0(l->gap);
    const int cols = t.shape.cols;
    // A row is as tall as the rectangle, a column as wide; a grid's tracks
    // take the space left by their stretch alone.
    if (l->kind == LAYOUT_ROW || l->kind == LAYOUT_GRID)
        Share(t.colW, t.colStretch, t.colMax, cols, d->iw - t.sumW);
    else
        t.colW[0] = Max(t.colW[0], d->iw);
    Lay(t.colW, cols, gap, d->ix, d->ix + d->iw, d->colX, d->colCut);
    bool follows = false;
    for (int i = 0; i < l->nbCells; ++i) {
        QEL_LayoutCell& c = l->cells[i];
        const int col = i % cols;
        AlignIn(c.alignX, d->colX[col], d->colCut[col], t.size[i].w, c.maximum.w, &d->cellX[i],
                &d->cellW[i]);
        if (FollowsWidth(c)) {
            t.size[i].h = CellHeightAt(c, d->cellW[i], depth);
            follows = true;
        }
    }
    if (!follows)
        return;
    for (int i = 0; i < t.shape.rows; ++i)
        t.rowH[i] = 0;
    for (int i = 0; i < l->nbCells; ++i)
        t.rowH[i / cols] = Max(t.rowH[i / cols], t.size[i].h);
    t.sumH = SumOf(t.rowH, t.shape.rows, gap);
}

// The height l takes at the width w, its margins with it.
int HeightAt(CUILayout* l, int w, int depth)
{
    if (depth >= QEL_LAYOUT_DEPTH)
        return 0;
    Laid d;
    LayAcross(l, 0, 0, NotBelow0(w), -1, depth, &d);
    return d.t.sumH + 2 * NotBelow0(l->margin);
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
    Laid d;
    LayAcross(l, x, y, w, h, depth, &d);
    Tracks& t = d.t;
    const int gap = NotBelow0(l->gap);
    const int cols = t.shape.cols, rows = t.shape.rows;
    if (l->kind == LAYOUT_ROW) {
        if (rows == 1)
            t.rowH[0] = Max(t.rowH[0], d.ih);
    } else {
        Share(t.rowH, t.rowStretch, t.rowMax, rows, d.ih - t.sumH);
    }
    Lay(t.rowH, rows, gap, d.iy, d.iy + d.ih, d.rowY, d.rowCut);
    for (int i = 0; i < l->nbCells; ++i) {
        QEL_LayoutCell& c = l->cells[i];
        const int col = i % cols, row = i / cols;
        const int cy = d.rowY[row], ch = d.rowCut[row];
        c.cell = Rect(d.colX[col], cy, d.colCut[col], ch);
        const int ax = d.cellX[i], aw = d.cellW[i];
        int ay, ah;
        AlignIn(c.alignY, cy, ch, t.size[i].h, c.maximum.h, &ay, &ah);
        c.content = Rect(ax, ay, aw, ah);
        if (c.inner)
            PlaceAt(c.inner, ax, ay, aw, ah, depth + 1, fit);
        if (c.widget) {
            if (c.place)
                c.place(c.widget, ax, ay, aw, ah);
            else
                QEL_PlaceWidget(c.widget, ax, ay, aw, ah);
        }
        if (c.nbPages > 0 && c.widget) {
            const CUITabPages* tabs = static_cast<CUITabPages*>(c.widget);
            for (int p = 0; p < c.nbPages; ++p)
                if (c.pages[p])
                    PlaceAt(c.pages[p], tabs->pageX, tabs->pageY, tabs->pageW, tabs->pageH,
                            depth + 1, fit);
        }
        if (aw < t.size[i].w || ah < t.size[i].h)
            NoteCut(fit, l, i, t.size[i], aw, ah);
    }
}

void PlaceTabsCell(CUIObject* tabs, int x, int y, int w, int h)
{
    QEL_PlaceTabPages(static_cast<CUITabPages*>(tabs), x, y, w, h);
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

QEL_LayoutCell& QEL_LayoutCell::Max(int w, int h)
{
    maximum.w = NotBelow0(w);
    maximum.h = NotBelow0(h);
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

QEL_LayoutCell& CUILayout::AddTabs(CUITabPages* tabs, CUILayout* const* pages, int count)
{
    QEL_LayoutCell& c = Add(tabs, tabs ? QEL_NaturalSize(tabs) : QEL_Size(), &PlaceTabsCell);
    if (&c != &spare && tabs && pages) {
        c.pages = pages;
        c.nbPages = NotBelow0(count);
    }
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
    const int needW = Natural().w, needH = HeightAt(this, w, 0);
    fit.missingW = needW > w ? needW - NotBelow0(w) : 0;
    fit.missingH = needH > h ? needH - NotBelow0(h) : 0;
    if (fit.missingW > 0 || fit.missingH > 0)
        fit.fits = false;
    return fit;
}
