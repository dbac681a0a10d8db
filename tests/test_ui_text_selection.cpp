// Selection, clipboard and undo in the text edit and the text box, against a
// plain model: thousands of seeded random key presses through a screen
// (typing characters of one to three bytes, Shift with the moves, Backspace,
// Delete, Return, Ctrl+A, C, X, V, Z, Y and Ctrl+Shift+Z) and pastes of
// what another program copied (four-byte characters, line ends, tabs,
// control characters and bytes that are not UTF-8). After every key the
// widget holds the model's text, insertion point and selection, the
// clipboard the model's copy; the box, with partial display updates, shows
// exactly what a full redraw shows and updates every pixel it changed.
#include <qel/ui.h>

#include "qeltest_text.h"
#include "qeltest_ui.h"
#include "qeltest_updates.h"
#include "qeltest_watchdog.h"

#include <random>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

typedef std::vector<Uint32> Chars;

// A piece of what the clipboard may hold, as the widgets read it.
struct Piece {
    enum Kind { CHAR, NEWLINE, TAB, INVALID } kind;
    Uint32 cp;          // CHAR: the code point
    std::string bytes;  // as it lies in the clipboard
};

Piece Char(Uint32 cp)
{
    return Piece{Piece::CHAR, cp, Utf8(cp)};
}

// What another program may have copied: pieces that read the same whatever
// comes after them (each starts with a byte that no sequence continues with).
const std::vector<Piece>& ForeignPieces()
{
    static const std::vector<Piece> pieces = {
        Char('a'), Char('Z'), Char(' '), Char(0xE9), Char(0x416), Char(0x20AC), Char(0x1F600),
        Char(0x3042), Char(1), Char(0x85), Char(0xFFFE), Char(0x7F),
        Piece{Piece::NEWLINE, 0, "\n"}, Piece{Piece::NEWLINE, 0, "\r\n"},
        Piece{Piece::TAB, 0, "\t"}, Piece{Piece::INVALID, 0, "\xC3"},
        Piece{Piece::INVALID, 0, "\xFF"}, Piece{Piece::INVALID, 0, "\xE2\x82"},
        Piece{Piece::INVALID, 0, "\xC0\xAF"},  // overlong '/': two bad bytes
    };
    return pieces;
}

// The plain model: code points, the insertion point and the selection's
// other end as character indexes, whole-text snapshots for undo.
struct Model {
    Chars text;
    size_t cursor = 0, anchor = 0;
    size_t max;         // bytes
    bool box;           // a text box (lines, Return), else a text edit
    int visible = 1;    // lines of a page
    std::vector<Piece> clip;

    enum Kind { TYPE, BACK, DEL, OTHER };
    struct Step {
        Chars before, after;
        size_t cursor, anchor, afterCursor;
        Kind kind;
    };
    std::vector<Step> steps;
    size_t done = 0;
    bool open = false;

    size_t SelStart() const { return cursor < anchor ? cursor : anchor; }
    size_t SelEnd() const { return cursor < anchor ? anchor : cursor; }
    bool Sel() const { return cursor != anchor; }
    size_t Bytes() const { return Utf8(text).size(); }

