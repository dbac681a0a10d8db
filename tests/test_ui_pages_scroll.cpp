// The scroll area: a column of ten widgets (check boxes, value bars whose
// arrows it moves along, text edits) in a view that holds four, between a
// button above and one below, driven by pushed events (Tab, Shift+Tab, the
// arrows with directional focus, the gamepad, the area's own keys, the wheel
// and the bar) against a model of the steps, the focus and what is shown.
// After every event: the model's offset and focus, every widget at its place
// in the column and shown exactly when whole in view, the partial updates'
// shadow equal to the display, and (for keys) the display equal to a screen
// drawn afresh in the same state. Inside a tab page too.
#include <qel/ui.h>

#include "qeltest_modal.h"
#include "qeltest_updates.h"
#include "qeltest_widgets.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// The area (10, 30, 200, 100) with a 12-pixel bar; its slots 1 (back),
// 2 .. 11 (the widgets) and 12 (the area); the button above in slot 0 and
// the one below in slot 13. Widget i lies at column top 4 + 24 i, 20 high.
const int kAX = 10, kAY = 30, kAW = 200, kAH = 100, kBar = 12;
const int kItems = 10, kFirst = 1, kAreaSlot = kFirst + kItems + 1, kBelow = kAreaSlot + 1;
const int kSlots = kBelow + 1;
int Top(int i)
{
    return 4 + 24 * i;
}
int ItemSlot(int i)
{
    return kFirst + 1 + i;
}

// The form on a surface of its own, placed from a tab page's slot 0 on when
// `tabbed` (the tab row in slot 0, everything else one slot further, and a
// second page of one button).
struct Form {
    Form(Fmt f, bool tabbed = false)
        : st(f, 240, 180), shift(tabbed ? 1 : 0), screen(kSlots + (tabbed ? 2 : 0)),
          area(kAX, kAY, kAW, kAH, &st.theme, &screen, kFirst + shift, kItems + 2, kBar),
          above(10, 4 + (tabbed ? 14 : 0), 80, 20, &st.theme, &st.coded.sprite, "above", true),
          below(10, 140, 80, 20, &st.theme, &st.coded.sprite, "below", true),
          other(100, 60, 80, 20, &st.theme, &st.coded.sprite, "other", true)
    {
        FillPattern(st.s());
        QEL_Sprite* font = &st.coded.sprite;
        for (int i = 0; i < kItems; ++i) {
            const int y = kAY + Top(i);
            if (i % 3 == 0) {
                checks.emplace_back(new CUICheckBox(14, y, 120, 20, &st.theme, font, "check"));
                EXPECT_EQ(ItemSlot(i) + shift, area.Add(checks.back().get()));
            } else if (i % 3 == 1) {
                bars.emplace_back(new CUIHorzValueBar(14, y, 150, 20, &st.theme, 0, 10, 5));
                EXPECT_EQ(ItemSlot(i) + shift, area.Add(bars.back().get()));
            } else {
                edits.emplace_back(new CUITextEdit(14, y, 150, 20, &st.theme, font, "text", false));
                EXPECT_EQ(ItemSlot(i) + shift, area.Add(edits.back().get()));
            }
            items.push_back(area.slots[i].widget);
        }
        EXPECT_EQ(-1, area.Add(checks.front().get()));  // the range is full
        screen.widgets[0 + shift] = &above;
        screen.widgets[kBelow + shift] = &below;
        if (tabbed) {
            tabs.reset(new CUITabPages(10, 4, 200, 12, &st.theme, font, &screen, 2, 16, 220, 160));
            screen.widgets[0] = tabs.get();
            screen.widgets[kSlots + 1] = &other;
            EXPECT_EQ(0, tabs->AddPage("form", 1, kSlots));
            EXPECT_EQ(1, tabs->AddPage("other", kSlots + 1, 1));
        }
    }
    SDL_Surface* s() { return st.s(); }

    WidgetStage st;
    int shift;
    CUIScreen screen;
    CUIScrollArea area;
    CUINormalButton above, below, other;
    std::unique_ptr<CUITabPages> tabs;
    std::vector<std::unique_ptr<CUICheckBox>> checks;
    std::vector<std::unique_ptr<CUIHorzValueBar>> bars;
    std::vector<std::unique_ptr<CUITextEdit>> edits;
    std::vector<CUIObject*> items;
};

