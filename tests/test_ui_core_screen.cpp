// CUIScreen: event dispatch seen through recording widgets that log every
// message they get (a widget that grabs the pointer and the wheel message
// among them), and display updates counted by standing in for SDL_UpdateRect.
#include <qel/ui.h>

#include "qeltest_ui.h"
#include "qeltest_widgets.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

struct Updates {
    int count;
    SDL_Surface* last;
    bool wholeSurface;
} gUpdates = {0, 0, true};

} // namespace

// Stands in for SDL's own display update, so the tests see every update the
// screen asks for. The test surfaces are not the display: SDL would do nothing.
extern "C" void SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h)
{
    ++gUpdates.count;
    gUpdates.last = screen;
    gUpdates.wholeSurface = gUpdates.wholeSurface && x == 0 && y == 0 && w == 0 && h == 0;
}

namespace {

struct Msg {
    int widget, msg, p1, p2;
    bool operator==(const Msg& o) const
    {
        return widget == o.widget && msg == o.msg && p1 == o.p1 && p2 == o.p2;
    }
};

std::string MsgName(int msg)
{
    switch (msg) {
    case MSG_MOUSE_DOWN: return "DOWN";
    case MSG_MOUSE_UP: return "UP";
    case MSG_MOUSE_MOVE: return "MOVE";
    case MSG_KEY_DOWN: return "KEY";
    case MSG_CHAR: return "CHAR";
    case MSG_DRAW: return "DRAW";
    case MSG_FOCUS: return "FOCUS";
    case MSG_UNFOCUS: return "UNFOCUS";
    case MSG_MOUSE_ENTER: return "ENTER";
    case MSG_MOUSE_LEAVE: return "LEAVE";
    default: return std::to_string(msg);
    }
}

std::ostream& operator<<(std::ostream& os, const Msg& m)
{
    return os << "{" << m.widget << " " << MsgName(m.msg) << " " << m.p1 << " " << m.p2 << "}";
}

typedef std::vector<Msg> Log;

// A widget that logs every message and answers as told: keys it uses, and
// the results of MSG_MOUSE_MOVE and MSG_MOUSE_UP.
class Recorder : public CUIObject {
public:
    Recorder(int id_, Log* log_, int x_, int y_, int w_, int h_) : id(id_), log(log_)
    {
        x = x_;
        y = y_;
        w = w_;
        h = h_;
    }
    bool SendMessage(int msg, int p1, int p2, SDL_Surface*) override
    {
        log->push_back(Msg{id, msg, p1, p2});
        switch (msg) {
        case MSG_KEY_DOWN: return usedKeys.count(p1) != 0;
        case MSG_MOUSE_MOVE: return moveResult;
        case MSG_MOUSE_UP: return upResult;
        case MSG_MOUSE_ENTER:
        case MSG_MOUSE_LEAVE:
        case MSG_MOUSE_DOWN:
        case MSG_DRAW:
        case MSG_FOCUS:
        case MSG_UNFOCUS: return true;
        default: return false;
        }
    }

    int id;
    Log* log;
    std::set<int> usedKeys;
    bool moveResult = false;
    bool upResult = true;
};

// Three widgets side by side: 0 at x 10..39, 1 at x 50..79, 2 at x 90..119,
// all at y 10..29; the strict hit test puts their insides at x+1 .. x+w-1.
class Screen : public ::testing::Test {
protected:
    Screen()
        : target(MakeSurface(Fmt::XRGB32, 160, 60)), screen(3),
          w0(0, &log, 10, 10, 30, 20), w1(1, &log, 50, 10, 30, 20), w2(2, &log, 90, 10, 30, 20)
    {
        screen.widgets[0] = &w0;
        screen.widgets[1] = &w1;
        screen.widgets[2] = &w2;
    }

    void SetUp() override { gUpdates = Updates{0, 0, true}; }
    void TearDown() override { SDL_GetKeyState(0)[SDLK_LSHIFT] = 0; SDL_GetKeyState(0)[SDLK_RSHIFT] = 0; }

    // Draws the screen and forgets what that logged.
    void Start()
    {
        screen.DrawScreen(target.get());
        log.clear();
        gUpdates = Updates{0, 0, true};
    }
    // Processes one event and returns the messages it caused.
    Log Run(SDL_Event e)
    {
        log.clear();
        screen.ProcessDefaultEvent(&e, target.get());
        return log;
    }
    void ExpectUpdates(int n)
    {
        EXPECT_EQ(n, gUpdates.count);
        if (n > 0) {
            EXPECT_EQ(target.get(), gUpdates.last);
            EXPECT_TRUE(gUpdates.wholeSurface);
        }
        gUpdates = Updates{0, 0, true};
    }

    // What a Tab moving the focus from `from` to `to` sends: the mouse state
    // comes from SDL (pushed events do not change it).
    Log TabMessages(int from, int to, int unicode = 9)
    {
        int mx = 0, my = 0;
        int buttons = SDL_GetMouseState(&mx, &my);
        return Log{{from, MSG_KEY_DOWN, SDLK_TAB, 0},
                   {from, MSG_UNFOCUS, 0, 0},
                   {to, MSG_FOCUS, Pt(mx, my), buttons & 0xFF},
                   {to, MSG_CHAR, unicode, 0}};
    }

    SurfacePtr target;
    Log log;
    CUIScreen screen;
    Recorder w0, w1, w2;
};

TEST_F(Screen, ConstructionSetsTheTrackingState)
{
    CUIScreen s(4);
    EXPECT_EQ(4, s.nbWidgets);
    EXPECT_EQ(-1, s.lastOver);
    EXPECT_EQ(-1, s.curOver);
    EXPECT_EQ(0, s.focus);
    EXPECT_EQ(-1, s.GetClicked());
    EXPECT_TRUE(s.firstDraw);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.widgets[i] == 0);
}

TEST_F(Screen, DrawScreenDrawsEveryWidgetThenFocusesTheFirstWithoutUpdating)
{
    screen.DrawScreen(target.get());
    EXPECT_EQ((Log{{0, MSG_DRAW, 0, 0}, {1, MSG_DRAW, 0, 0}, {2, MSG_DRAW, 0, 0},
                   {0, MSG_FOCUS, 0, 0}}),
              log);
    EXPECT_FALSE(screen.firstDraw);
    ExpectUpdates(0);
}

