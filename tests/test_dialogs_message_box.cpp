// The message box: driven by scripts of pushed SDL events (keys, clicks, the
// gamepad, quit requests), sized to its text within the display, its text
// read back from the glyph colours, every pixel put back on every depth.
#include <qel/dialogs.h>

#include "qeltest_modal.h"

#include <limits.h>
#include <string.h>

#include <string>
#include <vector>

using namespace qeltest;

namespace {

// The tests share these captions and pass a count to use only the first ones: 1 gives a box with
// just "Yes", 2 adds "No". The array holds three entries, so the count of 4 further down belongs
// to a call that must be refused.
const char* const kYesNoCancel[] = {"Yes", "No", "Cancel"};

// The text drawn at (x, y) with the fixture's font, up to the right edge of
// the display, a cell without a glyph read as a space; trailing spaces dropped.
std::string ReadLine(SDL_Surface* s, int x, int y)
{
    std::string line;
    // The loop stops at the last full cell of 4 pixels, so no read starts where less than a cell
    // is left on the display.
    for (int px = x; px + 4 <= s->w; px += 4) {
        // ReadText may return a whole run of glyphs from this cell on, so only its first character
        // is taken. An empty result means there is no glyph here, which keeps gaps between words
        // as spaces instead of ending the line.
        std::string c = ReadText(s, px, y);
        line += c.empty() ? ' ' : c[0];
    }
    // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
    // empty string. The line-break test relies on that to find the end of the text.
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

// Where the box of a call lies and where its buttons are, worked out with the
// box's own measure and layout.
struct Layout {
    int x, y, w, h;
    std::vector<SDL_Rect> buttons;
};

// Works in the order size, place, buttons: Measure gives the size, the place is centred or taken
// as asked and then clamped, and a box built there is asked for its buttons. Title, text, captions
// and count must be those of the later QEL_MessageBox call, or the rectangles will not match what
// it shows.
Layout LayoutOf(ModalFixture& f, const char* title, const char* text, const char* const* captions,
                int n, int x = QEL_MESSAGE_BOX_CENTRED, int y = QEL_MESSAGE_BOX_CENTRED)
{
    Layout l;
    EXPECT_TRUE(CUISDBMessage::Measure(&f.font->sprite, title, text, captions, n, f.display->w,
                                       f.display->h, &l.w, &l.h));
    l.x = x == QEL_MESSAGE_BOX_CENTRED ? (f.display->w - l.w) / 2 : x;
    l.y = y == QEL_MESSAGE_BOX_CENTRED ? (f.display->h - l.h) / 2 : y;
    // The upper limit is applied before the lower one, so 0 wins if the two conflict. On the
    // display 480 wide, x = 470 becomes 480 - w and x = -50 becomes 0.
    l.x = std::max(0, std::min(l.x, f.display->w - l.w));
    l.y = std::max(0, std::min(l.y, f.display->h - l.h));
    // This box is only built, neither drawn nor run, so the display and the event queue are left
    // for the real call.
    CUISDBMessage box(l.x, l.y, l.w, l.h, &f.theme, &f.font->sprite, title, text, captions, n, 0);
    for (int i = 0; i < n; ++i) {
        // The first n widgets of the screen are the buttons, in caption order, so index i here is
        // also the result expected for a click on that button.
        CUIObject* b = box.screen->widgets[i];
        // The rectangles are copied out because the box is gone when the function returns. The
        // casts are needed because brace initialisation does not allow narrowing from int to the
        // 16-bit fields of SDL_Rect.
        l.buttons.push_back(SDL_Rect{(Sint16)b->x, (Sint16)b->y, (Uint16)b->w, (Uint16)b->h});
    }
    return l;
}

class MessageBox : public ::testing::Test {
protected:
    MessageBox() : f(32) {}

    // Runs the box over the script already pushed; checks the display.
    int Run(const char* text, const char* const* captions, int n, int defaultButton,
            const QEL_FileDialogOptions* options = 0, size_t left = 0)
    {
        SurfacePtr before = f.Begin();
        int result;
        {
            // The inner scope ends the watchdog as soon as the box returns, so it covers just the
            // call that could wait without end if a script failed to close the box.
            Watchdog dog;
            result = QEL_MessageBox(f.display, QEL_MESSAGE_BOX_CENTRED, QEL_MESSAGE_BOX_CENTRED,
                                    &f.theme, &f.font->sprite, "Note", text, captions, n,
                                    defaultButton, options);
        }
        // The events left over are kept in the fixture so a test can look at which they are, not
        // only at how many.
        queued = f.End(before.get(), left);
        return result;
    }

    ModalFixture f;
    std::vector<SDL_Event> queued;
};

TEST(MessageButtons, TheUsualSets)
{
    struct Case {
        QEL_MessageButtons set;
        std::vector<std::string> captions;
    } cases[] = {
        {QEL_BUTTONS_OK, {"OK"}},
        {QEL_BUTTONS_OK_CANCEL, {"OK", "Cancel"}},
        {QEL_BUTTONS_YES_NO, {"Yes", "No"}},
        {QEL_BUTTONS_YES_NO_CANCEL, {"Yes", "No", "Cancel"}},
    };
    for (const Case& c : cases) {
        const char* got[QEL_MESSAGE_BOX_BUTTONS_MAX] = {0, 0, 0};
        int n = QEL_MessageButtonCaptions(c.set, got);
        // A fatal check, because the loop below indexes both lists up to n.
        ASSERT_EQ((int)c.captions.size(), n);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(c.captions[i], got[i]);
    }
    const char* untouched[QEL_MESSAGE_BOX_BUTTONS_MAX] = {"a", "b", "c"};
    // 9 is none of the four sets, so the count must be 0 and the caller's array must keep its
    // entries.
    EXPECT_EQ(0, QEL_MessageButtonCaptions((QEL_MessageButtons)9, untouched));
    EXPECT_STREQ("a", untouched[0]);
}

// --- answers ------------------------------------------------------------------

enum Step { RET, ESC, LEFT, RIGHT, TAB, CTRL, ALT, QUIT, CLICK0, CLICK2, HAT_RIGHT, PAD0, PAD1 };

struct AnswerCase {
    const char* name;
    int defaultButton;
    bool pad;             // arrows, Left Ctrl as confirm, Left Alt as cancel, the gamepad
    bool escapeConfirms;  // Escape also named as a confirm key
    std::vector<Step> script;
    int result;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

// MessageBox already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MessageBoxAnswer : public MessageBox, public ::testing::WithParamInterface<AnswerCase> {};

// The script is turned into queued events, the box runs over them, and both its result and the
// events it left are checked. An input that closes the box too early therefore shows up as extra
// events even where the result happens to agree.
TEST_P(MessageBoxAnswer, GivesTheChosenButtonOrCancelled)
{
    const AnswerCase& c = GetParam();
    // The clicks have to be aimed before the box exists, so the layout is worked out from the same
    // text and captions that Run gets below.
    Layout l = LayoutOf(f, "Note", "Save the changes?", kYesNoCancel, 3);
    QEL_FileDialogOptions o;
    if (c.pad) {
        o.confirmKeys[0] = SDLK_LCTRL;
        o.cancelKeys[0] = SDLK_LALT;
        o.gamepad.enabled = true;
    }
    // Escape goes into the second slot, which leaves the first one to Left Ctrl or its default.
    // The cases using this expect Escape to cancel even though it is also named as a confirm key.
    if (c.escapeConfirms)
        o.confirmKeys[1] = SDLK_ESCAPE;
    for (Step s : c.script) {
        switch (s) {
        case RET: Key(SDLK_RETURN, '\r'); break;
        case ESC: Key(SDLK_ESCAPE, 27); break;
        case LEFT: Key(SDLK_LEFT); break;
        case RIGHT: Key(SDLK_RIGHT); break;
        case TAB: Key(SDLK_TAB, '\t'); break;
        case CTRL: Key(SDLK_LCTRL); break;
        case ALT: Key(SDLK_LALT); break;
        case QUIT: Quit(); break;
        // Ten pixels in from the top left corner is taken as a point inside the button.
        case CLICK0: Click(l.buttons[0].x + 10, l.buttons[0].y + 10); break;
        case CLICK2: Click(l.buttons[2].x + 10, l.buttons[2].y + 10); break;
        // The hat is centred again after each push, so two HAT_RIGHT steps are two separate moves:
        // from button 0 to 1 and then to 2.
        case HAT_RIGHT: Hat(SDL_HAT_RIGHT); Hat(SDL_HAT_CENTERED); break;
        case PAD0: PadButton(0); break;
        case PAD1: PadButton(1); break;
        }
    }
    Key(SDLK_a, 'a');  // after the end: the application's
    // Only a quit request at the end of a script is recognised, so QUIT has to be the last step of
    // a case.
    bool quit = !c.script.empty() && c.script.back() == QUIT;
    // The key pushed last is always left over. After a quit request two events remain, the request
    // itself and then that key.
    EXPECT_EQ(c.result, Run("Save the changes?", kYesNoCancel, 3, c.defaultButton, &o,
                            quit ? 2 : 1));
    // A fatal check, because the first and last elements are read next.
    ASSERT_FALSE(queued.empty());
    if (quit) {
        EXPECT_EQ(SDL_QUIT, queued[0].type) << "the quit request is put back first";
    }
    EXPECT_EQ(SDLK_a, queued.back().key.keysym.sym);
}

// The arrows stop at the ends while Tab goes round: LEFT three times from button 1 gives 0, RIGHT
// twice from 1 gives 2, but TAB from 2 gives 0. A default of 7 among three buttons counts as 0.
// Cases that cancel move the choice first or start elsewhere in places, so a cancel cannot be
// taken for the button then chosen.
INSTANTIATE_TEST_SUITE_P(
    Scripts, MessageBoxAnswer,
    ::testing::Values(
        AnswerCase{"ReturnTakesTheDefault", 1, false, false, {RET}, 1},
        AnswerCase{"DefaultOutsideCountsAsTheFirst", 7, false, false, {RET}, 0},
        AnswerCase{"RightThenReturn", 0, false, false, {RIGHT, RET}, 1},
        AnswerCase{"LeftStopsAtTheFirst", 1, false, false, {LEFT, LEFT, LEFT, RET}, 0},
        AnswerCase{"RightStopsAtTheLast", 1, false, false, {RIGHT, RIGHT, RET}, 2},
        AnswerCase{"TabMovesOn", 2, false, false, {TAB, RET}, 0},
        AnswerCase{"ClickOnAButton", 0, false, false, {CLICK2}, 2},
        AnswerCase{"ClickOnTheFirst", 2, false, false, {CLICK0}, 0},
        AnswerCase{"Escape", 0, false, false, {RIGHT, ESC}, QEL_MESSAGE_BOX_CANCELLED},
        AnswerCase{"EscapeAmongTheConfirmKeys", 0, false, true, {ESC}, QEL_MESSAGE_BOX_CANCELLED},
        AnswerCase{"QuitRequest", 0, false, false, {RIGHT, QUIT}, QEL_MESSAGE_BOX_CANCELLED},
        AnswerCase{"QuitWithEscapeConfirming", 0, false, true, {QUIT}, QEL_MESSAGE_BOX_CANCELLED},
        AnswerCase{"ConfirmKey", 1, true, false, {RIGHT, CTRL}, 2},
        AnswerCase{"CancelKey", 1, true, false, {ALT}, QEL_MESSAGE_BOX_CANCELLED},
        AnswerCase{"DPadAndButton", 0, true, false, {HAT_RIGHT, HAT_RIGHT, PAD0}, 2},
        AnswerCase{"GamepadCancel", 0, true, false, {HAT_RIGHT, PAD1}, QEL_MESSAGE_BOX_CANCELLED}),
    [](const ::testing::TestParamInfo<AnswerCase>& i) { return std::string(i.param.name); });

// Run passes null options here. A hat move that counted would give 1 instead of 0. A pad button
// that counted would also give 0, but it would close the box with the hat event and Return still
// queued, and Run expects nothing left.
TEST_F(MessageBox, GamepadDoesNothingUnlessEnabled)
{
    PadButton(0);
    Hat(SDL_HAT_RIGHT);
    Key(SDLK_RETURN, '\r');
    EXPECT_EQ(0, Run("x", kYesNoCancel, 2, 0));
}

// --- size, place and text -----------------------------------------------------

TEST_F(MessageBox, ShortTextGivesTheSmallestBoxCentred)
{
    Layout l = LayoutOf(f, "Note", "Saved.", kYesNoCancel, 1);
    EXPECT_EQ(MESSAGE_MIN_WIDTH, l.w);
    EXPECT_EQ(MESSAGE_MIN_HEIGHT, l.h);
    Key(SDLK_RETURN, '\r');
    EXPECT_EQ(0, Run("Saved.", kYesNoCancel, 1, 0));
    ASSERT_FALSE(Updates().frames.empty());
    // Only the box's rectangle was drawn on, all of it.
    SurfacePtr before = CopySurface(f.display);
    // The display has its old pixels back by now, so a copy of it serves as the background for the
    // first frame shown. The bounds of the difference are then the box's own rectangle.
    SDL_Rect r = DiffBounds(before.get(), Updates().frames[0].get());
    EXPECT_EQ(l.x, r.x);
    EXPECT_EQ(l.y, r.y);
    EXPECT_EQ(l.w, r.w);
    EXPECT_EQ(l.h, r.h);
    EXPECT_EQ((480 - l.w) / 2, l.x);
    // The text on its line, the title centred and moved right by the margin.
    EXPECT_EQ("Saved.", ReadText(Updates().frames[0].get(), l.x + MESSAGE_TEXT_MARGIN,
                                 l.y + MESSAGE_TEXT_TOP));
    // "Note" is four glyphs of 4 pixels, hence the 16 taken from the width before halving.
    EXPECT_EQ("Note", ReadText(Updates().frames[0].get(),
                               l.x + DIALOG_MARGIN + ((l.w - 16) >> 1), l.y + DIALOG_TITLE_TOP));
}

TEST_F(MessageBox, LinesBreakAtNewlinesAndBetweenWords)
{
    const std::string word(30, 'w');  // 120 pixels
    // The part after the newline has 130 characters, 520 pixels, which is more than the 360
    // allowed for the whole box, so it has to wrap. Three long words with two spaces make 368
    // pixels, so no line can hold more than two of them.
    const std::string text = "first\nsecond " + word + " " + word + " " + word + " " + word;
    Layout l = LayoutOf(f, "Note", text.c_str(), kYesNoCancel, 2);
    EXPECT_LE(l.w, 480 * 3 / 4);
    Key(SDLK_ESCAPE, 27);
    EXPECT_EQ(QEL_MESSAGE_BOX_CANCELLED, Run(text.c_str(), kYesNoCancel, 2, 0));
    ASSERT_FALSE(Updates().frames.empty());
    SDL_Surface* shown = Updates().frames[0].get();
    int tx = l.x + MESSAGE_TEXT_MARGIN, ty = l.y + MESSAGE_TEXT_TOP;
    EXPECT_EQ("first", ReadText(shown, tx, ty));
    // Lines are filled word by word up to the box's text width.
    std::vector<std::string> rest;
    for (int i = 1; i * MESSAGE_LINE_HEIGHT + MESSAGE_TEXT_TOP < l.h; ++i) {
        std::string line = ReadLine(shown, tx, ty + i * MESSAGE_LINE_HEIGHT);
        if (line.empty())
            break;
        rest.push_back(line);
    }
    std::string joined;
    for (const std::string& line : rest) {
        // Each glyph is 4 pixels wide, so the length gives the drawn width, which must stay
        // between the two margins.
        EXPECT_LE((int)line.size() * 4, l.w - 2 * MESSAGE_TEXT_MARGIN) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    // The 6 characters skipped are "first" and its newline. Joining the lines with single spaces
    // must give the rest of the text back, which shows that no word was lost, repeated or split.
    EXPECT_EQ(text.substr(6), joined);
    EXPECT_GT(rest.size(), 1u);
    // The smallest height already has room for one line, "first", so each wrapped line adds one
    // line height: two of them add two.
    EXPECT_EQ(MESSAGE_MIN_HEIGHT + (int)rest.size() * MESSAGE_LINE_HEIGHT, l.h);
}

TEST_F(MessageBox, TextTallerThanTheDisplayIsCutWithAMark)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line " + std::to_string(i) + "\n";
    Layout l = LayoutOf(f, "Note", text.c_str(), kYesNoCancel, 1);
    // The box takes the full height of the display and so must start at 0.
    EXPECT_EQ(320, l.h);
    EXPECT_EQ(0, l.y);
    Key(SDLK_RETURN, '\r');
    EXPECT_EQ(0, Run(text.c_str(), kYesNoCancel, 1, 0));
    ASSERT_FALSE(Updates().frames.empty());
    SDL_Surface* shown = Updates().frames[0].get();
    int shownLines = (320 - MESSAGE_MIN_HEIGHT) / MESSAGE_LINE_HEIGHT + 1;
    int tx = l.x + MESSAGE_TEXT_MARGIN, ty = l.y + MESSAGE_TEXT_TOP;
    EXPECT_EQ("line 0", ReadLine(shown, tx, ty));
    EXPECT_EQ("line " + std::to_string(shownLines - 2),
              ReadLine(shown, tx, ty + (shownLines - 2) * MESSAGE_LINE_HEIGHT));
    EXPECT_EQ("line " + std::to_string(shownLines - 1) + "...",
              ReadLine(shown, tx, ty + (shownLines - 1) * MESSAGE_LINE_HEIGHT));
}

TEST_F(MessageBox, PlacedBoxIsMovedInsideTheDisplay)
{
    // A wanted place of -1 stands for the far edge, since that depends on the measured size: x =
    // 470 must end at 480 - w and y = 300 at 320 - h.
    struct Case {
        int x, y, wantX, wantY;
    } cases[] = {{10, 20, 10, 20}, {470, 300, -1, -1}, {-50, -9, 0, 0}};
    for (const Case& c : cases) {
        Layout l = LayoutOf(f, "Note", "Moved.", kYesNoCancel, 2, c.x, c.y);
        int wantX = c.wantX < 0 ? 480 - l.w : c.wantX, wantY = c.wantY < 0 ? 320 - l.h : c.wantY;
        Key(SDLK_RETURN, '\r');
        SurfacePtr before = f.Begin();
        int result;
        {
            Watchdog dog;
            result = QEL_MessageBox(f.display, c.x, c.y, &f.theme, &f.font->sprite, "Note",
                                    "Moved.", kYesNoCancel, 2, 0, 0);
        }
        ASSERT_FALSE(Updates().frames.empty());
        // The corner is read from the pixels that changed, so this checks where the box was really
        // drawn and not only what the layout says.
        SDL_Rect r = DiffBounds(before.get(), Updates().frames[0].get());
        f.End(before.get());
        EXPECT_EQ(0, result);
        EXPECT_EQ(wantX, r.x) << c.x;
        EXPECT_EQ(wantY, r.y) << c.y;
        EXPECT_EQ(l.w, r.w);
    }
}

// Displays of any int size: three quarters of maxW is taken in 64 bits, so a
// display wider than 715 827 882 pixels sizes the box as a narrower one does
// (it used to overflow and wrap the text to the buttons' row); a width or
// height below the smallest box, zero or negative, is refused.
TEST_F(MessageBox, MeasureTakesEveryIntDisplaySize)
{
    QEL_Sprite* font = &f.font->sprite;
    const char* text = "A line of text wider than the row of buttons.";
    const char* lines = "one\ntwo\nthree";
    int wantW = 0, wantH = 0, linesW = 0, linesH = 0;
    // A display of 4000 by 4000 gives the reference sizes. The checks after it make sure that the
    // text stayed on one line there, so that the larger displays are compared with an unwrapped
    // box.
    ASSERT_TRUE(CUISDBMessage::Measure(font, "Note", text, kYesNoCancel, 1, 4000, 4000, &wantW,
                                       &wantH));
    ASSERT_EQ(QEL_GetTextWidth(font, text) + 2 * MESSAGE_TEXT_MARGIN, wantW);
    ASSERT_EQ(MESSAGE_MIN_HEIGHT, wantH);
    ASSERT_TRUE(CUISDBMessage::Measure(font, "Note", lines, kYesNoCancel, 3, 4000, 4000, &linesW,
                                       &linesH));
    // Three lines are two more than the smallest box holds.
    ASSERT_EQ(MESSAGE_MIN_HEIGHT + 2 * MESSAGE_LINE_HEIGHT, linesH);
    // The sizes lie on both sides of the points where three times the width leaves a 32-bit range:
    // 715827882 * 3 is INT_MAX - 1 and the next one passes INT_MAX; 1431655765 * 3 is 2^32 - 1 and
    // the next one would wrap to 2.
    const int sizes[] = {715827882, 715827883, 1000000000, 1431655765,
                         1431655766, 2000000000, INT_MAX - 1, INT_MAX};
    for (int maxW : sizes)
        for (int maxH : {MESSAGE_MIN_HEIGHT + 2 * MESSAGE_LINE_HEIGHT, 1000000000, INT_MAX}) {
            SCOPED_TRACE(::testing::Message() << maxW << " x " << maxH);
            // Starting from -1 keeps a result of an earlier round from passing for this one.
            int w = -1, h = -1;
            ASSERT_TRUE(
                CUISDBMessage::Measure(font, "Note", text, kYesNoCancel, 1, maxW, maxH, &w, &h));
            EXPECT_EQ(wantW, w);
            EXPECT_EQ(wantH, h);
            ASSERT_TRUE(
                CUISDBMessage::Measure(font, "Note", lines, kYesNoCancel, 3, maxW, maxH, &w, &h));
            EXPECT_EQ(linesW, w);
            EXPECT_EQ(linesH, h);
        }
    const int small[] = {INT_MIN, INT_MIN + 1, -1, 0};
    // The bad value is tried as width, as height and as both, with INT_MAX for the other side, so
    // each side must be refused on its own account. The outputs must keep their -1 after all three
    // calls.
    for (int bad : small) {
        int w = -1, h = -1;
        EXPECT_FALSE(
            CUISDBMessage::Measure(font, "Note", text, kYesNoCancel, 1, bad, INT_MAX, &w, &h))
            << bad;
        EXPECT_FALSE(
            CUISDBMessage::Measure(font, "Note", text, kYesNoCancel, 1, INT_MAX, bad, &w, &h))
            << bad;
        EXPECT_FALSE(CUISDBMessage::Measure(font, "Note", text, kYesNoCancel, 1, bad, bad, &w, &h))
            << bad;
        EXPECT_EQ(-1, w);
        EXPECT_EQ(-1, h);
    }
}

// A box built, drawn and driven at the ends of int: its layout is worked out
// in 64 bits (no overflow under UBSan), and one lying wholly off the display
// draws nothing on it.
TEST_F(MessageBox, LayoutAtTheEndsOfInt)
{
    struct Case {
        int x, y, w, h;
    } cases[] = {
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX - 10, 0, 300, 100},
        {0, INT_MAX - 10, 300, 100},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MIN, 0, 300, 100},
        {0, 0, INT_MIN, INT_MIN},
        {0, 0, INT_MAX, INT_MAX},
        {INT_MIN + 1, INT_MIN + 1, INT_MAX, INT_MAX},
        {5, 5, 0, 0},
        {5, 5, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        // Drawing goes to a copy, so f.display stays as the clean picture for the comparison at
        // the end.
        SurfacePtr s = CopySurface(f.display);
        {
            CUISDBMessage box(c.x, c.y, c.w, c.h, &f.theme, &f.font->sprite, "Note",
                              "A text of two\nlines, long enough to be wrapped.", kYesNoCancel,
                              3, 1);
            // Null options must be accepted by a box driven by hand, as they are by
            // QEL_MessageBox.
            box.SetOptions(0);
            box.FullDraw(s.get());
            // Each message gets the surface as well, so handling it may redraw at these
            // coordinates and is part of what is tested.
            box.SendMessage(KeyEvent(SDLK_RIGHT), s.get());
            box.SendMessage(KeyEvent(SDLK_TAB, '\t'), s.get());
            box.SendMessage(ButtonEvent(true, 10, 10), s.get());
            box.SendMessage(ButtonEvent(false, 10, 10), s.get());
            EXPECT_TRUE(box.SendMessage(KeyEvent(SDLK_RETURN, '\r'), s.get()));
            // The buttons lie inside the box wherever the box can hold them.
            const long long right = (long long)c.x + c.w, bottom = (long long)c.y + c.h;
            // Boxes smaller than the minimum, or with a far edge beyond int, are left out, since
            // their buttons cannot be required to fit. They still have to get through the drawing
            // and the messages above.
            if (c.w >= MESSAGE_MIN_WIDTH && c.h >= MESSAGE_MIN_HEIGHT && right <= INT_MAX &&
                bottom <= INT_MAX)
                for (int i = 0; i < 3; ++i) {
                    CUIObject* b = box.screen->widgets[i];
                    EXPECT_GE(b->x, c.x);
                    EXPECT_LE((long long)b->x + b->w, right);
                    EXPECT_GE(b->y, c.y);
                    EXPECT_LE((long long)b->y + b->h, bottom);
                }
        }
        // The 1 added leaves room for the column at x + w and the row at y + h. INT_MIN + INT_MAX
        // is -1, which gives 0 and counts as off the display; starting at INT_MIN + 1 gives 1, so
        // that box may touch the first column and is not compared.
        const bool off = c.x >= f.display->w || c.y >= f.display->h ||
                         (long long)c.x + c.w + 1 <= 0 || (long long)c.y + c.h + 1 <= 0;
        if (off) {
            EXPECT_EQ(0, CountDiffs(f.display, s.get()));
        }
    }
}

TEST_F(MessageBox, RefusedWithoutDrawingAnything)
{
    ModalFixture tiny(32, 150, 80);  // narrower than three buttons, lower than one line
    struct Case {
        const char* name;
        SDL_Surface* s;
        QEL_Sprite* font;
        const char* const* captions;
        int n;
    } cases[] = {
        {"no surface", 0, &f.font->sprite, kYesNoCancel, 1},
        {"no font", f.display, 0, kYesNoCancel, 1},
        {"no captions", f.display, &f.font->sprite, 0, 1},
        {"no buttons", f.display, &f.font->sprite, kYesNoCancel, 0},
        {"four buttons", f.display, &f.font->sprite, kYesNoCancel, 4},
        {"display too small", tiny.display, &tiny.font->sprite, kYesNoCancel, 3},
    };
    // Return is queued for each case to show that a refused call leaves it unread.
    for (const Case& c : cases) {
        Key(SDLK_RETURN, '\r');
        // With no surface to pass, the fixture's display is watched instead, so drawing on it
        // would still be noticed.
        SDL_Surface* s = c.s ? c.s : f.display;
        SurfacePtr before = CopySurface(s);
        // The log is reset and pointed at the watched surface by hand, because this test does not
        // go through Begin.
        Updates() = UpdateLog();
        Updates().display = s;
        int result;
        {
            Watchdog dog;
            result = QEL_MessageBox(c.s, QEL_MESSAGE_BOX_CENTRED, 0, &f.theme, c.font, "Note",
                                    "Text", c.captions, c.n, 0, 0);
        }
        EXPECT_EQ(QEL_MESSAGE_BOX_FAILED, result) << c.name;
        EXPECT_EQ(0, Updates().calls) << c.name;
        EXPECT_EQ(0, CountDiffs(before.get(), s)) << c.name;
        // Taking the queue also empties it, so each case starts with just its own Return.
        EXPECT_EQ(1u, TakeQueue().size()) << c.name << ": events were read";
    }
}

// Goes through the overload that takes a button set and no place. Right moves from the default 0
// to 1, so Return must answer "No".
TEST_F(MessageBox, CentredFormWithAButtonSet)
{
    Key(SDLK_RIGHT);
    Key(SDLK_RETURN, '\r');
    SurfacePtr before = f.Begin();
    int result;
    {
        Watchdog dog;
        result = QEL_MessageBox(f.display, &f.theme, &f.font->sprite, "Quit",
                                "Quit without saving?", QEL_BUTTONS_YES_NO_CANCEL, 0);
    }
    f.End(before.get());
    EXPECT_EQ(1, result);
}

// --- every depth -----------------------------------------------------------------

class MessageBoxDepth : public ::testing::TestWithParam<int> {};

TEST_P(MessageBoxDepth, PutsEveryPixelBack)
{
    ModalFixture f(GetParam());
    // The box is closed in three ways, by Return, Escape and a quit request, each after a move to
    // the right that changes the chosen button, since each way out must restore the display.
    for (int i = 0; i < 3; ++i) {
        Key(SDLK_RIGHT);
        if (i == 2)
            Quit();
        else
            Key(i ? SDLK_ESCAPE : SDLK_RETURN);
        SurfacePtr before = f.Begin();
        {
            Watchdog dog;
            QEL_MessageBox(f.display, 5, 5, &f.theme, &f.font->sprite, "Depth",
                           "A text of two\nlines.", kYesNoCancel, 3, 0, 0);
        }
        // One update cannot both show the box and put the display back, so at least two are
        // needed.
        EXPECT_GE(Updates().calls, 2);
        // Only the quit request of the last round stays in the queue.
        f.End(before.get(), i == 2 ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, MessageBoxDepth, ::testing::Values(32, 24, 16, 8),
                         [](const ::testing::TestParamInfo<int>& i) {
                             // The suffix makes names such as "32bit", as GoogleTest accepts only
                             // letters, digits and underscores in them.
                             return std::to_string(i.param) + "bit";
                         });

} // namespace
