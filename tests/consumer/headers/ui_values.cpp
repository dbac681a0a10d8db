// <qel/ui_values.h> alone in a program.
#include <qel/ui_values.h>

int qel_header_ui_values()
{
    CUIProgressBar bar(0, 0, 10, 10, 0, 100);
    bar.SetValue(50);
    return bar.value;
}
