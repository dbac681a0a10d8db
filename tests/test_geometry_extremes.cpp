// Hostile geometry: primitives, widgets and the file dialogs at the ends of
// the int range, past what SDL's 16-bit rectangles hold, with no or negative
// sizes, and boxes too small for their layout. Nothing may overflow (the
// sanitizer build runs these too) and nothing may be drawn outside the part
// of the shape that lies on the surface.
#include <qel/dialogs.h>

#include "qeltest_modal.h"
#include "qeltest_ui.h"

#include <limits.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

const int kW = 64, kH = 48;  // the target of the primitive and widget tables
const QEL_RGBA kInk = QEL_RGB(250, 200, 10);
const QEL_RGBA kInk2 = QEL_RGB(10, 90, 250);

// ---------------------------------------------------------------------------
// Primitives: a call with extreme numbers draws exactly what an equivalent
// call with small ones draws (or nothing)
// ---------------------------------------------------------------------------

typedef std::function<void(SDL_Surface*)> Draw;

struct SameAs {
    const char* name;
    Draw hostile;
    Draw equivalent;  // null: nothing at all
};

TEST(ExtremeGeometry, PrimitivesDrawWhatTheirVisiblePartCallsFor)
{
    SurfacePtr tile = MakeSurface(Fmt::XRGB32, 5, 3);
    FillPattern(tile.get(), 3);
    CUITheme theme = TestTheme();
    theme.background = tile.get();
    auto background = [&theme](int x, int y, int w, int h) {
        return [&theme, x, y, w, h](SDL_Surface* s) {
            SDL_Rect area = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
            theme.DrawBackground(s, &area);
        };
    };
    const int kFar = 65536 + 10;  // narrowed to 16 bits it would be 10
    const SameAs cases[] = {
        {"outline reaching far left",
         [](SDL_Surface* s) { QEL_Rect(s, -70000, 5, 70010, 10, kInk); },
         [](SDL_Surface* s) { QEL_Rect(s, -1, 5, 11, 10, kInk); }},
        {"outline far right", [=](SDL_Surface* s) { QEL_Rect(s, kFar, 5, 10, 10, kInk); }, 0},
        {"outline far down", [=](SDL_Surface* s) { QEL_Rect(s, 5, kFar, 10, 10, kInk); }, 0},
        {"outline wider than 16 bits",
         [=](SDL_Surface* s) { QEL_Rect(s, 10, 5, kFar, 10, kInk); },
         [](SDL_Surface* s) { QEL_Rect(s, 10, 5, 100, 10, kInk); }},
        {"outline at INT_MAX",
         [](SDL_Surface* s) { QEL_Rect(s, INT_MAX - 5, INT_MAX - 5, 10, 10, kInk); }, 0},
        {"outline over the whole int range",
         [](SDL_Surface* s) { QEL_Rect(s, INT_MIN, INT_MIN, INT_MAX, INT_MAX, kInk); }, 0},
        // Negative sizes run left and up from x and y, as spans do.
        {"outline with extreme negative sizes",
         [](SDL_Surface* s) { QEL_Rect(s, 5, 5, INT_MIN, INT_MIN, kInk); },
         [](SDL_Surface* s) { QEL_Rect(s, 5, 5, -10, -10, kInk); }},
        {"bevel reaching far left",
         [](SDL_Surface* s) { QEL_RectShade(s, -70000, 5, 70010, 10, kInk, kInk2, kInk); },
         [](SDL_Surface* s) { QEL_RectShade(s, -1, 5, 11, 10, kInk, kInk2, kInk); }},
        {"bevel far right",
         [=](SDL_Surface* s) { QEL_RectShade(s, kFar, 5, 10, 10, kInk, kInk2, kInk); }, 0},
        {"bevel at INT_MAX",
         [](SDL_Surface* s) { QEL_RectShade(s, 3, INT_MAX - 2, 10, 10, kInk, kInk2, kInk); }, 0},
        {"fill reaching far left",
         [](SDL_Surface* s) { QEL_FillRect(s, -70000, 5, 70010, 10, kInk); },
         [](SDL_Surface* s) { QEL_FillRect(s, 0, 5, 10, 10, kInk); }},
        {"fill far right", [=](SDL_Surface* s) { QEL_FillRect(s, kFar, 5, 10, 10, kInk); }, 0},
        {"fill as wide as int", [](SDL_Surface* s) { QEL_FillRect(s, 10, 5, INT_MAX, 10, kInk); },
         [](SDL_Surface* s) { QEL_FillRect(s, 10, 5, kW, 10, kInk); }},
        {"translucent fill over the int range",
         [](SDL_Surface* s) { QEL_FillRectAlpha(s, INT_MIN, 3, INT_MAX, 10, kInk); }, 0},
        {"translucent fill to INT_MAX",
         [](SDL_Surface* s) { QEL_FillRectAlpha(s, 7, 3, INT_MAX, INT_MAX, kInk); },
         [](SDL_Surface* s) { QEL_FillRectAlpha(s, 7, 3, kW, kH, kInk); }},
        {"horizontal line across the int range",
         [](SDL_Surface* s) { QEL_Line(s, INT_MIN, 3, INT_MAX, 3, kInk); },
         [](SDL_Surface* s) { QEL_HorzLine(s, 0, 3, kW, kInk); }},
        {"vertical line past 16 bits",
         [](SDL_Surface* s) { QEL_Line(s, 5, -70000, 5, 70000, kInk); },
         [](SDL_Surface* s) { QEL_VertLine(s, 5, 0, kH, kInk); }},
        {"horizontal line far right",
         [=](SDL_Surface* s) { QEL_Line(s, kFar, 3, kFar + 20, 3, kInk); }, 0},
        // An area wider than 32767 pixels: its tiles right of 32767 would
        // wrap onto the left of the area.
        {"background wider than 16 bits", background(30, 2, 40000, 20), background(30, 2, 34, 20)},
        {"background over the widest area", background(-32768, -32768, 65535, 65535),
         background(0, 0, kW, kH)},
    };
    for (const SameAs& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr want = MakeSurface(Fmt::XRGB32, kW, kH);
        FillPattern(want.get(), 9);
        SurfacePtr got = CopySurface(want.get());
        SurfacePtr before = CopySurface(want.get());
        c.hostile(got.get());
        if (c.equivalent)
            c.equivalent(want.get());
        EXPECT_EQ(0, CountDiffs(want.get(), got.get()));
        if (c.equivalent) {
            EXPECT_GT(CountDiffs(before.get(), got.get()), 0) << "the visible part was not drawn";
        }
    }
}

