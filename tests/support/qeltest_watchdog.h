// A watchdog for calls that wait on something a test may fail to give them
// (a modal dialog on its event script, a loader on a special file): while
// one lives, a call still going after ten seconds of the test's own time
// ends the test program with a failure instead of a hang.
//
// The test's own time is the time its thread ran or slept, less the time it
// waited for a processor (the run delay of /proc/self/task/TID/schedstat): a
// busy machine delays a test by just that wait, so load cannot make the
// watchdog fire, while a real hang, spinning or blocked (on an event queue
// that stays empty, on a FIFO), still does. Where the kernel gives no
// scheduler statistics, it counts wall time. QEL_TEST_TIME_SCALE (a positive
// number, default 1; scripts/cross.sh sets it under qemu) multiplies the
// limit for machines that are slow in themselves.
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

private:
    struct Guard;
    Guard* guard_;
};

// The limit of a test's time guard, in seconds: `seconds` times
// QEL_TEST_TIME_SCALE.
double ScaledSeconds(double seconds);

// The length of a randomised script whose whole length is `full` (events,
// steps or rounds): `full`, or with QEL_TEST_STORM_EVENTS=N set the share of
// it that N is of the partial-update storm's 4000 events, and at least one.
// scripts/cross.sh sets it to 500 under qemu, where each event costs twenty
// times as much, and scripts/sanitize.sh to 1000; the host's plain runs keep
// every script whole.
int ScriptLength(int full);

} // namespace qeltest

#endif