// What the area must do, worked out from the widgets' places alone.
struct Model {
    int offset = 0;
    int focus = 0;  // slot, without the tab row's shift

    static bool Whole(int i, int off) { return Top(i) - off >= 0 && Top(i) - off + 20 <= kAH; }
    // Steps: every top brought to the first one's (4); the last is the first
    // step from which the lowest widget is whole.
    static int Step(int off) { return off / 24; }
    static int LastStep()
    {
        int k = 0;
        while (Top(kItems - 1) + 20 - 24 * k > kAH)
            ++k;
        return k;
    }
    void ToStep(int k) { offset = 24 * (k < 0 ? 0 : k > LastStep() ? LastStep() : k); }
    // The least scroll that shows widget i whole.
    void Show(int i)
    {
        if (Top(i) < offset)
            offset = Top(i) - 4;
        while (!Whole(i, offset))
            offset += 24;
    }
    void FocusSlot(int slot)
    {
        focus = slot;
        if (slot >= ItemSlot(0) && slot <= ItemSlot(kItems - 1))
            Show(slot - ItemSlot(0));
    }
    // Tab order: the slots that take the focus, wrapping round.
    void TabBy(int step, bool areaFocusable)
    {
        int s = focus;
        do
            s = (s + step + kSlots) % kSlots;
        while (s == kFirst || (s == kAreaSlot && !areaFocusable));
        FocusSlot(s);
    }
    // Down and Up along the column, from the button above to the one below.
    void Arrow(int by)
    {
        static const int order[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, kBelow};
        int at = 0;
        while (order[at] != focus)
            ++at;
        at += by;
        if (at >= 0 && at < (int)(sizeof order / sizeof order[0]))
            FocusSlot(order[at]);
    }
};

// Hands one event to the screen through SDL's queue.
void Feed(Form& form, SDL_Event e)
{
    ASSERT_EQ(0, SDL_PushEvent(&e));
    SDL_Event got;
    ASSERT_EQ(1, SDL_PollEvent(&got));
    form.screen.ProcessDefaultEvent(&got, form.s());
}

// The form drawn afresh at the model's step and focus.
SurfacePtr Fresh(Fmt f, const Model& m, bool areaFocusable)
{
    Form ref(f);
    ref.area.takesFocus = areaFocusable;
    ref.area.ScrollTo(Model::Step(m.offset), 0);
    ref.screen.firstDraw = false;
    ref.screen.focus = m.focus;
    ref.screen.DrawScreen(ref.s());
    return CopySurface(ref.s());
}

class ScrollArea : public ::testing::TestWithParam<Fmt> {
protected:
    void SetUp() override
    {
        form.reset(new Form(GetParam()));
        shadow = CopySurface(form->s());
        RecordUpdates(form->s(), shadow.get());
        form->screen.partialUpdates = true;
        form->screen.DrawScreen(form->s());
        SDL_UpdateRect(form->s(), 0, 0, 0, 0);
    }
    void TearDown() override { RecordUpdates(0); }

    // The state after an event against the model.
    void Check(const std::string& what, bool againstFresh)
    {
        Form& f = *form;
        EXPECT_EQ(model.offset, f.area.offset) << what;
        EXPECT_EQ(model.focus, f.screen.focus) << what;
        for (int i = 0; i < kItems; ++i) {
            const CUIObject* o = f.items[i];
            EXPECT_EQ(kAY + Top(i) - model.offset, o->y) << what << ": widget " << i;
            EXPECT_EQ(Model::Whole(i, model.offset), o->visible) << what << ": widget " << i;
            EXPECT_EQ(o->visible, f.area.slots[i].inView) << what << ": widget " << i;
        }
        // The value bars' arrows go with them.
        for (auto& b : f.bars)
            EXPECT_EQ(b->y, b->decButton->y) << what;
        EXPECT_EQ(0, CountDiffs(shadow.get(), f.s())) << what << ": the update left pixels out";
        if (againstFresh) {
            SurfacePtr ref = Fresh(GetParam(), model, f.area.takesFocus);
            const SDL_Rect d = DiffBounds(ref.get(), f.s());
            EXPECT_EQ(0, CountDiffs(ref.get(), f.s()))
                << what << ": differs from a fresh draw in " << d.x << "," << d.y << " " << d.w
                << "x" << d.h;
        }
    }

