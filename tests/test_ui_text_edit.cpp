// The text edit: editing keys, typed characters, replacing the text, what
// the box shows (the visible tail, the underscore, read-only fields), the
// length limit, and a long run of random key presses against a plain model.
// Its font is built in memory: every glyph 8 wide, letters in a colour of
// their own, the underscore a single white bottom row.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <string.h>

#include <random>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

const int kGlyphW = 8, kGlyphH = 10;

// The colour of a letter's glyph: red is the character code.
RGB GlyphColour(int c)
{
    return RGB{(Uint8)c, 200, (Uint8)(255 - c)};
}

// The glyph of code c on its kGlyphW x kGlyphH surface: the space stays
// transparent, '_' is a white bottom row, every other glyph fills its top 8
// rows with its colour.
void PaintGlyph(SDL_Surface* s, int c)
{
    SDL_Rect r = {0, 0, kGlyphW, 8};
    Uint32 ink = SDL_MapRGB(s->format, GlyphColour(c).r, GlyphColour(c).g, GlyphColour(c).b);
    if (c == '_') {
        r.y = kGlyphH - 1;
        r.h = 1;
        ink = SDL_MapRGB(s->format, 255, 255, 255);
    }
    if (c != ' ')
        SDL_FillRect(s, &r, ink);
}

// A field on its own surface, with the helpers that read back what it shows.
class Field {
public:
    Field(int w, const char* text, bool readOnly, int x = 4, int y = 4, int h = 16)
        : s(MakeSurface(Fmt::XRGB32, w + 12, h + 8)), font(s.get(), kGlyphW, kGlyphH, PaintGlyph),
          theme(TestTheme(QEL_RGB(10, 20, 30, 0))),
          edit(x, y, w, h, &theme, &font.sprite, text, readOnly)
    {
        FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
    }
    bool Key(int sym) { return edit.SendMessage(MSG_KEY_DOWN, sym, 0, s.get()); }
    bool Char(int c) { return edit.SendMessage(MSG_CHAR, c, 0, s.get()); }
    bool Send(int msg) { return edit.SendMessage(msg, 0, 0, s.get()); }
    bool SetTextMessage(const char* t)
    {
        int p1, p2;
        QEL_PackPointer(t, &p1, &p2);
        return edit.SendMessage(MSG_SET_TEXT, p1, p2, s.get());
    }
    // A key press as the screen delivers it: the key, then its character.
    void Press(int sym, int unicode)
    {
        Key(sym);
        Char((signed char)unicode);
    }

    // The letters shown in the first n glyph places ('_' and ' ' read as ' ').
    std::string Shown(int n)
    {
        std::string out;
        for (int k = 0; k < n; ++k) {
            RGB c = RawRGB(s.get(), edit.x + 2 + kGlyphW * k + 3, edit.y + 5);
            bool letter = c.g == 200 && c.r + c.b == 255 && c.r > 32 && c.r < 127;
            out += letter ? (char)c.r : ' ';
        }
        return out;
    }
    // The glyph places whose bottom row is white (an underscore), as a mask.
    std::string Underlined(int n)
    {
        std::string out;
        for (int k = 0; k < n; ++k) {
            RGB c = RawRGB(s.get(), edit.x + 2 + kGlyphW * k + 3, edit.y + 2 + kGlyphH - 1);
            out += c == RGB{255, 255, 255} ? '^' : '.';
        }
        return out;
    }

    SurfacePtr s;
    TestFont font;
    CUITheme theme;
    CUITextEdit edit;
};

// ---- Editing ----------------------------------------------------------------

TEST(TextEdit, NewFieldStartsAtTheBeginning)
{
    Field f(80, "abc", false);
    EXPECT_EQ(0, f.edit.cursor);
    EXPECT_EQ(3, f.edit.length);
    ASSERT_TRUE(f.Send(MSG_DRAW));
    ASSERT_TRUE(f.Send(MSG_FOCUS));
    EXPECT_EQ("abc  ", f.Shown(5));
    EXPECT_EQ("^....", f.Underlined(5));  // over the a
    EXPECT_TRUE(f.Key(SDLK_DELETE));
    EXPECT_STREQ("bc", f.edit.GetText());
    EXPECT_EQ(0, f.edit.cursor);
    EXPECT_EQ("bc   ", f.Shown(5));
}

