// The multi-line text box: wrapping, what it shows, editing across lines
// (typed through a screen, and a long run of random edits against a plain
// model), the insertion point moved by character, line and click, the
// capacity, the read-only log that follows its end, scrolling by keys, the
// wheel and the scroll bar, hand-over at the ends, and bad input.
#include <qel/ui.h>

#include "qeltest_widgets.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// The box used throughout: at (10, 10), 42 wide with a 12-pixel scroll bar,
// so its text area is 30 wide and wraps at 24 pixels (2 blank pixels inside
// the frame on each side), six glyphs of 4; 34 tall, so three lines of 8
// fit, 2 pixels apart and 2 from the frame. Line i starts at (13, 13 + 10i).
const int kX = 10, kY = 10, kW = 42, kH = 34, kBar = 12;
const int kTextX = kX + 3, kPitch = 10;

int LineY(int i)
{
    return kY + 3 + kPitch * i;
}

class TextBox : public ::testing::TestWithParam<Fmt> {
protected:
    TextBox() : st(GetParam(), 120, 80) {}
    std::unique_ptr<CUITextBox> Make(const char* text, bool readOnly)
    {
        return std::unique_ptr<CUITextBox>(
            new CUITextBox(kX, kY, kW, kH, &st.theme, &st.coded.sprite, text, readOnly, kBar));
    }
    std::string Line(int i) { return ReadText(st.s(), kTextX, LineY(i)); }
    WidgetStage st;
};

TEST_P(TextBox, WrapsAtItsWidthAndBreaksLongWords)
{
    struct Case {
        const char* text;
        std::vector<std::string> shown;  // the three lines in view
        int lines;
    };
    const Case cases[] = {
        {"hello world foo", {"hello", "world", "foo"}, 3},
        {"abcdefghijkl", {"abcdef", "ghijkl", ""}, 2},
        {"a\n\nb", {"a", "", "b"}, 3},
        {"one two three four five", {"one", "two", "three"}, 5},
        {"", {"", "", ""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto box = Make(c.text, true);
        box->SendMessage(MSG_DRAW, 0, 0, st.s());
        EXPECT_EQ(c.lines, box->GetNbLines());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.shown[i], Line(i)) << i;
    }
}

TEST_P(TextBox, TypingThroughAScreenEditsAcrossLines)
{
    auto box = Make("", false);
    CUIScreen screen(1);
    screen.widgets[0] = box.get();
    screen.DrawScreen(st.s());
    Play(screen, st.s(), Typed("abc"));
    Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13)});
    Play(screen, st.s(), Typed("de"));
    EXPECT_STREQ("abc\nde", box->GetText());
    EXPECT_EQ(-1, screen.GetClicked());  // Return is the box's own
    EXPECT_EQ("abc", Line(0));
    EXPECT_EQ("de", Line(1));
    // Home, then Backspace joins the lines; Delete at the end of a line
    // joins the next one.
    Play(screen, st.s(), {KeyEvent(SDLK_HOME), KeyEvent(SDLK_BACKSPACE, 8)});
    EXPECT_STREQ("abcde", box->GetText());
    EXPECT_EQ(3, box->cursor);
    EXPECT_EQ(1, box->GetNbLines());
    Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13), KeyEvent(SDLK_LEFT), KeyEvent(SDLK_DELETE, 127)});
    EXPECT_STREQ("abcde", box->GetText());
    EXPECT_EQ("abcde", Line(0));
    EXPECT_EQ("", Line(1));
    // Typing past the width wraps; the line in view follows the insertion point.
    Play(screen, st.s(), {KeyEvent(SDLK_END)});
    Play(screen, st.s(), Typed(" fghij klmno pqrst"));
    EXPECT_EQ(4, box->GetNbLines());
    EXPECT_EQ(1, box->topLine);
    EXPECT_EQ("fghij", Line(0));
    EXPECT_EQ("pqrst", Line(2));
}

INSTANTIATE_TEST_SUITE_P(Layouts, TextBox, ::testing::Values(Fmt::XRGB32, Fmt::RGB24),
                         FormatName);

