// The name lists of the file lister and the file chooser: reading the working
// directory into a List of malloc'ed names, freeing them again, and keeping a
// bounded record of the extension. Private to the library; not installed.
#ifndef QEL_UI_DIR_NAMES_H
#define QEL_UI_DIR_NAMES_H

#include <qel/util.h>

#include <stddef.h>

namespace qel_dirnames {

// Replaces the names with a malloc'ed copy of every name of "./" that ends
// with suffix (null: every name), except "." and "..", each added at the head
// so the entry read last comes first; a name that cannot be copied or linked
// is left out. The suffix is recorded in field (size bytes), cut to size - 1
// characters, but the whole suffix is matched. suffix may be the field or one
// of the old names.
void Rescan(List* names, char* field, size_t size, const char* suffix);
// The same over the folder at path (null or "": "./"); the working directory
// is never changed. folder must not be one of the old names.
void Rescan(List* names, char* field, size_t size, const char* suffix, const char* folder);
// Frees every element of names, then deletes the nodes.
void FreeNames(List* names);

} // namespace qel_dirnames

#endif