TEST(TextEdit, SettingTheTextPutsTheInsertionPointAtTheEnd)
{
    Field f(80, "", false);
    f.edit.SetText("abc");
    EXPECT_EQ(3, f.edit.cursor);
    EXPECT_EQ(3, f.edit.length);
    f.edit.SetText("");
    EXPECT_EQ(0, f.edit.cursor);
    ASSERT_TRUE(f.Send(MSG_DRAW));
    ASSERT_TRUE(f.Send(MSG_FOCUS));
    EXPECT_TRUE(f.SetTextMessage("abc"));
    EXPECT_STREQ("abc", f.edit.GetText());
    EXPECT_EQ(3, f.edit.cursor);
    // Redrawn at once, the underscore after the c.
    EXPECT_EQ("abc  ", f.Shown(5));
    EXPECT_EQ("...^.", f.Underlined(5));
    // A null pointer empties the field.
    EXPECT_TRUE(f.SetTextMessage(0));
    EXPECT_STREQ("", f.edit.GetText());
    EXPECT_EQ(0, f.edit.cursor);
}

// Each step: keys pressed one after the other from a text and insertion
// point, and the text and insertion point they leave.
TEST(TextEdit, EditingKeys)
{
    struct Case {
        const char* name;
        const char* start;
        int cursor;
        std::vector<int> keys;  // > 0: key symbol; <= 0: the character -k typed
        const char* want;
        int wantCursor;
    } cases[] = {
        {"DeleteAtTheEnd", "abc", 3, {SDLK_DELETE}, "ab", 2},
        {"DeleteTwiceAtTheEnd", "abc", 3, {SDLK_DELETE, SDLK_DELETE}, "a", 1},
        {"DeleteInside", "abc", 1, {SDLK_DELETE}, "ac", 1},
        {"DeleteEmpty", "", 0, {SDLK_DELETE}, "", 0},
        {"BackspaceThenType", "abc", 1, {SDLK_BACKSPACE, -'x'}, "xbc", 1},
        {"BackspaceAtTheStart", "abc", 0, {SDLK_BACKSPACE}, "abc", 0},
        {"BackspaceAtTheEnd", "abc", 3, {SDLK_BACKSPACE, SDLK_BACKSPACE}, "a", 1},
        {"LeftAtTheStart", "abc", 0, {SDLK_LEFT, -'x'}, "xabc", 1},
        {"RightAtTheEnd", "abc", 3, {SDLK_RIGHT, -'x'}, "abcx", 4},
        {"MoveAndInsert", "abc", 3, {SDLK_LEFT, SDLK_LEFT, -'-', SDLK_RIGHT, -'+'}, "a-b+c", 4},
        {"TypeIntoEmpty", "", 0, {-'h', -'i', -' ', -'~'}, "hi ~", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f(80, c.start, false);
        f.Send(MSG_DRAW);
        for (int i = 0; i < c.cursor; ++i)
            f.Key(SDLK_RIGHT);
        ASSERT_EQ(c.cursor, f.edit.cursor);
        for (int k : c.keys)
            EXPECT_TRUE(k > 0 ? f.Key(k) : f.Char(-k));
        EXPECT_STREQ(c.want, f.edit.GetText());
        EXPECT_EQ(c.wantCursor, f.edit.cursor);
        EXPECT_EQ((int)strlen(c.want), f.edit.length);
    }
}

TEST(TextEdit, KeysItDoesNotUseAnswerFalse)
{
    Field f(80, "abc", false);
    f.Send(MSG_DRAW);
    for (int sym : {SDLK_TAB, SDLK_RETURN, SDLK_UP, SDLK_DOWN, SDLK_HOME, SDLK_a})
        EXPECT_FALSE(f.Key(sym)) << sym;
    EXPECT_STREQ("abc", f.edit.GetText());
    EXPECT_EQ(0, f.edit.cursor);
}

// What MSG_CHAR inserts: only the low byte counts, as a signed character;
// control characters, DEL and the bytes 128 to 255 are dropped with true.
TEST(TextEdit, OnlyPrintableCharactersAreInserted)
{
    struct Case {
        int p1;
        const char* want;
    } cases[] = {
        {'A', "A"},     {' ', " "},      {'~', "~"},      {0, ""},      {8, ""},
        {9, ""},        {13, ""},        {27, ""},        {31, ""},     {127, ""},
        {-1, ""},       {-128, ""},      {0xE9, ""},      {0x141, "A"}, {0x7F00 + 'z', "z"},
        {-256 + 'q', "q"},
    };
    for (const Case& c : cases) {
        Field f(80, "", false);
        f.Send(MSG_DRAW);
        EXPECT_TRUE(f.Char(c.p1)) << c.p1;
        EXPECT_STREQ(c.want, f.edit.GetText()) << c.p1;
    }
}

// The screen sends the Delete key's character (127) right after the key:
// the field must not put back a character for the one it removed.
TEST(TextEdit, DeleteKeyAsTheScreenSendsIt)
{
    Field f(80, "abcd", false);
    f.Send(MSG_DRAW);
    f.Press(SDLK_DELETE, 127);
    EXPECT_STREQ("bcd", f.edit.GetText());
    f.Press(SDLK_RIGHT, 0);
    f.Press(SDLK_BACKSPACE, 8);
    EXPECT_STREQ("cd", f.edit.GetText());
    f.Press(SDLK_TAB, 9);
    f.Press(SDLK_RETURN, 13);
    EXPECT_STREQ("cd", f.edit.GetText());
    EXPECT_EQ(0, f.edit.cursor);
}

TEST(TextEdit, ReadOnlyFieldStillDeletesAndMoves)
{
    Field f(80, "abc", true);
    f.Send(MSG_DRAW);
    EXPECT_FALSE(f.Char('x'));
    EXPECT_FALSE(f.Char(5));
    EXPECT_STREQ("abc", f.edit.GetText());
    EXPECT_TRUE(f.Key(SDLK_RIGHT));
    EXPECT_EQ(1, f.edit.cursor);
    EXPECT_TRUE(f.Key(SDLK_BACKSPACE));
    EXPECT_STREQ("bc", f.edit.GetText());
    EXPECT_TRUE(f.Key(SDLK_DELETE));
    EXPECT_STREQ("c", f.edit.GetText());
    EXPECT_TRUE(f.Key(SDLK_LEFT));  // already at the start: nothing, still true
    EXPECT_EQ(0, f.edit.cursor);
    // Focused, it shows no underscore.
    f.Send(MSG_FOCUS);
    EXPECT_EQ(".....", f.Underlined(5));
}

TEST(TextEdit, GetTextIsTheFieldsOwnBuffer)
{
    Field f(80, "abc", false);
    char* t = f.edit.GetText();
    EXPECT_EQ(f.edit.text, t);
    f.Send(MSG_DRAW);
    f.Key(SDLK_DELETE);
    EXPECT_STREQ("bc", t);
    f.Char('z');
    EXPECT_STREQ("zbc", t);
    // The caller's string is copied, not kept.
    char mine[] = "mine";
    f.edit.SetText(mine);
    mine[0] = 'X';
    EXPECT_STREQ("mine", t);
    // Setting the field's own text to itself is harmless.
    f.edit.SetText(t);
    EXPECT_STREQ("mine", f.edit.GetText());
}

// ---- Length limit -------------------------------------------------------------

TEST(TextEditLimit, HoldsAtMost255Characters)
{
    const std::string longText(300, 'k');
    const std::string limit(TEXT_EDIT_MAX, 'k');
    {
        Field f(80, longText.c_str(), false);
        EXPECT_EQ(limit, f.edit.GetText());
        EXPECT_EQ(255, f.edit.length);
        EXPECT_EQ(0, f.edit.cursor);
    }
    Field f(80, 0, false);
    EXPECT_STREQ("", f.edit.GetText());
    f.edit.SetText(longText.c_str());
    EXPECT_EQ(limit, f.edit.GetText());
    EXPECT_EQ(255, f.edit.cursor);
    f.edit.SetText("");
    f.Send(MSG_DRAW);
    EXPECT_TRUE(f.SetTextMessage(longText.c_str()));
    EXPECT_EQ(limit, f.edit.GetText());
    EXPECT_EQ(255, f.edit.cursor);

    // The 256th typed character is refused, wherever the insertion point is.
    EXPECT_TRUE(f.Char('z'));
    EXPECT_EQ(limit, f.edit.GetText());
    for (int i = 0; i < 100; ++i)
        f.Key(SDLK_LEFT);
    EXPECT_TRUE(f.Char('z'));
    EXPECT_EQ(limit, f.edit.GetText());
    EXPECT_EQ(0, f.edit.text[255]);
    EXPECT_EQ(155, f.edit.cursor);
    // One removed, one more fits.
    f.Key(SDLK_BACKSPACE);
    EXPECT_TRUE(f.Char('z'));
    EXPECT_EQ(255, f.edit.length);
    EXPECT_EQ('z', f.edit.text[154]);
    EXPECT_EQ(155, f.edit.cursor);
    // Deleting at the very end of a full field.
    for (int i = 0; i < 200; ++i)
        f.Key(SDLK_RIGHT);
    EXPECT_TRUE(f.Key(SDLK_DELETE));
    EXPECT_EQ(254, f.edit.length);
    EXPECT_EQ(254, f.edit.cursor);
}

// ---- What the box shows -------------------------------------------------------

// A 40-pixel box leaves 36 pixels for text: with the underscore's 8 kept
// free, three 8-pixel glyphs show; a read-only box shows four.
TEST(TextEditView, ShowsTheTailOfALongText)
{
    Field f(40, "", false);
    f.edit.SetText("abcdefgh");
    ASSERT_TRUE(f.Send(MSG_DRAW));
    EXPECT_EQ("fgh  ", f.Shown(5));
    EXPECT_EQ(".....", f.Underlined(5));  // not focused
    ASSERT_TRUE(f.Send(MSG_FOCUS));
    EXPECT_EQ("fgh  ", f.Shown(5));
    EXPECT_EQ("...^.", f.Underlined(5));  // 24 pixels after the text origin
    for (int i = 0; i < 5; ++i)
        f.Key(SDLK_LEFT);
    EXPECT_EQ(3, f.edit.cursor);
    EXPECT_EQ("fgh  ", f.Shown(5));       // the end stays visible
    EXPECT_EQ(".....", f.Underlined(5));  // the insertion point is hidden
    f.Key(SDLK_RIGHT);
    f.Key(SDLK_RIGHT);
    EXPECT_EQ("^....", f.Underlined(5));  // over the f
    ASSERT_TRUE(f.Send(MSG_UNFOCUS));
    EXPECT_EQ(".....", f.Underlined(5));

    Field r(40, "abcdefgh", true);
    ASSERT_TRUE(r.Send(MSG_DRAW));
    r.Send(MSG_FOCUS);
    EXPECT_EQ("efgh ", r.Shown(5));
    EXPECT_EQ(".....", r.Underlined(5));
}

// Every redraw starts from the bare interior: nothing of an earlier text or
// underscore is left, and the frame is untouched.
TEST(TextEditView, RedrawWipesTheOldText)
{
    Field f(80, "", false);
    ASSERT_TRUE(f.Send(MSG_DRAW));
    SurfacePtr empty = CopySurface(f.s.get());
    f.Send(MSG_FOCUS);
    SurfacePtr focusedEmpty = CopySurface(f.s.get());
    for (char c : std::string("hello world"))
        f.Char(c);
    EXPECT_EQ("lo world", f.Shown(8));  // eight places, the underscore after them
    for (int i = 0; i < 11; ++i)
        f.Key(SDLK_BACKSPACE);
    EXPECT_EQ(0, CountDiffs(f.s.get(), focusedEmpty.get()));
    f.Send(MSG_UNFOCUS);
    EXPECT_EQ(0, CountDiffs(f.s.get(), empty.get()));
}

// A box narrower than the underscore shows no text; nothing is drawn outside
// its interior, so taking the focus away leaves the box as it was drawn.
TEST(TextEditView, BoxTooNarrowForTheReserve)
{
    for (int w : {8, 11, 4, 2}) {
        Field f(w, "abcdef", false);
        f.edit.SetText("abcdef");
        ASSERT_TRUE(f.Send(MSG_DRAW));
        SurfacePtr drawn = CopySurface(f.s.get());
        EXPECT_TRUE(f.Send(MSG_FOCUS));
        EXPECT_TRUE(f.Char('g'));
        EXPECT_STREQ("abcdefg", f.edit.GetText());
        EXPECT_TRUE(f.Send(MSG_UNFOCUS));
        EXPECT_EQ(0, CountDiffs(f.s.get(), drawn.get())) << w;
    }
}

// MSG_DRAW fills and frames the box in the normal shade; the pointer
// switches the frame only, never the text.
TEST(TextEditView, FrameLooks)
{
    Field f(60, "ab", false);
    const int x = f.edit.x, y = f.edit.y, w = f.edit.w;
    ASSERT_TRUE(f.Send(MSG_DRAW));
    EXPECT_EQ(Stored(f.s.get(), 180, 180, 180), RawRGB(f.s.get(), x, y));
    SurfacePtr drawn = CopySurface(f.s.get());
    EXPECT_TRUE(f.Send(MSG_MOUSE_ENTER));
    EXPECT_EQ(Stored(f.s.get(), 250, 250, 250), RawRGB(f.s.get(), x, y));
    const QEL_RGBA mid = f.theme.normalMiddle;
    EXPECT_EQ(Stored(f.s.get(), mid.r, mid.g, mid.b), RawRGB(f.s.get(), x + w - 1, y));
    EXPECT_EQ(0, DiffsIn(f.s.get(), drawn.get(), x + 1, y + 1, w - 2, f.edit.h - 2));
    EXPECT_EQ("ab  ", f.Shown(4));
    EXPECT_TRUE(f.Send(MSG_MOUSE_LEAVE));
    EXPECT_EQ(0, CountDiffs(f.s.get(), drawn.get()));
    // Mouse presses do nothing to the field.
    EXPECT_FALSE(f.edit.SendMessage(MSG_MOUSE_DOWN, QEL_PackPoint(x + 5, y + 5), 1, f.s.get()));
    EXPECT_FALSE(f.edit.SendMessage(MSG_MOUSE_UP, QEL_PackPoint(x + 5, y + 5), 0, f.s.get()));
    EXPECT_EQ(0, f.edit.cursor);
}

// ---- Random key presses against a model --------------------------------------

// What the field should hold, written from the rules rather than the code.
struct Model {
    std::string text;
    int cursor = 0;
    bool readOnly = false;
    bool focused = false;

    bool Key(int sym)
    {
        const int len = (int)text.size();
        switch (sym) {
        case SDLK_BACKSPACE:
            if (cursor > 0)
                text.erase(--cursor, 1);
            return true;
        case SDLK_DELETE:
            if (len == 0)
                return true;
            if (cursor < len) {
                text.erase(cursor, 1);
            } else {
                text.erase(len - 1, 1);
                --cursor;
            }
            return true;
        case SDLK_LEFT:
            if (cursor > 0)
                --cursor;
            return true;
        case SDLK_RIGHT:
            if (cursor < len)
                ++cursor;
            return true;
        default:
            return false;
        }
    }
    bool Char(int p1)
    {
        if (readOnly)
            return false;
        int c = p1 & 0xFF;
        if (c < 32 || c >= 127 || text.size() >= 255)
            return true;
        text.insert(text.begin() + cursor, (char)c);
        ++cursor;
        return true;
    }
    void Set(const std::string& t)
    {
        text = t.substr(0, 255);
        cursor = (int)text.size();
    }
};

std::string RandomText(std::mt19937& rng, int maxLen)
{
    std::string t(rng() % (maxLen + 1), ' ');
    for (char& c : t)
        c = (char)(32 + rng() % 95);
    return t;
}

// Drives the field with random key presses as the screen sends them (key,
// then its character), typed characters of every byte, text replacements
// and focus changes, and after each step compares text, insertion point and
// what the box shows with the model.
void RunRandom(unsigned seed, bool readOnly)
{
    std::mt19937 rng(seed);
    const int w = 100;  // room for 11 glyphs and the underscore, 12 read-only
    Field f(w, "", readOnly);
    Model m;
    m.readOnly = readOnly;
    if (readOnly) {
        // Typing is refused: start from a long text to edit.
        std::string t = RandomText(rng, 255) + RandomText(rng, 100);
        f.edit.SetText(t.c_str());
        m.Set(t);
    }
    ASSERT_TRUE(f.Send(MSG_DRAW));
    const int room = (w - 4 - (readOnly ? 0 : kGlyphW)) / kGlyphW;

    for (int step = 0; step < 4000; ++step) {
        const unsigned pick = rng() % 100;
        std::string what;
        if (pick < 45) {
            int c = 32 + rng() % 95;  // a printable key and its character
            what = "char " + std::to_string(c);
            EXPECT_FALSE(f.Key(c == ' ' ? SDLK_SPACE : SDLK_a));
            m.Key(SDLK_a);
            EXPECT_EQ(m.Char(c), f.Char(c));
        } else if (pick < 75) {
            static const int keys[][2] = {{SDLK_BACKSPACE, 8}, {SDLK_DELETE, 127},
                                          {SDLK_LEFT, 0},      {SDLK_RIGHT, 0},
                                          {SDLK_TAB, 9},       {SDLK_RETURN, 13},
                                          {SDLK_UP, 0},        {SDLK_HOME, 0}};
            const int* k = keys[rng() % 8];
            what = "key " + std::to_string(k[0]);
            EXPECT_EQ(m.Key(k[0]), f.Key(k[0]));
            EXPECT_EQ(m.Char(k[1]), f.Char((signed char)k[1]));
        } else if (pick < 85) {
            int p1 = (int)(rng() % 0x20000) - 0x10000;  // any byte, high bits set
            what = "raw char " + std::to_string(p1);
            EXPECT_EQ(m.Char(p1), f.Char(p1));
        } else if (pick < 88) {
            std::string t = RandomText(rng, 300);
            what = "set text message";
            m.Set(t);
            EXPECT_TRUE(f.SetTextMessage(t.c_str()));
        } else if (pick < 90) {
            std::string t = RandomText(rng, 300);
            what = "set text";
            m.Set(t);
            f.edit.SetText(t.c_str());
            f.Send(MSG_UPDATE);
        } else if (pick < 95) {
            m.focused = !m.focused;
            what = m.focused ? "focus" : "unfocus";
            EXPECT_TRUE(f.Send(m.focused ? MSG_FOCUS : MSG_UNFOCUS));
        } else {
            what = "draw";
            EXPECT_TRUE(f.Send(MSG_DRAW));
        }
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step << ": " << what);
        ASSERT_EQ(m.text, f.edit.GetText());
        ASSERT_EQ(m.cursor, f.edit.cursor);
        ASSERT_EQ((int)m.text.size(), f.edit.length);

        // The box: the last `room` characters, and the underscore where the
        // insertion point is, unless that is among the hidden ones.
        const int len = (int)m.text.size();
        const int skipped = len > room ? len - room : 0;
        std::string shown, under;
        for (int k = 0; k < room + 1; ++k) {
            char c = skipped + k < len ? m.text[skipped + k] : ' ';
            shown += c == '_' ? ' ' : c;
            bool line = c == '_' || (!readOnly && m.focused && m.cursor - skipped == k);
            under += line ? '^' : '.';
        }
        ASSERT_EQ(shown, f.Shown(room + 1));
        ASSERT_EQ(under, f.Underlined(room + 1));
    }
}

