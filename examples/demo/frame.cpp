// The gallery's frame, sizes, focus order and fit reports.
#include "frame.h"

#include <stdio.h>

// Derives pixel sizes from the font's line height, stacks a page out of them, and reads finished
// layouts back as a focus order, a fit report or printed rectangles. A DemoFrame is built first
// and gets its positions only when Place is called. Widgets and their names travel as parallel
// arrays matched by index, so both must keep the same order.
DemoMetrics DemoMetricsFor(QEL_Sprite* font)
{
    DemoMetrics m;
    m.line = QEL_TextSize(font, "").h;
    m.control = m.line + 5;
    m.row = m.line + 2;
    m.scrollBar = m.line + 1 < 12 ? 12 : m.line + 1;
    // Integer division: a line of 15 gives 3, while a line of 7 would give 1 and is raised to 2.
    m.gap = m.line / 4 < 2 ? 2 : m.line / 4;
    m.margin = m.line / 2;
    return m;
}

DemoFrame::DemoFrame(const DemoMetrics& m, CUILabel* title, CUILayout* body, CUILabel* keys,
                     const char* wideKeys, const char* narrowKeys, int screenW)
    : outer(LAYOUT_COLUMN, m.gap, m.margin)
{
    const int width = screenW - 2 * m.margin - 4;  // a label keeps 2 pixels either side
    // Only the wide text is measured; the narrow one is taken as it is.
    keys->SetText(QEL_TextSize(keys->font, wideKeys).w <= width ? wideKeys : narrowKeys);
    outer.Add(title);
    outer.Add(body).Stretch(1, 1);
    outer.Add(keys);
    // Room for the status lines, 3 pixels apart, inside a 3-pixel border.
    status = &outer.AddSpace(0, DEMO_STATUS_LINES * (m.line + 3) + 3);
}

// The recursion shares one *n, so the caller must set it beforehand; widgets past max are dropped
// silently.
void DemoLayoutOrder(const CUILayout& layout, CUIObject** out, int max, int* n)
{
    for (int i = 0; i < layout.nbCells; ++i) {
        const QEL_LayoutCell& c = layout.cells[i];
        if (c.widget && *n < max)
            out[(*n)++] = c.widget;
        if (c.inner)
            DemoLayoutOrder(*c.inner, out, max, n);
    }
}

int DemoTabStops(CUIObject* const* widgets, int n)
{
    int stops = 0;
    for (int i = 0; i < n; ++i)
        if (widgets[i] && widgets[i]->takesFocus)
            ++stops;
    return stops;
}

const char* DemoNameOf(const CUIObject* widget, CUIObject* const* widgets,
                       const char* const* names, int n)
{
    for (int i = 0; i < n; ++i)
        if (widgets[i] == widget)
            return names[i];
    return "?";
}

std::string DemoFitProblem(const QEL_LayoutFit& fit, CUIObject* const* widgets,
                           const char* const* names, int n)
{
    if (fit.fits)
        return "";
    char buf[160];
    // The name stays out of buf, so a long one is not cut.
    std::string what = fit.widget ? std::string("the ") + DemoNameOf(fit.widget, widgets, names, n)
                                  : std::string("cell ") + std::to_string(fit.cell);
    snprintf(buf, sizeof buf, " lacks %d x %d pixels; the screen lacks %d x %d", fit.shortW,
             fit.shortH, fit.missingW, fit.missingH);
    return what + buf;
}

// Unlike DemoTabStops, this needs a widget in every slot.
void DemoPrintWidgets(const char* prefix, CUIObject* const* widgets, const char* const* names,
                      int n)
{
    for (int i = 0; i < n; ++i) {
        std::string name = names[i];
        // Dashes keep each line at six space-separated fields.
        for (char& c : name)
            if (c == ' ')
                c = '-';
        const CUIObject* w = widgets[i];
        printf("widget %s%s %d %d %d %d\n", prefix, name.c_str(), w->x, w->y, w->w, w->h);
    }
}

SDL_Rect DemoDialogBox(int w, int h)
{
    // 320 x 240 gives 304 x 224 at (8, 8); 640 x 480 gives 360 x 300 at (140, 90).
    const int bw = w - 16 < 360 ? w - 16 : 360;
    const int bh = h - 16 < 300 ? h - 16 : 300;
    SDL_Rect r = {(Sint16)((w - bw) / 2), (Sint16)((h - bh) / 2), (Uint16)bw, (Uint16)bh};
    return r;
}
