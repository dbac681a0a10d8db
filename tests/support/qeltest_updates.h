// A record of what the display updates showed. Linking this file (through
// Updates()) replaces SDL_UpdateRect and SDL_UpdateRects in the test program
// (no-ops on the test surfaces and under the dummy driver) to take it; a
// suite that stands in for them itself must not use it.
#ifndef QELTEST_UPDATES_H
#define QELTEST_UPDATES_H

#include "qeltest.h"

#include <vector>

namespace qeltest {

// What the updates of one surface showed since the log was last reset.
struct UpdateLog {
    SDL_Surface* display = 0;          // updates of other surfaces are ignored
    int calls = 0;                     // of SDL_UpdateRect
    std::vector<SurfacePtr> frames;    // the display at each SDL_UpdateRect (the first 64)
    std::vector<SDL_Rect> partial;     // the SDL_UpdateRect calls of less than the whole surface
    // When set, a copy of the display before the run and the rectangle the
    // run may draw in: every SDL_UpdateRect counts the pixels that differ
    // from `before` outside `box`, and worstOutside keeps the most.
    SurfacePtr before;
    SDL_Rect box = {0, 0, 0, 0};
    int worstOutside = 0;
    // When set, a surface of the display's size and layout that receives,
    // from every update of either kind, only the rectangles it names: what a
    // real screen would show.
    SDL_Surface* shadow = 0;
    int partialCalls = 0;              // of SDL_UpdateRects
    long long partialPixels = 0;       // pixels those calls named
};
UpdateLog& Updates();

// Starts a fresh log of the updates of `display` (the shadow as above);
// RecordUpdates(0) stops recording and forgets what was logged.
UpdateLog& RecordUpdates(SDL_Surface* display, SDL_Surface* shadow = 0);

} // namespace qeltest

#endif