TEST(TextEditRandom, AgreesWithTheModel)
{
    for (unsigned seed : {1u, 2u, 3u})
        RunRandom(seed, false);
}

TEST(TextEditRandom, ReadOnlyAgreesWithTheModel)
{
    for (unsigned seed : {4u, 5u})
        RunRandom(seed, true);
}

// ---- Home, End and presses (homeEndClick) ------------------------------------

TEST(TextEditCursor, HomeAndEndMoveTheInsertionPoint)
{
    struct Case {
        const char* text;
        bool readOnly;
        int cursor;
        int key;
        int want;
    } cases[] = {
        {"abc", false, 2, SDLK_HOME, 0}, {"abc", false, 0, SDLK_END, 3},
        {"abc", false, 3, SDLK_END, 3},  {"abc", false, 0, SDLK_HOME, 0},
        {"", false, 0, SDLK_HOME, 0},    {"", false, 0, SDLK_END, 0},
        {"abc", true, 1, SDLK_END, 3},   {"abc", true, 3, SDLK_HOME, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.cursor << " " << c.key);
        Field f(80, c.text, c.readOnly);
        f.Send(MSG_DRAW);
        EXPECT_FALSE(f.edit.homeEndClick);
        for (int i = 0; i < c.cursor; ++i)
            f.Key(SDLK_RIGHT);
        EXPECT_FALSE(f.Key(c.key));  // off by default: the key is not used
        EXPECT_EQ(c.cursor, f.edit.cursor);
        f.edit.homeEndClick = true;
        EXPECT_TRUE(f.Key(c.key));
        EXPECT_EQ(c.want, f.edit.cursor);
        EXPECT_STREQ(c.text, f.edit.GetText());
    }
}

