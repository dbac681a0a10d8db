// Typing any character into the text edit, the text box and the save box's
// name field: what the screen sends for a code point (never its low byte as
// another character), a widget written for MSG_CHAR alone, characters of
// every UTF-8 length at every capacity edge, presses and drags by whole
// characters, the selection's colour, what a paste keeps, and one clipboard
// shared by screens and a dialog. Fonts with a code point table, and the
// same frames without one, which keep every old rule.
#include <qel/dialogs.h>
#include <qel/ui.h>

#include "qeltest_text.h"
#include "qeltest_ui.h"

#include <string>
#include <vector>

using namespace qeltest;

namespace {

const int kGlyphW = 4, kGlyphH = 8;

// Key presses typing the code points, through SDL's unicode field.
std::vector<SDL_Event> Typing(const std::vector<Uint32>& cps)
{
    std::vector<SDL_Event> out;
    for (Uint32 cp : cps)
        out.push_back(KeyEvent(SDLK_a, (Uint16)cp));
    return out;
}

// One widget on a screen, its events played straight through it.
class OneWidget : public ::testing::Test {
public:
    OneWidget()
        : s(MakeSurface(Fmt::XRGB32, 400, 120)), theme(TestTheme()),
          table(s.get(), kGlyphW, kGlyphH, true), bytes(s.get(), kGlyphW, kGlyphH, false),
          screen(1)
    {
        FillRaw(s.get(), 20, 30, 40);
        clip.useSystem = false;
        screen.clipboard = &clip;
    }
    template <class W>
    void Start(W* w)
    {
        screen.Put(0, w);
        screen.DrawScreen(s.get());
    }
    void Play(const std::vector<SDL_Event>& events)
    {
        for (SDL_Event e : events)
            screen.ProcessDefaultEvent(&e, s.get());
    }

    SurfacePtr s;
    CUITheme theme;
    TableFont table, bytes;
    QEL_Clipboard clip;
    CUIScreen screen;
};

// ---- What the screen sends --------------------------------------------------

// Typing "Łódź" once gave "Adz": U+0141 and U+017A went as their low bytes.
TEST_F(OneWidget, LodzIsTypedAsItIsOrNotAtAll)
{
    const std::vector<Uint32> lodz = {0x141, 0xF3, 'd', 0x17A};
    CUITextEdit withTable(4, 4, 200, 16, &theme, &table.sprite, "", false);
    Start(&withTable);
    Play(Typing(lodz));
    EXPECT_EQ(Utf8(0x141) + Utf8(0xF3) + "d" + Utf8(0x17A), withTable.GetText());
    // A font without a table keeps the old rule: bytes 128 to 255 and
    // everything above are never typed, and nothing arrives as another letter.
    CUITextEdit plain(4, 4, 200, 16, &theme, &bytes.sprite, "", false);
    Start(&plain);
    Play(Typing(lodz));
    EXPECT_STREQ("d", plain.GetText());
}

// A widget of a program written before code points: it keeps the character
// of every MSG_CHAR that carries one, and knows no other message.
class CharOnly : public CUIObject {
public:
    CharOnly() : CUIObject(4, 4, 50, 20, 0) {}
    bool SendMessage(int msg, int p1, int, SDL_Surface*) override
    {
        if (msg == MSG_CHAR && p1)
            typed += (char)p1;
        return msg == MSG_CHAR;
    }
    std::string typed;
};

TEST_F(OneWidget, AWidgetForMsgCharAloneNeverGetsAnotherCharacter)
{
    CharOnly w;
    Start(&w);
    Play(Typing({'a', 0x141, 0x3A9, 'b', 0xE9, 0x20AC, 0x4141, 0x0141 + 0x100}));
    // é (U+00E9) comes as its byte, as always; the others as nothing at all.
    EXPECT_EQ(std::string("ab\xE9"), w.typed);
}

// sdl12-compat reports the letter itself as the character of Ctrl+letter,
// SDL 1.2.15 a control code: either way Ctrl+A, C, X, V, Z never type.
TEST_F(OneWidget, CtrlKeysTypeNothingWhateverSdlReports)
{
    CUITextEdit edit(10, 10, 200, 20, &theme, &table.sprite, 0, false);
    edit.SetText("hello");
    Start(&edit);
    std::vector<SDL_Event> keys;
    for (Uint16 unicode : {(Uint16)'a', (Uint16)1})
        keys.push_back(ModKey(SDLK_a, KMOD_LCTRL, unicode));
    for (Uint16 unicode : {(Uint16)'c', (Uint16)3})
        keys.push_back(ModKey(SDLK_c, KMOD_RCTRL, unicode));
    Play(keys);
    EXPECT_EQ(std::string("hello"), edit.GetText());
    EXPECT_EQ(std::string("hello"), clip.GetText(0));
    CharOnly w;
    Start(&w);
    Play({ModKey(SDLK_q, KMOD_LCTRL, 'q'), ModKey(SDLK_q, KMOD_LCTRL | KMOD_LALT, 'q')});
    // AltGr is Ctrl+Alt on some systems: that one still types.
    EXPECT_EQ(std::string("q"), w.typed);
}

// ---- Typing at the capacity -------------------------------------------------

// A character of one to four bytes typed (or, four bytes, pasted: SDL 1.2
// types UCS-2 only) into a text left with room for 0 to 4 more bytes, at its
// start: it goes in whole or not at all.
template <class W>
void TypeAtEveryEdge(OneWidget* t, int max, const std::function<W*(const std::string&)>& make)
{
    const Uint32 chars[] = {'a', 0xE9, 0x141, 0x20AC, 0x3042, 0x1F600};
    for (Uint32 cp : chars) {
        const std::string c = Utf8(cp);
        for (int room = 0; room <= 4; ++room) {
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << cp << std::dec << " room "
                                            << room);
            std::string start((size_t)(max - room), 'x');
            // The end of the text is a character of two bytes when it can be.
            if (max - room >= 2)
                start.replace(start.size() - 2, 2, Utf8(0xE9));
            W* w = make(start);
            t->Start(w);
            w->cursor = 0;
            if (cp > 0xFFFF) {
                ASSERT_TRUE(t->clip.SetText(c.c_str(), -1));
                t->Play({qeltest::ModKey(SDLK_v, KMOD_LCTRL, 22)});
            } else {
                t->Play(Typing({cp}));
            }
            const bool fits = (int)c.size() <= room;
            EXPECT_EQ(fits ? c + start : start, std::string(w->text));
            EXPECT_EQ(fits ? (int)c.size() : 0, (int)w->cursor);
            delete w;
        }
    }
}