    void Replace(size_t from, size_t to, const Chars& ins, Kind kind)
    {
        Chars after = text;
        after.erase(after.begin() + (long)from, after.begin() + (long)to);
        after.insert(after.begin() + (long)from, ins.begin(), ins.end());
        const size_t afterCursor = from + ins.size();
        const bool merge = open && done > 0 && done == steps.size() && kind != OTHER &&
                           steps[done - 1].kind == kind && !Sel();
        if (merge) {
            steps[done - 1].after = after;
            steps[done - 1].afterCursor = afterCursor;
        } else {
            steps.resize(done);
            if (steps.size() == 100)
                steps.erase(steps.begin());
            steps.push_back(Step{text, after, cursor, anchor, afterCursor, kind});
            done = steps.size();
        }
        open = kind != OTHER;
        text = after;
        cursor = anchor = afterCursor;
    }
    void Type(Uint32 cp, Kind kind = TYPE)
    {
        if (!Typable(cp) && cp != '\n')
            return;
        const size_t selBytes = Utf8(text, SelStart(), SelEnd()).size();
        if (Bytes() - selBytes + Utf8(cp).size() <= max)
            Replace(SelStart(), SelEnd(), Chars{cp}, kind);
    }
    void MoveTo(size_t to, bool extend)
    {
        cursor = to > text.size() ? text.size() : to;
        if (!extend)
            anchor = cursor;
        open = false;
    }
    // Lines between '\n's: the start of line i and its length.
    std::vector<std::pair<size_t, size_t>> Lines() const
    {
        std::vector<std::pair<size_t, size_t>> lines{{0, 0}};
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n')
                lines.push_back({i + 1, 0});
            else
                ++lines.back().second;
        }
        return lines;
    }
    size_t LineOf(size_t at) const
    {
        const auto lines = Lines();
        size_t l = 0;
        while (l + 1 < lines.size() && lines[l + 1].first <= at)
            ++l;
        return l;
    }
    // The insertion point moved `by` lines, to the same column or the line's end.
    void MoveLines(long by, bool extend)
    {
        const auto lines = Lines();
        const long line = (long)LineOf(cursor);
        const size_t col = cursor - lines[(size_t)line].first;
        long to = line + by;
        to = to < 0 ? 0 : to >= (long)lines.size() ? (long)lines.size() - 1 : to;
        const auto& l = lines[(size_t)to];
        MoveTo(l.first + (col < l.second ? col : l.second), extend);
    }

    // The key the random run pressed: sym with mods, typing cp.
    void Key(SDLKey sym, int mods, Uint32 cp)
    {
        const bool shift = (mods & KMOD_SHIFT) != 0, ctrl = (mods & KMOD_CTRL) != 0;
        if (ctrl) {
            switch (sym) {
            case SDLK_a: anchor = 0, cursor = text.size(), open = false; return;
            case SDLK_z: shift ? Redo() : Undo(); return;
            case SDLK_y: Redo(); return;
            case SDLK_c:
                if (Sel())
                    clip = Copy();
                return;
            case SDLK_x:
                if (Sel()) {
                    clip = Copy();
                    Replace(SelStart(), SelEnd(), Chars(), OTHER);
                }
                return;
            case SDLK_v: Paste(); return;
            default: break;
            }
        }
        const auto lines = Lines();
        switch (sym) {
        case SDLK_LEFT:
            if (Sel() && !shift)
                MoveTo(SelStart(), false);
            else
                MoveTo(cursor > 0 ? cursor - 1 : 0, shift);
            return;
        case SDLK_RIGHT:
            if (Sel() && !shift)
                MoveTo(SelEnd(), false);
            else
                MoveTo(cursor + 1, shift);
            return;
        case SDLK_HOME:
            MoveTo(box ? lines[LineOf(cursor)].first : 0, shift);
            return;
        case SDLK_END: {
            const auto& l = lines[LineOf(cursor)];
            MoveTo(box ? l.first + l.second : text.size(), shift);
            return;
        }
        case SDLK_UP:
        case SDLK_DOWN:
        case SDLK_PAGEUP:
        case SDLK_PAGEDOWN:
            if (box) {
                const long page = sym == SDLK_PAGEUP || sym == SDLK_PAGEDOWN ? visible : 1;
                MoveLines(sym == SDLK_UP || sym == SDLK_PAGEUP ? -page : page, shift);
            }
            return;
        case SDLK_BACKSPACE:
            if (Sel())
                Replace(SelStart(), SelEnd(), Chars(), OTHER);
            else if (cursor > 0)
                Replace(cursor - 1, cursor, Chars(), BACK);
            return;
        case SDLK_DELETE:
            if (Sel())
                Replace(SelStart(), SelEnd(), Chars(), OTHER);
            else if (cursor < text.size())
                Replace(cursor, cursor + 1, Chars(), DEL);
            else if (!box && !text.empty())  // the field's last character
                Replace(text.size() - 1, text.size(), Chars(), BACK);
            return;
        case SDLK_RETURN:
            if (box)
                Type('\n', OTHER);
            return;
        default:
            if (!ctrl)
                Type(cp);
            return;
        }
    }
    std::vector<Piece> Copy() const
    {
        std::vector<Piece> out;
        for (size_t i = SelStart(); i < SelEnd(); ++i)
            out.push_back(text[i] == '\n' ? Piece{Piece::NEWLINE, 0, "\n"} : Char(text[i]));
        return out;
    }
    void Paste()
    {
        size_t room = max - (Bytes() - Utf8(text, SelStart(), SelEnd()).size());
        Chars put;
        for (const Piece& p : clip) {
            Uint32 cp;
            if (p.kind == Piece::NEWLINE) {
                if (!box)
                    break;
                cp = '\n';
            } else if (p.kind == Piece::TAB) {
                cp = ' ';
            } else if (p.kind == Piece::CHAR && Typable(p.cp)) {
                cp = p.cp;
            } else {
                continue;
            }
            if (Utf8(cp).size() > room)
                break;
            room -= Utf8(cp).size();
            put.push_back(cp);
        }
        if (!put.empty() || Sel())
            Replace(SelStart(), SelEnd(), put, OTHER);
    }
    void Undo()
    {
        if (done == 0)
            return;
        const Step& s = steps[--done];
        text = s.before;
        cursor = s.cursor;
        anchor = s.anchor;
        open = false;
    }
    void Redo()
    {
        if (done == steps.size())
            return;
        const Step& s = steps[done++];
        text = s.after;
        cursor = anchor = s.afterCursor;
        open = false;
    }
};

