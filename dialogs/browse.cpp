// The rows and the folder walk of the open and save boxes (FolderBrowser),
// from the folder entered to the path returned. A box lists a folder by its
// absolute path and never changes the working directory (process-wide
// state); paths are put together by their names, so ".." goes back the way
// the user came, through symbolic links too.
#include "browse.h"

#include "box_parts.h"

#include "../ui/internal.h"
#include "../util/internal.h"

#include <dirent.h>
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef PATH_MAX
#define PATH_MAX 4096
#endif

namespace qel_dialogs {

namespace {

// The row that leads to the parent folder.
const char kParentRow[] = "../";

// Room for a folder's path and its NUL.
const size_t kPathSize = PATH_MAX;

// The absolute path that rel leads to from the absolute folder base (rel
// starting with '/' stands alone), "." and ".." steps resolved by name and
// repeated '/' folded; no trailing '/' but for "/". False when it needs
// more than size bytes.
bool Resolve(const char* base, const char* rel, char* out, size_t size)
{
    if (size < 2)
        return false;
    size_t len = 0;
    out[0] = '\0';
    // Walks base then rel, one name at a time.
    const char* parts[2] = {rel[0] == '/' ? "" : base, rel};
    for (const char* p : parts) {
        while (*p) {
            while (*p == '/')
                ++p;
            const char* end = p;
            while (*end && *end != '/')
                ++end;
            size_t n = (size_t)(end - p);
            if (n == 0 || (n == 1 && p[0] == '.')) {
                // nothing
            } else if (n == 2 && p[0] == '.' && p[1] == '.') {
                while (len > 0 && out[len - 1] != '/')
                    --len;
                if (len > 0)
                    --len;  // the '/' before the name
                out[len] = '\0';
            } else {
                if (len + 1 + n + 1 > size)
                    return false;
                out[len++] = '/';
                memcpy(out + len, p, n);
                len += n;
                out[len] = '\0';
            }
            p = end;
        }
    }
    if (len == 0) {
        out[0] = '/';
        out[1] = '\0';
    }
    return true;
}

// A growing array of malloc'ed names.
struct NameArray {
    char** v;
    int n, cap;
    NameArray() : v(0), n(0), cap(0) {}
    ~NameArray()
    {
        for (int i = 0; i < n; ++i)
            free(v[i]);
        free(v);
    }
    // Takes a copy of name, followed by tail; false when memory runs out.
    bool Add(const char* name, const char* tail)
    {
        if (n == cap) {
            int more = cap ? cap * 2 : 64;
            char** grown = (char**)realloc(v, (size_t)more * sizeof *v);
            if (!grown)
                return false;
            v = grown;
            cap = more;
        }
        size_t a = strlen(name), b = strlen(tail);
        char* copy = (char*)malloc(a + b + 1);
        if (!copy)
            return false;
        memcpy(copy, name, a);
        memcpy(copy + a, tail, b + 1);
        v[n++] = copy;
        return true;
    }
    void Sort()
    {
        if (n > 1)
            qsort(v, (size_t)n, sizeof *v, ByBytes);
    }
    static int ByBytes(const void* a, const void* b)
    {
        return strcmp(*(char* const*)a, *(char* const*)b);
    }
    // Moves the names onto the head of names, so that names[0] of the array
    // ends up first when `ascending`, last otherwise.
    void MoveTo(List* names, bool ascending)
    {
        for (int k = 0; k < n; ++k) {
            int i = ascending ? n - 1 - k : k;
            int before = names->GetNbElement();
            names->AddElement(v[i]);
            if (names->GetNbElement() == before)
                free(v[i]);
            v[i] = 0;
        }
        n = 0;
    }
};

// Reads the folder at path: folders (when `folders`) and the entries that
// end with extension (HasExtension), each name at most QEL_FILE_NAME_MAX
// long, "." and ".." left out. False when the folder cannot be opened.
bool ReadFolder(const char* path, const char* extension, bool fileExtension, bool folders,
                NameArray* dirs, NameArray* files)
{
    QEL_DirLister lister("", path);
    if (!lister.dir)
        return false;
    while (const char* name = lister.GetNextName()) {
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
            continue;
        // Such a name could neither be shown whole in the save box's field
        // nor fit the buffer size the modal dialogs promise.
        if (strlen(name) > (size_t)QEL_FILE_NAME_MAX)
            continue;
        if (folders && lister.IsFolder())
            dirs->Add(name, "/");
        else if (HasExtension(name, extension, fileExtension))
            files->Add(name, "");
    }
    return true;
}

// True for a row that stands for a folder (it ends with '/').
bool IsFolderRow(const char* row)
{
    size_t n = row ? strlen(row) : 0;
    return n > 0 && row[n - 1] == '/';
}

// Destroys the list widget of slot 0, if any, and empties the slot.
void DeleteNameList(CUISDBTemplate* b)
{
    delete static_cast<CUIStringList*>(b->screen->widgets[0]);
    b->screen->widgets[0] = 0;
}

} // namespace

FolderBrowser::FolderBrowser(CUISDBTemplate& box, List* rows, ListHeightOf listHeight)
    : box_(box), rows_(rows), listHeight_(listHeight)
{
}

void FolderBrowser::Start(const QEL_FileDialogOptions& o)
{
    box_.sortNames = o.sortNames;
    box_.fileExtension = o.fileExtension;
    StopBrowsing();
    if (!o.browseFolders)
        return;
    char* cwd = (char*)malloc(kPathSize);
    char* first = (char*)malloc(kPathSize);
    if (cwd && first && getcwd(cwd, kPathSize) && cwd[0] == '/') {
        box_.start = qel_util::CopyString(cwd);
        // The start folder by its name from the working directory, as Enter
        // goes; one that is no folder that opens lists the working directory.
        const char* folder = cwd;
        if (o.startFolder && o.startFolder[0] &&
            Resolve(cwd, o.startFolder, first, kPathSize)) {
            QEL_DirLister probe("", first);
            if (probe.dir)
                folder = first;
        }
        box_.folder = qel_util::CopyString(folder);
        if (!box_.start || !box_.folder)
            StopBrowsing();
    }
    free(first);
    free(cwd);
}

void FolderBrowser::Release()
{
    StopBrowsing();
    free(box_.scanExtension);
    box_.scanExtension = 0;
}

void FolderBrowser::DropRows()
{
    qel_dirnames::FreeNames(rows_);
    DeleteNameList(&box_);
}

void FolderBrowser::StopBrowsing()
{
    free(box_.folder);
    free(box_.start);
    box_.folder = box_.start = 0;
}

int FolderBrowser::ListTop(const CUISDBTemplate* box)
{
    return SatInt((long long)box->y + DIALOG_LIST_TOP + (box->folder ? DIALOG_FOLDER_HEIGHT : 0));
}

void FolderBrowser::ScanDir(const char* extension)
{
    ReadRows(extension);
    PutList();
}

// Browsing, a folder that cannot be opened keeps the rows, or, when
// emptyIfUnreadable, gets those of an empty folder.
bool FolderBrowser::ReadRows(const char* extension, bool emptyIfUnreadable)
{
    const char* ext = extension ? extension : "";
    if (ext != box_.scanExtension) {
        char* copy = qel_util::CopyString(ext);
        if (copy) {
            free(box_.scanExtension);
            box_.scanExtension = copy;
        }
    }
    const char* folder = box_.folder;  // null: the working directory
    NameArray dirs, files;
    if (!ReadFolder(folder, ext, box_.fileExtension, folder != 0, &dirs, &files) && folder &&
        !emptyIfUnreadable)
        return false;
    if (box_.sortNames) {
        dirs.Sort();
        files.Sort();
    }
    qel_dirnames::FreeNames(rows_);
    // Added at the head, so last row first: the stream's order comes out
    // reversed, the sorted one ascending.
    files.MoveTo(rows_, box_.sortNames);
    dirs.MoveTo(rows_, box_.sortNames);
    if (folder && strcmp(folder, "/") != 0) {
        char* parent = qel_util::CopyString(kParentRow);
        int before = rows_->GetNbElement();
        if (parent)
            rows_->AddElement(parent);
        if (parent && rows_->GetNbElement() == before)
            free(parent);
    }
    return true;
}

void FolderBrowser::PutList()
{
    DeleteNameList(&box_);
    CUIStringList* list = new CUIStringList(
        SatInt((long long)box_.x + DIALOG_MARGIN), ListTop(&box_),
        SatInt((long long)box_.w - 2 * DIALOG_MARGIN), listHeight_(&box_), box_.theme,
        rows_->GetNbElement(), DIALOG_ROW_HEIGHT, DIALOG_SCROLL_BAR_WIDTH);
    list->SetFont(box_.font);
    list->SetStringList(rows_);
    box_.screen->widgets[0] = list;
}

FolderBrowser::Pick FolderBrowser::PickRow(const SDL_Event& event, bool onList, SDL_Surface* s)
{
    if (!box_.folder)
        return PICK_NOTHING;
    int row;
    const char* name = SelectedRow(&row);
    // Only a release over the rows counts toward a double-click.
    bool twice = onList && IsReleaseOnRows(event) && IsDoubleClick(row);
    bool byKey = onList && box_.screen->keyWidget >= 0;
    if (IsFolderRow(name)) {
        if (!onList || byKey || twice)
            Enter(name, s);
        return PICK_FOLDER;
    }
    return (twice || byKey) && name ? PICK_ENTRY : PICK_NOTHING;
}

bool FolderBrowser::Enter(const char* name, SDL_Surface* s)
{
    if (!box_.folder || !name || !name[0])
        return false;
    char* path = (char*)malloc(kPathSize);
    if (!path)
        return false;
    struct stat st;
    bool entered = false;
    if (Resolve(box_.folder, name, path, kPathSize) && stat(path, &st) == 0 &&
        S_ISDIR(st.st_mode)) {
        char* old = box_.folder;
        box_.folder = path;
        if (ReadRows(box_.scanExtension)) {
            entered = true;
            box_.lastClickRow = -1;  // the rows are new
            path = old;              // freed below
        } else {
            box_.folder = old;
        }
    }
    free(path);
    if (!entered)
        return false;
    PutList();
    Redraw(s);
    return true;
}

bool FolderBrowser::SelectedIsGone()
{
    int row;
    const char* name = SelectedRow(&row);
    if (!name)
        return false;
    // Not browsing: the name in the working directory, as the dialog returns it.
    const char* at = name;
    char* path = 0;
    if (box_.folder) {
        path = (char*)malloc(kPathSize);
        if (!path || !Resolve(box_.folder, name, path, kPathSize)) {
            free(path);
            return false;
        }
        at = path;
    }
    // lstat: a link leading nowhere was listed as an entry, and still is one.
    struct stat st;
    const bool gone = lstat(at, &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
    free(path);
    return gone;
}

void FolderBrowser::Relist(SDL_Surface* s)
{
    ReadRows(box_.scanExtension, true);
    box_.lastClickRow = -1;  // the rows are new
    PutList();
    Redraw(s);
}

// Repaints the box's area with the theme's background and draws the box
// again, the focus on the list, then updates the whole display.
void FolderBrowser::Redraw(SDL_Surface* s)
{
    SDL_Rect area;
    area.x = (Sint16)box_.x;
    area.y = (Sint16)box_.y;
    area.w = (Uint16)box_.w;
    area.h = (Uint16)box_.h;
    {
        ScopedClip clip(s, box_.x, box_.y, box_.w, box_.h);
        box_.theme->DrawBackground(s, &area);
    }
    // Every widget is drawn on the fresh background and saves it anew; the
    // focus frame goes to the list. The box fits: its widgets had the event.
    box_.screen->focus = 0;
    box_.FullDraw(s);
    SDL_UpdateRect(s, 0, 0, 0, 0);
}

const char* FolderBrowser::SelectedRow(int* row)
{
    CUIStringList* list = static_cast<CUIStringList*>(box_.screen->widgets[0]);
    *row = list ? list->GetSelectedElement() : -1;
    ListNode* node = qel_ui::NodeAt(rows_, *row);
    return node ? (const char*)node->element : 0;
}

bool FolderBrowser::IsReleaseOnRows(const SDL_Event& event)
{
    CUIObject* list = box_.screen->widgets[0];
    if (event.type != SDL_MOUSEBUTTONUP || !list)
        return false;
    int strip = static_cast<CUIStringList*>(list)->scrollBarWidth;
    return event.button.x >= list->x + strip && list->IsPtOnObject(event.button.x, event.button.y);
}

bool FolderBrowser::IsDoubleClick(int row)
{
    Uint32 now = SDL_GetTicks();
    bool twice = row >= 0 && row == box_.lastClickRow &&
                 now - box_.lastClickTime <= (Uint32)DIALOG_DOUBLE_CLICK_MS;
    box_.lastClickRow = twice ? -1 : row;
    box_.lastClickTime = now;
    return twice;
}

void FolderBrowser::DrawFolder(SDL_Surface* s)
{
    if (!box_.folder)
        return;
    QEL_Sprite* font = box_.font;
    const int left = box_.x + DIALOG_MARGIN, room = box_.w - 2 * DIALOG_MARGIN;
    // At the top of its line, or raised so that 2 blank rows stay above the
    // list's focus frame (a pixel above the list) when the font is taller
    // than the line less those rows.
    const int above = box_.y + DIALOG_LIST_TOP + DIALOG_FOLDER_HEIGHT - 1 - 2;
    const int raised = above - qel_ui::LineHeight(font);
    const int top = raised < box_.y + DIALOG_LIST_TOP ? raised : box_.y + DIALOG_LIST_TOP;
    ScopedClip line(s, left, top, room, above - top);
    const char* path = box_.folder;
    int width = QEL_GetTextWidth(font, path);
    if (width <= room) {
        QEL_DisplayText(s, font, left, top, path);
        return;
    }
    // The end of the path matters most: "..." and as much of it as fits.
    static const char kMark[] = "...";
    const int markW = QEL_GetTextWidth(font, kMark);
    const char* tail = path;
    for (; *tail && width > room - markW; ++tail)
        width -= QEL_GetTextWidthN(font, tail, 1);
    QEL_DisplayText(s, font, left, top, kMark);
    QEL_DisplayText(s, font, left + markW, top, tail);
}

bool FolderBrowser::MakePath(const char* name, char* out, int size)
{
    if (!name || !out || size <= 0)
        return false;
    const char* folder = box_.folder;
    if (!folder) {
        size_t len = strlen(name);
        if (len + 1 > (size_t)size)
            return false;
        memcpy(out, name, len + 1);
        return true;
    }
    char* path = (char*)malloc(kPathSize);
    if (!path)
        return false;
    const char* result = path;
    bool fits = Resolve(folder, name, path, kPathSize);
    if (fits) {
        // Below the working directory: the part after it.
        const char* start = box_.start;
        size_t n = strlen(start);
        if (strcmp(start, "/") == 0 && path[1])
            result = path + 1;
        else if (strncmp(path, start, n) == 0 && path[n] == '/')
            result = path + n + 1;
        fits = strlen(result) + 1 <= (size_t)size;
    }
    if (fits)
        memcpy(out, result, strlen(result) + 1);
    free(path);
    return fits;
}

} // namespace qel_dialogs