TEST_F(OneWidget, TextEditTakesACharacterWholeOrNot)
{
    TypeAtEveryEdge<CUITextEdit>(this, TEXT_EDIT_MAX, [&](const std::string& text) {
        return new CUITextEdit(4, 4, 200, 16, &theme, &table.sprite, text.c_str(), false);
    });
}

TEST_F(OneWidget, TextBoxTakesACharacterWholeOrNot)
{
    TypeAtEveryEdge<CUITextBox>(this, TEXT_BOX_MAX, [&](const std::string& text) {
        return new CUITextBox(4, 4, 300, 100, &theme, &table.sprite, text.c_str(), false);
    });
}

// A text set or appended longer than the widget holds is cut before the
// character that would not fit whole.
TEST_F(OneWidget, LongTextsAreCutBetweenCharacters)
{
    std::string euros;
    while (euros.size() < 300)
        euros += Utf8(0x20AC);
    CUITextEdit edit(4, 4, 200, 16, &theme, &table.sprite, euros.c_str(), false);
    EXPECT_EQ(255, edit.length);  // 85 whole characters of 3 bytes
    edit.SetText(("a" + euros).c_str());
    EXPECT_EQ(253, edit.length);
    std::string many;
    while (many.size() < (size_t)TEXT_BOX_MAX + 10)
        many += Utf8(0xE9);
    CUITextBox box(4, 4, 300, 100, &theme, &table.sprite, many.c_str(), false);
    EXPECT_EQ(TEXT_BOX_MAX - 1, box.length);
    box.AppendLine(("z" + many).c_str());  // its end kept, from a whole character
    EXPECT_EQ(TEXT_BOX_MAX - 1, box.length);
    EXPECT_EQ(Utf8(0xE9), std::string(box.text, 2));
    // The same frames without a table: bytes, as always.
    CUITextEdit plain(4, 4, 200, 16, &theme, &bytes.sprite, euros.c_str(), false);
    EXPECT_EQ(255, plain.length);
}

