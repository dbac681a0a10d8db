// The scripted user with which the guide's pictures are drawn: the events a
// person would make, pushed onto SDL's queue. (Each example program carries
// its own copy, so that it stands alone.)
#ifndef QEL_DEMO_SCRIPT_H
#define QEL_DEMO_SCRIPT_H

#include <qel/qel.h>

#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace qel_example {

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

} // namespace qel_example

#endif
