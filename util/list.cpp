// The pointer list: a doubly linked chain of nodes, newest element first.
#include <qel/util.h>

#include <new>

// Stores caller-owned pointers in nodes that are allocated and freed here; the elements themselves
// are never dereferenced or freed. New nodes go in at the head, and walks run from there to the
// tail. head, tail and count must change together: an empty list has both ends null and count 0.
List::List() : head(0), tail(0), count(0) {}

List::~List()
{
    Clear();
}

void List::AddElement(void* element)
{
    // When memory runs out the list stays as it was and the caller gets no sign of it.
    ListNode* node = new (std::nothrow) ListNode;
    if (!node)
        return;
    node->element = element;
    node->prev = 0;
    node->next = head;
    if (head)
        head->prev = node;
    else
        tail = node;
    head = node;
    ++count;
}

// Removes the newest match only; older duplicates of the pointer stay.
void List::DeleteElement(void* element)
{
    for (ListNode* node = head; node; node = node->next) {
        if (node->element != element)
            continue;
        if (node->prev)
            node->prev->next = node->next;
        else
            head = node->next;
        if (node->next)
            node->next->prev = node->prev;
        else
            tail = node->prev;
        delete node;
        --count;
        return;
    }
}

bool List::IsElementInList(void* element)
{
    for (ListNode* node = head; node; node = node->next)
        if (node->element == element)
            return true;
    return false;
}

void List::Duplicate(List* target)
{
    if (!target)
        return;
    if (target == this) {
        // Clearing the target first would lose every element: reverse the
        // chain in place instead, which is what a copy into it would give.
        for (ListNode* node = head; node; node = node->prev) {
            // After the swap the old next sits in prev, so the loop advances through prev.
            ListNode* next = node->next;
            node->next = node->prev;
            node->prev = next;
        }
        ListNode* oldHead = head;
        head = tail;
        tail = oldHead;
        return;
    }
    // Adding at the head reverses the order: A, B, C arrives as C, B, A.
    target->Clear();
    for (ListNode* node = head; node; node = node->next)
        target->AddElement(node->element);
}

void List::Clear()
{
    ListNode* node = head;
    while (node) {
        ListNode* next = node->next;
        delete node;
        node = next;
    }
    head = 0;
    tail = 0;
    count = 0;
}

// An n past the end gives the last element; a negative n or an empty list gives null.
void* List::GetElementN(int n)
{
    void* element = 0;
    int i = 0;
    for (ListNode* node = head; node && i <= n; node = node->next, ++i)
        element = node->element;
    return element;
}
