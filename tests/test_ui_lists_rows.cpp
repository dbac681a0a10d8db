// The rows of the string list and the file lister, which walk the List's
// nodes, against a list that draws each row with List::GetElementN as the
// generic list's DisplayListElement contract has it: the same pixels at the
// top, in the middle and at the end of the List, after the caller changed
// the List between two draws, through its operations or on its nodes.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

const int kX = 10, kY = 20, kW = 120, kH = 100, kRowH = 12, kStrip = 16;

// Row i shows GetElementN(i) of its List: one search from the head per row.
class SearchingList final : public CUIGenericList {
public:
    SearchingList(int nbEl, CUITheme* theme, List* strings, QEL_Sprite* font)
        : CUIGenericList(kX, kY, kW, kH, theme, nbEl, kRowH, kStrip), strings_(strings),
          font_(font)
    {
    }
    void DisplayListElement(int index, int x_, int y_, SDL_Surface* s) override
    {
        if (index < strings_->GetNbElement())
            QEL_DisplayText(s, font_, x_, y_, (const char*)strings_->GetElementN(index));
    }

private:
    List* strings_;
    QEL_Sprite* font_;
};

// Names "n<k>" kept alive, and in place, for the whole test.
struct Names {
    std::deque<std::string> text;
    const char* operator()(int k)
    {
        while ((int)text.size() <= k)
            text.push_back("n" + std::to_string(text.size()));
        return text[k].c_str();
    }
};

// A change made by the caller to the List between two draws.
struct Edit {
    const char* name;
    std::function<void(List&, Names&)> apply;
};

// The node at position k, walked to by hand.
ListNode* Node(List& l, int k)
{
    ListNode* n = l.head;
    while (k-- > 0)
        n = n->next;
    return n;
}

std::vector<Edit> Edits()
{
    return {
        {"nothing", [](List&, Names&) {}},
        {"an element replaced in a node",
         [](List& l, Names& n) { Node(l, l.count - 3)->element = (void*)n(900); }},
        {"added at the head", [](List& l, Names& n) { l.AddElement((void*)n(901)); }},
        {"deleted near the end",
         [](List& l, Names&) { l.DeleteElement(Node(l, l.count - 2)->element); }},
        {"deleted at the head, then added",
         [](List& l, Names& n) {
             l.DeleteElement(l.head->element);
             l.DeleteElement(Node(l, 40)->element);
             l.AddElement((void*)n(902));
             l.AddElement((void*)n(903));
         }},
        {"a node unlinked by hand",
         [](List& l, Names&) {
             ListNode* m = Node(l, 30);
             m->prev->next = m->next;
             m->next->prev = m->prev;
             --l.count;
             delete m;
         }},
        {"a node linked in by hand before the tail",
         [](List& l, Names& n) {
             ListNode* m = new ListNode;
             m->element = (void*)n(904);
             m->next = l.tail;
             m->prev = l.tail->prev;
             l.tail->prev->next = m;
             l.tail->prev = m;
             ++l.count;
         }},
        {"reversed", [](List& l, Names&) { l.Duplicate(&l); }},
        {"cleared and refilled shorter",
         [](List& l, Names& n) {
             l.Clear();
             for (int k = 0; k < 20; ++k)
                 l.AddElement((void*)n(950 + k));
         }},
    };
}

// Draws both lists over the same background with their window at `base`
// and the selection on it, and counts the pixels that differ.
int Compare(CUIGenericList& ours, SearchingList& ref, int base, SDL_Surface* a, SDL_Surface* b)
{
    CUIGenericList* lists[2] = {&ours, &ref};
    SDL_Surface* targets[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        lists[i]->scrollBar->SetBaseVal(base);
        lists[i]->scrollBar->SetVal(base + 1);
        lists[i]->SendMessage(MSG_UPDATE, 0, 0, targets[i]);
    }
    return CountDiffs(a, b);
}

// A list widget under test, the List its rows show, and how to destroy it.
struct Made {
    CUIGenericList* list;
    List* strings;
    std::function<void()> destroy;
};

void CheckEdits(const std::function<Made(CUITheme*, QEL_Sprite*)>& make)
{
    for (const Edit& e : Edits()) {
        SCOPED_TRACE(e.name);
        auto a = MakeSurface(Fmt::XRGB32, 160, 140), b = MakeSurface(Fmt::XRGB32, 160, 140);
        FillRaw(a.get(), 30, 60, 90);
        FillRaw(b.get(), 30, 60, 90);
        TestFont font(a.get(), 4, 8, CodeGlyph);
        CUITheme theme = TestTheme();
        Names names;
        Made made = make(&theme, &font.sprite);
        CUIGenericList* ours = made.list;
        List* strings = made.strings;
        for (int k = 99; k >= 0; --k)
            strings->AddElement((void*)names(k));
        ours->ResetNbEl(strings->GetNbElement());
        SearchingList ref(strings->GetNbElement(), &theme, strings, &font.sprite);
        ours->SendMessage(MSG_DRAW, 0, 0, a.get());
        ref.SendMessage(MSG_DRAW, 0, 0, b.get());
        ASSERT_EQ(0, Compare(*ours, ref, 92, a.get(), b.get())) << "before the edit";

        e.apply(*strings, names);
        const int n = strings->GetNbElement();
        // The count the widgets hold may now be stale: the rows the List no
        // longer has draw nothing in either.
        for (int base : {0, 1, n / 2, n - 9, n - 8})
            EXPECT_EQ(0, Compare(*ours, ref, base, a.get(), b.get())) << "top row " << base;
        ours->ResetNbEl(n);
        ref.ResetNbEl(n);
        ours->SendMessage(MSG_DRAW, 0, 0, a.get());
        ref.SendMessage(MSG_DRAW, 0, 0, b.get());
        for (int base : {0, 1, n / 2, n - 9, n - 8})
            EXPECT_EQ(0, Compare(*ours, ref, base, a.get(), b.get())) << "recounted, top row " << base;
        // Clicks and keys draw through the same rows.
        ours->SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, a.get());
        ref.SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, b.get());
        EXPECT_EQ(0, CountDiffs(a.get(), b.get())) << "after Down";
        made.destroy();
    }
}

TEST(UiListRows, StringListRowsFollowTheList)
{
    CheckEdits([](CUITheme* theme, QEL_Sprite* font) {
        CUIStringList* l = new CUIStringList(kX, kY, kW, kH, theme, 0, kRowH, kStrip);
        List* strings = new List;
        l->SetFont(font);
        l->SetStringList(strings);
        return Made{l, strings, [l, strings] {
                        delete l;
                        delete strings;
                    }};
    });
}

TEST(UiListRows, FileListerRowsFollowItsNames)
{
    // The names are the test's, not malloc'ed: the lister is emptied first.
    CheckEdits([](CUITheme* theme, QEL_Sprite* font) {
        CUIFileLister* l = new CUIFileLister(kX, kY, kW, kH, theme, kRowH, kStrip, font);
        return Made{l, &l->names, [l] {
                        l->names.Clear();
                        delete l;
                    }};
    });
}

} // namespace