TEST(TextBoxCursor, ArrowsHomeEndAndClicksMoveTheInsertionPoint)
{
    WidgetStage st(Fmt::XRGB32, 120, 80);
    CUITextBox box(kX, kY, kW, kH, &st.theme, &st.white.sprite, "abcdef\nab\nabcdef", false, kBar);
    box.SendMessage(MSG_DRAW, 0, 0, st.s());
    struct Step {
        int key;
        int cursor;
    };
    box.cursor = 5;  // line 0, column 5
    const Step steps[] = {
        {SDLK_DOWN, 9},   // line 1 holds only "ab": its end
        {SDLK_DOWN, 12},  // line 2 at the column of that end, 2
        {SDLK_END, 16},   {SDLK_HOME, 10},   {SDLK_LEFT, 9},    {SDLK_LEFT, 8},
        {SDLK_RIGHT, 9},  {SDLK_RIGHT, 10},  {SDLK_UP, 7},      {SDLK_UP, 0},
        {SDLK_UP, 0},     {SDLK_LEFT, 0},    {SDLK_PAGEDOWN, 10}, {SDLK_PAGEUP, 0},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(box.SendMessage(MSG_KEY_DOWN, s.key, 0, st.s()));
        EXPECT_EQ(s.cursor, box.cursor) << "after key " << s.key;
    }
    box.cursor = 16;
    EXPECT_TRUE(box.SendMessage(MSG_KEY_DOWN, SDLK_RIGHT, 0, st.s()));
    EXPECT_EQ(16, box.cursor);
    // A press goes to the nearest boundary on the line under the pointer:
    // the right half of a glyph puts it after that glyph.
    struct Press {
        int x, y, cursor;
    };
    const Press presses[] = {
        {kTextX + 4 * 2 + 3, LineY(0) + 2, 3}, {kTextX + 4 * 2 + 1, LineY(0) + 2, 2},
        {36, LineY(1) + 2, 9},            {11, LineY(2) + 2, 10},
        {13, kY + kH - 2, 10},
    };
    for (const Press& p : presses) {
        EXPECT_TRUE(box.SendMessage(MSG_MOUSE_DOWN, Pt(p.x, p.y), 1, st.s()));
        EXPECT_EQ(p.cursor, box.cursor) << p.x << "," << p.y;
    }
}

TEST(TextBoxCursor, TheInsertionBarShowsWhileFocused)
{
    WidgetStage st(Fmt::XRGB32, 120, 80);
    CUITextBox box(kX, kY, kW, kH, &st.theme, &st.white.sprite, "ab\ncd", false, kBar);
    box.cursor = 4;  // after "c" on line 1: pen column 13 + 4
    box.SendMessage(MSG_DRAW, 0, 0, st.s());
    const RGB bar = Of(st.theme.hiliteFirst);
    EXPECT_EQ(0, CountColour(st.s(), kTextX + 4, LineY(1), 1, 8, bar));
    box.SendMessage(MSG_FOCUS, 0, 0, st.s());
    EXPECT_EQ(8, CountColour(st.s(), kTextX + 4, LineY(1), 1, 8, bar));
    box.SendMessage(MSG_UNFOCUS, 0, 0, st.s());
    EXPECT_EQ(0, CountColour(st.s(), kTextX + 4, LineY(1), 1, 8, bar));
    // Read-only boxes never show it.
    box.readOnly = true;
    box.SendMessage(MSG_FOCUS, 0, 0, st.s());
    EXPECT_EQ(0, CountColour(st.s(), kTextX + 4, LineY(1), 1, 8, bar));
}

// Home and End act on the wrapped line, not on the text's line between
// '\n's. "abcdefghij klm" wraps as "abcdef" (cut inside the word), "ghij"
// (the space vanishes at the break) and "klm", at offsets 0, 6 and 11.
TEST(TextBoxCursor, HomeAndEndActOnTheWrappedLine)
{
    WidgetStage st(Fmt::XRGB32, 120, 80);
    CUITextBox box(kX, kY, kW, kH, &st.theme, &st.white.sprite, "abcdefghij klm", false, kBar);
    box.SendMessage(MSG_DRAW, 0, 0, st.s());
    box.SendMessage(MSG_FOCUS, 0, 0, st.s());
    ASSERT_EQ(3, box.GetNbLines());
    struct Step {
        int from, key, cursor, line;
    };
    const Step steps[] = {
        {8, SDLK_HOME, 6, 1},  {8, SDLK_END, 10, 1},  // before the space
        {13, SDLK_HOME, 11, 2}, {13, SDLK_END, 14, 2},
        // The end of a line cut inside a word is the start of the next one:
        // the insertion point shows there, and End again goes on to its end.
        {2, SDLK_END, 6, 1},   {6, SDLK_END, 10, 1},  {6, SDLK_HOME, 6, 1},
    };
    const RGB bar = Of(st.theme.hiliteFirst);
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.from << " key " << s.key);
        box.cursor = s.from;
        EXPECT_TRUE(box.SendMessage(MSG_KEY_DOWN, s.key, 0, st.s()));
        EXPECT_EQ(s.cursor, box.cursor);
        int line, col;
        box.LineOf(box.cursor, &line, &col);
        EXPECT_EQ(s.line, line);
        EXPECT_EQ(8, CountColour(st.s(), kTextX + 4 * col, LineY(line), 1, 8, bar));
    }
}

