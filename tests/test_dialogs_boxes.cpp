// The open and save boxes outside any modal loop: their layout, the scan of
// the working directory, what FullDraw puts on the surface, and the events
// fed one by one to SendMessage.
#include <qel/dialogs.h>

#include "qeltest_ui.h"
#include "qeltest_updates.h"

#include <string.h>

#include <string>
#include <vector>

using namespace qeltest;

namespace {

// The updates of less than the whole surface, from the shared record of the
// updates of the fixture's surface.
std::vector<SDL_Rect>& gPartialUpdates = Updates().partial;


// Texts are drawn with a font of solid white 4 x 8 glyphs (the space
// transparent), so a text of n characters is 4n pixels wide.
const int kGlyphW = 4, kGlyphH = 8;

// Gives each test a surface, a font, a theme and a directory to scan. The member order matters:
// the font takes its pixel format from s, so s is declared before it. Boxes are driven by calling
// SendMessage directly, whose true result means that the box has ended.
class DialogBoxes : public ::testing::Test {
protected:
    DialogBoxes()
        : s(MakeSurface(Fmt::XRGB32, 480, 320)), font(s.get(), kGlyphW, kGlyphH),
          theme(TestTheme())
    {
        FillRaw(s.get(), 20, 30, 40);
        // Resets the shared log in place, so gPartialUpdates, a reference into it, stays valid
        // from test to test.
        RecordUpdates(s.get());
    }
    // Runs before s is destroyed, so the log never keeps a pointer to a freed surface.
    ~DialogBoxes() { RecordUpdates(0); }

    // Clicks (press and release) at a point.
    template <class Box>
    bool Click(Box& box, int x, int y)
    {
        box.SendMessage(ButtonEvent(true, x, y), s.get());
        // Only the release's answer is returned; what the press answered is dropped.
        return box.SendMessage(ButtonEvent(false, x, y), s.get());
    }
    template <class Box>
    bool Type(Box& box, const char* text)
    {
        bool done = false;
        // SendMessage stands left of the || so that every character is still sent after one of
        // them has ended the box.
        for (const char* c = text; *c; ++c)
            done = box.SendMessage(KeyEvent((SDLKey)*c, (Uint16)*c), s.get()) || done;
        return done;
    }