TEST_F(Screen, FirstDrawResetsTheFocusAndLaterDrawsKeepIt)
{
    Run(ButtonEvent(true, 60, 20));  // before any drawing: focuses widget 1
    EXPECT_EQ(1, screen.focus);
    log.clear();
    screen.DrawScreen(target.get());
    EXPECT_EQ(0, screen.focus);
    EXPECT_EQ((Msg{0, MSG_FOCUS, 0, 0}), log.back());

    Run(ButtonEvent(true, 100, 20));
    log.clear();
    screen.DrawScreen(target.get());
    EXPECT_EQ(2, screen.focus);
    EXPECT_EQ((Msg{2, MSG_FOCUS, 0, 0}), log.back());
}

TEST_F(Screen, TabCyclesForwardAndLeftShiftTabBackward)
{
    Start();
    EXPECT_EQ(TabMessages(0, 1), Run(KeyEvent(SDLK_TAB, 9)));
    EXPECT_EQ(TabMessages(1, 2), Run(KeyEvent(SDLK_TAB, 9)));
    EXPECT_EQ(TabMessages(2, 0), Run(KeyEvent(SDLK_TAB, 9)));
    EXPECT_EQ(0, screen.focus);
    ExpectUpdates(3);

    SDL_GetKeyState(0)[SDLK_LSHIFT] = 1;
    EXPECT_EQ(TabMessages(0, 2), Run(KeyEvent(SDLK_TAB, 9)));
    EXPECT_EQ(TabMessages(2, 1), Run(KeyEvent(SDLK_TAB, 9)));
    SDL_GetKeyState(0)[SDLK_LSHIFT] = 0;

    // Only the left Shift reverses.
    SDL_GetKeyState(0)[SDLK_RSHIFT] = 1;
    EXPECT_EQ(TabMessages(1, 2), Run(KeyEvent(SDLK_TAB, 9)));
    SDL_GetKeyState(0)[SDLK_RSHIFT] = 0;
    EXPECT_EQ(2, screen.focus);
    EXPECT_EQ(2, screen.keyWidget);
    EXPECT_EQ(-1, screen.GetClicked());
}

TEST_F(Screen, KeyUsedByTheFocusedWidgetStopsTabAndReturn)
{
    Start();
    w0.usedKeys = {SDLK_TAB, SDLK_RETURN};
    EXPECT_EQ((Log{{0, MSG_KEY_DOWN, SDLK_TAB, 0}, {0, MSG_CHAR, 9, 0}}),
              Run(KeyEvent(SDLK_TAB, 9)));
    EXPECT_EQ(0, screen.focus);
    EXPECT_EQ((Log{{0, MSG_KEY_DOWN, SDLK_RETURN, 0}, {0, MSG_CHAR, 13, 0}}),
              Run(KeyEvent(SDLK_RETURN, 13)));
    EXPECT_EQ(-1, screen.GetClicked());
    EXPECT_EQ(0, screen.keyWidget);
    ExpectUpdates(2);
}

TEST_F(Screen, ReturnNotUsedClicksTheFocusedWidget)
{
    Start();
    Run(KeyEvent(SDLK_TAB));
    EXPECT_EQ((Log{{1, MSG_KEY_DOWN, SDLK_RETURN, 0}, {1, MSG_CHAR, 13, 0}}),
              Run(KeyEvent(SDLK_RETURN, 13)));
    EXPECT_EQ(1, screen.GetClicked());
    EXPECT_EQ(1, screen.keyWidget);
    // The click lasts until the next event, whatever it is.
    Run(KeyEvent(SDLK_a, 'a'));
    EXPECT_EQ(-1, screen.GetClicked());
}

// A code point above U+00FF never arrives as another character (its low
// byte): MSG_CHAR carries 0, and MSG_CODE_POINT follows with it.
TEST_F(Screen, EveryKeyPressCarriesItsCharacterAsASignedByte)
{
    Start();
    struct Case {
        Uint16 unicode;
        int p1;
    } cases[] = {{0, 0}, {'a', 'a'}, {0x7F, 127}, {0xE9, -23}, {0xFF, -1}, {0x80, -128},
                 {0x141, 0}};
    for (const Case& c : cases) {
        Log want{{0, MSG_KEY_DOWN, SDLK_a, 0}, {0, MSG_CHAR, c.p1, 0}};
        if (c.unicode > 0xFF)
            want.push_back(Msg{0, MSG_CODE_POINT, c.unicode, 0});
        EXPECT_EQ(want, Run(KeyEvent(SDLK_a, c.unicode)))
            << c.unicode;
        EXPECT_EQ(0, screen.keyWidget);
    }
    ExpectUpdates(7);
}

TEST_F(Screen, OtherEventsOnlyClearTheClickAndTheKeyWidget)
{
    Start();
    Run(KeyEvent(SDLK_RETURN));
    ASSERT_EQ(0, screen.GetClicked());
    SDL_Event others[4];
    memset(others, 0, sizeof others);
    others[0].type = SDL_KEYUP;
    others[1].type = SDL_QUIT;
    others[2].type = SDL_ACTIVEEVENT;
    others[3].type = SDL_VIDEOEXPOSE;
    gUpdates = Updates{0, 0, true};
    for (SDL_Event& e : others) {
        screen.keyWidget = 5;
        screen.clicked = 5;
        EXPECT_TRUE(Run(e).empty());
        EXPECT_EQ(-1, screen.GetClicked());
        EXPECT_EQ(-1, screen.keyWidget);
    }
    ExpectUpdates(0);
    EXPECT_EQ(0, screen.focus);
}

TEST_F(Screen, PressAndReleaseOnTheSameWidgetIsAClick)
{
    Start();
    EXPECT_EQ((Log{{0, MSG_UNFOCUS, Pt(60, 20), 1},
                   {1, MSG_FOCUS, Pt(60, 20), 1},
                   {1, MSG_MOUSE_DOWN, Pt(60, 20), 1}}),
              Run(ButtonEvent(true, 60, 20)));
    EXPECT_EQ(1, screen.focus);
    EXPECT_EQ(-1, screen.GetClicked());
    ExpectUpdates(1);
    EXPECT_EQ((Log{{1, MSG_MOUSE_UP, Pt(62, 21), 0}}), Run(ButtonEvent(false, 62, 21)));
    EXPECT_EQ(1, screen.GetClicked());
    ExpectUpdates(1);
    // Every mouse button behaves alike.
    Run(ButtonEvent(true, 61, 20, SDL_BUTTON_RIGHT));
    EXPECT_EQ((Log{{1, MSG_MOUSE_UP, Pt(61, 20), 0}}),
              Run(ButtonEvent(false, 61, 20, SDL_BUTTON_RIGHT)));
    EXPECT_EQ(1, screen.GetClicked());
}

