// The modal frame of the dialogs: save, paint, loop, give back, restore.
#include "modal_run.h"

#include "../gfx/internal.h"

namespace qel_dialogs {

namespace {

// More events than SDL's queue can hold at once.
const int kQueueRoom = 128;

} // namespace

void PutBackFirst(SDL_Event event)
{
    SDL_Event later[kQueueRoom];
    int n = SDL_PeepEvents(later, kQueueRoom, SDL_GETEVENT, SDL_ALLEVENTS);
    // The dialog's own read freed a place, so everything fits again, unless
    // another thread filled the queue meanwhile: then the push (or the newest
    // events after it) fails, and nothing more can be done.
    SDL_PushEvent(&event);
    if (n > 0)
        SDL_PeepEvents(later, n, SDL_ADDEVENT, 0);
}

ModalRun::ModalRun(SDL_Surface* s, int x, int y, int w, int h, CUITheme* theme)
    : s_(s), quit_(false)
{
    // Only the part of the box on the surface is saved and painted: cut to
    // it first, since SDL's 16-bit rectangle cannot hold every int one.
    long long vx = x, vy = y, vw = w, vh = h;
    if (!qel_gfx::ClipToSurface(s, &vx, &vy, &vw, &vh))
        return;
    saver_.SaveRegion(s, (int)vx, (int)vy, (int)vw, (int)vh);
    SDL_Rect area;
    area.x = (Sint16)vx;
    area.y = (Sint16)vy;
    area.w = (Uint16)vw;
    area.h = (Uint16)vh;
    theme->DrawBackground(s, &area);
}

ModalRun::~ModalRun()
{
    // Only now that no loop reads events any more, or it would read it again.
    if (quit_)
        PutBackFirst(quitEvent_);
    saver_.RestaurRegion(s_);
    SDL_UpdateRect(s_, 0, 0, 0, 0);
}

} // namespace qel_dialogs
