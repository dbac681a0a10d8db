// Folder browsing, sorted rows and the overwrite question of the file
// dialogs, in a fresh temporary tree: the rows a box shows, folders entered
// by keys, double-clicks, the confirming button and the gamepad, the paths
// returned (relative below the working directory, absolute elsewhere, refused
// past the limit), bad folders, and every pixel put back. The working
// directory is checked to be unchanged after every run.
#include <qel/dialogs.h>

#include "qeltest_modal.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// The box's rectangle in every test, and its widgets while browsing.
const int kX = 100, kY = 50, kW = 300, kH = 200;
const int kRowX = kX + DIALOG_MARGIN + DIALOG_SCROLL_BAR_WIDTH + 40;
int RowY(int row)
{
    return kY + DIALOG_LIST_TOP + DIALOG_FOLDER_HEIGHT + 1 + row * DIALOG_ROW_HEIGHT +
           DIALOG_ROW_HEIGHT / 2;
}
const int kButtonY = kY + kH - 32 + 14;
const int kOkX = kX + 4 + 71, kCancelX = kX + 154 + 71;
const int kEditX = kX + 50, kEditY = kY + kH - 70 + 14;

// Enters the directory for the object's lifetime.
class InDir {
public:
    explicit InDir(const std::string& path) : old_(WorkingDir())
    {
        EXPECT_EQ(0, chdir(path.c_str())) << path;
    }
    ~InDir() { EXPECT_EQ(0, chdir(old_.c_str())); }

private:
    std::string old_;
};

void Link(const std::string& target, const std::string& name)
{
    ASSERT_EQ(0, symlink(target.c_str(), name.c_str())) << name;
}

// The rows an open box shows for the working directory with these options.
std::vector<std::string> BoxRows(const QEL_FileDialogOptions& o, const char* extension,
                                 CUITheme* theme, QEL_Sprite* font)
{
    CUISDBOpenFile box(kX, kY, kW, kH, theme, font, "Open", "Open", "Cancel");
    box.SetOptions(&o);
    box.ScanDir(extension);
    return Names(box.names);
}

// Runs a step on a thread of its own once the dialog has taken every event
// queued when it was made (the last one a mark that does nothing), so that
// the step falls between two events of the script, as a change made by
// another program while the user looks at the box would. The step may push
// the rest of the script.
class Meanwhile {
public:
    explicit Meanwhile(const std::function<void()>& step) : step_(step)
    {
        SDL_Event mark;
        memset(&mark, 0, sizeof mark);
        mark.type = SDL_USEREVENT;
        Push(mark);
        thread_ = SDL_CreateThread(Run, this);
        EXPECT_TRUE(thread_ != 0);
    }
    ~Meanwhile()
    {
        if (thread_)
            SDL_WaitThread(thread_, 0);
    }
    Meanwhile(const Meanwhile&) = delete;
    Meanwhile& operator=(const Meanwhile&) = delete;

private:
    static int Run(void* self)
    {
        SDL_Event e;
        while (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0)
            SDL_Delay(1);
        static_cast<Meanwhile*>(self)->step_();
        return 0;
    }
    std::function<void()> step_;
    SDL_Thread* thread_;
};

// How many display updates showed the one-button notice with this title,
// text and caption, centred on the display: its title and the first word of
// its text read back where the message box puts them.
int NoticeFrames(ModalFixture& f, const char* title, const char* text, const char* caption)
{
    QEL_Sprite* font = &f.font->sprite;
    int w = 0, h = 0;
    EXPECT_TRUE(CUISDBMessage::Measure(font, title, text, &caption, 1, f.display->w,
                                       f.display->h, &w, &h));
    const int x = (f.display->w - w) / 2, y = (f.display->h - h) / 2;
    const std::string first = std::string(text).substr(0, std::string(text).find(' '));
    int shown = 0;
    for (const SurfacePtr& frame : Updates().frames)
        if (ReadText(frame.get(), x + DIALOG_MARGIN + ((w - QEL_GetTextWidth(font, title)) >> 1),
                     y + DIALOG_TITLE_TOP) == title &&
            ReadText(frame.get(), x + MESSAGE_TEXT_MARGIN, y + MESSAGE_TEXT_TOP) == first)
            ++shown;
    return shown;
}

class Browse : public ::testing::Test {
protected:
    Browse() : f(32)
    {
        o.browseFolders = true;
        o.sortNames = true;
    }

