// Text keeps off the frames: in every shipped theme and font, at 16 and 32
// bits, at least 2 blank pixels lie between any text and a frame, a scroll
// bar or another row's text in the text box, the open drop-down's rows and
// the browsing dialog's folder line; a text box shows whole lines only.
// The text's pixels are those a drawing with the text has and the same
// drawing without it lacks; everything else the drawing without text shows
// on the widget (frames, the scroll bar, the selected row's bevel) is a mark
// the text must keep off.
#include "support/qeltest.h"

#include <qel/dialogs.h>
#include <qel/sprite.h>
#include <qel/ui.h>

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

const int kGap = 2;  // blank pixels asked for between text and anything else

struct Px {
    int x, y;
};

Uint32 Get(SDL_Surface* s, int x, int y)
{
    const Uint8* p = (const Uint8*)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
    return s->format->BytesPerPixel == 2 ? *(const Uint16*)p : *(const Uint32*)p;
}

// What one drawing shows in rectangle r: the text's pixels (with less
// without) in the text's area sorted into rows by `rowOf`, and the marks
// (pixels of either drawing that differ from `bare` and are no text, such as
// a scroll bar whose thumb only the text gives).
struct Seen {
    std::vector<std::vector<Px> > rows;
    std::vector<Px> marks;
};

template <class RowOf>
Seen Compare(SDL_Surface* with, SDL_Surface* without, const SDL_Rect& r, const SDL_Rect& area,
             Uint32 bare, RowOf rowOf)
{
    Seen seen;
    SDL_LockSurface(with);
    SDL_LockSurface(without);
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Px p = {x, y};
            const bool inArea =
                x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
            if (inArea && Get(with, x, y) != Get(without, x, y)) {
                const size_t row = (size_t)rowOf(y);
                if (seen.rows.size() <= row)
                    seen.rows.resize(row + 1);
                seen.rows[row].push_back(p);
            } else if (Get(without, x, y) != bare || Get(with, x, y) != bare) {
                seen.marks.push_back(p);
            }
        }
    SDL_UnlockSurface(without);
    SDL_UnlockSurface(with);
    return seen;
}

// Blank pixels between two pixels along the farther axis.
int Blank(const Px& a, const Px& b)
{
    const int dx = abs(a.x - b.x), dy = abs(a.y - b.y);
    return (dx > dy ? dx : dy) - 1;
}

// The fewest blank pixels between any text and a mark or another row's
// text, with the pair that has them; -1 without text.
int Closest(const Seen& seen, std::string* where)
{
    int best = -1;
    size_t count = 0;
    for (size_t i = 0; i < seen.rows.size(); ++i) {
        count += seen.rows[i].size();
        for (const Px& t : seen.rows[i]) {
            for (const Px& m : seen.marks)
                if (best < 0 || Blank(t, m) < best) {
                    best = Blank(t, m);
                    *where = "text " + std::to_string(t.x) + "," + std::to_string(t.y) +
                             " and mark " + std::to_string(m.x) + "," + std::to_string(m.y);
                }
            for (size_t j = i + 1; j < seen.rows.size(); ++j)
                for (const Px& o : seen.rows[j])
                    if (best < 0 || Blank(t, o) < best) {
                        best = Blank(t, o);
                        *where = "rows " + std::to_string(i) + " and " + std::to_string(j) +
                                 " at " + std::to_string(t.x) + "," + std::to_string(t.y);
                    }
        }
    }
    return count ? best : -1;
}

// The tallest glyph's height.
int FontHeight(const QEL_Sprite& f)
{
    int h = 1;
    for (Uint32 i = 0; i < f.count; ++i)
        if (f.frames[i].surface && f.frames[i].surface->h > h)
            h = f.frames[i].surface->h;
    return h;
}

struct Look {
    const char* theme;
    const char* font;
    int bits;
};

std::vector<Look> Looks()
{
    std::vector<Look> looks;
    for (const char* theme : {"default.theme", "light.theme", "dark.theme"})
        for (const char* font : {"font.spr", "font-small.spr"})
            for (int bits : {16, 32})
                looks.push_back({theme, font, bits});
    return looks;
}

class TextPadding : public ::testing::TestWithParam<Look> {
protected:
    TextPadding()
    {
        const Look& l = GetParam();
        const bool deep = l.bits == 32;
        a = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, l.bits, deep ? 0xFF0000 : 0xF800,
                                 deep ? 0xFF00 : 0x07E0, deep ? 0xFF : 0x001F, 0);
        b = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, l.bits, a->format->Rmask,
                                 a->format->Gmask, a->format->Bmask, 0);
        loaded = theme.Load((std::string(QEL_ASSET_DIR) + "/" + l.theme).c_str(), a) &&
                 font.Load((std::string(QEL_ASSET_DIR) + "/" + l.font).c_str(), a->format);
        background = SDL_MapRGB(a->format, 90, 100, 110);
    }
    ~TextPadding()
    {
        font.FreeFrames();
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
    void Clear()
    {
        SDL_FillRect(a, 0, background);
        SDL_FillRect(b, 0, background);
    }
    void Expect(const Seen& seen, const char* what)
    {
        std::string where;
        const int blank = Closest(seen, &where);
        EXPECT_GE(blank, kGap) << what << ": " << where;
    }
    SDL_Surface* a = 0;
    SDL_Surface* b = 0;
    CUITheme theme;
    QEL_Sprite font;
    bool loaded = false;
    Uint32 background = 0;
};

