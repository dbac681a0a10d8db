// Checking that the widgets of a page fit the screen and keep apart.
#include "fit.h"

namespace {

// The rectangle a widget may draw on: with its focus frame when it takes the focus.
void Extent(const CUIObject* o, int* x, int* y, int* w, int* h)
{
    const int frame = o->takesFocus ? 1 : 0;
    *x = o->x - frame;
    *y = o->y - frame;
    *w = o->w + 2 * frame;
    *h = o->h + 2 * frame;
}

bool Shown(const CUIObject* o)
{
    return o && o->visible;
}

} // namespace

bool DemoInside(const DemoLayout& L, int x, int y, int w, int h)
{
    return x >= 0 && y >= 0 && x + w <= L.width && y + h <= L.height;
}

std::string DemoWidgetsProblem(const DemoLayout& L, CUIObject* const* w, const char* const* names,
                               int n)
{
    for (int i = 0; i < n; ++i) {
        if (!Shown(w[i]))
            continue;
        int ax, ay, aw, ah;
        Extent(w[i], &ax, &ay, &aw, &ah);
        if (!DemoInside(L, ax, ay, aw, ah))
            return std::string("the ") + names[i] + " widget leaves the screen";
        for (int j = 0; j < n; ++j) {
            const CUIObject* b = w[j];
            if (j != i && Shown(b) && ax < b->x + b->w && b->x < ax + aw && ay < b->y + b->h &&
                b->y < ay + ah)
                return std::string(w[i]->takesFocus ? "the focus frame of the " : "the ") +
                       names[i] + " widget covers the " + names[j] + " widget";
        }
    }
    return "";
}
