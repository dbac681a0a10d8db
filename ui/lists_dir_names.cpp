// Directory name lists shared by the file lister and the file chooser.
#include "lists_dir_names.h"

#include "../util/internal.h"

#include <stdlib.h>
#include <string.h>

namespace qel_dirnames {

namespace {

// Copies at most size - 1 characters of src (null: "") into dst, terminated.
void Record(char* dst, size_t size, const char* src)
{
    if (size == 0)
        return;
    if (!src)
        src = "";
    size_t n = 0;
    while (n < size - 1 && src[n])
        ++n;
    memmove(dst, src, n);
    dst[n] = 0;
}

void ReadNames(List* names, const char* suffix, const char* folder)
{
    QEL_DirLister lister(suffix, folder);
    while (char* name = lister.GetNextName()) {
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
            continue;
        char* copy = qel_util::CopyString(name);
        if (!copy)
            continue;
        const int before = names->GetNbElement();
        names->AddElement(copy);
        // The list drops an element it cannot link; the copy would be lost.
        if (names->GetNbElement() == before)
            free(copy);
    }
}

} // namespace

int Rescan(List* names, char* field, size_t size, const char* suffix, const char* folder)
{
    // Copied first: the caller may pass the field or one of the names freed below.
    char* own = qel_util::CopyString(suffix ? suffix : "");
    FreeNames(names);
    Record(field, size, own);
    // Without the copy there is no sound filter: nothing is listed.
    if (own)
        ReadNames(names, own, folder);
    free(own);
    return names->GetNbElement();
}

void FreeNames(List* names)
{
    for (ListNode* n = names->GetHead(); n; n = n->next)
        free(n->element);
    names->Clear();
}

} // namespace qel_dirnames