    std::unique_ptr<Form> form;
    SurfacePtr shadow;
    Model model;
};

TEST_P(ScrollArea, TabAndShiftTabScrollTheFocusIntoView)
{
    Check("first draw", true);
    // Twice round the table forwards, then back past the top.
    for (int k = 0; k < 2 * kSlots; ++k) {
        Feed(*form, KeyEvent(SDLK_TAB, '\t'));
        model.TabBy(1, true);
        Check("Tab " + std::to_string(k), true);
    }
    Feed(*form, JoyButtonEvent(3));  // the gamepad is off: nothing happens
    Check("gamepad off", true);
    form->screen.gamepad.enabled = true;
    for (int k = 0; k < kSlots + 3; ++k) {
        Feed(*form, JoyButtonEvent(3));  // the gamepad's Shift+Tab
        model.TabBy(-1, true);
        Check("Shift+Tab " + std::to_string(k), true);
    }
}

TEST_P(ScrollArea, ArrowsAndTheHatMoveAlongTheColumn)
{
    form->screen.directionalFocus = true;
    form->screen.gamepad.enabled = true;
    form->area.takesFocus = false;
    // Down to the button below, then Up back to the one above; the hat
    // does the same half of the time.
    for (int round = 0; round < 2; ++round) {
        for (int by : {1, -1}) {
            for (int k = 0; k < 12; ++k) {
                if (round == 0) {
                    Feed(*form, KeyEvent(by > 0 ? SDLK_DOWN : SDLK_UP));
                } else {
                    Feed(*form, HatEvent(by > 0 ? SDL_HAT_DOWN : SDL_HAT_UP));
                    Feed(*form, HatEvent(SDL_HAT_CENTERED));
                }
                if (!(by > 0 && model.focus == kBelow))
                    model.Arrow(by);
                Check("arrow " + std::to_string(by) + " " + std::to_string(k), true);
            }
        }
    }
}

TEST_P(ScrollArea, TheAreasKeysScrollWithoutMovingTheFocus)
{
    for (int k = 0; k < 11; ++k)  // Tab to the area: past the button and the widgets
        Feed(*form, KeyEvent(SDLK_TAB, '\t'));
    model.focus = kAreaSlot;
    model.offset = 24 * Model::LastStep();  // the last widget was shown on the way
    Check("on the area", true);
    struct Press {
        SDLKey key;
        int step;  // the model's step after it
    };
    const int last = Model::LastStep();
    const Press presses[] = {
        {SDLK_HOME, 0},    {SDLK_UP, 0},          {SDLK_DOWN, 1},       {SDLK_DOWN, 2},
        {SDLK_END, last},  {SDLK_DOWN, last},     {SDLK_PAGEUP, last - 4}, {SDLK_PAGEUP, 0},
        {SDLK_PAGEDOWN, 4}, {SDLK_PAGEDOWN, last}, {SDLK_UP, last - 1},
    };
    for (const Press& p : presses) {
        Feed(*form, KeyEvent(p.key));
        model.ToStep(p.step);
        Check("key " + std::to_string((int)p.key), true);
    }
    // Shift+Tab goes back to the last widget, in view already; once more
    // scrolls one step up to show the one before it.
    Feed(*form, KeyEvent(SDLK_TAB, '\t'));  // the button below
    Feed(*form, KeyEvent(SDLK_HOME));       // the button does not use it
    model.TabBy(1, true);
    Check("below", true);
}

