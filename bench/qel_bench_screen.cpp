// What a user of the widgets feels: a whole 640 x 480 screen like the demo's
// redrawn (tiled background, then CUIScreen::DrawScreen), key presses in its
// text edit and list (on a surface of its own, and on the display with whole
// and with partial updates), Down and Up in a list of 200 names, a line of
// text, lists of 1 000 to 100 000 names
// scrolled at their top and at their end (string list, file lister, both
// dialog boxes), and sprite loading, at 32 and 16 bits (8 for the loading);
// and tab pages of INT_MAX slots on a 3-slot screen added, drawn and switched.
//
// Each case runs twice in the same process: "qel" is the library, "plain" is
// the library built with its fast paths compiled out (QEL_PLAIN_FORMS), the
// plain forms they replace: SDL's blitter for every copy, a fresh surface per
// region save, QEL_SetPixel per decoded pixel, a search of the List from its
// head per list row. The cases (screen_cases.cpp) are built once against each
// and loaded here as two modules, each with its own copy of the library.
// After the runs a table gives the ratios.
//
// Where GUIChan was found, a third module draws the same screen with it
// (guichan_cases.cpp): its cases go by the names of the qel cases they stand
// beside ("<case>/guichan", and "<case>+translucent/guichan" with faces as
// translucent as qel's), and a second table gives qel against GUIChan.
// Given an earlier revision's sources (bench/run.sh, QEL_BENCH_BEFORE), the
// same cases built against that library run too ("<case>/before"), with a
// table of what the revisions since have won on the redraw and key cases.
#include "bench_run.h"
#include "screen_cases.h"

#include <dlfcn.h>
#include <string.h>

#include <string>

