// <qel/ui_text.h> alone in a program.
#include <qel/ui_text.h>

int qel_header_ui_text()
{
    CUILabel label(0, 0, 10, 10, 0, 0, "x", ALIGN_CENTER);
    return label.align;
}
