// Opening a regular file for reading without blocking on special files.
#include "regular_file.h"

#include <errno.h>
#include <fcntl.h>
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

} // namespace

FILE* OpenRegularFile(const char* path, OpenError* why)
{
    OpenError reason = kOpenFailed;
    FILE* file = 0;
    struct stat st;
    // The kind is taken from the descriptor itself, so no other file can be
    // put in its place between the check and the reading. O_NONBLOCK makes
    // opening a FIFO without a writer (or a line waiting for a carrier)
    // return at once; O_NOCTTY keeps a terminal from becoming the program's
    // controlling terminal.
    const int fd = path ? open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC) : -1;
    if (!path) {
        errno = EINVAL;
    } else if (fd < 0) {
        // A socket cannot be opened at all: say what it is rather than
        // what open made of it.
        const int saved = errno;
        if (stat(path, &st) == 0 && !S_ISREG(st.st_mode))
            reason = kNotRegularFile;
        errno = saved;
    } else if (fstat(fd, &st) != 0) {
        CloseKeepingErrno(fd);
    } else if (!S_ISREG(st.st_mode)) {
        reason = kNotRegularFile;
        close(fd);
    } else {
        // Reads block as usual again.
        const int flags = fcntl(fd, F_GETFL);
        if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 ||
            !(file = fdopen(fd, "rb")))
            CloseKeepingErrno(fd);
    }
    if (!file && why)
        *why = reason;
    return file;
}

} // namespace qel_file
