// Private to the library: opening a file for reading only when it is a
// regular file, for the sprite and theme loaders.
#ifndef QEL_UTIL_REGULAR_FILE_H
#define QEL_UTIL_REGULAR_FILE_H

#include <stdio.h>

namespace qel_file {

// Why OpenRegularFile gave no stream.
enum OpenError {
    kOpenFailed,     // the path cannot be opened (errno says why)
    kNotRegularFile  // a directory, FIFO, socket or device
};

// Opens path for reading in binary mode when it names a regular file (a
// symbolic link to one counts). Anything else is refused at once, without
// waiting on it: a FIFO without a writer does not block. Returns null on
// failure and, when why is given, stores the reason there.
FILE* OpenRegularFile(const char* path, OpenError* why = 0);

} // namespace qel_file

#endif