// A save whose rectangle SDL's 16-bit one cannot hold puts back only what
// lay on the surface: never pixels elsewhere that the narrowed one names.
TEST(ExtremeGeometry, RegionSavesPastSixteenBitsNeverLandElsewhere)
{
    struct Case {
        int x, y, w, h;
        int vx, vy, vw, vh;  // the part on the surface (vw = 0: none)
    } cases[] = {
        {65536 + 10, 5, 10, 10, 0, 0, 0, 0},
        {5, -65536 + 5, 10, 10, 0, 0, 0, 0},
        {-70000, 5, 70010, 10, 0, 5, 10, 10},
        {20, 8, INT_MAX, INT_MAX, 20, 8, kW - 20, kH - 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        SurfacePtr s = MakeSurface(Fmt::RGB565, kW, kH);
        FillPattern(s.get(), 2);
        SurfacePtr saved = CopySurface(s.get());
        QEL_RegionSaver saver;
        saver.SaveRegion(s.get(), c.x, c.y, c.w, c.h);
        FillPattern(s.get(), 5);
        SurfacePtr changed = CopySurface(s.get());
        saver.RestaurRegion(s.get());
        if (c.vw) {
            EXPECT_EQ(0, DiffsIn(saved.get(), s.get(), c.vx, c.vy, c.vw, c.vh));
        }
        // Everything else keeps the pixels painted after the save.
        SurfacePtr mixed = CopySurface(changed.get());
        if (c.vw) {
            SDL_Rect r = {(Sint16)c.vx, (Sint16)c.vy, (Uint16)c.vw, (Uint16)c.vh};
            SDL_Rect to = r;
            SDL_BlitSurface(saved.get(), &r, mixed.get(), &to);
        }
        EXPECT_EQ(0, CountDiffs(mixed.get(), s.get()));
    }
}

// ---------------------------------------------------------------------------
// Widgets: the hit test, and every message at extreme rectangles
// ---------------------------------------------------------------------------

// A widget with only the base handling (the shared one, by a short name).
typedef BareWidget Bare;

TEST(ExtremeGeometry, HitTestHoldsAtTheEndsOfTheIntRange)
{
    struct Case {
        int x, y, w, h, px, py;
        bool on;
    } cases[] = {
        {INT_MAX - 10, 0, 100, 100, INT_MAX - 5, 5, true},  // x + w past INT_MAX
        {INT_MAX - 10, 0, 100, 100, INT_MAX, 5, true},
        {0, INT_MAX - 10, 100, 100, 5, INT_MAX, true},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, -2, -2, true},  // reaches -1
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, -1, -2, false},
        {INT_MIN, 0, INT_MAX, 10, INT_MIN, 5, false},  // the left column is not on it
        {0, 0, INT_MIN, INT_MIN, -5, -5, false},       // no area
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, false},
    };
    for (const Case& c : cases) {
        Bare b(c.x, c.y, c.w, c.h);
        EXPECT_EQ(c.on, b.IsPtOnObject(c.px, c.py))
            << c.x << "," << c.y << " " << c.w << "x" << c.h << " at " << c.px << "," << c.py;
    }
}