TEST(TextEditCursor, HomeAndEndRedrawTheUnderscore)
{
    Field f(40, "abcdefgh", false);  // shows fgh, five characters hidden
    f.edit.homeEndClick = true;
    f.Send(MSG_DRAW);
    f.Send(MSG_FOCUS);
    EXPECT_EQ(".....", f.Underlined(5));  // cursor 0, among the hidden characters
    EXPECT_TRUE(f.Key(SDLK_END));
    EXPECT_EQ("fgh  ", f.Shown(5));
    EXPECT_EQ("...^.", f.Underlined(5));
    EXPECT_TRUE(f.Key(SDLK_LEFT));
    EXPECT_EQ("..^..", f.Underlined(5));
    EXPECT_TRUE(f.Key(SDLK_HOME));
    EXPECT_EQ(0, f.edit.cursor);
    EXPECT_EQ(".....", f.Underlined(5));
}

// Presses on a field 80 wide whose text starts at column 6 (x 4, plus 2),
// 8 pixels a glyph: each goes to the boundary nearest to it.
TEST(TextEditCursor, PressPutsTheInsertionPointAtTheNearestBoundary)
{
    const int origin = 6;
    struct Case {
        int px;
        int want;
    } cases[] = {
        {5, 0},               // left of the text
        {origin, 0},          {origin + 3, 0},  // left half of the a
        {origin + 4, 1},      {origin + 11, 1}, {origin + 12, 2},
        {origin + 31, 4},     {origin + 60, 4},  // past the end
        {4 + 79, 4},          // the rightmost column of the field
    };
    for (const Case& c : cases) {
        Field f(80, "abcd", false);
        f.Send(MSG_DRAW);
        f.edit.homeEndClick = true;
        f.Key(SDLK_RIGHT);  // from 1
        EXPECT_TRUE(f.edit.SendMessage(MSG_MOUSE_DOWN, QEL_PackPoint(c.px, 10), 1, f.s.get()))
            << c.px;
        EXPECT_EQ(c.want, f.edit.cursor) << c.px;
    }
}

