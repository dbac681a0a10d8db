// The cases of qel_bench_screen, as a plain C table: the benchmark program
// loads them twice, from a module built against the library and from one
// built against the library with its fast paths compiled out (the previous
// plain forms), and times both in one run.
#ifndef QEL_BENCH_SCREEN_CASES_H
#define QEL_BENCH_SCREEN_CASES_H

extern "C" {

// One case: Setup makes its state (null, and an error in *why, when it
// cannot), Step runs once what is timed, Teardown frees the state. `items`
// is what one Step counts for (pixels, characters, key presses, loads).
struct QelScreenCase {
    const char* name;  // "what/layout/parameter", unique
    double items;
    void* (*Setup)(const char* assets, const char** why);
    void (*Step)(void* state);
    void (*Teardown)(void* state);
};

// The table of cases and its length.
typedef const QelScreenCase* (*QelScreenCasesFn)(int* count);
#define QEL_SCREEN_CASES_SYMBOL "qel_screen_cases"
const QelScreenCase* qel_screen_cases(int* count);
}

#endif