struct Rect {
    int x, y, w, h;
};

// Drives a widget with every message a screen sends, at a point on its
// visible part, and checks that no pixel outside its rectangle and focus
// frame (cut to the surface) changed.
class WidgetRun {
public:
    WidgetRun(SDL_Surface* s, const Rect& r) : s_(s), r_(r) {}

    template <class W>
    void Drive(W& wdg)
    {
        SurfacePtr before = CopySurface(s_);
        // A point inside the visible part of the widget, or (0, 0).
        long long px = r_.x + 1LL, py = r_.y + 1LL;
        px = px < 0 ? 0 : px > kW - 1 ? kW - 1 : px;
        py = py < 0 ? 0 : py > kH - 1 ? kH - 1 : py;
        const int p = Pt((int)px, (int)py);
        wdg.SendMessage(MSG_DRAW, 0, 0, s_);
        wdg.SendMessage(MSG_FOCUS, p, 0, s_);
        wdg.SendMessage(MSG_MOUSE_ENTER, p, 0, s_);
        wdg.SendMessage(MSG_MOUSE_MOVE, p, 1, s_);
        wdg.SendMessage(MSG_MOUSE_DOWN, p, 1, s_);
        wdg.SendMessage(MSG_MOUSE_MOVE, Pt(kW - 1, kH - 1), 1, s_);
        wdg.SendMessage(MSG_MOUSE_UP, p, 0, s_);
        for (int key : {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_HOME, SDLK_END,
                        SDLK_PAGEDOWN, SDLK_BACKSPACE, SDLK_RETURN}) {
            wdg.SendMessage(MSG_KEY_DOWN, key, 0, s_);
            wdg.SendMessage(MSG_CHAR, 'a', 0, s_);
        }
        wdg.SendMessage(MSG_UPDATE, 0, 0, s_);
        wdg.SendMessage(MSG_MOUSE_LEAVE, p, 0, s_);
        wdg.SendMessage(MSG_UNFOCUS, p, 0, s_);
        wdg.SendMessage(MSG_DRAW, 0, 0, s_);
        ExpectOutsideUnchanged(before.get());
    }

private:
    void ExpectOutsideUnchanged(SDL_Surface* before)
    {
        // The rectangle and its focus frame, in 64 bits, cut to the surface.
        const long long x0 = r_.x - 1LL, y0 = r_.y - 1LL;
        const long long x1 = (long long)r_.x + r_.w, y1 = (long long)r_.y + r_.h;  // inclusive
        // A widget of no or negative size keeps the drawing rules of the
        // spans (its frame runs left and up, a caption wider than it
        // spills over): only overflow is looked for there.
        if (r_.w <= 0 || r_.h <= 0)
            return;
        int outside = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool in = x >= x0 && x <= x1 && y >= y0 && y <= y1;
                if (!in && !(RawRGB(before, x, y) == RawRGB(s_, x, y)))
                    ++outside;
            }
        EXPECT_EQ(0, outside) << "pixels changed outside the widget";
    }

    SDL_Surface* s_;
    Rect r_;
};