TEST_F(Screen, PressOnTheFocusedWidgetDoesNotRefocusIt)
{
    Start();
    EXPECT_EQ((Log{{0, MSG_MOUSE_DOWN, Pt(20, 20), 1}}), Run(ButtonEvent(true, 20, 20)));
    ExpectUpdates(1);
}

TEST_F(Screen, PressOutsideEveryWidgetSendsNothingButTheReleaseStillCounts)
{
    Start();
    // The left column of widget 1 is not on it.
    for (SDL_Event e :
         {ButtonEvent(true, 5, 50), ButtonEvent(true, 50, 20), ButtonEvent(true, 45, 20)}) {
        EXPECT_TRUE(Run(e).empty());
        EXPECT_EQ(0, screen.focus);
        EXPECT_EQ(-1, screen.hitWidget);
    }
    ExpectUpdates(0);
    // The release goes to the focused widget and counts if it is over it.
    EXPECT_EQ((Log{{0, MSG_MOUSE_UP, Pt(5, 50), 0}}), Run(ButtonEvent(false, 5, 50)));
    EXPECT_EQ(-1, screen.GetClicked());
    EXPECT_EQ((Log{{0, MSG_MOUSE_UP, Pt(15, 15), 0}}), Run(ButtonEvent(false, 15, 15)));
    EXPECT_EQ(0, screen.GetClicked());
    ExpectUpdates(2);
}

TEST_F(Screen, PressOnAReleaseOnBIsNoClickAndAGetsBsPosition)
{
    Start();
    Run(ButtonEvent(true, 60, 20));
    EXPECT_EQ((Log{{1, MSG_MOUSE_UP, Pt(100, 25), 0}}), Run(ButtonEvent(false, 100, 25)));
    EXPECT_EQ(-1, screen.GetClicked());
    EXPECT_EQ(1, screen.focus);
}

TEST_F(Screen, ReleaseUpdatesTheDisplayOnlyWhenTheWidgetDrew)
{
    Start();
    w0.upResult = false;
    Run(ButtonEvent(false, 20, 20));
    EXPECT_EQ(0, screen.GetClicked());
    ExpectUpdates(0);
}

TEST_F(Screen, MotionSendsLeaveThenEnterThenMoveAndOneUpdate)
{
    Start();
    EXPECT_EQ((Log{{0, MSG_MOUSE_ENTER, Pt(20, 20), 0}, {0, MSG_MOUSE_MOVE, Pt(20, 20), 0}}),
              Run(MotionEvent(20, 20)));
    EXPECT_EQ(0, screen.lastOver);
    ExpectUpdates(1);

    // Straight from widget 0 onto widget 2: the mask goes to enter only on the
    // focused widget.
    EXPECT_EQ((Log{{0, MSG_MOUSE_LEAVE, Pt(100, 20), 1},
                   {2, MSG_MOUSE_ENTER, Pt(100, 20), 0},
                   {0, MSG_MOUSE_MOVE, Pt(100, 20), 1}}),
              Run(MotionEvent(100, 20, 1)));
    EXPECT_EQ(2, screen.lastOver);
    EXPECT_EQ(2, screen.curOver);
    ExpectUpdates(1);

    EXPECT_EQ((Log{{2, MSG_MOUSE_LEAVE, Pt(45, 5), 1}, {0, MSG_MOUSE_MOVE, Pt(45, 5), 1}}),
              Run(MotionEvent(45, 5, 1)));
    EXPECT_EQ(-1, screen.lastOver);
    ExpectUpdates(1);

    EXPECT_EQ((Log{{0, MSG_MOUSE_ENTER, Pt(11, 11), 1}, {0, MSG_MOUSE_MOVE, Pt(11, 11), 1}}),
              Run(MotionEvent(11, 11, 1)));
    ExpectUpdates(1);
}

TEST_F(Screen, MotionWithinOneWidgetOnlyMovesAndUpdatesWhenTheFocusedWidgetDrew)
{
    Start();
    Run(MotionEvent(60, 20));
    ExpectUpdates(1);
    EXPECT_EQ((Log{{0, MSG_MOUSE_MOVE, Pt(61, 21), 4}}), Run(MotionEvent(61, 21, 4)));
    ExpectUpdates(0);
    w0.moveResult = true;
    EXPECT_EQ((Log{{0, MSG_MOUSE_MOVE, Pt(62, 21), 0}}), Run(MotionEvent(62, 21)));
    ExpectUpdates(1);
    // Over no widget at all, staying over none.
    Run(MotionEvent(140, 50));
    EXPECT_EQ((Log{{0, MSG_MOUSE_MOVE, Pt(141, 50), 0}}), Run(MotionEvent(141, 50)));
}

TEST_F(Screen, TheLeftColumnAndTopRowDoNotCountAsEntering)
{
    Start();
    EXPECT_EQ((Log{{0, MSG_MOUSE_MOVE, Pt(50, 20), 0}}), Run(MotionEvent(50, 20)));
    EXPECT_EQ((Log{{0, MSG_MOUSE_MOVE, Pt(60, 10), 0}}), Run(MotionEvent(60, 10)));
    EXPECT_EQ(-1, screen.lastOver);
    EXPECT_EQ((Msg{1, MSG_MOUSE_ENTER, Pt(51, 20), 0}), Run(MotionEvent(51, 20)).front());
    // The right column and bottom row are on it: no leave there.
    EXPECT_EQ((Log{{0, MSG_MOUSE_MOVE, Pt(79, 29), 0}}), Run(MotionEvent(79, 29)));
}

TEST_F(Screen, ButtonEventsDoNotChangeTheHoveredWidget)
{
    Start();
    Run(MotionEvent(20, 20));
    Run(ButtonEvent(true, 60, 20));
    Run(ButtonEvent(false, 60, 20));
    EXPECT_EQ(0, screen.lastOver);
    // The next motion over widget 1 is an entry.
    EXPECT_EQ((Log{{0, MSG_MOUSE_LEAVE, Pt(61, 20), 0},
                   {1, MSG_MOUSE_ENTER, Pt(61, 20), 0},
                   {1, MSG_MOUSE_MOVE, Pt(61, 20), 0}}),
              Run(MotionEvent(61, 20)));
}

TEST_F(Screen, OverlappingWidgetsGoToTheLowestIndex)
{
    w2.x = 55;  // now overlaps widget 1
    EXPECT_EQ(1, screen.GetMouseOverWidget(60, 20));
    EXPECT_EQ(1, screen.hitWidget);
    EXPECT_EQ(2, screen.GetMouseOverWidget(82, 20));
    EXPECT_EQ(-1, screen.GetMouseOverWidget(0, 0));
    EXPECT_EQ(-1, screen.hitWidget);
}

