// The event language of the widget storm: how its input bytes become a setup
// of the widgets and a sequence of SDL events. Header-only, included by
// fuzz_storm.cpp; fuzz/storm_seeds.py writes seeds in the same language.
//
// Setup, read first (bytes past the end read as 0):
//   format   byte: bits 0-3 the pixel size (0-11 32-bit, 12-13 16-bit, 14
//            24-bit, 15 8-bit); bits 4-5 the receivers: 0 the screen, 1 the
//            open box, 2 the save box, 3 the screen and both boxes in turn;
//            bit 6: the font carries a code point table (UTF-8 text), which
//            also draws Latin-1, Greek, the euro and an emoji
//   layout   byte: % kSlots is the empty slot of the screen, / kSlots % 6 + 1
//            the sign button's code (5 and 6 draw no sign); bit 7: every
//            rectangle below is read from the input instead of the defaults
//   flags    byte: bit 0 picture double size, 1 cycler double size, 2 cycler
//            on a sprite without frames, 3 chooser hides extensions, 4 and 5
//            both set: read-only text edit, 6 chooser wraps, 7 switch on
//   frame    2 bytes: picture frame -2 + (little-endian value % 303)
//   value bar  3 bytes: min, max, val, each an index into kInts
//   scroll bar 3 bytes: min, max (kInts), page size as a signed byte
//   string list 4 bytes: element count % 40, strings % 40, row height % 24,
//            strip width % 40
//   file lister 2 bytes: row height % 24, strip width % 40
//   extensions 2 bytes: lister (bits 0-2), chooser (3-5); boxes (second byte,
//            0-2; its bit 3 sorts the boxes' rows)
//   [rectangles, only with layout bit 7: for each widget and then the box,
//    x, y, w, h as 2-byte Range values; a value past the top of its range
//    takes one of the far places or sizes of fuzz_storm.cpp (the ends of
//    int, past 16 bits, no or negative sizes)]
//
// Events, until the input ends or kMaxEvents have been made; one opcode byte,
// whose low 3 bits choose the kind and whose upper bits are the kind's modifiers:
//   0 motion:   x, y (2 bytes each, see Coord), button mask byte
//   1 press:    button byte (1 + b % 5), x, y
//   2 release:  button byte, x, y
//   3 key:      key byte (index into kKeys), unicode byte; opcode bit 3 holds
//               the left Shift, bit 4 the right Shift while it is processed
//               (in SDL's key state and keysym.mod), bit 5 the left Ctrl
//   4 typed:    character byte: key symbol and unicode both that byte
//   5 click:    button byte, x, y: a press and a release there
//   6 drag:     button byte, x0, y0, x1, y1: press, two motions with the
//               button held, release at the end
//   7 other, by opcode bits 3-5: 0 key release (key byte), 1 quit, 2 redraw
//               everything, 3 rescan the directory and redraw, 4 a text too
//               long for the edit then a redraw, 5 focus event of the window
//               (gain byte), 6 raw key (2-byte symbol % SDLK_LAST, 2-byte
//               unicode), 7 modified key (key byte into kKeys, modifier
//               byte: bit 0 left Shift, 1 right Shift, 2 left Ctrl, 3 right
//               Ctrl, 4 left Alt; 2-byte unicode, any code point of UCS-2)
#ifndef QEL_FUZZ_STORM_EVENTS_H
#define QEL_FUZZ_STORM_EVENTS_H

#include "fuzz_support.h"

#include <limits.h>
#include <string.h>

namespace storm {

// Events made from one input at most, per receiver, and redraws (opcode 7
// kinds 2 to 4) taken at most; steps past these are skipped.
const int kMaxEvents = 64;
const int kMaxRedraws = 2;

// Slots of the storm screen: every widget kind and one empty slot.
const int kSlots = 12;

// Bounds and values the bars are built with: ordinary ones, empty and
// reversed ranges, and the ends of int.
const int kInts[16] = {0, 1, 2, 3, 5, 9, 10, 15, 100, -1, -5, -100, INT_MAX, INT_MIN,
                       INT_MAX - 1, 255};

// Keys of opcode 3 (the first 16) and of the modified keys: the letters of
// select all, copy, cut, paste, undo and redo, and the page keys.
const int kNbKeys = 24;
const SDLKey kKeys[kNbKeys] = {SDLK_TAB,    SDLK_RETURN, SDLK_UP,       SDLK_DOWN,
                               SDLK_LEFT,   SDLK_RIGHT,  SDLK_BACKSPACE, SDLK_DELETE,
                               SDLK_ESCAPE, SDLK_HOME,   SDLK_END,      SDLK_SPACE,
                               SDLK_a,      SDLK_LSHIFT, SDLK_KP_ENTER, SDLK_F1,
                               SDLK_c,      SDLK_x,      SDLK_v,        SDLK_z,
                               SDLK_y,      SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_INSERT};

// Extensions the lists scan with: ordinary, every name, none matching, cut
// to fit the widgets' records.
const char* const kExts[8] = {"spr", "", "txt", "zzz", 0, "r", "z", "a-very-long-extension.spr"};

// A coordinate: lo + 256 * (hi & 1), 0 .. 511 (on and past a 320 x 240
// surface), or with bit 7 of hi the raw 16-bit value (far away, or what a
// negative position looks like in an unsigned event field).
inline Uint16 Coord(qel_fuzz::Bytes& in)
{
    unsigned lo = in.U8(), hi = in.U8();
    if (hi & 0x80)
        return (Uint16)(lo | (hi << 8));
    return (Uint16)(lo + ((hi & 1) << 8));
}

inline Uint8 Button(qel_fuzz::Bytes& in)
{
    return (Uint8)(1 + in.U8() % 5);
}

// What to do besides a plain event.
enum Action {
    kEvent,     // feed the events made
    kRedraw,    // draw everything again
    kRescan,    // scan the directory again, then draw everything
    kLongText,  // give the text edit a text past its limit, then draw
};

// One step of the script: up to four events fed in order, with the Shift
// keys held while they are processed.
struct Step {
    Action action;
    int count;
    SDL_Event events[4];
    bool leftShift, rightShift;
};

inline SDL_Event Motion(Uint16 x, Uint16 y, Uint8 mask)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.state = mask;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

inline SDL_Event ButtonEvent(bool down, Uint8 button, Uint16 x, Uint16 y)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event Key(bool down, SDLKey sym, Uint16 unicode, int mods = 0)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.unicode = unicode;
    e.key.keysym.mod = (SDLMod)mods;
    return e;
}

