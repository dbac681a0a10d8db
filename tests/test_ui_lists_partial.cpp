// Lists that redraw only what changed: after every message of long random
// scripts (keys, clicks on rows and on the strip, drags, hover, drawing) a
// list shows exactly what a list given the same messages, each followed by a
// full redraw of its rows, shows, for the string list, the file lister and a
// list drawing its rows itself, with glyphs that reach into the rows around.
#include <qel/ui.h>

#include "qeltest_ui.h"
#include "qeltest_watchdog.h"

#include <stdlib.h>
#include <string.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

const int kX = 12, kY = 10, kW = 130, kH = 101, kStrip = 16;

// A font of solid glyphs in a colour per code, glyphH tall, drawn hotY above
// the pen, so that with rows shorter than a glyph every row reaches into its
// neighbours.
struct BlockFont : SpriteFixture {
    BlockFont(SDL_Surface* like, int glyphH, int hotY) : SpriteFixture(like)
    {
        for (int code = 32; code < 127; ++code)
            Add(4, glyphH, code == 32 ? RGB{255, 0, 255} : CodeGlyph(code), 0, hotY);
    }
};

// A list of the library's base drawing its rows itself, as users write them.
class OwnRows final : public CUIGenericList {
public:
    OwnRows(CUITheme* theme, int nbEl, int rowH, QEL_Sprite* font_, List* strings_)
        : CUIGenericList(kX, kY, kW, kH, theme, nbEl, rowH, kStrip), font(font_),
          strings(strings_)
    {
    }
    void DisplayListElement(int index, int x_, int y_, SDL_Surface* s) override
    {
        QEL_DisplayText(s, font, x_, y_, (const char*)strings->GetElementN(index));
    }
    QEL_Sprite* font;
    List* strings;
};

enum Kind { STRING_LIST, FILE_LISTER, OWN_ROWS };

struct Case {
    Kind kind;
    int nbEl, rowH, glyphH, hotY;
};

// One list of a kind with its names, on a surface of its own.
struct Stage {
    Stage(Fmt f, const Case& c) : surface(MakeSurface(f, 160, 130)), theme(TestTheme())
    {
        kind = c.kind;
        FillRaw(surface.get(), 30, 60, 90);
        font.reset(new BlockFont(surface.get(), c.glyphH, c.hotY));
        for (int i = c.nbEl - 1; i >= 0; --i)
            strings.AddElement(strdup(("row " + std::to_string(i)).c_str()));
        switch (c.kind) {
        case STRING_LIST: {
            CUIStringList* l =
                new CUIStringList(kX, kY, kW, kH, &theme, c.nbEl, c.rowH, kStrip);
            l->SetFont(&font->sprite);
            l->SetStringList(&strings);
            list.reset(l);
            break;
        }
        case FILE_LISTER: {
            CUIFileLister* l =
                new CUIFileLister(kX, kY, kW, kH, &theme, c.rowH, kStrip, &font->sprite);
            for (ListNode* n = strings.tail; n; n = n->prev)
                l->names.AddElement(strdup((const char*)n->element));
            l->ResetNbEl(c.nbEl);
            list.reset(l);
            break;
        }
        case OWN_ROWS:
            list.reset(new OwnRows(&theme, c.nbEl, c.rowH, &font->sprite, &strings));
            break;
        }
    }
    ~Stage()
    {
        // Each kind is destroyed through its own class.
        CUIGenericList* l = list.release();
        if (kind == FILE_LISTER)
            delete static_cast<CUIFileLister*>(l);
        else if (kind == STRING_LIST)
            delete static_cast<CUIStringList*>(l);
        else
            delete static_cast<OwnRows*>(l);
        for (ListNode* n = strings.GetHead(); n; n = n->next)
            free(n->element);
    }

    Kind kind = STRING_LIST;
    SurfacePtr surface;
    CUITheme theme;
    std::unique_ptr<BlockFont> font;
    List strings;
    struct NoDelete {
        void operator()(CUIGenericList*) const {}
    };
    std::unique_ptr<CUIGenericList, NoDelete> list;
};