// One Page Up or Page Down step is GetNbVisibleLines(): the lines wholly in
// view between the blanks, (h - 4) / pitch; a line the bottom edge would cut
// is not drawn. Twelve lines "q0" .. "q9", "r0", "r1" (line k at offset 3k)
// in boxes that hold 3 lines exactly, 3 and most of a fourth, and 4 exactly.
TEST(TextBoxPages, AStepIsTheLinesWhollyInView)
{
    WidgetStage st(Fmt::XRGB32, 120, 80);
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += std::string(i < 10 ? "q" : "r") + std::to_string(i % 10) + (i < 11 ? "\n" : "");
    const RGB bar = Of(st.theme.hiliteFirst);
    for (int h : {34, 42, 44}) {
        SCOPED_TRACE(h);
        const int visible = (h - 4) / kPitch;
        FillRaw(st.s(), kBackground.r, kBackground.g, kBackground.b);
        CUITextBox log(kX, kY, kW, h, &st.theme, &st.coded.sprite, text.c_str(), true, kBar);
        EXPECT_EQ(visible, log.GetNbVisibleLines());
        log.SendMessage(MSG_DRAW, 0, 0, st.s());
        if (h == 42) {
            EXPECT_EQ("", ReadText(st.s(), kTextX, LineY(3)));  // 6 of its 8 rows would show
        }
        const int maxTop = 12 - visible;
        for (int want : {visible, 2 * visible, maxTop}) {
            EXPECT_TRUE(log.SendMessage(MSG_KEY_DOWN, SDLK_PAGEDOWN, 0, st.s()));
            EXPECT_EQ(want < maxTop ? want : maxTop, log.topLine);
        }
        EXPECT_TRUE(log.SendMessage(MSG_KEY_DOWN, SDLK_PAGEUP, 0, st.s()));
        EXPECT_EQ(maxTop - visible, log.topLine);

        // Editable: the insertion point moves by as many lines, at its
        // column, stopping at the first and the last line; the view follows
        // it with whole lines only.
        CUITextBox box(kX, kY, kW, h, &st.theme, &st.coded.sprite, text.c_str(), false, kBar);
        box.SendMessage(MSG_DRAW, 0, 0, st.s());
        box.SendMessage(MSG_FOCUS, 0, 0, st.s());
        box.cursor = 1;
        EXPECT_TRUE(box.SendMessage(MSG_KEY_DOWN, SDLK_PAGEDOWN, 0, st.s()));
        EXPECT_EQ(3 * visible + 1, box.cursor);
        EXPECT_EQ(1, box.topLine);
        for (int i = 0; i < 3; ++i)
            box.SendMessage(MSG_KEY_DOWN, SDLK_PAGEDOWN, 0, st.s());
        EXPECT_EQ(3 * 11 + 1, box.cursor);
        EXPECT_EQ(maxTop, box.topLine);
        box.cursor = 3 * 2 + 1;
        box.SendMessage(MSG_KEY_DOWN, SDLK_PAGEUP, 0, st.s());
        EXPECT_EQ(1, box.cursor);
        EXPECT_EQ(0, box.topLine);
        // Down from the last whole line scrolls by one.
        box.cursor = 3 * (visible - 1);
        box.SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, st.s());
        EXPECT_EQ(3 * visible, box.cursor);
        EXPECT_EQ(1, box.topLine);
        EXPECT_EQ(8, CountColour(st.s(), kTextX, LineY(visible - 1), 1, 8, bar));
        // A press below the last whole line, on the blank or the frame,
        // places it on that line.
        for (int py : {kY + h - 2, kY + h - 1}) {
            box.SendMessage(MSG_KEY_DOWN, SDLK_PAGEUP, 0, st.s());
            ASSERT_EQ(0, box.topLine);
            EXPECT_TRUE(box.SendMessage(MSG_MOUSE_DOWN, Pt(kX + 3, py), 1, st.s()));
            const int line = visible - 1;
            EXPECT_EQ(3 * line, box.cursor);
            EXPECT_EQ(line - visible + 1, box.topLine);
            EXPECT_EQ(8, CountColour(st.s(), kTextX, LineY(line - box.topLine), 1, 8, bar));
        }
    }
}