TEST(ExtremeGeometry, WidgetsDrawOnlyTheirVisiblePartAtAnyRectangle)
{
    const int kFar = 65536 + 10;
    const Rect rects[] = {
        {INT_MAX - 10, 5, 100, 30},
        {5, INT_MAX - 10, 40, 100},
        {INT_MIN, 5, 100, 30},
        {INT_MIN + 5, INT_MIN + 5, INT_MAX, INT_MAX},
        {-70000, 5, 70040, 30},
        {10, 5, 40000, 30},
        {10, 5, INT_MAX, INT_MAX},
        {kFar, 5, 40, 30},
        {10, kFar, 40, 30},
        {-65536 + 10, 5, 40, 30},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {10, 5, 0, 0},
        {10, 5, -20, -10},
        {10, 5, INT_MIN, INT_MIN},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    };
    SurfacePtr s = MakeSurface(Fmt::XRGB32, kW, kH);
    TestFont font(s.get(), 4, 8);
    CUITheme theme = TestTheme();
    List names;
    char a[] = "alpha", b[] = "beta";
    names.AddElement(a);
    names.AddElement(b);
    const std::vector<std::pair<const char*, std::function<void(WidgetRun&, const Rect&)>>>
        kinds = {
            {"widget base", [&](WidgetRun& run, const Rect& r) {
                 Bare w(r.x, r.y, r.w, r.h);
                 w.theme = &theme;
                 run.Drive(w);
             }},
            {"caption button", [&](WidgetRun& run, const Rect& r) {
                 CUINormalButton w(r.x, r.y, r.w, r.h, &theme, &font.sprite, "Ok", true);
                 run.Drive(w);
             }},
            {"sign button", [&](WidgetRun& run, const Rect& r) {
                 CUISignButton w(r.x, r.y, r.w, r.h, &theme, SIGN_DOWN);
                 run.Drive(w);
             }},
            {"on/off chooser", [&](WidgetRun& run, const Rect& r) {
                 CUIBoolChooser w(r.x, r.y, r.w, r.h, &theme, &font.sprite, "On", true);
                 run.Drive(w);
             }},
            {"value bar", [&](WidgetRun& run, const Rect& r) {
                 CUIHorzValueBar w(r.x, r.y, r.w, r.h, &theme, 0, 10, 5);
                 run.Drive(w);
             }},
            {"scroll bar", [&](WidgetRun& run, const Rect& r) {
                 CUIVertScrollBar w(r.x, r.y, r.w, r.h, &theme, 0, 20, 0, 4, 8);
                 run.Drive(w);
             }},
            {"text edit", [&](WidgetRun& run, const Rect& r) {
                 CUITextEdit w(r.x, r.y, r.w, r.h, &theme, &font.sprite, "text", false);
                 run.Drive(w);
             }},
            {"string list", [&](WidgetRun& run, const Rect& r) {
                 CUIStringList w(r.x, r.y, r.w, r.h, &theme, 2, 10, 12);
                 w.SetFont(&font.sprite);
                 w.SetStringList(&names);
                 run.Drive(w);
             }},
        };
    for (const auto& kind : kinds)
        for (const Rect& r : rects) {
            SCOPED_TRACE(::testing::Message() << kind.first << " at " << r.x << "," << r.y << " "
                                              << r.w << "x" << r.h);
            FillPattern(s.get(), 4);
            WidgetRun run(s.get(), r);
            kind.second(run, r);
        }
}