TEST_P(ScrollArea, TheWheelAndTheBarScrollAndTheFocusComesBack)
{
    Form& f = *form;
    const int barX = kAX + kAW - kBar / 2;
    const int viewX = kAX + 150, viewY = kAY + 50;  // right of every widget: a gap
    // Tab to the first value bar, then wheel down over a widget (which does
    // not use the wheel) and over the gap: the focus stays on the bar, which
    // leaves the view.
    Feed(f, KeyEvent(SDLK_TAB, '\t'));
    Feed(f, KeyEvent(SDLK_TAB, '\t'));
    model.FocusSlot(ItemSlot(1));
    Check("first value bar", true);
    for (int k = 0; k < 3; ++k) {
        Feed(f, ButtonEvent(true, k == 1 ? 60 : viewX, viewY, SDL_BUTTON_WHEELDOWN));
        model.ToStep(Model::Step(model.offset) + 1);
        Check("wheel down " + std::to_string(k), false);
    }
    EXPECT_FALSE(f.items[1]->visible);
    EXPECT_FALSE(f.items[1]->focused);
    // The next key to the focused widget scrolls it back, then goes to it.
    Feed(f, KeyEvent(SDLK_RIGHT));
    model.FocusSlot(ItemSlot(1));
    Check("Right", false);
    EXPECT_EQ(6, f.bars[0]->GetVal());
    EXPECT_TRUE(f.items[1]->focused);
    // Shown at the view's top: a step up, then none at the top; far down
    // is never past the last step.
    for (int k = 0; k < 2; ++k) {
        Feed(f, ButtonEvent(true, viewX, viewY, SDL_BUTTON_WHEELUP));
        model.ToStep(Model::Step(model.offset) - 1);
        Check("wheel up " + std::to_string(k), false);
    }
    for (int k = 0; k < 10; ++k)
        Feed(f, ButtonEvent(true, viewX, viewY, SDL_BUTTON_WHEELDOWN));
    model.ToStep(Model::LastStep());
    Check("wheel to the end", false);
    // The bar's up arrow: the press focuses the area, each press a step.
    Feed(f, MotionEvent(barX, kAY + 3));
    for (int k = 0; k < 2; ++k) {
        Feed(f, ButtonEvent(true, barX, kAY + 3));
        Feed(f, ButtonEvent(false, barX, kAY + 3));
        model.focus = kAreaSlot;
        model.ToStep(Model::Step(model.offset) - 1);
        Check("bar's up arrow " + std::to_string(k), false);
    }
    // A press in the track below the thumb: a page down.
    Feed(f, MotionEvent(barX, kAY + kAH - 14));
    Feed(f, ButtonEvent(true, barX, kAY + kAH - 14));
    Feed(f, ButtonEvent(false, barX, kAY + kAH - 14));
    EXPECT_GT(f.area.GetStep(), Model::LastStep() - 2);
    model.offset = f.area.offset;
    Check("bar's track", false);
    // Off the bar and the widgets, the pointer leaves everything resting: a
    // fresh draw looks the same.
    Feed(f, MotionEvent(230, 170));
    Check("pointer away", true);
}

TEST_P(ScrollArea, InsideATabPage)
{
    RecordUpdates(0);
    form.reset(new Form(GetParam(), true));
    Form& f = *form;
    shadow = CopySurface(f.s());
    RecordUpdates(f.s(), shadow.get());
    f.screen.partialUpdates = true;
    f.screen.DrawScreen(f.s());
    SDL_UpdateRect(f.s(), 0, 0, 0, 0);
    // Scroll to the last widget by Tab (the tab row, the button, ten widgets).
    for (int k = 0; k < 11; ++k)
        Feed(f, KeyEvent(SDLK_TAB, '\t'));
    EXPECT_EQ(ItemSlot(kItems - 1) + 1, f.screen.focus);
    EXPECT_EQ(24 * Model::LastStep(), f.area.offset);
    EXPECT_EQ(0, CountDiffs(shadow.get(), f.s()));
    // The other page: no widget of the area shows, takes the pointer or the
    // focus, and the page looks as the other page drawn afresh.
    f.tabs->SetPage(1, f.s());
    SDL_UpdateRect(f.s(), 0, 0, 0, 0);
    for (int i = 0; i < kItems; ++i)
        EXPECT_FALSE(f.area.slots[i].visible) << i;
    for (int k = 0; k < 2 * kSlots; ++k) {
        Feed(f, KeyEvent(SDLK_TAB, '\t'));
        EXPECT_TRUE(f.screen.focus == 0 || f.screen.focus == kSlots + 1) << f.screen.focus;
    }
    Feed(f, ButtonEvent(true, kAX + 60, kAY + 50, SDL_BUTTON_WHEELUP));
    EXPECT_EQ(24 * Model::LastStep(), f.area.offset);
    Form other(GetParam(), true);
    other.tabs->SetPage(1, 0);
    other.screen.firstDraw = false;
    other.screen.focus = f.screen.focus;
    other.screen.DrawScreen(other.s());
    EXPECT_EQ(0, CountDiffs(other.s(), f.s()));
    EXPECT_EQ(0, CountDiffs(shadow.get(), f.s()));
    // Back to the form: as it was left, the focus on the tab row.
    f.screen.focus = 0;
    f.tabs->SetPage(0, f.s());
    SDL_UpdateRect(f.s(), 0, 0, 0, 0);
    for (int i = 0; i < kItems; ++i)
        EXPECT_EQ(Model::Whole(i, f.area.offset), f.items[i]->visible) << i;
    // As the scrolled form drawn afresh with the focus on the tab row.
    Form ref(GetParam(), true);
    ref.area.ScrollTo(Model::LastStep(), 0);
    ref.screen.firstDraw = false;
    ref.screen.focus = 0;
    ref.screen.DrawScreen(ref.s());
    EXPECT_EQ(0, CountDiffs(ref.s(), f.s()));
    EXPECT_EQ(0, CountDiffs(shadow.get(), f.s()));
}

