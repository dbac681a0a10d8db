// CUIScreen: event dispatch seen through recording widgets that log every
// message they get, and display updates counted by standing in for SDL_UpdateRect.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <set>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// Tally of display updates since the last reset. wholeSurface starts true and drops to false at
// the first update with a nonzero rectangle, so one partial update among several whole ones still
// shows.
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
    // SDL takes an all-zero rectangle to mean the entire surface. The old value is part of the
    // condition, so a later whole update cannot hide an earlier partial one.
    gUpdates.wholeSurface = gUpdates.wholeSurface && x == 0 && y == 0 && w == 0 && h == 0;
}

namespace {

// One logged message. p1 carries a key, a character or a position packed by Pt, depending on msg;
// p2 carries the button mask for mouse and focus messages. The surface passed along is not
// recorded.
struct Msg {
    int widget, msg, p1, p2;
    bool operator==(const Msg& o) const
    {
        return widget == o.widget && msg == o.msg && p1 == o.p1 && p2 == o.p2;
    }
};

// Used only to make failure output readable; a message without a name here prints as its number.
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

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the same
// namespace as Msg. It also formats the elements when two Logs differ.
std::ostream& operator<<(std::ostream& os, const Msg& m)
{
    return os << "{" << m.widget << " " << MsgName(m.msg) << " " << m.p1 << " " << m.p2 << "}";
}

// Comparing two Logs compares length and order too, so an expected Log also asserts that no
// further message was sent.
typedef std::vector<Msg> Log;

// A widget that logs every message and answers as told: keys it uses, and
// the results of MSG_MOUSE_MOVE and MSG_MOUSE_UP.
class Recorder : public CUIObject {
public:
    // The position fields belong to the base class, so they are assigned in the body; a derived
    // class cannot name them in its initialiser list.
    Recorder(int id_, Log* log_, int x_, int y_, int w_, int h_) : id(id_), log(log_)
    {
        x = x_;
        y = y_;
        w = w_;
        h = h_;
    }
    bool SendMessage(int msg, int p1, int p2, SDL_Surface*) override
    {
        // Logged before the answer is chosen, so refused messages appear in the log as well.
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
        // MSG_CHAR ends up here and is answered false, as is any message not listed above.
        default: return false;
        }
    }

    int id;
    // Not owned. The recorders of a fixture share one log, which is what lets a test check the
    // order of messages between different widgets.
    Log* log;
    // Keys for which MSG_KEY_DOWN is answered true. Empty by default, which leaves Tab and Return
    // to the screen.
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
        // The slots take plain pointers to members of the fixture, so slot number and recorder id
        // agree here. Tests that build their own CUIScreen may place the recorders in other slots.
        screen.widgets[0] = &w0;
        screen.widgets[1] = &w1;
        screen.widgets[2] = &w2;
    }

    // The tally is global and would otherwise carry over from the test before.
    void SetUp() override { gUpdates = Updates{0, 0, true}; }
    // SDL_GetKeyState returns SDL's own array, shared by the whole process. Tests write to it to
    // hold Shift down, so it is cleared here to keep a held key out of the next test.
    void TearDown() override { SDL_GetKeyState(0)[SDLK_LSHIFT] = 0; SDL_GetKeyState(0)[SDLK_RSHIFT] = 0; }

    // Draws the screen and forgets what that logged.
    void Start()
    {
        // This uses up the first draw, which puts the focus on widget 0. Tests that call Start can
        // therefore count on focus 0 and an empty log.
        screen.DrawScreen(target.get());
        log.clear();
        gUpdates = Updates{0, 0, true};
    }
    // Processes one event and returns the messages it caused.
    Log Run(SDL_Event e)
    {
        // Clearing first limits the result to the messages of this one event. Messages from
        // earlier calls are lost, so a test must check them before the next Run.
        log.clear();
        screen.ProcessDefaultEvent(&e, target.get());
        return log;
    }
    // Checks the updates since the last reset and then resets the tally, so successive calls each
    // cover only the events between them. With n == 0 there is no surface or rectangle to check.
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
        // The character goes to the widget that gains the focus, because the focus moves between
        // the key message and the character message. With from equal to to, the same widget gets
        // all four.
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
    // -1 stands for no widget in the hover and click fields, while the focus starts at slot 0 even
    // though the slots are still null.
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
    // The focus message sent by drawing has zero parameters, unlike those from Tab or a press,
    // which carry the mouse position and buttons.
    EXPECT_EQ((Log{{0, MSG_DRAW, 0, 0}, {1, MSG_DRAW, 0, 0}, {2, MSG_DRAW, 0, 0},
                   {0, MSG_FOCUS, 0, 0}}),
              log);
    EXPECT_FALSE(screen.firstDraw);
    ExpectUpdates(0);
}

