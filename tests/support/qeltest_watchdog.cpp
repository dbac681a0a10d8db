/*
 * Runs a second thread that measures how long the thread which made the Watchdog has been going,
 * and exits the process with code 3 at the limit. Guard must be built on the watched thread, whose
 * id goes into the schedstat path. Its destructor sets done, wakes the second thread and joins it,
 * so no check outlives the Watchdog.
 */
#include "qeltest_watchdog.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace qeltest {

namespace {

const double kLimitSeconds = 10;

// The thread's time spent waiting for a processor, in nanoseconds (the
// second field of its schedstat), or -1 where there is none.
long long RunDelay(const char* path)
{
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    unsigned long long onCpu = 0, delay = 0;
    const int n = fscanf(f, "%llu %llu", &onCpu, &delay);
    fclose(f);
    // Kernels without scheduler statistics show zeros.
    return n == 2 && onCpu > 0 ? (long long)delay : -1;
}

} // namespace

double ScaledSeconds(double seconds)
{
    const char* scale = getenv("QEL_TEST_TIME_SCALE");
    const double k = scale ? atof(scale) : 1;
    // Text that is no number reads as 0 and, like a negative scale, falls back to 1.
    return seconds * (k > 0 ? k : 1);
}

int ScriptLength(int full)
{
    const char* s = getenv("QEL_TEST_STORM_EVENTS");
    const long long n = s ? atoll(s) : 0;
    if (n <= 0)
        return full;
    // Multiplied as long long before dividing: a full of 300 with N = 500 gives 37, and a full of
    // 5 gives 0, raised to 1.
    const long long len = full * n / 4000;
    return len > 0 ? (int)len : 1;
}

// A thread that looks at the watched thread's own time four times a second.
struct Watchdog::Guard {
    const char* what;
    double limit;
    char path[64];
    std::mutex lock;
    std::condition_variable wake;
    bool done = false;
    std::thread thread;

    Guard(const char* what_) : what(what_), limit(ScaledSeconds(kLimitSeconds))
    {
        snprintf(path, sizeof path, "/proc/self/task/%ld/schedstat", (long)syscall(SYS_gettid));
        // Started last, once path is written and the other members exist, because Watch uses them
        // immediately.
        thread = std::thread(&Guard::Watch, this);
    }

    ~Guard()
    {
        {
            // Setting done under the lock keeps the wake-up from falling between Watch's test of
            // it and its wait.
            std::lock_guard<std::mutex> hold(lock);
            done = true;
        }
        wake.notify_one();
        thread.join();
    }

    void Watch()
    {
        typedef std::chrono::steady_clock Clock;
        const Clock::time_point start = Clock::now();
        const long long delay0 = RunDelay(path);
        std::unique_lock<std::mutex> hold(lock);
        while (!wake.wait_for(hold, std::chrono::milliseconds(250), [this] { return done; })) {
            double own = std::chrono::duration<double>(Clock::now() - start).count();
            const long long delay = delay0 < 0 ? -1 : RunDelay(path);
            if (delay >= 0)
                own -= (double)(delay - delay0) / 1e9;
            if (own >= limit) {
                fprintf(stderr, "watchdog: %s\n", what);
                fflush(stderr);
                // Leaves without running destructors or exit handlers, which could wait on the
                // stuck thread.
                _exit(3);
            }
        }
    }
};

Watchdog::Watchdog(const char* what) : guard_(new Guard(what)) {}

Watchdog::~Watchdog()
{
    delete guard_;
}

} // namespace qeltest
