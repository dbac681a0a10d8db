// CUISDBTemplate and the parts both boxes share.
#include "box_parts.h"

#include "../ui/internal.h"
#include "browse.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>

CUISDBTemplate::CUISDBTemplate(int x_, int y_, int w_, int h_, CUITheme* theme_,
                               QEL_Sprite* font_)
    : screen(0), x(x_), y(y_), w(w_), h(h_), theme(theme_), font(font_), sortNames(false),
      folder(0), start(0), scanExtension(0), lastClickTime(0), lastClickRow(-1)
{
}

QEL_FileDialogOptions::QEL_FileDialogOptions()
    : directionalFocus(false), editHomeEndClick(false), browseFolders(false), sortNames(false),
      confirmOverwrite(false), overwriteTitle(0), overwriteText(0), tooLongText(0),
      yesCaption(0), noCaption(0), okCaption(0), partialUpdates(false)
{
    for (int i = 0; i < QEL_EXTRA_KEYS; ++i) {
        confirmKeys[i] = SDLK_UNKNOWN;
        cancelKeys[i] = SDLK_UNKNOWN;
    }
}

void CUISDBTemplate::SetOptions(const QEL_FileDialogOptions* options)
{
    const QEL_FileDialogOptions defaults;
    const QEL_FileDialogOptions& o = options ? *options : defaults;
    screen->directionalFocus = o.directionalFocus;
    // Escape always cancels a box: as a confirm key it would lock the user
    // in (a gamepad button pressing Escape included), so it is left out.
    for (int i = 0; i < QEL_EXTRA_KEYS; ++i)
        screen->confirmKeys[i] = o.confirmKeys[i] == SDLK_ESCAPE ? SDLK_UNKNOWN : o.confirmKeys[i];
    memcpy(screen->cancelKeys, o.cancelKeys, sizeof screen->cancelKeys);
    screen->gamepad = o.gamepad;
    screen->partialUpdates = o.partialUpdates;
    qel_dialogs::SetBrowsing(this, o);
}

namespace qel_dialogs {

bool BoxFits(int x, int y, int w, int h, int minW, int minH)
{
    return w >= minW && h >= minH && (long long)x + w <= INT_MAX && (long long)y + h <= INT_MAX;
}

CUINormalButton* MakeOkButton(CUISDBTemplate* b, const char* caption)
{
    return new CUINormalButton(SatInt((long long)b->x + DIALOG_MARGIN), ButtonTop(b),
                               ButtonWidth(b), DIALOG_BUTTON_HEIGHT, b->theme, b->font, caption,
                               true);
}

CUINormalButton* MakeCancelButton(CUISDBTemplate* b, const char* caption)
{
    return new CUINormalButton(
        SatInt((long long)b->x + DIALOG_MARGIN + ButtonWidth(b) + DIALOG_BUTTON_GAP), ButtonTop(b),
        ButtonWidth(b), DIALOG_BUTTON_HEIGHT, b->theme, b->font, caption, true);
}

void FreeNames(List* names)
{
    for (ListNode* n = names->GetHead(); n; n = n->next)
        free(n->element);
    names->Clear();
}

void ScanNames(List* names, const char* extension)
{
    FreeNames(names);
    QEL_DirLister lister(extension);
    while (const char* name = lister.GetNextName()) {
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
            continue;
        size_t len = strlen(name);
        // Such a name could neither be shown whole in the save box's field
        // nor fit the buffer size the modal dialogs promise.
        if (len > (size_t)QEL_FILE_NAME_MAX)
            continue;
        char* copy = (char*)malloc(len + 1);
        if (!copy)
            continue;
        memcpy(copy, name, len + 1);
        int before = names->GetNbElement();
        names->AddElement(copy);
        if (names->GetNbElement() == before)  // no node: the list did not take it
            free(copy);
    }
}

void DeleteNameList(CUISDBTemplate* b)
{
    delete static_cast<CUIStringList*>(b->screen->widgets[0]);
    b->screen->widgets[0] = 0;
}

void PutNameList(CUISDBTemplate* b, List* names, int height)
{
    DeleteNameList(b);
    CUIStringList* list = new CUIStringList(SatInt((long long)b->x + DIALOG_MARGIN), ListTop(b),
                                            SatInt((long long)b->w - 2 * DIALOG_MARGIN), height,
                                            b->theme,
                                            names->GetNbElement(), DIALOG_ROW_HEIGHT,
                                            DIALOG_SCROLL_BAR_WIDTH);
    list->SetFont(b->font);
    list->SetStringList(names);
    b->screen->widgets[0] = list;
}

void DrawBox(CUISDBTemplate* b, const char* title, SDL_Surface* s)
{
    QEL_RectShade(s, b->x, b->y, b->w, b->h, b->theme->hiliteFirst, b->theme->hiliteMiddle,
                  b->theme->hiliteLast);
    if (title) {
        // Centred, then moved right by the margin. A long title is cut at the
        // frame instead of spilling over pixels the box does not own.
        ScopedClip inside(s, b->x + 1, b->y + 1, b->w - 2, b->h - 2);
        // In 64 bits: a title wider than a box at the far left of the int
        // range would start before INT_MIN, far off the surface.
        const long long t = QEL_GetTextWidth(b->font, title);
        const long long left = (long long)b->x + DIALOG_MARGIN + (((long long)b->w - t) >> 1);
        if (left >= INT_MIN)
            QEL_DisplayText(s, b->font, (int)left, b->y + DIALOG_TITLE_TOP, title);
    }
    DrawFolder(b, s);
    // Rows of the list are drawn unclipped: long names would run past the box.
    ScopedClip box(s, b->x, b->y, b->w, b->h);
    b->screen->DrawScreen(s);
}

int ProcessEvent(CUISDBTemplate* b, SDL_Event* event, SDL_Surface* s)
{
    // Taken before any widget sees it, so that Escape cancels whichever
    // widget has the focus, even one that would use the key, and whatever
    // the screen's confirm keys name.
    const bool escape = event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_ESCAPE;
    if (event->type == SDL_QUIT || escape || qel_ui::IsCancelEvent(b->screen, event))
        return CANCEL_REQUEST;
    ScopedClip box(s, b->x, b->y, b->w, b->h);
    b->screen->ProcessDefaultEvent(event, s);
    return b->screen->GetClicked();
}

} // namespace qel_dialogs
