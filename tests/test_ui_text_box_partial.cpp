// The text box after a key draws only the lines that changed, wrapped again
// from where they may change: after every key of long random scripts
// (typing, spaces, long words, Return, Backspace and Delete joining lines,
// the arrows) the box shows exactly what a full redraw of its text shows,
// its lines are those a whole wrap gives, and with partial display updates
// what it reports covers every pixel it changed. Glyphs of many widths, some
// reaching above their row into the line before.
#include <qel/ui.h>

#include "../ui/internal.h"
#include "qeltest_ui.h"
#include "qeltest_updates.h"
#include "qeltest_watchdog.h"

#include <random>
#include <string>

using namespace qeltest;

namespace {

const int kW = 200, kH = 150;

// Glyphs 1 to 6 pixels wide by code, the space 3, glyphH tall, hotY above the pen.
struct WideFont : SpriteFixture {
    WideFont(SDL_Surface* like, int glyphH, int hotY) : SpriteFixture(like)
    {
        for (int code = 32; code < 127; ++code)
            Add(code == 32 ? 3 : 1 + code % 6, glyphH, code == 32 ? RGB{255, 0, 255} : CodeGlyph(code),
                0, hotY);
    }
};

struct Case {
    int boxW, boxH, glyphH, hotY;
};

// Typing keys mostly, words and spaces; now and then a long word, Return,
// Backspace, Delete or a move of the insertion point.
SDL_Event RandomKey(std::mt19937& rng, int length)
{
    const int r = (int)(rng() % 100);
    if (r < 45 && length < 700)
        return KeyEvent(SDLK_a, (Uint16)('a' + rng() % 26));
    if (r < 58 && length < 700)
        return KeyEvent(SDLK_SPACE, ' ');
    if (r < 62)
        return KeyEvent(SDLK_RETURN);
    if (r < 75)
        return KeyEvent(SDLK_BACKSPACE);
    if (r < 82)
        return KeyEvent(SDLK_DELETE);
    static const SDLKey moves[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_HOME, SDLK_END};
    return KeyEvent(moves[rng() % 6]);
}

std::string RandomText(std::mt19937& rng, int n)
{
    std::string s;
    while ((int)s.size() < n) {
        const int word = rng() % 10 == 0 ? 30 + (int)(rng() % 40) : 1 + (int)(rng() % 8);
        s.append((size_t)word, (char)('a' + rng() % 26));
        s += rng() % 12 == 0 ? '\n' : ' ';
    }
    return s;
}

class TextBoxRedrawsWhatChanged : public ::testing::TestWithParam<std::tuple<Fmt, Case>> {
protected:
    void TearDown() override { RecordUpdates(0); }
};

TEST_P(TextBoxRedrawsWhatChanged, EveryKeyLeavesWhatAFullRedrawShows)
{
    const Fmt fmt = std::get<0>(GetParam());
    const Case c = std::get<1>(GetParam());
    SurfacePtr display = MakeSurface(fmt, kW, kH);
    FillRaw(display.get(), 30, 60, 90);
    for (int y = 0; y < kH; y += 5)
        QEL_HorzLine(display.get(), 0, (short)y, kW, QEL_RGB(200, (Uint8)y, 10, 0));
    CUITheme theme = TestTheme();
    WideFont font(display.get(), c.glyphH, c.hotY);
    std::mt19937 rng(77 + c.boxW + c.glyphH);
    const std::string start = RandomText(rng, 300);
    CUITextBox box(8, 6, c.boxW, c.boxH, &theme, &font.sprite, start.c_str(), false, 10);
    CUIScreen screen(1);
    screen.widgets[0] = &box;
    screen.partialUpdates = true;
    screen.DrawScreen(display.get());
    screen.focus = 0;
    box.SendMessage(MSG_FOCUS, 0, 0, display.get());
    SurfacePtr shadow = CopySurface(display.get());
    RecordUpdates(display.get(), shadow.get());

    const int steps = ScriptLength(1500);
    for (int step = 0; step < steps; ++step) {
        SDL_Event e = RandomKey(rng, box.length);
        SCOPED_TRACE(testing::Message() << "step " << step << " key " << e.key.keysym.sym
                                        << " cursor " << box.cursor << " length " << box.length);
        screen.ProcessDefaultEvent(&e, display.get());
        ASSERT_EQ(0, CountDiffs(shadow.get(), display.get())) << "left out of the update";
        // The reference puts the whole text area back and draws every line.
        SurfacePtr full = CopySurface(display.get());
        box.SendMessage(MSG_UPDATE, 0, 0, full.get());
        ASSERT_EQ(0, CountDiffs(full.get(), display.get()));
        // The lines are those of a whole wrap.
        CUITextBox fresh(8, 6, c.boxW, c.boxH, &theme, &font.sprite, box.text, false, 10);
        ASSERT_EQ(fresh.GetNbLines(), box.GetNbLines());
        for (int at = 0; at <= box.length; at += 1 + at % 7) {
            int l1, c1, l2, c2;
            box.LineOf(at, &l1, &c1);
            fresh.LineOf(at, &l2, &c2);
            ASSERT_EQ(l2, l1) << "offset " << at;
            ASSERT_EQ(c2, c1) << "offset " << at;
        }
    }
}

const Case kCases[] = {
    {150, 120, 9, 0},   // the usual lines
    {60, 100, 12, 4},   // narrow: long words cut, glyphs reaching a line up
    {183, 40, 7, 0},    // a flat box that scrolls at every other line
};

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Fmt, Case>>& info)
{
    const Case& c = std::get<1>(info.param);
    return std::string(Info(std::get<0>(info.param)).name) + "_" + std::to_string(c.boxW) + "x" +
           std::to_string(c.boxH) + "_rise" + std::to_string(c.hotY);
}

