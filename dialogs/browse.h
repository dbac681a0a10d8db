// The rows of the open and save boxes and the folder walk behind them: which
// folder a box lists, the rows it shows for it and the list widget showing
// them, clicks and keys on a folder row, entering folders, the folder line
// above the list and the paths the dialogs return. Private to the library.
#ifndef QEL_DIALOGS_BROWSE_H
#define QEL_DIALOGS_BROWSE_H

#include <qel/dialogs.h>

namespace qel_dialogs {

// The folder walk of one box. It keeps no state of its own: the box's public
// fields are the state (folder, start, scanExtension, lastClickTime,
// lastClickRow, sortNames), so whatever a program reads or sets there is what
// the walk uses. Make one where it is needed; it lives no longer than the
// call that made it. The steps on the box's rows (ScanDir, PickRow, Enter,
// Relist, SelectedIsGone, DropRows) need them given, and those that place a
// list (the first four) the height of the box's list; the others need only
// the box.
class FolderBrowser {
public:
    // Height of a box's list, which depends on its layout (and on ListTop).
    typedef int (*ListHeightOf)(const CUISDBTemplate* box);

    explicit FolderBrowser(CUISDBTemplate& box, List* rows = 0, ListHeightOf listHeight = 0);

    // Turns browsing on (the working directory's path read once) or off,
    // and sorting, as the options say.
    void Start(const QEL_FileDialogOptions& o);
    // Frees the folder paths and the extension copy, as the box goes.
    void Release();
    // Frees the rows and destroys the list widget, as the box goes.
    void DropRows();
    // Top of the box's list: below the folder line while browsing.
    static int ListTop(const CUISDBTemplate* box);

    // Replaces the rows with those the box shows for extension (kept for
    // rescans), then puts a new list widget showing them in slot 0: not
    // browsing nor sorting, the working directory's entries ending with it,
    // the one read last first; sorting, the same in byte order; browsing,
    // the "../" row (none at "/"), the folders marked with '/', then the
    // entries. Names longer than QEL_FILE_NAME_MAX, "." and ".." are left
    // out. Browsing, a folder that cannot be opened keeps the rows.
    void ScanDir(const char* extension);

    // What an event that reached the list (onList) or the box's confirming
    // button did to the selected row while browsing. A folder row is opened
    // by a key on the list, the second click of a double-click on it or the
    // confirming button (then entered as Enter does); PICK_FOLDER either way,
    // for a folder row is never confirmed nor copied. PICK_ENTRY: an entry
    // picked on the list by a key (Return, a confirm key, a gamepad button)
    // or the second click of a double-click, which the open box confirms.
    // Not browsing: PICK_NOTHING, and the click state is left alone.
    enum Pick { PICK_NOTHING, PICK_FOLDER, PICK_ENTRY };
    Pick PickRow(const SDL_Event& event, bool onList, SDL_Surface* s);
    // Goes into the folder a row or a typed name leads to, from the folder
    // listed: its rows read, a new list placed, the box's area repainted
    // with the theme's background, the box drawn again with the focus on the
    // list and the display updated. False, nothing changed, when not
    // browsing, when it is no folder, cannot be opened or its path would not
    // fit PATH_MAX.
    bool Enter(const char* name, SDL_Surface* s);

    // True when the entry of the selected row (not a folder row) is gone from
    // the folder listed since it was read: no entry of that name any more
    // (lstat fails with ENOENT or ENOTDIR). False with no row selected, or a
    // path past PATH_MAX.
    bool SelectedIsGone();
    // Reads the folder listed again (the extension of the last ScanDir); one
    // that cannot be opened any more shows the rows of an empty folder
    // ("../" while browsing). Then puts a new list and draws the box again,
    // as Enter does.
    void Relist(SDL_Surface* s);

    // The folder line, drawn while browsing.
    void DrawFolder(SDL_Surface* s);
    // CUISDBTemplate::MakePath.
    bool MakePath(const char* name, char* out, int size);

private:
    CUISDBTemplate& box_;
    List* rows_;
    ListHeightOf listHeight_;

    void StopBrowsing();
    bool ReadRows(const char* extension, bool emptyIfUnreadable = false);
    void PutList();
    void Redraw(SDL_Surface* s);
    const char* SelectedRow(int* row);
    bool IsReleaseOnRows(const SDL_Event& event);
    bool IsDoubleClick(int row);
};

} // namespace qel_dialogs

#endif
