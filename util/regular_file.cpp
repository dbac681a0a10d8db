// Opening a regular file for reading without blocking on special files.
#include "regular_file.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel_file {

namespace {

// Closes fd keeping the errno of the failure that made us give it up.
void CloseKeepingErrno(int fd)
{
    const int saved = errno;
    close(fd);
    errno = saved;
}

// A descriptor open for reading on the regular file at path, reads blocking
// as usual, and the file's size; -1 on failure with the reason in *why.
int OpenRegularFd(const char* path, OpenError* why, off_t* size)
{
    *why = kOpenFailed;
    if (!path) {
        errno = EINVAL;
        return -1;
    }
    struct stat st;
    // The kind is taken from the descriptor itself, so no other file can be
    // put in its place between the check and the reading. O_NONBLOCK makes
    // opening a FIFO without a writer (or a line waiting for a carrier)
    // return at once; O_NOCTTY keeps a terminal from becoming the program's
    // controlling terminal.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A socket cannot be opened at all: say what it is rather than
        // what open made of it.
        const int saved = errno;
        if (stat(path, &st) == 0 && !S_ISREG(st.st_mode))
            *why = kNotRegularFile;
        errno = saved;
        return -1;
    }
    if (fstat(fd, &st) != 0) {
        CloseKeepingErrno(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *why = kNotRegularFile;
        close(fd);
        return -1;
    }
    // Reads block as usual again.
    const int flags = fcntl(fd, F_GETFL);
    if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        CloseKeepingErrno(fd);
        return -1;
    }
    *size = st.st_size;
    return fd;
}

} // namespace

FILE* OpenRegularFile(const char* path, OpenError* why)
{
    OpenError reason;
    off_t size;
    const int fd = OpenRegularFd(path, &reason, &size);
    FILE* file = fd >= 0 ? fdopen(fd, "rb") : 0;
    if (fd >= 0 && !file)
        CloseKeepingErrno(fd);
    if (!file && why)
        *why = reason;
    return file;
}

bool ReadRegularFile(const char* path, size_t maxBytes, unsigned char** data, size_t* size,
                     OpenError* why)
{
    *data = 0;
    *size = 0;
    OpenError reason;
    off_t length;
    const int fd = OpenRegularFd(path, &reason, &length);
    if (fd < 0) {
        if (why)
            *why = reason;
        return false;
    }
    if ((unsigned long long)length > maxBytes) {
        close(fd);
        if (why)
            *why = kTooLarge;
        return false;
    }
    unsigned char* bytes = (unsigned char*)malloc(length > 0 ? (size_t)length : 1);
    if (!bytes) {
        close(fd);
        if (why)
            *why = kNoMemory;
        return false;
    }
    // One read takes a whole regular file; the loop is for a read that is
    // interrupted or cut short all the same.
    size_t got = 0;
    while (got < (size_t)length) {
        const ssize_t n = read(fd, bytes + got, (size_t)length - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            free(bytes);
            CloseKeepingErrno(fd);
            if (why)
                *why = kReadFailed;
            return false;
        }
        if (n == 0)
            break;
        got += (size_t)n;
    }
    close(fd);
    *data = bytes;
    *size = got;
    return true;
}

} // namespace qel_file