// Decodes the next step; false once the input is used up.
inline bool NextStep(qel_fuzz::Bytes& in, Step* st)
{
    if (in.Left() == 0)
        return false;
    st->action = kEvent;
    st->count = 0;
    st->leftShift = st->rightShift = false;
    const Uint8 op = in.U8();
    const int mod = op >> 3;
    switch (op & 7) {
    case 0: {
        Uint16 x = Coord(in), y = Coord(in);
        st->events[st->count++] = Motion(x, y, in.U8());
        break;
    }
    case 1:
    case 2: {
        Uint8 b = Button(in);
        Uint16 x = Coord(in), y = Coord(in);
        st->events[st->count++] = ButtonEvent((op & 7) == 1, b, x, y);
        break;
    }
    case 3: {
        SDLKey sym = kKeys[in.U8() % 16];
        Uint16 unicode = in.U8();
        st->leftShift = mod & 1;
        st->rightShift = (mod >> 1) & 1;
        const int mods = (mod & 1 ? KMOD_LSHIFT : 0) | (mod & 2 ? KMOD_RSHIFT : 0) |
                         (mod & 4 ? KMOD_LCTRL : 0);
        st->events[st->count++] = Key(true, sym, unicode, mods);
        break;
    }
    case 4: {
        Uint8 c = in.U8();
        st->events[st->count++] = Key(true, (SDLKey)c, c);
        break;
    }
    case 5: {
        Uint8 b = Button(in);
        Uint16 x = Coord(in), y = Coord(in);
        st->events[st->count++] = ButtonEvent(true, b, x, y);
        st->events[st->count++] = ButtonEvent(false, b, x, y);
        break;
    }
    case 6: {
        Uint8 b = Button(in);
        Uint16 x0 = Coord(in), y0 = Coord(in), x1 = Coord(in), y1 = Coord(in);
        Uint8 mask = SDL_BUTTON(b);
        st->events[st->count++] = ButtonEvent(true, b, x0, y0);
        st->events[st->count++] =
            Motion((Uint16)((x0 + x1) / 2), (Uint16)((y0 + y1) / 2), mask);
        st->events[st->count++] = Motion(x1, y1, mask);
        st->events[st->count++] = ButtonEvent(false, b, x1, y1);
        break;
    }
    default: {
        SDL_Event e;
        memset(&e, 0, sizeof e);
        switch (mod & 7) {
        case 0:
            st->events[st->count++] = Key(false, kKeys[in.U8() % 16], 0);
            break;
        case 1:
            e.type = SDL_QUIT;
            st->events[st->count++] = e;
            break;
        case 2:
            st->action = kRedraw;
            break;
        case 3:
            st->action = kRescan;
            break;
        case 4:
            st->action = kLongText;
            break;
        case 5:
            e.type = SDL_ACTIVEEVENT;
            e.active.gain = in.U8() & 1;
            e.active.state = SDL_APPINPUTFOCUS;
            st->events[st->count++] = e;
            break;
        case 6: {
            SDLKey sym = (SDLKey)(in.U16() % SDLK_LAST);
            st->events[st->count++] = Key(true, sym, in.U16());
            break;
        }
        default: {
            const SDLKey sym = kKeys[in.U8() % kNbKeys];
            const Uint8 m = in.U8();
            st->leftShift = m & 1;
            st->rightShift = (m >> 1) & 1;
            const int mods = (m & 1 ? KMOD_LSHIFT : 0) | (m & 2 ? KMOD_RSHIFT : 0) |
                             (m & 4 ? KMOD_LCTRL : 0) | (m & 8 ? KMOD_RCTRL : 0) |
                             (m & 16 ? KMOD_LALT : 0);
            st->events[st->count++] = Key(true, sym, in.U16(), mods);
            break;
        }
        }
        break;
    }
    }
    return true;
}

} // namespace storm

#endif