    bool Run(bool save, char* name, const char* extension = "dat")
    {
        SurfacePtr before = f.Begin();
        bool result;
        {
            Watchdog dog;
            std::unique_ptr<Meanwhile> step(meanwhile ? new Meanwhile(meanwhile) : 0);
            result = save ? QEL_SaveFileDialog(f.display, kX, kY, kW, kH, &f.theme,
                                               &f.font->sprite, "Save as", "Save", "Cancel", name,
                                               extension, &o)
                          : QEL_OpenFileDialog(f.display, kX, kY, kW, kH, &f.theme,
                                               &f.font->sprite, "Open", "Open", "Cancel", name,
                                               extension, &o);
        }
        EXPECT_GE(Updates().calls, 2);
        left = f.End(before.get(), expectLeft);
        return result;
    }
    bool Open(char* name, const char* extension = "dat") { return Run(false, name, extension); }
    bool Save(char* name, const char* extension = "dat") { return Run(true, name, extension); }
    std::vector<std::string> Rows(const char* extension = "dat")
    {
        return BoxRows(o, extension, &f.theme, &f.font->sprite);
    }

    TempDir dir;
    ModalFixture f;
    QEL_FileDialogOptions o;
    size_t expectLeft = 0;
    std::vector<SDL_Event> left;
    std::function<void()> meanwhile;  // set: run by a Meanwhile while the dialog runs
};

// --- rows ----------------------------------------------------------------------

TEST_F(Browse, RowsByOption)
{
    for (const char* n : {"c.dat", "a.dat", "b.txt", "B.dat"})
        dir.File(n);
    for (const char* n : {"zed", "sub", "x.dat"})
        dir.Dir(n);
    // The stream's order, the entry read last first, for the unsorted forms.
    std::vector<std::string> stream = StreamOrder("");
    std::reverse(stream.begin(), stream.end());
    std::vector<std::string> dirs, files, plain;
    for (const std::string& n : stream) {
        bool isDir = n == "zed" || n == "sub" || n == "x.dat";
        bool dat = n.size() >= 3 && n.compare(n.size() - 3, 3, "dat") == 0;
        if (isDir)
            dirs.push_back(n + "/");
        else if (dat)
            files.push_back(n);
        if (dat)
            plain.push_back(n);
    }
    std::vector<std::string> browsing = {"../"};
    browsing.insert(browsing.end(), dirs.begin(), dirs.end());
    browsing.insert(browsing.end(), files.begin(), files.end());

    struct Case {
        bool browse, sort;
        std::vector<std::string> rows;
    } cases[] = {
        {false, false, plain},
        {false, true, {"B.dat", "a.dat", "c.dat", "x.dat"}},  // bytes: upper case first
        {true, false, browsing},
        {true, true, {"../", "sub/", "x.dat/", "zed/", "B.dat", "a.dat", "c.dat"}},
    };
    for (const Case& c : cases) {
        o.browseFolders = c.browse;
        o.sortNames = c.sort;
        EXPECT_EQ(c.rows, Rows()) << c.browse << c.sort;
    }
}