// ---- Empty and null slots ---------------------------------------------------

std::vector<SDL_Event> EveryKindOfEvent()
{
    return {KeyEvent(SDLK_TAB), KeyEvent(SDLK_RETURN), KeyEvent(SDLK_a, 'a'),
            MotionEvent(20, 20), MotionEvent(60, 20), MotionEvent(100, 20, 1),
            ButtonEvent(true, 60, 20), ButtonEvent(false, 60, 20), ButtonEvent(true, 5, 5),
            ButtonEvent(false, 100, 20)};
}

TEST_F(Screen, NullSlotsAreSkippedByDrawingHitTestsAndFocus)
{
    CUIScreen s(5);
    s.widgets[1] = &w0;  // slot 0 stays empty
    s.widgets[3] = &w2;
    s.DrawScreen(target.get());
    EXPECT_EQ((Log{{0, MSG_DRAW, 0, 0}, {2, MSG_DRAW, 0, 0}, {0, MSG_FOCUS, 0, 0}}), log);
    EXPECT_EQ(1, s.focus);

    log.clear();
    SDL_Event tab = KeyEvent(SDLK_TAB);
    s.ProcessDefaultEvent(&tab, target.get());
    EXPECT_EQ(3, s.focus);
    s.ProcessDefaultEvent(&tab, target.get());
    EXPECT_EQ(1, s.focus);
    SDL_GetKeyState(0)[SDLK_LSHIFT] = 1;
    s.ProcessDefaultEvent(&tab, target.get());
    SDL_GetKeyState(0)[SDLK_LSHIFT] = 0;
    EXPECT_EQ(3, s.focus);
    for (const Msg& m : log)
        EXPECT_TRUE(m.widget == 0 || m.widget == 2) << m;

    // Widget 1's place is empty: nothing there to hit.
    EXPECT_EQ(-1, s.GetMouseOverWidget(60, 20));
    EXPECT_EQ(1, s.GetMouseOverWidget(20, 20));
    for (SDL_Event e : EveryKindOfEvent()) {
        s.ProcessDefaultEvent(&e, target.get());
        EXPECT_TRUE(s.widgets[s.focus] != 0);
    }
}

