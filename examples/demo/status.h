// The gallery's status box: the values a program reads back from the widgets
// of the page shown, as one line for stdout or as the box's lines.
#ifndef QEL_DEMO_STATUS_H
#define QEL_DEMO_STATUS_H

#include <qel/sprite.h>

#include <string>

// A value read back from a widget, under the name the status gives it.
struct DemoValue {
    const char* name;
    std::string value;
};

// The n values as "name=value ..." for stdout (font null), or as
// "name value  ..." for the status box, a new line started before each
// value that would reach past width pixels in font.
std::string DemoStatusText(const DemoValue* values, int n, QEL_Sprite* font, int width);

#endif