TEST_F(Screen, FirstDrawResetsTheFocusAndLaterDrawsKeepIt)
{
    // firstDraw is still set here, so the focus this press gives to widget 1 is dropped by the
    // draw that follows.
    Run(ButtonEvent(true, 60, 20));  // before any drawing: focuses widget 1
    EXPECT_EQ(1, screen.focus);
    log.clear();
    screen.DrawScreen(target.get());
    EXPECT_EQ(0, screen.focus);
    EXPECT_EQ((Msg{0, MSG_FOCUS, 0, 0}), log.back());

    // Now firstDraw is clear: the same sequence with widget 2 keeps the focus, and the draw sends
    // MSG_FOCUS to it again.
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

    // The screen reads Shift from SDL's key array, not from the event, so the test sets the array
    // directly.
    SDL_GetKeyState(0)[SDLK_LSHIFT] = 1;
    EXPECT_EQ(TabMessages(0, 2), Run(KeyEvent(SDLK_TAB, 9)));
    EXPECT_EQ(TabMessages(2, 1), Run(KeyEvent(SDLK_TAB, 9)));
    SDL_GetKeyState(0)[SDLK_LSHIFT] = 0;

    // Only the left Shift reverses.
    SDL_GetKeyState(0)[SDLK_RSHIFT] = 1;
    // From widget 1, forward gives 2 and backward would give 0, so this result tells the two
    // directions apart.
    EXPECT_EQ(TabMessages(1, 2), Run(KeyEvent(SDLK_TAB, 9)));
    SDL_GetKeyState(0)[SDLK_RSHIFT] = 0;
    EXPECT_EQ(2, screen.focus);
    // keyWidget names the widget focused after the Tab, the one that got the character, not the
    // one that got the key.
    EXPECT_EQ(2, screen.keyWidget);
    EXPECT_EQ(-1, screen.GetClicked());
}

TEST_F(Screen, KeyUsedByTheFocusedWidgetStopsTabAndReturn)
{
    Start();
    w0.usedKeys = {SDLK_TAB, SDLK_RETURN};
    // A key the widget uses still produces its MSG_CHAR; only the screen's own action, moving the
    // focus or clicking, is suppressed.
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
    // Moves the focus off widget 0, so the click below cannot be mistaken for a default of 0.
    Run(KeyEvent(SDLK_TAB));
    EXPECT_EQ((Log{{1, MSG_KEY_DOWN, SDLK_RETURN, 0}, {1, MSG_CHAR, 13, 0}}),
              Run(KeyEvent(SDLK_RETURN, 13)));
    EXPECT_EQ(1, screen.GetClicked());
    EXPECT_EQ(1, screen.keyWidget);
    // The click lasts until the next event, whatever it is.
    Run(KeyEvent(SDLK_a, 'a'));
    EXPECT_EQ(-1, screen.GetClicked());
}

