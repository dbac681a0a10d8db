// The pointer list: newest-first order, indexed access past the end, deletion
// of the first match, duplication, and random operation sequences checked
// against a standard container.
#include <qel/util.h>

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <stdlib.h>
#include <string.h>
#include <type_traits>
#include <vector>

namespace {

// Stable, distinct addresses to store.
int slots[8];
void* P(int i) { return &slots[i]; }

// Checks every invariant of the chain and returns its elements head first.
std::vector<void*> Walk(List& l)
{
    std::vector<void*> forward;
    // Trails one node behind n: it starts null, so the head must have a null prev, and it ends as
    // the node that tail has to name.
    ListNode* last = 0;
    for (ListNode* n = l.head; n; n = n->next) {
        EXPECT_EQ(last, n->prev) << "prev link at position " << forward.size();
        forward.push_back(n->element);
        last = n;
        // A cycle in the next links would loop without end while the vector grows; the cap turns
        // that into a reported failure.
        if (forward.size() > 100000) {
            ADD_FAILURE() << "chain does not end";
            break;
        }
    }
    EXPECT_EQ(last, l.tail) << "tail is not the last node";
    EXPECT_EQ(l.head == 0, l.tail == 0);
    EXPECT_EQ((int)forward.size(), l.count);
    EXPECT_EQ(l.count, l.GetNbElement());
    EXPECT_EQ(forward.empty(), l.IsEmpty());
    EXPECT_EQ(l.head, l.GetHead());

    std::vector<void*> backward;
    // Inserting at the front turns the tail-first walk into head-first order for the comparison.
    // The size bound stops a cycle in the prev links after one element too many, which is enough
    // to make the vectors differ.
    for (ListNode* n = l.tail; n && backward.size() <= forward.size(); n = n->prev)
        backward.insert(backward.begin(), n->element);
    EXPECT_EQ(forward, backward) << "prev chain differs from next chain";
    return forward;
}

// Inside EXPECT_EQ a bare braced list would be split at its commas by the preprocessor; the
// parentheses of this call protect them.
std::vector<void*> Elements(std::initializer_list<void*> e) { return e; }

TEST(UtilList, NewListIsEmpty)
{
    List l;
    EXPECT_EQ(nullptr, l.GetHead());
    EXPECT_EQ(nullptr, l.tail);
    EXPECT_EQ(0, l.GetNbElement());
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_FALSE(l.IsElementInList(P(0)));
    EXPECT_FALSE(l.IsElementInList(nullptr));
    l.DeleteElement(P(0));
    l.DeleteElement(nullptr);
    EXPECT_TRUE(Walk(l).empty());
}

TEST(UtilList, NewestFirstAndIndexPastTheEndGivesTail)
{
    List l;
    void *a = P(0), *b = P(1), *c = P(2);
    l.AddElement(a);
    l.AddElement(b);
    l.AddElement(c);
    EXPECT_EQ(Elements({c, b, a}), Walk(l));

    // Indices count from the head, so with three nodes 2 is the last real position; 3, 100 and the
    // largest int all stop at the tail and give a.
    const struct {
        int n;
        void* want;
    } cases[] = {{0, c}, {1, b}, {2, a}, {3, a}, {100, a}, {2147483647, a}};
    for (const auto& t : cases)
        EXPECT_EQ(t.want, l.GetElementN(t.n)) << "n = " << t.n;

    ASSERT_NE(nullptr, l.GetHead());
    EXPECT_EQ(c, l.GetHead()->element);
    ASSERT_NE(nullptr, l.GetHead()->next);
    EXPECT_EQ(b, l.GetHead()->next->element);
    EXPECT_EQ(a, l.tail->element);
}

TEST(UtilList, NegativeIndexAndEmptyListGiveNull)
{
    List l;
    EXPECT_EQ(nullptr, l.GetElementN(0));
    EXPECT_EQ(nullptr, l.GetElementN(5));
    EXPECT_EQ(nullptr, l.GetElementN(-1));
    l.AddElement(P(0));
    EXPECT_EQ(nullptr, l.GetElementN(-1));
    EXPECT_EQ(nullptr, l.GetElementN(-2147483647 - 1));
    EXPECT_EQ(P(0), l.GetElementN(0));
}

TEST(UtilList, SamePointerTwiceDeletesTheNewerNode)
{
    List l;
    l.AddElement(P(0));  // older P
    l.AddElement(P(1));
    l.AddElement(P(0));  // newer P, at the head
    EXPECT_EQ(3, l.GetNbElement());
    // Walk reports elements, and both nodes hold the same pointer; the saved node address shows
    // that the surviving node is the original one.
    ListNode* olderP = l.tail;
    l.DeleteElement(P(0));
    EXPECT_EQ(Elements({P(1), P(0)}), Walk(l));
    EXPECT_EQ(olderP, l.tail) << "the older node must be the one kept";
    EXPECT_TRUE(l.IsElementInList(P(0)));
    l.DeleteElement(P(0));
    EXPECT_FALSE(l.IsElementInList(P(0)));
    EXPECT_EQ(Elements({P(1)}), Walk(l));
}

TEST(UtilList, NullIsStoredLikeAnyPointer)
{
    List l;
    l.AddElement(P(0));
    l.AddElement(nullptr);
    EXPECT_TRUE(l.IsElementInList(nullptr));
    // This null is the stored element at the head. An empty list or a negative index also gives
    // null, so the result of GetElementN alone cannot tell these cases apart.
    EXPECT_EQ(nullptr, l.GetElementN(0));
    l.DeleteElement(nullptr);
    EXPECT_FALSE(l.IsElementInList(nullptr));
    EXPECT_EQ(Elements({P(0)}), Walk(l));
}

TEST(UtilList, DeletingOnlyElementEmptiesTheList)
{
    List l;
    l.AddElement(P(0));
    l.DeleteElement(P(0));
    EXPECT_EQ(nullptr, l.head);
    EXPECT_EQ(nullptr, l.tail);
    EXPECT_EQ(0, l.count);
    EXPECT_TRUE(l.IsEmpty());
    // The list stays usable.
    l.AddElement(P(1));
    EXPECT_EQ(Elements({P(1)}), Walk(l));
}

TEST(UtilList, DeletingFirstMiddleLastKeepsBothDirections)
{
    const struct {
        const char* what;
        int victim;  // slot index; the list holds 4, 3, 2, 1, 0 head first
        std::vector<int> left;
    } cases[] = {
        {"first", 4, {3, 2, 1, 0}},
        {"middle", 2, {4, 3, 1, 0}},
        {"last", 0, {4, 3, 2, 1}},
        {"absent", 7, {4, 3, 2, 1, 0}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        List l;
        for (int i = 0; i < 5; ++i)
            l.AddElement(P(i));
        l.DeleteElement(P(t.victim));
        std::vector<void*> want;
        for (int i : t.left)
            want.push_back(P(i));
        EXPECT_EQ(want, Walk(l));
        // Deleting slot 0 removes the tail, so tail must step back to the node of slot 1; in the
        // other rows it stays at slot 0.
        EXPECT_EQ(P(t.left.back()), l.tail->element);
    }
}

TEST(UtilList, DuplicateClearsTargetAndReverses)
{
    int x = 42;
    List src, target;
    src.AddElement(P(0));  // A
    src.AddElement(P(1));  // B
    src.AddElement(P(2));  // C: src is C, B, A
    target.AddElement(&x);
    src.Duplicate(&target);
    EXPECT_EQ(Elements({P(0), P(1), P(2)}), Walk(target));
    EXPECT_FALSE(target.IsElementInList(&x));
    EXPECT_EQ(42, x);
    EXPECT_EQ(Elements({P(2), P(1), P(0)}), Walk(src)) << "source must be unchanged";

    // Separate nodes: changing the copy leaves the source alone.
    target.DeleteElement(P(1));
    EXPECT_EQ(Elements({P(2), P(1), P(0)}), Walk(src));

    List empty;
    // target still holds two elements here, so an empty source must clear it rather than return
    // early.
    empty.Duplicate(&target);
    EXPECT_TRUE(Walk(target).empty());
}

TEST(UtilList, DuplicateIntoItselfReversesInPlace)
{
    // If the target were cleared before the source had been read, the sizes 1, 2 and 5 would end
    // up empty.
    const int sizes[] = {0, 1, 2, 5};
    for (int size : sizes) {
        SCOPED_TRACE(size);
        List l;
        std::vector<void*> want;
        for (int i = 0; i < size; ++i) {
            l.AddElement(P(i));
            want.push_back(P(i));  // reversed order of the list: oldest first
        }
        l.Duplicate(&l);
        EXPECT_EQ(want, Walk(l));
    }
}

TEST(UtilList, DuplicateIntoNullDoesNothing)
{
    List l;
    l.AddElement(P(0));
    l.Duplicate(nullptr);
    EXPECT_EQ(Elements({P(0)}), Walk(l));
}

TEST(UtilList, ClearAndDestructionLeaveElementsAlone)
{
    // The typical owner: malloc'ed names freed by walking the nodes.
    char* shared = (char*)malloc(6);
    memcpy(shared, "hello", 6);
    List owner;
    {
        // Both lists point at one allocation. If Clear or the destructor of other freed elements,
        // the string read through owner below would already be gone.
        List other;
        other.AddElement(shared);
        owner.AddElement(shared);
        other.Clear();
        EXPECT_TRUE(Walk(other).empty());
        other.AddElement(shared);
    }  // destroyed with a node still in it
    EXPECT_STREQ("hello", (char*)owner.GetElementN(0));
    // free releases the element and not the node, so n->next can still be read afterwards; the
    // nodes go in the Clear that follows.
    for (ListNode* n = owner.GetHead(); n; n = n->next)
        free(n->element);
    owner.Clear();
    EXPECT_TRUE(Walk(owner).empty());
}

// Copies go through Duplicate, which builds separate nodes, and Walk has to take its list by
// reference.
static_assert(!std::is_copy_constructible<List>::value, "a copy would share nodes");
static_assert(!std::is_copy_assignable<List>::value, "a copy would share nodes");

// Random sequences of every operation, compared step by step with a deque
// that holds the same elements head first.
class UtilListRandom : public ::testing::TestWithParam<unsigned> {};

// model mirrors l and copyModel mirrors copy. Each step draws one operation, applies it to both
// sides and walks l in full, so a broken link in l shows up at the step that caused it.
TEST_P(UtilListRandom, MatchesStandardContainer)
{
    // The standard fixes the output of mt19937 for a given seed, and plain remainders avoid the
    // library-dependent distributions, so a failing seed can be replayed.
    std::mt19937 rng(GetParam());
    // A small pool (null included) so duplicates and absent deletes are common.
    auto pick = [&]() -> void* {
        int i = (int)(rng() % 6);
        return i == 5 ? nullptr : P(i);
    };
    List l, copy;
    std::deque<void*> model, copyModel;
    for (int step = 0; step < 2000; ++step) {
        SCOPED_TRACE(step);
        int op = (int)(rng() % 100);
        if (op < 40) {
            void* e = pick();
            l.AddElement(e);
            model.push_front(e);
        } else if (op < 70) {
            void* e = pick();
            l.DeleteElement(e);
            // Searching from the front and stopping at the first match removes the newest
            // duplicate, as the list does; the break is also needed because erase invalidates the
            // iterator.
            for (auto it = model.begin(); it != model.end(); ++it) {
                if (*it == e) {
                    model.erase(it);
                    break;
                }
            }
        } else if (op < 80) {
            void* e = pick();
            bool in = false;
            for (void* m : model)
                in = in || m == e;
            EXPECT_EQ(in, l.IsElementInList(e));
        } else if (op < 92) {
            // n runs from -1 to 10, so negative, valid and past-the-end indices all occur.
            int n = (int)(rng() % 12) - 1;
            void* want = nullptr;
            if (n >= 0 && !model.empty())
                want = n < (int)model.size() ? model[n] : model.back();
            EXPECT_EQ(want, l.GetElementN(n)) << "n = " << n;
        } else if (op < 95) {
            l.Duplicate(&copy);
            copyModel.assign(model.rbegin(), model.rend());
            ASSERT_EQ(std::vector<void*>(copyModel.begin(), copyModel.end()), Walk(copy));
        } else if (op < 97) {
            // copy may date from many steps back, or still be empty if it was never filled, in
            // which case l becomes empty too.
            copy.Duplicate(&l);
            model.assign(copyModel.rbegin(), copyModel.rend());
        } else if (op < 98) {
            l.Duplicate(&l);
            // A deque must not be assigned from its own iterators, so the reversal is built apart
            // and swapped in.
            std::deque<void*> reversed(model.rbegin(), model.rend());
            model.swap(reversed);
        } else {
            l.Clear();
            model.clear();
        }
        ASSERT_EQ(std::vector<void*>(model.begin(), model.end()), Walk(l));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, UtilListRandom, ::testing::Values(1u, 2u, 3u, 17u, 2024u));

} // namespace
