// Private to the library: a malloc'ed copy of a string, as the lists of
// names, the directory lister and the dialogs' folder paths keep them.
#ifndef QEL_UTIL_COPY_STRING_H
#define QEL_UTIL_COPY_STRING_H

#include <stdlib.h>
#include <string.h>

namespace qel_util {

// A malloc'ed copy of s (freed with free), or null when s is null or memory
// runs out.
inline char* CopyString(const char* s)
{
    if (!s)
        return 0;
    const size_t len = strlen(s);
    char* copy = (char*)malloc(len + 1);
    if (copy)
        memcpy(copy, s, len + 1);
    return copy;
}

} // namespace qel_util

#endif
