// What both benchmark programs share: the runs kept for their tables of
// ratios, the table of goals with the machine's state, the reference buffers,
// and their main programme.
#ifndef QEL_BENCH_RUN_H
#define QEL_BENCH_RUN_H

#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>

#include <map>
#include <string>
#include <vector>

namespace qel_bench {

// Keeps every run's rate by name for the table of ratios: the median of the
// repetitions when there are several, else the single run's; and the spread
// of the repetitions (their coefficient of variation, 0 for a single run).
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> rate;
    std::map<std::string, double> spread;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            auto it = r.counters.find("items_per_second");
            if (r.error_occurred || it == r.counters.end())
                continue;
            const std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "cv") {
                spread[name] = it->second.value;
                continue;
            }
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                median_[name] = true;
            else if (r.run_type != Run::RT_Iteration || median_.count(name))
                continue;
            rate[name] = it->second.value;
        }
    }

    // The spread of a run; -1 when unknown (a single repetition).
    double Spread(const std::string& name) const
    {
        auto it = spread.find(name);
        return it == spread.end() ? -1 : it->second;
    }

    // The spread of a ratio of two runs: the sum of theirs, -1 when unknown.
    double Spread(const std::string& a, const std::string& b) const
    {
        const double sa = Spread(a), sb = Spread(b);
        return sa < 0 || sb < 0 ? -1 : sa + sb;
    }

private:
    std::map<std::string, bool> median_;
};

// What the run was on: the CPUs the program may use, and the load average
// (the machine's other work) when it started and when it ended.
struct MachineState {
    std::string cpus;
    bool oneCore = false;
    std::string loadBefore, loadAfter;

    static std::string Load()
    {
        char buf[64] = "";
        FILE* f = fopen("/proc/loadavg", "r");
        if (f) {
            if (!fgets(buf, sizeof buf, f))
                buf[0] = 0;
            fclose(f);
        }
        // The 1-minute average alone.
        char* space = strchr(buf, ' ');
        if (space)
            *space = 0;
        return buf[0] ? buf : "?";
    }

    void Start()
    {
        cpu_set_t set;
        CPU_ZERO(&set);
        int count = 0;
        if (sched_getaffinity(0, sizeof set, &set) == 0)
            for (int i = 0; i < CPU_SETSIZE; ++i)
                if (CPU_ISSET(i, &set)) {
                    if (count++ < 4)
                        cpus += (cpus.empty() ? "" : ",") + std::to_string(i);
                }
        if (count > 4)
            cpus += ",... (" + std::to_string(count) + " CPUs)";
        oneCore = count == 1;
        loadBefore = Load();
    }
};

// A spread of the repetitions above this marks a figure as noisy: a quiet
// core repeats within about 1 %.
const double kQuietSpread = 0.03;

// The goals of one program's run: each figure against its goal, met or not,
// and whether it was measured quietly (one core, repetitions within
// kQuietSpread). Printed after the tables, and appended to the file named
// by QEL_BENCH_GOALS, where bench/run.sh gathers those of every part.
class Goals {
public:
    explicit Goals(const char* part) : part_(part) {}

    // A figure and its goal: ">= 2x" (at least), "<= 10us" (at most); an
    // empty goal is no goal. spread: of the figure, from its repetitions
    // (-1: unknown).
    void Check(const std::string& what, double figure, const char* goal, double spread,
               const char* unit = "x")
    {
        double bound;
        char sign[3] = "";
        if (!goal || sscanf(goal, "%2[<>=] %lf", sign, &bound) != 2)
            return;
        const bool atLeast = sign[0] == '>';
        Entry e = {what, figure, goal, atLeast ? figure >= bound : figure <= bound, spread, unit};
        entries_.push_back(e);
    }