TEST_P(TextPadding, TextBoxKeepsOffItsFrameItsBarAndItsOtherLinesAndCutsNoLine)
{
    ASSERT_TRUE(loaded);
    // Lines that fill the width, with glyphs that reach the cells' edges,
    // and one line more than fits; heights from a whole number of lines to
    // most of one more.
    const char* text = "Wg|_|Tj{}\n[Q]jgyp\n_MW_|\nbdfhkl\n|g|g|g\nlast";
    const int lh = FontHeight(font);
    for (int extra = 0; extra < lh + 2; extra += 3) {
        SCOPED_TRACE(extra);
        const int h = 2 * (lh + 2) + 4 + extra;
        Clear();
        CUITextBox with(20, 30, 150, h, &theme, &font, text, false, 12);
        CUITextBox without(20, 30, 150, h, &theme, &font, "", false, 12);
        with.SendMessage(MSG_DRAW, 0, 0, a);
        without.SendMessage(MSG_DRAW, 0, 0, b);
        const SDL_Rect r = {18, 28, 154, (Uint16)(h + 4)};
        const Uint32 face = Get(b, 20 + 40, 30 + h / 2);
        const int top = 30 + 3, pitch = with.lineHeight;
        const SDL_Rect area = {20, 30, 150 - 12, (Uint16)h};
        Seen seen = Compare(a, b, r, area, face, [&](int y) { return y < top ? 0 : (y - top) / pitch; });
        Expect(seen, "text box");
        // Whole lines only: as many rows of text as lines fit, no more.
        EXPECT_EQ((size_t)with.GetNbVisibleLines(), seen.rows.size());
    }
}

TEST_P(TextPadding, OpenDropDownRowsKeepOffTheirFramesTheBarAndEachOther)
{
    ASSERT_TRUE(loaded);
    const int lh = FontHeight(font);
    const char* names[] = {"Wg|_|Tj", "[Q]jgyp", "_MW_|||", "bdfhklq", "|g|g|g|", "fruit"};
    const char* blanks[] = {"", "", "", "", "", ""};
    List shown, empty;
    for (int i = 5; i >= 0; --i) {
        shown.AddElement((void*)names[i]);
        empty.AddElement((void*)blanks[i]);
    }
    // Boxes as tall as the font and taller, with the list scrolled or not.
    for (int h : {lh + 2, lh + 6, lh + 12}) {
        SCOPED_TRACE(h);
        Clear();
        CUIDropDownList with(20, 10, 90, h, &theme, &font, &shown, 4, 12);
        CUIDropDownList without(20, 10, 90, h, &theme, &font, &empty, 4, 12);
        with.SetSelected(1);
        without.SetSelected(1);
        with.SendMessage(MSG_DRAW, 0, 0, a);
        without.SendMessage(MSG_DRAW, 0, 0, b);
        // Return opens the list, as a user does.
        EXPECT_TRUE(with.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, a));
        EXPECT_TRUE(without.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, b));
        ASSERT_TRUE(with.IsOpen() && without.IsOpen());
        const CUIStringList* l = with.popup;
        const SDL_Rect r = {(Sint16)l->x, (Sint16)l->y, (Uint16)l->w, (Uint16)l->h};
        // The face of a row that is not selected, past its text.
        const Uint32 face = Get(b, l->x + l->w - 4, l->y + 1 + l->elHeight / 2);
        const int top = l->y + 1, pitch = l->elHeight;
        Seen seen =
            Compare(a, b, r, r, face, [&](int y) { return y < top ? 0 : (y - top) / pitch; });
        Expect(seen, "open drop-down");
        EXPECT_EQ(4u, seen.rows.size());
        with.SendMessage(MSG_KEY_DOWN, SDLK_ESCAPE, 0, a);
        without.SendMessage(MSG_KEY_DOWN, SDLK_ESCAPE, 0, b);
    }
}

TEST_P(TextPadding, BrowsingDialogsFolderLineKeepsOffTheFrames)
{
    ASSERT_TRUE(loaded);
    QEL_FileDialogOptions o;
    o.browseFolders = true;
    Clear();
    CUISDBOpenFile with(10, 10, 300, 220, &theme, &font, "Open", "Open", "Cancel");
    CUISDBOpenFile without(10, 10, 300, 220, &theme, &font, "Open", "Open", "Cancel");
    with.SetOptions(&o);
    without.SetOptions(&o);
    // The same rows in both, from the root; then the folder line alone
    // differs: a path with glyphs that reach their cells' edges, or none.
    for (CUISDBOpenFile* box : {&with, &without}) {
        free(box->folder);
        box->folder = strdup("/");
        box->ScanDir("");
        free(box->folder);
        box->folder = strdup(box == &with ? "/Wg|_j/[Q]/gyp_/folder" : "");
    }
    with.FullDraw(a);
    without.FullDraw(b);
    const SDL_Rect r = {10, 10, 300, 220};
    const Uint32 face = Get(b, 12, 10 + DIALOG_LIST_TOP + 2);
    Seen seen = Compare(a, b, r, r, face, [](int) { return 0; });
    Expect(seen, "folder line");
    ASSERT_EQ(1u, seen.rows.size());
}

std::string LookName(const ::testing::TestParamInfo<Look>& info)
{
    std::string n = std::string(info.param.theme) + "_" + info.param.font + "_" +
                    std::to_string(info.param.bits);
    for (char& c : n)
        if (!isalnum((unsigned char)c))
            c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TextPadding, ::testing::ValuesIn(Looks()), LookName);

} // namespace
