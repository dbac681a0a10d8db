// <qel/util.h> alone in a program.
#include <qel/util.h>

int qel_header_util()
{
    List list;
    return list.GetNbElement();
}