// Without handOverEnds, Up on the first line and Down on the last are the
// box's own (true) and move nothing: not to the ends of the line, nor the view.
TEST(TextBoxCursor, UpOnTheFirstLineAndDownOnTheLastMoveNothing)
{
    WidgetStage st(Fmt::XRGB32, 120, 80);
    CUITextBox box(kX, kY, kW, kH, &st.theme, &st.white.sprite, "abc\nde\nfg\nhij", false, kBar);
    box.SendMessage(MSG_DRAW, 0, 0, st.s());
    box.cursor = 1;
    EXPECT_TRUE(box.SendMessage(MSG_KEY_DOWN, SDLK_UP, 0, st.s()));
    EXPECT_EQ(1, box.cursor);
    EXPECT_EQ(0, box.topLine);
    box.cursor = 11;  // "hij", column 1
    EXPECT_TRUE(box.SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, st.s()));
    EXPECT_EQ(11, box.cursor);
    EXPECT_EQ(1, box.topLine);  // the view on the insertion point's line
    EXPECT_TRUE(box.SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, st.s()));
    EXPECT_EQ(11, box.cursor);
    EXPECT_EQ(1, box.topLine);
    // Read-only: the view stays at the top and at the end.
    CUITextBox log(kX, kY, kW, kH, &st.theme, &st.white.sprite, "abc\nde\nfg\nhij", true, kBar);
    log.SendMessage(MSG_DRAW, 0, 0, st.s());
    EXPECT_TRUE(log.SendMessage(MSG_KEY_DOWN, SDLK_UP, 0, st.s()));
    EXPECT_EQ(0, log.topLine);
    log.SendMessage(MSG_KEY_DOWN, SDLK_END, 0, st.s());
    EXPECT_TRUE(log.SendMessage(MSG_KEY_DOWN, SDLK_DOWN, 0, st.s()));
    EXPECT_EQ(1, log.topLine);
}

// The wheel scrolls the view alone: the insertion point stays where it was,
// its bar hidden while its line is out of view, and the next key the box
// uses brings the view back to it.
TEST(TextBoxCursor, TheWheelLeavesTheInsertionPoint)
{
    WidgetStage st(Fmt::XRGB32, 120, 80);
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += "ab\n";
    CUITextBox box(kX, kY, kW, kH, &st.theme, &st.white.sprite, text.c_str(), false, kBar);
    CUIScreen screen(1);
    screen.widgets[0] = &box;
    screen.DrawScreen(st.s());
    box.cursor = 4;  // line 1, column 1
    box.SendMessage(MSG_UPDATE, 0, 0, st.s());
    const RGB bar = Of(st.theme.hiliteFirst);
    const int areaW = kW - kBar - 2;
    EXPECT_EQ(8, CountColour(st.s(), kX + 1, kY + 1, areaW, kH - 2, bar));
    Play(screen, st.s(), {ButtonEvent(true, 20, 20, SDL_BUTTON_WHEELDOWN)});
    EXPECT_EQ(3, box.topLine);
    EXPECT_EQ(4, box.cursor);
    EXPECT_EQ(0, CountColour(st.s(), kX + 1, kY + 1, areaW, kH - 2, bar));
    Play(screen, st.s(), {ButtonEvent(true, 20, 20, SDL_BUTTON_WHEELUP)});
    EXPECT_EQ(0, box.topLine);
    EXPECT_EQ(8, CountColour(st.s(), kTextX + 4, LineY(1), 1, 8, bar));
    Play(screen, st.s(), {ButtonEvent(true, 20, 20, SDL_BUTTON_WHEELDOWN),
                          ButtonEvent(true, 20, 20, SDL_BUTTON_WHEELDOWN)});
    EXPECT_EQ(6, box.topLine);
    EXPECT_EQ(4, box.cursor);
    Play(screen, st.s(), {KeyEvent(SDLK_RIGHT)});
    EXPECT_EQ(5, box.cursor);
    EXPECT_EQ(1, box.topLine);
    EXPECT_EQ(8, CountColour(st.s(), kTextX + 8, LineY(0), 1, 8, bar));
}

