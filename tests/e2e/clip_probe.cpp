// A small program for the clipboard's end-to-end test (tests/e2e/clip.sh):
// a window with a screen holding an editable text box and a text edit (the
// built-in font, with its code point table), whose clipboard is the
// probe's QEL_Clipboard. Commands come from stdin, one a line, while the
// main thread waits in SDL_WaitEvent and hands every other event to the
// screen (ProcessDefaultEvent), which gives it to the clipboard first.
// Other programs' requests for the text must wake it and be answered there;
// keys sent by xdotool take the whole way through SDL, the screen, the
// focused widget and the clipboard.
//
//   set FILE      SetText with FILE's bytes; prints "set N"
//   get FILE      GetText into FILE; prints "got N MS" (MS: how long it took)
//   wait MS       clipboard->waitMs = MS; prints "wait MS"
//   renew         the clipboard destroyed and made anew; prints "renewed"
//   box FILE      FILE's bytes into the text box (MSG_SET_TEXT); prints "box N"
//   boxout FILE   the text box's text into FILE; prints "boxout N"
//   edit FILE     as box, for the text edit; prints "edit N"
//   editout FILE  as boxout, for the text edit; prints "editout N"
//   focus WHICH   the focus to the "box" or the "edit"; prints "focus WHICH"
//   quit          ends the program (so does the end of stdin)
//
// Every request for the CLIPBOARD's text that the screen is given prints
// "handled"; every key press, once the screen has handled it, prints
// "key NAME U+XXXX" (SDL's name of the key, keysym.unicode). A new command
// is a function and a line in kCommands.
#include <qel/qel.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <SDL_thread.h>

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const int kLineEvent = SDL_USEREVENT;  // data1: a command line (malloc)

// Slots of the screen.
enum { BOX, EDIT, SLOTS };
const char* const kSlotNames[SLOTS] = {"box", "edit"};

struct Probe {
    QEL_Clipboard* clipboard = new QEL_Clipboard;
    bool done = false;
    bool quitCommand = false;  // done by "quit", which ends the reader
    SDL_Surface* display;
    CUIScreen screen{SLOTS};
    CUITextBox box;
    CUITextEdit edit;