INSTANTIATE_TEST_SUITE_P(TextBox, TextBoxRedrawsWhatChanged,
                         ::testing::Combine(::testing::ValuesIn(MainFormats()),
                                            ::testing::ValuesIn(kCases)),
                         CaseName);

// The wrap after one edit against a whole wrap, at many widths, for edits
// anywhere: a space splitting a word that then fits the line before, a
// deleted space or '\n' joining lines, a word growing past the width.
TEST(WrappedLinesRewrap, OneEditGivesTheLinesOfAWholeWrap)
{
    SurfacePtr like = MakeSurface(Fmt::XRGB32, 8, 8);
    WideFont font(like.get(), 8, 0);
    std::mt19937 rng(5);
    const char alphabet[] = "aaaabbbbccdd    \n";
    const int runs = ScriptLength(300);
    for (int run = 0; run < runs; ++run) {
        std::string text = RandomText(rng, 50 + (int)(rng() % 500));
        const int width = 1 + (int)(rng() % 90);
        qel_ui::WrappedLines lines;
        lines.Wrap(&font.sprite, text.c_str(), width);
        for (int edit = 0; edit < 60; ++edit) {
            const bool insert = text.empty() || rng() % 2;
            const int at = (int)(rng() % (text.size() + (insert ? 1 : 0)));
            if (insert)
                text.insert((size_t)at, 1, alphabet[rng() % (sizeof alphabet - 1)]);
            else
                text.erase((size_t)at, 1);
            std::vector<char> buf(text.begin(), text.end());
            buf.push_back(0);
            int first, oldEnd, newEnd;
            SCOPED_TRACE(testing::Message() << "run " << run << " edit " << edit << " at " << at);
            if (!lines.Rewrap(&font.sprite, buf.data(), (int)text.size(), width, at,
                              insert ? 1 : -1, &first, &oldEnd, &newEnd))
                lines.Wrap(&font.sprite, text.c_str(), width);
            ASSERT_EQ(text, std::string(buf.data()));
            qel_ui::WrappedLines whole;
            whole.Wrap(&font.sprite, text.c_str(), width);
            ASSERT_EQ(whole.count, lines.count);
            for (int i = 0; i < whole.count; ++i) {
                ASSERT_EQ(whole.lines[i].start, lines.lines[i].start) << "line " << i;
                ASSERT_EQ(whole.lines[i].length, lines.lines[i].length) << "line " << i;
            }
        }
    }
}

} // namespace
