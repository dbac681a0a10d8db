// The modal file dialogs, each driven by a script of SDL events pushed before
// the call (SDL_WaitEvent would block on an empty queue), in a fresh working
// directory, under a watchdog that turns a loop that never ends into a
// failure. Every run also checks the display: the dialog drew inside its
// rectangle only, and every pixel is back as it was once the call returns.
#include <qel/dialogs.h>

#include "qeltest_modal.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// The shared record of the display updates, by the name the tests use.
UpdateLog& gUpdates = Updates();

// The dialog's rectangle in every test.
const int kX = 100, kY = 50, kW = 300, kH = 200;

// Centres of the widgets of a 300 x 200 box at (100, 50).
const int kRowX = kX + DIALOG_MARGIN + DIALOG_SCROLL_BAR_WIDTH + 40;
int RowY(int row)
{
    return kY + DIALOG_LIST_TOP + 1 + row * DIALOG_ROW_HEIGHT + DIALOG_ROW_HEIGHT / 2;
}
const int kButtonY = kY + kH - 32 + 14;
const int kOkX = kX + 4 + 71, kCancelX = kX + 154 + 71;
const int kEditX = kX + 50, kEditY = kY + kH - 70 + 14;

// Events the dialog has no use for: they must be swallowed, not end it. The
// release of Escape is not a cancel; only its press is.
void Noise()
{
    SDL_Event e;
    for (SDLKey sym : {SDLK_RETURN, SDLK_ESCAPE}) {
        memset(&e, 0, sizeof e);
        e.type = SDL_KEYUP;
        e.key.keysym.sym = sym;
        Push(e);
    }
    memset(&e, 0, sizeof e);
    e.type = SDL_ACTIVEEVENT;
    e.active.gain = 0;
    e.active.state = SDL_APPINPUTFOCUS;
    Push(e);
    memset(&e, 0, sizeof e);
    e.type = SDL_VIDEOEXPOSE;
    Push(e);
    memset(&e, 0, sizeof e);
    e.type = SDL_USEREVENT;
    e.user.code = 7;
    Push(e);
}

// The listed names in row order: the matching entries, "." and ".." left
// out, the one the directory stream gives last on top.
std::vector<std::string> Rows(const char* extension)
{
    std::vector<std::string> rows = StreamOrder(extension);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

int RowOf(const std::vector<std::string>& rows, const std::string& name)
{
    auto it = std::find(rows.begin(), rows.end(), name);
    EXPECT_TRUE(it != rows.end()) << name << " not listed";
    return (int)(it - rows.begin());
}

// A 480 x 320 display showing the application's picture, a font of solid
// white 4 x 8 glyphs (the space transparent), a theme with a checked
// background tile, an empty event queue and a fresh working directory.
// Depth() gives the display's depth.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.reset(new ModalFixture(Depth(), 480, 320, WhiteGlyph));
        ASSERT_TRUE(stage->display != 0);
    }
    void TearDown() override { stage.reset(); }

    virtual int Depth() { return 32; }

    // Runs a dialog over the script already pushed and checks what it did to
    // the display: drew inside the box and nowhere else, consumed the script
    // up to its last expectLeft events (kept in `left`), and left every pixel
    // as it found it.
    bool Run(bool save, char* fileName, const char* extension)
    {
        SDL_Surface* display = stage->display;
        CUITheme* theme = &stage->theme;
        QEL_Sprite* font = &stage->font->sprite;
        UpdateLog& u = gUpdates;
        u.before = stage->Begin();
        u.box = SDL_Rect{(Sint16)kX, (Sint16)kY, (Uint16)kW, (Uint16)kH};
        bool result;
        {
            Watchdog dog;
            if (options)
                result = save ? QEL_SaveFileDialog(display, kX, kY, kW, kH, theme, font, "Save as",
                                                   "Save", cancelCaption, fileName, extension,
                                                   options)
                              : QEL_OpenFileDialog(display, kX, kY, kW, kH, theme, font, "Open",
                                                   "Open", cancelCaption, fileName, extension,
                                                   options);
            else
                result = save ? QEL_SaveFileDialog(display, kX, kY, kW, kH, theme, font, "Save as",
                                                   "Save", cancelCaption, fileName, extension)
                              : QEL_OpenFileDialog(display, kX, kY, kW, kH, theme, font, "Open",
                                                   "Open", cancelCaption, fileName, extension);
        }
        left = TakeQueue();
        EXPECT_EQ(expectLeft, left.size()) << "the dialog did not end where the script ends";
        EXPECT_GE(u.calls, 2);
        EXPECT_TRUE(!u.frames.empty());
        if (!u.frames.empty()) {
            EXPECT_GT(CountDiffs(u.before.get(), u.frames[0].get()), kW * kH / 2)
                << "the first update does not show the box";
        }
        EXPECT_EQ(0, u.worstOutside) << "pixels outside the dialog changed while it ran";
        EXPECT_EQ(0, CountDiffs(u.before.get(), display)) << "pixels not put back";
        EXPECT_EQ(0, display->clip_rect.x);
        EXPECT_EQ(display->w, display->clip_rect.w) << "clipping not given back";
        gUpdates.display = 0;
        return result;
    }
    bool Open(char* fileName, const char* extension = "dat")
    {
        return Run(false, fileName, extension);
    }
    bool Save(char* fileName, const char* extension = "dat")
    {
        return Run(true, fileName, extension);
    }

    TempDir dir;
    const char* cancelCaption = "Cancel";
    const QEL_FileDialogOptions* options = 0;  // null: the calls without options
    size_t expectLeft = 0;        // events of the script the dialog leaves queued
    std::vector<SDL_Event> left;  // those it left, in queue order
    std::unique_ptr<ModalFixture> stage;
};