TEST_F(Screen, ScreensWithoutWidgetsHandleEveryEvent)
{
    CUIScreen none(0), empty(3);
    for (CUIScreen* s : {&none, &empty}) {
        s->DrawScreen(target.get());
        for (SDL_Event e : EveryKindOfEvent()) {
            s->ProcessDefaultEvent(&e, target.get());
            EXPECT_EQ(-1, s->GetClicked());
        }
        EXPECT_EQ(-1, s->lastOver);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(Screen, OneWidgetTabsOntoItself)
{
    CUIScreen s(1);
    s.widgets[0] = &w1;
    s.DrawScreen(target.get());
    log.clear();
    SDL_Event tab = KeyEvent(SDLK_TAB, 9);
    s.ProcessDefaultEvent(&tab, target.get());
    EXPECT_EQ(TabMessages(1, 1), log);
}

// ---- Directional focus ------------------------------------------------------

// A slot of a layout: a recorder's rectangle, or a null slot when w is 0.
struct Rect {
    int x, y, w, h;
};

// A screen of recorders at the rectangles of a layout, directional focus on.
class Board {
public:
    Board(Log* log, const std::vector<Rect>& rects) : screen((int)rects.size())
    {
        for (size_t i = 0; i < rects.size(); ++i) {
            const Rect& r = rects[i];
            if (r.w == 0)
                continue;
            widgets.emplace_back(new Recorder((int)i, log, r.x, r.y, r.w, r.h));
            screen.widgets[i] = widgets.back().get();
        }
        screen.directionalFocus = true;
    }
    CUIScreen screen;
    std::vector<std::unique_ptr<Recorder>> widgets;
};

// What an arrow the widget `from` does not use sends: a move as Tab makes
// it when the focus goes to `to`, then the arrow's character (none).
Log ArrowMessages(int from, int to, int sym)
{
    if (from == to)
        return Log{{from, MSG_KEY_DOWN, sym, 0}, {from, MSG_CHAR, 0, 0}};
    int mx = 0, my = 0;
    int buttons = SDL_GetMouseState(&mx, &my);
    return Log{{from, MSG_KEY_DOWN, sym, 0},
               {from, MSG_UNFOCUS, 0, 0},
               {to, MSG_FOCUS, Pt(mx, my), buttons & 0xFF},
               {to, MSG_CHAR, 0, 0}};
}

const char* ArrowName(int sym)
{
    switch (sym) {
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    default: return "?";
    }
}

struct Move {
    int from;
    SDLKey arrow;
    int to;  // equal to from: the focus stays
};

struct LayoutCase {
    const char* name;
    std::vector<Rect> rects;
    std::vector<Move> moves;
};

const SDLKey L = SDLK_LEFT, R = SDLK_RIGHT, U = SDLK_UP, D = SDLK_DOWN;

TEST_F(Screen, ArrowsMoveTheFocusToTheNearestWidgetThatWay)
{
    const LayoutCase cases[] = {
        {"Grid",  // 3 x 3 cells of 30 x 20, 10 apart
         {{10, 10, 30, 20}, {50, 10, 30, 20}, {90, 10, 30, 20},
          {10, 40, 30, 20}, {50, 40, 30, 20}, {90, 40, 30, 20},
          {10, 70, 30, 20}, {50, 70, 30, 20}, {90, 70, 30, 20}},
         {{4, R, 5}, {4, L, 3}, {4, U, 1}, {4, D, 7}, {0, R, 1}, {1, R, 2}, {2, D, 5},
          {6, U, 3}, {0, L, 0}, {0, U, 0}, {8, R, 8}, {8, D, 8}}},
        {"GridWithAHole",  // the middle of the second row is a null slot
         {{10, 10, 30, 20}, {50, 10, 30, 20}, {90, 10, 30, 20},
          {10, 40, 30, 20}, {0, 0, 0, 0}, {90, 40, 30, 20}},
         // In line across the hole beats the nearer widget off line; two
         // equally placed candidates go to the lower slot.
         {{3, R, 5}, {5, L, 3}, {1, D, 3}, {0, D, 3}, {3, U, 0}}},
        {"Column",  // left-aligned, of different widths
         {{10, 10, 100, 20}, {10, 40, 60, 20}, {10, 70, 140, 20}, {40, 100, 30, 20}},
         {{0, D, 1}, {1, D, 2}, {2, D, 3}, {3, D, 3}, {3, U, 2}, {2, U, 1}, {1, U, 0},
          {0, U, 0}, {0, R, 0}, {1, R, 1}, {2, L, 2}}},
        {"RaggedForm",  // the demo's gallery: rows of buttons beside two lists
         {{20, 56, 88, 28},   {116, 56, 88, 28},  {212, 56, 88, 28},  // 0-2 buttons
          {20, 100, 180, 28}, {216, 104, 84, 22},                     // 3 wide button, 4 chooser
          {20, 144, 36, 36},  {64, 144, 36, 36},                      // 5, 6 pictures
          {128, 152, 20, 20}, {156, 152, 20, 20}, {184, 152, 20, 20},
          {212, 152, 20, 20},                                         // 7-10 arrows
          {80, 204, 220, 20}, {80, 244, 220, 28},                     // 11 bar, 12 edit
          {330, 56, 290, 116}, {330, 204, 290, 112},                  // 13, 14 lists
          {80, 292, 220, 24}},                                        // 15 file chooser
         {{0, D, 3}, {1, D, 3}, {2, D, 4}, {3, D, 6}, {4, D, 10}, {5, D, 11}, {6, D, 11},
          {11, D, 12}, {12, D, 15}, {15, D, 15}, {15, U, 12}, {12, U, 11}, {11, U, 6},
          {6, U, 3}, {7, U, 3}, {10, U, 4}, {3, U, 0}, {4, U, 2}, {0, U, 0}, {0, R, 1},
          {2, R, 13}, {3, R, 4}, {4, R, 13}, {10, R, 13}, {5, R, 6}, {9, L, 8}, {4, L, 3},
          {13, L, 4}, {14, L, 12}, {5, L, 5}, {13, R, 13}}},
        {"Overlapping",
         {{0, 0, 200, 120},   // 0 contains every other one
          {20, 20, 60, 30},   // 1
          {60, 30, 60, 30},   // 2 overlaps 1, further right and down
          {30, 25, 20, 10}},  // 3 inside 1
         {{1, R, 2}, {1, D, 2}, {2, L, 1}, {2, U, 1}, {1, L, 1}, {1, U, 1}, {3, R, 2},
          {3, D, 2}, {3, L, 3}, {3, U, 3}, {0, R, 0}, {0, L, 0}, {0, U, 0}, {0, D, 0}}},
    };
    for (const LayoutCase& c : cases) {
        Board b(&log, c.rects);
        b.screen.DrawScreen(target.get());
        for (const Move& m : c.moves) {
            SCOPED_TRACE(testing::Message()
                         << c.name << ": " << m.from << " " << ArrowName(m.arrow));
            b.screen.focus = m.from;
            log.clear();
            SDL_Event e = KeyEvent(m.arrow);
            b.screen.ProcessDefaultEvent(&e, target.get());
            EXPECT_EQ(m.to, b.screen.focus);
            EXPECT_EQ(ArrowMessages(m.from, m.to, m.arrow), log);
            EXPECT_EQ(m.to, b.screen.keyWidget);
            EXPECT_EQ(-1, b.screen.GetClicked());
        }
    }
}

TEST_F(Screen, ArrowsMoveNoFocusByDefault)
{
    Start();
    EXPECT_FALSE(screen.directionalFocus);
    for (SDLKey arrow : {R, L, U, D}) {
        EXPECT_EQ(ArrowMessages(0, 0, arrow), Run(KeyEvent(arrow)));
        EXPECT_EQ(0, screen.focus);
    }
    ExpectUpdates(4);
}

TEST_F(Screen, ArrowMoveUpdatesTheDisplayOnce)
{
    Start();
    screen.directionalFocus = true;
    EXPECT_EQ(ArrowMessages(0, 1, R), Run(KeyEvent(R)));
    ExpectUpdates(1);
    EXPECT_EQ(ArrowMessages(1, 1, U), Run(KeyEvent(U)));  // nothing above: it stays
    ExpectUpdates(1);
}

TEST_F(Screen, AnArrowTheWidgetUsesKeepsTheFocus)
{
    Start();
    screen.directionalFocus = true;
    w0.usedKeys = {SDLK_RIGHT};
    EXPECT_EQ((Log{{0, MSG_KEY_DOWN, R, 0}, {0, MSG_CHAR, 0, 0}}), Run(KeyEvent(R)));
    EXPECT_EQ(0, screen.focus);
}

TEST_F(Screen, LinksNameTheMovesOfASlot)
{
    CUIScreen s(5);
    Recorder w3(3, &log, 130, 10, 20, 20);
    s.widgets[0] = &w0;  // 10..39
    s.widgets[1] = &w1;  // 50..79
    s.widgets[2] = &w2;  // 90..119
    s.widgets[3] = &w3;  // 130..149; slot 4 stays empty
    // Links go where the rule would not (0 Right past 1, 0 Down, 2 Up), keep
    // the focus where it would move (1 Left), and keep it for links to the
    // empty slot, off the table or to the slot itself.
    const QEL_FocusLinks links[5] = {
        {QEL_LINK_NONE, 2, QEL_LINK_RULE, 3},
        {QEL_LINK_NONE, QEL_LINK_RULE, 4, 7},
        {2, QEL_LINK_RULE, 0, QEL_LINK_NONE},
        {QEL_LINK_RULE, QEL_LINK_RULE, QEL_LINK_RULE, QEL_LINK_RULE},
        {0, 0, 0, 0},
    };
    s.focusLinks = links;
    s.directionalFocus = true;
    s.DrawScreen(target.get());
    const Move moves[] = {{0, R, 2}, {0, D, 3}, {0, U, 0}, {0, L, 0}, {1, L, 1}, {1, R, 2},
                          {1, U, 1}, {1, D, 1}, {2, L, 2}, {2, R, 3}, {2, U, 0}, {2, D, 2},
                          {3, L, 2}};
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << m.from << " " << ArrowName(m.arrow));
        s.focus = m.from;
        log.clear();
        SDL_Event e = KeyEvent(m.arrow);
        s.ProcessDefaultEvent(&e, target.get());
        EXPECT_EQ(m.to, s.focus);
        EXPECT_EQ(ArrowMessages(m.from, m.to, m.arrow), log);
    }
}

