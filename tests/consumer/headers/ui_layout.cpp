// <qel/ui_layout.h> alone in a program.
#include <qel/ui_layout.h>

int qel_header_ui_layout()
{
    CUILayout row(LAYOUT_ROW, 4, 2);
    row.AddSpace(10, 10).Stretch(1, 0);
    return QEL_LAYOUT_CELLS + row.Place(0, 0, 100, 20).cell;
}
