// qel-demo: every widget of the library on one 640 x 480 screen, or on a
// handheld's 320 x 240 one with the small font.
//
//   qel-demo [--size WxH] [--headless] [--screenshots DIR] [--assets DIR] [--help]
//
// --size picks the layout (examples/demo/layout.h): 640x480 (the default) or
// 320x240.
//
// With a display it opens a window: the arrows (those a widget does not use
// itself), Tab and Shift+Tab move the focus; Return, Left Ctrl or a click
// presses; "Theme" cycles the three shipped themes; "Open..." and "Save..."
// run the file dialogs on the current directory, browsing its folders with
// the names sorted, asking before a save replaces a file; the same keys
// work there and Escape or Left Alt cancels; Escape or Left Alt asks whether
// to quit, and the window's close button quits. So a D-pad with its A and B buttons (Left Ctrl and Left Alt
// on many handhelds), Start (Return) and Select (Escape) drives all of it.
// F2 switches to the second page (examples/demo/page2.h), the widgets for
// whole programs on tabbed pages, and back; the same keys work there.
// The status line at the bottom shows, after every event, the values a
// program reads back from the widgets; each change is also printed on stdout.
//
// With --headless it runs on SDL's dummy video driver in a fresh temporary
// directory and plays a scripted tour (examples/demo/tour.h), printing one
// line per step with the values read back; with --screenshots DIR it also
// writes a screenshot after each step into DIR, and says where. Without a
// usable display (and without --headless) it says so in one line and exits
// with status 1: SDL's drivers that open no window (the text-mode ones that
// draw with characters in the terminal, and sdl12-compat's invisible ones)
// count as none unless SDL_VIDEODRIVER names one.
//
// The gallery itself is the example to copy: load a theme, its background
// and a font; create the widgets; put them in a CUIScreen; draw; then feed
// every SDL event to the screen and act on the clicks it reports.
#include <qel/qel.h>

#include "asset_dir.h"
#include "example.h"

#include "fit.h"
#include "layout.h"
#include "page2.h"
#include "pictures.h"
#include "status.h"
#include "tour.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

// The shipped themes, cycled by the theme button, and that button's captions
// (a caption is not copied by the button, so each must outlive it).
const char* const kThemes[] = {"default", "light", "dark"};
const char* const kThemeCaptions[] = {"Theme: default", "Theme: light", "Theme: dark"};
const int kThemeCount = 3;

// The files the lister, the chooser and both dialogs offer.
const char kExtension[] = "dat";

// The strings of the list: more than its visible rows at either size.
const char* const kFruits[] = {"apple", "banana", "cherry", "date", "elderberry",
                               "fig", "grape", "kiwi", "lemon", "mango",
                               "nectarine", "orange", "papaya", "pear", "plum",
                               "quince", "raspberry", "strawberry", "tangerine", "watermelon"};
const int kFruitCount = 20;

// The screen's slots: the order of drawing and of Tab.
enum Slot {
    SLOT_HELLO,
    SLOT_OPEN,
    SLOT_SAVE,
    SLOT_THEME,
    SLOT_SOUND,
    SLOT_PICTURE,
    SLOT_WEATHER,
    SLOT_RIGHT,
    SLOT_UP,
    SLOT_LEFT,
    SLOT_DOWN,
    SLOT_BAR,
    SLOT_EDIT,
    SLOT_LIST,
    SLOT_FILES,
    SLOT_CHOOSER,
    SLOT_COUNT
};

// What the status line calls each widget when it is clicked.
const char* const kSlotNames[SLOT_COUNT] = {
    "Hello", "Open...", "Save...", "Theme", "sound", "picture", "weather", "right",
    "up",    "left",    "down",    "bar",   "edit",  "list",    "files",   "chooser"};

struct Gallery {
    const DemoLayout* layout;  // where everything goes, and the font
    SDL_Surface* display;
    std::string assets;
    bool windowed;

    CUITheme theme;
    int themeIndex;
    SDL_Surface* background;
    QEL_Sprite font;
    QEL_Sprite badge;    // one frame, for the picture button
    QEL_Sprite weather;  // four frames, for the frame-cycling button
    List fruits;         // the list's strings (kFruits), first on row 0

