// What changed: every widget kind on a screen fed with pushed events reports
// a change by the event that made it, once, and never one the program made
// between events; Return in a text field is a submission. ShowValue redraws
// a widget whose value the program set, with partial updates on and off,
// to the pixels of a screen drawn whole with that value, and does nothing
// for hidden widgets. Hidden tabbed pages draw nothing on any message.
#include <qel/ui.h>

#include "qeltest_updates.h"
#include "qeltest_widgets.h"

#include <functional>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// Every widget with a value, each in a screen of its own.
struct Widgets {
    explicit Widgets(WidgetStage* s)
        : st(s), f(&st->white.sprite), t(&st->theme), pictures(s->s()),
          check(10, 10, 80, 12, t, f, "check"), onOff(10, 10, 80, 20, t, f, "on"),
          radio(10, 10, 80, 36, t, f, kOptions, 3, true), frames(10, 10, 30, 30, t, 0, false),
          bar(10, 10, 100, 16, t, 0, 3, 0), scroll(10, 10, 16, 100, t, 0, 20, 0, 5, 12),
          chooser(10, 10, 120, 16, t, f, false), edit(10, 10, 100, 14, t, f, "", false),
          readOnly(10, 10, 100, 14, t, f, "fixed", true), box(10, 10, 100, 60, t, f, "", false),
          list(10, 10, 100, 60, t, 6, 10, 12), drop(10, 10, 100, 14, t, f, &items),
          tabsScreen(3), tabs(10, 10, 120, 14, t, f, &tabsScreen, 10, 26, 120, 60),
          one(20, 40, 40, 12, t, f, "one", true), two(20, 40, 40, 12, t, f, "two", true)
    {
        pictures.Add(8, 8, kRed);
        pictures.Add(8, 8, kGreen);
        frames.sprite = &pictures.sprite;
        chooser.ResetInterval(0, 2);
        for (char* n : names)
            items.AddElement(n);
        list.SetFont(f);
        list.SetStringList(&items);
        tabs.AddPage("a", 1, 1);
        tabs.AddPage("b", 2, 1);
    }
    // Puts a widget in slot i of s as the case asks: through Put, or by
    // hand (widgets[i] = widget) as older programs do.
    template <class W>
    void In(CUIScreen& s, int i, W* widget)
    {
        if (byHand)
            s.widgets[i] = widget;
        else
            s.Put(i, widget);
    }
    bool byHand = false;
    WidgetStage* st;
    QEL_Sprite* f;
    CUITheme* t;
    static const char* const kOptions[3];
    SpriteFixture pictures;
    char names[6][8] = {"f", "e", "d", "c", "b", "a"};
    List items;
    CUICheckBox check;
    CUIBoolChooser onOff;
    CUIRadioGroup radio;
    CUIMultiGfxButton frames;
    CUIHorzValueBar bar;
    CUIVertScrollBar scroll;
    CUIFileChooser chooser;
    CUITextEdit edit;
    CUITextEdit readOnly;
    CUITextBox box;
    CUIStringList list;
    CUIDropDownList drop;
    CUIScreen tabsScreen;
    CUITabPages tabs;
    CUINormalButton one, two;
};
const char* const Widgets::kOptions[3] = {"x", "y", "z"};

SDL_Event Key(SDLKey k)
{
    return KeyEvent(k, 0);
}

// A move of the pointer onto the widget: a message to it, no change.
SDL_Event Nudge()
{
    return MotionEvent(12, 12);
}

struct ChangeCase {
    const char* name;
    // Puts the widget in its screen, the screen's slot 0 focused.
    std::function<CUIScreen*(Widgets&, CUIScreen& own)> put;
    std::vector<SDL_Event> script;
    std::vector<int> changed;  // GetChanged after each event
    // Changes the value as the program would, between events.
    std::function<void(Widgets&)> setByProgram;
};