// A change to a widget inside the area is reported as its stand-in's slot,
// a Return in a text field there as submitted; a value the program set is
// shown again by ShowValue of that slot while the widget is in view (to the
// pixels of a form drawn whole with it), and not at all while it is not.
TEST_P(ScrollArea, ChangesInsideAreReportedAndShownThroughTheStandIns)
{
    Form& f = *form;
    Feed(f, KeyEvent(SDLK_TAB, 0));  // from the button above to the check box
    ASSERT_EQ(ItemSlot(0), f.screen.focus);
    Feed(f, KeyEvent(SDLK_RETURN, 0));  // the check box flips
    EXPECT_EQ(ItemSlot(0), f.screen.GetChanged());
    Feed(f, KeyEvent(SDLK_TAB, 0));  // to the value bar: no change
    EXPECT_EQ(-1, f.screen.GetChanged());
    Feed(f, KeyEvent(SDLK_RIGHT, 0));
    EXPECT_EQ(ItemSlot(1), f.screen.GetChanged());
    Feed(f, KeyEvent(SDLK_TAB, 0));
    Feed(f, KeyEvent(SDLK_RETURN, 0));
    EXPECT_EQ(ItemSlot(2), f.screen.GetSubmitted());
    Feed(f, KeyEvent(SDLK_b, 'b'));
    EXPECT_EQ(ItemSlot(2), f.screen.GetChanged());
    model.focus = ItemSlot(2);
    Check("after the changes", false);

    // Shown again in view: as a form drawn whole with the same values.
    f.checks[0]->checked = false;
    f.bars[0]->SetVal(9);
    EXPECT_TRUE(f.screen.ShowValue(ItemSlot(0), f.s()));
    EXPECT_TRUE(f.screen.ShowValue(ItemSlot(1), f.s()));
    Form ref(GetParam());
    ref.bars[0]->SetVal(9);
    ref.screen.firstDraw = false;
    ref.screen.focus = ItemSlot(2);
    ref.screen.DrawScreen(ref.s());
    // All but the text edit typed in, with its focus frame.
    EXPECT_EQ(0, CountDiffs(ref.s(), f.s(), 0, kAY + Top(2) - 1, 240, 22));
    EXPECT_EQ(0, CountDiffs(shadow.get(), f.s()));

    // Out of view: nothing drawn; scrolled back, the value shows.
    f.area.ScrollTo(Model::LastStep(), f.s());
    SurfacePtr before = CopySurface(f.s());
    f.checks[0]->checked = true;
    EXPECT_FALSE(f.screen.ShowValue(ItemSlot(0), f.s()));
    EXPECT_EQ(0, CountDiffs(before.get(), f.s()));
    f.area.ScrollTo(0, f.s());
    const RGB tick = Of(f.st.theme.hiliteFirst);
    EXPECT_LT(0, CountColour(f.s(), 14, kAY + Top(0), 20, 20, tick));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScrollArea, ::testing::ValuesIn(MainFormats()), FormatName);

