// The two integer bars: what their routing hands to the derived class, to
// Inc and Dec and to the arrow buttons, stepping and wrapping, bounds, and
// the button geometry. Both twins run through the same cases, described
// along and across the bar's axis.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// What reached the derived class: a SendChildMessage, an Inc or a Dec.
struct Call {
    char kind;  // 'C' SendChildMessage, 'I' Inc, 'D' Dec
    int msg, p1, p2;
};

struct Log {
    std::vector<Call> calls;
    bool childAnswer = false;  // what SendChildMessage answers
};

// A bar whose derived part only records what it is given.
template <class Bar>
class Recorder final : public Bar {
public:
    Recorder(Log* log, int x, int y, int w, int h, CUITheme* theme, int min, int max, int val)
        : Bar(x, y, w, h, theme, min, max, val), log_(log)
    {
    }
    Recorder(Log* log, int x, int y, int w, int h, CUITheme* theme, int min, int max, int val,
             int buttonSize)
        : Bar(x, y, w, h, theme, min, max, val, buttonSize), log_(log)
    {
    }
    bool SendChildMessage(int msg, int p1, int p2, SDL_Surface*) override
    {
        log_->calls.push_back(Call{'C', msg, p1, p2});
        return log_->childAnswer;
    }
    void Inc() override
    {
        log_->calls.push_back(Call{'I', 0, 0, 0});
        Bar::Inc();
    }
    void Dec() override
    {
        log_->calls.push_back(Call{'D', 0, 0, 0});
        Bar::Dec();
    }

private:
    Log* log_;
};

typedef Recorder<CUIGenericHorzIntBar> HorzRecorder;
typedef Recorder<CUIGenericVertIntBar> VertRecorder;

// A bar of either axis, kLen along its axis and kThick across, placed at
// (kX, kY) with square buttons, and positions given along and across it.
const int kX = 20, kY = 30, kLen = 100, kThick = 16;

class BarUnderTest {
public:
    BarUnderTest(bool vertical, CUITheme* theme, int min = 0, int max = 10, int val = 5)
        : vertical_(vertical)
    {
        if (vertical) {
            v_.reset(new VertRecorder(&log, kX, kY, kThick, kLen, theme, min, max, val));
            bar = v_.get();
        } else {
            h_.reset(new HorzRecorder(&log, kX, kY, kLen, kThick, theme, min, max, val));
            bar = h_.get();
        }
    }
    // The packed point `along` pixels from the bar's start and `across` from its side.
    int At(int along, int across) const
    {
        return vertical_ ? QEL_PackPoint(kX + across, kY + along)
                         : QEL_PackPoint(kX + along, kY + across);
    }
    int DecKey() const { return vertical_ ? SDLK_UP : SDLK_LEFT; }
    int IncKey() const { return vertical_ ? SDLK_DOWN : SDLK_RIGHT; }
    // An arrow key of the other axis: not the bar's.
    int CrossKey() const { return vertical_ ? SDLK_LEFT : SDLK_UP; }

    Log log;
    CUIGenericIntBar* bar = 0;

private:
    bool vertical_;
    std::unique_ptr<HorzRecorder> h_;
    std::unique_ptr<VertRecorder> v_;
};

class BothBars : public ::testing::TestWithParam<bool> {};

std::string AxisName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Vertical" : "Horizontal";
}

// ---- Routing ----------------------------------------------------------------

enum Where {
    kOnDec,       // inside the decrement button
    kOnInc,       // inside the increment button
    kIncFirst,    // the increment button's first column or row: not on it
    kDecLast,     // the decrement button's last column or row: still on it
    kBetween,     // between the buttons
    kOutside,     // past the end of the bar
    kBarEdge,     // the bar's own first column or row: not on the bar
    kDecKey,      // MSG_KEY_DOWN: the bar's decrement key
    kIncKey,      // MSG_KEY_DOWN: the bar's increment key
    kCrossKey,    // MSG_KEY_DOWN: an arrow key of the other axis
    kTab,         // MSG_KEY_DOWN: Tab
    kNowhere,     // p1 = 0
};

enum Answer { kTrue, kFalse, kChild };

// An expected call; `pass` means p1 and p2 are those the bar was sent, else 0.
struct Expect {
    char kind;
    int msg;
    bool pass;
};

struct Route {
    const char* name;
    int msg;
    Where where;
    std::vector<Expect> calls;
    Answer answer;
};

const Expect kUpdate = {'C', MSG_UPDATE, false};
const Expect kIncCall = {'I', 0, false};
const Expect kDecCall = {'D', 0, false};
Expect Child(int msg)
{
    return Expect{'C', msg, true};
}