TEST_F(Screen, EveryKeyPressCarriesItsCharacterAsASignedByte)
{
    Start();
    // Only the low byte of the unicode value is kept and read as signed: 0xE9 is 233, and 233 -
    // 256 = -23; 0x141 loses its high byte and becomes 0x41.
    struct Case {
        Uint16 unicode;
        int p1;
    } cases[] = {{0, 0}, {'a', 'a'}, {0x7F, 127}, {0xE9, -23}, {0xFF, -1}, {0x80, -128},
                 {0x141, 0x41}};
    for (const Case& c : cases) {
        EXPECT_EQ((Log{{0, MSG_KEY_DOWN, SDLK_a, 0}, {0, MSG_CHAR, c.p1, 0}}),
                  Run(KeyEvent(SDLK_a, c.unicode)))
            << c.unicode;
        EXPECT_EQ(0, screen.keyWidget);
    }
    // One update for each of the seven cases, although the recorder answers false to both
    // messages: a key press updates the display whatever the widget answers.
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
        // 5 is no slot of this three-widget screen. Planting it directly makes sure the -1 seen
        // afterwards was written by this event.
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
    // The old widget loses the focus before the new one gains it, and the press arrives last, so a
    // widget already has the focus when it sees MSG_MOUSE_DOWN.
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
    // Widget 0 has the focus from Start, so the press is sent without an UNFOCUS and FOCUS pair.
    EXPECT_EQ((Log{{0, MSG_MOUSE_DOWN, Pt(20, 20), 1}}), Run(ButtonEvent(true, 20, 20)));
    ExpectUpdates(1);
}

TEST_F(Screen, PressOutsideEveryWidgetSendsNothingButTheReleaseStillCounts)
{
    Start();
    // The left column of widget 1 is not on it.
    for (SDL_Event e :
         {ButtonEvent(true, 5, 50), ButtonEvent(true, 50, 20), ButtonEvent(true, 45, 20)}) {
        // The three points are below the widgets, on the edge column x = 50, and in the gap
        // between 39 and 50. The focus stays where it was each time.
        EXPECT_TRUE(Run(e).empty());
        EXPECT_EQ(0, screen.focus);
        EXPECT_EQ(-1, screen.hitWidget);
    }
    ExpectUpdates(0);
    // The release goes to the focused widget and counts if it is over it.
    EXPECT_EQ((Log{{0, MSG_MOUSE_UP, Pt(5, 50), 0}}), Run(ButtonEvent(false, 5, 50)));
    EXPECT_EQ(-1, screen.GetClicked());
    // No press on widget 0 came before this; having the focus and lying under the release is
    // enough for a click.
    EXPECT_EQ((Log{{0, MSG_MOUSE_UP, Pt(15, 15), 0}}), Run(ButtonEvent(false, 15, 15)));
    EXPECT_EQ(0, screen.GetClicked());
    ExpectUpdates(2);
}

TEST_F(Screen, PressOnAReleaseOnBIsNoClickAndAGetsBsPosition)
{
    Start();
    Run(ButtonEvent(true, 60, 20));
    // The release goes to widget 1, which the press focused, but (100, 25) lies over widget 2, so
    // the two do not match and no click results.
    EXPECT_EQ((Log{{1, MSG_MOUSE_UP, Pt(100, 25), 0}}), Run(ButtonEvent(false, 100, 25)));
    EXPECT_EQ(-1, screen.GetClicked());
    EXPECT_EQ(1, screen.focus);
}

TEST_F(Screen, ReleaseUpdatesTheDisplayOnlyWhenTheWidgetDrew)
{
    Start();
    // A false answer suppresses the update but not the click, which depends on position alone.
    w0.upResult = false;
    Run(ButtonEvent(false, 20, 20));
    EXPECT_EQ(0, screen.GetClicked());
    ExpectUpdates(0);
}