// ---- Whole characters -------------------------------------------------------

// Every key that moves or deletes steps over a whole character.
TEST_F(OneWidget, KeysStepOverWholeCharacters)
{
    const std::string text = "a" + Utf8(0xE9) + Utf8(0x20AC) + "b" + Utf8(0x416);
    struct Case {
        SDLKey key;
        int from;            // byte offset before the key
        int cursor;          // after it
        std::string result;  // the text after it
    } cases[] = {
        {SDLK_RIGHT, 1, 3, text},
        {SDLK_RIGHT, 3, 6, text},
        {SDLK_LEFT, 6, 3, text},
        {SDLK_LEFT, 9, 7, text},
        {SDLK_BACKSPACE, 6, 3, "a" + Utf8(0xE9) + "b" + Utf8(0x416)},
        {SDLK_BACKSPACE, 9, 7, "a" + Utf8(0xE9) + Utf8(0x20AC) + "b"},
        {SDLK_DELETE, 1, 1, "a" + Utf8(0x20AC) + "b" + Utf8(0x416)},
        {SDLK_DELETE, 7, 7, "a" + Utf8(0xE9) + Utf8(0x20AC) + "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " from " << c.from);
        CUITextEdit edit(4, 4, 200, 16, &theme, &table.sprite, text.c_str(), false);
        CUITextBox box(4, 30, 300, 80, &theme, &table.sprite, text.c_str(), false);
        Start(&edit);
        edit.cursor = (Uint8)c.from;
        Play({KeyEvent(c.key)});
        EXPECT_EQ(c.result, edit.GetText());
        EXPECT_EQ(c.cursor, edit.cursor);
        Start(&box);
        box.cursor = c.from;
        Play({KeyEvent(c.key)});
        EXPECT_EQ(c.result, box.GetText());
        EXPECT_EQ(c.cursor, box.cursor);
    }
}

// Up and Down keep the column in characters, not bytes; a press goes to
// the nearest boundary of whole characters, and a drag selects.
TEST_F(OneWidget, LinesPressesAndDragsCountCharacters)
{
    const std::string e = Utf8(0xE9), z = Utf8(0x416);
    const std::string text = e + e + e + e + "\nabcd\n" + z + z;
    CUITextBox box(4, 4, 300, 100, &theme, &table.sprite, text.c_str(), false);
    Start(&box);
    box.cursor = 6;  // after three é
    Play({KeyEvent(SDLK_DOWN)});
    EXPECT_EQ(9 + 3, box.cursor);  // after "abc"
    Play({KeyEvent(SDLK_DOWN)});
    EXPECT_EQ((int)text.size(), box.cursor);  // the end of a shorter line
    Play({KeyEvent(SDLK_UP), KeyEvent(SDLK_UP)});
    EXPECT_EQ(4, box.cursor);
    // The text starts 3 pixels in; the right half of the second é goes after it.
    const int left = box.x + 3, row = box.y + 3 + 2;
    Play({ButtonEvent(true, left + kGlyphW + 3, row), MotionEvent(left + 3 * kGlyphW + 1, row + 12, SDL_BUTTON_LMASK),
          ButtonEvent(false, left + 3 * kGlyphW + 1, row + 12)});
    EXPECT_EQ(4, box.anchor);
    EXPECT_EQ(9 + 3, box.cursor);  // on the second line, after "abc"

    CUITextEdit edit(4, 4, 200, 16, &theme, &table.sprite, text.substr(0, 8).c_str(), false);
    edit.homeEndClick = true;
    Start(&edit);
    const int eleft = edit.x + 2;
    Play({ButtonEvent(true, eleft + 2 * kGlyphW + 1, edit.y + 5)});
    EXPECT_EQ(4, edit.cursor);
    Play({MotionEvent(eleft + kGlyphW - 1, edit.y + 5, SDL_BUTTON_LMASK)});
    EXPECT_EQ(4, edit.anchor);
    EXPECT_EQ(2, edit.cursor);
    // Without the button held, a move selects nothing more.
    Play({MotionEvent(eleft, edit.y + 5, 0)});
    EXPECT_EQ(2, edit.cursor);
}

// The selection shows in the theme's highlight while focused, behind its characters.
TEST_F(OneWidget, TheSelectionIsDrawnInTheHighlight)
{
    theme.hiliteMiddle = QEL_RGB(1, 250, 3, 0);
    const RGB mark{1, 250, 3};
    auto marked = [&](int x, int y, int w, int h) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                n += RawRGB(s.get(), i, j) == mark;
        return n;
    };
    CUITextEdit edit(4, 4, 200, 16, &theme, &table.sprite, "ab  cd", false);
    Start(&edit);
    Play({KeyEvent(SDLK_RIGHT), KeyEvent(SDLK_RIGHT)});
    EXPECT_EQ(0, marked(edit.x, edit.y, edit.w, edit.h));
    Play({ModKey(SDLK_RIGHT, KMOD_LSHIFT), ModKey(SDLK_RIGHT, KMOD_RSHIFT)});
    // The two spaces, whose glyphs are transparent.
    EXPECT_EQ(2 * kGlyphW * kGlyphH, marked(edit.x, edit.y, edit.w, edit.h));
    Play({KeyEvent(SDLK_LEFT)});
    EXPECT_EQ(0, marked(edit.x, edit.y, edit.w, edit.h));
    CUITextBox box(4, 30, 300, 80, &theme, &table.sprite, "a  b\n  c", false);
    Start(&box);
    Play({ModKey(SDLK_a, KMOD_LCTRL, 1)});
    // The spaces of both lines (the line break has no glyph).
    EXPECT_EQ(4 * kGlyphW * kGlyphH, marked(box.x, box.y, box.w, box.h));
}

