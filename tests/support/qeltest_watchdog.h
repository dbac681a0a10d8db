// A watchdog for calls that wait on something a test may fail to give them
// (a modal dialog on its event script, a loader on a special file): while
// one lives, a call still running after ten seconds ends the test program
// with a failure instead of a hang.
#ifndef QELTEST_WATCHDOG_H
#define QELTEST_WATCHDOG_H

namespace qeltest {

class Watchdog {
public:
    // `what` is the line written to the standard error when it fires.
    explicit Watchdog(const char* what = "the dialog did not end with its event script");
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

} // namespace qeltest

#endif
