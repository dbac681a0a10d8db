// <qel/ui_lists.h> alone in a program.
#include <qel/ui_lists.h>

int qel_header_ui_lists()
{
    CUIStringList list(0, 0, 50, 50, 0, 3, 10, 8);
    return list.GetNbEl();
}
