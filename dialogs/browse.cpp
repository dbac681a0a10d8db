// Folder browsing of the open and save boxes. A box lists a folder by its
// absolute path and never changes the working directory (process-wide
// state); paths are put together by their names, so ".." goes back the way
// the user came, through symbolic links too.
#include "browse.h"

#include "box_parts.h"

#include "../ui/internal.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef PATH_MAX
#define PATH_MAX 4096
#endif

namespace qel_dialogs {

const char kParentRow[] = "../";

namespace {

// Room for a folder's path and its NUL.
const size_t kPathSize = PATH_MAX;

char* Copy(const char* s)
{
    size_t len = strlen(s);
    char* copy = (char*)malloc(len + 1);
    if (copy)
        memcpy(copy, s, len + 1);
    return copy;
}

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
// end with extension, each name at most QEL_FILE_NAME_MAX long, "." and ".."
// left out. False when the folder cannot be opened.
bool ReadFolder(const char* path, const char* extension, bool folders, NameArray* dirs,
                NameArray* files)
{
    QEL_DirLister lister("", path);
    if (!lister.dir)
        return false;
    while (const char* name = lister.GetNextName()) {
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
            continue;
        if (strlen(name) > (size_t)QEL_FILE_NAME_MAX)
            continue;
        if (folders && lister.IsFolder())
            dirs->Add(name, "/");
        else if (EndsWith(name, extension))
            files->Add(name, "");
    }
    return true;
}

} // namespace

void SetBrowsing(CUISDBTemplate* b, const QEL_FileDialogOptions& o)
{
    b->sortNames = o.sortNames;
    free(b->folder);
    free(b->start);
    b->folder = b->start = 0;
    if (!o.browseFolders)
        return;
    char* cwd = (char*)malloc(kPathSize);
    if (cwd && getcwd(cwd, kPathSize) && cwd[0] == '/') {
        b->start = Copy(cwd);
        b->folder = Copy(cwd);
        if (!b->start || !b->folder) {
            free(b->start);
            free(b->folder);
            b->folder = b->start = 0;
        }
    }
    free(cwd);
}

int ListTop(const CUISDBTemplate* b)
{
    return SatInt((long long)b->y + DIALOG_LIST_TOP + (b->folder ? DIALOG_FOLDER_HEIGHT : 0));
}

bool ReadRows(CUISDBTemplate* b, List* names, const char* extension)
{
    const char* ext = extension ? extension : "";
    if (ext != b->scanExtension) {
        char* copy = Copy(ext);
        if (copy) {
            free(b->scanExtension);
            b->scanExtension = copy;
        }
    }
    if (!b->folder && !b->sortNames) {
        ScanNames(names, ext);
        return true;
    }
    NameArray dirs, files;
    if (!ReadFolder(b->folder, ext, b->folder != 0, &dirs, &files) && b->folder)
        return false;
    if (b->sortNames) {
        dirs.Sort();
        files.Sort();
    }
    FreeNames(names);
    // Added at the head, so last row first: the stream's order comes out
    // reversed as without browsing, the sorted one ascending.
    files.MoveTo(names, b->sortNames);
    dirs.MoveTo(names, b->sortNames);
    if (b->folder && strcmp(b->folder, "/") != 0) {
        char* parent = Copy(kParentRow);
        int before = names->GetNbElement();
        if (parent)
            names->AddElement(parent);
        if (parent && names->GetNbElement() == before)
            free(parent);
    }
    return true;
}

bool IsFolderRow(const char* row)
{
    size_t n = row ? strlen(row) : 0;
    return n > 0 && row[n - 1] == '/';
}

bool EnterFolder(CUISDBTemplate* b, List* names, const char* name)
{
    if (!b->folder || !name || !name[0])
        return false;
    char* path = (char*)malloc(kPathSize);
    if (!path)
        return false;
    struct stat st;
    bool entered = false;
    if (Resolve(b->folder, name, path, kPathSize) && stat(path, &st) == 0 && S_ISDIR(st.st_mode)) {
        char* old = b->folder;
        b->folder = path;
        if (ReadRows(b, names, b->scanExtension)) {
            entered = true;
            b->lastClickRow = -1;  // the rows are new
            path = old;            // freed below
        } else {
            b->folder = old;
        }
    }
    free(path);
    return entered;
}

bool EnterAndRedraw(CUISDBTemplate* b, List* names, const char* name, int listHeight,
                    const char* title, SDL_Surface* s)
{
    if (!EnterFolder(b, names, name))
        return false;
    PutNameList(b, names, listHeight);
    SDL_Rect area;
    area.x = (Sint16)b->x;
    area.y = (Sint16)b->y;
    area.w = (Uint16)b->w;
    area.h = (Uint16)b->h;
    {
        ScopedClip box(s, b->x, b->y, b->w, b->h);
        b->theme->DrawBackground(s, &area);
    }
    // Every widget is drawn on the fresh background and saves it anew; the
    // focus frame goes to the list.
    b->screen->focus = 0;
    DrawBox(b, title, s);
    SDL_UpdateRect(s, 0, 0, 0, 0);
    return true;
}

const char* SelectedRow(CUISDBTemplate* b, List* names, int* row)
{
    CUIStringList* list = static_cast<CUIStringList*>(b->screen->widgets[0]);
    *row = list ? list->GetSelectedElement() : -1;
    ListNode* node = qel_ui::NodeAt(names, *row);
    return node ? (const char*)node->element : 0;
}

void DrawFolder(CUISDBTemplate* b, SDL_Surface* s)
{
    if (!b->folder)
        return;
    const int left = b->x + DIALOG_MARGIN, room = b->w - 2 * DIALOG_MARGIN;
    const int top = b->y + DIALOG_LIST_TOP;
    ScopedClip line(s, left, top, room, DIALOG_FOLDER_HEIGHT);
    const char* path = b->folder;
    int width = QEL_GetTextWidth(b->font, path);
    if (width <= room) {
        QEL_DisplayText(s, b->font, left, top, path);
        return;
    }
    // The end of the path matters most: "..." and as much of it as fits.
    static const char kMark[] = "...";
    const int markW = QEL_GetTextWidth(b->font, kMark);
    const char* tail = path;
    for (; *tail && width > room - markW; ++tail)
        width -= QEL_GetTextWidthN(b->font, tail, 1);
    QEL_DisplayText(s, b->font, left, top, kMark);
    QEL_DisplayText(s, b->font, left + markW, top, tail);
}

bool IsDoubleClick(CUISDBTemplate* b, int row)
{
    Uint32 now = SDL_GetTicks();
    bool twice = row >= 0 && row == b->lastClickRow &&
                 now - b->lastClickTime <= (Uint32)DIALOG_DOUBLE_CLICK_MS;
    b->lastClickRow = twice ? -1 : row;
    b->lastClickTime = now;
    return twice;
}

bool IsReleaseOnRows(CUISDBTemplate* b, const SDL_Event& event)
{
    CUIObject* list = b->screen->widgets[0];
    if (event.type != SDL_MOUSEBUTTONUP || !list)
        return false;
    int strip = static_cast<CUIStringList*>(list)->scrollBarWidth;
    return event.button.x >= list->x + strip && list->IsPtOnObject(event.button.x, event.button.y);
}

} // namespace qel_dialogs

CUISDBTemplate::~CUISDBTemplate()
{
    free(folder);
    free(start);
    free(scanExtension);
}

bool CUISDBTemplate::MakePath(const char* name, char* out, int size)
{
    if (!name || !out || size <= 0)
        return false;
    if (!folder) {
        size_t len = strlen(name);
        if (len + 1 > (size_t)size)
            return false;
        memcpy(out, name, len + 1);
        return true;
    }
    char* path = (char*)malloc(qel_dialogs::kPathSize);
    if (!path)
        return false;
    const char* result = path;
    bool fits = qel_dialogs::Resolve(folder, name, path, qel_dialogs::kPathSize);
    if (fits) {
        // Below the working directory: the part after it.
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