    TempDir dir;
    SurfacePtr s;
    TestFont font;
    CUITheme theme;
};

// --- layout ----------------------------------------------------------------

struct Rect {
    int x, y, w, h;
};

// One box at (100, 50), 200 high and w wide, with the rectangles its widgets must get in surface
// coordinates. The edit rectangle is read only when save is set; rows is how many list rows fit.
struct LayoutCase {
    const char* name;
    bool save;
    int w;
    Rect list, edit, ok, cancel;
    int rows;
};

// Named in test listings by its name, not by its raw bytes (which hold a
// pointer and padding, different from run to run).
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

void ExpectRect(const Rect& want, CUIObject* o, const char* what)
{
    // Stops here on an empty slot, before the widget's fields are read.
    ASSERT_TRUE(o != 0) << what;
    EXPECT_EQ(want.x, o->x) << what;
    EXPECT_EQ(want.y, o->y) << what;
    EXPECT_EQ(want.w, o->w) << what;
    EXPECT_EQ(want.h, o->h) << what;
}

class DialogLayout : public DialogBoxes, public ::testing::WithParamInterface<LayoutCase> {};

// Slot 0 holds the list. A save box has the name field in slot 1 and its buttons in 2 and 3; an
// open box has its buttons in 1 and 2. The casts below rely on this order, so the widget count is
// asserted first.
TEST_P(DialogLayout, SlotsHoldTheirWidgetsAtTheirRectangles)
{
    const LayoutCase& c = GetParam();
    CUISDBOpenFile* open = 0;
    CUISDBSaveFile* save = 0;
    CUIScreen* screen;
    if (c.save) {
        save = new CUISDBSaveFile(100, 50, c.w, 200, &theme, &font.sprite, "T", "OK", "No");
        // The list widget is made by the scan, so slot 0 is empty until this has run.
        save->ScanDir("dat");
        screen = save->screen;
    } else {
        open = new CUISDBOpenFile(100, 50, c.w, 200, &theme, &font.sprite, "T", "OK", "No");
        open->ScanDir("dat");
        screen = open->screen;
    }
    ASSERT_EQ(c.save ? 4 : 3, screen->nbWidgets);
    CUIStringList* list = static_cast<CUIStringList*>(screen->widgets[0]);
    ExpectRect(c.list, list, "list");
    EXPECT_EQ(c.rows, list->nbVisibleEl);
    EXPECT_EQ(DIALOG_ROW_HEIGHT, list->elHeight);
    EXPECT_EQ(DIALOG_SCROLL_BAR_WIDTH, list->scrollBarWidth);
    EXPECT_EQ(&font.sprite, list->font);
    // Slot of the confirming button; the cancelling one follows it.
    int b = 1;
    if (c.save) {
        CUITextEdit* edit = static_cast<CUITextEdit*>(screen->widgets[1]);
        ExpectRect(c.edit, edit, "edit");
        EXPECT_STREQ("", edit->GetText());
        EXPECT_FALSE(edit->readOnly);
        b = 2;
    }
    CUINormalButton* ok = static_cast<CUINormalButton*>(screen->widgets[b]);
    CUINormalButton* cancel = static_cast<CUINormalButton*>(screen->widgets[b + 1]);
    ExpectRect(c.ok, ok, "confirming button");
    ExpectRect(c.cancel, cancel, "cancelling button");
    EXPECT_STREQ("OK", ok->caption);
    EXPECT_STREQ("No", cancel->caption);
    EXPECT_TRUE(ok->centered && cancel->centered);
    // One of the two is null, and deleting null does nothing.
    delete open;
    delete save;
}

// Each button is (300 - 16) / 2 = 142 wide, and the second starts 8 pixels after the first: 104 +
// 142 + 8 = 254. In the open box, a list of height 130 less its two frame rows leaves 128, eight
// rows of 16.
INSTANTIATE_TEST_SUITE_P(
    Boxes, DialogLayout,
    ::testing::Values(
        LayoutCase{"Open300", false, 300, {104, 80, 292, 130}, {0, 0, 0, 0},
                   {104, 218, 142, 28}, {254, 218, 142, 28}, 8},
        // Odd width: the halving rounds down, leaving a 5-pixel right margin.
        LayoutCase{"Open301", false, 301, {104, 80, 293, 130}, {0, 0, 0, 0},
                   {104, 218, 142, 28}, {254, 218, 142, 28}, 8},
        LayoutCase{"Save300", true, 300, {104, 80, 292, 90}, {104, 180, 292, 28},
                   {104, 218, 142, 28}, {254, 218, 142, 28}, 5},
        LayoutCase{"Save301", true, 301, {104, 80, 293, 90}, {104, 180, 293, 28},
                   {104, 218, 142, 28}, {254, 218, 142, 28}, 5}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.name); });

TEST_F(DialogBoxes, NarrowBoxRoundsTheButtonWidthTowardsMinusInfinity)
{
    // w - 16 = -3: an arithmetic halving gives -2, not -1.
    CUISDBOpenFile box(10, 10, 13, 80, &theme, &font.sprite, "", "", "");
    EXPECT_EQ(-2, box.screen->widgets[1]->w);
    // The second button starts at 10 + 4 + (-2) + 8 = 20: left margin, first button's width, gap.
    EXPECT_EQ(10 + 12 - 2, box.screen->widgets[2]->x);
}

// --- directory scan --------------------------------------------------------

TEST_F(DialogBoxes, ScanListsMatchingEntriesNewestReadFirst)
{
    // Four of these six match. The extension is compared as a bare ending, so "adat" counts
    // without a dot and the directory "sub.dat" counts too, while "x.DAT" fails on case.
    dir.File("a.dat");
    dir.File("b.dat");
    dir.File("adat");
    dir.File("c.txt");
    dir.File("x.DAT");
    dir.Dir("sub.dat");
    // The order of a directory stream is up to the file system, so the expected rows are derived
    // from a second read of the same directory, reversed, not written out.
    std::vector<std::string> stream = StreamOrder("dat");
    ASSERT_EQ(4u, stream.size());
    CUISDBOpenFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    EXPECT_TRUE(box.screen->widgets[0] == 0);  // no list before the scan
    box.ScanDir("dat");
    std::vector<std::string> rows = Names(box.names);
    EXPECT_EQ(std::vector<std::string>(stream.rbegin(), stream.rend()), rows);
    CUIStringList* list = static_cast<CUIStringList*>(box.screen->widgets[0]);
    ASSERT_TRUE(list != 0);
    // The widget must show the box's own list, not a copy: the pointers are compared.
    EXPECT_EQ(box.names, list->stringList);
    EXPECT_EQ(4, list->GetNbEl());
}

