// CUISDBTemplate, whose browsing is FolderBrowser's, and the parts the boxes share.
#include "box_parts.h"

#include "../ui/internal.h"
#include "browse.h"

#include <limits.h>
#include <string.h>

CUISDBTemplate::CUISDBTemplate(int x_, int y_, int w_, int h_, CUITheme* theme_,
                               QEL_Sprite* font_)
    : screen(0), x(x_), y(y_), w(w_), h(h_), theme(theme_), font(font_), sortNames(false),
      folder(0), start(0), scanExtension(0), fileExtension(false), lastClickTime(0),
      lastClickRow(-1)
{
}

QEL_FileDialogOptions::QEL_FileDialogOptions()
    : directionalFocus(false), editHomeEndClick(false), browseFolders(false), sortNames(false),
      confirmOverwrite(false), overwriteTitle(0), overwriteText(0), tooLongText(0),
      yesCaption(0), noCaption(0), okCaption(0), partialUpdates(false), goneText(0),
      startName(0), startFolder(0), fileExtension(false), clipboard(0)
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
    screen->clipboard = o.clipboard;
    qel_dialogs::FolderBrowser(*this).Start(o);
}

CUISDBTemplate::~CUISDBTemplate()
{
    qel_dialogs::FolderBrowser(*this).Release();
}

bool CUISDBTemplate::MakePath(const char* name, char* out, int size)
{
    return qel_dialogs::FolderBrowser(*this).MakePath(name, out, size);
}

void CUISDBTemplate::DrawIfFits(bool (*fits)(int, int, int, int), const char* title,
                                SDL_Surface* s)
{
    if (fits(x, y, w, h))
        qel_dialogs::DrawBox(this, title, s);
}

int CUISDBTemplate::HandleIfFits(bool (*fits)(int, int, int, int), SDL_Event* event,
                                 SDL_Surface* s)
{
    // A box too small for its layout is refused: cancelled at once.
    return fits(x, y, w, h) ? qel_dialogs::ProcessEvent(this, event, s)
                            : qel_dialogs::CANCEL_REQUEST;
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

void DeleteButtonsAndScreen(CUISDBTemplate* b, int first, int count)
{
    for (int i = first; i < first + count; ++i)
        delete static_cast<CUINormalButton*>(b->screen->widgets[i]);
    delete b->screen;
}

void DrawBox(CUISDBTemplate* b, const char* title, SDL_Surface* s)
{
    QEL_RectShade(s, b->x, b->y, b->w, b->h, b->theme->hiliteFirst, b->theme->hiliteMiddle,
                  b->theme->hiliteLast);
    if (title) {
        // Centred, then moved right by the margin. A long title is cut at the
        // frame instead of spilling over pixels the box does not own.
        ScopedClip inside(s, SatInt((long long)b->x + 1), SatInt((long long)b->y + 1),
                          SatInt((long long)b->w - 2), SatInt((long long)b->h - 2));
        // In 64 bits: a title wider than a box at the far left of the int
        // range would start before INT_MIN, and a narrow one in a box at its
        // far right after INT_MAX, both far off the surface.
        const long long t = QEL_GetTextWidth(b->font, title);
        const long long left = (long long)b->x + DIALOG_MARGIN + (((long long)b->w - t) >> 1);
        if (left >= INT_MIN && left <= INT_MAX)
            QEL_DisplayText(s, b->font, (int)left, SatInt((long long)b->y + DIALOG_TITLE_TOP),
                            title);
    }
    FolderBrowser(*b).DrawFolder(s);
    // Rows of the list are drawn unclipped: long names would run past the box.
    ScopedClip box(s, b->x, b->y, b->w, b->h);
    b->screen->DrawScreen(s);
}

void Tell(SDL_Surface* s, CUITheme* theme, QEL_Sprite* font, const char* title, const char* text,
          const char* caption, const QEL_FileDialogOptions* options)
{
    const char* ok = caption ? caption : "OK";
    QEL_MessageBox(s, QEL_MESSAGE_BOX_CENTRED, QEL_MESSAGE_BOX_CENTRED, theme, font, title, text,
                   &ok, 1, 0, options);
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
