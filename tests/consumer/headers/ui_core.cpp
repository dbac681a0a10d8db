// <qel/ui_core.h> alone in a program.
#include <qel/ui_core.h>

int qel_header_ui_core()
{
    return QEL_PointX(QEL_PackPoint(3, 4)) + MSG_MOUSE_WHEEL;
}