std::vector<ChangeCase> Cases()
{
    std::vector<ChangeCase> c;
    c.push_back({"check box: Return flips, a press flips, its release does not",
                 [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.check); return &s; },
                 {Key(SDLK_RETURN), Key(SDLK_RETURN), ButtonEvent(true, 20, 15),
                  ButtonEvent(false, 20, 15), Key(SDLK_a)},
                 {0, 0, 0, -1, -1},
                 [](Widgets& w) { w.check.checked = !w.check.checked; }});
    c.push_back({"on/off chooser",
                 [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.onOff); return &s; },
                 {Key(SDLK_RETURN), Nudge(), Key(SDLK_RETURN)}, {0, -1, 0},
                 [](Widgets& w) { w.onOff.value = !w.onOff.value; }});
    c.push_back({"radio group: moves, not past the end",
                 [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.radio); return &s; },
                 {Key(SDLK_DOWN), Key(SDLK_DOWN), Key(SDLK_DOWN), Key(SDLK_UP)},
                 {0, 0, -1, 0}, [](Widgets& w) { w.radio.SetSelected(0); }});
    c.push_back({"stepping picture button",
                 [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.frames); return &s; },
                 {Key(SDLK_RETURN), Key(SDLK_a)}, {0, -1},
                 [](Widgets& w) { w.frames.frame = 0; }});
    c.push_back({"value bar: steps, not past its maximum",
                 [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.bar); return &s; },
                 {Key(SDLK_RIGHT), Key(SDLK_RIGHT), Key(SDLK_RIGHT), Key(SDLK_RIGHT),
                  Key(SDLK_LEFT)},
                 {0, 0, 0, -1, 0}, [](Widgets& w) { w.bar.SetVal(0); }});
    c.push_back({"scroll bar: its first value shown",
                 [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.scroll); return &s; },
                 {Key(SDLK_DOWN), Key(SDLK_UP), Key(SDLK_UP)}, {0, 0, -1},
                 [](Widgets& w) { w.scroll.SetBaseVal(3); }});
    c.push_back({"file chooser: the name stepped to",
                 [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.chooser); return &s; },
                 {Key(SDLK_RIGHT), Key(SDLK_LEFT), Key(SDLK_LEFT)}, {0, 0, -1},
                 [](Widgets& w) { w.chooser.SetVal(2); }});
    c.push_back({"text edit: typing and deleting, not moving the insertion point",
                 [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.edit); return &s; },
                 {KeyEvent(SDLK_a, 'a'), KeyEvent(SDLK_b, 'b'), Key(SDLK_LEFT),
                  Key(SDLK_BACKSPACE), Key(SDLK_BACKSPACE), Key(SDLK_DELETE)},
                 {0, 0, -1, 0, -1, 0}, [](Widgets& w) { w.edit.SetText("set"); }});
    c.push_back({"text box: typing, not scrolling or moving",
                 [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.box); return &s; },
                 {KeyEvent(SDLK_a, 'a'), Key(SDLK_RETURN), Key(SDLK_UP), Key(SDLK_BACKSPACE)},
                 {0, 0, -1, -1}, [](Widgets& w) { w.box.SetText("set by the program"); }});
    c.push_back({"string list: the selection, not the scroll bar's scrolling",
                 [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.list); return &s; },
                 {Key(SDLK_DOWN), ButtonEvent(true, 15, 60), ButtonEvent(false, 15, 60),
                  Key(SDLK_UP), Key(SDLK_UP)},
                 {0, -1, -1, 0, -1}, [](Widgets& w) { w.list.scrollBar->SetVal(3); }});
    c.push_back({"drop-down: the string chosen, not the open list's highlight",
                 [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.drop); return &s; },
                 {Key(SDLK_RETURN), Key(SDLK_DOWN), Key(SDLK_RETURN), Key(SDLK_RETURN),
                  Key(SDLK_RETURN)},
                 {-1, -1, 0, -1, -1}, [](Widgets& w) { w.drop.SetSelected(4); }});
    c.push_back({"tabbed pages: the page shown",
                 [](Widgets& w, CUIScreen&) {
                     w.In(w.tabsScreen, 0, &w.tabs);
                     w.In(w.tabsScreen, 1, &w.one);
                     w.In(w.tabsScreen, 2, &w.two);
                     return &w.tabsScreen;
                 },
                 {Key(SDLK_RIGHT), Key(SDLK_RIGHT), Key(SDLK_LEFT)}, {0, -1, 0},
                 [](Widgets& w) { w.tabs.SetPage(1, 0); }});
    return c;
}

