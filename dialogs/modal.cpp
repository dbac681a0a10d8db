// QEL_OpenFileDialog and QEL_SaveFileDialog: a box run in a modal loop over
// the display, with the pixels under it put back afterwards.
#include "box_parts.h"

#include "../gfx/wide.h"

#include <string.h>

namespace {

bool EndsWith(const char* s, const char* suffix)
{
    size_t n = strlen(s), k = strlen(suffix);
    return n >= k && memcmp(s + n - k, suffix, k) == 0;
}

// More events than SDL's queue can hold at once.
const int kQueueRoom = 128;

// Puts an event back at the head of SDL's queue, ahead of those that came
// after it, so that the application reads them in the order they arrived.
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

// Refuses a box that does not fit, saves the area (the part of it on the
// surface), paints the theme's background there, builds the box with
// the options (null: the defaults), draws it and feeds it events until it
// finishes; takeResult then reads the box
// (which owns the strings it hands out) before the area is put back and the
// box destroyed. A failed wait gives false without calling takeResult. A quit
// request ends the box as cancelled and goes back to the queue for the
// application; the events after the one that ended the box stay queued.
template <class Box, class TakeResult>
bool RunBox(SDL_Surface* surface, int x, int y, int w, int h, CUITheme* theme,
            QEL_Sprite* font, const char* title, const char* okCaption,
            const char* cancelCaption, const char* extension,
            const QEL_FileDialogOptions* options, TakeResult takeResult)
{
    // A box too small for its layout (or with no area at all) is refused
    // before anything is drawn or waited for.
    if (!Box::Fits(x, y, w, h))
        return false;
    // Only the part of the box on the surface is saved and painted: cut to
    // it first, since SDL's 16-bit rectangle cannot hold every int one.
    long long vx = x, vy = y, vw = w, vh = h;
    const bool visible = qel_gfx::ClipToSurface(surface, &vx, &vy, &vw, &vh);
    QEL_RegionSaver saver;
    if (visible) {
        saver.SaveRegion(surface, (int)vx, (int)vy, (int)vw, (int)vh);
        SDL_Rect area;
        area.x = (Sint16)vx;
        area.y = (Sint16)vy;
        area.w = (Uint16)vw;
        area.h = (Uint16)vh;
        theme->DrawBackground(surface, &area);
    }

    bool result = false;
    {
        Box box(x, y, w, h, theme, font, title, okCaption, cancelCaption);
        box.SetOptions(options);
        box.ScanDir(extension);
        box.FullDraw(surface);
        SDL_UpdateRect(surface, 0, 0, 0, 0);

        SDL_Event event;
        bool finished = false;
        while (!finished && SDL_WaitEvent(&event))
            finished = box.SendMessage(event, surface);
        if (finished)
            result = takeResult(box);
        // Only now that the loop reads no more events, or it would read it again.
        if (finished && event.type == SDL_QUIT)
            PutBackFirst(event);

        saver.RestaurRegion(surface);
        SDL_UpdateRect(surface, 0, 0, 0, 0);
    }
    return result;
}

} // namespace

bool QEL_OpenFileDialog(SDL_Surface* surface, int x, int y, int w, int h, CUITheme* theme,
                        QEL_Sprite* font, const char* title, const char* okCaption,
                        const char* cancelCaption, char* fileName, const char* extension)
{
    return QEL_OpenFileDialog(surface, x, y, w, h, theme, font, title, okCaption, cancelCaption,
                            fileName, extension, 0);
}

bool QEL_OpenFileDialog(SDL_Surface* surface, int x, int y, int w, int h, CUITheme* theme,
                        QEL_Sprite* font, const char* title, const char* okCaption,
                        const char* cancelCaption, char* fileName, const char* extension,
                        const QEL_FileDialogOptions* options)
{
    if (!surface || !theme || !font)
        return false;
    return RunBox<CUISDBOpenFile>(
        surface, x, y, w, h, theme, font, title, okCaption, cancelCaption, extension, options,
        [fileName](CUISDBOpenFile& box) {
            const char* name = box.GetFileName();
            if (fileName) {
                // Listed names hold at most QEL_FILE_NAME_MAX characters.
                if (name)
                    strcpy(fileName, name);
                else
                    fileName[0] = '\0';
            }
            return name != 0;
        });
}

bool QEL_SaveFileDialog(SDL_Surface* surface, int x, int y, int w, int h, CUITheme* theme,
                        QEL_Sprite* font, const char* title, const char* okCaption,
                        const char* cancelCaption, char* fileName, const char* extension)
{
    return QEL_SaveFileDialog(surface, x, y, w, h, theme, font, title, okCaption, cancelCaption,
                            fileName, extension, 0);
}

bool QEL_SaveFileDialog(SDL_Surface* surface, int x, int y, int w, int h, CUITheme* theme,
                        QEL_Sprite* font, const char* title, const char* okCaption,
                        const char* cancelCaption, char* fileName, const char* extension,
                        const QEL_FileDialogOptions* options)
{
    if (!surface || !theme || !font)
        return false;
    const char* ext = extension ? extension : "";
    return RunBox<CUISDBSaveFile>(
        surface, x, y, w, h, theme, font, title, okCaption, cancelCaption, ext, options,
        [fileName, ext](CUISDBSaveFile& box) {
            if (!box.GetState())  // cancelled: the caller's buffer stays as it was
                return false;
            const char* typed = box.GetFileName();
            if (!typed || !typed[0]) {
                if (fileName)
                    fileName[0] = '\0';
                return false;
            }
            if (fileName) {
                // The field holds at most QEL_FILE_NAME_MAX characters, so the
                // result fits QEL_SaveFileNameSize(extension) bytes.
                strcpy(fileName, typed);
                if (!EndsWith(fileName, ext)) {
                    strcat(fileName, ".");
                    strcat(fileName, ext);
                }
            }
            return true;
        });
}
