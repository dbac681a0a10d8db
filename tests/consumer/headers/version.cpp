// <qel/version.h> alone in a program.
#include <qel/version.h>

int qel_header_version()
{
    return QEL_VERSION_ATLEAST(0, 0, 0) && QEL_CompiledVersion().major == QEL_VERSION_MAJOR;
}
