// The directory lister: filters the entries of "./" by the end of their names.
#include <qel/util.h>

#include <stdlib.h>
#include <string.h>

QEL_DirLister::QEL_DirLister(const char* suffix) : suffix(0), dir(0), entry(0)
{
    if (!suffix)
        suffix = "";
    size_t len = strlen(suffix);
    this->suffix = (char*)malloc(len + 1);
    // Without the filter there is nothing sound to match against: list nothing.
    if (!this->suffix)
        return;
    memcpy(this->suffix, suffix, len + 1);
    dir = opendir("./");
}

QEL_DirLister::~QEL_DirLister()
{
    if (dir)
        closedir(dir);
    free(suffix);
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