// ---- Clipboard --------------------------------------------------------------

// What a paste keeps: each character as typing would take it, tabs as
// spaces, line ends as '\n' in a box and the end of the paste in a field.
TEST_F(OneWidget, APasteKeepsWhatTheWidgetCanHold)
{
    const std::string e = Utf8(0xE9);
    struct Case {
        std::string clip, edit, box;
        bool table;
    } cases[] = {
        {"a\nb", "a", "a\nb", true},
        {"a\r\nb\rc", "a", "a\nb\nc", true},
        {"\tx\x01y\x7F", " xy", " xy", true},
        {"\xC3z\xFF" + e + "\xE2\x82!", "z" + e + "!", "z" + e + "!", true},
        {"\xED\xA0\x80w", "w", "w", true},  // a surrogate's bytes
        {Utf8(0x1F600) + Utf8(0x85) + Utf8(0xFFFF), Utf8(0x1F600), Utf8(0x1F600), true},
        {"q" + e + "r", "qr", "qr", false},  // no table: ASCII only
        {"\n\nz", "", "\n\nz", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        QEL_Sprite* font = c.table ? &table.sprite : &bytes.sprite;
        CUITextEdit edit(4, 4, 200, 16, &theme, font, "", false);
        CUITextBox box(4, 30, 300, 80, &theme, font, "", false);
        for (CUIObject* w : {(CUIObject*)&edit, (CUIObject*)&box}) {
            screen.Put(0, w);
            screen.DrawScreen(s.get());
            ASSERT_TRUE(clip.SetText(c.clip.c_str(), (int)c.clip.size()));
            Play({ModKey(SDLK_v, KMOD_LCTRL, 22)});
        }
        EXPECT_EQ(c.edit, edit.GetText());
        EXPECT_EQ(c.box, box.GetText());
    }
}

// Copy in one screen, paste in another sharing the program's clipboard;
// a screen without one has its own, made on first use.
TEST_F(OneWidget, ScreensShareTheProgramsClipboard)
{
    CUITextEdit from(4, 4, 200, 16, &theme, &table.sprite, ("x" + Utf8(0x3A9) + "y").c_str(),
                     false);
    Start(&from);
    Play({KeyEvent(SDLK_RIGHT), ModKey(SDLK_END, KMOD_LSHIFT)});  // no Home and End: unused
    Play({ModKey(SDLK_RIGHT, KMOD_LSHIFT), ModKey(SDLK_x, KMOD_LCTRL, 24)});
    EXPECT_EQ("xy", std::string(from.GetText()));
    EXPECT_STREQ(Utf8(0x3A9).c_str(), clip.GetText(0));

    CUIScreen other(1);
    other.clipboard = &clip;
    CUITextBox to(4, 30, 300, 80, &theme, &table.sprite, "ab", false);
    other.Put(0, &to);
    other.DrawScreen(s.get());
    SDL_Event paste = ModKey(SDLK_v, KMOD_RCTRL, 22);
    other.ProcessDefaultEvent(&paste, s.get());
    EXPECT_EQ(Utf8(0x3A9) + "ab", std::string(to.GetText()));
    EXPECT_EQ(0, other.GetChanged());
    // Ctrl+Z takes the paste back; Ctrl+Shift+Z puts it in again.
    SDL_Event undo = ModKey(SDLK_z, KMOD_LCTRL, 26), redo = ModKey(SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, 26);
    other.ProcessDefaultEvent(&undo, s.get());
    EXPECT_STREQ("ab", to.GetText());
    other.ProcessDefaultEvent(&redo, s.get());
    EXPECT_EQ(Utf8(0x3A9) + "ab", std::string(to.GetText()));

    CUIScreen own(1);
    EXPECT_TRUE(own.ownClipboard == 0);
    own.Put(0, &to);
    own.DrawScreen(s.get());
    SDL_Event all = ModKey(SDLK_a, KMOD_LCTRL, 1), copy = ModKey(SDLK_c, KMOD_LCTRL, 3);
    own.ProcessDefaultEvent(&all, s.get());
    own.ProcessDefaultEvent(&copy, s.get());
    ASSERT_TRUE(own.ownClipboard != 0);
    EXPECT_EQ(own.ownClipboard, own.GetClipboard());
    EXPECT_EQ(Utf8(0x3A9) + "ab", std::string(own.ownClipboard->GetText(0)));
    EXPECT_STREQ(Utf8(0x3A9).c_str(), clip.GetText(0));  // the program's is untouched
}

// A read-only box is copied whole; nothing is pasted into it.
TEST_F(OneWidget, AReadOnlyBoxIsCopiedWhole)
{
    CUITextBox log(4, 30, 300, 80, &theme, &table.sprite, ("one\n" + Utf8(0x416)).c_str(), true);
    Start(&log);
    Play({ModKey(SDLK_c, KMOD_LCTRL, 3)});
    EXPECT_EQ("one\n" + Utf8(0x416), std::string(clip.GetText(0)));
    ASSERT_TRUE(clip.SetText("zz", -1));
    Play({ModKey(SDLK_v, KMOD_LCTRL, 22), ModKey(SDLK_x, KMOD_LCTRL, 24)});
    EXPECT_EQ("one\n" + Utf8(0x416), std::string(log.GetText()));
}

// The save box's name field types any character and uses the clipboard
// the options give it.
TEST(SaveBoxNameField, TypesAndPastesThroughTheProgramsClipboard)
{
    TempDir dir;
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 480, 320);
    CUITheme theme = TestTheme();
    TableFont font(s.get(), kGlyphW, kGlyphH);
    QEL_Clipboard clip;
    clip.useSystem = false;
    QEL_FileDialogOptions o;
    o.clipboard = &clip;
    CUISDBSaveFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    box.SetOptions(&o);
    box.ScanDir("dat");
    box.FullDraw(s.get());
    box.SendMessage(ButtonEvent(true, 150, 190), s.get());  // the name field takes the focus
    box.SendMessage(ButtonEvent(false, 150, 190), s.get());
    for (Uint32 cp : {0x141u, 0xF3u, (Uint32)'d', 0x17Au})
        box.SendMessage(KeyEvent(SDLK_a, (Uint16)cp), s.get());
    const std::string lodz = Utf8(0x141) + Utf8(0xF3) + "d" + Utf8(0x17A);
    EXPECT_EQ(lodz, std::string(box.GetFileName()));
    box.SendMessage(ModKey(SDLK_a, KMOD_LCTRL, 1), s.get());
    box.SendMessage(ModKey(SDLK_c, KMOD_LCTRL, 3), s.get());
    EXPECT_EQ(lodz, std::string(clip.GetText(0)));
    ASSERT_TRUE(clip.SetText("notes\n", -1));
    box.SendMessage(ModKey(SDLK_v, KMOD_LCTRL, 22), s.get());
    EXPECT_STREQ("notes", box.GetFileName());
}

} // namespace