const std::vector<Route>& Routes()
{
    static const std::vector<Route> routes = {
        {"DownOnDec", MSG_MOUSE_DOWN, kOnDec, {kDecCall, kUpdate}, kTrue},
        {"DownOnDecLast", MSG_MOUSE_DOWN, kDecLast, {kDecCall, kUpdate}, kTrue},
        {"DownOnInc", MSG_MOUSE_DOWN, kOnInc, {kIncCall, kUpdate}, kTrue},
        {"DownOnIncFirst", MSG_MOUSE_DOWN, kIncFirst, {Child(MSG_MOUSE_DOWN)}, kChild},
        {"DownBetween", MSG_MOUSE_DOWN, kBetween, {Child(MSG_MOUSE_DOWN)}, kChild},
        {"DownOutside", MSG_MOUSE_DOWN, kOutside, {Child(MSG_MOUSE_DOWN)}, kChild},
        {"UpOnDec", MSG_MOUSE_UP, kOnDec, {Child(MSG_MOUSE_UP)}, kTrue},
        {"UpOnInc", MSG_MOUSE_UP, kOnInc, {Child(MSG_MOUSE_UP)}, kTrue},
        {"UpOnIncFirst", MSG_MOUSE_UP, kIncFirst, {Child(MSG_MOUSE_UP)}, kChild},
        {"UpBetween", MSG_MOUSE_UP, kBetween, {Child(MSG_MOUSE_UP)}, kChild},
        {"UpOutside", MSG_MOUSE_UP, kOutside, {Child(MSG_MOUSE_UP)}, kChild},
        {"MoveOutside", MSG_MOUSE_MOVE, kOutside, {Child(MSG_MOUSE_MOVE)}, kChild},
        {"MoveOnBarEdge", MSG_MOUSE_MOVE, kBarEdge, {Child(MSG_MOUSE_MOVE)}, kChild},
        {"MoveOnDec", MSG_MOUSE_MOVE, kOnDec, {}, kTrue},
        {"MoveOnInc", MSG_MOUSE_MOVE, kOnInc, {}, kTrue},
        {"MoveBetween", MSG_MOUSE_MOVE, kBetween, {Child(MSG_MOUSE_MOVE)}, kTrue},
        {"MoveOnIncFirst", MSG_MOUSE_MOVE, kIncFirst, {Child(MSG_MOUSE_MOVE)}, kTrue},
        {"DecKey", MSG_KEY_DOWN, kDecKey, {kDecCall, kUpdate}, kTrue},
        {"IncKey", MSG_KEY_DOWN, kIncKey, {kIncCall, kUpdate}, kTrue},
        {"CrossKey", MSG_KEY_DOWN, kCrossKey, {Child(MSG_KEY_DOWN)}, kChild},
        {"TabKey", MSG_KEY_DOWN, kTab, {Child(MSG_KEY_DOWN)}, kChild},
        {"Draw", MSG_DRAW, kNowhere, {Expect{'C', MSG_DRAW, false}}, kTrue},
        {"UnfocusAfterClick", MSG_UNFOCUS, kBetween, {Child(MSG_UNFOCUS)}, kTrue},
        {"EnterOnDec", MSG_MOUSE_ENTER, kOnDec, {Child(MSG_MOUSE_ENTER)}, kTrue},
        {"EnterOnInc", MSG_MOUSE_ENTER, kOnInc, {Child(MSG_MOUSE_ENTER)}, kTrue},
        {"EnterBetween", MSG_MOUSE_ENTER, kBetween, {Child(MSG_MOUSE_ENTER)}, kTrue},
        {"Leave", MSG_MOUSE_LEAVE, kOutside, {Child(MSG_MOUSE_LEAVE)}, kTrue},
        {"Focus", MSG_FOCUS, kNowhere, {}, kTrue},
        {"Char", MSG_CHAR, kNowhere, {}, kFalse},
        {"UpdateIsNotTheBars", MSG_UPDATE, kNowhere, {}, kFalse},
        {"SetText", MSG_SET_TEXT, kNowhere, {}, kFalse},
    };
    return routes;
}

