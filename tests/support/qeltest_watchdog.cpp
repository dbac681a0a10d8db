#include "qeltest_watchdog.h"

#include <signal.h>
#include <string.h>
#include <unistd.h>

namespace qeltest {

namespace {

const char* g_what = "";

void OnWatchdog(int)
{
    // Only async-signal-safe calls here.
    static const char prefix[] = "watchdog: ";
    ssize_t ignored = write(2, prefix, sizeof prefix - 1);
    ignored = write(2, g_what, strlen(g_what));
    ignored = write(2, "\n", 1);
    (void)ignored;
    _exit(3);
}

} // namespace

Watchdog::Watchdog(const char* what)
{
    g_what = what;
    signal(SIGALRM, OnWatchdog);
    alarm(10);
}

Watchdog::~Watchdog()
{
    alarm(0);
}

} // namespace qeltest