// ---------------------------------------------------------------------------
// Dialogs: the smallest boxes, refused ones, boxes off the surface, Escape
// ---------------------------------------------------------------------------

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        display = SDL_SetVideoMode(480, 320, 32, SDL_SWSURFACE);
        ASSERT_TRUE(display != 0) << SDL_GetError();
        FillPattern(display, 7);
        font.reset(new TestFont(display, 4, 8));
        tile = MakeSurface(Fmt::XRGB32, 16, 16);
        FillPattern(tile.get(), 11);
        theme = TestTheme(QEL_RGB(100, 40, 40, 64));
        theme.background = tile.get();
        dir.File("a.dat");
        dir.File("b.dat");
        TakeQueue();
    }
    void TearDown() override
    {
        TakeQueue();
        font.reset();
    }

    // Runs the modal dialog over the script pushed; every pixel must be as
    // it was afterwards.
    bool Run(bool save, const Rect& r, char* name, const QEL_FileDialogOptions* options = 0)
    {
        SurfacePtr before = CopySurface(display);
        bool result;
        {
            Watchdog watchdog;  // a dialog still waiting after its script fails the run
            result = save ? QEL_SaveFileDialog(display, r.x, r.y, r.w, r.h, &theme, &font->sprite,
                                               "Save", "Ok", "No", name, "dat", options)
                          : QEL_OpenFileDialog(display, r.x, r.y, r.w, r.h, &theme, &font->sprite,
                                               "Open", "Ok", "No", name, "dat", options);
        }
        EXPECT_EQ(0, CountDiffs(before.get(), display)) << "pixels not put back";
        return result;
    }

    // Pixels outside the part of (x, y, w, h) on the display that differ from before.
    int ChangedOutside(SDL_Surface* before, const Rect& r)
    {
        int n = 0;
        for (int y = 0; y < display->h; ++y)
            for (int x = 0; x < display->w; ++x) {
                const bool in = x >= r.x && (long long)x < (long long)r.x + r.w && y >= r.y &&
                                (long long)y < (long long)r.y + r.h;
                if (!in && !(RawRGB(before, x, y) == RawRGB(display, x, y)))
                    ++n;
            }
        return n;
    }

    // Draws a box and feeds it events that reach every widget, checking after
    // each that nothing outside the box changed; false if the box ended.
    template <class Box>
    void DriveBox(const Rect& r)
    {
        SurfacePtr before = CopySurface(display);
        Box box(r.x, r.y, r.w, r.h, &theme, &font->sprite, "A title far wider than any box",
                "Confirm", "Cancel");
        box.ScanDir("dat");
        box.FullDraw(display);
        EXPECT_EQ(0, ChangedOutside(before.get(), r)) << "FullDraw";
        std::vector<SDL_Event> script;
        for (int i = 0; i < box.screen->nbWidgets; ++i) {
            script.push_back(KeyEvent(SDLK_DOWN));
            script.push_back(KeyEvent((SDLKey)'x', 'x'));
            script.push_back(KeyEvent(SDLK_TAB));
        }
        for (int i = 0; i < box.screen->nbWidgets; ++i) {
            CUIObject* w = box.screen->widgets[i];
            const int cx = (int)((long long)w->x + w->w / 2);
            const int cy = (int)((long long)w->y + w->h / 2);
            script.push_back(MotionEvent(cx, cy));
            if (i == 0) {  // the list: a click only selects
                script.push_back(ButtonEvent(true, cx, cy));
                script.push_back(ButtonEvent(false, cx, cy));
            }
        }
        for (const SDL_Event& e : script) {
            EXPECT_FALSE(box.SendMessage(e, display));
            EXPECT_EQ(0, ChangedOutside(before.get(), r)) << "event " << (int)e.type;
        }
    }

    TempDir dir;
    SDL_Surface* display = 0;
    std::unique_ptr<TestFont> font;
    SurfacePtr tile;
    CUITheme theme;
};

TEST_F(Dialogs, FitsStatesTheSmallestBoxes)
{
    EXPECT_EQ(47, DIALOG_MIN_WIDTH);
    EXPECT_EQ(104, DIALOG_MIN_OPEN_HEIGHT);
    EXPECT_EQ(144, DIALOG_MIN_SAVE_HEIGHT);
    struct Case {
        Rect r;
        bool open, save;
    } cases[] = {
        {{0, 0, DIALOG_MIN_WIDTH, DIALOG_MIN_SAVE_HEIGHT}, true, true},
        {{0, 0, DIALOG_MIN_WIDTH, DIALOG_MIN_OPEN_HEIGHT}, true, false},
        {{0, 0, DIALOG_MIN_WIDTH - 1, 300}, false, false},
        {{0, 0, 300, DIALOG_MIN_OPEN_HEIGHT - 1}, false, false},
        {{0, 0, 300, DIALOG_MIN_SAVE_HEIGHT - 1}, true, false},
        {{0, 0, 0, 0}, false, false},
        {{0, 0, -300, 200}, false, false},
        {{0, 0, 300, -200}, false, false},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true, true},
        {{INT_MAX - 300, 0, 300, 200}, true, true},   // right edge at INT_MAX
        {{INT_MAX - 299, 0, 300, 200}, false, false},  // one past it
        {{0, INT_MAX - 199, 300, 200}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.r.x << "," << c.r.y << " " << c.r.w << "x" << c.r.h);
        EXPECT_EQ(c.open, CUISDBOpenFile::Fits(c.r.x, c.r.y, c.r.w, c.r.h));
        EXPECT_EQ(c.save, CUISDBSaveFile::Fits(c.r.x, c.r.y, c.r.w, c.r.h));
    }
}

