// The modal file dialogs, each driven by a script of SDL events pushed before
// the call (SDL_WaitEvent would block on an empty queue), in a fresh working
// directory, under a watchdog that turns a loop that never ends into a
// failure. Every run also checks the display: the dialog drew inside its
// rectangle only, and every pixel is back as it was once the call returns.
#include <qel/dialogs.h>

#include "qeltest_ui.h"

#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// What the display updates showed while a dialog ran.
struct Updates {
    SDL_Surface* display = 0;  // updates of other surfaces are ignored
    SurfacePtr before;         // the display as the application left it
    SDL_Rect box = {0, 0, 0, 0};
    int calls = 0;
    int worstOutside = 0;      // most pixels outside the box changed at one update
    SurfacePtr firstFrame;     // the display at the first update: the drawn box
    std::vector<SDL_Rect> partial;  // updates of less than the whole surface
} gUpdates;

} // namespace

// Stands in for SDL's display update (a no-op under the dummy driver) to see
// the display at every moment the dialog shows it.
extern "C" void SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h)
{
    Updates& u = gUpdates;
    if (!u.display || screen != u.display)
        return;
    ++u.calls;
    if (x || y || w || h) {
        SDL_Rect r = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
        u.partial.push_back(r);
    }
    if (!u.firstFrame)
        u.firstFrame = CopySurface(screen);
    if (u.before)
        u.worstOutside = std::max(u.worstOutside, CountDiffs(u.before.get(), screen, u.box.x,
                                                             u.box.y, u.box.w, u.box.h));
}

namespace {

void OnWatchdog(int)
{
    static const char msg[] = "watchdog: the dialog did not end with its event script\n";
    ssize_t ignored = write(2, msg, sizeof msg - 1);
    (void)ignored;
    _exit(3);
}

// Fails the whole test program when a dialog is still running after a few seconds.
class Watchdog {
public:
    Watchdog()
    {
        signal(SIGALRM, OnWatchdog);
        alarm(10);
    }
    ~Watchdog() { alarm(0); }
};

// Texts are drawn with a font of solid white 4 x 8 glyphs (the space
// transparent), made in the display's format.
const int kGlyphW = 4, kGlyphH = 8;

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

void Push(SDL_Event e)
{
    ASSERT_EQ(0, SDL_PushEvent(&e)) << "event queue full: shorten the script";
}

void Button(bool down, int x, int y)
{
    Push(ButtonEvent(down, x, y));
}

void Click(int x, int y)
{
    Button(true, x, y);
    Button(false, x, y);
}

void Move(int x, int y)
{
    Push(MotionEvent(x, y));
}

void Key(SDLKey sym, Uint16 unicode = 0)
{
    Push(KeyEvent(sym, unicode));
}

// One key press per character, with the character as its symbol and Unicode.
void Type(const std::string& text)
{
    for (char c : text)
        Key((SDLKey)c, (Uint16)(unsigned char)c);
}

void Quit()
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    Push(e);
}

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

// Every event still queued, read as the application's own loop reads them.
std::vector<SDL_Event> TakeQueue()
{
    std::vector<SDL_Event> left;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        left.push_back(e);
    return left;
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

// A 480 x 320 display showing the application's picture, a font, a theme
// with a checked background tile, an empty event queue and a fresh working
// directory. Depth() gives the display's depth.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        display = SDL_SetVideoMode(480, 320, Depth(), SDL_SWSURFACE);
        ASSERT_TRUE(display != 0) << SDL_GetError();
        if (display->format->palette) {
            SDL_Color pal[256];
            for (int i = 0; i < 256; ++i)
                pal[i] = PaletteColor(i);
            SDL_SetColors(display, pal, 0, 256);
        }
        FillPattern(display, 7);  // the application's picture
        font.reset(new TestFont(display, kGlyphW, kGlyphH));

        // A two-colour checked tile, 16 x 16.
        SDL_PixelFormat* f = display->format;
        tile.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, f->BitsPerPixel, f->Rmask,
                                        f->Gmask, f->Bmask, f->Amask));
        ASSERT_TRUE(tile != nullptr);
        if (f->palette)
            SDL_SetColors(tile.get(), f->palette->colors, 0, f->palette->ncolors);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                RawSetPixel(tile.get(), x, y,
                            ((x ^ y) & 4) ? SDL_MapRGB(f, 0, 64, 128) : SDL_MapRGB(f, 128, 64, 0));

        theme = TestTheme(QEL_RGB(100, 40, 40, 64));
        theme.background = tile.get();

        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
    void TearDown() override
    {
        gUpdates.display = 0;
        gUpdates.before.reset();
        gUpdates.firstFrame.reset();
        font.reset();
    }

    virtual int Depth() { return 32; }

    // Runs a dialog over the script already pushed and checks what it did to
    // the display: drew inside the box and nowhere else, consumed the script
    // up to its last expectLeft events (kept in `left`), and left every pixel
    // as it found it.
    bool Run(bool save, char* fileName, const char* extension)
    {
        Updates& u = gUpdates;
        u = Updates();
        u.display = display;
        u.before = CopySurface(display);
        u.box = SDL_Rect{(Sint16)kX, (Sint16)kY, (Uint16)kW, (Uint16)kH};
        bool result;
        {
            Watchdog dog;
            if (options)
                result = save ? QEL_SaveFileDialog(display, kX, kY, kW, kH, &theme,
                                                   &font->sprite, "Save as", "Save",
                                                   cancelCaption, fileName, extension, options)
                              : QEL_OpenFileDialog(display, kX, kY, kW, kH, &theme,
                                                   &font->sprite, "Open", "Open", cancelCaption,
                                                   fileName, extension, options);
            else
                result = save ? QEL_SaveFileDialog(display, kX, kY, kW, kH, &theme,
                                                   &font->sprite, "Save as", "Save",
                                                   cancelCaption, fileName, extension)
                              : QEL_OpenFileDialog(display, kX, kY, kW, kH, &theme,
                                                   &font->sprite, "Open", "Open", cancelCaption,
                                                   fileName, extension);
        }
        left = TakeQueue();
        EXPECT_EQ(expectLeft, left.size()) << "the dialog did not end where the script ends";
        EXPECT_GE(u.calls, 2);
        EXPECT_TRUE(u.firstFrame != nullptr);
        if (u.firstFrame) {
            EXPECT_GT(CountDiffs(u.before.get(), u.firstFrame.get()), kW * kH / 2)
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
    SDL_Surface* display = 0;
    std::unique_ptr<TestFont> font;
    SurfacePtr tile;
    CUITheme theme;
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

void Hat(Uint8 value)
{
    Push(HatEvent(value));
}

void Stick(Uint8 axis, Sint16 value)
{
    Push(AxisEvent(axis, value));
}

void PadButton(Uint8 button)
{
    Push(JoyButtonEvent(button));
}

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
