// The status line of the gallery, for stdout and for the status box.
#include "status.h"

namespace {

// True when the box starts a new line at value i.
bool StartsLine(const int* breaks, int nbBreaks, int i)
{
    for (int k = 0; k < nbBreaks; ++k)
        if (breaks[k] == i)
            return true;
    return false;
}

} // namespace

std::string DemoStatusText(const DemoValue* values, int n, const int* breaks, int nbBreaks,
                           bool forPrinting)
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            s += forPrinting ? " " : StartsLine(breaks, nbBreaks, i) ? "\n" : "  ";
        s += std::string(values[i].name) + (forPrinting ? "=" : " ") + values[i].value;
    }
    return s;
}
