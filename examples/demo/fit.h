// Checking that a page of the gallery fits its screen.
#ifndef QEL_DEMO_FIT_H
#define QEL_DEMO_FIT_H

#include "layout.h"

#include <qel/ui.h>

#include <string>

// True when the rectangle (x, y, w, h) lies on the layout's screen.
bool DemoInside(const DemoLayout& layout, int x, int y, int w, int h);

// What is wrong with the n widgets (named by names) on the layout's screen:
// a widget that leaves the screen, or whose focus frame (one pixel around a
// widget that takes the focus) does, or covers another widget. Hidden widgets
// and empty slots are left out, so that each page of tabs can be checked on
// its own. Empty when everything fits.
std::string DemoWidgetsProblem(const DemoLayout& layout, CUIObject* const* widgets,
                               const char* const* names, int n);

#endif