std::string Bytes(const std::vector<Piece>& pieces)
{
    std::string s;
    for (const Piece& p : pieces)
        s += p.bytes;
    return s;
}

// A random key: typing mostly, moves with and without Shift, the editing
// keys and the Ctrl keys; now and then another program's copy (returned in
// foreign, the event then of no use).
SDL_Event RandomKey(std::mt19937& rng, const Model& m, std::vector<Piece>* foreign)
{
    static const Uint32 typed[] = {'a', 'b', ' ', 'q', 0xE9, 0x141, 0x3A9, 0x416, 0x20AC,
                                   0x3042, 0x17A, 9, 0x85, 0xFFFE};
    static const SDLKey moves[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_HOME, SDLK_END,
                                   SDLK_UP,   SDLK_DOWN,  SDLK_PAGEUP, SDLK_PAGEDOWN};
    static const SDLKey ctrl[] = {SDLK_a, SDLK_c, SDLK_x, SDLK_v, SDLK_z, SDLK_y, SDLK_z};
    const int r = (int)(rng() % 100);
    const bool roomy = m.text.size() < 300;
    if (r < 36 && roomy) {
        const Uint32 cp = typed[rng() % (sizeof typed / sizeof typed[0])];
        return ModKey(SDLK_a, rng() % 5 == 0 ? KMOD_LSHIFT : 0, (Uint16)cp);
    }
    if (r < 62)
        return ModKey(moves[rng() % 8], rng() % 2 ? KMOD_LSHIFT : 0);
    if (r < 70)
        return ModKey(SDLK_BACKSPACE, 0, 8);
    if (r < 76)
        return ModKey(SDLK_DELETE, 0, 127);
    if (r < 79 && roomy)
        return ModKey(SDLK_RETURN, 0, 13);
    if (r < 97) {
        const size_t k = rng() % (sizeof ctrl / sizeof ctrl[0]);
        if (ctrl[k] == SDLK_v && !roomy)
            return ModKey(SDLK_LEFT, 0);
        const int mods = (rng() % 2 ? KMOD_LCTRL : KMOD_RCTRL) | (k == 6 ? KMOD_LSHIFT : 0);
        return ModKey(ctrl[k], mods, (Uint16)(ctrl[k] - SDLK_a + 1));
    }
    // Another program's copy: a few pieces, some repeated many times.
    foreign->clear();
    const int n = 1 + (int)(rng() % 6);
    for (int i = 0; i < n; ++i) {
        const Piece& p = ForeignPieces()[rng() % ForeignPieces().size()];
        const int times = rng() % 4 == 0 ? 1 + (int)(rng() % 90) : 1;
        for (int t = 0; t < times; ++t)
            foreign->push_back(p);
    }
    return ModKey(SDLK_UNKNOWN, 0);
}

// Byte offset of character index i.
int ByteAt(const Chars& text, size_t i)
{
    return (int)Utf8(text, 0, i).size();
}

// What a widget holds after a key.
struct State {
    std::string text;
    int cursor, anchor;
};

// How much of the editing a run went through: keys with a selection, with
// the text within a character of the capacity, undos that changed it.
struct Coverage {
    int selected = 0, full = 0, undone = 0;
};

