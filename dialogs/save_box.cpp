// CUISDBSaveFile: types, or picks from the working directory, a name to save under.
#include "box_parts.h"

#include "../ui/internal.h"
#include "browse.h"

#include <string.h>

using namespace qel_dialogs;

namespace {

// Slots of the save box's screen, as GetClicked reports them.
enum { SLOT_LIST = 0, SLOT_EDIT = 1, SLOT_OK = 2, SLOT_CANCEL = 3, SLOT_COUNT = 4 };

// Arrow moves of the focus (left, right, up, down), as stated in dialogs.h.
const int NO = QEL_LINK_NONE;
const QEL_FocusLinks kLinks[SLOT_COUNT] = {
    {NO, SLOT_EDIT, NO, NO},            // list
    {NO, NO, SLOT_LIST, SLOT_OK},       // name field
    {NO, SLOT_CANCEL, SLOT_EDIT, NO},   // confirming button
    {SLOT_OK, NO, SLOT_EDIT, NO},       // cancelling button
};

// The list ends DIALOG_EDIT_GAP above the name field.
int ListHeight(const CUISDBTemplate* b)
{
    return SatInt((long long)EditTop(b) - DIALOG_EDIT_GAP - FolderBrowser::ListTop(b));
}

// The display update of the box's area after a row was clicked, cut to the
// surface: SDL ignores a rectangle that does not lie wholly on it.
void UpdateArea(SDL_Surface* s, int x, int y, int w, int h)
{
    if (!s)
        return;
    int x0 = x > 0 ? x : 0, y0 = y > 0 ? y : 0;
    int x1 = x + w < s->w ? x + w : s->w, y1 = y + h < s->h ? y + h : s->h;
    if (x1 > x0 && y1 > y0)  // a zero size would stand for the whole surface
        SDL_UpdateRect(s, x0, y0, (Uint32)(x1 - x0), (Uint32)(y1 - y0));
}

} // namespace

CUISDBSaveFile::CUISDBSaveFile(int x_, int y_, int w_, int h_, CUITheme* theme_,
                               QEL_Sprite* font_, const char* title_, const char* okCaption_,
                               const char* cancelCaption_)
    : CUISDBTemplate(x_, y_, w_, h_, theme_, font_), title(title_), okCaption(okCaption_),
      cancelCaption(cancelCaption_), state(false), names(new List)
{
    screen = new CUIScreen(SLOT_COUNT);
    screen->widgets[SLOT_LIST] = 0;
    screen->widgets[SLOT_EDIT] =
        new CUITextEdit(SatInt((long long)x + DIALOG_MARGIN), EditTop(this),
                        SatInt((long long)w - 2 * DIALOG_MARGIN), DIALOG_EDIT_HEIGHT, theme, font,
                        "", false);
    screen->widgets[SLOT_OK] = MakeOkButton(this, okCaption);
    screen->widgets[SLOT_CANCEL] = MakeCancelButton(this, cancelCaption);
    screen->focusLinks = kLinks;
}

void CUISDBSaveFile::SetOptions(const QEL_FileDialogOptions* options)
{
    CUISDBTemplate::SetOptions(options);
    CUITextEdit* edit = static_cast<CUITextEdit*>(screen->widgets[SLOT_EDIT]);
    edit->homeEndClick = options && options->editHomeEndClick;
    if (options && options->startName)
        edit->SetText(options->startName);
}

CUISDBSaveFile::~CUISDBSaveFile()
{
    FolderBrowser(*this, names).DropRows();
    delete names;
    delete static_cast<CUITextEdit*>(screen->widgets[SLOT_EDIT]);
    DeleteButtonsAndScreen(this, SLOT_OK, SLOT_COUNT - SLOT_OK);  // the buttons come last
}

void CUISDBSaveFile::ScanDir(const char* extension)
{
    FolderBrowser(*this, names, ListHeight).ScanDir(extension);
}

bool CUISDBSaveFile::Fits(int x, int y, int w, int h)
{
    return BoxFits(x, y, w, h, DIALOG_MIN_WIDTH, DIALOG_MIN_SAVE_HEIGHT);
}

void CUISDBSaveFile::FullDraw(SDL_Surface* s)
{
    DrawIfFits(Fits, title, s);
}

bool CUISDBSaveFile::SendMessage(SDL_Event event, SDL_Surface* s)
{
    int slot = HandleIfFits(Fits, &event, s);
    FolderBrowser browser(*this, names, ListHeight);
    if (slot == SLOT_LIST) {
        // Browsing: a folder row is entered (by a key or a double-click),
        // never copied into the field.
        if (browser.PickRow(event, true, s) == FolderBrowser::PICK_FOLDER)
            return false;
    } else if (folder && slot == SLOT_OK) {
        // A typed name that is a folder is entered, the field emptied (before
        // the box is drawn again).
        CUITextEdit* edit = static_cast<CUITextEdit*>(screen->widgets[SLOT_EDIT]);
        char typed[TEXT_EDIT_MAX + 1];
        strcpy(typed, edit->GetText());
        if (typed[0]) {
            Uint8 cursor = edit->cursor;
            edit->SetText("");
            if (browser.Enter(typed, s))
                return false;
            edit->SetText(typed);  // no folder: the name stays as it was
            edit->cursor = edit->anchor = cursor;
        }
    }
    switch (slot) {
    case SLOT_OK:
        state = true;
        return true;
    case SLOT_CANCEL:
    case CANCEL_REQUEST:  // Escape or a quit request
        state = false;
        return true;
    case SLOT_LIST: {
        // A click or Return on the list copies the selected name into the field.
        CUIStringList* list = static_cast<CUIStringList*>(screen->widgets[SLOT_LIST]);
        int i = list ? list->GetSelectedElement() : -1;
        if (i >= 0 && i < names->GetNbElement()) {
            int p1, p2;
            QEL_PackPointer(qel_ui::NodeAt(names, i)->element, &p1, &p2);
            ScopedClip box(s, x, y, w, h);
            screen->widgets[SLOT_EDIT]->SendMessage(MSG_SET_TEXT, p1, p2, s);
        }
        UpdateArea(s, x, y, w, h);
        return false;
    }
    default:  // nothing, or the name field
        return false;
    }
}

char* CUISDBSaveFile::GetFileName()
{
    return static_cast<CUITextEdit*>(screen->widgets[SLOT_EDIT])->GetText();
}