// Real widgets keep the arrows they use: the bar Left and Right, the list
// Up and Down (even on its last row), the edit Left and Right; the other
// arrows move the focus.
TEST_F(Screen, WidgetsKeepTheArrowsTheyUse)
{
    CUITheme theme = TestTheme();
    TestFont font(target.get(), 4, 8);
    List names;
    const char* fruit[3] = {"fig", "kiwi", "lime"};
    for (const char* f : fruit)
        names.AddElement((void*)f);
    // A column of a bar, a list and an edit, with widget 2 as a tall strip
    // to their right, level with the list.
    CUIHorzValueBar bar(10, 4, 100, 12, &theme, 0, 10, 5);
    CUIStringList list(10, 20, 100, 18, &theme, 3, 8, 8);
    list.SetFont(&font.sprite);
    list.SetStringList(&names);
    CUITextEdit edit(10, 42, 100, 12, &theme, &font.sprite, "ab", false);
    w2.x = 120;
    w2.y = 4;
    w2.w = 30;
    w2.h = 50;
    CUIScreen s(4);
    s.widgets[0] = &bar;
    s.widgets[1] = &list;
    s.widgets[2] = &edit;
    s.widgets[3] = &w2;
    s.directionalFocus = true;
    s.DrawScreen(target.get());

    struct Step {
        SDLKey arrow;
        int focus, barVal, listSel;
    } steps[] = {
        {R, 0, 6, 0}, {L, 0, 5, 0}, {U, 0, 5, 0},  // nothing above the bar
        {D, 1, 5, 0}, {D, 1, 5, 1}, {D, 1, 5, 2}, {D, 1, 5, 2},  // last row
        {U, 1, 5, 1}, {L, 1, 5, 1}, {R, 3, 5, 1},
        {L, 1, 5, 1},  // three in line, 10 pixels away: the one level with it
        {R, 3, 5, 1}, {D, 3, 5, 1},
        {R, 3, 5, 1},
    };
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        SDL_Event e = KeyEvent(steps[i].arrow);
        s.ProcessDefaultEvent(&e, target.get());
        EXPECT_EQ(steps[i].focus, s.focus);
        EXPECT_EQ(steps[i].barVal, bar.GetVal());
        EXPECT_EQ(steps[i].listSel, list.GetSelectedElement());
    }

    // The edit keeps Left and Right and lets Up and Down go.
    s.focus = 2;
    for (SDLKey arrow : {R, R, L}) {
        SDL_Event e = KeyEvent(arrow);
        s.ProcessDefaultEvent(&e, target.get());
        EXPECT_EQ(2, s.focus);
    }
    EXPECT_EQ(1, edit.cursor);
    SDL_Event up = KeyEvent(U);
    s.ProcessDefaultEvent(&up, target.get());
    EXPECT_EQ(1, s.focus);
}

// ---- Extra confirm and cancel keys ------------------------------------------

