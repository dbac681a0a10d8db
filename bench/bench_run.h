// What both benchmark programs share: the runs kept for their tables of
// ratios, and their main programme.
#ifndef QEL_BENCH_RUN_H
#define QEL_BENCH_RUN_H

#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

namespace qel_bench {

// Keeps every run's rate by name for the table of ratios: the median of the
// repetitions when there are several, else the single run's.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> rate;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            auto it = r.counters.find("items_per_second");
            if (r.error_occurred || it == r.counters.end())
                continue;
            const std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                median_[name] = true;
            else if (r.run_type != Run::RT_Iteration || median_.count(name))
                continue;
            rate[name] = it->second.value;
        }
    }

private:
    std::map<std::string, bool> median_;
};

// Starts SDL on the dummy driver (software surfaces only, no display), lets
// prepare() register the benchmarks (false: give up), runs those the command
// line selects, then prints table() of their rates. Returns main's status.
inline int Main(int argc, char** argv, bool (*prepare)(), void (*table)(const Collector&))
{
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
    table(collector);
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}

} // namespace qel_bench

#endif