    Probe(SDL_Surface* display, CUITheme* theme, QEL_Sprite* font)
        : display(display), box(8, 8, 304, 120, theme, font, "", false),
          edit(8, 140, 304, 24, theme, font, "", false)
    {
        screen.clipboard = clipboard;
        screen.Put(BOX, &box);
        screen.Put(EDIT, &edit);
        SDL_FillRect(display, nullptr, SDL_MapRGB(display->format, 64, 96, 128));
        screen.DrawScreen(display);
        SDL_UpdateRect(display, 0, 0, 0, 0);
    }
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

// FILE's bytes (malloc, with a NUL after them) and their number in *size;
// null, said, when it cannot be read.
char* ReadFile(const char* path, size_t* size)
{
    FILE* f = fopen(path, "rb");
    if (!f) {
        Say("error: cannot read %s\n", path);
        return nullptr;
    }
    char* data = nullptr;
    size_t room = 0;
    *size = 0;
    for (;;) {
        if (*size + 1 >= room) {
            room = room ? room * 2 : 4096;
            data = (char*)realloc(data, room);
        }
        const size_t got = fread(data + *size, 1, room - 1 - *size, f);
        if (got == 0)
            break;
        *size += got;
    }
    fclose(f);
    data[*size] = 0;
    return data;
}

// Writes n bytes of text to FILE; false, said, when it cannot.
bool WriteFile(const char* path, const char* text, size_t n)
{
    FILE* f = fopen(path, "wb");
    bool ok = f && fwrite(text, 1, n, f) == n;
    if (f && fclose(f) != 0)
        ok = false;
    if (!ok)
        Say("error: cannot write %s\n", path);
    return ok;
}

void Set(Probe* p, const char* path)
{
    size_t size = 0;
    char* data = ReadFile(path, &size);
    if (!data)
        return;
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
    if (WriteFile(path, text, (size_t)n))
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
    p->screen.clipboard = p->clipboard;
    Say("renewed\n");
}

// FILE's text into a widget of the screen, as a program sets it.
void SetWidgetText(Probe* p, int slot, const char* path)
{
    size_t size = 0;
    char* data = ReadFile(path, &size);
    if (!data)
        return;
    int p1 = 0, p2 = 0;
    QEL_PackPointer(data, &p1, &p2);
    p->screen.widgets[slot]->SendMessage(MSG_SET_TEXT, p1, p2, p->display);
    SDL_UpdateRect(p->display, 0, 0, 0, 0);
    free(data);
    Say("%s %ld\n", kSlotNames[slot], (long)size);
}

void SetBox(Probe* p, const char* path)
{
    SetWidgetText(p, BOX, path);
}

void SetEdit(Probe* p, const char* path)
{
    SetWidgetText(p, EDIT, path);
}

void BoxOut(Probe* p, const char* path)
{
    if (WriteFile(path, p->box.GetText(), (size_t)p->box.length))
        Say("boxout %ld\n", (long)p->box.length);
}

void EditOut(Probe* p, const char* path)
{
    if (WriteFile(path, p->edit.GetText(), (size_t)p->edit.length))
        Say("editout %ld\n", (long)p->edit.length);
}

// Moves the focus as Tab does: the old widget loses it, the new one gains it.
void Focus(Probe* p, const char* which)
{
    int to = -1;
    for (int i = 0; i < SLOTS; ++i)
        if (strcmp(which, kSlotNames[i]) == 0)
            to = i;
    if (to < 0) {
        Say("error: no widget '%s' to focus\n", which);
        return;
    }
    CUIScreen& s = p->screen;
    if (s.focus != to) {
        int x = 0, y = 0;
        const Uint8 buttons = SDL_GetMouseState(&x, &y);
        s.widgets[s.focus]->SendMessage(MSG_UNFOCUS, 0, 0, p->display);
        s.focus = to;
        s.widgets[to]->SendMessage(MSG_FOCUS, QEL_PackPoint(x, y), buttons, p->display);
        SDL_UpdateRect(p->display, 0, 0, 0, 0);
    }
    Say("focus %s\n", which);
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
    {"box", SetBox},
    {"boxout", BoxOut},
    {"edit", SetEdit},
    {"editout", EditOut},
    {"focus", Focus},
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

// True for another program's request for the CLIPBOARD's text, which only
// the clipboard answers.
bool IsSelectionRequest(const SDL_Event& e)
{
    return e.type == SDL_SYSWMEVENT && e.syswm.msg && e.syswm.msg->subsystem == SDL_SYSWM_X11 &&
           e.syswm.msg->event.xevent.type == SelectionRequest;
}

// Hands an event to the screen, saying what it was.
void Handle(Probe* p, SDL_Event* e)
{
    p->screen.ProcessDefaultEvent(e, p->display);
    if (IsSelectionRequest(*e))
        Say("handled\n");
    if (e->type == SDL_KEYDOWN)
        Say("key %s U+%04X\n", SDL_GetKeyName(e->key.keysym.sym), (unsigned)e->key.keysym.unicode);
}

} // namespace

int main(int, char**)
{
    SDL_Surface* display = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        !(display = SDL_SetVideoMode(320, 172, 0, SDL_SWSURFACE))) {
        fprintf(stderr, "clip_probe: %s\n", SDL_GetError());
        return 1;
    }
    SDL_WM_SetCaption("clip_probe", "clip_probe");
    SDL_EnableUNICODE(1);
    CUITheme theme;
    QEL_Sprite font;
    if (!QEL_LoadDefaultTheme(&theme) || !QEL_LoadDefaultFont(&font, display->format)) {
        fprintf(stderr, "clip_probe: cannot load the built-in theme or font\n");
        return 1;
    }
    {
        Probe probe(display, &theme, &font);
        SDL_Thread* reader = SDL_CreateThread(ReadCommands, nullptr);
        if (!reader) {
            fprintf(stderr, "clip_probe: %s\n", SDL_GetError());
            return 1;
        }
        const SDL_version* v = SDL_Linked_Version();
        Say("ready on SDL %d.%d.%d\n", v->major, v->minor, v->patch);
        SDL_Event e;
        while (!probe.done && SDL_WaitEvent(&e)) {
            if (e.type == kLineEvent) {
                Run(&probe, (char*)e.user.data1);
                free(e.user.data1);
            } else if (e.type == SDL_QUIT) {
                probe.done = true;
            } else {
                Handle(&probe, &e);
            }
        }
        // Closed, the window leaves the reader in fgets, to end with the
        // program; after "quit" it has ended.
        if (probe.quitCommand)
            SDL_WaitThread(reader, nullptr);
        delete probe.clipboard;
    }
    font.FreeFrames();
    SDL_Quit();
    return 0;
}