TEST_F(Screen, MotionSendsLeaveThenEnterThenMoveAndOneUpdate)
{
    Start();
    // MSG_MOUSE_MOVE goes to the focused widget wherever the pointer is, while ENTER and LEAVE go
    // to the widgets under it.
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
    // Widget 1 is under the pointer, but the move goes to focused widget 0. Its false answer means
    // nothing was redrawn, so no update follows.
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
    // Only the first message is compared; the move to the focused widget comes after it.
    EXPECT_EQ((Msg{1, MSG_MOUSE_ENTER, Pt(51, 20), 0}), Run(MotionEvent(51, 20)).front());
    // The right column and bottom row are on it: no leave there.
    EXPECT_EQ((Log{{0, MSG_MOUSE_MOVE, Pt(79, 29), 0}}), Run(MotionEvent(79, 29)));
}

TEST_F(Screen, ButtonEventsDoNotChangeTheHoveredWidget)
{
    Start();
    Run(MotionEvent(20, 20));
    // The press moves the focus to widget 1 while lastOver stays at 0, so hover and focus differ
    // until the next motion.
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
    // Widget 2 now covers x 55 to 84. At x = 60 both widgets match and slot 1 wins; at x = 82 only
    // widget 2 is left.
    w2.x = 55;  // now overlaps widget 1
    EXPECT_EQ(1, screen.GetMouseOverWidget(60, 20));
    // The hit test also stores its result in hitWidget, including the -1 for a miss.
    EXPECT_EQ(1, screen.hitWidget);
    EXPECT_EQ(2, screen.GetMouseOverWidget(82, 20));
    EXPECT_EQ(-1, screen.GetMouseOverWidget(0, 0));
    EXPECT_EQ(-1, screen.hitWidget);
}

// ---- Empty and null slots ---------------------------------------------------

std::vector<SDL_Event> EveryKindOfEvent()
{
    // Order matters: the release at (60, 20) follows a press there, the last one comes after a
    // press on no widget, and the motions cross all three widget positions.
    return {KeyEvent(SDLK_TAB), KeyEvent(SDLK_RETURN), KeyEvent(SDLK_a, 'a'),
            MotionEvent(20, 20), MotionEvent(60, 20), MotionEvent(100, 20, 1),
            ButtonEvent(true, 60, 20), ButtonEvent(false, 60, 20), ButtonEvent(true, 5, 5),
            ButtonEvent(false, 100, 20)};
}

TEST_F(Screen, NullSlotsAreSkippedByDrawingHitTestsAndFocus)
{
    // Slot numbers and recorder ids differ here: recorder 0 sits in slot 1 and recorder 2 in slot
    // 3. The log shows ids, while focus and hit tests give slots.
    CUIScreen s(5);
    s.widgets[1] = &w0;  // slot 0 stays empty
    s.widgets[3] = &w2;
    s.DrawScreen(target.get());
    EXPECT_EQ((Log{{0, MSG_DRAW, 0, 0}, {2, MSG_DRAW, 0, 0}, {0, MSG_FOCUS, 0, 0}}), log);
    // The first draw would focus slot 0, but that is empty, so the focus moves on to the first
    // filled slot.
    EXPECT_EQ(1, s.focus);

    log.clear();
    SDL_Event tab = KeyEvent(SDLK_TAB);
    s.ProcessDefaultEvent(&tab, target.get());
    EXPECT_EQ(3, s.focus);
    s.ProcessDefaultEvent(&tab, target.get());
    // From slot 3, Tab passes empty slot 4, wraps round and passes slot 0. Backwards from slot 1
    // the same empty slots are skipped to reach 3.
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
    // Two different cases: no slots at all, where even index 0 is out of range, and three slots
    // that are all null, where a search for a widget to focus must end without finding one.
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
    // Recorder 1 sits in slot 0, and TabMessages takes recorder ids, hence 1 and 1. The widget is
    // still told that it lost and regained the focus.
    EXPECT_EQ(TabMessages(1, 1), log);
}

} // namespace