TEST_F(DialogBoxes, EmptyExtensionListsEveryEntryButTheDotEntries)
{
    dir.File("notes");
    dir.File("a.dat");
    dir.Dir("sub");
    CUISDBSaveFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    box.ScanDir("");
    std::vector<std::string> rows = Names(box.names);
    std::vector<std::string> stream = StreamOrder("");
    EXPECT_EQ(std::vector<std::string>(stream.rbegin(), stream.rend()), rows);
    // A fixed count as well, since box and StreamOrder use the same lister and could agree on a
    // wrong answer.
    EXPECT_EQ(3u, rows.size());
    EXPECT_EQ(3, static_cast<CUIStringList*>(box.screen->widgets[0])->GetNbEl());
}

TEST_F(DialogBoxes, ScanningAgainReplacesTheNames)
{
    dir.File("a.dat");
    CUISDBOpenFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    box.ScanDir("dat");
    dir.File("b.dat");
    // Two names, not three: the second scan must drop the "a.dat" found by the first before it
    // adds its own.
    box.ScanDir("dat");
    EXPECT_EQ(2, box.names->GetNbElement());
    EXPECT_EQ(2, static_cast<CUIStringList*>(box.screen->widgets[0])->GetNbEl());
}

// --- drawing ---------------------------------------------------------------

// Columns of row y, between x0 and x1 (exclusive), that hold white.
std::vector<int> WhiteColumns(SDL_Surface* s, int y, int x0, int x1)
{
    // Filled from left to right, so front and back are the edges of the text. Only glyphs are pure
    // white: the theme's brightest shade is 250.
    std::vector<int> cols;
    for (int x = x0; x < x1; ++x)
        if (RawRGB(s, x, y) == kWhite)
            cols.push_back(x);
    return cols;
}

TEST_F(DialogBoxes, FullDrawFramesTheBoxPlacesTheTitleAndFocusesTheList)
{
    dir.File("a.dat");
    CUISDBOpenFile box(100, 50, 300, 200, &theme, &font.sprite, "Open", "OK", "No");
    box.ScanDir("dat");
    // Taken after the scan and before drawing, so the comparison at the end sees just what
    // FullDraw changed.
    SurfacePtr before = CopySurface(s.get());
    box.FullDraw(s.get());

    // The frame's top-left pixel has the first shade and its bottom-right one the last, at 100 +
    // 300 - 1 = 399 and 50 + 200 - 1 = 249.
    const RGB first = Of(theme.hiliteFirst), last = Of(theme.hiliteLast);
    EXPECT_EQ(Stored(s.get(), first.r, first.g, first.b), RawRGB(s.get(), 100, 50));
    EXPECT_EQ(Stored(s.get(), last.r, last.g, last.b), RawRGB(s.get(), 399, 249));

    // "Open" is 16 pixels wide: left = 100 + 4 + (300 - 16) / 2 = 246, top 54.
    std::vector<int> cols = WhiteColumns(s.get(), 54, 101, 399);
    ASSERT_EQ(16u, cols.size());
    EXPECT_EQ(246, cols.front());
    EXPECT_EQ(261, cols.back());
    // Glyphs are 8 rows high, so the title covers rows 54 to 61; row 53 above it must be free of
    // white.
    EXPECT_TRUE(WhiteColumns(s.get(), 53, 101, 399).empty());
    EXPECT_EQ(16u, WhiteColumns(s.get(), 61, 101, 399).size());

    EXPECT_TRUE(box.screen->widgets[0]->focused);
    EXPECT_EQ(0, CountDiffs(before.get(), s.get(), 100, 50, 300, 200));
}

