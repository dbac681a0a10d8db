// CUISDBOpenFile: picks an existing entry of the working directory.
#include "box_parts.h"

#include "browse.h"

#include <string.h>

using namespace qel_dialogs;

namespace {

// Slots of the open box's screen, as GetClicked reports them.
enum { SLOT_LIST = 0, SLOT_OK = 1, SLOT_CANCEL = 2, SLOT_COUNT = 3 };

// Arrow moves of the focus (left, right, up, down), as stated in dialogs.h.
const int NO = QEL_LINK_NONE;
const QEL_FocusLinks kLinks[SLOT_COUNT] = {
    {NO, SLOT_OK, NO, NO},              // list
    {NO, SLOT_CANCEL, SLOT_LIST, NO},   // confirming button
    {SLOT_OK, NO, SLOT_LIST, NO},       // cancelling button
};

// The list ends DIALOG_BUTTON_GAP above the buttons.
int ListHeight(const CUISDBTemplate* b)
{
    return SatInt((long long)ButtonTop(b) - DIALOG_BUTTON_GAP - FolderBrowser::ListTop(b));
}

// Tells the user that the entry they confirmed is gone, with the keys and
// the gamepad the box runs with.
void TellGone(CUISDBOpenFile* b, SDL_Surface* s)
{
    QEL_FileDialogOptions o;
    memcpy(o.confirmKeys, b->screen->confirmKeys, sizeof o.confirmKeys);
    memcpy(o.cancelKeys, b->screen->cancelKeys, sizeof o.cancelKeys);
    o.gamepad = b->screen->gamepad;
    o.partialUpdates = b->screen->partialUpdates;
    Tell(s, b->theme, b->font, b->title, b->goneText ? b->goneText : "This file no longer exists.",
         b->noticeCaption, &o);
}

} // namespace

CUISDBOpenFile::CUISDBOpenFile(int x_, int y_, int w_, int h_, CUITheme* theme_,
                               QEL_Sprite* font_, const char* title_, const char* okCaption_,
                               const char* cancelCaption_)
    : CUISDBTemplate(x_, y_, w_, h_, theme_, font_), title(title_), okCaption(okCaption_),
      cancelCaption(cancelCaption_), names(new List), selected(-1), goneText(0), noticeCaption(0)
{
    screen = new CUIScreen(SLOT_COUNT);
    screen->widgets[SLOT_LIST] = 0;
    screen->widgets[SLOT_OK] = MakeOkButton(this, okCaption);
    screen->widgets[SLOT_CANCEL] = MakeCancelButton(this, cancelCaption);
    screen->focusLinks = kLinks;
}

CUISDBOpenFile::~CUISDBOpenFile()
{
    FolderBrowser(*this, names).DropRows();
    delete names;
    DeleteButtonsAndScreen(this, SLOT_OK, SLOT_COUNT - SLOT_OK);  // the buttons come last
}

void CUISDBOpenFile::SetOptions(const QEL_FileDialogOptions* options)
{
    CUISDBTemplate::SetOptions(options);
    goneText = options ? options->goneText : 0;
    noticeCaption = options ? options->okCaption : 0;
}

void CUISDBOpenFile::ScanDir(const char* extension)
{
    FolderBrowser(*this, names, ListHeight).ScanDir(extension);
    selected = -1;
}

bool CUISDBOpenFile::Fits(int x, int y, int w, int h)
{
    return BoxFits(x, y, w, h, DIALOG_MIN_WIDTH, DIALOG_MIN_OPEN_HEIGHT);
}

void CUISDBOpenFile::FullDraw(SDL_Surface* s)
{
    DrawIfFits(Fits, title, s);
}

bool CUISDBOpenFile::SendMessage(SDL_Event event, SDL_Surface* s)
{
    int slot = HandleIfFits(Fits, &event, s);
    if (slot == SLOT_LIST || slot == SLOT_OK) {
        // Browsing: a folder row is entered, never confirmed; Return or a
        // double-click on an entry confirms it.
        FolderBrowser::Pick pick =
            FolderBrowser(*this, names, ListHeight).PickRow(event, slot == SLOT_LIST, s);
        if (pick == FolderBrowser::PICK_FOLDER)
            return false;
        if (pick == FolderBrowser::PICK_ENTRY)
            slot = SLOT_OK;
    }
    switch (slot) {
    case SLOT_OK: {
        // The entry may have gone since its folder was read: the user is
        // told, the folder is listed again and the box keeps running.
        FolderBrowser browser(*this, names, ListHeight);
        if (browser.SelectedIsGone()) {
            TellGone(this, s);
            browser.Relist(s);
            return false;
        }
        CUIStringList* list = static_cast<CUIStringList*>(screen->widgets[SLOT_LIST]);
        selected = list ? list->GetSelectedElement() : -1;
        return true;
    }
    case SLOT_CANCEL:
    case CANCEL_REQUEST:  // Escape or a quit request
        selected = -1;
        return true;
    default:  // nothing, or the list: a click on a row only selects it
        return false;
    }
}

char* CUISDBOpenFile::GetFileName()
{
    if (selected < 0 || selected >= names->GetNbElement())
        return 0;
    return (char*)names->GetElementN(selected);
}
