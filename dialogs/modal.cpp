// QEL_OpenFileDialog and QEL_SaveFileDialog: a box run in a modal loop over
// the display, with the pixels under it put back afterwards.
#include "box_parts.h"
#include "modal_run.h"

#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

using namespace qel_dialogs;

namespace {

// What a dialog's finish step gives to keep the box running.
const int KEEP_RUNNING = -1;

// Refuses a null surface, theme or font and a box that does not fit, saves
// the area (the part of it on the surface), paints the theme's background
// there, builds the box with the options (null: the defaults), draws it and
// feeds it events until it finishes and finish(box, options) gives 1 (true)
// or 0 (false) rather than KEEP_RUNNING; finish reads the box, which owns the
// strings it hands out, and gets the options the box runs with (never null).
// A failed wait gives false without calling finish. A quit request ends the
// box as cancelled and goes back to the queue for the application; the
// events after the one that ended the box stay queued.
template <class Box, class Finish>
bool RunBox(SDL_Surface* surface, int x, int y, int w, int h, CUITheme* theme,
            QEL_Sprite* font, const char* title, const char* okCaption,
            const char* cancelCaption, const char* extension,
            const QEL_FileDialogOptions* options, Finish finish)
{
    // A box too small for its layout (or with no area at all) is refused
    // before anything is drawn or waited for.
    if (!surface || !theme || !font || !Box::Fits(x, y, w, h))
        return false;
    const QEL_FileDialogOptions defaults;
    const QEL_FileDialogOptions* o = options ? options : &defaults;
    ModalRun run(surface, x, y, w, h, theme);
    Box box(x, y, w, h, theme, font, title, okCaption, cancelCaption);
    box.SetOptions(options);
    box.ScanDir(extension);
    int result = 0;
    run.Run(&box, [&]() {
        result = finish(box, o);
        return result != KEEP_RUNNING;
    });
    return result == 1;
}

const char* Or(const char* text, const char* fallback)
{
    return text ? text : fallback;
}

// Tells the user that the path of their choice is longer than a dialog returns.
void TellTooLong(SDL_Surface* surface, CUITheme* theme, QEL_Sprite* font, const char* title,
                 const QEL_FileDialogOptions* options)
{
    Tell(surface, theme, font, title, Or(options->tooLongText, "This path is too long."),
         options->okCaption, options);
}

// Asks whether the existing entry at path is to be replaced: true for Yes.
// A box that cannot be shown counts as No: nothing is replaced unasked.
bool AskOverwrite(SDL_Surface* surface, CUITheme* theme, QEL_Sprite* font, const char* path,
                  const QEL_FileDialogOptions* options)
{
    const char* question =
        Or(options->overwriteText, "This file already exists. Do you want to replace it?");
    size_t a = strlen(path), b = strlen(question);
    char* text = (char*)malloc(a + 1 + b + 1);
    if (!text)
        return false;
    memcpy(text, path, a);
    text[a] = '\n';
    memcpy(text + a + 1, question, b + 1);
    const char* captions[2] = {Or(options->yesCaption, "Yes"), Or(options->noCaption, "No")};
    int answer = QEL_MessageBox(surface, QEL_MESSAGE_BOX_CENTRED, QEL_MESSAGE_BOX_CENTRED, theme,
                                font, Or(options->overwriteTitle, "Replace file?"), text,
                                captions, 2, 1, options);
    free(text);
    return answer == 0;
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
    return RunBox<CUISDBOpenFile>(
        surface, x, y, w, h, theme, font, title, okCaption, cancelCaption, extension, options,
        [=](CUISDBOpenFile& box, const QEL_FileDialogOptions* o) {
            const char* name = box.GetFileName();
            if (!name) {
                if (fileName)
                    fileName[0] = '\0';
                return 0;
            }
            // Listed names hold at most QEL_FILE_NAME_MAX characters; paths
            // of a browsing box are refused past QEL_FILE_PATH_MAX, never cut.
            char path[QEL_FILE_PATH_SIZE];
            if (!box.MakePath(name, path, box.folder ? QEL_FILE_PATH_SIZE : QEL_OPEN_FILE_NAME_SIZE)) {
                TellTooLong(surface, theme, font, title, o);
                return KEEP_RUNNING;
            }
            if (fileName)
                strcpy(fileName, path);
            return 1;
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
    const char* ext = extension ? extension : "";
    return RunBox<CUISDBSaveFile>(
        surface, x, y, w, h, theme, font, title, okCaption, cancelCaption, ext, options,
        [=](CUISDBSaveFile& box, const QEL_FileDialogOptions* o) {
            if (!box.GetState())  // cancelled: the caller's buffer stays as it was
                return 0;
            const char* typed = box.GetFileName();
            if (!typed || !typed[0]) {
                if (fileName)
                    fileName[0] = '\0';
                return 0;
            }
            // The field holds at most QEL_FILE_NAME_MAX characters, so the
            // name fits QEL_SaveFileNameSize(extension) bytes; a browsing
            // box's path is refused past QEL_FILE_PATH_MAX, never cut.
            const int size = box.folder ? QEL_FILE_PATH_SIZE : QEL_SaveFileNameSize(ext);
            char* full = (char*)malloc((size_t)QEL_SaveFileNameSize(ext));
            char* path = (char*)malloc((size_t)size);
            if (!full || !path) {
                free(full);
                free(path);
                return KEEP_RUNNING;
            }
            strcpy(full, typed);
            if (!HasExtension(full, ext, o->fileExtension)) {
                strcat(full, ".");
                strcat(full, ext);
            }
            bool fits = box.MakePath(full, path, size);
            free(full);
            int result = 1;
            if (!fits) {
                // Only a browsing box's path can outgrow its buffer.
                TellTooLong(surface, theme, font, title, o);
                result = KEEP_RUNNING;
            } else if (o->confirmOverwrite) {
                struct stat st;
                if (stat(path, &st) == 0 && S_ISDIR(st.st_mode))
                    result = KEEP_RUNNING;  // no file can be saved over a folder
                else if (lstat(path, &st) == 0 && !AskOverwrite(surface, theme, font, path, o))
                    result = KEEP_RUNNING;
            }
            if (result == 1 && fileName)
                strcpy(fileName, path);
            free(path);
            return result;
        });
}
