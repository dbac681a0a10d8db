// Private to the library: opening a file for reading only when it is a
// regular file, for the sprite and theme loaders.
#ifndef QEL_UTIL_REGULAR_FILE_H
#define QEL_UTIL_REGULAR_FILE_H

#include <stddef.h>
#include <stdio.h>

namespace qel_file {

// Why OpenRegularFile or ReadRegularFile failed.
enum OpenError {
    kOpenFailed,      // the path cannot be opened or measured (errno says why)
    kNotRegularFile,  // a directory, FIFO, socket or device
    kNoMemory,        // no room for the file's bytes
    kReadFailed,      // opened, but reading failed (errno says why)
    kTooLarge         // longer than the caller takes
};

// Opens path for reading in binary mode when it names a regular file (a
// symbolic link to one counts). Anything else is refused at once, without
// waiting on it: a FIFO without a writer does not block. Returns null on
// failure and, when why is given, stores the reason there.
FILE* OpenRegularFile(const char* path, OpenError* why = 0);

// Reads the whole regular file into a new malloc'ed buffer (at least one
// byte long, even for an empty file), which the caller frees. The buffer is
// allocated once the file's size is known and is never larger than that; a
// file longer than maxBytes is refused before anything is read, and one that
// shrinks meanwhile gives what it still holds. Returns false on failure with
// *data null and, when why is given, the reason there.
bool ReadRegularFile(const char* path, size_t maxBytes, unsigned char** data, size_t* size,
                     OpenError* why = 0);

} // namespace qel_file

#endif
