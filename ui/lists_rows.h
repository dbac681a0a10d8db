// Private to the library: reaching the nodes of a List for the rows of the
// list widgets without a search from the head per row.
#ifndef QEL_UI_ROWS_H
#define QEL_UI_ROWS_H

#include <qel/util.h>

namespace qel_ui {

// The node at position index (0 at the head), walked to from whichever end
// of the list is nearer; null for a position outside 0 .. count - 1. Its
// element is List::GetElementN(index) for every list that keeps the List
// invariants (count nodes, linked both ways, head and tail at the ends),
// however it came to be so: nothing is remembered between calls.
ListNode* NodeAt(List* list, int index);

} // namespace qel_ui

#endif