// The behaviour tests run on a 32-bit display; the restore tests on every depth.
class OpenFileDialog : public DialogTest {};
class SaveFileDialog : public DialogTest {};
class FileDialog : public DialogTest, public ::testing::WithParamInterface<int> {
protected:
    int Depth() override { return GetParam(); }
};

// --- open dialog -----------------------------------------------------------

TEST_F(OpenFileDialog, SelectedRowIsConfirmedWithTheFirstButton)
{
    dir.File("a.dat");
    dir.File("b.dat");
    dir.File("c.txt");
    std::vector<std::string> rows = Rows("dat");
    ASSERT_EQ(2u, rows.size());
    Move(kOkX, kButtonY);  // hover the button first: its look changes too
    Click(kRowX, RowY(RowOf(rows, "b.dat")));
    Click(kOkX, kButtonY);
    char name[QEL_OPEN_FILE_NAME_SIZE] = "junk";
    EXPECT_TRUE(Open(name));
    EXPECT_STREQ("b.dat", name);
}

TEST_F(OpenFileDialog, UntouchedListConfirmsTheTopRow)
{
    dir.File("a.dat");
    dir.File("b.dat");
    Click(kOkX, kButtonY);
    char name[QEL_OPEN_FILE_NAME_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_EQ(Nth(Rows("dat"), 0), name);
}

TEST_F(OpenFileDialog, ReturnOnTheListOnlySelectsAndTabReturnConfirms)
{
    dir.File("a.dat");
    dir.File("b.dat");
    dir.File("c.dat");
    Key(SDLK_DOWN);
    Key(SDLK_RETURN, '\r');  // the list has the focus: a click on it, not an end
    Noise();
    Key(SDLK_TAB, '\t');     // to the confirming button
    Key(SDLK_RETURN, '\r');
    char name[QEL_OPEN_FILE_NAME_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_EQ(Nth(Rows("dat"), 1), name);
}

TEST_F(OpenFileDialog, CancelClearsTheName)
{
    dir.File("a.dat");
    dir.File("b.dat");
    Click(kRowX, RowY(1));
    Click(kCancelX, kButtonY);
    char name[QEL_OPEN_FILE_NAME_SIZE] = "previous";
    EXPECT_FALSE(Open(name));
    EXPECT_STREQ("", name);
}

TEST_F(OpenFileDialog, ConfirmWithNothingListedGivesFalse)
{
    dir.File("notes.txt");
    dir.Dir("sub");
    Click(kRowX, RowY(0));
    Click(kOkX, kButtonY);
    char name[QEL_OPEN_FILE_NAME_SIZE] = "previous";
    EXPECT_FALSE(Open(name));
    EXPECT_STREQ("", name);
}

TEST_F(OpenFileDialog, LongestNameFitsTheDocumentedBuffer)
{
    const std::string longest = std::string(QEL_FILE_NAME_MAX - 3, 'n') + "dat";
    dir.File(longest);
    Click(kOkX, kButtonY);
    char name[QEL_OPEN_FILE_NAME_SIZE + 4];
    memset(name, '#', sizeof name);
    EXPECT_TRUE(Open(name));
    EXPECT_EQ(longest, name);
    EXPECT_EQ(std::string(4, '#'), std::string(name + QEL_OPEN_FILE_NAME_SIZE, 4));
}

// --- names in any script, and bytes that are not UTF-8 ---------------------

// File names as a folder may hold them: UTF-8 of several scripts and lengths,
// a character the fonts lack, and bytes that are not UTF-8 (a stray lead
// byte, an overlong '/', a surrogate, a byte never valid). The dialogs show
// them as they can and give them back byte for byte.
const char* const kForeignNames[] = {
    "\xC3\x9C" "bersicht.dat",                     // Übersicht
    "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD.dat",   // Ελλην
    "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81.dat",          // Русс
    "\xE6\x97\xA5\xE6\x9C\xAC.dat",                // 日本
    "\xF0\x9F\x99\x82.dat",                        // a four-byte character
    "bad\xFF\xC3.dat",
    "\xC0\xAF.dat",
    "\xED\xA0\x80.dat",
    "e\xCC\x81.dat"};                                // e and a combining accent

class ForeignNames : public DialogTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ForeignNames, OpenGivesTheNameBackByteForByte)
{
    dir.File("a.dat");
    dir.File(GetParam());
    std::vector<std::string> rows = Rows("dat");
    ASSERT_EQ(2u, rows.size());
    Click(kRowX, RowY(RowOf(rows, GetParam())));
    Click(kOkX, kButtonY);
    char name[QEL_OPEN_FILE_NAME_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_EQ(std::string(GetParam()), name);
}

TEST_P(ForeignNames, SaveGivesTheClickedNameBackByteForByte)
{
    dir.File("a.dat");
    dir.File(GetParam());
    std::vector<std::string> rows = Rows("dat");
    Click(kEditX, kEditY);
    Type("zz");
    Click(kRowX, RowY(RowOf(rows, GetParam())));
    Click(kOkX, kButtonY);
    char name[300] = "";
    EXPECT_TRUE(Save(name));
    EXPECT_EQ(std::string(GetParam()), name);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ForeignNames, ::testing::ValuesIn(kForeignNames));

// --- save dialog -----------------------------------------------------------

struct TypedCase {
    const char* typed;
    const char* extension;
    const char* result;
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << '"' << c.typed << "\" with extension " << (c.extension ? c.extension : "(null)");
}

class SaveFileDialogTyped : public DialogTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(SaveFileDialogTyped, ExtensionIsAppendedOnlyWhenMissing)
{
    const TypedCase& c = GetParam();
    dir.File("old.dat");
    Click(kEditX, kEditY);
    Type(c.typed);
    Click(kOkX, kButtonY);
    char name[300] = "previous";
    EXPECT_TRUE(Save(name, c.extension));
    EXPECT_STREQ(c.result, name);
}

INSTANTIATE_TEST_SUITE_P(Names, SaveFileDialogTyped,
                         ::testing::Values(TypedCase{"report", "dat", "report.dat"},
                                           TypedCase{"report.dat", "dat", "report.dat"},
                                           TypedCase{"dat.dat", "dat", "dat.dat"},
                                           TypedCase{"report.", "dat", "report..dat"},
                                           TypedCase{"adat", "dat", "adat"},
                                           TypedCase{"report", "", "report"},
                                           TypedCase{"report", 0, "report"}));

TEST_F(SaveFileDialog, ClickedNameReplacesTheTypedTextAndIsReturnedAsItIs)
{
    dir.File("a.dat");
    dir.File("bdat");
    std::vector<std::string> rows = Rows("dat");
    Click(kEditX, kEditY);
    Type("zz");
    Click(kRowX, RowY(RowOf(rows, "bdat")));
    Click(kOkX, kButtonY);
    char name[300] = "";
    EXPECT_TRUE(Save(name));
    EXPECT_STREQ("bdat", name);
    // The click on the row refreshed just the box's area.
    ASSERT_EQ(1u, gUpdates.partial.size());
    const SDL_Rect& r = gUpdates.partial[0];
    EXPECT_EQ(kX, r.x);
    EXPECT_EQ(kY, r.y);
    EXPECT_EQ(kW, r.w);
    EXPECT_EQ(kH, r.h);
}

TEST_F(SaveFileDialog, ReturnOnTheListCopiesTheSelectedNameAndKeepsRunning)
{
    dir.File("a.dat");
    dir.File("b.dat");
    dir.File("c.dat");
    dir.File("d.dat");
    Key(SDLK_DOWN);
    Key(SDLK_DOWN);
    Key(SDLK_RETURN, '\r');
    Noise();
    Click(kOkX, kButtonY);
    char name[300] = "";
    EXPECT_TRUE(Save(name));
    EXPECT_EQ(Nth(Rows("dat"), 2), name);
}

TEST_F(SaveFileDialog, CancelAfterTypingLeavesTheBufferAlone)
{
    Click(kEditX, kEditY);
    Type("draft");
    Click(kCancelX, kButtonY);
    char name[300] = "previous";
    EXPECT_FALSE(Save(name));
    EXPECT_STREQ("previous", name);
}

TEST_F(SaveFileDialog, ConfirmWithAnEmptyNameGivesFalseAndAnEmptyName)
{
    dir.File("a.dat");
    Click(kOkX, kButtonY);
    char name[300] = "previous";
    EXPECT_FALSE(Save(name));
    EXPECT_STREQ("", name);
}

TEST_F(SaveFileDialog, EmptyExtensionListsEverythingButTheDotEntries)
{
    dir.File("notes");
    dir.File("a.dat");
    dir.Dir("sub");
    std::vector<std::string> rows = Rows("");
    ASSERT_EQ(3u, rows.size());
    // Down past the end stops on the last row; "." or ".." there would be returned.
    for (int i = 0; i < 5; ++i)
        Key(SDLK_DOWN);
    Key(SDLK_RETURN, '\r');
    Key(SDLK_TAB, '\t');  // to the name field
    Key(SDLK_TAB, '\t');  // to the confirming button
    Key(SDLK_RETURN, '\r');
    char name[300] = "";
    EXPECT_TRUE(Save(name, ""));
    EXPECT_EQ(rows.back(), name);
}

TEST_F(SaveFileDialog, LongestNamePlusExtensionFitsTheDocumentedBuffer)
{
    // A listed name of the field's full length, its last character replaced so
    // that it no longer ends with the extension: the result is as long as it gets.
    const std::string listed = std::string(QEL_FILE_NAME_MAX - 3, 'n') + "dat";
    dir.File(listed);
    Click(kRowX, RowY(0));
    Click(kEditX, kEditY);
    Key(SDLK_BACKSPACE, '\b');
    Type("xy");  // the y no longer fits the field and is dropped
    Click(kOkX, kButtonY);
    const int size = QEL_SaveFileNameSize("dat");
    EXPECT_EQ(QEL_FILE_NAME_MAX + 5, size);
    std::vector<char> name((size_t)size + 4, '#');
    EXPECT_TRUE(Save(name.data()));
    const std::string want = listed.substr(0, listed.size() - 1) + "x.dat";
    EXPECT_EQ(want, name.data());
    EXPECT_EQ((size_t)size - 1, want.size());
    EXPECT_EQ(std::string(4, '#'), std::string(name.data() + size, 4));
}

TEST_F(SaveFileDialog, TextsWiderThanTheBoxDrawNothingOutsideIt)
{
    // Run() checks every update for pixels changed outside the box. The
    // caption of the right-hand button overhangs the box's right edge.
    cancelCaption = "Cancel, and leave the file exactly as it was before the call";
    dir.File(std::string(120, 'w') + ".dat");
    Click(kRowX, RowY(0));
    Click(kCancelX, kButtonY);
    char name[300] = "previous";
    EXPECT_FALSE(Save(name));
}

// --- Escape and quit requests ---------------------------------------------

enum class Ender { Escape, Quit };

struct LeaveCase {
    const char* name;
    bool save;
    bool typeFirst;  // type into the save box's field (which then has the focus)
    Ender ender;
};

void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileDialogLeft : public DialogTest, public ::testing::WithParamInterface<LeaveCase> {};

// The dialog ends on the Escape or quit as on its cancelling button. What
// follows in the queue is not the dialog's: a confirming click and a key stay
// there, in order, behind the quit request when that ended the dialog.
TEST_P(FileDialogLeft, EndsAsCancelledAndLeavesTheRestQueued)
{
    const LeaveCase& c = GetParam();
    dir.File("a.dat");
    dir.File("b.dat");
    Click(kRowX, RowY(1));
    if (c.typeFirst) {
        Click(kEditX, kEditY);
        Type("draft");
    }
    Noise();
    if (c.ender == Ender::Escape)
        Key(SDLK_ESCAPE, 27);
    else
        Quit();
    Click(kOkX, kButtonY);
    Key(SDLK_a, 'a');
    expectLeft = c.ender == Ender::Quit ? 4 : 3;

    char name[300] = "previous";
    EXPECT_FALSE(c.save ? Save(name) : Open(name));
    EXPECT_STREQ(c.save ? "previous" : "", name);

    std::vector<Uint8> types;
    for (const SDL_Event& e : left)
        types.push_back(e.type);
    std::vector<Uint8> want = {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_KEYDOWN};
    if (c.ender == Ender::Quit)
        want.insert(want.begin(), SDL_QUIT);
    EXPECT_EQ(want, types);
    if (left.size() == want.size()) {
        const SDL_Event& up = left[want.size() - 2];
        EXPECT_EQ(kOkX, up.button.x);
        EXPECT_EQ(kButtonY, up.button.y);
        EXPECT_EQ(SDLK_a, left.back().key.keysym.sym);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FileDialogLeft,
    ::testing::Values(LeaveCase{"OpenEscape", false, false, Ender::Escape},
                      LeaveCase{"OpenQuit", false, false, Ender::Quit},
                      LeaveCase{"SaveEscapeOnTheList", true, false, Ender::Escape},
                      LeaveCase{"SaveEscapeInTheField", true, true, Ender::Escape},
                      LeaveCase{"SaveQuitAfterTyping", true, true, Ender::Quit}),
    [](const ::testing::TestParamInfo<LeaveCase>& i) { return std::string(i.param.name); });

TEST_F(SaveFileDialog, QuitAloneIsPutBackOnce)
{
    Quit();
    expectLeft = 1;
    char name[300] = "previous";
    EXPECT_FALSE(Save(name));
    EXPECT_STREQ("previous", name);
    ASSERT_EQ(1u, left.size());
    EXPECT_EQ(SDL_QUIT, left[0].type);
}

// --- every depth, every way out --------------------------------------------

TEST_P(FileDialog, OpenPutsEveryPixelBack)
{
    dir.File("a.dat");
    dir.File("b.dat");
    char name[QEL_OPEN_FILE_NAME_SIZE];
    Click(kRowX, RowY(1));
    Click(kOkX, kButtonY);
    EXPECT_TRUE(Open(name));
    Move(kCancelX, kButtonY);
    Click(kCancelX, kButtonY);
    EXPECT_FALSE(Open(name));
    Click(kOkX, kButtonY);
    EXPECT_TRUE(Open(name));
    Key(SDLK_ESCAPE, 27);
    EXPECT_FALSE(Open(name));
}

TEST_P(FileDialog, SavePutsEveryPixelBack)
{
    dir.File("a.dat");
    char name[300];
    Click(kEditX, kEditY);
    Type("out");
    Click(kOkX, kButtonY);
    EXPECT_TRUE(Save(name));
    Click(kRowX, RowY(0));
    Click(kCancelX, kButtonY);
    EXPECT_FALSE(Save(name));
    Click(kOkX, kButtonY);
    EXPECT_FALSE(Save(name));
    Click(kEditX, kEditY);
    Type("x");
    Quit();
    expectLeft = 1;  // the quit request, put back
    EXPECT_FALSE(Save(name));
}

INSTANTIATE_TEST_SUITE_P(Depths, FileDialog, ::testing::Values(32, 24, 16, 8),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::to_string(i.param) + "bit";
                         });

// --- arrows, extra keys and a gamepad --------------------------------------

// Dialogs driven as on a handheld: arrows, Left Ctrl to confirm, Left Alt to
// cancel, or a gamepad with its default buttons; four names listed.
class PadDialog : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        pad.directionalFocus = true;
        pad.confirmKeys[0] = SDLK_LCTRL;
        pad.cancelKeys[0] = SDLK_LALT;
        pad.gamepad.enabled = true;
        options = &pad;
        for (const char* n : {"a.dat", "b.dat", "c.dat", "d.dat"})
            dir.File(n);
        rows = Rows("dat");
    }
    QEL_FileDialogOptions pad;
    std::vector<std::string> rows;
};