TEST(TextEditCursor, PressesOffTheFieldOrWhileOffDoNothing)
{
    Field f(80, "abcd", false);
    f.Send(MSG_DRAW);
    f.Key(SDLK_RIGHT);
    SurfacePtr before = CopySurface(f.s.get());
    // Off by default: as before, the press is not the field's.
    EXPECT_FALSE(f.edit.SendMessage(MSG_MOUSE_DOWN, QEL_PackPoint(40, 10), 1, f.s.get()));
    EXPECT_EQ(1, f.edit.cursor);
    f.edit.homeEndClick = true;
    // The left column and top row are not on the field; past the right and bottom neither.
    for (int p : {QEL_PackPoint(4, 10), QEL_PackPoint(40, 4), QEL_PackPoint(84, 10),
                  QEL_PackPoint(40, 20), QEL_PackPoint(40, -3)}) {
        EXPECT_FALSE(f.edit.SendMessage(MSG_MOUSE_DOWN, p, 1, f.s.get()));
        EXPECT_EQ(1, f.edit.cursor);
    }
    EXPECT_EQ(0, CountDiffs(f.s.get(), before.get()));
    // Only presses move it.
    EXPECT_FALSE(f.edit.SendMessage(MSG_MOUSE_UP, QEL_PackPoint(60, 10), 0, f.s.get()));
    EXPECT_EQ(1, f.edit.cursor);
}

