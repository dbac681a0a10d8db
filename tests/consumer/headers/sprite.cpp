// <qel/sprite.h> alone in a program, with QEL_GetBuiltinFile of <qel/util.h>
// reached through it as before.
#include <qel/sprite.h>

int qel_header_sprite()
{
    size_t size = 0;
    return QEL_GetBuiltinFile("font.spr", &size) != 0 && QEL_SpriteMaxBytes(0) > size;
}