TEST_F(Screen, ExtraKeysActAsReturnAndEscape)
{
    struct Case {
        const char* name;
        std::vector<SDLKey> confirm, cancel, used;  // used: keys widget 1 uses
        SDLKey sym;
        Uint16 unicode;
        int wantSym, wantChar;
        bool click, cancelled;
    } cases[] = {
        {"NoExtraKeys", {}, {}, {}, SDLK_LCTRL, 0, SDLK_LCTRL, 0, false, false},
        {"Return", {SDLK_LCTRL}, {}, {}, SDLK_RETURN, 13, SDLK_RETURN, 13, true, false},
        {"Escape", {}, {}, {}, SDLK_ESCAPE, 27, SDLK_ESCAPE, 27, false, true},
        {"ConfirmKey", {SDLK_LCTRL}, {}, {}, SDLK_LCTRL, 0, SDLK_RETURN, 0, true, false},
        {"ConfirmKeyInTheLastSlot", {SDLK_UNKNOWN, SDLK_UNKNOWN, SDLK_UNKNOWN, SDLK_SPACE}, {},
         {}, SDLK_SPACE, ' ', SDLK_RETURN, 0, true, false},
        {"CancelKey", {}, {SDLK_LALT}, {}, SDLK_LALT, 0, SDLK_ESCAPE, 0, false, true},
        {"CancelKeyWithACharacter", {}, {SDLK_q}, {}, SDLK_q, 'q', SDLK_ESCAPE, 0, false, true},
        {"BothListsConfirmWins", {SDLK_LCTRL}, {SDLK_LCTRL}, {}, SDLK_LCTRL, 0, SDLK_RETURN, 0,
         true, false},
        {"ConfirmKeyTheWidgetUses", {SDLK_LCTRL}, {}, {SDLK_RETURN}, SDLK_LCTRL, 0, SDLK_RETURN,
         0, false, false},
        {"CancelKeyTheWidgetUses", {}, {SDLK_LALT}, {SDLK_ESCAPE}, SDLK_LALT, 0, SDLK_ESCAPE, 0,
         false, true},
        {"KeyWithoutASymbol", {SDLK_LCTRL}, {SDLK_LALT}, {}, SDLK_UNKNOWN, 0, SDLK_UNKNOWN, 0,
         false, false},
        {"OtherKey", {SDLK_LCTRL}, {SDLK_LALT}, {}, SDLK_a, 'a', SDLK_a, 'a', false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIScreen s(3);
        s.widgets[0] = &w0;
        s.widgets[1] = &w1;
        s.widgets[2] = &w2;
        for (size_t i = 0; i < c.confirm.size(); ++i)
            s.confirmKeys[i] = c.confirm[i];
        for (size_t i = 0; i < c.cancel.size(); ++i)
            s.cancelKeys[i] = c.cancel[i];
        w1.usedKeys = std::set<int>(c.used.begin(), c.used.end());
        s.DrawScreen(target.get());
        s.focus = 1;
        log.clear();
        SDL_Event e = KeyEvent(c.sym, c.unicode);
        s.ProcessDefaultEvent(&e, target.get());
        EXPECT_EQ((Log{{1, MSG_KEY_DOWN, c.wantSym, 0}, {1, MSG_CHAR, c.wantChar, 0}}), log);
        EXPECT_EQ(c.click ? 1 : -1, s.GetClicked());
        EXPECT_EQ(c.cancelled, s.GetCancelled());
        EXPECT_EQ(1, s.focus);
        // The next event, whatever it is, clears both.
        SDL_Event move = MotionEvent(5, 5);
        s.ProcessDefaultEvent(&move, target.get());
        EXPECT_EQ(-1, s.GetClicked());
        EXPECT_FALSE(s.GetCancelled());
    }
    w1.usedKeys.clear();
}

TEST_F(Screen, NewFieldsStartWithThePlainBehaviour)
{
    CUIScreen s(2);
    EXPECT_FALSE(s.directionalFocus);
    for (int i = 0; i < QEL_EXTRA_KEYS; ++i) {
        EXPECT_EQ(SDLK_UNKNOWN, s.confirmKeys[i]);
        EXPECT_EQ(SDLK_UNKNOWN, s.cancelKeys[i]);
    }
    EXPECT_FALSE(s.gamepad.enabled);
    EXPECT_EQ(QEL_GAMEPAD_DEAD_ZONE, s.gamepad.deadZone);
    EXPECT_TRUE(s.focusLinks == 0);
    EXPECT_FALSE(s.GetCancelled());
}

// ---- Gamepad -------------------------------------------------------------------

// Joystick events as SDL delivers them: pushed and read back from the queue,
// with no joystick opened.
SDL_Event ThroughTheQueue(SDL_Event e)
{
    SDL_Event got;
    memset(&got, 0, sizeof got);
    EXPECT_EQ(0, SDL_PushEvent(&e));
    EXPECT_EQ(1, SDL_PollEvent(&got));
    EXPECT_EQ(e.type, got.type);
    return got;
}

SDL_Event Hat(Uint8 value, Uint8 hat = 0)
{
    return ThroughTheQueue(HatEvent(value, hat));
}

SDL_Event Axis(Uint8 axis, Sint16 value)
{
    return ThroughTheQueue(AxisEvent(axis, value));
}

SDL_Event PadButton(Uint8 button, bool down = true)
{
    return ThroughTheQueue(JoyButtonEvent(button, down));
}

// The key each event of a sequence pressed on widget 0 (which uses every
// arrow, so the focus stays): its MSG_KEY_DOWN symbol, or 0 for no press.
class Gamepad : public Screen {
protected:
    void SetUp() override
    {
        Screen::SetUp();
        screen.gamepad.enabled = true;
        w0.usedKeys = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
        Start();
    }
    int Pressed(SDL_Event e)
    {
        Log got = Run(e);
        if (got.empty())
            return 0;
        EXPECT_EQ((Log{{0, MSG_KEY_DOWN, got[0].p1, 0}, {0, MSG_CHAR, 0, 0}}), got);
        return got[0].p1;
    }
};

TEST_F(Screen, JoystickEventsChangeNothingWhileTheGamepadIsDisabled)
{
    Start();
    Run(KeyEvent(SDLK_RETURN));
    ASSERT_EQ(0, screen.GetClicked());
    gUpdates = Updates{0, 0, true};
    for (SDL_Event e : {Hat(SDL_HAT_RIGHT), Axis(0, 32767), Axis(1, -32768),
                        PadButton(0), PadButton(1), PadButton(2)}) {
        EXPECT_TRUE(Run(e).empty());
        EXPECT_EQ(-1, screen.GetClicked());
        EXPECT_EQ(-1, screen.keyWidget);
        EXPECT_FALSE(screen.GetCancelled());
    }
    EXPECT_EQ(0, screen.focus);
    ExpectUpdates(0);
}

TEST_F(Gamepad, HatPressesOneArrowPerPush)
{
    struct Step {
        Uint8 value;
        int key;
    } steps[] = {
        {SDL_HAT_UP, SDLK_UP},          {SDL_HAT_CENTERED, 0},      {SDL_HAT_UP, SDLK_UP},
        {SDL_HAT_RIGHTUP, 0},           {SDL_HAT_RIGHT, SDLK_RIGHT},  // rolled on: the new way
        {SDL_HAT_RIGHTDOWN, 0},         {SDL_HAT_RIGHT, 0},          // back from the diagonal
        {SDL_HAT_DOWN, SDLK_DOWN},      {SDL_HAT_LEFT, SDLK_LEFT},   {SDL_HAT_CENTERED, 0},
        {SDL_HAT_LEFTDOWN, 0},          {SDL_HAT_CENTERED, 0},       {SDL_HAT_LEFT, SDLK_LEFT},
    };
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i)
        EXPECT_EQ(steps[i].key, Pressed(Hat(steps[i].value))) << "step " << i;
    EXPECT_EQ(SDLK_UP, Pressed(Hat(SDL_HAT_UP, 1)));  // any hat
}

TEST_F(Gamepad, StickPressesOneArrowPerPushPastTheDeadZone)
{
    struct Step {
        Uint8 axis;
        Sint16 value;
        int key;
    } steps[] = {
        {0, 16384, 0},           {0, 16385, SDLK_RIGHT}, {0, 32767, 0},  // held: no flood
        {0, 12000, 0},           {0, 20000, SDLK_RIGHT},                  // back in the zone first
        {0, -20000, SDLK_LEFT},  {0, -32768, 0},         {0, 0, 0},
        {1, -16385, SDLK_UP},    {1, -16384, 0},         {1, 32767, SDLK_DOWN},
        {0, 30000, SDLK_RIGHT},  {1, 30000, 0},          {0, 30000, 0},  // each axis on its own
        {2, 30000, 0},           {3, -30000, 0},                          // other axes: nothing
    };
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i)
        EXPECT_EQ(steps[i].key, Pressed(Axis(steps[i].axis, steps[i].value))) << "step " << i;
}

TEST_F(Gamepad, DeadZoneIsConfigurable)
{
    screen.gamepad.deadZone = 0;
    EXPECT_EQ(SDLK_RIGHT, Pressed(Axis(0, 1)));
    EXPECT_EQ(0, Pressed(Axis(0, 0)));
    screen.gamepad.deadZone = -50;  // counts as 0
    EXPECT_EQ(0, Pressed(Axis(0, 0)));
    EXPECT_EQ(SDLK_LEFT, Pressed(Axis(0, -1)));
    screen.gamepad.deadZone = 30000;
    EXPECT_EQ(0, Pressed(Axis(1, 29999)));
    EXPECT_EQ(SDLK_DOWN, Pressed(Axis(1, 30001)));
}