    void Print(const MachineState& m) const
    {
        if (entries_.empty())
            return;
        const std::string after = MachineState::Load();
        printf("\ngoals (%s): CPUs %s%s, load average %s at the start, %s at the end;\n"
               "\"quiet\": one core and repetitions within %.0f %% of each other\n",
               part_.c_str(), m.cpus.c_str(), m.oneCore ? "" : " (not pinned to one core)",
               m.loadBefore.c_str(), after.c_str(), kQuietSpread * 100);
        printf("%-58s %10s %-9s %-4s %7s  %s\n", "goal", "figure", "goal", "met", "spread", "core");
        int met = 0;
        const char* out = getenv("QEL_BENCH_GOALS");
        FILE* f = out && *out ? fopen(out, "a") : 0;
        for (const Entry& e : entries_) {
            // Without repetitions nothing tells noise from a real figure.
            const char* core = e.spread < 0                 ? "one run"
                               : m.oneCore && e.spread <= kQuietSpread ? "quiet"
                                                                       : "noisy";
            char figure[32], spread[16] = "-";
            snprintf(figure, sizeof figure, "%.3g%s", e.figure, e.unit);
            if (e.spread >= 0)
                snprintf(spread, sizeof spread, "%.1f%%", e.spread * 100);
            printf("%-58s %10s %-9s %-4s %7s  %s\n", e.what.c_str(), figure, e.goal.c_str(),
                   e.met ? "yes" : "NO", spread, core);
            if (f)
                fprintf(f, "%s\t%s\t%s\t%s\t%s\t%s\t%s\n", part_.c_str(), e.what.c_str(), figure,
                        e.goal.c_str(), e.met ? "yes" : "NO", spread, core);
            met += e.met;
        }
        if (f)
            fclose(f);
        printf("%d of %d goals met\n", met, (int)entries_.size());
    }

private:
    struct Entry {
        std::string what;
        double figure;
        std::string goal;
        bool met;
        double spread;
        const char* unit;
    };
    std::string part_;
    std::vector<Entry> entries_;
};

// Page faults and involuntary context switches of the process so far: a
// timed loop should have none of the first and few of the second.
inline void Interference(long* faults, long* switches)
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    *faults = u.ru_minflt + u.ru_majflt;
    *switches = u.ru_nivcsw;
}

// Runs step() as the timed loop of state, after one untimed warm-up step,
// and reports the faults and preemptions per iteration beside the rate.
template <typename Step>
void TimedLoop(benchmark::State& state, double items, Step step)
{
    step();
    long f0, s0, f1, s1;
    Interference(&f0, &s0);
    for (auto _ : state) {
        step();
        benchmark::ClobberMemory();
    }
    Interference(&f1, &s1);
    state.SetItemsProcessed((int64_t)(state.iterations() * items));
    const double n = state.iterations() ? (double)state.iterations() : 1;
    state.counters["faults"] = benchmark::Counter((f1 - f0) / n);
    state.counters["preempted"] = benchmark::Counter((s1 - s0) / n);
}

// A buffer of bytes made once for the whole run, every page written, so that
// a reference copy never meets a fresh page or an allocator's placement that
// depends on what ran before.
inline Uint8* FixedBuffer(int which, size_t bytes)
{
    static std::map<int, std::vector<Uint8>> buffers;
    std::vector<Uint8>& b = buffers[which];
    if (b.size() < bytes) {
        b.assign(bytes, 0);
        for (size_t i = 0; i < bytes; ++i)
            b[i] = (Uint8)(i * 7);
    }
    return b.data();
}

// Starts SDL on the dummy driver (software surfaces only, no display), lets
// prepare() register the benchmarks (false: give up), runs those the command
// line selects, then prints table() of their rates and the goals it checked.
// Returns main's status.
inline int Main(int argc, char** argv, bool (*prepare)(),
                void (*table)(const Collector&, Goals*), const char* part)
{
    MachineState machine;
    machine.Start();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    if (!prepare())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const SDL_version* v = SDL_Linked_Version();
    char driver[32] = "";
    if (!SDL_VideoDriverName(driver, sizeof driver))
        driver[0] = 0;
    char label[160];
    snprintf(label, sizeof label, "%s, SDL %d.%d.%d%s, %s", part, v->major, v->minor, v->patch,
             v->patch >= 50 ? " (sdl12-compat)" : "", driver);
    Goals goals(label);
    table(collector, &goals);
    goals.Print(machine);
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}

} // namespace qel_bench

#endif