// A screen of one widget, a clipboard of the program's, and the model's run.
template <class Widget, class Read>
void RunKeys(Widget& widget, Model& m, SDL_Surface* display, unsigned seed, int steps, Read read,
             bool checkPixels, Coverage* seen)
{
    QEL_Clipboard clip;
    clip.useSystem = false;
    CUIScreen screen(1);
    screen.Put(0, &widget);
    screen.clipboard = &clip;
    screen.partialUpdates = checkPixels;
    screen.DrawScreen(display);
    SurfacePtr shadow = CopySurface(display);
    if (checkPixels)
        RecordUpdates(display, shadow.get());
    std::mt19937 rng(seed);
    std::vector<Piece> foreign;
    for (int step = 0; step < steps; ++step) {
        SDL_Event e = RandomKey(rng, m, &foreign);
        if (e.key.keysym.sym == SDLK_UNKNOWN) {
            const std::string bytes = Bytes(foreign);
            ASSERT_TRUE(clip.SetText(bytes.c_str(), (int)bytes.size()));
            m.clip = foreign;
            continue;
        }
        SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step << " key "
                                        << e.key.keysym.sym << " mods " << e.key.keysym.mod
                                        << " unicode " << e.key.keysym.unicode);
        const Chars before = m.text;
        m.Key(e.key.keysym.sym, e.key.keysym.mod, e.key.keysym.unicode);
        screen.ProcessDefaultEvent(&e, display);
        seen->selected += m.Sel();
        seen->full += m.Bytes() + 4 > m.max;
        seen->undone += (e.key.keysym.sym == SDLK_z || e.key.keysym.sym == SDLK_y) && m.text != before;
        const State got = read();
        ASSERT_EQ(Utf8(m.text), got.text);
        ASSERT_EQ(ByteAt(m.text, m.cursor), got.cursor);
        ASSERT_EQ(ByteAt(m.text, m.anchor), got.anchor);
        int n = 0;
        const char* held = clip.GetText(&n);
        ASSERT_EQ(Bytes(m.clip), std::string(held, (size_t)n));
        if (checkPixels) {
            ASSERT_EQ(0, CountDiffs(shadow.get(), display)) << "left out of the update";
            SurfacePtr full = CopySurface(display);
            widget.SendMessage(MSG_UPDATE, 0, 0, full.get());
            ASSERT_EQ(0, CountDiffs(full.get(), display)) << "not what a full redraw shows";
        }
    }
    RecordUpdates(0);
}

TEST(TextEditSelection, RandomKeysAgainstAModel)
{
    SurfacePtr display = MakeSurface(Fmt::XRGB32, 320, 40);
    FillRaw(display.get(), 30, 60, 90);
    CUITheme theme = TestTheme();
    TableFont font(display.get(), 4, 8);
    Coverage seen;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        CUITextEdit edit(4, 4, 300, 20, &theme, &font.sprite, "", false);
        edit.homeEndClick = true;
        Model m;
        m.max = TEXT_EDIT_MAX;
        m.box = false;
        RunKeys(edit, m, display.get(), seed, ScriptLength(4000),
            [&] { return State{std::string(edit.text, edit.length), edit.cursor, edit.anchor}; },
            false, &seen);
        if (HasFatalFailure())
            return;
    }
    // Shorter scripts under emulation and the sanitizers reach less of each.
    EXPECT_GT(seen.selected, ScriptLength(1000));
    EXPECT_GT(seen.full, ScriptLength(100));
    EXPECT_GT(seen.undone, ScriptLength(100));
}

TEST(TextBoxSelection, RandomKeysAgainstAModelWithPartialUpdates)
{
    SurfacePtr display = MakeSurface(Fmt::XRGB32, 720, 110);
    FillRaw(display.get(), 30, 60, 90);
    CUITheme theme = TestTheme();
    TableFont font(display.get(), 2, 8);
    Coverage seen;
    for (unsigned seed = 11; seed <= 13; ++seed) {
        CUITextBox box(6, 4, 700, 100, &theme, &font.sprite, "", false, 10);
        Model m;
        m.max = TEXT_BOX_MAX;
        m.box = true;
        m.visible = box.GetNbVisibleLines();
        RunKeys(box, m, display.get(), seed, ScriptLength(2500),
            [&] { return State{std::string(box.text, (size_t)box.length), box.cursor, box.anchor}; },
            true, &seen);
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(seen.selected, ScriptLength(500));
    EXPECT_GT(seen.undone, ScriptLength(100));
}

} // namespace