    CUINormalButton* hello;
    CUINormalButton* openButton;
    CUINormalButton* saveButton;
    CUINormalButton* themeButton;
    CUIBoolChooser* sound;
    CUIGfxButton* picture;
    CUIMultiGfxButton* weatherButton;
    CUISignButton* signs[4];
    CUIHorzValueBar* bar;
    CUITextEdit* edit;
    CUIStringList* list;
    CUIFileLister* files;
    CUIFileChooser* chooser;
    CUIScreen* screen;
    QEL_FileDialogOptions dialogOptions;  // the screen's keys, for both file dialogs
    DemoSecondPage* second;               // the second page, F2 away
    bool onSecond;                        // true while the second page is shown

    QEL_RegionSaver statusUnder;  // the background under the status box
    std::string clicked;          // name of the widget clicked last
    std::string file;             // file name chosen last
    int chooserVal;               // the chooser's value as last seen
    std::string shown;            // the status as last drawn
    std::string printed;          // the status as last printed (in a window)
};

bool IsFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// --------------------------------------------------------------------------
// Building and drawing the gallery
// --------------------------------------------------------------------------

bool LoadTheme(Gallery& g, int index)
{
    g.themeIndex = index;
    return g.theme.Load((g.assets + "/" + kThemes[index] + ".theme").c_str());
}

// The demo's pictures: sprite files made by the build (or installed beside
// the assets); without them, the same frames drawn in memory.
void LoadPictures(Gallery& g)
{
    std::string dir = QEL_DEMO_SPRITE_DIR;
    if (!IsFile(dir + "/demo-weather.spr"))
        dir = g.assets;
    SDL_PixelFormat* fmt = g.display->format;
    bool files = DemoLoadPictures(&g.badge, dir + "/demo-badge.spr", PICTURE_BADGE, 1, fmt);
    files = DemoLoadPictures(&g.weather, dir + "/demo-weather.spr", PICTURE_SUN, 4, fmt) && files;
    if (g.windowed)
        printf("qel-demo: pictures %s\n",
               files ? ("from " + dir).c_str() : "drawn at start-up (no sprite files found)");
}

