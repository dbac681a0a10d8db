// Where the file dialogs start and how they match an extension: the save
// box's starting name, the starting folder of a browsing box (by its name
// from the working directory, absolute, or one that cannot be listed), and
// the extension read as a suffix (the default) or as a file extension, on a
// fresh temporary directory of look-alike names. The modal runs are driven
// by pushed events; every pixel is back and the working directory unchanged
// after each (ModalFixture::End).
#include <qel/dialogs.h>

#include "qeltest_modal.h"

#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// The box's rectangle in every test, and the centres of its field and buttons.
const int kX = 100, kY = 50, kW = 300, kH = 200;
const int kButtonY = kY + kH - 32 + 14;
const int kOkX = kX + 4 + 71;
const int kEditX = kX + 50, kEditY = kY + kH - 70 + 14;
// Top left of the field's text: the field's interior, as the text edit draws it.
const int kEditTextX = kX + DIALOG_MARGIN + 2, kEditTextY = kY + kH - 70 + 2;

// Names that tell the two rules apart for the extension "notes".
const char* const kLookAlikes[] = {"a.notes", "anotes", "notes", "b.NOTES", "x.notes.bak",
                                   ".notes", "a.notes.", "z.txt"};

class Start : public ::testing::Test {
protected:
    Start() : f(32)
    {
        o.sortNames = true;  // rows in byte order, folders first
        for (const char* name : kLookAlikes)
            dir.File(name);
    }