class Changes : public LayoutTest {};

TEST_P(Changes, EachWidgetKindReportsTheEventsChangesOnce)
{
    for (bool byHand : {false, true})
    for (const ChangeCase& c : Cases()) {
        SCOPED_TRACE(std::string(c.name) + (byHand ? ", put by hand" : ", put with Put"));
        WidgetStage st(GetParam(), 200, 200);
        Widgets w(&st);
        w.byHand = byHand;
        CUIScreen own(1);
        CUIScreen* s = c.put(w, own);
        s->DrawScreen(st.s());
        ASSERT_EQ(c.script.size(), c.changed.size());
        for (size_t i = 0; i < c.script.size(); ++i) {
            SDL_Event e = c.script[i];
            s->ProcessDefaultEvent(&e, st.s());
            EXPECT_EQ(c.changed[i], s->GetChanged()) << "event " << i;
        }
        // A value set by the program is no change of the next event's.
        c.setByProgram(w);
        SDL_Event e = Nudge();
        s->ProcessDefaultEvent(&e, st.s());
        EXPECT_EQ(-1, s->GetChanged());
        e = Key(SDLK_F5);
        s->ProcessDefaultEvent(&e, st.s());
        EXPECT_EQ(-1, s->GetChanged());
    }
}

// Each widget has its class's kind from its constructor, however it is put
// in the table; without one (a button, or a kind the program took away)
// nothing is reported, and Put leaves a kind the widget has.
TEST_P(Changes, KindsComeWithTheWidgetsAndWithoutOneNothingIsReported)
{
    WidgetStage st(GetParam(), 200, 200);
    Widgets w(&st);
    EXPECT_EQ(QEL_ValueKindOf(&w.check), w.check.valueKind);
    EXPECT_EQ(QEL_ValueKindOf(&w.scroll), w.scroll.valueKind);
    EXPECT_EQ(QEL_ValueKindOf((CUIGenericIntBar*)&w.bar), w.bar.valueKind);
    EXPECT_EQ(QEL_ValueKindOf((CUIGenericList*)&w.list), w.list.valueKind);
    CUIScreen s(2);
    s.widgets[0] = &w.check;
    s.Put(1, &w.one);
    EXPECT_EQ(nullptr, w.one.valueKind);
    EXPECT_FALSE(s.Put(2, &w.two));
    s.DrawScreen(st.s());
    SDL_Event e = Key(SDLK_RETURN);
    s.ProcessDefaultEvent(&e, st.s());
    EXPECT_TRUE(w.check.checked);
    EXPECT_EQ(0, s.GetChanged());
    w.check.valueKind = nullptr;
    s.ProcessDefaultEvent(&e, st.s());
    EXPECT_FALSE(w.check.checked);
    EXPECT_EQ(-1, s.GetChanged());
    const QEL_ValueKind mine = {0, 0};
    w.check.valueKind = &mine;
    s.Put(0, &w.check);
    EXPECT_EQ(&mine, w.check.valueKind);
}

