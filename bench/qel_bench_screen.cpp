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
//
// The screen of the widgets for whole programs ("widgets/...": two tab
// pages, a drop-down, a text box of thousands of characters) is timed
// against a memcpy of the frame, or of the page area for a tab switch, made
// here once on buffers kept for the whole run ("memcpy/..."), and at several
// content sizes, with a table of how each case grows with its size.
#include "bench_run.h"
#include "screen_cases.h"

#include <dlfcn.h>
#include <math.h>
#include <string.h>

#include <algorithm>
#include <string>

namespace {

using qel_bench::Collector;
using qel_bench::Goals;

// Whether this process presents through sdl12-compat (which reports versions
// from 1.2.50 on).
bool Compat()
{
    const SDL_version* v = SDL_Linked_Version();
    return v->major == 1 && v->minor == 2 && v->patch >= 50;
}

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
    // The widgets' key, redraw and switch; a tab switch presented with
    // partial updates on sdl12-compat at least twice as cheap.
    if (name.compare(0, 8, "widgets/") == 0 || name.compare(0, 16, "present/box_key/") == 0)
        return "";
    if (name.compare(0, 19, "present/tab_switch/") == 0)
        return Compat() && name.find("/partial") != std::string::npos ? ">= 2x" : "";
    // The gallery's cases, shown: their goals against the revision before
    // (1.3x on the redraw, 3x on list_down) were the previous step's, met
    // against 0c37f6a (bench/README.md).
    // ASCII text drawn and measured with the default font, whose code point
    // table the library before did not read: at most 5 % slower.
    if (name == "text/32bit/40_chars" || name == "text/16bit/40_chars" ||
        name == "text_width/40_chars")
        return ">= 0.95x";
    if (name.compare(0, 7, "redraw/") == 0 || name.compare(0, 10, "list_down/") == 0 ||
        name.compare(0, 9, "edit_key/") == 0 || name.compare(0, 9, "list_key/") == 0)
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
    qel_bench::TimedLoop(state, c->items, [&] { c->Step(s); });
    c->Teardown(s);
}

// The references of the widgets' cases: a copy of the frame (640 x 480) or
// of the page area (600 x 414 of it) at 4 or 2 bytes a pixel, row by row as a
// blit goes, between two buffers made once for the whole run.
struct Copy {
    const char* name;
    int bytesPerPixel, w, h;
};
const Copy kCopies[] = {{"memcpy/frame/32bit/ref", 4, 640, 480},
                        {"memcpy/frame/16bit/ref", 2, 640, 480},
                        {"memcpy/page/32bit/ref", 4, 600, 414},
                        {"memcpy/page/16bit/ref", 2, 600, 414}};

void RunCopy(benchmark::State& state, const Copy* c)
{
    const int pitch = 640 * c->bytesPerPixel;
    const size_t bytes = (size_t)pitch * 480;
    const Uint8* from = qel_bench::FixedBuffer(1, bytes);
    Uint8* to = qel_bench::FixedBuffer(2, bytes);
    const size_t row = (size_t)c->w * c->bytesPerPixel;
    qel_bench::TimedLoop(state, 1, [&] {
        for (int y = 0; y < c->h; ++y)
            memcpy(to + (size_t)y * pitch, from + (size_t)y * pitch, row);
    });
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
    for (const Copy& c : kCopies)
        benchmark::RegisterBenchmark(c.name, RunCopy, &c);
}

bool Prepare()
{
    if (!LoadBuilds())
        return false;
    Register();
    return true;
}

Goals* g_goals = 0;

// One line of the table: rate a against rate b, and the goal, checked under
// the name `label` (what the table is about) when there is one.
void Ratio(const Collector& c, const std::string& what, const std::string& a,
           const std::string& b, const char* goal, const char* label = "")
{
    auto ra = c.rate.find(a), rb = c.rate.find(b);
    if (ra == c.rate.end() || rb == c.rate.end() || rb->second <= 0)
        return;
    printf("%-40s %-7s %12.4g %12.4g %8.2fx  %s\n", what.c_str(),
           a.substr(a.rfind('/') + 1).c_str(), 1e6 / ra->second, 1e6 / rb->second,
           ra->second / rb->second, goal);
    g_goals->Check(what + " " + label, ra->second / rb->second, goal,
                   c.Spread(a, b));
}

// The time of a case in microseconds per step, 0 when it did not run.
double Micros(const Collector& c, const std::string& name)
{
    auto it = c.rate.find(name);
    return it == c.rate.end() || it->second <= 0 ? 0 : 1e6 / it->second;
}

