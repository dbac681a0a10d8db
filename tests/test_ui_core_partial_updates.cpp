// Partial display updates: a shadow surface that receives only the
// rectangles the updates name equals the display after every event of long
// random event storms, on a screen of every widget (tabbed pages and an open
// drop-down list drawing outside their rectangles included), and in the
// modal dialogs and the message box. Off by default: whole updates, as ever.
#include <qel/dialogs.h>

#include "qeltest_modal.h"
#include "qeltest_ui.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// Set while a dialog runs: every wait for the next event comes once the
// event before it is handled, so the shadow must show the display then.
bool g_checkOnWait = false;
int g_waits = 0;

bool ShadowShowsDisplay()
{
    UpdateLog& u = Updates();
    return u.shadow && u.display && CountDiffs(u.shadow, u.display) == 0;
}

} // namespace

// Stands in for SDL's wait to compare the shadow with the display after
// every event a dialog handled, then waits as SDL does.
extern "C" int SDL_WaitEvent(SDL_Event* event)
{
    typedef int (*WaitFn)(SDL_Event*);
    static WaitFn real = (WaitFn)dlsym(RTLD_NEXT, "SDL_WaitEvent");
    if (g_checkOnWait) {
        ++g_waits;
        EXPECT_TRUE(ShadowShowsDisplay()) << "after event " << g_waits;
    }
    return real ? real(event) : 0;
}

namespace {

const int kW = 320, kH = 240;

// A random event of the kinds a user makes: motion with or without a
// button, presses and releases of every button (the wheel too), and keys.
SDL_Event RandomEvent(std::mt19937& rng, int w, int h)
{
    const int x = (int)(rng() % (unsigned)w), y = (int)(rng() % (unsigned)h);
    static const SDLKey keys[] = {SDLK_TAB,  SDLK_UP,       SDLK_DOWN,   SDLK_LEFT,
                                  SDLK_RIGHT, SDLK_RETURN,  SDLK_HOME,   SDLK_END,
                                  SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_BACKSPACE, SDLK_DELETE,
                                  SDLK_SPACE, SDLK_ESCAPE};
    const int kind = (int)(rng() % 10);
    if (kind < 4)
        return MotionEvent(x, y, rng() % 3 == 0 ? SDL_BUTTON(1) : 0);
    if (kind < 7) {
        const Uint8 button = rng() % 6 == 0 ? (Uint8)(SDL_BUTTON_WHEELUP + rng() % 2) : 1;
        return ButtonEvent(kind < 6, x, y, button);
    }
    if (kind < 9)
        return KeyEvent(keys[rng() % (sizeof keys / sizeof keys[0])]);
    const char c = (char)('a' + rng() % 26);
    return KeyEvent((SDLKey)c, (Uint16)c);
}

// The strings of the lists and the drop-down.
struct Names {
    explicit Names(int n)
    {
        for (int i = n - 1; i >= 0; --i)
            list.AddElement(strdup(("item " + std::to_string(i)).c_str()));
    }
    ~Names()
    {
        for (ListNode* n = list.GetHead(); n; n = n->next)
            free(n->element);
    }
    List list;
};

// A screen holding one or more of every widget, an empty slot, tabbed pages
// and a drop-down list whose list opens over other widgets (dropRows rows
// at most, a scroll bar dropBar wide).
struct Gallery {
    static const int kDropSlot = 14;