// The lowest slot when one event changes two widgets: a press on the second
// check box while the first has the focus flips only the second.
TEST_P(Changes, APressMovingTheFocusReportsTheWidgetItChanged)
{
    WidgetStage st(GetParam(), 200, 200);
    Widgets w(&st);
    CUICheckBox other(10, 50, 80, 12, w.t, w.f, "other");
    CUIScreen s(2);
    s.Put(0, &w.check);
    s.Put(1, &other);
    s.DrawScreen(st.s());
    SDL_Event e = ButtonEvent(true, 20, 55);
    s.ProcessDefaultEvent(&e, st.s());
    EXPECT_EQ(1, s.GetChanged());
    EXPECT_EQ(1, s.focus);
    e = ButtonEvent(false, 20, 55);
    s.ProcessDefaultEvent(&e, st.s());
    EXPECT_EQ(-1, s.GetChanged());
    EXPECT_EQ(1, s.GetClicked());
}

TEST_P(Changes, ReturnSubmitsAnEditableTextField)
{
    struct Case {
        const char* name;
        bool readOnly;
        SDLKey key;       // pressed
        bool confirmKey;  // the key is among the screen's confirm keys
        int submitted, clicked;
    };
    const Case cases[] = {{"Return", false, SDLK_RETURN, false, 0, 0},
                          {"a confirm key", false, SDLK_SPACE, true, 0, 0},
                          {"read-only: a click, no submission", true, SDLK_RETURN, false, -1, 0},
                          {"another key", false, SDLK_TAB, false, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetStage st(GetParam(), 200, 200);
        Widgets w(&st);
        CUIScreen s(2);
        s.Put(0, c.readOnly ? &w.readOnly : &w.edit);
        s.Put(1, &w.one);
        if (c.confirmKey)
            s.confirmKeys[0] = c.key;
        s.DrawScreen(st.s());
        SDL_Event e = Key(c.key);
        s.ProcessDefaultEvent(&e, st.s());
        EXPECT_EQ(c.submitted, s.GetSubmitted());
        EXPECT_EQ(c.clicked, s.GetClicked());
        EXPECT_EQ(-1, s.GetChanged());
        e = Nudge();
        s.ProcessDefaultEvent(&e, st.s());
        EXPECT_EQ(-1, s.GetSubmitted());
    }
}

// ---- ShowValue ------------------------------------------------------------------

struct ShowCase {
    const char* name;
    std::function<void(Widgets&, CUIScreen&)> put;      // slot 0 is shown again
    std::function<void(Widgets&)> set;                  // the program's change
};

std::vector<ShowCase> ShowCases()
{
    std::vector<ShowCase> c;
    c.push_back({"check box", [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.check); },
                 [](Widgets& w) { w.check.checked = true; }});
    c.push_back({"value bar (through SendChildMessage)",
                 [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.bar); },
                 [](Widgets& w) { w.bar.SetVal(2); }});
    c.push_back({"string list, its scroll bar too",
                 [](Widgets& w, CUIScreen& s) {
                     w.list.h = 30;
                     w.list.nbVisibleEl = 3;
                     w.list.ResetNbEl(6);
                     w.In(s, 0, &w.list);
                 },
                 [](Widgets& w) {
                     w.list.scrollBar->SetVal(4);
                     w.list.scrollBar->SetBaseVal(2);
                 }});
    c.push_back({"text edit", [](Widgets& w, CUIScreen& s) { w.In(s, 0, &w.edit); },
                 [](Widgets& w) { w.edit.SetText("new text"); }});
    c.push_back({"progress bar (no kind: MSG_UPDATE)",
                 [](Widgets&, CUIScreen&) {}, [](Widgets&) {}});
    return c;
}

class ShowValue : public LayoutTest {};