TEST(TextEditCursor, PressOnAScrolledTextCountsFromTheFirstCharacterShown)
{
    Field f(40, "abcdefgh", false);  // shows fgh from column 6
    f.edit.homeEndClick = true;
    f.Send(MSG_DRAW);
    f.Send(MSG_FOCUS);
    struct Case {
        int px;
        int want;
    } cases[] = {{5, 5}, {6 + 1, 5}, {6 + 10, 6}, {6 + 20, 8}, {6 + 30, 8}};
    for (const Case& c : cases) {
        EXPECT_TRUE(f.edit.SendMessage(MSG_MOUSE_DOWN, QEL_PackPoint(c.px, 10), 1, f.s.get()));
        EXPECT_EQ(c.want, f.edit.cursor) << c.px;
    }
    // The underscore follows: over the g for cursor 6.
    f.edit.SendMessage(MSG_MOUSE_DOWN, QEL_PackPoint(6 + 10, 10), 1, f.s.get());
    EXPECT_EQ("fgh  ", f.Shown(5));
    EXPECT_EQ(".^...", f.Underlined(5));
}

// Glyphs of different widths: i is 2 pixels, w 12, every other one 6.
TEST(TextEditCursor, PressCountsEachGlyphsOwnWidth)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 120, 30);
    SpriteFixture font(s.get());
    for (int code = 32; code < 127; ++code)
        font.Add(code == 'i' ? 2 : code == 'w' ? 12 : 6, 8, RGB{255, 255, 255});
    CUITheme theme = TestTheme();
    CUITextEdit edit(4, 4, 100, 16, &theme, &font.sprite, "wiw", false);
    edit.homeEndClick = true;
    edit.SendMessage(MSG_DRAW, 0, 0, s.get());
    // Boundaries at 0, 12, 14 and 26 from column 6.
    struct Case {
        int rel;
        int want;
    } cases[] = {{5, 0}, {6, 1}, {12, 1}, {13, 2}, {19, 2}, {20, 3}, {40, 3}};
    for (const Case& c : cases) {
        edit.SendMessage(MSG_MOUSE_DOWN, QEL_PackPoint(6 + c.rel, 10), 1, s.get());
        EXPECT_EQ(c.want, edit.cursor) << c.rel;
    }
}

// Through a screen: the press focuses the field and places the insertion point.
TEST(TextEditCursor, PressThroughTheScreen)
{
    Field f(80, "abcd", false);
    f.edit.homeEndClick = true;
    CUITextEdit other(4, 24, 80, 16, &f.theme, &f.font.sprite, "", false);
    CUIScreen screen(2);
    screen.widgets[0] = &other;
    screen.widgets[1] = &f.edit;
    screen.DrawScreen(f.s.get());
    SDL_Event press = ButtonEvent(true, 6 + 17, 10);
    screen.ProcessDefaultEvent(&press, f.s.get());
    EXPECT_EQ(1, screen.focus);
    EXPECT_EQ(2, f.edit.cursor);
    EXPECT_EQ("..^.....", f.Underlined(8));
}

} // namespace