// Widgets of the library moved with their parts.
TEST(MoveWidget, PartsGoAlong)
{
    WidgetStage st(Fmt::XRGB32, 10, 10);
    CUIHorzValueBar bar(10, 20, 100, 16, &st.theme, 0, 9, 3);
    CUIStringList list(10, 20, 100, 50, &st.theme, 5, 10, 12);
    CUITextBox box(10, 20, 100, 50, &st.theme, &st.white.sprite, "text", false);
    CUIFileChooser chooser(10, 20, 100, 16, &st.theme, &st.white.sprite, false);
    QEL_MoveWidget(&bar, 3, -7);
    QEL_MoveWidget(&list, 3, -7);
    QEL_MoveWidget(&box, 3, -7);
    QEL_MoveWidget(&chooser, 3, -7);
    for (CUIObject* o : std::vector<CUIObject*>{&bar, bar.decButton, &list, list.scrollBar, &box,
                                               &chooser, chooser.nameWidget})
        EXPECT_EQ(13, o->y);
    EXPECT_EQ(13, bar.x);
    EXPECT_EQ(110 - 16 + 3, bar.incButton->x);
    EXPECT_EQ(13, bar.incButton->y);
    EXPECT_EQ(13, list.scrollBar->x);
    ASSERT_TRUE(box.scrollBar != 0);
    EXPECT_EQ(13, box.scrollBar->y);
}

// QEL_PlaceWidget to the same size elsewhere puts every part where
// QEL_MoveWidget by the same distance does, far moves too.
TEST(MoveWidget, PlacingElsewhereMovesThePartsAsMoving)
{
    WidgetStage st(Fmt::XRGB32, 10, 10);
    QEL_Sprite* f = &st.white.sprite;
    struct Pair {
        CUIHorzValueBar bar;
        CUIStringList list;
        CUITextBox box;
        CUIFileChooser chooser;
        CUIDropDownList drop;
        Pair(WidgetStage& st, QEL_Sprite* f)
            : bar(10, 20, 100, 16, &st.theme, 0, 9, 3), list(10, 20, 100, 50, &st.theme, 5, 10, 12),
              box(10, 20, 100, 50, &st.theme, f, "text", false),
              chooser(10, 20, 100, 16, &st.theme, f, false), drop(10, 20, 80, 14, &st.theme, f, 0)
        {
        }
        std::vector<CUIObject*> Parts()
        {
            return {&bar,    bar.decButton,     bar.incButton,    &list, list.scrollBar,
                    &box,    box.scrollBar,     &chooser,         chooser.decButton,
                    chooser.incButton, chooser.nameWidget, &drop};
        }
    };
    const int moves[][2] = {{3, -7}, {-500, 40000}, {INT_MAX - 10, INT_MIN + 20}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m[0]);
        Pair moved(st, f), placed(st, f);
        QEL_MoveWidget(&moved.bar, m[0], m[1]);
        QEL_MoveWidget(&moved.list, m[0], m[1]);
        QEL_MoveWidget(&moved.box, m[0], m[1]);
        QEL_MoveWidget(&moved.chooser, m[0], m[1]);
        QEL_MoveWidget(&moved.drop, m[0], m[1]);
        QEL_PlaceWidget(&placed.bar, 10 + m[0], 20 + m[1], 100, 16);
        QEL_PlaceWidget(&placed.list, 10 + m[0], 20 + m[1], 100, 50);
        QEL_PlaceWidget(&placed.box, 10 + m[0], 20 + m[1], 100, 50);
        QEL_PlaceWidget(&placed.chooser, 10 + m[0], 20 + m[1], 100, 16);
        QEL_PlaceWidget(&placed.drop, 10 + m[0], 20 + m[1], 80, 14);
        const std::vector<CUIObject*> a = moved.Parts(), b = placed.Parts();
        for (size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(a[i] && b[i]);
            EXPECT_EQ(a[i]->x, b[i]->x);
            EXPECT_EQ(a[i]->y, b[i]->y);
            EXPECT_EQ(a[i]->w, b[i]->w);
            EXPECT_EQ(a[i]->h, b[i]->h);
        }
    }
}

} // namespace
