// The gallery's status box: the values a program reads back from the widgets
// of the page shown, as one line for stdout or as the box's lines.
#ifndef QEL_DEMO_STATUS_H
#define QEL_DEMO_STATUS_H

#include <string>

// A value read back from a widget, under the name the status gives it.
struct DemoValue {
    const char* name;
    std::string value;
};

// The n values as "name=value ..." for stdout (forPrinting), or as
// "name value  ..." with a new line before each value whose index is one of
// the nbBreaks in breaks, for the status box.
std::string DemoStatusText(const DemoValue* values, int n, const int* breaks, int nbBreaks,
                           bool forPrinting);

#endif
