// What the small example programs share around the library's use: their
// command line, the start of SDL with the shipped looks, and the scripted
// user that plays them with --headless.
//
//   NAME [--headless] [--assets DIR]
//
// --headless runs on SDL's dummy video driver, so no window opens and the
// program can run in a test. --assets names the directory of the shipped
// font, themes and background (default: FindAssets()).
#ifndef QEL_EXAMPLES_EXAMPLE_SCRIPT_H
#define QEL_EXAMPLES_EXAMPLE_SCRIPT_H

#include <qel/qel.h>

#include "asset_dir.h"

#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace qel_example {

// The command line of an example.
struct Options {
    bool headless = false;
    std::string assets;
};

// Reads the command line into *options; prints the usage and returns false
// for anything else. With --headless, selects the dummy video driver (SDL
// reads it at SDL_Init).
inline bool ParseOptions(int argc, char** argv, const char* name, Options* options)
{
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--headless")) {
            options->headless = true;
        } else if (!strcmp(argv[i], "--assets") && i + 1 < argc) {
            options->assets = argv[++i];
        } else {
            fprintf(stderr, "usage: %s [--headless] [--assets DIR]\n", name);
            return false;
        }
    }
    if (options->assets.empty())
        options->assets = FindAssets();
    if (options->headless)
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    return true;
}

// A scripted user: the events a person would make, pushed onto SDL's queue.
// A program with an SDL_WaitEvent loop pushes the whole script before its
// loop (PushAll); the modal file dialogs then read their part of it from the
// same queue. A program that draws frames pushes, before it polls the events
// of frame n, those due by then (PushDue); At(n) says when the events added
// after it are due.
class Script {
public:
    // The events added after this are due at frame `frame` (0 at first).
    void At(int frame) { frame_ = frame; }

    // The pointer moves to (x, y).
    void Move(int x, int y)
    {
        SDL_Event e = Blank(SDL_MOUSEMOTION);
        e.motion.x = (Uint16)x;
        e.motion.y = (Uint16)y;
        Add(e);
    }
    // The left button goes down, or up, at (x, y).
    void Press(int x, int y) { Add(Button(SDL_MOUSEBUTTONDOWN, SDL_PRESSED, x, y)); }
    void Release(int x, int y) { Add(Button(SDL_MOUSEBUTTONUP, SDL_RELEASED, x, y)); }
    // The pointer onto (x, y) and a click there.
    void Click(int x, int y)
    {
        Move(x, y);
        Press(x, y);
        Release(x, y);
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
    // One key press per character of the (ASCII) text.
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            Key((SDLKey)tolower((unsigned char)*c), (Uint16)(unsigned char)*c);
    }
    // The window is closed.
    void Quit() { Add(Blank(SDL_QUIT)); }

    // Pushes every event due by `frame` that is not pushed yet. False, with
    // the reason on stderr, when SDL's queue (128 events) is full.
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
    // Pushes the whole script.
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

// The start and the end shared by the examples: the command line, SDL's
// video with a w x h software display, and the shipped default theme (its
// background tile converted to the display's format) and font. typical_use.cpp
// does the same in its main, step by step. With --headless, `script` holds
// what writeScript put in it; without, it stays empty, so that pushing it
// does nothing.
class Example {
public:
    Options options;
    SDL_Surface* display = 0;
    CUITheme theme;
    QEL_Sprite font;
    Script script;
    int status = 0;  // after a failed Start: 2 for bad arguments, 1 otherwise

    // False, with the reason on stderr, when something is missing.
    bool Start(int argc, char** argv, const char* name, int w, int h,
               void (*writeScript)(Script*))
    {
        status = 2;
        if (!ParseOptions(argc, argv, name, &options))
            return false;
        if (options.headless)
            writeScript(&script);
        status = 1;
        if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
            !(display = SDL_SetVideoMode(w, h, 32, SDL_SWSURFACE))) {
            fprintf(stderr, "%s: %s\n", name, SDL_GetError());
            return false;
        }
        SDL_WM_SetCaption(name, 0);
        SDL_Surface* tile = SDL_LoadBMP((options.assets + "/background.bmp").c_str());
        if (!tile || !theme.Load((options.assets + "/default.theme").c_str()) ||
            !font.Load((options.assets + "/font.spr").c_str(), display->format)) {
            fprintf(stderr, "%s: cannot load the theme, background or font from %s\n", name,
                    options.assets.c_str());
            if (tile)
                SDL_FreeSurface(tile);
            return false;
        }
        theme.background = SDL_DisplayFormat(tile);
        SDL_FreeSurface(tile);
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
};

} // namespace qel_example

#endif