void Build(Gallery& g)
{
    CUITheme* t = &g.theme;
    QEL_Sprite* f = &g.font;
    const DemoLayout& L = *g.layout;

    // Caption buttons along the top, the theme button and the on/off chooser.
    g.hello = new CUINormalButton(L.hello.x, L.hello.y, L.hello.w, L.hello.h, t, f, "Hello", true);
    g.openButton = new CUINormalButton(L.openButton.x, L.openButton.y, L.openButton.w,
                                       L.openButton.h, t, f, "Open...", true);
    g.saveButton = new CUINormalButton(L.saveButton.x, L.saveButton.y, L.saveButton.w,
                                       L.saveButton.h, t, f, "Save...", true);
    g.themeButton = new CUINormalButton(L.themeButton.x, L.themeButton.y, L.themeButton.w,
                                        L.themeButton.h, t, f, kThemeCaptions[g.themeIndex], true);
    g.sound = new CUIBoolChooser(L.sound.x, L.sound.y, L.sound.w, L.sound.h, t, f, "Sound", false);

    // The badge (at double size on the large screen), a button cycling four
    // pictures, four arrows.
    g.picture = new CUIGfxButton(L.picture.x, L.picture.y, L.picture.w, L.picture.h, t, &g.badge,
                                 0, L.pictureDouble);
    g.weatherButton = new CUIMultiGfxButton(L.weather.x, L.weather.y, L.weather.w, L.weather.h, t,
                                            &g.weather, false);
    const int signs[4] = {SIGN_RIGHT, SIGN_UP, SIGN_LEFT, SIGN_DOWN};
    for (int i = 0; i < 4; ++i)
        g.signs[i] = new CUISignButton(L.firstSign.x + i * L.signStep, L.firstSign.y,
                                       L.firstSign.w, L.firstSign.h, t, signs[i]);

    // The slider (0 to 100) and the text edit, its insertion point at the end.
    g.bar = new CUIHorzValueBar(L.bar.x, L.bar.y, L.bar.w, L.bar.h, t, 0, 100, 40);
    g.edit = new CUITextEdit(L.edit.x, L.edit.y, L.edit.w, L.edit.h, t, f, 0, false);
    g.edit->SetText("edit me");

    // A list of strings; List adds at its head, so add the last one first.
    for (int i = kFruitCount - 1; i >= 0; --i)
        g.fruits.AddElement((void*)kFruits[i]);
    g.list = new CUIStringList(L.list.x, L.list.y, L.list.w, L.list.h, t, kFruitCount,
                               L.rowHeight, L.scrollBarWidth);
    g.list->SetFont(f);
    g.list->SetStringList(&g.fruits);

    // The .dat files of the current directory, as a list and as a chooser.
    g.files = new CUIFileLister(L.files.x, L.files.y, L.files.w, L.files.h, t, L.rowHeight,
                                L.scrollBarWidth, f);
    g.files->Scan(kExtension);
    g.chooser = new CUIFileChooser(L.chooser.x, L.chooser.y, L.chooser.w, L.chooser.h, t, f, true);
    g.chooser->Scan(kExtension);
    g.chooserVal = g.chooser->GetVal();

    g.screen = new CUIScreen(SLOT_COUNT);
    CUIObject** w = g.screen->widgets;
    w[SLOT_HELLO] = g.hello;
    w[SLOT_OPEN] = g.openButton;
    w[SLOT_SAVE] = g.saveButton;
    w[SLOT_THEME] = g.themeButton;
    w[SLOT_SOUND] = g.sound;
    w[SLOT_PICTURE] = g.picture;
    w[SLOT_WEATHER] = g.weatherButton;
    for (int i = 0; i < 4; ++i)
        w[SLOT_RIGHT + i] = g.signs[i];
    w[SLOT_BAR] = g.bar;
    w[SLOT_EDIT] = g.edit;
    w[SLOT_LIST] = g.list;
    w[SLOT_FILES] = g.files;
    w[SLOT_CHOOSER] = g.chooser;

    // Keyboard-only and D-pad use: the arrows move the focus where the
    // focused widget does not use them, Left Ctrl presses as Return does and
    // Left Alt cancels as Escape does (the A and B buttons of many handhelds).
    // The dialogs get the same keys; the edits take Home, End and clicks.
    g.screen->directionalFocus = true;
    g.screen->confirmKeys[0] = SDLK_LCTRL;
    g.screen->cancelKeys[0] = SDLK_LALT;
    g.edit->homeEndClick = true;
    QEL_FileDialogOptions& o = g.dialogOptions;
    o.directionalFocus = true;
    o.confirmKeys[0] = SDLK_LCTRL;
    o.cancelKeys[0] = SDLK_LALT;
    o.editHomeEndClick = true;
    // In a window the dialogs go into folders, sort the names and ask before
    // a save replaces a file. The headless tour keeps them as they are
    // without these options: its screenshots are compared with pictures
    // made once, and the folder line would show its temporary directory.
    o.browseFolders = g.windowed;
    o.sortNames = g.windowed;
    o.confirmOverwrite = g.windowed;

    g.second = new DemoSecondPage(L, t, f);
    g.onSecond = false;
}

// In a window, Escape (or Left Alt) asks before the demo ends; closing the
// window ends it at once. True to quit.
bool ConfirmQuit(Gallery& g)
{
    if (!g.windowed)
        return true;
    int answer = QEL_MessageBox(g.display, &g.theme, &g.font, "Quit", "Quit the demo?",
                                QEL_BUTTONS_YES_NO, 0, &g.dialogOptions);
    if (answer == 0)
        return true;
    printf("qel-demo: quit cancelled\n");
    fflush(stdout);
    return false;
}

// --------------------------------------------------------------------------
// Checking that a layout fits its screen
// --------------------------------------------------------------------------

