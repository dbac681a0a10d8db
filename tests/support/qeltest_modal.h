// Running modal dialogs in tests: a display with an application picture, a
// font whose glyphs can be read back and a theme with a checked background;
// scripts of SDL events pushed before the call; with the watchdog that turns
// a dialog that never ends into a failure and the record of what every
// display update showed (which replaces SDL_UpdateRect in the test program).
#ifndef QELTEST_MODAL_H
#define QELTEST_MODAL_H

#include <qel/dialogs.h>

#include "qeltest_ui.h"
#include "qeltest_updates.h"
#include "qeltest_watchdog.h"

#include <memory>
#include <string>
#include <vector>

namespace qeltest {

// Event scripts: each call pushes one event (a failure when the queue is full).
void Push(SDL_Event e);
void Key(SDLKey sym, Uint16 unicode = 0);
void Type(const std::string& text);  // a key press per character
void Click(int x, int y);            // press and release
void Move(int x, int y);             // the pointer to (x, y), no button held
void Quit();
void Hat(Uint8 value);
void Stick(Uint8 axis, Sint16 value);
void PadButton(Uint8 button);
// Every event still queued, read as the application's own loop reads them.
std::vector<SDL_Event> TakeQueue();

// The smallest rectangle holding every pixel that differs between a and b;
// w = 0 when none does.
SDL_Rect DiffBounds(SDL_Surface* a, SDL_Surface* b);

// The working directory's path.
std::string WorkingDir();

// A display of w x h at `depth` bits showing a pattern, a font of 4 x 8
// glyphs coloured by `glyph` (with CodeGlyph ReadText reads them back), a
// theme whose background is a two-colour checked tile, an empty event queue.
class ModalFixture {
public:
    ModalFixture(int depth, int w = 480, int h = 320, RGB (*glyph)(int code) = CodeGlyph);
    ~ModalFixture();
    ModalFixture(const ModalFixture&) = delete;
    ModalFixture& operator=(const ModalFixture&) = delete;

    // Starts recording the updates; gives a copy of the display as it is now.
    SurfacePtr Begin();
    // Stops recording; checks that every pixel is back as in `before`, the
    // clipping given back, the working directory unchanged, and that the
    // script was consumed but for `left` events (which it returns).
    std::vector<SDL_Event> End(SDL_Surface* before, size_t left = 0);

    SDL_Surface* display = 0;
    std::unique_ptr<TestFont> font;
    SurfacePtr tile;
    CUITheme theme;
    std::string cwd;  // the working directory at Begin
};

} // namespace qeltest

#endif