// Editing keys and typed characters in random order against a std::string
// with an insertion point; the capacity is small enough to be reached.
TEST(TextBoxModel, RandomEditsMatchAPlainModel)
{
    WidgetStage st(Fmt::XRGB32, 120, 80);
    CUITextBox box(kX, kY, kW, kH, &st.theme, &st.white.sprite, "", false, kBar);
    box.SendMessage(MSG_DRAW, 0, 0, st.s());
    std::string model;
    size_t cur = 0;
    std::mt19937 rng(23);
    for (int step = 0; step < 8000; ++step) {
        const int what = (int)(rng() % 7);
        switch (what) {
        case 0:
        case 1: {
            const char c = (char)(32 + rng() % 95);
            box.SendMessage(MSG_CHAR, c, 0, st.s());
            if (model.size() < (size_t)TEXT_BOX_MAX)
                model.insert(cur++, 1, c);
            break;
        }
        case 2:
            box.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, st.s());
            if (model.size() < (size_t)TEXT_BOX_MAX)
                model.insert(cur++, 1, '\n');
            break;
        case 3:
            box.SendMessage(MSG_KEY_DOWN, SDLK_BACKSPACE, 0, st.s());
            if (cur > 0)
                model.erase(--cur, 1);
            break;
        case 4:
            box.SendMessage(MSG_KEY_DOWN, SDLK_DELETE, 0, st.s());
            if (cur < model.size())
                model.erase(cur, 1);
            break;
        case 5:
            box.SendMessage(MSG_KEY_DOWN, SDLK_LEFT, 0, st.s());
            if (cur > 0)
                --cur;
            break;
        default:
            box.SendMessage(MSG_KEY_DOWN, SDLK_RIGHT, 0, st.s());
            if (cur < model.size())
                ++cur;
            break;
        }
        ASSERT_EQ(model, std::string(box.GetText())) << "step " << step;
        ASSERT_EQ((int)cur, box.cursor) << "step " << step;
        ASSERT_EQ((int)model.size(), box.length);
        // The line of the insertion point is in view.
        int line, col;
        box.LineOf(box.cursor, &line, &col);
        ASSERT_GE(line, box.topLine);
        ASSERT_LT(line, box.topLine + box.GetNbVisibleLines());
    }
}

TEST(TextBoxCapacity, TextAndTypingStopAtTheCapacity)
{
    WidgetStage st(Fmt::XRGB32, 120, 80);
    const std::string big(TEXT_BOX_MAX + 500, 'x');
    CUITextBox box(kX, kY, kW, kH, &st.theme, &st.white.sprite, big.c_str(), false, kBar);
    EXPECT_EQ(TEXT_BOX_MAX, box.length);
    EXPECT_EQ(TEXT_BOX_MAX, (int)strlen(box.GetText()));
    box.cursor = 10;
    EXPECT_TRUE(box.SendMessage(MSG_CHAR, 'y', 0, st.s()));
    EXPECT_TRUE(box.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, st.s()));
    EXPECT_EQ(TEXT_BOX_MAX, box.length);
    EXPECT_EQ(10, box.cursor);
    EXPECT_EQ(std::string(TEXT_BOX_MAX, 'x'), box.GetText());
    // Control characters and bytes past 127 are never typed in.
    box.SetText("");
    for (int c : {0, 9, 13, 27, 127, -1, -100})
        box.SendMessage(MSG_CHAR, c, 0, st.s());
    EXPECT_EQ(0, box.length);
    // Null text is empty.
    box.SetText(0);
    EXPECT_STREQ("", box.GetText());
}

// ---- Read-only: logs and help texts -------------------------------------------

