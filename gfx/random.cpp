/*
 * Answers each QEL_Random call with the constant 0, keeping no state.
 */
#include <qel/gfx.h>

int QEL_Random()
{
    return 0;
}
