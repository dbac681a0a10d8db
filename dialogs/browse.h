// Folder browsing and sorted rows of the open and save boxes: which folder a
// box lists, the rows it shows for it, entering folders, the paths the
// dialogs return, and the folder line above the list. Private to the library.
#ifndef QEL_DIALOGS_BROWSE_H
#define QEL_DIALOGS_BROWSE_H

#include <qel/dialogs.h>

namespace qel_dialogs {

// The row that leads to the parent folder.
extern const char kParentRow[];

// Turns browsing on (the working directory's path read once) or off, and
// sorting, as the options say.
void SetBrowsing(CUISDBTemplate* b, const QEL_FileDialogOptions& o);
// Top of the list: below the folder line while browsing.
int ListTop(const CUISDBTemplate* b);

// Replaces names with the rows the box shows for extension (which is also
// kept for rescans): not browsing nor sorting, exactly what ScanNames reads;
// sorting, the same names in byte order; browsing, the "../" row (none at
// "/"), the folders marked with '/', then the entries of the extension.
// Browsing, a folder that cannot be opened keeps the names as they were and
// gives false; otherwise true.
bool ReadRows(CUISDBTemplate* b, List* names, const char* extension);
// True for a row that stands for a folder (it ends with '/').
bool IsFolderRow(const char* row);
// Goes into the folder a row or a typed name leads to, from the folder
// listed, and reads its rows into names: false, nothing changed, when not
// browsing, when it is no folder, cannot be opened or its path would not
// fit PATH_MAX.
bool EnterFolder(CUISDBTemplate* b, List* names, const char* name);
// EnterFolder, then, when entered, a new list of listHeight showing names,
// the box's area repainted with the theme's background, the box drawn again
// with the focus on the list and the display updated.
bool EnterAndRedraw(CUISDBTemplate* b, List* names, const char* name, int listHeight,
                    const char* title, SDL_Surface* s);
// The row selected in the list of slot 0 (null for none) and its index.
const char* SelectedRow(CUISDBTemplate* b, List* names, int* row);
// The folder line, drawn while browsing.
void DrawFolder(CUISDBTemplate* b, SDL_Surface* s);
// Notes a click on a row of the list; true when it is the second click of a
// double-click on that row.
bool IsDoubleClick(CUISDBTemplate* b, int row);
// True when the event is a mouse release over the rows of the list in slot
// 0 (not over its scroll bar strip).
bool IsReleaseOnRows(CUISDBTemplate* b, const SDL_Event& event);

} // namespace qel_dialogs

#endif