// A box that does not fit is refused at once: false, nothing drawn, no event
// read, the caller's buffer untouched.
TEST_F(Dialogs, BoxesTooSmallForTheirLayoutAreRefusedAtOnce)
{
    const Rect rects[] = {
        {100, 50, 300, 60},  // the save box of the report: under 100 pixels high
        {100, 50, 300, 40},
        {100, 50, 20, 200},
        {100, 50, 0, 200},
        {100, 50, 300, 0},
        {100, 50, -5, 200},
        {100, 50, 300, -5},
        {100, 50, DIALOG_MIN_WIDTH - 1, 300},
        {INT_MAX - 100, 50, 300, 200},
    };
    for (bool save : {false, true})
        for (const Rect& r : rects) {
            SCOPED_TRACE(::testing::Message() << (save ? "save " : "open ") << r.x << "," << r.y
                                              << " " << r.w << "x" << r.h);
            SDL_Event quit;
            memset(&quit, 0, sizeof quit);
            quit.type = SDL_QUIT;
            Push(quit);  // would end a dialog that waited; must stay queued
            char name[QEL_OPEN_FILE_NAME_SIZE + 8] = "kept";
            EXPECT_FALSE(Run(save, r, name));
            EXPECT_STREQ("kept", name);
            SDL_Event e;
            EXPECT_EQ(1, SDL_PollEvent(&e));
            EXPECT_EQ(SDL_QUIT, e.type);
            EXPECT_EQ(0, SDL_PollEvent(&e));
        }
    // A box made by hand that does not fit draws nothing and ends at once.
    SurfacePtr before = CopySurface(display);
    CUISDBSaveFile box(100, 50, 300, 60, &theme, &font->sprite, "T", "Ok", "No");
    box.ScanDir("dat");
    box.FullDraw(display);
    EXPECT_EQ(0, CountDiffs(before.get(), display));
    EXPECT_TRUE(box.SendMessage(KeyEvent(SDLK_TAB), display));
    EXPECT_FALSE(box.GetState());
    CUISDBOpenFile open(100, 50, 300, 60, &theme, &font->sprite, "T", "Ok", "No");
    open.ScanDir("dat");
    EXPECT_TRUE(open.SendMessage(KeyEvent(SDLK_RETURN), display));
    EXPECT_TRUE(open.GetFileName() == 0);
}

// The smallest boxes lay every widget and its focus frame out inside their
// rectangle, and draw nothing outside it, whatever reaches them.
TEST_F(Dialogs, TheSmallestBoxesKeepToTheirRectangle)
{
    const Rect open = {100, 50, DIALOG_MIN_WIDTH, DIALOG_MIN_OPEN_HEIGHT};
    const Rect save = {100, 50, DIALOG_MIN_WIDTH, DIALOG_MIN_SAVE_HEIGHT};
    CUISDBOpenFile o(open.x, open.y, open.w, open.h, &theme, &font->sprite, "T", "Ok", "No");
    CUISDBSaveFile s(save.x, save.y, save.w, save.h, &theme, &font->sprite, "T", "Ok", "No");
    o.ScanDir("dat");
    s.ScanDir("dat");
    for (CUISDBTemplate* b : {(CUISDBTemplate*)&o, (CUISDBTemplate*)&s})
        for (int i = 0; i < b->screen->nbWidgets; ++i) {
            const CUIObject* w = b->screen->widgets[i];
            SCOPED_TRACE(i);
            EXPECT_GT(w->w, 0);
            EXPECT_GT(w->h, 0);
            EXPECT_GE(w->x - 1, b->x);  // the focus frame included
            EXPECT_GE(w->y - 1, b->y);
            EXPECT_LE(w->x + w->w + 1, b->x + b->w);
            EXPECT_LE(w->y + w->h + 1, b->y + b->h);
            for (int j = 0; j < i; ++j) {  // no two widgets overlap
                const CUIObject* v = b->screen->widgets[j];
                EXPECT_TRUE(v->x + v->w <= w->x || w->x + w->w <= v->x || v->y + v->h <= w->y ||
                            w->y + w->h <= v->y)
                    << "widgets " << j << " and " << i << " overlap";
            }
        }
    DriveBox<CUISDBOpenFile>(open);
    DriveBox<CUISDBSaveFile>(save);
    for (bool saveBox : {false, true}) {
        Push(KeyEvent(SDLK_ESCAPE));
        char name[QEL_OPEN_FILE_NAME_SIZE + 8] = "kept";
        EXPECT_FALSE(Run(saveBox, saveBox ? save : open, name));
    }
}