// What is wrong with the layout on its screen: a widget whose focus frame
// (one pixel around it) leaves the screen or covers another widget, a box or
// a label outside the screen, or what does not fit on the second page.
// Empty when everything fits.
std::string LayoutProblem(Gallery& g)
{
    const DemoLayout& L = *g.layout;
    std::string problem = DemoWidgetsProblem(L, g.screen->widgets, kSlotNames, SLOT_COUNT);
    if (!problem.empty())
        return problem;
    if (!DemoInside(L, L.dialog.x, L.dialog.y, L.dialog.w, L.dialog.h))
        return "the file dialogs leave the screen";
    if (!DemoInside(L, L.status.x, L.status.y, L.status.w, L.status.h))
        return "the status box leaves the screen";
    const DemoLabel* labels[DEMO_LABEL_COUNT + 2] = {&L.title, &L.help};
    for (int i = 0; i < DEMO_LABEL_COUNT; ++i)
        labels[2 + i] = &L.labels[i];
    for (int i = 0; i < DEMO_LABEL_COUNT + 2; ++i) {
        const DemoLabel& l = *labels[i];
        if (!l.text)
            continue;
        int width = QEL_GetTextWidth(&g.font, l.text);
        int x = l.x < 0 ? (L.width - width) / 2 : l.x;
        if (!DemoInside(L, x, l.y, width, g.font.GetFrameSurface(0)->h))
            return std::string("the text \"") + l.text + "\" leaves the screen";
    }
    return g.second->LayoutProblem();
}

// Every widget is destroyed through its own class (no virtual destructors).
void Destroy(Gallery& g)
{
    delete g.second;
    delete g.screen;
    delete g.hello;
    delete g.openButton;
    delete g.saveButton;
    delete g.themeButton;
    delete g.sound;
    delete g.picture;
    delete g.weatherButton;
    for (int i = 0; i < 4; ++i)
        delete g.signs[i];
    delete g.bar;
    delete g.edit;
    delete g.list;
    delete g.files;
    delete g.chooser;
    g.font.FreeFrames();
    g.badge.FreeFrames();
    g.weather.FreeFrames();
    if (g.background)
        SDL_FreeSurface(g.background);
}

// What a program reads back from the widgets, as name and value pairs.
const int kValueCount = DEMO_STATUS_VALUES;

void ReadValues(Gallery& g, DemoValue* v)
{
    char buf[32];
    snprintf(buf, sizeof buf, "%d", g.bar->GetVal());
    v[0] = {"bar", buf};
    v[1] = {"sound", g.sound->value ? "on" : "off"};
    v[2] = {"weather", DemoPictureName(PICTURE_SUN + g.weatherButton->frame)};
    int sel = g.list->GetSelectedElement();
    const char* fruit = (const char*)g.fruits.GetElementN(sel);
    snprintf(buf, sizeof buf, "%d:%s", sel, fruit ? fruit : "");
    v[3] = {"list", buf};
    v[4] = {"edit", std::string("\"") + g.edit->GetText() + "\""};
    v[5] = {"clicked", g.clicked.empty() ? "-" : g.clicked};
    v[6] = {"file", g.file.empty() ? "-" : g.file};
    v[7] = {"theme", kThemes[g.themeIndex]};
}

// The status line of the page shown: "name=value ..." for stdout, or
// "name value  ..." on the status box's lines, separated by newlines.
std::string Status(Gallery& g, bool forPrinting)
{
    if (g.onSecond)
        return g.second->Status(forPrinting);
    DemoValue v[kValueCount];
    ReadValues(g, v);
    return DemoStatusText(v, kValueCount, g.layout->statusBreaks, DEMO_STATUS_LINES - 1,
                          forPrinting);
}

std::string TourStatus(void* gallery)
{
    return Status(*static_cast<Gallery*>(gallery), true);
}