// The program's change shown by ShowValue gives the pixels of a screen drawn
// whole with it; with partial updates, the updates show all of it, naming
// no more than the widget's reach.
TEST_P(ShowValue, RedrawsToThePixelsOfAWholeDraw)
{
    for (bool byHand : {false, true})
    for (bool partial : {false, true}) {
        for (const ShowCase& c : ShowCases()) {
            SCOPED_TRACE(std::string(c.name) + (partial ? ", partial updates" : "") +
                         (byHand ? ", put by hand" : ""));
            WidgetStage a(GetParam(), 200, 200), b(GetParam(), 200, 200);
            Widgets wa(&a), wb(&b);
            wa.byHand = wb.byHand = byHand;
            CUIScreen sa(2), sb(2);
            CUIProgressBar progress(10, 120, 100, 12, &a.theme, 10);
            CUIProgressBar progressB(10, 120, 100, 12, &b.theme, 10);
            c.put(wa, sa);
            c.put(wb, sb);
            if (!sa.widgets[0]) {
                sa.Put(0, &progress);
                sb.Put(0, &progressB);
            }
            sa.Put(1, &wa.one);
            sb.Put(1, &wb.one);
            sa.partialUpdates = partial;
            sa.DrawScreen(a.s());
            SurfacePtr shadow = CopySurface(a.s());
            c.set(wa);
            c.set(wb);
            progress.SetValue(7);
            progressB.SetValue(7);
            sb.DrawScreen(b.s());

            UpdateLog& log = RecordUpdates(a.s(), shadow.get());
            EXPECT_TRUE(sa.ShowValue(0, a.s()));
            EXPECT_EQ(0, CountDiffs(a.s(), b.s()));
            EXPECT_EQ(0, CountDiffs(a.s(), shadow.get()));
            if (partial) {
                EXPECT_EQ(0, log.calls);
                EXPECT_EQ(1, log.partialCalls);
                const CUIObject* o = sa.widgets[0];
                EXPECT_LE(log.partialPixels, (long long)(o->w + 2) * (o->h + 2));
            } else {
                EXPECT_EQ(1, log.calls);
                EXPECT_EQ(0, log.partialCalls);
            }
            RecordUpdates(0);
        }
    }
}

// Nothing drawn nor updated for an empty slot, a hidden widget, a widget
// on a page not shown, before the screen was first drawn, or without a target.
TEST_P(ShowValue, DoesNothingForWidgetsNotShown)
{
    for (bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "partial updates" : "whole updates");
        WidgetStage st(GetParam(), 200, 200);
        Widgets w(&st);
        CUIScreen& s = w.tabsScreen;
        s.partialUpdates = partial;
        s.Put(0, &w.tabs);
        s.Put(1, &w.one);
        CUICheckBox onPageB(20, 60, 60, 12, w.t, w.f, "b");
        s.Put(2, &onPageB);
        EXPECT_FALSE(s.ShowValue(1, st.s()));  // not drawn yet
        s.DrawScreen(st.s());
        SurfacePtr before = CopySurface(st.s());
        UpdateLog& log = RecordUpdates(st.s());
        onPageB.checked = true;
        EXPECT_FALSE(s.ShowValue(2, st.s()));
        w.one.visible = false;
        EXPECT_FALSE(s.ShowValue(1, st.s()));
        EXPECT_FALSE(s.ShowValue(-1, st.s()));
        EXPECT_FALSE(s.ShowValue(3, st.s()));
        EXPECT_FALSE(s.ShowValue(0, 0));
        EXPECT_EQ(0, CountDiffs(st.s(), before.get()));
        EXPECT_EQ(0, log.calls);
        EXPECT_EQ(0, log.partialCalls);
        RecordUpdates(0);
        // Its page shown, the check box shows its value.
        w.tabs.SetPage(1, st.s());
        EXPECT_TRUE(s.ShowValue(2, st.s()));
    }
}

// Switching to a page by ShowValue of the tabbed pages draws that page, and
// a widget of it that had the focus keeps its frame.
TEST_P(ShowValue, TabbedPagesShowTheirPage)
{
    WidgetStage a(GetParam(), 200, 200), b(GetParam(), 200, 200);
    Widgets wa(&a), wb(&b);
    for (Widgets* w : {&wa, &wb}) {
        w->tabsScreen.Put(0, &w->tabs);
        w->tabsScreen.Put(1, &w->one);
        w->tabsScreen.Put(2, &w->two);
    }
    wa.tabsScreen.DrawScreen(a.s());
    wa.tabs.SetPage(1, 0);
    EXPECT_TRUE(wa.tabsScreen.ShowValue(0, a.s()));
    wb.tabs.SetPage(1, 0);
    wb.tabsScreen.DrawScreen(b.s());
    EXPECT_EQ(0, CountDiffs(a.s(), b.s()));
}

