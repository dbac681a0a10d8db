// The version the library was built as: the generated header seen when this
// file was compiled, not the one the caller includes.
#include <qel/version.h>

QEL_Version QEL_LinkedVersion()
{
    return QEL_CompiledVersion();
}
