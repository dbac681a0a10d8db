// The directory lister: filters the entries of "./", or of a folder given by
// path, by the end of their names.
#include <qel/util.h>

#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "copy_string.h"

QEL_DirLister::QEL_DirLister(const char* suffix) : QEL_DirLister(suffix, 0)
{
}

QEL_DirLister::QEL_DirLister(const char* suffix, const char* path)
    : suffix(0), dir(0), entry(0), folder(0)
{
    this->suffix = qel_util::CopyString(suffix ? suffix : "");
    // Without the filter there is nothing sound to match against: list nothing.
    if (!this->suffix)
        return;
    if (path && path[0]) {
        folder = qel_util::CopyString(path);
        if (folder)
            dir = opendir(folder);
    } else {
        dir = opendir("./");
    }
}

QEL_DirLister::~QEL_DirLister()
{
    if (dir)
        closedir(dir);
    free(suffix);
    free(folder);
}

char* QEL_DirLister::GetNextName()
{
    if (!dir)
        return 0;
    size_t suffixLen = strlen(suffix);
    while ((entry = readdir(dir)) != 0) {
        char* name = entry->d_name;
        size_t len = strlen(name);
        if (len >= suffixLen && strcmp(name + len - suffixLen, suffix) == 0)
            return name;
    }
    return 0;
}

bool QEL_DirLister::IsFolder()
{
    if (!dir || !entry)
        return false;
#ifdef DT_DIR
    // The stream often knows; links and unknown types are asked of the file system.
    if (entry->d_type == DT_DIR)
        return true;
    if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK)
        return false;
#endif
    const char* name = entry->d_name;
    size_t base = folder ? strlen(folder) : 0;
    size_t len = strlen(name);
    char* path = (char*)malloc(base + 1 + len + 1);
    if (!path)
        return false;
    if (base) {
        memcpy(path, folder, base);
        path[base] = '/';
        memcpy(path + base + 1, name, len + 1);
    } else {
        memcpy(path, name, len + 1);
    }
    struct stat st;
    bool isFolder = stat(path, &st) == 0 && S_ISDIR(st.st_mode);
    free(path);
    return isFolder;
}
