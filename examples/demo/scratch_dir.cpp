// Temporary directories of known files for the demo's tour and the guide's pictures.
#include "scratch_dir.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <vector>

bool DemoEnterScratchDirectory(const char* who, const char* const* files, int count,
                               std::string* dir)
{
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + who + "-XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable, NUL-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(&name[0]) || chdir(&name[0]) != 0) {
        fprintf(stderr, "%s: cannot make a temporary directory %s: %s\n", who, pattern.c_str(),
                strerror(errno));
        return false;
    }
    *dir = &name[0];
    // The names are relative and land in the new directory only because chdir came first. If one
    // fails, *dir is already set and the process stays in that directory.
    for (int i = 0; i < count; ++i) {
        FILE* f = fopen(files[i], "w");
        if (!f) {
            fprintf(stderr, "%s: cannot write %s/%s\n", who, dir->c_str(), files[i]);
            return false;
        }
        fprintf(f, "qel demo file %s\n", files[i]);
        fclose(f);
    }
    return true;
}

void DemoLeaveScratchDirectory(const std::string& dir, const char* const* files, int count,
                               const std::string& back)
{
    // Without a way back, nothing is removed.
    if (chdir(back.c_str()) != 0)
        return;
    // The current directory is now `back`, so each name needs its directory in front.
    for (int i = 0; i < count; ++i)
        unlink((dir + "/" + files[i]).c_str());
    // rmdir removes only an empty directory: a file missing from the list keeps it.
    rmdir(dir.c_str());
}