// ---- Hidden tabbed pages ------------------------------------------------------------

// Tabbed pages on a page of other tabbed pages: while their page is not
// shown they draw nothing on any message, and switching the outer pages
// draws only what the inner ones show.
TEST_P(ShowValue, HiddenTabbedPagesDrawNothing)
{
    WidgetStage st(GetParam(), 200, 200);
    QEL_Sprite* f = &st.white.sprite;
    CUIScreen s(5);
    CUITabPages outer(10, 10, 160, 14, &st.theme, f, &s, 10, 26, 160, 150);
    CUILabel first(20, 40, 80, 10, &st.theme, f, "first");
    CUITabPages inner(20, 40, 120, 14, &st.theme, f, &s, 20, 56, 120, 100);
    CUICheckBox innerA(30, 70, 60, 12, &st.theme, f, "a", true);
    CUICheckBox innerB(30, 100, 60, 12, &st.theme, f, "b", true);
    s.Put(0, &outer);
    s.Put(1, &first);
    s.Put(2, &inner);
    s.Put(3, &innerA);
    s.Put(4, &innerB);
    inner.AddPage("A", 3, 1);
    inner.AddPage("B", 4, 1);
    outer.AddPage("one", 1, 1);
    outer.AddPage("two", 2, 3);
    s.DrawScreen(st.s());
    ASSERT_FALSE(inner.visible);

    SurfacePtr shown = CopySurface(st.s());
    for (int msg : {MSG_UPDATE, MSG_DRAW, MSG_FOCUS, MSG_UNFOCUS})
        inner.SendMessage(msg, 0, 0, st.s());
    inner.SendMessage(MSG_KEY_DOWN, SDLK_RIGHT, 0, st.s());
    EXPECT_EQ(0, CountDiffs(st.s(), shown.get()));
    inner.SetPage(0, 0);

    // The outer pages switch to the inner ones: their page A, not B.
    outer.SetPage(1, st.s());
    EXPECT_TRUE(innerA.visible);
    EXPECT_FALSE(innerB.visible);
    const RGB tick = Of(st.theme.hiliteFirst);
    EXPECT_LT(0, CountColour(st.s(), 30, 70, 12, 12, tick));
    EXPECT_EQ(0, CountColour(st.s(), 30, 100, 12, 12, tick));
}

// ---- Hidden widgets ----------------------------------------------------------------

// Every message a program may send straight to a widget, at the point (px, py).
void SendEveryMessage(CUIObject* o, int px, int py, SDL_Surface* target)
{
    static const char kText[] = "hidden";
    int t1, t2;
    QEL_PackPointer(kText, &t1, &t2);
    const int at = QEL_PackPoint(px, py);
    const int msgs[][3] = {{MSG_DRAW, 0, 0},          {MSG_UPDATE, 0, 0},
                           {MSG_FOCUS, at, 0},        {MSG_MOUSE_ENTER, at, 0},
                           {MSG_MOUSE_MOVE, at, 0},   {MSG_MOUSE_DOWN, at, 1},
                           {MSG_MOUSE_UP, at, 0},     {MSG_MOUSE_WHEEL, at, 1},
                           {MSG_MOUSE_WHEEL, at, -1}, {MSG_KEY_DOWN, SDLK_RETURN, 0},
                           {MSG_KEY_DOWN, SDLK_DOWN, 0}, {MSG_KEY_DOWN, SDLK_RIGHT, 0},
                           {MSG_KEY_DOWN, SDLK_a, 0}, {MSG_CHAR, 'x', 0},
                           {MSG_SET_TEXT, t1, t2},    {MSG_MOUSE_LEAVE, 0, 0},
                           {MSG_UNFOCUS, 0, 0}};
    for (const auto& m : msgs) {
        SCOPED_TRACE(m[0]);
        o->SendMessage(m[0], m[1], m[2], target);
    }
}