    // The rows of an open box built as the modal dialogs build it.
    std::vector<std::string> OpenRows(const char* extension)
    {
        CUISDBOpenFile box(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Open", "Open", "Cancel");
        box.SetOptions(&o);
        box.ScanDir(extension);
        return Names(box.names);
    }

    // Runs the save (or open) dialog on the events pushed before; fileName
    // gets what it returns.
    bool Run(bool save, char* fileName, const char* extension)
    {
        SurfacePtr before = f.Begin();
        bool result;
        {
            Watchdog dog;
            QEL_Sprite* font = &f.font->sprite;
            result = save ? QEL_SaveFileDialog(f.display, kX, kY, kW, kH, &f.theme, font,
                                               "Save as", "Save", "Cancel", fileName, extension,
                                               &o)
                          : QEL_OpenFileDialog(f.display, kX, kY, kW, kH, &f.theme, font, "Open",
                                               "Open", "Cancel", fileName, extension, &o);
        }
        f.End(before.get());
        return result;
    }
    bool Save(char* fileName, const char* extension) { return Run(true, fileName, extension); }
    bool Open(char* fileName, const char* extension) { return Run(false, fileName, extension); }

    TempDir dir;
    ModalFixture f;
    QEL_FileDialogOptions o;
};

// --- the extension rules --------------------------------------------------------

TEST_F(Start, ExtensionRulesListTheirNames)
{
    struct Case {
        const char* extension;
        bool fileExtension;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // The suffix rule, as without the option.
        {"notes", false, {".notes", "a.notes", "anotes", "notes"}},
        // The file extension: "." and it, byte for byte.
        {"notes", true, {".notes", "a.notes"}},
        {"NOTES", true, {"b.NOTES"}},
        {"bak", true, {"x.notes.bak"}},
        // A dot given with the extension works as before under the suffix rule.
        {".notes", false, {".notes", "a.notes"}},
        // An empty extension lists everything under either rule.
        {"", false, {".notes", "a.notes", "a.notes.", "anotes", "b.NOTES", "notes",
                     "x.notes.bak", "z.txt"}},
        {"", true, {".notes", "a.notes", "a.notes.", "anotes", "b.NOTES", "notes",
                    "x.notes.bak", "z.txt"}},
    };
    for (const Case& c : cases) {
        o.fileExtension = c.fileExtension;
        EXPECT_EQ(c.rows, OpenRows(c.extension))
            << "\"" << c.extension << "\" fileExtension " << c.fileExtension;
    }
}

TEST_F(Start, BrowsingMatchesFilesNotFolders)
{
    dir.Dir("box.notes");
    dir.Dir("sub");
    o.browseFolders = true;
    o.fileExtension = true;
    const std::vector<std::string> rows = {"../", "box.notes/", "sub/", ".notes", "a.notes"};
    EXPECT_EQ(rows, OpenRows("notes"));
}

// What the save dialog returns for a typed name, under each rule.
TEST_F(Start, SavedNameGetsTheExtensionByTheRule)
{
    struct Case {
        const char* typed;
        const char* suffixRule;  // fileExtension false
        const char* fileRule;    // fileExtension true
    };
    const Case cases[] = {
        {"groceriesnotes", "groceriesnotes", "groceriesnotes.notes"},
        {"notes", "notes", "notes.notes"},
        {"a.notes", "a.notes", "a.notes"},
        {"a.", "a..notes", "a..notes"},
        {"b.NOTES", "b.NOTES.notes", "b.NOTES.notes"},
        {"x.notes.bak", "x.notes.bak.notes", "x.notes.bak.notes"},
    };
    for (const Case& c : cases) {
        for (bool fileRule : {false, true}) {
            o.fileExtension = fileRule;
            Click(kEditX, kEditY);
            Type(c.typed);
            Click(kOkX, kButtonY);
            std::vector<char> name((size_t)QEL_SaveFileNameSize("notes"), 'x');
            EXPECT_TRUE(Save(name.data(), "notes")) << c.typed;
            EXPECT_STREQ(fileRule ? c.fileRule : c.suffixRule, name.data())
                << c.typed << " fileExtension " << fileRule;
        }
    }
}

// --- the starting name ------------------------------------------------------------

TEST_F(Start, SaveBoxStartsWithTheName)
{
    const std::string draft = "draft";
    o.startName = draft.c_str();
    // Shown in the field on the first frame, and confirmed as it stands.
    Click(kOkX, kButtonY);
    char name[64] = "untouched";
    EXPECT_TRUE(Save(name, "notes"));
    EXPECT_STREQ("draft.notes", name);
    ASSERT_FALSE(Updates().frames.empty());
    EXPECT_EQ("draft", ReadText(Updates().frames.front().get(), kEditTextX, kEditTextY));
}

TEST_F(Start, StartNameCanBeEditedOrCancelled)
{
    o.startName = "draft";
    o.fileExtension = true;
    // The insertion point stands at the end of the name.
    Click(kEditX, kEditY);
    Type("2");
    Click(kOkX, kButtonY);
    char name[64] = "";
    EXPECT_TRUE(Save(name, "notes"));
    EXPECT_STREQ("draft2.notes", name);
    // A cancel leaves the caller's buffer alone, as without a start name.
    Key(SDLK_ESCAPE);
    char kept[64] = "kept";
    EXPECT_FALSE(Save(kept, "notes"));
    EXPECT_STREQ("kept", kept);
    // A program's own box has the name in its field before any event.
    CUISDBSaveFile box(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Save", "Save", "Cancel");
    box.SetOptions(&o);
    EXPECT_STREQ("draft", box.GetFileName());
    o.startName = 0;  // null: the field starts empty, as it always did
    CUISDBSaveFile plain(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Save", "Save", "Cancel");
    plain.SetOptions(&o);
    EXPECT_STREQ("", plain.GetFileName());
}

// --- the starting folder ----------------------------------------------------------

TEST_F(Start, BrowsingStartsInTheFolder)
{
    dir.Dir("sub");
    dir.Dir("sub/deeper");
    dir.File("sub/in.notes");
    dir.File("sub/deeper/down.notes");
    const std::string base = WorkingDir();
    struct Case {
        std::string startFolder;  // "" for none
        std::string listed;       // the folder the box lists first, from dir
    };
    const Case cases[] = {
        {"", ""},
        {"sub", "/sub"},
        {"sub/deeper/", "/sub/deeper"},
        {"./sub/../sub/deeper/..", "/sub"},
        {WorkingDir() + "/sub/deeper", "/sub/deeper"},  // absolute
        {"missing", ""},                              // none such: the working directory
        {"a.notes", ""},                              // a file, not a folder
    };
    o.browseFolders = true;
    for (const Case& c : cases) {
        o.startFolder = c.startFolder.empty() ? 0 : c.startFolder.c_str();
        CUISDBOpenFile box(kX, kY, kW, kH, &f.theme, &f.font->sprite, "Open", "Open", "Cancel");
        box.SetOptions(&o);
        ASSERT_TRUE(box.GetFolder() != 0) << c.startFolder;
        EXPECT_EQ(base + c.listed, std::string(box.GetFolder())) << c.startFolder;
        EXPECT_EQ(base, WorkingDir()) << c.startFolder;
    }
    // Not browsing, the start folder is not used: the working directory's names.
    o.browseFolders = false;
    o.startFolder = "sub";
    o.fileExtension = true;
    EXPECT_EQ((std::vector<std::string>{".notes", "a.notes"}), OpenRows("notes"));
}

TEST_F(Start, PathsFromTheStartFolder)
{
    dir.Dir("sub");
    dir.File("sub/in.notes");
    o.browseFolders = true;
    o.fileExtension = true;
    o.startFolder = "sub";
    // Open: rows "../", "in.notes"; Down to the file, Return on it, then the
    // confirming button: the path from the working directory.
    Key(SDLK_DOWN);
    Click(kOkX, kButtonY);
    char opened[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Open(opened, "notes"));
    EXPECT_STREQ("sub/in.notes", opened);
    // Save with a start name: the name joined to the start folder.
    o.startName = "draft";
    Click(kOkX, kButtonY);
    char saved[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Save(saved, "notes"));
    EXPECT_STREQ("sub/draft.notes", saved);
    // "../" from the start folder leads back to the working directory.
    o.startName = 0;
    Key(SDLK_RETURN);  // row 0, "../", selected at first
    Click(kEditX, kEditY);
    Type("top");
    Click(kOkX, kButtonY);
    char back[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Save(back, "notes"));
    EXPECT_STREQ("top.notes", back);
}

TEST_F(Start, StartFolderAboveTheWorkingDirectoryGivesAbsolutePaths)
{
    const std::string first = WorkingDir();
    TempDir other;  // enters a second temporary folder: the working directory now
    o.browseFolders = true;
    o.fileExtension = true;
    o.startFolder = first.c_str();
    o.startName = "far";
    Click(kOkX, kButtonY);
    char saved[QEL_FILE_PATH_SIZE] = "";
    EXPECT_TRUE(Save(saved, "notes"));
    EXPECT_EQ(first + "/far.notes", std::string(saved));
    EXPECT_NE(first, WorkingDir());
}

} // namespace