TEST_F(Browse, NoParentRowAtTheRoot)
{
    CUISDBOpenFile box(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Open", "Open", "Cancel");
    box.SetOptions(&o);
    free(box.folder);
    box.folder = strdup("/");
    box.ScanDir("");
    std::vector<std::string> rows = Names(box.names);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(std::find(rows.begin(), rows.end(), "../") == rows.end());
    EXPECT_TRUE(std::find(rows.begin(), rows.end(), "tmp/") != rows.end() ||
                std::find(rows.begin(), rows.end(), "usr/") != rows.end());
}

TEST_F(Browse, TenThousandEntries)
{
    char n[32];
    for (int i = 0; i < 10000; ++i) {
        snprintf(n, sizeof n, "n%05d.dat", 9999 - i);
        dir.File(n, "");
    }
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(10001u, rows.size());
    EXPECT_EQ("n00000.dat", rows[1]);
    EXPECT_EQ("n09999.dat", rows.back());
    EXPECT_TRUE(std::is_sorted(rows.begin() + 1, rows.end()));
    Click(kRowX, RowY(2));
    Click(kOkX, kButtonY);
    char name[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_STREQ("n00001.dat", name);
}

// --- entering folders -------------------------------------------------------------

enum class Way { Return, DoubleClick, OkButton, Gamepad };

std::string WayName(const ::testing::TestParamInfo<Way>& i)
{
    static const char* const names[] = {"Return", "DoubleClick", "OkButton", "Gamepad"};
    return names[(int)i.param];
}

class BrowseInto : public Browse, public ::testing::WithParamInterface<Way> {};

TEST_P(BrowseInto, FolderAndBackThenAFile)
{
    dir.File("top.dat");
    dir.Dir("sub");
    dir.File("sub/inner.dat");
    dir.File("sub/other.txt");
    o.directionalFocus = true;
    o.gamepad.enabled = true;
    // Rows: "../", "sub/", "top.dat"; in sub: "../", "inner.dat".
    auto enterRow = [](int row) {
        switch (GetParam()) {
        case Way::Return:
            for (int i = 0; i < row; ++i)
                Key(SDLK_DOWN);
            Key(SDLK_RETURN, '\r');
            break;
        case Way::DoubleClick:
            Click(kRowX, RowY(row));
            Click(kRowX, RowY(row));
            break;
        case Way::OkButton:
            Click(kRowX, RowY(row));
            Click(kOkX, kButtonY);
            break;
        case Way::Gamepad:
            for (int i = 0; i < row; ++i) {
                Hat(SDL_HAT_DOWN);
                Hat(SDL_HAT_CENTERED);
            }
            PadButton(0);
            break;
        }
    };
    enterRow(1);  // into sub
    enterRow(0);  // back up
    enterRow(1);  // into sub again
    // The file: selected and confirmed with the button.
    Click(kRowX, RowY(1));
    Click(kOkX, kButtonY);
    char name[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_STREQ("sub/inner.dat", name);
}

INSTANTIATE_TEST_SUITE_P(Ways, BrowseInto,
                         ::testing::Values(Way::Return, Way::DoubleClick, Way::OkButton,
                                           Way::Gamepad),
                         WayName);

TEST_F(Browse, SingleClickOnAFolderOnlySelects)
{
    dir.Dir("sub");
    dir.File("a.dat");
    Click(kRowX, RowY(1));           // sub/
    Click(kRowX + 30, RowY(2));      // a.dat: a click on another row is no double-click
    Click(kOkX, kButtonY);
    char name[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_STREQ("a.dat", name);
}

TEST_F(Browse, DoubleClickOnAFileConfirmsIt)
{
    dir.File("a.dat");
    dir.File("b.dat");
    Click(kRowX, RowY(2));
    Click(kRowX, RowY(2));
    char name[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_STREQ("b.dat", name);
}

TEST_F(Browse, AboveTheWorkingDirectoryPathsAreAbsolute)
{
    dir.Dir("work");
    dir.Dir("other");
    dir.File("other/o.dat");
    const std::string top = WorkingDir();
    InDir in(dir.path() + "/work");
    // "../" to the top, then "other/" (rows "../", "other/", "work/"), then o.dat.
    Key(SDLK_RETURN, '\r');
    Key(SDLK_DOWN);
    Key(SDLK_RETURN, '\r');
    Key(SDLK_DOWN);
    Key(SDLK_TAB, '\t');
    Key(SDLK_RETURN, '\r');
    char name[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_EQ(top + "/other/o.dat", name);
}

TEST_F(Browse, FolderLineShowsTheEndOfALongPath)
{
    const std::string deep(80, 'd');
    dir.Dir(deep);
    InDir in(dir.path() + "/" + deep);
    Key(SDLK_ESCAPE, 27);
    char name[QEL_FILE_PATH_SIZE] = "";
    EXPECT_FALSE(Open(name));
    ASSERT_FALSE(Updates().frames.empty());
    std::string shown =
        ReadText(Updates().frames[0].get(), kX + DIALOG_MARGIN, kY + DIALOG_LIST_TOP);
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ("...", shown.substr(0, 3));
    const std::string path = WorkingDir();
    EXPECT_EQ(path.substr(path.size() - (shown.size() - 3)), shown.substr(3));
    EXPECT_LE((int)shown.size() * 4, kW - 2 * DIALOG_MARGIN);
    EXPECT_GT((int)shown.size() * 4, kW - 2 * DIALOG_MARGIN - 8) << "as much as fits";
}

// --- bad folders -----------------------------------------------------------------

TEST_F(Browse, FolderRemovedWhileShownIsNotEntered)
{
    dir.Dir("gone");
    dir.File("a.dat");
    CUISDBOpenFile box(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Open", "Open", "Cancel");
    box.SetOptions(&o);
    box.ScanDir("dat");
    box.FullDraw(f.display);
    const std::string folder = box.GetFolder();
    const std::vector<std::string> rows = Names(box.names);
    ASSERT_EQ(0, rmdir("gone"));
    box.SendMessage(KeyEvent(SDLK_DOWN), f.display);
    EXPECT_FALSE(box.SendMessage(KeyEvent(SDLK_RETURN, '\r'), f.display));
    EXPECT_EQ(folder, box.GetFolder());
    EXPECT_EQ(rows, Names(box.names));
}

TEST_F(Browse, RemovedWorkingDirectoryTurnsBrowsingOff)
{
    dir.Dir("gone");
    InDir in(dir.path() + "/gone");
    ASSERT_EQ(0, rmdir((dir.path() + "/gone").c_str()));
    CUISDBOpenFile box(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Open", "Open", "Cancel");
    box.SetOptions(&o);
    box.ScanDir("dat");
    EXPECT_TRUE(box.GetFolder() == 0);
    EXPECT_EQ(0, box.names->GetNbElement());
    char path[8];
    EXPECT_TRUE(box.MakePath("a.dat", path, sizeof path));
    EXPECT_STREQ("a.dat", path);
    EXPECT_FALSE(box.MakePath("abcdefgh", path, sizeof path)) << "8 bytes and the NUL";
}

TEST_F(Browse, UnreadableFolderIsNotEntered)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    dir.Dir("locked");
    ASSERT_EQ(0, chmod("locked", 0));
    Key(SDLK_DOWN);
    Key(SDLK_RETURN, '\r');  // stays
    Key(SDLK_ESCAPE, 27);
    char name[QEL_FILE_PATH_SIZE] = "x";
    EXPECT_FALSE(Open(name));
    chmod("locked", 0700);
}

TEST_F(Browse, SymbolicLinks)
{
    Link("loop", "loop");          // round in a loop: not a folder
    Link("nowhere", "dangling");   // leads nowhere: not a folder
    Link(".", "up");               // a folder, inside itself
    dir.File("a.dat");
    EXPECT_EQ((std::vector<std::string>{"../", "up/", "a.dat", "dangling", "loop"}), Rows(""));
    EXPECT_EQ((std::vector<std::string>{"../", "up/", "a.dat"}), Rows());

    // Down into up/up/up/... until the system stops following the links (or
    // the path would pass PATH_MAX): refused there, the box staying where it
    // was.
    CUISDBOpenFile box(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Open", "Open", "Cancel");
    box.SetOptions(&o);
    box.ScanDir("dat");
    box.FullDraw(f.display);
    size_t length = strlen(box.GetFolder());
    int entered = 0;
    for (int i = 0; i < PATH_MAX; ++i) {
        box.SendMessage(KeyEvent(SDLK_DOWN), f.display);
        box.SendMessage(KeyEvent(SDLK_RETURN, '\r'), f.display);
        box.SendMessage(KeyEvent(SDLK_UP), f.display);
        size_t now = strlen(box.GetFolder());
        if (now == length)
            break;
        EXPECT_EQ(length + 3, now);
        length = now;
        ++entered;
    }
    EXPECT_GT(entered, 1);
    EXPECT_LT(length, (size_t)PATH_MAX);
    // and back up one
    box.SendMessage(KeyEvent(SDLK_RETURN, '\r'), f.display);
    EXPECT_EQ(length - 3, strlen(box.GetFolder()));
}

TEST_F(Browse, NamesWithBytesTheFontLacks)
{
    const std::string odd = "\x01t\xc3\xa9\x7f.dat";
    dir.File(odd);
    Click(kRowX, RowY(1));
    Click(kOkX, kButtonY);
    char name[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_EQ(odd, name);
}

// --- the length limit --------------------------------------------------------------

TEST_F(Browse, PathsPastTheLimitAreRefusedNeverCut)
{
    // Four folders of 250 characters: 1004 bytes with their '/'; a name of 19
    // gives a path of QEL_FILE_PATH_MAX exactly, one of 20 passes it.
    std::string path;
    for (char c : {'p', 'q', 'r', 's'}) {
        path += std::string(250, c);
        dir.Dir(path);
        path += "/";
    }
    const std::string fits = std::string(15, 'f') + ".dat", past = std::string(16, 'f') + ".dat";
    ASSERT_EQ((size_t)QEL_FILE_PATH_MAX, path.size() + fits.size());
    dir.File(path + fits);
    dir.File(path + past);
    auto down = [](int row) {
        for (int i = 0; i < 4; ++i) {  // each level: "../" and the one folder
            Key(SDLK_DOWN);
            Key(SDLK_RETURN, '\r');
        }
        for (int i = 0; i < row; ++i)
            Key(SDLK_DOWN);
        Key(SDLK_TAB, '\t');
        Key(SDLK_RETURN, '\r');
    };
    std::vector<char> name(QEL_FILE_PATH_SIZE + 4, '#');
    down(1);
    EXPECT_TRUE(Open(name.data()));
    EXPECT_EQ(path + fits, name.data());
    EXPECT_EQ(std::string(4, '#'), std::string(name.data() + QEL_FILE_PATH_SIZE, 4));

    // The longer one: the notice (its OK focused), then the box again, cancelled.
    down(2);
    Key(SDLK_RETURN, '\r');
    Key(SDLK_ESCAPE, 27);
    EXPECT_FALSE(Open(name.data()));
    EXPECT_STREQ("", name.data());
    // The notice was drawn over the box, centred on the display, with the
    // dialog's title and the default text.
    EXPECT_GT(NoticeFrames(f, "Open", "This path is too long.", "OK"), 0);
}

// --- entries gone before the confirm --------------------------------------------------

// The open dialog never returns an entry that is gone: removed after the box
// listed it, then confirmed (Tab and Return, a double-click), it brings a
// notice (its caption focused) and the folder listed again; a folder removed
// with it is listed empty, its "../" row still leading back.
struct GoneCase {
    const char* name;
    bool browse;
    const char* goneText;  // null: the default
    std::function<void(TempDir&)> make;
    std::vector<SDLKey> before;   // keys of the script before the removal
    std::function<void(TempDir&)> change;
    std::function<void()> after;  // the rest of the script, from the confirm on
    const char* result;
};

void PrintTo(const GoneCase& c, std::ostream* os)
{
    *os << c.name;
}

class GoneEntry : public Browse, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneEntry, IsToldAndTheFolderListedAgain)
{
    const GoneCase& c = GetParam();
    o.browseFolders = c.browse;
    o.goneText = c.goneText;
    if (c.goneText)
        o.okCaption = "Fine";
    c.make(dir);
    for (SDLKey k : c.before)
        Key(k, k == SDLK_RETURN ? '\r' : 0);
    TempDir* where = &dir;
    meanwhile = [&c, where]() {
        c.change(*where);
        c.after();
    };
    char name[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Open(name));
    EXPECT_STREQ(c.result, name);
    EXPECT_GT(NoticeFrames(f, "Open", c.goneText ? c.goneText : "This file no longer exists.",
                           c.goneText ? "Fine" : "OK"),
              0);
}

void TabReturn()
{
    Key(SDLK_TAB, '\t');
    Key(SDLK_RETURN, '\r');
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GoneEntry,
    ::testing::Values(
        // a.dat removed, b.dat made: the list shows b.dat, which is confirmed.
        GoneCase{"Listed",
                 false,
                 0,
                 [](TempDir& d) { d.File("a.dat"); },
                 {},
                 [](TempDir& d) {
                     EXPECT_EQ(0, unlink("a.dat"));
                     d.File("b.dat");
                 },
                 [] {
                     TabReturn();             // a.dat: the notice
                     Key(SDLK_RETURN, '\r');  // its OK
                     TabReturn();
                 },
                 "b.dat"},
        GoneCase{"Browsing",
                 true,
                 0,
                 [](TempDir& d) {
                     d.Dir("keep");
                     d.File("keep/k.dat");
                     d.File("top.dat");
                 },
                 {SDLK_DOWN, SDLK_RETURN},  // into keep/: rows "../", "k.dat"
                 [](TempDir&) {
                     EXPECT_EQ(0, unlink("keep/k.dat"));
                     EXPECT_EQ(0, rmdir("keep"));
                 },
                 [] {
                     Key(SDLK_DOWN);
                     TabReturn();             // k.dat: the notice
                     Key(SDLK_RETURN, '\r');  // its OK; keep/ listed empty, "../" on the list
                     Key(SDLK_RETURN, '\r');  // back up: rows "../", "top.dat"
                     Key(SDLK_DOWN);
                     TabReturn();
                 },
                 "top.dat"},
        GoneCase{"DoubleClick",
                 true,
                 "Gone!",
                 [](TempDir& d) {
                     d.File("a.dat");
                     d.File("b.dat");
                 },
                 {},
                 [](TempDir&) { EXPECT_EQ(0, unlink("a.dat")); },
                 [] {
                     Click(kRowX, RowY(1));  // a.dat, twice: the notice
                     Click(kRowX, RowY(1));
                     Key(SDLK_RETURN, '\r');
                     Click(kRowX, RowY(1));  // now b.dat
                     Click(kRowX, RowY(1));
                 },
                 "b.dat"}),
    [](const ::testing::TestParamInfo<GoneCase>& i) { return std::string(i.param.name); });

// Hands each event to a box run in the test's own loop; gives what the last
// one gave.
bool Send(CUISDBTemplate& box, SDL_Surface* s, const std::vector<SDL_Event>& events)
{
    bool done = false;
    for (const SDL_Event& e : events)
        done = box.SendMessage(e, s);
    return done;
}

std::vector<SDL_Event> ClickAt(int x, int y)
{
    return {ButtonEvent(true, x, y), ButtonEvent(false, x, y)};
}

std::vector<SDL_Event> Typed(const std::string& text)
{
    std::vector<SDL_Event> out;
    for (char c : text)
        out.push_back(KeyEvent((SDLKey)(unsigned char)c, (Uint16)(unsigned char)c));
    return out;
}

// A box run in the program's own loop is told too: the notice runs over the
// display in SendMessage, with the box's keys (here its confirm key), and
// the box keeps running on the folder listed again, the focus on the list.
TEST_F(Browse, GoneEntryInTheProgramsOwnLoop)
{
    o.browseFolders = false;
    o.confirmKeys[0] = SDLK_LCTRL;
    dir.File("a.dat");
    dir.File("b.dat");
    CUISDBOpenFile box(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Open", "Open", "Cancel");
    box.SetOptions(&o);
    box.ScanDir("dat");
    RecordUpdates(f.display);
    box.FullDraw(f.display);
    const std::vector<std::string> rows = Names(box.names);
    ASSERT_EQ(2u, rows.size());
    ASSERT_EQ(0, unlink(rows[0].c_str()));
    Key(SDLK_LCTRL);  // the notice's answer
    {
        Watchdog dog;
        EXPECT_FALSE(Send(box, f.display, {KeyEvent(SDLK_TAB, '\t'), KeyEvent(SDLK_RETURN, '\r')}));
    }
    EXPECT_TRUE(TakeQueue().empty()) << "the notice took its key";
    EXPECT_GT(NoticeFrames(f, "Open", "This file no longer exists.", "OK"), 0);
    EXPECT_EQ(std::vector<std::string>{rows[1]}, Names(box.names));
    EXPECT_EQ(0, box.screen->focus);
    EXPECT_TRUE(box.GetFileName() == 0);
    EXPECT_TRUE(Send(box, f.display, {KeyEvent(SDLK_TAB, '\t'), KeyEvent(SDLK_LCTRL)}));
    ASSERT_TRUE(box.GetFileName() != 0);
    EXPECT_EQ(rows[1], box.GetFileName());
}

// A key on a selected entry of the list opens it, as a double-click does:
// Return, the box's confirm key or a gamepad button, in a folder entered
// the same way. Without browsing Return on the list only selects, as ever;
// the save box copies the name into its field and keeps running.
TEST_F(Browse, KeyOnAFileOpensIt)
{
    dir.Dir("sub");
    dir.File("sub/inner.dat");
    dir.File("sub/other.dat");
    dir.File("top.dat");
    o.confirmKeys[0] = SDLK_LCTRL;
    o.gamepad.enabled = true;
    const struct {
        const char* name;
        std::function<void()> press;
    } ways[] = {
        {"Return", [] { Key(SDLK_RETURN, '\r'); }},
        {"ConfirmKey", [] { Key(SDLK_LCTRL); }},
        {"Gamepad", [] { PadButton(0); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Rows "../", "sub/", "top.dat"; in sub "../", "inner.dat", "other.dat".
        Key(SDLK_DOWN);
        way.press();  // into sub
        Key(SDLK_DOWN);
        Key(SDLK_DOWN);
        way.press();  // other.dat
        char name[QEL_FILE_PATH_SIZE] = "";
        EXPECT_TRUE(Open(name));
        EXPECT_STREQ("sub/other.dat", name);
    }

    o.browseFolders = false;  // rows: "top.dat"
    CUISDBOpenFile open(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Open", "Open", "Cancel");
    open.SetOptions(&o);
    open.ScanDir("dat");
    open.FullDraw(f.display);
    EXPECT_FALSE(Send(open, f.display, {KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN, '\r')}));

    o.browseFolders = true;
    CUISDBSaveFile save(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Save", "Save", "Cancel");
    save.SetOptions(&o);
    save.ScanDir("dat");
    save.FullDraw(f.display);
    EXPECT_FALSE(Send(save, f.display,
                      {KeyEvent(SDLK_DOWN), KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN, '\r')}));
    EXPECT_STREQ("top.dat", save.GetFileName());
}

// --- saving ------------------------------------------------------------------------

TEST_F(Browse, SaveEntersATypedFolderAndJoinsTheName)
{
    dir.Dir("sub");
    Click(kEditX, kEditY);
    Type("sub");
    Click(kOkX, kButtonY);  // entered, the field emptied
    Click(kEditX, kEditY);
    Type("x");
    Click(kOkX, kButtonY);
    char name[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Save(name));
    EXPECT_STREQ("sub/x.dat", name);
}

TEST_F(Browse, SaveClickOnAFolderRowCopiesNothing)
{
    dir.Dir("sub");
    Click(kRowX, RowY(1));
    Click(kOkX, kButtonY);
    char name[QEL_FILE_PATH_SIZE] = "previous";
    EXPECT_FALSE(Save(name));
    EXPECT_STREQ("", name);
}

// Entering a folder in the save box, by a row (Return, a double-click) or by
// a typed name confirmed (a click on the confirming button, or Tab and
// Return), puts the focus on the list, with the field empty: the next Down
// moves the list's selection.
TEST_F(Browse, SaveBoxFocusesTheListAfterEnteringAFolder)
{
    dir.Dir("sub");
    dir.File("sub/s.dat");
    const std::string sub = WorkingDir() + "/sub";
    const std::vector<std::vector<SDL_Event>> ways = {
        {KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN, '\r')},
        {ButtonEvent(true, kRowX, RowY(1)), ButtonEvent(false, kRowX, RowY(1)),
         ButtonEvent(true, kRowX, RowY(1)), ButtonEvent(false, kRowX, RowY(1))},
        {ButtonEvent(true, kEditX, kEditY), ButtonEvent(false, kEditX, kEditY),
         KeyEvent(SDLK_s, 's'), KeyEvent(SDLK_u, 'u'), KeyEvent(SDLK_b, 'b'),
         ButtonEvent(true, kOkX, kButtonY), ButtonEvent(false, kOkX, kButtonY)},
        {ButtonEvent(true, kEditX, kEditY), ButtonEvent(false, kEditX, kEditY),
         KeyEvent(SDLK_s, 's'), KeyEvent(SDLK_u, 'u'), KeyEvent(SDLK_b, 'b'),
         KeyEvent(SDLK_TAB, '\t'), KeyEvent(SDLK_RETURN, '\r')},
    };
    for (size_t way = 0; way < ways.size(); ++way) {
        SCOPED_TRACE(way);
        CUISDBSaveFile box(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Save", "Save", "Cancel");
        box.SetOptions(&o);
        box.ScanDir("dat");
        box.FullDraw(f.display);
        EXPECT_FALSE(Send(box, f.display, ways[way]));
        ASSERT_TRUE(box.GetFolder() != 0);
        EXPECT_EQ(sub, box.GetFolder());
        EXPECT_EQ(0, box.screen->focus);
        EXPECT_STREQ("", box.GetFileName());
        EXPECT_FALSE(box.SendMessage(KeyEvent(SDLK_DOWN), f.display));
        EXPECT_EQ(1, static_cast<CUIStringList*>(box.screen->widgets[0])->GetSelectedElement());
        EXPECT_STREQ("", box.GetFileName()) << "Down went to the list, not the field";
    }
}

// confirmOverwrite is the save dialog's: a save box run in the program's own
// loop ends on its confirming button with the name of an existing entry and
// asks nothing (the Return queued for a question stays queued).
TEST_F(Browse, SaveBoxInTheProgramsOwnLoopAsksNothing)
{
    o.browseFolders = false;
    o.confirmOverwrite = true;
    dir.File("a.dat");
    CUISDBSaveFile box(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Save", "Save", "Cancel");
    box.SetOptions(&o);
    box.ScanDir("dat");
    box.FullDraw(f.display);
    Key(SDLK_RETURN, '\r');
    {
        Watchdog dog;
        EXPECT_FALSE(Send(box, f.display, ClickAt(kEditX, kEditY)));
        EXPECT_FALSE(Send(box, f.display, Typed("a.dat")));
        EXPECT_TRUE(Send(box, f.display, ClickAt(kOkX, kButtonY)));
    }
    EXPECT_TRUE(box.GetState());
    EXPECT_STREQ("a.dat", box.GetFileName());
    EXPECT_EQ(1u, TakeQueue().size());
}

// Typing "a" over an existing a.dat: each script answers the question and
// ends the dialog; the field keeps "a" when the answer is No.
struct OverwriteCase {
    const char* name;
    bool browse;
    std::vector<SDLKey> answers;  // after each confirm: the keys given to the question
    bool result;
    size_t left;  // events left: the quit request
};

void PrintTo(const OverwriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class Overwrite : public Browse, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(Overwrite, AsksBeforeReplacing)
{
    const OverwriteCase& c = GetParam();
    o.browseFolders = c.browse;
    o.confirmOverwrite = true;
    o.overwriteTitle = "Replace?";
    dir.File("a.dat");
    Click(kEditX, kEditY);
    Type("a");
    for (SDLKey k : c.answers) {
        Click(kOkX, kButtonY);
        if (k == SDLK_UNKNOWN)
            Quit();
        else if (k == SDLK_LEFT) {
            Key(SDLK_LEFT);  // to Yes
            Key(SDLK_RETURN, '\r');
        } else {
            Key(k, k == SDLK_ESCAPE ? 27 : '\r');
        }
    }
    if (!c.result && c.left == 0)
        Click(kCancelX, kButtonY);
    expectLeft = c.left;
    char name[QEL_FILE_PATH_SIZE] = "previous";
    EXPECT_EQ(c.result, Save(name));
    EXPECT_STREQ(c.result ? "a.dat" : "previous", name);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Overwrite,
    ::testing::Values(OverwriteCase{"Yes", false, {SDLK_LEFT}, true, 0},
                      OverwriteCase{"NoThenYes", false, {SDLK_RETURN, SDLK_LEFT}, true, 0},
                      OverwriteCase{"EscapeThenYes", true, {SDLK_ESCAPE, SDLK_LEFT}, true, 0},
                      OverwriteCase{"NoThenCancel", true, {SDLK_RETURN}, false, 0},
                      OverwriteCase{"QuitInTheQuestion", false, {SDLK_UNKNOWN}, false, 1}),
    [](const ::testing::TestParamInfo<OverwriteCase>& i) { return std::string(i.param.name); });

TEST_F(Browse, SaveAsksNothingForANewName)
{
    o.confirmOverwrite = true;
    dir.File("a.dat");
    Click(kEditX, kEditY);
    Type("b");
    Click(kOkX, kButtonY);
    char name[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Save(name));
    EXPECT_STREQ("b.dat", name);
}

TEST_F(Browse, SaveOverAFolderIsRefusedWithoutBrowsing)
{
    o.browseFolders = false;
    o.confirmOverwrite = true;
    dir.Dir("box.dat");
    Click(kEditX, kEditY);
    Type("box");
    Click(kOkX, kButtonY);  // refused: the box keeps running
    Key(SDLK_ESCAPE, 27);
    char name[300] = "previous";
    EXPECT_FALSE(Save(name));
    EXPECT_STREQ("previous", name);
}

// --- every depth -----------------------------------------------------------------

class BrowseDepth : public ::testing::TestWithParam<int> {};

TEST_P(BrowseDepth, PutsEveryPixelBack)
{
    TempDir dir;
    dir.Dir("sub");
    dir.File("sub/a.dat");
    dir.File("b.dat");
    ModalFixture f(GetParam());
    QEL_FileDialogOptions o;
    o.browseFolders = true;
    o.sortNames = true;
    o.confirmOverwrite = true;
    for (int run = 0; run < 3; ++run) {
        Key(SDLK_DOWN);
        Key(SDLK_RETURN, '\r');  // into sub
        if (run == 0) {
            Key(SDLK_DOWN);
            Key(SDLK_TAB, '\t');
            Key(SDLK_RETURN, '\r');
        } else if (run == 1) {
            Click(kEditX, kEditY);
            Type("a");
            Click(kOkX, kButtonY);  // the question over the box
            Key(SDLK_LEFT);
            Key(SDLK_RETURN, '\r');
        } else {
            Quit();
        }
        SurfacePtr before = f.Begin();
        char name[QEL_FILE_PATH_SIZE] = "";
        bool result;
        {
            Watchdog dog;
            result = run == 0 ? QEL_OpenFileDialog(f.display, kX, kY, kW, kH, &f.theme,
                                                   &f.font->sprite, "Open", "Open", "Cancel",
                                                   name, "dat", &o)
                              : QEL_SaveFileDialog(f.display, kX, kY, kW, kH, &f.theme,
                                                   &f.font->sprite, "Save", "Save", "Cancel",
                                                   name, "dat", &o);
        }
        f.End(before.get(), run == 2 ? 1 : 0);
        EXPECT_EQ(run < 2, result);
        if (run < 2) {
            EXPECT_STREQ("sub/a.dat", name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, BrowseDepth, ::testing::Values(32, 24, 16, 8),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::to_string(i.param) + "bit";
                         });

} // namespace
