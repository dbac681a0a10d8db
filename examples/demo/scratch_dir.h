// A fresh temporary directory holding a few small files, made the current
// directory while a program lists it: the demo's tour and the guide's
// pictures list a directory whose names they know.
#ifndef QEL_DEMO_SCRATCH_DIR_H
#define QEL_DEMO_SCRATCH_DIR_H

#include <string>

// Creates $TMPDIR/WHO-XXXXXX (/tmp without TMPDIR) with one small file per
// name of files[0 .. count - 1], and makes it the current directory; its
// name goes to *dir. False, with a message starting "WHO: " on stderr, when
// that fails.
bool DemoEnterScratchDirectory(const char* who, const char* const* files, int count,
                               std::string* dir);
// Goes back to `back`, then removes the files and the directory.
void DemoLeaveScratchDirectory(const std::string& dir, const char* const* files, int count,
                               const std::string& back);

#endif
