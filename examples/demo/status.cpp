// The status line of the gallery, for stdout and for the status box.
#include "status.h"

std::string DemoStatusText(const DemoValue* values, int n, QEL_Sprite* font, int width)
{
    std::string s, line;
    for (int i = 0; i < n; ++i) {
        const std::string value =
            std::string(values[i].name) + (font ? " " : "=") + values[i].value;
        if (i == 0)
            line = value;
        else if (!font)
            line += " " + value;
        else if (QEL_GetTextWidth(font, (line + "  " + value).c_str()) <= width)
            line += "  " + value;
        else {
            s += line + "\n";
            line = value;
        }
    }
    return s + line;
}