// The status box: a face like the widgets', a few lines of text.
void DrawStatus(Gallery& g)
{
    const DemoBox& box = g.layout->status;
    g.statusUnder.RestaurRegion(g.display);
    QEL_FillRectAlpha(g.display, box.x, box.y, box.w, box.h, g.theme.faceColor);
    QEL_RectShade(g.display, box.x, box.y, box.w, box.h, g.theme.normalFirst,
                  g.theme.normalMiddle, g.theme.normalLast);
    // Text goes through SDL blits, so a clipping rectangle keeps a long
    // edit text inside the box.
    SDL_Rect inside = {(Sint16)(box.x + 1), (Sint16)(box.y + 1), (Uint16)(box.w - 2),
                       (Uint16)(box.h - 2)};
    SDL_SetClipRect(g.display, &inside);
    std::string s = Status(g, false);
    int top = box.y + g.layout->statusTop;
    for (std::string::size_type from = 0; from != std::string::npos;
         top += g.layout->statusLineHeight) {
        std::string::size_type nl = s.find('\n', from);
        QEL_DisplayText(g.display, &g.font, box.x + 8, top, s.substr(from, nl - from).c_str());
        from = nl == std::string::npos ? nl : nl + 1;
    }
    SDL_SetClipRect(g.display, 0);
}

void DrawLabel(Gallery& g, const DemoLabel& label)
{
    if (!label.text)
        return;
    if (label.x < 0)
        QEL_DisplayTextCenter(g.display, &g.font, 0, label.y, g.layout->width, label.text);
    else
        QEL_DisplayText(g.display, &g.font, label.x, label.y, label.text);
}

// The screen of the page shown.
CUIScreen* CurrentScreen(Gallery& g)
{
    return g.onSecond ? g.second->screen : g.screen;
}

// Background, labels, every widget of the page shown, the status box; then
// the display. The second page's labels are widgets of its screen.
void DrawAll(Gallery& g)
{
    SDL_Surface* d = g.display;
    const DemoLayout& L = *g.layout;
    g.theme.DrawBackground(d, 0);
    if (!g.onSecond) {
        DrawLabel(g, L.title);
        for (int i = 0; i < DEMO_LABEL_COUNT; ++i)
            DrawLabel(g, L.labels[i]);
        DrawLabel(g, L.help);
    }
    g.statusUnder.SaveRegion(d, L.status.x, L.status.y, L.status.w, L.status.h);
    CurrentScreen(g)->DrawScreen(d);
    DrawStatus(g);
    g.shown = Status(g, true);
    SDL_UpdateRect(d, 0, 0, 0, 0);
}

// Redraws the status box when a value changed, and prints it in a window
// (also after DrawAll, which draws the box without printing).
void RefreshStatus(Gallery& g)
{
    std::string s = Status(g, true);
    if (s != g.shown) {
        g.shown = s;
        DrawStatus(g);
        SDL_UpdateRect(g.display, 0, 0, 0, 0);
    }
    if (g.windowed && s != g.printed) {
        g.printed = s;
        printf("status: %s\n", s.c_str());
        fflush(stdout);
    }
}

// F2: the other page covers the whole screen, so it is drawn anew (the
// second page closes its drop-down list first). The pointer is over no
// widget of it until it moves.
void SwitchPage(Gallery& g)
{
    if (g.onSecond)
        g.second->Leave();
    g.onSecond = !g.onSecond;
    CurrentScreen(g)->lastOver = -1;
    DrawAll(g);
}

// --------------------------------------------------------------------------
// Reacting to clicks
// --------------------------------------------------------------------------

void OnClick(Gallery& g, int slot)
{
    g.clicked = kSlotNames[slot];
    RefreshStatus(g);  // before a dialog takes over the event loop
    switch (slot) {
    case SLOT_OPEN: {
        // Modal: runs its own event loop, then puts back what it covered.
        // Browsing, the name is a path, which needs a bigger buffer.
        char name[QEL_FILE_PATH_SIZE];
        const DemoBox& d = g.layout->dialog;
        if (QEL_OpenFileDialog(g.display, d.x, d.y, d.w, d.h, &g.theme, &g.font, "Open a level",
                               "Open", "Cancel", name, kExtension, &g.dialogOptions))
            g.file = name;
        break;
    }
    case SLOT_SAVE: {
        // The dialog appends ".dat" to a typed name that lacks it; browsing,
        // the name is a path.
        char name[QEL_FILE_PATH_SIZE] = "";
        const DemoBox& d = g.layout->dialog;
        if (QEL_SaveFileDialog(g.display, d.x, d.y, d.w, d.h, &g.theme, &g.font,
                               "Save the level as", "Save", "Cancel", name, kExtension,
                               &g.dialogOptions))
            g.file = name;
        break;
    }
    case SLOT_THEME:
        // Widgets read the theme whenever they draw: load it and redraw all.
        LoadTheme(g, (g.themeIndex + 1) % kThemeCount);
        g.themeButton->SetCaption(kThemeCaptions[g.themeIndex]);
        DrawAll(g);
        break;
    case SLOT_FILES:
        if (const char* name = g.files->GetSelectedName())
            g.file = name;
        break;
    default:
        break;
    }
}