// Boxes partly or wholly off the display, also where 16-bit coordinates
// would wrap them onto it, draw only their visible part and put it back.
TEST_F(Dialogs, BoxesOffTheSurfaceDrawOnlyTheirVisiblePart)
{
    const Rect rects[] = {
        {-70000, 40, 70300, 200},     // visible: columns 0 .. 299
        {65536 + 100, 50, 300, 200},  // would wrap to x = 100
        {100, 65536 + 50, 300, 200},
        {-300, -200, 400, 300},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MIN, 40, DIALOG_MIN_WIDTH, DIALOG_MIN_SAVE_HEIGHT},  // a title wider than the box
        {300, 200, 65000, 60000},
    };
    for (const Rect& r : rects) {
        SCOPED_TRACE(::testing::Message() << r.x << "," << r.y << " " << r.w << "x" << r.h);
        DriveBox<CUISDBOpenFile>(r);
        FillPattern(display, 7);
        DriveBox<CUISDBSaveFile>(r);
        FillPattern(display, 7);
        for (bool save : {false, true}) {
            Push(KeyEvent(SDLK_ESCAPE));
            char name[QEL_OPEN_FILE_NAME_SIZE + 8] = "kept";
            EXPECT_FALSE(Run(save, r, name));
        }
    }
}

// Escape, a gamepad button pressing Escape and the quit request cancel a
// dialog even when the options name Escape as a confirm key; a plain screen
// keeps its rule (confirm keys first).
TEST_F(Dialogs, EscapeCancelsWhateverTheConfirmKeysName)
{
    QEL_FileDialogOptions options;
    options.confirmKeys[0] = SDLK_ESCAPE;
    options.confirmKeys[1] = SDLK_SPACE;
    options.gamepad.enabled = true;  // button 1 presses Escape
    SDL_Event quit;
    memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    const Rect r = {100, 50, 300, 200};
    const std::vector<std::pair<const char*, SDL_Event>> ends = {
        {"Escape", KeyEvent(SDLK_ESCAPE)},
        {"gamepad Escape", JoyButtonEvent(1)},
        {"quit request", quit},
    };
    for (bool save : {false, true})
        for (const auto& end : ends) {
            SCOPED_TRACE(::testing::Message() << (save ? "save: " : "open: ") << end.first);
            // Down to a row and Tab to the confirming button first, so that a
            // confirmation would give a name.
            Push(KeyEvent(SDLK_DOWN));
            if (save)
                Push(KeyEvent((SDLKey)'n', 'n'));
            Push(KeyEvent(SDLK_TAB));
            if (save)
                Push(KeyEvent(SDLK_TAB));
            Push(end.second);
            char name[QEL_OPEN_FILE_NAME_SIZE + 8] = "kept";
            EXPECT_FALSE(Run(save, r, name, &options));
            if (save) {
                EXPECT_STREQ("kept", name);
            }
            SDL_Event e;
            while (SDL_PollEvent(&e)) {  // the quit request comes back for the application
            }
        }
    // The other confirm key still confirms.
    Push(KeyEvent(SDLK_TAB));
    Push(KeyEvent(SDLK_SPACE));
    char name[QEL_OPEN_FILE_NAME_SIZE + 8] = "";
    EXPECT_TRUE(Run(false, r, name, &options));
    EXPECT_STRNE("", name);

    // Outside a dialog, a screen's confirm keys come first.
    CUIScreen screen(1);
    Bare only(10, 10, 20, 20);
    screen.widgets[0] = &only;
    screen.confirmKeys[0] = SDLK_ESCAPE;
    screen.DrawScreen(display);
    SDL_Event esc = KeyEvent(SDLK_ESCAPE);
    screen.ProcessDefaultEvent(&esc, display);
    EXPECT_EQ(0, screen.GetClicked());
}

} // namespace