struct Message {
    int msg, p1, p2;
};

// A random message a screen would send a focused, hovered list.
Message RandomMessage(std::mt19937& rng)
{
    const int px = kX + 1 + (int)(rng() % (kW - 1));
    const int py = kY - 4 + (int)(rng() % (kH + 8));
    switch (rng() % 12) {
    case 0: case 1: case 2: return {MSG_KEY_DOWN, SDLK_DOWN, 0};
    case 3: case 4: return {MSG_KEY_DOWN, SDLK_UP, 0};
    case 5: return {MSG_MOUSE_DOWN, Pt(px, py), 1};  // a row, or the strip
    case 6: return {MSG_MOUSE_UP, Pt(px, py), 0};
    case 7: return {MSG_MOUSE_MOVE, Pt(px, py), (int)(rng() % 2)};
    case 8: return {MSG_MOUSE_ENTER, Pt(px, py), 0};
    case 9: return {MSG_MOUSE_LEAVE, Pt(px, py), 0};
    case 10: return {(rng() % 8) ? MSG_UPDATE : MSG_DRAW, 0, 0};
    default: return {rng() % 2 ? MSG_FOCUS : MSG_UNFOCUS, 0, 0};
    }
}

class ListsRedrawWhatChanged
    : public ::testing::TestWithParam<std::tuple<Fmt, Case>> {};

TEST_P(ListsRedrawWhatChanged, EveryMessageLeavesWhatAFullRedrawShows)
{
    const Fmt fmt = std::get<0>(GetParam());
    const Case c = std::get<1>(GetParam());
    Stage fast(fmt, c), full(fmt, c);
    fast.list->SendMessage(MSG_DRAW, 0, 0, fast.surface.get());
    full.list->SendMessage(MSG_DRAW, 0, 0, full.surface.get());
    full.list->SendMessage(MSG_UPDATE, 0, 0, full.surface.get());
    ASSERT_EQ(0, CountDiffs(fast.surface.get(), full.surface.get()));

    std::mt19937 rng(1234 + c.nbEl * 7 + c.rowH);
    const int steps = ScriptLength(1500);
    for (int step = 0; step < steps; ++step) {
        const Message m = RandomMessage(rng);
        SCOPED_TRACE(testing::Message() << "step " << step << " message " << m.msg << " p1 "
                                        << m.p1);
        fast.list->SendMessage(m.msg, m.p1, m.p2, fast.surface.get());
        full.list->SendMessage(m.msg, m.p1, m.p2, full.surface.get());
        // The reference puts the whole rows area back and draws every row.
        full.list->SendMessage(MSG_UPDATE, 0, 0, full.surface.get());
        ASSERT_EQ(fast.list->GetSelectedElement(), full.list->GetSelectedElement());
        ASSERT_EQ(fast.list->scrollBar->GetBaseVal(), full.list->scrollBar->GetBaseVal());
        ASSERT_EQ(0, CountDiffs(fast.surface.get(), full.surface.get()));
    }
}

const Case kCases[] = {
    {STRING_LIST, 200, 16, 8, 0},   // the usual rows
    {STRING_LIST, 40, 7, 11, 2},    // glyphs reaching two rows down and up
    {STRING_LIST, 3, 16, 8, 0},     // fewer elements than rows
    {STRING_LIST, 0, 16, 8, 0},     // empty: the highlight alone
    {FILE_LISTER, 60, 9, 12, 3},
    {OWN_ROWS, 50, 8, 10, 1},
};

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Fmt, Case>>& info)
{
    const Case& c = std::get<1>(info.param);
    static const char* const kinds[] = {"StringList", "FileLister", "OwnRows"};
    return std::string(Info(std::get<0>(info.param)).name) + "_" + kinds[c.kind] + "_" +
           std::to_string(c.nbEl) + "x" + std::to_string(c.rowH);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListsRedrawWhatChanged,
                         ::testing::Combine(::testing::ValuesIn(MainFormats()),
                                            ::testing::ValuesIn(kCases)),
                         CaseName);

} // namespace