TEST_F(Gamepad, DefaultButtonsConfirmCancelAndTab)
{
    w0.usedKeys.clear();
    EXPECT_EQ((Log{{0, MSG_KEY_DOWN, SDLK_RETURN, 0}, {0, MSG_CHAR, 0, 0}}),
              Run(PadButton(0)));
    EXPECT_EQ(0, screen.GetClicked());
    EXPECT_EQ((Log{{0, MSG_KEY_DOWN, SDLK_ESCAPE, 0}, {0, MSG_CHAR, 0, 0}}),
              Run(PadButton(1)));
    EXPECT_TRUE(screen.GetCancelled());
    EXPECT_EQ(-1, screen.GetClicked());
    EXPECT_EQ(TabMessages(0, 1, 0), Run(PadButton(2)));
    EXPECT_EQ(TabMessages(1, 2, 0), Run(PadButton(2)));
    // Backwards with no Shift held on the keyboard.
    ASSERT_EQ(0, SDL_GetKeyState(0)[SDLK_LSHIFT]);
    EXPECT_EQ(TabMessages(2, 1, 0), Run(PadButton(3)));
    EXPECT_EQ(TabMessages(1, 0, 0), Run(PadButton(3)));
    EXPECT_EQ(TabMessages(0, 2, 0), Run(PadButton(3)));
    ExpectUpdates(7);
    // Releases and the buttons without a key do nothing.
    for (SDL_Event e :
         {PadButton(0, false), PadButton(1, false), PadButton(4),
          PadButton(QEL_GAMEPAD_BUTTONS - 1), PadButton(QEL_GAMEPAD_BUTTONS),
          PadButton(255)}) {
        EXPECT_TRUE(Run(e).empty());
        EXPECT_EQ(-1, screen.GetClicked());
        EXPECT_FALSE(screen.GetCancelled());
    }
    ExpectUpdates(0);
}

TEST_F(Gamepad, ButtonsPressTheKeysOfTheMap)
{
    w0.usedKeys.clear();
    screen.gamepad.buttons[0].key = SDLK_UNKNOWN;  // no longer confirms
    screen.gamepad.buttons[5].key = SDLK_LCTRL;    // a confirm key
    screen.gamepad.buttons[6].key = SDLK_BACKSPACE;
    screen.gamepad.buttons[7] = QEL_GamepadButton{SDLK_a, true};  // Shift only reverses Tab
    screen.confirmKeys[0] = SDLK_LCTRL;
    EXPECT_TRUE(Run(PadButton(0)).empty());
    EXPECT_EQ((Log{{0, MSG_KEY_DOWN, SDLK_RETURN, 0}, {0, MSG_CHAR, 0, 0}}),
              Run(PadButton(5)));
    EXPECT_EQ(0, screen.GetClicked());
    EXPECT_EQ((Log{{0, MSG_KEY_DOWN, SDLK_BACKSPACE, 0}, {0, MSG_CHAR, 0, 0}}),
              Run(PadButton(6)));
    EXPECT_EQ((Log{{0, MSG_KEY_DOWN, SDLK_a, 0}, {0, MSG_CHAR, 0, 0}}), Run(PadButton(7)));
    EXPECT_EQ(0, screen.focus);
}

TEST_F(Gamepad, HatAndStickMoveTheFocusWhenDirectionalFocusIsOn)
{
    w0.usedKeys.clear();
    screen.directionalFocus = true;
    EXPECT_EQ(ArrowMessages(0, 1, R), Run(Hat(SDL_HAT_RIGHT)));
    Run(Hat(SDL_HAT_CENTERED));
    EXPECT_EQ(ArrowMessages(1, 2, R), Run(Axis(0, 30000)));
    EXPECT_EQ(ArrowMessages(2, 1, L), Run(Axis(0, -30000)));
    EXPECT_EQ(1, screen.focus);
}

// ---- The pointer grab and the wheel, seen by a recording widget ---------------

class Grabbing : public CUIObject {
public:
    Grabbing(int x_, int y_, int w_, int h_)
    {
        x = x_;
        y = y_;
        w = w_;
        h = h_;
    }
    bool SendMessage(int msg, int p1, int p2, SDL_Surface*) override
    {
        log.push_back({msg, p1, p2});
        if (msg == MSG_MOUSE_WHEEL)
            return wheel;
        return msg != MSG_KEY_DOWN || p1 == SDLK_ESCAPE;
    }
    std::vector<std::vector<int>> log;
    bool wheel = false;
    int Count(int msg) const
    {
        int n = 0;
        for (const auto& m : log)
            n += m[0] == msg;
        return n;
    }
};

TEST(ScreenPointer, AGrabbingWidgetGetsEveryPointerMessageAndKeepsEscape)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 100, 100);
    Grabbing a(10, 10, 20, 20), b(50, 50, 20, 20);
    CUIScreen screen(2);
    screen.widgets[0] = &a;
    screen.widgets[1] = &b;
    screen.DrawScreen(s.get());
    a.grabsPointer = true;
    a.log.clear();
    Play(screen, s.get(), Then({MotionEvent(60, 60)}, Click(60, 60)));
    EXPECT_EQ(0, screen.focus);
    EXPECT_EQ(-1, screen.GetClicked());
    EXPECT_EQ(1, a.Count(MSG_MOUSE_DOWN));
    EXPECT_EQ(1, a.Count(MSG_MOUSE_UP));
    EXPECT_EQ(1, a.Count(MSG_MOUSE_MOVE));
    EXPECT_TRUE(b.log.size() == 1);  // its MSG_DRAW only
    Play(screen, s.get(), {KeyEvent(SDLK_ESCAPE, 27)});
    EXPECT_FALSE(screen.GetCancelled());
    a.grabsPointer = false;
    Play(screen, s.get(), {KeyEvent(SDLK_ESCAPE, 27)});
    EXPECT_TRUE(screen.GetCancelled());
}

TEST(ScreenPointer, TheWheelIsOfferedFirstAndOtherwiseGoesOnAsBefore)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 100, 100);
    Grabbing a(10, 10, 20, 20), b(50, 50, 20, 20);
    CUIScreen screen(2);
    screen.widgets[0] = &a;
    screen.widgets[1] = &b;
    screen.DrawScreen(s.get());
    b.wheel = true;
    Play(screen, s.get(), {ButtonEvent(true, 60, 60, SDL_BUTTON_WHEELDOWN)});
    EXPECT_EQ(0, screen.focus);  // used: no focus change, no press
    EXPECT_EQ(0, b.Count(MSG_MOUSE_DOWN));
    ASSERT_EQ(1, b.Count(MSG_MOUSE_WHEEL));
    EXPECT_EQ(1, b.log.back()[2]);
    Play(screen, s.get(), {ButtonEvent(true, 60, 60, SDL_BUTTON_WHEELUP)});
    EXPECT_EQ(-1, b.log.back()[2]);
    b.wheel = false;
    Play(screen, s.get(), {ButtonEvent(true, 60, 60, SDL_BUTTON_WHEELUP)});
    EXPECT_EQ(1, screen.focus);  // not used: a press as before
    EXPECT_EQ(1, b.Count(MSG_MOUSE_DOWN));
}

} // namespace
