// A small program for the clipboard's end-to-end test (tests/e2e/clip.sh):
// a window whose QEL_Clipboard is driven by commands read from stdin, one a
// line, while the main thread waits in SDL_WaitEvent and hands every event
// to the clipboard, as a screen does. Other programs' requests for the text
// must wake it and be answered there.
//
//   set FILE   SetText with FILE's bytes; prints "set N"
//   get FILE   GetText into FILE; prints "got N MS" (MS: how long it took)
//   wait MS    clipboard->waitMs = MS; prints "wait MS"
//   renew      the clipboard destroyed and made anew; prints "renewed"
//   quit       ends the program (so does the end of stdin)
//
// Every event the clipboard takes as its own prints "handled". A new
// command is a function and a line in kCommands.
#include <qel/ui_text.h>

#include <SDL.h>
#include <SDL_thread.h>

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const int kLineEvent = SDL_USEREVENT;  // data1: a command line (malloc)

struct Probe {
    QEL_Clipboard* clipboard = new QEL_Clipboard;
    bool done = false;
    bool quitCommand = false;  // done by "quit", which ends the reader
};

// Prints a line of the probe's output at once.
void Say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Say(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    fflush(stdout);
}

void Set(Probe* p, const char* path)
{
    FILE* f = fopen(path, "rb");
    if (!f) {
        Say("error: cannot read %s\n", path);
        return;
    }
    char* data = nullptr;
    size_t size = 0, room = 0;
    for (;;) {
        if (size == room) {
            room = room ? room * 2 : 4096;
            data = (char*)realloc(data, room);
        }
        const size_t got = fread(data + size, 1, room - size, f);
        if (got == 0)
            break;
        size += got;
    }
    fclose(f);
    const bool ok = p->clipboard->SetText(data, (int)size);
    free(data);
    if (ok)
        Say("set %ld\n", (long)size);
    else
        Say("error: SetText failed\n");
}

void Get(Probe* p, const char* path)
{
    const Uint32 start = SDL_GetTicks();
    int n = -1;
    const char* text = p->clipboard->GetText(&n);
    const long ms = (long)(SDL_GetTicks() - start);
    FILE* f = fopen(path, "wb");
    if (!f || fwrite(text, 1, (size_t)n, f) != (size_t)n) {
        Say("error: cannot write %s\n", path);
        if (f)
            fclose(f);
        return;
    }
    fclose(f);
    Say("got %ld %ld\n", (long)n, ms);
}

void Wait(Probe* p, const char* ms)
{
    p->clipboard->waitMs = atoi(ms);
    Say("wait %ld\n", (long)p->clipboard->waitMs);
}

void Renew(Probe* p, const char*)
{
    delete p->clipboard;
    p->clipboard = new QEL_Clipboard;
    Say("renewed\n");
}

void Quit(Probe* p, const char*)
{
    p->done = true;
    p->quitCommand = true;
}

struct Command {
    const char* name;
    void (*run)(Probe* p, const char* argument);
};
const Command kCommands[] = {
    {"set", Set},
    {"get", Get},
    {"wait", Wait},
    {"renew", Renew},
    {"quit", Quit},
};

void Run(Probe* p, char* line)
{
    line[strcspn(line, "\r\n")] = 0;
    char* argument = strchr(line, ' ');
    if (argument)
        *argument++ = 0;
    for (const Command& c : kCommands) {
        if (strcmp(c.name, line) == 0) {
            c.run(p, argument ? argument : "");
            return;
        }
    }
    Say("error: unknown command '%s'\n", line);
}

// Reads stdin on its own thread and posts each line to the main thread,
// up to "quit" (made up at the end of stdin).
int ReadCommands(void*)
{
    char buffer[4096];
    for (;;) {
        const bool more = fgets(buffer, sizeof buffer, stdin) != nullptr;
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.type = kLineEvent;
        e.user.data1 = strdup(more ? buffer : "quit");
        while (SDL_PushEvent(&e) != 0)
            SDL_Delay(10);  // queue full
        if (!more || strncmp(buffer, "quit", 4) == 0)
            return 0;
    }
}

} // namespace

int main(int, char**)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(160, 120, 0, SDL_SWSURFACE)) {
        fprintf(stderr, "clip_probe: %s\n", SDL_GetError());
        return 1;
    }
    SDL_WM_SetCaption("clip_probe", "clip_probe");
    {
        Probe probe;
        SDL_Thread* reader = SDL_CreateThread(ReadCommands, nullptr);
        if (!reader) {
            fprintf(stderr, "clip_probe: %s\n", SDL_GetError());
            return 1;
        }
        const SDL_version* v = SDL_Linked_Version();
        Say("ready on SDL %d.%d.%d\n", v->major, v->minor, v->patch);
        SDL_Event e;
        while (!probe.done && SDL_WaitEvent(&e)) {
            if (probe.clipboard->HandleEvent(&e)) {
                Say("handled\n");
            } else if (e.type == kLineEvent) {
                Run(&probe, (char*)e.user.data1);
                free(e.user.data1);
            } else if (e.type == SDL_QUIT) {
                probe.done = true;
            }
        }
        // Closed, the window leaves the reader in fgets, to end with the
        // program; after "quit" it has ended.
        if (probe.quitCommand)
            SDL_WaitThread(reader, nullptr);
        delete probe.clipboard;
    }
    SDL_Quit();
    return 0;
}