TEST_F(DialogBoxes, TitleWiderThanTheBoxIsCutAtTheFrame)
{
    // A 308-pixel title in a 300-pixel box would start at 100 + 4 + (-8 >> 1) = 100
    // and end at 407.
    std::string title(77, 'T');
    CUISDBSaveFile box(100, 50, 300, 200, &theme, &font.sprite, title.c_str(), "OK", "No");
    box.ScanDir("dat");
    SurfacePtr before = CopySurface(s.get());
    box.FullDraw(s.get());
    // Row 56 crosses the title, and the columns reach past both sides of the box, so text spilling
    // over either edge would be found.
    std::vector<int> cols = WhiteColumns(s.get(), 56, 90, 420);
    ASSERT_FALSE(cols.empty());
    EXPECT_EQ(101, cols.front());  // column 100 is the frame
    // Column 399 is the right frame, so 398 is the last one the title may use.
    EXPECT_EQ(398, cols.back());
    const RGB first = Of(theme.hiliteFirst);
    EXPECT_EQ(Stored(s.get(), first.r, first.g, first.b), RawRGB(s.get(), 100, 50));
    EXPECT_EQ(0, CountDiffs(before.get(), s.get(), 100, 50, 300, 200));
    // The caller's clipping is given back.
    EXPECT_EQ(480, s->clip_rect.w);
    EXPECT_EQ(320, s->clip_rect.h);
}

TEST_F(DialogBoxes, DrawingKeepsInsideTheCallersClipping)
{
    // The clipping ends at column 199, inside the box, which covers columns 100 to 399.
    SDL_Rect clip = {0, 0, 200, 320};
    SDL_SetClipRect(s.get(), &clip);
    CUISDBOpenFile box(100, 50, 300, 200, &theme, &font.sprite,
                       "A title far too long for its box", "OK", "No");
    box.ScanDir("dat");
    SurfacePtr before = CopySurface(s.get());
    box.FullDraw(s.get());
    // The title goes through SDL and honours the clipping; the frame and faces do not.
    EXPECT_TRUE(WhiteColumns(s.get(), 56, 200, 480).empty());
    // The narrower clipping must come back, not the whole surface.
    EXPECT_EQ(200, s->clip_rect.w);
}

// --- events ----------------------------------------------------------------

TEST_F(DialogBoxes, OpenBoxEndsOnlyOnItsButtons)
{
    dir.File("a.dat");
    dir.File("b.dat");
    CUISDBOpenFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    box.ScanDir("dat");
    box.FullDraw(s.get());
    // Null until the confirming button is pressed; selecting a row does not change that, as the
    // check after Enter shows.
    EXPECT_TRUE(box.GetFileName() == 0);
    // y is the list's top 80, 1 for its frame, 16 for row 0 and 8 to reach the middle of row 1.
    // Selecting a row must not end the box.
    EXPECT_FALSE(Click(box, 150, 80 + 1 + 16 + 8));  // row 1
    EXPECT_FALSE(box.SendMessage(KeyEvent(SDLK_RETURN, '\r'), s.get()));
    EXPECT_TRUE(box.GetFileName() == 0);

    // (170, 230) lies on the confirming button, columns 104 to 245 and rows 218 to 245. Only this
    // click takes the list's selection over into selected.
    EXPECT_TRUE(Click(box, 170, 230));  // confirming button
    EXPECT_EQ(1, box.selected);
    ASSERT_TRUE(box.GetFileName() != 0);
    EXPECT_EQ(Nth(Names(box.names), 1), box.GetFileName());

    EXPECT_TRUE(Click(box, 320, 230));  // cancelling button
    // Cancelling also discards the choice confirmed just before, so a stale name cannot be read.
    EXPECT_EQ(-1, box.selected);
    EXPECT_TRUE(box.GetFileName() == 0);
}

TEST_F(DialogBoxes, OpenBoxWithNothingListedConfirmsNoName)
{
    CUISDBOpenFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    box.ScanDir("dat");
    box.FullDraw(s.get());
    EXPECT_TRUE(Click(box, 170, 230));
    // The selection is row 0 even though no row exists, so GetFileName has to answer null for an
    // index past the end.
    EXPECT_EQ(0, box.selected);
    EXPECT_TRUE(box.GetFileName() == 0);
}