TEST(TextBoxLog, AppendLineFollowsTheEndOnlyWhenItWasThere)
{
    WidgetStage st(Fmt::XRGB32, 120, 80);
    CUITextBox log(kX, kY, kW, kH, &st.theme, &st.coded.sprite, 0, true, kBar);
    log.SendMessage(MSG_DRAW, 0, 0, st.s());
    const char* const lines[] = {"l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9"};
    for (const char* l : lines)
        log.AppendLine(l);
    EXPECT_EQ(10, log.GetNbLines());
    EXPECT_EQ(7, log.topLine);
    log.SendMessage(MSG_UPDATE, 0, 0, st.s());
    EXPECT_EQ("l7", ReadText(st.s(), kTextX, LineY(0)));
    EXPECT_EQ("l9", ReadText(st.s(), kTextX, LineY(2)));
    // Scrolled up by the user, the view stays where it is.
    log.SendMessage(MSG_KEY_DOWN, SDLK_UP, 0, st.s());
    log.SendMessage(MSG_KEY_DOWN, SDLK_UP, 0, st.s());
    EXPECT_EQ(5, log.topLine);
    log.AppendLine("l10");
    EXPECT_EQ(5, log.topLine);
    log.SendMessage(MSG_KEY_DOWN, SDLK_END, 0, st.s());
    EXPECT_EQ(8, log.topLine);
    log.AppendLine(0);
    EXPECT_EQ(12, log.GetNbLines());
    EXPECT_EQ(9, log.topLine);
    EXPECT_STREQ("l0\nl1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\nl9\nl10\n", log.GetText());
}

TEST(TextBoxLog, AFullLogDropsItsOldestLines)
{
    CUITextBox log(kX, kY, kW, kH, 0, 0, "", true, kBar);
    std::string last;
    for (int i = 0; i < 2000; ++i) {
        last = "line " + std::to_string(i);
        log.AppendLine(last.c_str());
        ASSERT_LE(log.length, TEXT_BOX_MAX);
    }
    const std::string text = log.GetText();
    EXPECT_EQ(last, text.substr(text.size() - last.size()));
    EXPECT_EQ(0u, text.find("line "));  // whole lines were dropped
    // A line longer than the box keeps its end.
    std::string huge(TEXT_BOX_MAX + 10, 'a');
    huge += "END";
    log.AppendLine(huge.c_str());
    EXPECT_EQ(TEXT_BOX_MAX, log.length);
    EXPECT_EQ("END", std::string(log.GetText()).substr(TEXT_BOX_MAX - 3));
}

TEST(TextBoxLog, KeysWheelAndScrollBarScrollAndReadOnlyRefusesEditing)
{
    WidgetStage st(Fmt::XRGB32, 120, 80);
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "w" + std::to_string(i) + "\n";
    text += "end";
    CUITextBox help(kX, kY, kW, kH, &st.theme, &st.coded.sprite, text.c_str(), true, kBar);
    CUINormalButton below(kX, 50, kW, 12, &st.theme, &st.white.sprite, "B", true);
    CUIScreen screen(2);
    screen.widgets[0] = &help;
    screen.widgets[1] = &below;
    screen.DrawScreen(st.s());
    EXPECT_EQ(21, help.GetNbLines());
    Play(screen, st.s(), {KeyEvent(SDLK_DOWN), KeyEvent(SDLK_DOWN)});
    EXPECT_EQ(2, help.topLine);
    EXPECT_EQ("w2", ReadText(st.s(), kTextX, LineY(0)));
    Play(screen, st.s(), {KeyEvent(SDLK_PAGEDOWN)});
    EXPECT_EQ(5, help.topLine);
    Play(screen, st.s(), {ButtonEvent(true, 20, 20, SDL_BUTTON_WHEELDOWN),
                          ButtonEvent(false, 20, 20, SDL_BUTTON_WHEELDOWN)});
    EXPECT_EQ(8, help.topLine);
    Play(screen, st.s(), {ButtonEvent(true, 20, 20, SDL_BUTTON_WHEELUP)});
    EXPECT_EQ(5, help.topLine);
    // The scroll bar's lower arrow (its bottom 9 rows) steps one line.
    Play(screen, st.s(), Click(kX + kW - 6, kY + kH - 3));
    EXPECT_EQ(6, help.topLine);
    EXPECT_EQ("w6", ReadText(st.s(), kTextX, LineY(0)));
    Play(screen, st.s(), {KeyEvent(SDLK_END)});
    EXPECT_EQ(18, help.topLine);
    Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});  // at the end: kept without hand-over
    EXPECT_EQ(18, help.topLine);
    EXPECT_EQ(0, screen.focus);
    // Typing and Return change nothing; Return is the screen's click.
    Play(screen, st.s(), Typed("zz"));
    Play(screen, st.s(), {KeyEvent(SDLK_RETURN, 13)});
    EXPECT_EQ(text, help.GetText());
    EXPECT_EQ(0, screen.GetClicked());
}

