// What every example shares around the library's use: the command line
// (--headless, --assets DIR, --help), the start of SDL with the looks built
// into the library (or those of --assets DIR), the refusal of a display that
// is not one, and the scripted user of --headless. It needs nothing but the
// installed qel and is installed beside the examples, so that each builds
// there with the one command at its top.
#ifndef QEL_EXAMPLE_H
#define QEL_EXAMPLE_H

#include <qel/qel.h>

#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace example {

// A scripted user: the events a person would make, pushed onto SDL's queue.
// A program with an SDL_WaitEvent loop pushes the whole script before its
// loop (PushAll); the modal file dialogs then read their part of it from the
// same queue. A program that draws frames pushes, before it polls the events
// of frame n, those due by then (PushDue); At(n) says when the events added
// after it are due.
class Script {
public:
    void At(int frame) { frame_ = frame; }
    void Move(int x, int y)
    {
        SDL_Event e = Blank(SDL_MOUSEMOTION);
        e.motion.x = (Uint16)x;
        e.motion.y = (Uint16)y;
        Add(e);
    }
    void Press(int x, int y) { Add(Button(SDL_MOUSEBUTTONDOWN, SDL_PRESSED, x, y)); }
    void Release(int x, int y) { Add(Button(SDL_MOUSEBUTTONUP, SDL_RELEASED, x, y)); }
    void Click(int x, int y)
    {
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }
    // A click in the middle of a widget, where its layout put it; (dx, dy)
    // from the middle.
    void ClickOn(const CUIObject* w, int dx = 0, int dy = 0)
    {
        Click(w->x + w->w / 2 + dx, w->y + w->h / 2 + dy);
    }
    // A key press; `character` is what SDL puts in the event's unicode field.
    void Key(SDLKey sym, Uint16 character = 0)
    {
        SDL_Event e = Blank(SDL_KEYDOWN);
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.unicode = character;
        Add(e);
    }
    // A key press with modifiers (KMOD_LSHIFT, KMOD_LCTRL, ...) held.
    void Key(SDLKey sym, Uint16 character, SDLMod mod)
    {
        SDL_Event e = Blank(SDL_KEYDOWN);
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.unicode = character;
        e.key.keysym.mod = mod;
        Add(e);
    }
    // One key press per character of the (ASCII) text.
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            Key((SDLKey)tolower((unsigned char)*c), (Uint16)(unsigned char)*c);
    }
    // One key press per character of the UTF-8 text, each carrying its code
    // point as SDL 1.2 reports it (UCS-2: characters past U+FFFF are left
    // out), with no key symbol of its own beyond ASCII, as a keyboard layout
    // of another script gives.
    void TypeUtf8(const char* text)
    {
        const unsigned char* c = (const unsigned char*)text;
        while (*c) {
            Uint32 cp = *c;
            int more = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
            if (more)
                cp &= 0x3F >> more;
            ++c;
            for (; more > 0 && (*c & 0xC0) == 0x80; --more, ++c)
                cp = (cp << 6) | (*c & 0x3F);
            if (cp <= 0xFFFF)
                Key(cp < 128 ? (SDLKey)tolower((int)cp) : SDLK_UNKNOWN, (Uint16)cp);
        }
    }
    // The window is closed.
    void Quit() { Add(Blank(SDL_QUIT)); }
    // Pushes every event due by `frame` not pushed yet; false, saying so,
    // when SDL's queue (128 events) is full.
    bool PushDue(int frame)
    {
        for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
            if (SDL_PushEvent(&events_[next_].event) != 0) {
                fprintf(stderr, "script: SDL's event queue is full\n");
                return false;
            }
        }
        return true;
    }
    bool PushAll() { return PushDue(INT_MAX); }

private:
    struct Due {
        int frame;
        SDL_Event event;
    };
    std::vector<Due> events_;
    size_t next_ = 0;
    int frame_ = 0;

    static SDL_Event Blank(Uint8 type)
    {
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.type = type;
        return e;
    }
    static SDL_Event Button(Uint8 type, Uint8 state, int x, int y)
    {
        SDL_Event e = Blank(type);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = state;
        e.button.x = (Uint16)x;
        e.button.y = (Uint16)y;
        return e;
    }
    void Add(const SDL_Event& e)
    {
        Due d = {frame_, e};
        events_.push_back(d);
    }
};