// Every row of the routing, with the derived class answering false and then
// true: the calls that reach it in order, their parameters, and the answer.
TEST_P(BothBars, RoutesEveryMessageAsTheTableSays)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 160, 160);
    CUITheme theme = TestTheme();
    for (const Route& r : Routes()) {
        for (bool childAnswer : {false, true}) {
            BarUnderTest t(GetParam(), &theme);
            t.bar->SendMessage(MSG_DRAW, 0, 0, s.get());
            t.log.calls.clear();
            t.log.childAnswer = childAnswer;
            int p1 = 0;
            switch (r.where) {
            case kOnDec: p1 = t.At(5, 5); break;
            case kOnInc: p1 = t.At(kLen - 5, 5); break;
            case kIncFirst: p1 = t.At(kLen - kThick, 5); break;
            case kDecLast: p1 = t.At(kThick - 1, 5); break;
            case kBetween: p1 = t.At(kLen / 2, 5); break;
            case kOutside: p1 = t.At(kLen + 20, 5); break;
            case kBarEdge: p1 = t.At(0, 5); break;
            case kDecKey: p1 = t.DecKey(); break;
            case kIncKey: p1 = t.IncKey(); break;
            case kCrossKey: p1 = t.CrossKey(); break;
            case kTab: p1 = SDLK_TAB; break;
            case kNowhere: p1 = 0; break;
            }
            const int p2 = r.msg == MSG_KEY_DOWN ? 0 : 1;
            SCOPED_TRACE(std::string(r.name) + (childAnswer ? ", child true" : ", child false"));

            bool got = t.bar->SendMessage(r.msg, p1, p2, s.get());

            bool want = r.answer == kTrue || (r.answer == kChild && childAnswer);
            EXPECT_EQ(want, got);
            ASSERT_EQ(r.calls.size(), t.log.calls.size());
            for (size_t i = 0; i < r.calls.size(); ++i) {
                const Call& c = t.log.calls[i];
                const Expect& e = r.calls[i];
                EXPECT_EQ(e.kind, c.kind) << "call " << i;
                if (e.kind != 'C')
                    continue;
                EXPECT_EQ(e.msg, c.msg) << "call " << i;
                EXPECT_EQ(e.pass ? p1 : 0, c.p1) << "call " << i;
                EXPECT_EQ(e.pass ? p2 : 0, c.p2) << "call " << i;
            }
        }
    }
}

// The arrow buttons show what the bar forwards: the button under the pointer
// gets the real button state, the other one the hovered look.
TEST_P(BothBars, ArrowButtonsFollowThePointer)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 160, 160);
    FillRaw(s.get(), 30, 60, 90);
    CUITheme theme = TestTheme();
    BarUnderTest t(GetParam(), &theme);
    CUIGenericIntBar* bar = t.bar;
    ASSERT_TRUE(bar->SendMessage(MSG_DRAW, 0, 0, s.get()));

    auto dec = [&] {
        return LookOf(s.get(), theme, bar->decButton->x, bar->decButton->y, bar->decButton->w);
    };
    auto inc = [&] {
        return LookOf(s.get(), theme, bar->incButton->x, bar->incButton->y, bar->incButton->w);
    };
    EXPECT_EQ(LOOK_RESTING, dec());
    EXPECT_EQ(LOOK_RESTING, inc());

    struct Step {
        const char* name;
        int msg, p1, p2, dec, inc;
    } steps[] = {
        {"move on dec, button held", MSG_MOUSE_MOVE, t.At(5, 5), 1, LOOK_PRESSED, LOOK_HOVERED},
        {"move on inc, no button", MSG_MOUSE_MOVE, t.At(kLen - 5, 5), 0, LOOK_HOVERED,
         LOOK_HOVERED},
        {"move on inc, button held", MSG_MOUSE_MOVE, t.At(kLen - 5, 5), 1, LOOK_HOVERED,
         LOOK_PRESSED},
        {"move between, button held", MSG_MOUSE_MOVE, t.At(50, 5), 1, LOOK_HOVERED,
         LOOK_HOVERED},
        {"leave", MSG_MOUSE_LEAVE, 0, 0, LOOK_RESTING, LOOK_RESTING},
        {"enter on inc, button held", MSG_MOUSE_ENTER, t.At(kLen - 5, 5), 1, LOOK_HOVERED,
         LOOK_PRESSED},
        {"release on inc", MSG_MOUSE_UP, t.At(kLen - 5, 5), 0, LOOK_HOVERED, LOOK_HOVERED},
        {"press on dec", MSG_MOUSE_DOWN, t.At(5, 5), 1, LOOK_PRESSED, LOOK_HOVERED},
        {"leave again", MSG_MOUSE_LEAVE, 0, 0, LOOK_RESTING, LOOK_RESTING},
        {"press on inc", MSG_MOUSE_DOWN, t.At(kLen - 5, 5), 1, LOOK_RESTING, LOOK_PRESSED},
        {"release off the bar", MSG_MOUSE_UP, t.At(kLen + 30, 5), 0, LOOK_RESTING,
         LOOK_PRESSED},
        {"move off the bar", MSG_MOUSE_MOVE, t.At(kLen + 30, 5), 0, LOOK_RESTING,
         LOOK_PRESSED},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        bar->SendMessage(st.msg, st.p1, st.p2, s.get());
        EXPECT_EQ(st.dec, dec());
        EXPECT_EQ(st.inc, inc());
    }
}