// The widgets' cases against their references: the redraw within 3x a copy
// of the frame, a tab switch within 1.5x a copy of the page area, a key in
// the text box at most 10 us at every size; the drop-down against the frame,
// without a goal.
void WidgetTable(const Collector& c, const Build& fast)
{
    printf("\nthe widgets' screen (qel) against memcpy of the frame, or of the page area for\n"
           "the tab switch, in microseconds per step\n");
    printf("%-40s %12s %12s %9s  %s\n", "case", "us", "memcpy us", "times", "goal");
    for (int i = 0; i < fast.count; ++i) {
        const std::string name = fast.cases[i].name;
        if (name.compare(0, 8, "widgets/") != 0)
            continue;
        const bool bits16 = name.find("/16bit/") != std::string::npos;
        const bool tab = name.compare(0, 19, "widgets/tab_switch/") == 0;
        const bool key = name.compare(0, 16, "widgets/box_key/") == 0;
        const bool main = name.find("/4000") != std::string::npos;
        const std::string ref = std::string(tab ? "memcpy/page/" : "memcpy/frame/") +
                                (bits16 ? "16bit" : "32bit") + "/ref";
        const double us = Micros(c, name + "/qel"), refUs = Micros(c, ref);
        if (!us || !refUs)
            continue;
        const char* goal = key ? "<= 10us"
                           : main && tab ? "<= 1.5x"
                           : main && name.compare(0, 15, "widgets/redraw/") == 0 ? "<= 3x"
                           : "";
        printf("%-40s %12.4g %12.4g %8.2fx  %s\n", name.c_str(), us, refUs, us / refUs, goal);
        const double spread = key ? c.Spread(name + "/qel") : c.Spread(name + "/qel", ref);
        if (key)
            g_goals->Check(name + " us", us, goal, spread, "us");
        else
            g_goals->Check(name + " / " + ref.substr(0, ref.size() - 4), us / refUs, goal,
                           spread);
    }
    // A key in 8 000 bytes of Cyrillic (a font with a code point table) no
    // slower than in 8 000 bytes of ASCII with the same font; against the
    // ASCII of a font without a table, shown.
    printf("\nthe text box key in 8 000 bytes of Cyrillic against 8 000 bytes of ASCII with\n"
           "the same font (box_key_table), and with no code point table (box_key), in\n"
           "microseconds per key\n");
    printf("%-48s %12s %12s %9s  %s\n", "case", "us", "ASCII us", "times", "goal");
    for (const char* bits : {"32bit", "16bit"}) {
        const std::string name = std::string("widgets/box_key_cyrillic/") + bits + "/8000";
        for (const char* ascii : {"box_key_table", "box_key"}) {
            const std::string a = std::string("widgets/") + ascii + "/" + bits + "/8000";
            const double us = Micros(c, name + "/qel"), asciiUs = Micros(c, a + "/qel");
            if (!us || !asciiUs)
                continue;
            const char* goal = a.find("_table") != std::string::npos ? "<= 1x" : "";
            const std::string what = name + " / " + ascii;
            printf("%-48s %12.4g %12.4g %8.2fx  %s\n", what.c_str(), us, asciiUs, us / asciiUs,
                   goal);
            g_goals->Check(what, us / asciiUs, goal, c.Spread(name + "/qel", a + "/qel"));
        }
    }
}

// How each widgets' case grows with its content size (the last part of its
// name: bytes of text, entries of the drop-down): its time at each size
// against its time at the smallest, and the power of the size that gives it.
// A power above 1 grows faster than the content.
void GrowthTable(const Collector& c, const Build& fast)
{
    printf("\ngrowth with the content size (bytes of text, entries of the drop-down): time at\n"
           "each size against the smallest; power p in time ~ size^p (above 1: worse than linear)\n");
    printf("%-32s %-7s %8s %12s %9s %9s %7s\n", "case", "who", "size", "us", "size x", "time x",
           "p");
    std::map<std::string, std::vector<int>> sizes;
    for (int i = 0; i < fast.count; ++i) {
        const std::string name = fast.cases[i].name;
        if (name.compare(0, 8, "widgets/") != 0)
            continue;
        const std::string::size_type at = name.rfind('/');
        sizes[name.substr(0, at)].push_back(atoi(name.c_str() + at + 1));
    }
    const char* whos[] = {"qel", "plain", "guichan"};
    for (auto& family : sizes) {
        std::vector<int>& n = family.second;
        if (n.size() < 2)
            continue;
        std::sort(n.begin(), n.end());
        for (const char* who : whos) {
            const std::string first = family.first + "/" + std::to_string(n[0]) + "/" + who;
            const double t0 = Micros(c, first);
            if (!t0)
                continue;
            for (int size : n) {
                const double t = Micros(c, family.first + "/" + std::to_string(size) + "/" + who);
                if (!t)
                    continue;
                const double sx = (double)size / n[0], tx = t / t0;
                if (size == n[0])
                    printf("%-32s %-7s %8d %12.4g\n", family.first.c_str(), who, size, t);
                else
                    printf("%-32s %-7s %8d %12.4g %8.0fx %8.2fx %7.2f%s\n", family.first.c_str(),
                           who, size, t, sx, tx, log(tx) / log(sx),
                           log(tx) / log(sx) > 1.1 ? "  worse than linear" : "");
            }
        }
    }
}