    explicit Gallery(SDL_Surface* s, int dropRows = 5, int dropBar = 12)
        : theme(TestTheme(QEL_RGB(100, 40, 40, 60))), font(s, 4, 8), pictures(s), rows(30),
          choices(10)
    {
        pictures.Add(10, 10, RGB{200, 200, 40});
        pictures.Add(10, 10, RGB{40, 200, 200});
        QEL_Sprite* f = &font.sprite;
        button.reset(new CUINormalButton(10, 10, 60, 20, &theme, f, "Button", true));
        chooser.reset(new CUIBoolChooser(80, 10, 70, 18, &theme, f, "On", false));
        sign.reset(new CUISignButton(160, 10, 16, 16, &theme, SIGN_UP));
        picture.reset(new CUIGfxButton(280, 8, 16, 16, &theme, &pictures.sprite, 0, false));
        cycler.reset(new CUIMultiGfxButton(300, 8, 16, 16, &theme, &pictures.sprite, false));
        bar.reset(new CUIHorzValueBar(10, 40, 120, 16, &theme, 0, 50, 20));
        edit.reset(new CUITextEdit(10, 62, 120, 20, &theme, f, "some text here", false));
        list.reset(new CUIStringList(140, 34, 100, 70, &theme, 30, 10, 12));
        list->SetFont(f);
        list->SetStringList(&rows.list);
        lister.reset(new CUIFileLister(140, 110, 100, 50, &theme, 10, 12, f));
        files.reset(new CUIFileChooser(140, 166, 100, 14, &theme, f, true));
        for (ListNode* n = rows.list.GetHead(); n; n = n->next) {
            lister->names.AddElement(strdup((const char*)n->element));
            files->names.AddElement(strdup((const char*)n->element));
        }
        lister->ResetNbEl(30);
        files->ResetInterval(0, 29);
        label.reset(new CUILabel(10, 88, 120, 12, &theme, f, "A label"));
        check.reset(new CUICheckBox(10, 104, 100, 14, &theme, f, "Check"));
        static const char* const radios[] = {"one", "two", "three"};
        radio.reset(new CUIRadioGroup(10, 122, 100, 40, &theme, f, radios, 3));
        progress.reset(new CUIProgressBar(10, 166, 100, 10, &theme, 10));
        progress->SetValue(4);
        drop.reset(
            new CUIDropDownList(250, 200, 60, 16, &theme, f, &choices.list, dropRows, dropBar));
        box.reset(new CUITextBox(250, 34, 64, 80, &theme, f,
                                 "Lines of text\nthat wrap and scroll in a box of\nits own, "
                                 "line after line after line.",
                                 false));
        onPage0.reset(new CUINormalButton(14, 202, 60, 16, &theme, f, "Page", true));
        onPage1.reset(new CUICheckBox(14, 202, 80, 14, &theme, f, "Other"));
        scroll.reset(new CUIVertScrollBar(180, 200, 12, 36, &theme, 0, 20, 0, 4, 8));

        CUIObject* slots[] = {button.get(),  chooser.get(), sign.get(),   picture.get(),
                              cycler.get(),  bar.get(),     edit.get(),   list.get(),
                              lister.get(),  files.get(),   label.get(),  check.get(),
                              radio.get(),   progress.get(), drop.get(),  box.get(),
                              0 /* tabs */,  onPage0.get(), onPage1.get(), scroll.get(),
                              0 /* empty */};
        const int n = (int)(sizeof slots / sizeof slots[0]);
        screen.reset(new CUIScreen(n));
        for (int i = 0; i < n; ++i)
            screen->widgets[i] = slots[i];
        tabs.reset(new CUITabPages(10, 184, 200, 14, &theme, f, screen.get(), 10, 198, 200, 40));
        screen->widgets[16] = tabs.get();
        tabs->AddPage("first", 17, 1);
        tabs->AddPage("second", 18, 2);
    }

    CUITheme theme;
    TestFont font;
    SpriteFixture pictures;
    Names rows, choices;
    std::unique_ptr<CUINormalButton> button, onPage0;
    std::unique_ptr<CUIBoolChooser> chooser;
    std::unique_ptr<CUISignButton> sign;
    std::unique_ptr<CUIGfxButton> picture;
    std::unique_ptr<CUIMultiGfxButton> cycler;
    std::unique_ptr<CUIHorzValueBar> bar;
    std::unique_ptr<CUITextEdit> edit;
    std::unique_ptr<CUIStringList> list;
    std::unique_ptr<CUIFileLister> lister;
    std::unique_ptr<CUIFileChooser> files;
    std::unique_ptr<CUILabel> label;
    std::unique_ptr<CUICheckBox> check, onPage1;
    std::unique_ptr<CUIRadioGroup> radio;
    std::unique_ptr<CUIProgressBar> progress;
    std::unique_ptr<CUIDropDownList> drop;
    std::unique_ptr<CUITextBox> box;
    std::unique_ptr<CUIVertScrollBar> scroll;
    std::unique_ptr<CUITabPages> tabs;
    std::unique_ptr<CUIScreen> screen;  // declared last: destroyed first
};

struct StormCase {
    bool directional;
    unsigned seed;
    int dropRows, dropBar;  // the gallery's drop-down
};

class PartialUpdates : public ::testing::TestWithParam<std::tuple<Fmt, StormCase>> {
protected:
    void SetUp() override
    {
        display = MakeSurface(std::get<0>(GetParam()), kW, kH);
        FillRaw(display.get(), 30, 60, 90);
        // A pattern under the widgets, so that a rectangle left out shows.
        for (int y = 0; y < kH; y += 6)
            QEL_HorzLine(display.get(), 0, (short)y, kW, QEL_RGB(200, (Uint8)y, 10, 0));
        shadow = CopySurface(display.get());
        RecordUpdates(display.get(), shadow.get());
    }
    void TearDown() override { RecordUpdates(0); }