TEST_F(DialogBoxes, ClickedRowReplacesTheTypedTextWithACopy)
{
    dir.File("a.dat");
    dir.File("b.dat");
    CUISDBSaveFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    box.ScanDir("dat");
    box.FullDraw(s.get());
    std::vector<std::string> rows = Names(box.names);

    // The name field covers rows 180 to 207; the click gives it the focus, without which the typed
    // keys would go to the list.
    EXPECT_FALSE(Click(box, 150, 190));  // the name field
    EXPECT_FALSE(Type(box, "typed"));
    // The save box's name is the field's current text, readable before any button is pressed.
    EXPECT_STREQ("typed", box.GetFileName());

    // Forgets the updates made by drawing and typing, so the count below belongs to the row click
    // alone.
    gPartialUpdates.clear();
    EXPECT_FALSE(Click(box, 150, 80 + 1 + 16 + 8));  // row 1
    EXPECT_EQ(rows[1], box.GetFileName());
    // Press and release together cause one partial update, the whole box, because the click
    // changes the field as well as the list.
    ASSERT_EQ(1u, gPartialUpdates.size());
    EXPECT_EQ(100, gPartialUpdates[0].x);
    EXPECT_EQ(50, gPartialUpdates[0].y);
    EXPECT_EQ(300, gPartialUpdates[0].w);
    EXPECT_EQ(200, gPartialUpdates[0].h);

    // Editing the copy leaves the listed name alone.
    EXPECT_FALSE(Click(box, 150, 190));
    // Removes the last character, so the copied name must leave the cursor at its end.
    box.SendMessage(KeyEvent(SDLK_BACKSPACE, '\b'), s.get());
    EXPECT_EQ(rows[1].substr(0, rows[1].size() - 1), box.GetFileName());
    EXPECT_EQ(rows, Names(box.names));

    // Cancelling changes the state only; the edited text stays, so a caller has to ask GetState
    // before using the name.
    EXPECT_TRUE(Click(box, 320, 230));  // cancelling button
    EXPECT_FALSE(box.GetState());
    EXPECT_EQ(rows[1].substr(0, rows[1].size() - 1), box.GetFileName());
}

TEST_F(DialogBoxes, ClickOnAnEmptyListKeepsTheTextButRefreshesTheBox)
{
    // No file is made, so the scan finds nothing and the click below lands on a list without rows.
    CUISDBSaveFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    box.ScanDir("dat");
    box.FullDraw(s.get());
    Click(box, 150, 190);
    Type(box, "kept");
    gPartialUpdates.clear();
    EXPECT_FALSE(Click(box, 150, 90));
    EXPECT_STREQ("kept", box.GetFileName());
    // The update is sent even though no name was copied.
    EXPECT_EQ(1u, gPartialUpdates.size());
}

TEST_F(DialogBoxes, BoxAreaUpdateIsCutToTheSurface)
{
    // SDL ignores an update rectangle that leaves the surface.
    dir.File("a.dat");
    // Covers 300 to 599 by 200 to 399 on a 480 x 320 surface, so the box leaves it on the right
    // and at the bottom.
    CUISDBSaveFile box(300, 200, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    box.ScanDir("dat");
    box.FullDraw(s.get());
    gPartialUpdates.clear();
    // The list starts 30 rows below the box's top, at 230, so 240 falls on row 0.
    EXPECT_FALSE(Click(box, 350, 240));
    ASSERT_EQ(1u, gPartialUpdates.size());
    EXPECT_EQ(300, gPartialUpdates[0].x);
    EXPECT_EQ(200, gPartialUpdates[0].y);
    // What is left on the surface: 480 - 300 = 180 columns and 320 - 200 = 120 rows.
    EXPECT_EQ(180, gPartialUpdates[0].w);
    EXPECT_EQ(120, gPartialUpdates[0].h);
    EXPECT_STREQ("a.dat", box.GetFileName());
}

TEST_F(DialogBoxes, SaveBoxStateTellsWhichButtonEndedIt)
{
    CUISDBSaveFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    box.ScanDir("dat");
    box.FullDraw(s.get());
    EXPECT_TRUE(Click(box, 170, 230));
    // Confirming with nothing typed still counts as confirmed, and the name is an empty string,
    // not null.
    EXPECT_TRUE(box.GetState());
    EXPECT_STREQ("", box.GetFileName());
    Click(box, 150, 190);
    Type(box, "x");
    EXPECT_TRUE(Click(box, 320, 230));
    EXPECT_FALSE(box.GetState());
    EXPECT_STREQ("x", box.GetFileName());
}

// --- Escape and quit requests ---------------------------------------------

SDL_Event QuitEvent()
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    return e;
}