// MSG_DRAW draws both buttons with their arrows and nothing between them:
// that area is the derived class's. The focus frame leaves no trace.
TEST_P(BothBars, DrawPaintsOnlyTheButtons)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 160, 160);
    FillRaw(s.get(), 30, 60, 90);
    SurfacePtr before = CopySurface(s.get());
    CUITheme theme = TestTheme();
    BarUnderTest t(GetParam(), &theme);
    ASSERT_TRUE(t.bar->SendMessage(MSG_DRAW, 0, 0, s.get()));

    CUISignButton* d = t.bar->decButton;
    CUISignButton* i = t.bar->incButton;
    // Everything outside the two buttons is as it was.
    SurfacePtr masked = CopySurface(s.get());
    for (CUISignButton* b : {d, i})
        for (int py = b->y; py < b->y + b->h; ++py)
            for (int px = b->x; px < b->x + b->w; ++px)
                RawSetPixel(masked.get(), px, py, RawPixel(before.get(), px, py));
    EXPECT_EQ(0, CountDiffs(masked.get(), before.get()));
    // Each button has its arrow in hiliteFirst at its centre.
    const RGB arrow = Stored(s.get(), 250, 250, 250);
    EXPECT_EQ(arrow, RawRGB(s.get(), d->x + d->w / 2, d->y + d->h / 2));
    EXPECT_EQ(arrow, RawRGB(s.get(), i->x + i->w / 2, i->y + i->h / 2));

    // The focus frame comes and goes without leaving a trace.
    SurfacePtr drawn = CopySurface(s.get());
    EXPECT_TRUE(t.bar->SendMessage(MSG_FOCUS, 0, 0, s.get()));
    EXPECT_TRUE(t.bar->focused);
    EXPECT_NE(0, CountDiffs(s.get(), drawn.get()));
    EXPECT_TRUE(t.bar->SendMessage(MSG_UNFOCUS, 0, 0, s.get()));
    EXPECT_FALSE(t.bar->focused);
    EXPECT_EQ(0, CountDiffs(s.get(), drawn.get()));
}

// ---- Values -----------------------------------------------------------------

// One press on an arrow, or one arrow key, steps once; at a bound the step
// wraps only with `wrap`, and the derived class still gets MSG_UPDATE.
TEST_P(BothBars, StepsAndWrapsAtTheBounds)
{
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 160, 160);
    CUITheme theme = TestTheme();
    struct Case {
        int start;
        bool wrap;
        bool inc;     // increment (else decrement)
        bool key;     // by key (else by a press on the arrow)
        int want;
    } cases[] = {
        {10, false, true, false, 10}, {10, true, true, false, 0},  {10, false, true, true, 10},
        {10, true, true, true, 0},    {0, false, false, false, 0}, {0, true, false, false, 10},
        {0, false, false, true, 0},   {0, true, false, true, 10},  {4, false, true, false, 5},
        {4, true, false, true, 3},    {9, true, true, true, 10},   {1, true, false, false, 0},
    };
    for (const Case& c : cases) {
        BarUnderTest t(GetParam(), &theme, 0, 10, c.start);
        t.bar->wrap = c.wrap;
        t.bar->SendMessage(MSG_DRAW, 0, 0, s.get());
        t.log.calls.clear();
        int p1 = c.key ? (c.inc ? t.IncKey() : t.DecKey()) : (c.inc ? t.At(kLen - 5, 5) : t.At(5, 5));
        int msg = c.key ? MSG_KEY_DOWN : MSG_MOUSE_DOWN;
        SCOPED_TRACE(testing::Message() << "start " << c.start << " wrap " << c.wrap << " inc "
                                        << c.inc << " key " << c.key);
        EXPECT_TRUE(t.bar->SendMessage(msg, p1, 0, s.get()));
        EXPECT_EQ(c.want, t.bar->GetVal());
        ASSERT_EQ(2u, t.log.calls.size());
        EXPECT_EQ(MSG_UPDATE, t.log.calls[1].msg);
        // The release steps nothing more.
        if (!c.key)
            t.bar->SendMessage(MSG_MOUSE_UP, p1, 0, s.get());
        EXPECT_EQ(c.want, t.bar->GetVal());
    }
}

