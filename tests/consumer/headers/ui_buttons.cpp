// <qel/ui_buttons.h> alone in a program.
#include <qel/ui_buttons.h>

int qel_header_ui_buttons()
{
    CUICheckBox box(0, 0, 10, 10, 0, 0, "x");
    return box.checked;
}
