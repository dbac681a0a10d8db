// Paths that are not regular files, for the suites of the file loaders: a
// directory, a FIFO without a writer, a symbolic link to it, a Unix socket
// and character devices, with a watchdog that turns a loader blocking on
// one of them into a failure of the test program instead of a hang.
#ifndef QELTEST_NONREGULAR_FILES_H
#define QELTEST_NONREGULAR_FILES_H

#include "qeltest.h"
#include "qeltest_watchdog.h"

#include <errno.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace qeltest {

// Makes every kind of special file in the temporary directory (the working
// directory) and returns their paths, with two devices every system has.
inline std::vector<std::string> SpecialFiles(const TempDir& dir)
{
    std::vector<std::string> paths;
    dir.Dir("directory");
    paths.push_back("directory");

    EXPECT_EQ(0, mkfifo("fifo", 0600)) << strerror(errno);
    paths.push_back("fifo");
    EXPECT_EQ(0, symlink("fifo", "link-to-fifo")) << strerror(errno);
    paths.push_back("link-to-fifo");

    // The socket's file stays after the socket is closed.
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_GE(fd, 0) << strerror(errno);
    sockaddr_un addr;
    memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    strcpy(addr.sun_path, "socket");
    EXPECT_EQ(0, bind(fd, (sockaddr*)&addr, sizeof addr)) << strerror(errno);
    close(fd);
    paths.push_back("socket");

    paths.push_back("/dev/null");
    paths.push_back("/dev/zero");
    return paths;
}

// While it lives, a loader that waits on a file ends the test program with
// a failure after a few seconds.
struct NoBlocking : Watchdog {
    NoBlocking() : Watchdog("a loader blocked on a special file") {}
};

} // namespace qeltest

#endif
