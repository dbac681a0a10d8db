// The name lists of the file lister and the file chooser: reading the working
// directory (or a folder) into a List of malloc'ed names, freeing them again,
// and keeping a bounded record of the extension. Both widgets' Scan,
// DeleteListContent and destructor are these steps and a new element count.
// Private to the library; not installed.
#ifndef QEL_UI_DIR_NAMES_H
#define QEL_UI_DIR_NAMES_H

#include <qel/util.h>

#include <stddef.h>

namespace qel_dirnames {

// Replaces the names with a malloc'ed copy of every name of the folder at
// path (null or "": "./"; the working directory is never changed) that ends
// with suffix (null: every name), except "." and "..", each added at the
// head so the entry read last comes first; a name that cannot be copied or
// linked is left out, and a folder that cannot be read lists nothing. The
// suffix is recorded in field (size bytes), cut to size - 1 characters, but
// the whole suffix is matched: a cut one would list names that do not end
// with it. suffix may be the field or one of the old names; folder must not
// be one of the old names. Returns the number of names listed.
int Rescan(List* names, char* field, size_t size, const char* suffix, const char* folder);
// Frees every element of names, then deletes the nodes, so that no pointer
// to freed memory stays behind and the count is 0.
void FreeNames(List* names);

} // namespace qel_dirnames

#endif
