/*
 * Walks a linked list to a position in at most count / 2 steps.
 */
#include "lists_rows.h"

namespace qel_ui {

ListNode* NodeAt(List* list, int index)
{
    if (!list || index < 0 || index >= list->count)
        return 0;
    ListNode* node;
    if (index <= list->count / 2) {
        node = list->head;
        for (int i = 0; node && i < index; ++i)
            node = node->next;
    } else {
        node = list->tail;
        // With count 5, index 3 starts at 4 and steps back once; a broken chain gives null.
        for (int i = list->count - 1; node && i > index; --i)
            node = node->prev;
    }
    return node;
}

} // namespace qel_ui