    SurfacePtr display, shadow;
};

// Events of a storm: 4000, or QEL_TEST_STORM_EVENTS (shorter storms under
// emulation and the sanitizers; the host's plain runs keep the whole length).
int StormEvents()
{
    return ScriptLength(4000);
}

TEST_P(PartialUpdates, ShadowEqualsTheDisplayAfterEveryEventOfAStorm)
{
    const StormCase c = std::get<1>(GetParam());
    Gallery g(display.get(), c.dropRows, c.dropBar);
    g.screen->partialUpdates = true;
    g.screen->directionalFocus = c.directional;
    g.screen->DrawScreen(display.get());
    SDL_UpdateRect(display.get(), 0, 0, 0, 0);
    ASSERT_TRUE(ShadowShowsDisplay());

    // While the drop-down is open only it gets messages: once it closes with
    // the focus still on it, everything outside the box and its focus frame
    // is as it was before the event that opened it.
    const CUIDropDownList* drop = g.drop.get();
    SurfacePtr beforeOpen;
    bool opened = false;
    std::mt19937 rng(c.seed);
    const int events = StormEvents();
    for (int i = 0; i < events; ++i) {
        SDL_Event e = RandomEvent(rng, kW, kH);
        const bool watch = !g.drop->IsOpen() && g.screen->focus == Gallery::kDropSlot;
        SurfacePtr before = watch ? CopySurface(display.get()) : SurfacePtr();
        g.screen->ProcessDefaultEvent(&e, display.get());
        const SDL_Rect d = DiffBounds(shadow.get(), display.get());
        ASSERT_TRUE(ShadowShowsDisplay())
            << "event " << i << " of type " << (int)e.type << ": pixels left out in " << d.x
            << "," << d.y << " " << d.w << "x" << d.h << ", focus " << g.screen->focus;
        if (watch && g.drop->IsOpen()) {
            beforeOpen = std::move(before);
            opened = true;
        } else if (opened && !g.drop->IsOpen()) {
            opened = false;
            if (g.screen->focus == Gallery::kDropSlot) {
                ASSERT_EQ(0, CountDiffs(display.get(), beforeOpen.get(), drop->x - 1, drop->y - 1,
                                        drop->w + 2, drop->h + 2))
                    << "event " << i << ": the drop-down left pixels behind";
            }
        }
    }
    // The storm went through partial updates, not only whole ones.
    EXPECT_GT(Updates().partialCalls, 0);
}

TEST_P(PartialUpdates, OffByDefaultEveryUpdateIsWhole)
{
    Gallery g(display.get());
    EXPECT_FALSE(g.screen->partialUpdates);
    g.screen->DrawScreen(display.get());
    std::mt19937 rng(std::get<1>(GetParam()).seed);
    for (int i = 0; i < 300; ++i) {
        SDL_Event e = RandomEvent(rng, kW, kH);
        g.screen->ProcessDefaultEvent(&e, display.get());
    }
    EXPECT_GT(Updates().calls, 0);
    EXPECT_EQ(0, Updates().partialCalls);
}

// The drop-down as in an ordinary program, and with lists shorter than their
// wide scroll bars' arrows.
const StormCase kStorms[] = {
    {false, 1, 5, 12}, {true, 2, 5, 12}, {false, 3, 5, 12}, {false, 4, 1, 30}, {true, 5, 2, 48}};

std::string StormName(const ::testing::TestParamInfo<std::tuple<Fmt, StormCase>>& info)
{
    const StormCase& c = std::get<1>(info.param);
    std::string name = std::string(Info(std::get<0>(info.param)).name) +
                       (c.directional ? "_arrows" : "_tab") + "_seed" + std::to_string(c.seed);
    if (c.dropRows != 5 || c.dropBar != 12)
        name += "_rows" + std::to_string(c.dropRows) + "_bar" + std::to_string(c.dropBar);
    return name;
}

INSTANTIATE_TEST_SUITE_P(Storms, PartialUpdates,
                         ::testing::Combine(::testing::ValuesIn(MainFormats()),
                                            ::testing::ValuesIn(kStorms)),
                         StormName);

// The gallery drawn on a display of format f with partial updates on, its
// updates logged and copied to a shadow.
struct RectsStage {
    explicit RectsStage(Fmt f) : s(MakeSurface(f, kW, kH)), sh(CopySurface(s.get())), g(Log(this))
    {
        g.screen->partialUpdates = true;
        g.screen->DrawScreen(s.get());
        SDL_BlitSurface(s.get(), 0, sh.get(), 0);  // as the program's own update would
    }
    ~RectsStage() { RecordUpdates(0); }
    static SDL_Surface* Log(RectsStage* r)
    {
        RecordUpdates(r->s.get(), r->sh.get());
        return r->s.get();
    }
    SurfacePtr s, sh;
    Gallery g;
};

// A key press in a text edit updates its rectangle and focus frame alone.
TEST(PartialUpdatesRects, KeyPressInTheEditUpdatesItsFrameOnly)
{
    RectsStage stage(Fmt::XRGB32);
    SDL_Surface* s = stage.s.get();
    Gallery& g = stage.g;
    Updates().partialCalls = 0;
    Updates().partialPixels = 0;
    g.screen->focus = 6;  // the edit, as a press on it would leave it
    SDL_Event e = KeyEvent(SDLK_LEFT);
    g.screen->ProcessDefaultEvent(&e, s);
    EXPECT_EQ(1, Updates().partialCalls);
    EXPECT_EQ((long long)(120 + 2) * (20 + 2), Updates().partialPixels);
}

// Up and Down that move a list's highlight without scrolling update only the
// rows that lost and gained it: the rows area's columns, two rows tall; one
// that scrolls updates the list's rectangle, not its focus frame.
TEST(PartialUpdatesRects, UpAndDownInAListUpdateWhatTheyDrew)
{
    RectsStage stage(Fmt::RGB565);
    SDL_Surface* s = stage.s.get();
    SDL_Surface* sh = stage.sh.get();
    Gallery& g = stage.g;
    struct Case {
        int slot;
        CUIGenericList* list;
    } cases[] = {{7, g.list.get()}, {8, g.lister.get()}};
    for (const Case& c : cases) {
        g.screen->focus = c.slot;  // as a press on it would leave it
        const int rowsWidth = c.list->w - c.list->scrollBarWidth - 2;
        for (SDLKey key : {SDLK_DOWN, SDLK_DOWN, SDLK_UP}) {
            Updates().partialCalls = 0;
            Updates().partialPixels = 0;
            SDL_Event e = KeyEvent(key);
            g.screen->ProcessDefaultEvent(&e, s);
            EXPECT_EQ(1, Updates().partialCalls) << "slot " << c.slot;
            EXPECT_EQ((long long)rowsWidth * 2 * c.list->elHeight, Updates().partialPixels)
                << "slot " << c.slot;
            EXPECT_EQ(0, CountDiffs(sh, s)) << "slot " << c.slot;
        }
        // Down to the last row in view and once more: the rows scroll, and
        // the scroll bar and the rows area are updated: the rectangle but
        // its right edge, without the focus frame.
        while (c.list->GetSelectedElement() < c.list->nbVisibleEl - 1) {
            SDL_Event e = KeyEvent(SDLK_DOWN);
            g.screen->ProcessDefaultEvent(&e, s);
        }
        Updates().partialCalls = 0;
        Updates().partialPixels = 0;
        SDL_Event e = KeyEvent(SDLK_DOWN);
        g.screen->ProcessDefaultEvent(&e, s);
        EXPECT_EQ(1, c.list->scrollBar->GetBaseVal()) << "slot " << c.slot;
        EXPECT_EQ(1, Updates().partialCalls) << "slot " << c.slot;
        EXPECT_EQ((long long)(c.list->w - 1) * c.list->h, Updates().partialPixels)
            << "slot " << c.slot;
        EXPECT_EQ(0, CountDiffs(sh, s)) << "slot " << c.slot;
    }
}

// Integer bars at hostile rectangles (ends of the int range, past 16 bits,
// negative sizes): whatever their arrows and the area between them draw on
// the surface lies within what the bar reports, so the shadow shows the
// display after pointer moves across the surface, clicks and the arrow keys.
// The file chooser's field past INT_MAX on the left keeps its other end
// beside the right arrow, on the surface.
TEST(PartialUpdatesRects, IntBarsAtHostileRectanglesUpdateAllTheyDraw)
{
    struct Rect {
        int x, y, w, h;
    };
    const Rect rects[] = {
        {60, INT_MIN + 5, INT_MAX, INT_MAX}, {INT_MIN + 5, INT_MIN + 5, INT_MAX, INT_MAX},
        {10, 5, INT_MAX, INT_MAX},           {INT_MAX - 10, 5, 100, 30},
        {-70000, 5, 70040, 30},              {10, 5, 40000, 30},
        {10, 5, -20, -10},                   {10, 5, INT_MIN, INT_MIN},
        {10, 5, 100, 14},
    };
    SurfacePtr display = MakeSurface(Fmt::XRGB32, kW, kH);
    SurfacePtr shadow = CopySurface(display.get());
    TestFont font(display.get(), 4, 8);
    CUITheme theme = TestTheme(QEL_RGB(100, 40, 40, 60));
    // Points on, beside and off every rectangle above.
    const int xs[] = {0, 9, 11, 44, 59, 60, 61, 100, 259, 319};
    const int ys[] = {0, 3, 4, 5, 6, 12, 30, 239};
    std::vector<SDL_Event> script;
    for (int y : ys)
        for (int x : xs) {
            script.push_back(MotionEvent(x, y));
            script.push_back(ButtonEvent(true, x, y));
            script.push_back(ButtonEvent(false, x, y));
        }
    for (SDLKey key : {SDLK_RIGHT, SDLK_LEFT, SDLK_DOWN, SDLK_UP, SDLK_TAB})
        script.push_back(KeyEvent(key));
    for (int kind = 0; kind < 3; ++kind)
        for (const Rect& r : rects) {
            SCOPED_TRACE(::testing::Message() << "bar " << kind << " at " << r.x << "," << r.y
                                              << " " << r.w << "x" << r.h);
            std::unique_ptr<CUIHorzValueBar> value;
            std::unique_ptr<CUIVertScrollBar> scroll;
            std::unique_ptr<CUIFileChooser> files;
            CUIObject* bar;
            if (kind == 0) {
                value.reset(new CUIHorzValueBar(r.x, r.y, r.w, r.h, &theme, 0, 10, 5));
                bar = value.get();
            } else if (kind == 1) {
                scroll.reset(new CUIVertScrollBar(r.x, r.y, r.w, r.h, &theme, 0, 20, 0, 4, 8));
                bar = scroll.get();
            } else {
                files.reset(new CUIFileChooser(r.x, r.y, r.w, r.h, &theme, &font.sprite, false));
                for (const char* n : {"alpha.dat", "beta.dat", "gamma.dat"})
                    files->names.AddElement(strdup(n));
                files->ResetInterval(0, 2);
                bar = files.get();
            }
            FillPattern(display.get(), 4);
            CUIScreen screen(1);
            screen.widgets[0] = bar;
            screen.partialUpdates = true;
            screen.DrawScreen(display.get());
            SDL_BlitSurface(display.get(), 0, shadow.get(), 0);  // the owner's whole update
            RecordUpdates(display.get(), shadow.get());
            for (size_t i = 0; i < script.size(); ++i) {
                SDL_Event e = script[i];
                screen.ProcessDefaultEvent(&e, display.get());
                const SDL_Rect d = DiffBounds(shadow.get(), display.get());
                ASSERT_TRUE(ShadowShowsDisplay())
                    << "event " << i << " of type " << (int)e.type << ": pixels left out in "
                    << d.x << "," << d.y << " " << d.w << "x" << d.h;
            }
            RecordUpdates(0);
        }
}

// ---- the dialogs ----------------------------------------------------------------

enum Dialog { OPEN_DIALOG, SAVE_DIALOG, MESSAGE_BOX };

class PartialDialogs : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(PartialDialogs, ShadowEqualsTheDisplayAfterEveryEvent)
{
    const int depth = std::get<0>(GetParam());
    const Dialog which = (Dialog)std::get<1>(GetParam());
    static const char* const captions[] = {"Yes", "No", "Later"};
    TempDir dir;
    for (int i = 0; i < 30; ++i)
        dir.File("name" + std::to_string(i) + ".dat", "");
    ModalFixture fx(depth);
    QEL_FileDialogOptions options;
    options.partialUpdates = true;
    options.confirmOverwrite = true;
    options.browseFolders = which == OPEN_DIALOG;
    std::mt19937 rng(77 + which);
    long long partial = 0;
    const int rounds = ScriptLength(12);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        SurfacePtr before = fx.Begin();
        SurfacePtr sh = CopySurface(fx.display);
        Updates().shadow = sh.get();
        // Random events inside the box, then Escape until the dialog ends
        // (a question it asked on the way included).
        for (int i = 0; i < 100; ++i) {
            SDL_Event e = RandomEvent(rng, 360, 280);
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE)
                e = KeyEvent(SDLK_DOWN);
            if (e.type == SDL_MOUSEMOTION) {
                e.motion.x = (Uint16)(e.motion.x + 40);
                e.motion.y = (Uint16)(e.motion.y + 20);
            } else if (e.type != SDL_KEYDOWN) {
                e.button.x = (Uint16)(e.button.x + 40);
                e.button.y = (Uint16)(e.button.y + 20);
            }
            Push(e);
        }
        for (int i = 0; i < 4; ++i)
            Key(SDLK_ESCAPE);
        char name[QEL_FILE_PATH_SIZE] = "";
        {
            Watchdog dog;
            g_checkOnWait = true;
            g_waits = 0;
            if (which == OPEN_DIALOG)
                QEL_OpenFileDialog(fx.display, 40, 20, 360, 280, &fx.theme, &fx.font->sprite,
                                   "Open", "OK", "Cancel", name, "dat", &options);
            else if (which == SAVE_DIALOG)
                QEL_SaveFileDialog(fx.display, 40, 20, 360, 280, &fx.theme, &fx.font->sprite,
                                   "Save", "OK", "Cancel", name, "dat", &options);
            else
                QEL_MessageBox(fx.display, 40, 20, &fx.theme, &fx.font->sprite, "Question",
                               "Do you want to go on with the random events?",
                               captions, 3, 0, &options);
            g_checkOnWait = false;
        }
        EXPECT_TRUE(ShadowShowsDisplay()) << "after the dialog";
        partial += Updates().partialCalls;
        // Events left after an early end are the application's: dropped here.
        TakeQueue();
        fx.End(before.get(), 0);
        Updates().shadow = 0;
    }
    EXPECT_GT(partial, 0);
}

std::string DialogName(const ::testing::TestParamInfo<std::tuple<int, int>>& info)
{
    static const char* const names[] = {"Open", "Save", "Message"};
    return std::to_string(std::get<0>(info.param)) + "bit_" + names[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PartialDialogs,
                         ::testing::Combine(::testing::Values(8, 16, 24, 32),
                                            ::testing::Values(OPEN_DIALOG, SAVE_DIALOG,
                                                              MESSAGE_BOX)),
                         DialogName);

} // namespace
