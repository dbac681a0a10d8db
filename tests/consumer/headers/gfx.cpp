// <qel/gfx.h> alone in a program.
#include <qel/gfx.h>

int qel_header_gfx()
{
    return QEL_RGB(1, 2, 3).g;
}