TEST_P(BothBars, SettersKeepTheValueWithinTheBounds)
{
    CUITheme theme = TestTheme();
    BarUnderTest t(GetParam(), &theme, 0, 10, 3);
    CUIGenericIntBar* b = t.bar;
    EXPECT_EQ(3, b->GetVal());
    EXPECT_FALSE(b->wrap);
    b->SetVal(11);
    EXPECT_EQ(3, b->GetVal());
    b->SetVal(-1);
    EXPECT_EQ(3, b->GetVal());
    b->SetVal(10);
    EXPECT_EQ(10, b->GetVal());
    b->SetVal(0);
    EXPECT_EQ(0, b->GetVal());

    b->ResetInterval(5, 20);
    EXPECT_EQ(5, b->minVal);
    EXPECT_EQ(20, b->maxVal);
    EXPECT_EQ(5, b->GetVal());
    b->SetVal(17);
    b->ResetInterval(20, 5);  // bounds stored, value left alone
    EXPECT_EQ(20, b->minVal);
    EXPECT_EQ(5, b->maxVal);
    EXPECT_EQ(17, b->GetVal());
    EXPECT_TRUE(t.log.calls.empty());  // setters neither step nor redraw
}

// A refused initial value leaves the minimum rather than an undefined value.
TEST_P(BothBars, RefusedInitialValueLeavesTheMinimum)
{
    CUITheme theme = TestTheme();
    for (int v : {-5, 11, 1000}) {
        BarUnderTest t(GetParam(), &theme, 0, 10, v);
        EXPECT_EQ(0, t.bar->GetVal()) << v;
    }
    BarUnderTest t(GetParam(), &theme, 0, 10, 10);
    EXPECT_EQ(10, t.bar->GetVal());
}

INSTANTIATE_TEST_SUITE_P(Axis, BothBars, ::testing::Values(false, true), AxisName);

// ---- Geometry ---------------------------------------------------------------

struct Rect {
    int x, y, w, h;
};

void ExpectRect(const Rect& want, CUIObject* o)
{
    EXPECT_EQ(want.x, o->x);
    EXPECT_EQ(want.y, o->y);
    EXPECT_EQ(want.w, o->w);
    EXPECT_EQ(want.h, o->h);
}

TEST(IntBarGeometry, ButtonsSitAtBothEnds)
{
    CUITheme theme = TestTheme();
    Log log;
    {
        // Without a size: square buttons, h wide.
        HorzRecorder b(&log, 7, 9, 100, 16, &theme, 0, 10, 0);
        EXPECT_EQ(16, b.buttonSize);
        ExpectRect(Rect{7, 9, 16, 16}, b.decButton);
        ExpectRect(Rect{7 + 84, 9, 16, 16}, b.incButton);
        EXPECT_EQ(SIGN_LEFT, b.decButton->sign);
        EXPECT_EQ(SIGN_RIGHT, b.incButton->sign);
        EXPECT_EQ(&theme, b.decButton->theme);
        EXPECT_EQ(&theme, b.incButton->theme);
        EXPECT_FALSE(b.vertical);
    }
    {
        HorzRecorder b(&log, 7, 9, 100, 16, &theme, 0, 10, 0, 12);
        EXPECT_EQ(12, b.buttonSize);
        ExpectRect(Rect{7, 9, 12, 16}, b.decButton);
        ExpectRect(Rect{7 + 88, 9, 12, 16}, b.incButton);
    }
    {
        // Without a size: square buttons, w tall.
        VertRecorder b(&log, 7, 9, 14, 120, &theme, 0, 10, 0);
        EXPECT_EQ(14, b.buttonSize);
        ExpectRect(Rect{7, 9, 14, 14}, b.decButton);
        ExpectRect(Rect{7, 9 + 106, 14, 14}, b.incButton);
        EXPECT_EQ(SIGN_UP, b.decButton->sign);
        EXPECT_EQ(SIGN_DOWN, b.incButton->sign);
        EXPECT_TRUE(b.vertical);
        EXPECT_EQ(10, b.GetInterval());
    }
    {
        VertRecorder b(&log, 7, 9, 14, 120, &theme, -3, 40, 0, 20);
        EXPECT_EQ(20, b.buttonSize);
        ExpectRect(Rect{7, 9, 14, 20}, b.decButton);
        ExpectRect(Rect{7, 9 + 100, 14, 20}, b.incButton);
        EXPECT_EQ(43, b.GetInterval());
    }
    EXPECT_TRUE(log.calls.empty());  // construction calls nothing virtual
}

} // namespace