TEST_F(PadDialog, OpenChoosesANameWithArrowsAndTheConfirmKey)
{
    Key(SDLK_DOWN);
    Key(SDLK_LCTRL);  // on the list: only selects
    Key(SDLK_RIGHT);  // to the confirming button
    Key(SDLK_LCTRL);
    char name[QEL_OPEN_FILE_NAME_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_EQ(rows[1], name);
}

// The cancel key ends the dialog wherever the focus is; the cancelling
// button does so when pressed with the confirm key.
TEST_F(PadDialog, OpenCancelledByTheCancelKeyOrItsButton)
{
    const std::vector<std::vector<SDLKey>> scripts = {
        {SDLK_DOWN, SDLK_LALT},                          // on the list
        {SDLK_RIGHT, SDLK_RIGHT, SDLK_LEFT, SDLK_LALT},  // on the confirming button
        {SDLK_RIGHT, SDLK_RIGHT, SDLK_LCTRL},            // the cancelling button
    };
    for (const std::vector<SDLKey>& script : scripts) {
        for (SDLKey k : script)
            Key(k);
        char name[QEL_OPEN_FILE_NAME_SIZE] = "previous";
        EXPECT_FALSE(Open(name)) << script.size();
        EXPECT_STREQ("", name);
    }
}

TEST_F(PadDialog, SavePicksAListedNameWithArrowsAndTheConfirmKey)
{
    Key(SDLK_DOWN);
    Key(SDLK_DOWN);
    Key(SDLK_LCTRL);  // copies the name into the field
    Key(SDLK_RIGHT);  // to the field
    Key(SDLK_DOWN);   // to the confirming button
    Key(SDLK_LCTRL);
    char name[300] = "";
    EXPECT_TRUE(Save(name));
    EXPECT_EQ(rows[2], name);
}

TEST_F(PadDialog, SaveTypedNameAndTheCancelKey)
{
    Key(SDLK_RIGHT);
    Type("draft");
    Key(SDLK_UP);     // back to the list
    Key(SDLK_LALT);
    char name[300] = "previous";
    EXPECT_FALSE(Save(name));
    EXPECT_STREQ("previous", name);
}

TEST_F(PadDialog, OpenWithTheGamepadAlone)
{
    Stick(1, 30000);  // Down, once however long it is held
    Stick(1, 32000);
    Stick(1, 0);
    Hat(SDL_HAT_DOWN);
    Hat(SDL_HAT_CENTERED);
    Hat(SDL_HAT_RIGHT);  // to the confirming button
    PadButton(0);
    char name[QEL_OPEN_FILE_NAME_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_EQ(rows[2], name);
}

TEST_F(PadDialog, SaveWithTheGamepadAlone)
{
    Hat(SDL_HAT_DOWN);
    Hat(SDL_HAT_CENTERED);
    PadButton(0);        // the name into the field
    PadButton(2);        // Tab to the field
    PadButton(2);        // and to the confirming button
    PadButton(3);        // Shift+Tab back to the field
    Stick(1, 30000);     // Down to the confirming button
    PadButton(0);
    char name[300] = "";
    EXPECT_TRUE(Save(name));
    EXPECT_EQ(rows[1], name);
}

TEST_F(PadDialog, GamepadCancelButtonEndsEitherDialog)
{
    Hat(SDL_HAT_DOWN);
    PadButton(1);
    char name[300] = "previous";
    EXPECT_FALSE(Save(name));
    EXPECT_STREQ("previous", name);
    Hat(SDL_HAT_RIGHT);
    PadButton(1);
    EXPECT_FALSE(Open(name));
    EXPECT_STREQ("", name);
}

// Default options are the calls without options: arrows move no focus, the
// handheld's keys and the gamepad do nothing, Escape still cancels.
TEST_F(PadDialog, DefaultOptionsKeepThePlainBehaviour)
{
    const QEL_FileDialogOptions plain;
    options = &plain;
    Key(SDLK_RIGHT);
    Key(SDLK_LCTRL);
    Key(SDLK_LALT);
    PadButton(0);
    PadButton(1);
    Hat(SDL_HAT_DOWN);
    Key(SDLK_TAB, '\t');  // to the confirming button
    Key(SDLK_RETURN, '\r');
    char name[QEL_OPEN_FILE_NAME_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_EQ(rows[0], name);
    Key(SDLK_ESCAPE, 27);
    EXPECT_FALSE(Open(name));
}

} // namespace