// The event is held as a function, so each test builds its own when it runs; lambdas without
// captures convert to this pointer type.
struct CancelCase {
    const char* name;
    SDL_Event (*event)();
};

void PrintTo(const CancelCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialogBoxCancel : public DialogBoxes, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(DialogBoxCancel, OpenBoxEndsWithNoName)
{
    dir.File("a.dat");
    dir.File("b.dat");
    CUISDBOpenFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    box.ScanDir("dat");
    box.FullDraw(s.get());
    // Without a confirmed name first, the null check at the end would pass even if the cancel
    // cleared nothing.
    EXPECT_TRUE(Click(box, 170, 230));  // confirmed once: a name is there
    ASSERT_TRUE(box.GetFileName() != 0);
    // Leaves row 1 selected in a focused list: the event must end the box and not be taken by the
    // list, and the selection must not become the result.
    EXPECT_FALSE(Click(box, 150, 80 + 1 + 16 + 8));  // row 1, the list focused
    EXPECT_TRUE(box.SendMessage(GetParam().event(), s.get()));
    EXPECT_EQ(-1, box.selected);
    EXPECT_TRUE(box.GetFileName() == 0);
}

TEST_P(DialogBoxCancel, SaveBoxEndsCancelledWithTheTypedTextKept)
{
    CUISDBSaveFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    box.ScanDir("dat");
    box.FullDraw(s.get());
    // Makes the state true, so the false found at the end can come only from the event.
    EXPECT_TRUE(Click(box, 170, 230));  // confirmed once: state true
    ASSERT_TRUE(box.GetState());
    EXPECT_FALSE(Click(box, 150, 190));  // the name field takes the focus
    EXPECT_FALSE(Type(box, "typed"));
    EXPECT_TRUE(box.SendMessage(GetParam().event(), s.get()));
    EXPECT_FALSE(box.GetState());
    EXPECT_STREQ("typed", box.GetFileName());
}

// Escape with Shift held checks that a modifier does not stop it from cancelling. The generator's
// names go into the test names, so they must be unique and hold letters, digits or underscores
// only.
INSTANTIATE_TEST_SUITE_P(
    Events, DialogBoxCancel,
    ::testing::Values(CancelCase{"Escape", [] { return KeyEvent(SDLK_ESCAPE, 27); }},
                      CancelCase{"ShiftEscape",
                                 [] {
                                     SDL_Event e = KeyEvent(SDLK_ESCAPE, 27);
                                     e.key.keysym.mod = KMOD_LSHIFT;
                                     return e;
                                 }},
                      CancelCase{"Quit", QuitEvent}),
    [](const ::testing::TestParamInfo<CancelCase>& i) { return std::string(i.param.name); });

// --- options: directional focus, extra keys, gamepad ------------------------

// Options for driving a box with arrows, Left Ctrl to confirm and Left Alt
// to cancel, and a gamepad.
QEL_FileDialogOptions PadOptions()
{
    QEL_FileDialogOptions o;
    o.directionalFocus = true;
    o.confirmKeys[0] = SDLK_LCTRL;
    o.cancelKeys[0] = SDLK_LALT;
    o.gamepad.enabled = true;
    return o;
}

// One arrow press: from and to are widget slots, and equal values mean that the focus must stay
// where it was.
struct BoxMove {
    int from;
    SDLKey arrow;
    int to;
};

// The links of both boxes, at an even and an odd width (where the geometric
// rule would send the name field's Down to the cancelling button).
TEST_F(DialogBoxes, ArrowsFollowTheBoxesLinks)
{
    const SDLKey L = SDLK_LEFT, R = SDLK_RIGHT, U = SDLK_UP, D = SDLK_DOWN;
    // Slots are 0 list, 1 confirming and 2 cancelling button. Up from either button returns to the
    // list, and nothing wraps around: Right on slot 2 stays.
    const BoxMove openMoves[] = {{0, R, 1}, {0, L, 0}, {0, D, 0}, {1, R, 2}, {1, L, 1},
                                 {1, U, 0}, {1, D, 1}, {2, L, 1}, {2, R, 2}, {2, U, 0},
                                 {2, D, 2}};
    // Here 1 is the name field, 2 and 3 the buttons. Down from the field goes to the confirming
    // button, and Up from either button to the field. Left and Right keep the focus in the field.
    const BoxMove saveMoves[] = {{0, R, 1}, {0, L, 0}, {0, U, 0}, {1, U, 0}, {1, D, 2},
                                 {1, L, 1}, {1, R, 1}, {2, R, 3}, {2, L, 2}, {2, U, 1},
                                 {2, D, 2}, {3, L, 2}, {3, U, 1}, {3, R, 3}, {3, D, 3}};
    const QEL_FileDialogOptions options = PadOptions();
    dir.File("a.dat");
    for (int w : {300, 301}) {
        CUISDBOpenFile open(100, 50, w, 200, &theme, &font.sprite, "T", "OK", "No");
        CUISDBSaveFile save(100, 50, w, 200, &theme, &font.sprite, "T", "OK", "No");
        open.SetOptions(&options);
        save.SetOptions(&options);
        open.ScanDir("dat");
        save.ScanDir("dat");
        open.FullDraw(s.get());
        save.FullDraw(s.get());
        for (const BoxMove& m : openMoves) {
            // Set by hand before each press, so that a wrong move does not upset the cases after
            // it.
            open.screen->focus = m.from;
            EXPECT_FALSE(open.SendMessage(KeyEvent(m.arrow), s.get()));
            EXPECT_EQ(m.to, open.screen->focus) << "open " << w << ": " << m.from << " " << m.arrow;
        }
        for (const BoxMove& m : saveMoves) {
            save.screen->focus = m.from;
            EXPECT_FALSE(save.SendMessage(KeyEvent(m.arrow), s.get()));
            EXPECT_EQ(m.to, save.screen->focus) << "save " << w << ": " << m.from << " " << m.arrow;
        }
    }
}

TEST_F(DialogBoxes, SetOptionsReachesTheScreenAndNullRestoresTheDefaults)
{
    QEL_FileDialogOptions o = PadOptions();
    // Later entries of the arrays are set besides the first ones, so copying only the start of an
    // array would be noticed.
    o.cancelKeys[3] = SDLK_q;
    o.gamepad.deadZone = 1000;
    o.gamepad.buttons[5].key = SDLK_TAB;
    o.editHomeEndClick = true;
    CUISDBSaveFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
    // The field exists from construction, so options can be given before any scan.
    CUITextEdit* edit = static_cast<CUITextEdit*>(box.screen->widgets[1]);
    box.SetOptions(&o);
    EXPECT_TRUE(box.screen->directionalFocus);
    EXPECT_EQ(SDLK_LCTRL, box.screen->confirmKeys[0]);
    EXPECT_EQ(SDLK_LALT, box.screen->cancelKeys[0]);
    EXPECT_EQ(SDLK_q, box.screen->cancelKeys[3]);
    EXPECT_TRUE(box.screen->gamepad.enabled);
    EXPECT_EQ(1000, box.screen->gamepad.deadZone);
    EXPECT_EQ(SDLK_TAB, box.screen->gamepad.buttons[5].key);
    EXPECT_TRUE(edit->homeEndClick);

    box.SetOptions(0);
    // A fresh screen supplies the default key tables, so the test need not repeat their contents.
    const CUIScreen plain(1);
    EXPECT_FALSE(box.screen->directionalFocus);
    EXPECT_EQ(0, memcmp(plain.confirmKeys, box.screen->confirmKeys, sizeof plain.confirmKeys));
    EXPECT_EQ(0, memcmp(plain.cancelKeys, box.screen->cancelKeys, sizeof plain.cancelKeys));
    EXPECT_FALSE(box.screen->gamepad.enabled);
    EXPECT_EQ(QEL_GAMEPAD_DEAD_ZONE, box.screen->gamepad.deadZone);
    EXPECT_EQ(SDLK_UNKNOWN, box.screen->gamepad.buttons[5].key);
    EXPECT_FALSE(edit->homeEndClick);
}

// What ends a box besides its buttons once options are given, and what
// does not without them. The save box's field has the focus and the text
// "typed": a cancel never reaches it, not even a cancel key with a character.
TEST_F(DialogBoxes, CancelKeysAndTheGamepadCancelEndABox)
{
    // Each case names one event, whether the box was given options, and whether the event must end
    // it. The last two repeat events that cancel with options, to show that without them they do
    // nothing.
    struct Case {
        const char* name;
        bool withOptions;
        SDL_Event event;
        bool ends;
    } cases[] = {
        {"CancelKey", true, KeyEvent(SDLK_LALT), true},
        {"CancelKeyWithACharacter", true, KeyEvent(SDLK_q, 'q'), true},
        {"GamepadCancelButton", true, JoyButtonEvent(1), true},
        {"ButtonMappedToACancelKey", true, JoyButtonEvent(6), true},
        {"EscapeStill", true, KeyEvent(SDLK_ESCAPE, 27), true},
        {"NoOptionsLeftAlt", false, KeyEvent(SDLK_LALT), false},
        {"NoOptionsGamepad", false, JoyButtonEvent(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QEL_FileDialogOptions o = PadOptions();
        // A cancel key that also has a character: if it reached the field, the text would become
        // "typedq". The text typed below must not contain a q, which would end the box early.
        o.cancelKeys[1] = SDLK_q;
        // Button 6 stands for Left Alt, which is a cancel key in PadOptions, so it cancels through
        // the key it is mapped to.
        o.gamepad.buttons[6].key = SDLK_LALT;
        CUISDBSaveFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
        if (c.withOptions)
            box.SetOptions(&o);
        box.ScanDir("dat");
        box.FullDraw(s.get());
        EXPECT_TRUE(Click(box, 170, 230));  // confirmed once: state true
        EXPECT_FALSE(Click(box, 150, 190));
        EXPECT_FALSE(Type(box, "typed"));
        EXPECT_EQ(c.ends, box.SendMessage(c.event, s.get()));
        // The state was set to true by the first click, so only a cancel that ended the box turns
        // it to false.
        if (c.ends) {
            EXPECT_FALSE(box.GetState());
        }
        EXPECT_STREQ("typed", box.GetFileName());
        // Slot 1 is the name field, which keeps the focus whether or not the box ended.
        EXPECT_EQ(1, box.screen->focus);
    }
}

TEST_F(DialogBoxes, ConfirmKeyAndGamepadButtonPressTheFocusedButton)
{
    dir.File("a.dat");
    dir.File("b.dat");
    const QEL_FileDialogOptions o = PadOptions();
    // The same steps run once with the confirm key and once with the first gamepad button, each on
    // a new box.
    for (SDL_Event confirm : {KeyEvent(SDLK_LCTRL), JoyButtonEvent(0)}) {
        CUISDBOpenFile box(100, 50, 300, 200, &theme, &font.sprite, "T", "OK", "No");
        box.SetOptions(&o);
        box.ScanDir("dat");
        box.FullDraw(s.get());
        // FullDraw left the focus on the list, so Down moves the selection from row 0 to row 1
        // instead of moving the focus.
        EXPECT_FALSE(box.SendMessage(KeyEvent(SDLK_DOWN), s.get()));
        EXPECT_FALSE(box.SendMessage(confirm, s.get()));  // on the list: only selects
        // Follows the link from the list to the confirming button, which the same confirm event
        // then presses.
        EXPECT_FALSE(box.SendMessage(KeyEvent(SDLK_RIGHT), s.get()));
        EXPECT_TRUE(box.SendMessage(confirm, s.get()));
        // Row 1, chosen by Down, must have survived the confirm on the list and the move of the
        // focus.
        EXPECT_EQ(1, box.selected);
    }
}

} // namespace