// A widget whose visible is false draws nothing on any message sent straight
// to it, nor on a null target; it only notes that it lost the focus. Every
// kind of widget, the integer bars' SendChildMessage too, and the scroll
// area's stand-ins, whose widgets go hidden with them.
class Hidden : public LayoutTest {};

TEST_P(Hidden, WidgetsDrawNothingOnAnyMessage)
{
    WidgetStage st(GetParam(), 200, 200);
    Widgets w(&st);
    CUILabel label(10, 10, 80, 12, w.t, w.f, "label");
    CUIProgressBar progress(10, 10, 100, 12, w.t, 10);
    CUISignButton sign(10, 10, 16, 16, w.t, SIGN_UP);
    CUIGfxButton picture(10, 10, 30, 30, w.t, &w.pictures.sprite, 0, false);
    CUIFileLister lister(10, 10, 100, 60, w.t, 10, 12, w.f);
    CUIScreen areaScreen(4);
    CUICheckBox inArea(14, 14, 60, 12, w.t, w.f, "in");
    CUIScrollArea area(10, 10, 120, 60, w.t, &areaScreen, 0, 4, 12);
    ASSERT_EQ(1, area.Add(&inArea));
    CUIObject* const all[] = {&w.check, &w.onOff, &w.radio, &w.frames, &w.bar, &w.scroll,
                              &w.chooser, &w.edit, &w.box, &w.list, &w.drop, &w.tabs, &w.one,
                              &label, &progress, &sign, &picture, &lister, &area,
                              &area.slots[0], &area.back};
    CUIGenericIntBar* const bars[] = {&w.bar, &w.scroll, &w.chooser};
    w.tabs.screen->Put(0, &w.tabs);
    w.tabs.screen->Put(1, &w.one);
    for (CUIObject* o : all) {
        SCOPED_TRACE(o - all[0]);
        FillRaw(st.s(), kWidgetBackground.r, kWidgetBackground.g, kWidgetBackground.b);
        o->SendMessage(MSG_DRAW, 0, 0, st.s());
        o->SendMessage(MSG_FOCUS, 0, 0, st.s());
        o->visible = false;
        SurfacePtr before = CopySurface(st.s());
        SendEveryMessage(o, o->x + 5, o->y + 5, st.s());
        SendEveryMessage(o, o->x + 5, o->y + 5, 0);
        EXPECT_EQ(0, CountDiffs(st.s(), before.get()));
        EXPECT_FALSE(o->focused);
        o->visible = true;
    }
    for (CUIGenericIntBar* b : bars) {
        b->visible = false;
        SurfacePtr before = CopySurface(st.s());
        b->Inc();
        EXPECT_FALSE(b->SendChildMessage(MSG_UPDATE, 0, 0, st.s()));
        EXPECT_FALSE(b->SendChildMessage(MSG_DRAW, 0, 0, st.s()));
        EXPECT_EQ(0, CountDiffs(st.s(), before.get()));
    }
    // A stand-in hidden (its tab page not shown) hides its widget.
    area.slots[0].visible = false;
    area.slots[0].SendMessage(MSG_UPDATE, 0, 0, st.s());
    EXPECT_FALSE(inArea.visible);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Changes, ::testing::ValuesIn(MainFormats()), FormatName);
INSTANTIATE_TEST_SUITE_P(Layouts, ShowValue, ::testing::ValuesIn(MainFormats()), FormatName);
INSTANTIATE_TEST_SUITE_P(Layouts, Hidden, ::testing::ValuesIn(MainFormats()), FormatName);

} // namespace
