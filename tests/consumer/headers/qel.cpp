// <qel/qel.h> alone in a program.
#include <qel/qel.h>

int qel_header_qel()
{
    return QEL_LinkedVersion().major;
}
