// <qel/ui.h> alone in a program.
#include <qel/ui.h>

int qel_header_ui()
{
    CUIScreen screen(1);
    return screen.nbWidgets;
}