TEST(TextBoxHandOver, UpAndDownAtTheEndsMoveTheFocusWhenAsked)
{
    WidgetStage st(Fmt::XRGB32, 120, 100);
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly);
        CUINormalButton above(kX, 0, kW, 8, &st.theme, &st.white.sprite, "A", true);
        CUITextBox box(kX, kY, kW, kH, &st.theme, &st.white.sprite, "a\nb\nc\nd", readOnly, kBar);
        CUINormalButton below(kX, 50, kW, 12, &st.theme, &st.white.sprite, "B", true);
        CUIScreen screen(3);
        screen.widgets[0] = &above;
        screen.widgets[1] = &box;
        screen.widgets[2] = &below;
        screen.directionalFocus = true;
        screen.DrawScreen(st.s());
        Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
        ASSERT_EQ(1, screen.focus);
        // Without hand-over the box keeps every Up and Down.
        for (int i = 0; i < 6; ++i)
            Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
        EXPECT_EQ(1, screen.focus);
        box.handOverEnds = true;
        Play(screen, st.s(), {KeyEvent(SDLK_DOWN)});
        EXPECT_EQ(2, screen.focus);
        Play(screen, st.s(), {KeyEvent(SDLK_UP)});
        EXPECT_EQ(1, screen.focus);
        // Up walks the lines (or scrolls) to the top, then leaves.
        int kept = 0;
        while (screen.focus == 1 && kept < 10) {
            Play(screen, st.s(), {KeyEvent(SDLK_UP)});
            kept += screen.focus == 1;
        }
        EXPECT_EQ(readOnly ? 1 : 3, kept);
        EXPECT_EQ(0, screen.focus);
    }
}

// ---- Bad input -------------------------------------------------------------------

class TextBoxBad : public LayoutTest {};

TEST_P(TextBoxBad, DrawingStaysInsideWhateverTheSizeTextOrFont)
{
    std::string huge;
    for (int i = 0; i < 3000; ++i)
        huge += i % 50 ? "x" : (i % 3 ? " " : "\n");
    struct Case {
        const char* name;
        const char* text;
        bool font;
        int w, h, bar;
    };
    const Case cases[] = {
        {"huge", huge.c_str(), true, 40, 26, 12},  {"null text", 0, true, 40, 26, 12},
        {"null font", "abc\ndef", false, 40, 26, 12}, {"narrow", huge.c_str(), true, 6, 26, 12},
        {"bar wider than box", "abc", true, 8, 26, 30}, {"no bar", huge.c_str(), true, 40, 26, 0},
        {"flat", huge.c_str(), true, 40, 3, 12},     {"zero", "abc", true, 0, 0, 12},
        {"negative", "abc", true, -10, -10, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetStage st(GetParam(), 80, 60);
        FillPattern(st.s());
        SurfacePtr before = CopySurface(st.s());
        CUITextBox box(10, 10, c.w, c.h, &st.theme, c.font ? &st.white.sprite : 0, c.text, false,
                       c.bar);
        box.SendMessage(MSG_DRAW, 0, 0, st.s());
        box.SendMessage(MSG_FOCUS, 0, 0, st.s());
        box.SendMessage(MSG_UNFOCUS, 0, 0, st.s());
        for (int k : {SDLK_DOWN, SDLK_END, SDLK_PAGEDOWN, SDLK_UP, SDLK_BACKSPACE, SDLK_RETURN})
            box.SendMessage(MSG_KEY_DOWN, k, 0, st.s());
        box.SendMessage(MSG_CHAR, 'q', 0, st.s());
        box.SendMessage(MSG_MOUSE_DOWN, Pt(12, 12), 1, st.s());
        box.SendMessage(MSG_MOUSE_WHEEL, Pt(12, 12), 1, st.s());
        box.SendMessage(MSG_MOUSE_ENTER, 0, 0, st.s());
        EXPECT_EQ(0, CountDiffs(st.s(), before.get(), 10, 10, c.w > 0 ? c.w : 0,
                                c.h > 0 ? c.h : 0));
        EXPECT_LE(box.cursor, box.length);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, TextBoxBad, ::testing::ValuesIn(MainFormats()), FormatName);

} // namespace