// Every rate of this run, to the file QEL_BENCH_RATES names ("name<TAB>rate"
// lines), for a later part of bench/run.sh to compare with.
void SaveRates(const Collector& c)
{
    const char* path = getenv("QEL_BENCH_RATES");
    FILE* f = path && *path ? fopen(path, "w") : 0;
    if (!f)
        return;
    for (auto& r : c.rate)
        fprintf(f, "%s\t%.9g\n", r.first.c_str(), r.second);
    fclose(f);
}

// The rates another part of the run saved (QEL_BENCH_BASE_RATES): on
// sdl12-compat, SDL 1.2.15's. A key in the text box presented with partial
// updates on sdl12-compat within 2x its cost on SDL 1.2.15.
void CompareWithBase(const Collector& c, const Build& fast)
{
    const char* path = getenv("QEL_BENCH_BASE_RATES");
    FILE* f = path && *path ? fopen(path, "r") : 0;
    if (!f)
        return;
    std::map<std::string, double> base;
    char name[256];
    double rate;
    while (fscanf(f, "%255s %lf", name, &rate) == 2)
        base[name] = rate;
    fclose(f);
    printf("\nhere against the run on SDL 1.2.15 (%s), in microseconds per step\n", path);
    printf("%-40s %12s %12s %9s  %s\n", "case", "us", "1.2.15 us", "times", "goal");
    for (int i = 0; i < fast.count; ++i) {
        const std::string n = fast.cases[i].name;
        if (n.compare(0, 16, "present/box_key/") != 0 && n.compare(0, 19, "present/tab_switch/") != 0)
            continue;
        auto b = base.find(n + "/qel");
        const double us = Micros(c, n + "/qel");
        if (b == base.end() || b->second <= 0 || !us)
            continue;
        const double baseUs = 1e6 / b->second;
        const char* goal =
            Compat() && n.compare(0, 16, "present/box_key/") == 0 && n.find("/partial") != std::string::npos
                ? "<= 2x" : "";
        printf("%-40s %12.4g %12.4g %8.2fx  %s\n", n.c_str(), us, baseUs, us / baseUs, goal);
        g_goals->Check(n + " / on SDL 1.2.15", us / baseUs, goal, c.Spread(n + "/qel"));
    }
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

void Table(const Collector& c, Goals* goals)
{
    g_goals = goals;
    SaveRates(c);
    printf("\nthe library against its plain form, in microseconds per item (a step, or a\n"
           "character of text, or a pixel of the 256 x 256 picture)\n");
    printf("%-40s %-7s %12s %12s %9s  %s\n", "case", "who", "us", "plain us", "ratio", "goal");
    const Build& fast = kBuilds[0];
    for (int i = 0; i < fast.count; ++i) {
        const std::string name = fast.cases[i].name;
        Ratio(c, name, name + "/qel", name + "/plain", Goal(name), "qel / plain");
    }
    WidgetTable(c, fast);
    GrowthTable(c, fast);
    if (kBefore.count) {
        printf("\nthe library against itself at %s, in microseconds per step\n", kBeforeLabel);
        printf("%-40s %-7s %12s %12s %9s  %s\n", "case", "who", "us", "before us", "ratio",
               "goal");
        for (int i = 0; i < kBefore.count; ++i) {
            const std::string name = kBefore.cases[i].name;
            if (const char* goal = BeforeGoal(name))
                Ratio(c, name, name + "/qel", name + "/before", goal, "qel / before");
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
    const bool compat = Compat();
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
        // The goals are those of the gallery's keys.
        const bool gallery = base.compare(0, 16, "present/box_key/") != 0 &&
                             base.compare(0, 19, "present/tab_switch/") != 0;
        Ratio(c, base, name + "/qel", base + "/whole/qel",
              !gallery ? "" : compat ? ">= 20x" : x11 && bits16 ? ">= 10x" : "",
              "partial / whole");
    }
    printf("\ntext: a line of 40 characters of Latin-1, Greek or Cyrillic against the ASCII\n"
           "line, drawn and measured (within 1.3x its cost: ratio >= 0.77)\n");
    printf("%-40s %-7s %12s %12s %9s  %s\n", "case", "who", "line us", "ASCII us", "ratio", "goal");
    for (const char* kind : {"text/32bit/", "text_width/"})
        for (const char* script : {"latin1_40", "greek_40", "cyrillic_40"}) {
            const std::string name = std::string(kind) + script;
            Ratio(c, name, name + "/qel", std::string(kind) + "40_chars/qel", ">= 0.77x",
                  "line / ASCII line");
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
                  b.cases == fast.cases ? ">= 0.5x" : "", "end / top");
    }
    CompareWithBase(c, fast);
}

} // namespace

int main(int argc, char** argv)
{
    return qel_bench::Main(argc, argv, Prepare, Table, "qel_bench_screen");
}
