// <qel/dialogs.h> alone in a program.
#include <qel/dialogs.h>

int qel_header_dialogs()
{
    return QEL_SaveFileNameSize("txt") + QEL_FILE_PATH_SIZE;
}