namespace {

using qel_bench::Collector;

struct Build {
    const char* who;
    const char* module;
    const QelScreenCase* cases;  // the module's table, once loaded
    int count;
};

Build kBuilds[] = {{"qel", QEL_SCREEN_CASES, 0, 0}, {"plain", QEL_SCREEN_CASES_PLAIN, 0, 0}};
#if defined(QEL_SCREEN_CASES_PEER)
Build kPeer = {"guichan", QEL_SCREEN_CASES_PEER, 0, 0};
#else
Build kPeer = {"guichan", 0, 0, 0};
#endif
#if defined(QEL_SCREEN_CASES_BEFORE)
Build kBefore = {"before", QEL_SCREEN_CASES_BEFORE, 0, 0};
const char kBeforeLabel[] = QEL_BEFORE_LABEL;
#else
Build kBefore = {"before", 0, 0, 0};
const char kBeforeLabel[] = "";
#endif

// The cases timed against the library before (bench/run.sh QEL_BENCH_BEFORE),
// with the goals of this step of the work; the others are not.
const char* BeforeGoal(const std::string& name)
{
    if (name.compare(0, 7, "redraw/") == 0)
        return ">= 1.3x";
    if (name.compare(0, 10, "list_down/") == 0)
        return ">= 3x";
    if (name.compare(0, 9, "edit_key/") == 0 || name.compare(0, 9, "list_key/") == 0)
        return "";
    return 0;
}

// A module and its library in a scope of their own (RTLD_LOCAL), so the two
// copies of the library do not meet.
bool Load(Build* b)
{
    void* handle = dlopen(b->module, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        fprintf(stderr, "qel_bench_screen: %s\n", dlerror());
        return false;
    }
    QelScreenCasesFn cases = (QelScreenCasesFn)dlsym(handle, QEL_SCREEN_CASES_SYMBOL);
    if (!cases) {
        fprintf(stderr, "qel_bench_screen: %s has no case table\n", b->module);
        return false;
    }
    b->cases = cases(&b->count);
    return true;
}

bool LoadBuilds()
{
    for (Build& b : kBuilds)
        if (!Load(&b))
            return false;
    return (!kPeer.module || Load(&kPeer)) && (!kBefore.module || Load(&kBefore));
}

void RunCase(benchmark::State& state, const QelScreenCase* c)
{
    const char* why = "cannot set the case up";
    void* s = c->Setup(QEL_ASSET_DIR, &why);
    if (!s) {
        state.SkipWithError(why);
        return;
    }
    for (auto _ : state) {
        c->Step(s);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed((int64_t)(state.iterations() * c->items));
    c->Teardown(s);
}

// Both builds of each case side by side: "<case>/qel", then "<case>/plain".
void Register()
{
    const Build& fast = kBuilds[0];
    for (int i = 0; i < fast.count; ++i)
        for (const Build& b : kBuilds) {
            const QelScreenCase* c = &b.cases[i < b.count ? i : b.count - 1];
            const std::string name = std::string(fast.cases[i].name) + "/" + b.who;
            benchmark::RegisterBenchmark(name.c_str(), RunCase, c);
        }
    for (int i = 0; i < kBefore.count; ++i) {
        if (!BeforeGoal(kBefore.cases[i].name))
            continue;
        const std::string name = std::string(kBefore.cases[i].name) + "/" + kBefore.who;
        benchmark::RegisterBenchmark(name.c_str(), RunCase, &kBefore.cases[i]);
    }
    for (int i = 0; i < kPeer.count; ++i) {
        const std::string name = std::string(kPeer.cases[i].name) + "/" + kPeer.who;
        benchmark::RegisterBenchmark(name.c_str(), RunCase, &kPeer.cases[i]);
    }
}

bool Prepare()
{
    if (!LoadBuilds())
        return false;
    Register();
    return true;
}

// One line of the table: rate a against rate b, and the goal.
void Ratio(const Collector& c, const std::string& what, const std::string& a,
           const std::string& b, const char* goal)
{
    auto ra = c.rate.find(a), rb = c.rate.find(b);
    if (ra == c.rate.end() || rb == c.rate.end() || rb->second <= 0)
        return;
    printf("%-40s %-7s %12.4g %12.4g %8.2fx  %s\n", what.c_str(),
           a.substr(a.rfind('/') + 1).c_str(), 1e6 / ra->second, 1e6 / rb->second,
           ra->second / rb->second, goal);
}

// The goal of a case against its plain form, by its kind.
const char* Goal(const std::string& name)
{
    if (name.compare(0, 7, "redraw/") == 0 || name.compare(0, 12, "sprite_load/") == 0)
        return ">= 3x";
    if (name.compare(0, 9, "edit_key/") == 0 || name.compare(0, 9, "list_key/") == 0)
        return ">= 2x";
    if (name.compare(0, 10, "list_down/") == 0)
        return ">= 3x";
    return "";
}

void Table(const Collector& c)
{
    printf("\nthe library against its plain form, in microseconds per item (a step, or a\n"
           "character of text, or a pixel of the 256 x 256 picture)\n");
    printf("%-40s %-7s %12s %12s %9s  %s\n", "case", "who", "us", "plain us", "ratio", "goal");
    const Build& fast = kBuilds[0];
    for (int i = 0; i < fast.count; ++i) {
        const std::string name = fast.cases[i].name;
        Ratio(c, name, name + "/qel", name + "/plain", Goal(name));
    }
    if (kBefore.count) {
        printf("\nthe library against itself at %s, in microseconds per step\n", kBeforeLabel);
        printf("%-40s %-7s %12s %12s %9s  %s\n", "case", "who", "us", "before us", "ratio",
               "goal");
        for (int i = 0; i < kBefore.count; ++i) {
            const std::string name = kBefore.cases[i].name;
            if (const char* goal = BeforeGoal(name))
                Ratio(c, name, name + "/qel", name + "/before", goal);
        }
    }
    if (kPeer.count) {
        printf("\nthe library against GUIChan 0.8.2 drawing the same screen (its faces opaque, and\n"
               "as translucent as qel's), in microseconds per redraw or key press\n");
        printf("%-40s %-7s %12s %12s %9s  %s\n", "case", "who", "us", "GUIChan us", "ratio", "");
        for (int i = 0; i < kPeer.count; ++i) {
            const std::string peer = kPeer.cases[i].name;
            const std::string qel = peer.substr(0, peer.find('+'));
            Ratio(c, peer, qel + "/qel", peer + "/" + kPeer.who, "");
        }
    }
    // The goals depend on what presents: sdl12-compat (which reports
    // versions from 1.2.50 on), or SDL 1.2.15 under X; the dummy driver of
    // SDL 1.2.15 presents for free.
    const SDL_version* v = SDL_Linked_Version();
    const bool compat = v->major == 1 && v->minor == 2 && v->patch >= 50;
    char driver[32] = "";
    if (!SDL_VideoDriverName(driver, sizeof driver))
        driver[0] = 0;
    const bool x11 = strcmp(driver, "x11") == 0;
    printf("\nkey presses on the display (SDL_SetVideoMode): partial display updates\n"
           "(CUIScreen::partialUpdates) against whole ones, both of the library; SDL %d.%d.%d%s,\n"
           "video driver %s%s\n",
           v->major, v->minor, v->patch, compat ? " (sdl12-compat)" : "", driver,
           compat || x11 ? "" : ", which presents for free: no goal here");
    printf("%-40s %-7s %12s %12s %9s  %s\n", "case", "who", "partial us", "whole us", "ratio",
           "goal");
    for (int i = 0; i < fast.count; ++i) {
        const std::string name = fast.cases[i].name;
        const std::string::size_type at = name.rfind("/partial");
        if (name.compare(0, 8, "present/") != 0 || at == std::string::npos)
            continue;
        const std::string base = name.substr(0, at);
        const bool bits16 = base.find("/16bit") != std::string::npos;
        Ratio(c, base, name + "/qel", base + "/whole/qel",
              compat ? ">= 20x" : x11 && bits16 ? ">= 10x" : "");
    }
    printf("\nlists: the end against the top (within 2x: ratio >= 0.5)\n");
    printf("%-40s %-7s %12s %12s %9s  %s\n", "case", "who", "end us", "top us", "ratio", "goal");
    for (int i = 0; i < fast.count; ++i) {
        const std::string name = fast.cases[i].name;
        const std::string::size_type end = name.rfind("/end");
        if (end == std::string::npos || end + 4 != name.size())
            continue;
        const std::string base = name.substr(0, end);
        for (const Build& b : kBuilds)
            Ratio(c, base, name + "/" + b.who, base + "/top/" + b.who,
                  b.cases == fast.cases ? ">= 0.5x" : "");
    }
}

} // namespace

int main(int argc, char** argv)
{
    return qel_bench::Main(argc, argv, Prepare, Table);
}