// The name of the video driver SDL took when it is one that opens no window
// and where SDL falls back when it reaches no display: SDL 1.2's text-mode
// drivers, which draw with characters in the terminal (caca, aalib), and
// SDL2's invisible ones under sdl12-compat (offscreen, dummy). Empty for any
// other driver, and for one that SDL_VIDEODRIVER asked for by name.
inline std::string NoWindowDriver()
{
    static const char* const kNoWindow[] = {"caca", "aalib", "offscreen", "dummy"};
    const char* asked = getenv("SDL_VIDEODRIVER");
    char name[32];
    if ((asked && *asked) || !SDL_VideoDriverName(name, sizeof name))
        return "";
    for (const char* d : kNoWindow)
        if (!strcmp(name, d))
            return name;
    return "";
}

// Says in one line on stderr that the program (`name`) found no usable
// display and why, suggesting --headless to `instead`, after stopping SDL:
// its text-mode drivers switch the terminal to its alternate screen, and a
// line printed there vanishes when SDL_Quit restores the main one.
inline void RefuseDisplay(const char* name, const std::string& problem, const char* instead)
{
    SDL_Quit();
    fprintf(stderr, "%s: no usable display (%s); run '%s --headless' to %s without one\n", name,
            problem.c_str(), name, instead);
}

// The start and the end: the command line (`help` is the --help text), SDL's
// video with a w x h software display, the default theme with its
// background tile in the display's format, and the font. With --headless,
// `script` holds what writeScript put in it; without, it stays empty. A
// program whose script clicks on widgets laid out after Start passes no
// writeScript and writes its script once they are placed (when headless).
class Example {
public:
    bool headless = false;
    std::string assets;  // --assets DIR; empty: the looks built into the library
    SDL_Surface* display = 0;
    CUITheme theme;
    QEL_Sprite font;
    Script script;
    int status = 0;  // after a failed Start: 0 after --help, 2 for bad arguments, 1 otherwise

    // False, saying why on stderr (or after printing the help), when the
    // program cannot go on.
    bool Start(int argc, char** argv, const char* name, const char* help, int w, int h,
               void (*writeScript)(Script*) = 0)
    {
        status = 2;
        for (int i = 1; i < argc; ++i) {
            if (!strcmp(argv[i], "--headless")) {
                headless = true;
            } else if (!strcmp(argv[i], "--assets") && i + 1 < argc) {
                assets = argv[++i];
            } else if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
                fputs(help, stdout);
                status = 0;
                return false;
            } else {
                fprintf(stderr, "%s: unknown argument '%s' (see '%s --help')\n", name, argv[i],
                        name);
                return false;
            }
        }
        status = 1;
        if (headless) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);  // no window: SDL reads it at SDL_Init
            if (writeScript)
                writeScript(&script);
        }
        // No display (or none but the terminal's characters): one line that
        // says so, rather than a program drawn in characters or waiting for
        // events that never come.
        std::string problem;
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            problem = SDL_GetError();
        else if (!(problem = NoWindowDriver()).empty())
            problem = "SDL found only its " + problem + " driver, which opens no window";
        else if (!(display = SDL_SetVideoMode(w, h, 32, SDL_SWSURFACE)))
            problem = SDL_GetError();
        if (!problem.empty()) {
            RefuseDisplay(name, problem, "play its script");
            return false;
        }
        SDL_WM_SetCaption(name, 0);
        if (!LoadLooks()) {
            fprintf(stderr, "%s: cannot load the theme, background or font%s%s\n", name,
                    assets.empty() ? " built into the library" : " from ", assets.c_str());
            return false;
        }
        status = 0;
        return true;
    }

    // Frees the font's frames and the background, and stops SDL. Delete the
    // widgets before: they may hold surfaces too.
    ~Example()
    {
        font.FreeFrames();
        if (theme.background)
            SDL_FreeSurface(theme.background);
        SDL_Quit();
    }

private:
    bool LoadLooks()
    {
        if (assets.empty()) {
            theme.background = QEL_LoadDefaultBackground(display->format);
            return theme.background && QEL_LoadDefaultTheme(&theme) &&
                   QEL_LoadDefaultFont(&font, display->format);
        }
        SDL_Surface* tile = SDL_LoadBMP((assets + "/background.bmp").c_str());
        theme.background = tile ? SDL_DisplayFormat(tile) : 0;
        if (tile)
            SDL_FreeSurface(tile);
        return theme.background && theme.Load((assets + "/default.theme").c_str()) &&
               font.Load((assets + "/font.spr").c_str(), display->format);
    }
};

} // namespace example

#endif
