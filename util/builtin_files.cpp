// The shipped look files built into the library, found by name.
#include <qel/util.h>

#include <string.h>

#include "builtin_files.h"

const void* QEL_GetBuiltinFile(const char* name, size_t* size)
{
    for (int i = 0; name && i < qel_builtin::kFileCount; ++i) {
        const qel_builtin::BuiltinFile& f = qel_builtin::kFiles[i];
        if (strcmp(f.name, name) == 0) {
            if (size)
                *size = f.size;
            return f.data;
        }
    }
    if (size)
        *size = 0;
    return 0;
}