const char kUsage[] =
    "usage: qel-demo [--size WxH] [--headless] [--screenshots DIR] [--assets DIR] [--help]\n";

int Help()
{
    printf("%s\n"
           "Every widget of the qel library on one screen, in a window.\n"
           "\n"
           "  --size WxH         the layout: %s (default 640x480)\n"
           "  --headless         no window: play a scripted tour of every widget on SDL's\n"
           "                     dummy video driver, printing the values after each step\n"
           "  --screenshots DIR  with --headless, write a screenshot of each step into DIR\n"
           "  --assets DIR       the font, themes and background (default: the installed\n"
           "                     share/qel)\n"
           "  --help             this text\n"
           "\n"
           "F2 switches between the gallery's two pages.\n",
           kUsage, DemoLayoutSizes());
    return 0;
}

int Usage(const char* problem, const char* argument)
{
    fprintf(stderr, "qel-demo: %s '%s' (see 'qel-demo --help')\n", problem, argument);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    bool headless = false;
    std::string shots, assets;
    const DemoLayout* layout = DemoDefaultLayout();
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--headless"))
            headless = true;
        else if (!strcmp(argv[i], "--size") && i + 1 < argc) {
            if (!(layout = DemoFindLayout(argv[++i])))
                return Usage("unknown size", argv[i]);
        }
        else if (!strcmp(argv[i], "--screenshots") && i + 1 < argc)
            shots = argv[++i];
        else if (!strcmp(argv[i], "--assets") && i + 1 < argc)
            assets = argv[++i];
        else if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h"))
            return Help();
        else
            return Usage("unknown argument", argv[i]);
    }
    if (!shots.empty() && !headless) {
        fprintf(stderr, "qel-demo: --screenshots goes with --headless\n");
        return 2;
    }
    if (assets.empty())
        assets = qel_example::FindAssets();

    // Headless: the dummy driver, a watchdog against a hang, and a fresh
    // directory with known files, so that the lists always show the same.
    std::string home, tourDir;
    if (headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        alarm(300);
        if (!TourPrepare(&shots, &assets, &home, &tourDir))
            return 1;
    }

    // No display (or none but the terminal's characters): one line that says
    // so, rather than a gallery drawn in characters waiting for ever.
    Gallery g;
    g.layout = layout;
    g.display = 0;
    std::string problem;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        problem = SDL_GetError();
    else if (!(problem = example::NoWindowDriver()).empty())
        problem = "SDL found only its " + problem + " driver, which opens no window";
    else if (!(g.display = SDL_SetVideoMode(layout->width, layout->height, 32, SDL_SWSURFACE)))
        problem = std::string("cannot open a ") + layout->size + " screen: " + SDL_GetError();
    if (!problem.empty()) {
        fprintf(stderr, "qel-demo: no usable display (%s); run 'qel-demo --headless' to play "
                "its tour without one\n", problem.c_str());
        SDL_Quit();
        if (!tourDir.empty())
            TourLeaveDirectory(tourDir, home);
        return 1;
    }
    SDL_WM_SetCaption("qel demo", "qel demo");
    // The text edit needs typed characters; held keys repeat.
    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(SDL_DEFAULT_REPEAT_DELAY, SDL_DEFAULT_REPEAT_INTERVAL);
    g.assets = assets;
    g.windowed = !headless;

    // The theme with its background tile, and the font.
    SDL_Surface* tile = SDL_LoadBMP((assets + "/background.bmp").c_str());
    g.background = tile ? SDL_DisplayFormat(tile) : 0;
    if (tile)
        SDL_FreeSurface(tile);
    if (!LoadTheme(g, 0) || !g.background ||
        !g.font.Load((assets + "/" + layout->fontFile).c_str(), g.display->format)) {
        fprintf(stderr, "qel-demo: cannot load the theme, background or font from %s\n",
                assets.c_str());
        if (g.background)
            SDL_FreeSurface(g.background);
        SDL_Quit();
        return 1;
    }
    g.theme.background = g.background;
    LoadPictures(g);

    Build(g);
    problem = LayoutProblem(g);
    if (!problem.empty()) {
        fprintf(stderr, "qel-demo: the %s layout does not fit: %s\n", layout->size,
                problem.c_str());
        Destroy(g);
        SDL_Quit();
        if (!tourDir.empty())
            TourLeaveDirectory(tourDir, home);
        return 1;
    }
    DrawAll(g);

    HeadlessTour tour;
    if (headless) {
        TourWidgets tw;
        tw.hello = g.hello;
        tw.openButton = g.openButton;
        tw.saveButton = g.saveButton;
        tw.themeButton = g.themeButton;
        tw.sound = g.sound;
        tw.weather = g.weatherButton;
        tw.signRight = g.signs[0];
        tw.bar = g.bar;
        tw.edit = g.edit;
        tw.list = g.list;
        tw.files = g.files;
        tw.chooser = g.chooser;
        const DemoBox& d = layout->dialog;
        tw.dialog.x = (Sint16)d.x;
        tw.dialog.y = (Sint16)d.y;
        tw.dialog.w = (Uint16)d.w;
        tw.dialog.h = (Uint16)d.h;
        tw.tabStops = SLOT_COUNT;
        tw.second = g.second;
        if (shots.empty())
            printf("qel-demo: headless tour, no screenshots (--screenshots DIR writes them)\n");
        else
            printf("qel-demo: headless tour, screenshots in %s\n", shots.c_str());
        fflush(stdout);
        if (!tour.Start(g.display, shots, tw, TourStatus, &g)) {
            fprintf(stderr, "qel-demo: cannot start the tour: %s\n", SDL_GetError());
            SDL_Event quit;
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    } else {
        g.printed = g.shown;
        printf("qel-demo: ready\nstatus: %s\n", g.printed.c_str());
        fflush(stdout);
    }

    // The event loop: the screen turns each event into widget messages;
    // the program acts on clicks and reads the values back.
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT)
            break;
        if (event.type == SDL_USEREVENT)  // a step marker of the headless tour
            continue;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == DEMO_PAGE_KEY) {
            SwitchPage(g);
            RefreshStatus(g);
            continue;
        }
        CUIScreen* screen = CurrentScreen(g);
        screen->ProcessDefaultEvent(&event, g.display);
        // Escape and the cancel key, Left Alt, quit (in a window, if the
        // user says so).
        if (screen->GetCancelled() && ConfirmQuit(g))
            break;
        int clicked = screen->GetClicked();
        if (clicked >= 0 && g.onSecond)
            g.second->OnClick(clicked, g.display);
        else if (clicked >= 0)
            OnClick(g, clicked);
        if (g.chooser->GetVal() != g.chooserVal) {
            g.chooserVal = g.chooser->GetVal();
            if (const char* name = g.chooser->GetChosenName())
                g.file = name;
        }
        RefreshStatus(g);
    }

    int rc = 0;
    if (g.windowed) {
        printf("qel-demo: quit\n");
    } else if (tour.Finish()) {
        if (!shots.empty())
            printf("qel-demo: screenshots written to %s\n", shots.c_str());
        else
            printf("qel-demo: tour played\n");
    } else {
        rc = 1;
    }
    fflush(stdout);
    Destroy(g);
    SDL_Quit();
    if (!tourDir.empty())
        TourLeaveDirectory(tourDir, home);
    return rc;
}
