// qel-demo: every widget of the library on one 640 x 480 screen, or on a
// handheld's 320 x 240 one with the small font.
//
//   qel-demo [--size WxH] [--headless] [--screenshots DIR] [--layout] [--assets DIR] [--help]
//
// --size picks the screen: 640x480 (the default), 320x240 or any other; the
// small font below 480 pixels across. Both pages are laid out from the
// font by the layout helper (<qel/ui_layout.h>), one description for every
// size; a screen they do not fit is refused with the layout's report, and
// --layout prints that report and where every widget went.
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

#include "frame.h"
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

// The files the lister, the chooser and both dialogs offer: a file type, so
// that the dialogs list only *.dat files and add ".dat" to a typed name.
const char kExtension[] = "dat";

// The strings of the list: more than its visible rows at either size.
const char* const kFruits[] = {"apple", "banana", "cherry", "date", "elderberry",
                               "fig", "grape", "kiwi", "lemon", "mango",
                               "nectarine", "orange", "papaya", "pear", "plum",
                               "quince", "raspberry", "strawberry", "tangerine", "watermelon"};
const int kFruitCount = 20;

// The keys, above the status box: the first that fits the screen's width.
const char kWideKeys[] = "Arrows, Tab / Shift+Tab: focus    Return, Left Ctrl or click: press    "
                         "Escape, Left Alt: quit";
const char kNarrowKeys[] = "Arrows/Tab: focus  Return/L-Ctrl: press  Esc/L-Alt: quit";

// Every widget of the first page, and what the status line calls it when it
// is clicked. The screen's slots, the order of drawing and of Tab, are the
// order of the layout (Arrange): reading order.
enum Part {
    PART_TITLE,
    PART_BUTTONS_LABEL,
    PART_HELLO,
    PART_OPEN,
    PART_SAVE,
    PART_THEME,
    PART_SOUND,
    PART_PICTURE,
    PART_WEATHER,
    PART_RIGHT,
    PART_UP,
    PART_LEFT,
    PART_DOWN,
    PART_VOLUME_LABEL,
    PART_BAR,
    PART_NAME_LABEL,
    PART_EDIT,
    PART_LEVEL_LABEL,
    PART_CHOOSER,
    PART_FRUITS_LABEL,
    PART_LIST,
    PART_FILES_LABEL,
    PART_FILES,
    PART_KEYS,
    PART_COUNT
};

const char* const kPartNames[PART_COUNT] = {
    "title", "buttons label", "Hello", "Open...", "Save...", "Theme", "sound", "picture",
    "weather", "right", "up", "left", "down", "volume label", "bar", "name label", "edit",
    "level label", "chooser", "fruits label", "list", "files label", "files", "keys"};

struct Gallery {
    int width, height;  // the screen
    SDL_Surface* display;
    std::string assets;
    bool windowed;

    CUITheme theme;
    int themeIndex;
    SDL_Surface* background;
    QEL_Sprite font;
    DemoMetrics metrics;  // sizes from the font
    QEL_Sprite badge;    // one frame, for the picture button
    QEL_Sprite weather;  // four frames, for the frame-cycling button
    List fruits;         // the list's strings (kFruits), first on row 0

    CUIObject* parts[PART_COUNT];  // every widget below, as Part numbers them
    CUILabel* labels[PART_COUNT];  // the labels among them (null for the others)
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
    SDL_Rect statusBox;  // where the status box goes, from the layout
    SDL_Rect dialog;     // where both file dialogs open
    std::string fit;     // what the layout's report said: empty when it fits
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

// The demo's pictures: sprite files made by the build (for the demo run
// from its build tree) or installed beside the assets; without them, the
// same frames drawn in memory. `report`: says on stdout where they came from.
void LoadPictures(Gallery& g, bool report)
{
    std::string dir = QEL_DEMO_SPRITE_DIR;
    if (!qel_example::RunFromBuildTree() || !IsFile(dir + "/demo-weather.spr"))
        dir = g.assets;
    SDL_PixelFormat* fmt = g.display->format;
    bool files = DemoLoadPictures(&g.badge, dir + "/demo-badge.spr", PICTURE_BADGE, 1, fmt);
    files = DemoLoadPictures(&g.weather, dir + "/demo-weather.spr", PICTURE_SUN, 4, fmt) && files;
    if (report)
        printf("qel-demo: pictures %s\n",
               files ? ("from " + dir).c_str() : "drawn at start-up (no sprite files found)");
}

// Lays the first page out on the screen and fills the screen's slots in
// the layout's order. Left, the buttons, the pictures and arrows, and the
// bar, the edit and the chooser beside their names; right of them the two
// lists side by side. That order is also what directional focus needs:
// the bar, the edit and the chooser keep Left and Right and the lists Up
// and Down, so each has a neighbour the other way (stacked, the lower list
// could only be reached with Tab).
void Arrange(Gallery& g)
{
    const DemoMetrics& m = g.metrics;
    CUIObject** p = g.parts;

    CUILayout buttons(LAYOUT_ROW, m.gap);
    buttons.Add(g.hello).Stretch(1, 0);
    buttons.Add(g.openButton).Stretch(1, 0);
    buttons.Add(g.saveButton).Stretch(1, 0);
    CUILayout themeRow(LAYOUT_ROW, m.gap);
    // The theme button at its own width, under Hello (Up from it reaches
    // Hello); the chooser at the right, under Save... (Down from it).
    themeRow.Add(g.themeButton).Min(0, m.control);
    themeRow.AddSpace(0, 0).Stretch(1, 0);
    themeRow.Add(g.sound).Align(LAYOUT_FILL, LAYOUT_CENTER);
    CUILayout pictures(LAYOUT_ROW, m.gap);
    pictures.Add(g.picture).Align(LAYOUT_CENTER, LAYOUT_CENTER);
    pictures.Add(g.weatherButton);
    for (int i = 0; i < 4; ++i)
        pictures.Add(g.signs[i], &g.font).Align(LAYOUT_CENTER, LAYOUT_CENTER);
    CUILayout values(LAYOUT_GRID, m.gap, 0, 2);
    // Each value beside its name, at least 8 lines wide, taking the width left.
    values.Add(g.labels[PART_VOLUME_LABEL]).Align(LAYOUT_START, LAYOUT_CENTER);
    values.Add(g.bar, &g.font).Stretch(1, 0).Min(8 * m.line, 0);
    values.Add(g.labels[PART_NAME_LABEL]).Align(LAYOUT_START, LAYOUT_CENTER);
    values.Add(g.edit).Stretch(1, 0).Min(8 * m.line, 0);
    values.Add(g.labels[PART_LEVEL_LABEL]).Align(LAYOUT_START, LAYOUT_CENTER);
    values.Add(g.chooser).Stretch(1, 0).Min(8 * m.line, 0);
    CUILayout left(LAYOUT_COLUMN, m.gap);
    left.Add(g.labels[PART_BUTTONS_LABEL]);
    left.Add(&buttons);
    left.Add(&themeRow);
    left.Add(&pictures);
    left.Add(&values);
    CUILayout fruits(LAYOUT_COLUMN, m.gap);
    fruits.Add(g.labels[PART_FRUITS_LABEL]);
    // Both lists show 15 rows at most, so that the fruits scroll on any screen.
    fruits.Add(g.list, 4).Stretch(0, 1).Max(0, 15 * m.row + 2);
    CUILayout files(LAYOUT_COLUMN, m.gap);
    files.Add(g.labels[PART_FILES_LABEL]);
    files.Add(g.files, 4).Stretch(0, 1).Max(0, 15 * m.row + 2);
    CUILayout body(LAYOUT_ROW, 2 * m.gap);
    body.Add(&left).Stretch(2, 0);
    body.Add(&fruits).Stretch(1, 0);
    body.Add(&files).Stretch(1, 0);

    DemoFrame frame(m, g.labels[PART_TITLE], &body, g.labels[PART_KEYS], kWideKeys, kNarrowKeys,
                    g.width);
    QEL_LayoutFit fit = frame.Place(g.width, g.height);
    g.fit = DemoFitProblem(fit, p, kPartNames, PART_COUNT);
    g.statusBox = frame.status->cell;
    g.dialog = DemoDialogBox(g.width, g.height);

    g.screen = new CUIScreen(PART_COUNT);
    int n = 0;
    DemoLayoutOrder(frame.outer, g.screen->widgets, PART_COUNT, &n);
}

void Build(Gallery& g)
{
    CUITheme* t = &g.theme;
    QEL_Sprite* f = &g.font;
    const DemoMetrics& m = g.metrics;
    CUIObject** p = g.parts;
    for (int i = 0; i < PART_COUNT; ++i)
        g.labels[i] = 0;

    // The names beside the widgets; the title and the keys are centred.
    const int labelParts[] = {PART_TITLE,        PART_BUTTONS_LABEL, PART_VOLUME_LABEL,
                              PART_NAME_LABEL,   PART_LEVEL_LABEL,   PART_FRUITS_LABEL,
                              PART_FILES_LABEL,  PART_KEYS};
    const char* const labelTexts[] = {"qel widget gallery", "Buttons", "Volume", "Name",
                                      "Level", "Fruits", "Files (*.dat)", kWideKeys};
    for (int i = 0; i < 8; ++i) {
        const int part = labelParts[i];
        const bool centred = part == PART_TITLE || part == PART_KEYS;
        g.labels[part] = new CUILabel(0, 0, 0, 0, t, f, labelTexts[i],
                                      centred ? ALIGN_CENTER : ALIGN_LEFT);
        p[part] = g.labels[part];
    }

    // Caption buttons along the top, the theme button and the on/off
    // chooser. Every widget starts at (0, 0): Arrange places them.
    p[PART_HELLO] = g.hello = new CUINormalButton(0, 0, 0, 0, t, f, "Hello", true);
    p[PART_OPEN] = g.openButton = new CUINormalButton(0, 0, 0, 0, t, f, "Open...", true);
    p[PART_SAVE] = g.saveButton = new CUINormalButton(0, 0, 0, 0, t, f, "Save...", true);
    p[PART_THEME] = g.themeButton =
        new CUINormalButton(0, 0, 0, 0, t, f, kThemeCaptions[g.themeIndex], true);
    p[PART_SOUND] = g.sound = new CUIBoolChooser(0, 0, 0, 0, t, f, "Sound", false);

    // The badge (at double size with a font of 14-pixel lines or more), a
    // button cycling four pictures, four arrows; the layout makes each as
    // large as its picture and a 2-pixel frame, the arrows a line square.
    const bool twice = m.line >= 14;
    p[PART_PICTURE] = g.picture = new CUIGfxButton(0, 0, 0, 0, t, &g.badge, 0, twice);
    p[PART_WEATHER] = g.weatherButton = new CUIMultiGfxButton(0, 0, 0, 0, t, &g.weather, false);
    const int signs[4] = {SIGN_RIGHT, SIGN_UP, SIGN_LEFT, SIGN_DOWN};
    for (int i = 0; i < 4; ++i)
        p[PART_RIGHT + i] = g.signs[i] = new CUISignButton(0, 0, 0, 0, t, signs[i]);

    // The slider (0 to 100), square arrows at the height the layout gives
    // it, and the text edit, its insertion point at the end.
    p[PART_BAR] = g.bar = new CUIHorzValueBar(0, 0, 0, 0, t, 0, 100, 40);
    p[PART_EDIT] = g.edit = new CUITextEdit(0, 0, 0, 0, t, f, 0, false);
    g.edit->SetText("edit me");

    // A list of strings; List adds at its head, so add the last one first.
    for (int i = kFruitCount - 1; i >= 0; --i)
        g.fruits.AddElement((void*)kFruits[i]);
    p[PART_LIST] = g.list =
        new CUIStringList(0, 0, 0, 0, t, kFruitCount, m.row, m.scrollBar);
    g.list->SetFont(f);
    g.list->SetStringList(&g.fruits);

    // The .dat files of the current directory, as a list and as a chooser.
    p[PART_FILES] = g.files = new CUIFileLister(0, 0, 0, 0, t, m.row, m.scrollBar, f);
    g.files->Scan(kExtension);
    p[PART_CHOOSER] = g.chooser = new CUIFileChooser(0, 0, 0, 0, t, f, true);
    g.chooser->Scan(kExtension);
    g.chooserVal = g.chooser->GetVal();

    Arrange(g);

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
    o.fileExtension = true;
    // In a window the dialogs go into folders, sort the names and ask before
    // a save replaces a file. The headless tour keeps them as they are
    // without these options: its screenshots are compared with pictures
    // made once, and the folder line would show its temporary directory.
    o.browseFolders = g.windowed;
    o.sortNames = g.windowed;
    o.confirmOverwrite = g.windowed;

    g.second = new DemoSecondPage(m, t, f, g.width, g.height);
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

// Every widget is destroyed through its own class (no virtual destructors).
void Destroy(Gallery& g)
{
    delete g.second;
    delete g.screen;
    for (int i = 0; i < PART_COUNT; ++i)
        if (g.labels[i])
            delete g.labels[i];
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
const int kValueCount = 8;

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

// The text width inside the status box.
int StatusWidth(Gallery& g)
{
    return g.statusBox.w - 16;
}

// The status line of the page shown: "name=value ..." for stdout, or
// "name value  ..." on the status box's lines, separated by newlines.
std::string Status(Gallery& g, bool forPrinting)
{
    QEL_Sprite* font = forPrinting ? 0 : &g.font;
    if (g.onSecond)
        return g.second->Status(font, StatusWidth(g));
    DemoValue v[kValueCount];
    ReadValues(g, v);
    return DemoStatusText(v, kValueCount, font, StatusWidth(g));
}

std::string TourStatus(void* gallery)
{
    return Status(*static_cast<Gallery*>(gallery), true);
}

// The status box: a face like the widgets', a few lines of text.
void DrawStatus(Gallery& g)
{
    const SDL_Rect& box = g.statusBox;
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
    int top = box.y + 3;
    for (std::string::size_type from = 0; from != std::string::npos;
         top += g.metrics.line + 3) {
        std::string::size_type nl = s.find('\n', from);
        QEL_DisplayText(g.display, &g.font, box.x + 8, top, s.substr(from, nl - from).c_str());
        from = nl == std::string::npos ? nl : nl + 1;
    }
    SDL_SetClipRect(g.display, 0);
}

// The screen of the page shown.
CUIScreen* CurrentScreen(Gallery& g)
{
    return g.onSecond ? g.second->screen : g.screen;
}

// Background, every widget of the page shown (the labels among them), the
// status box; then the display.
void DrawAll(Gallery& g)
{
    SDL_Surface* d = g.display;
    const SDL_Rect& box = g.statusBox;
    g.theme.DrawBackground(d, 0);
    g.statusUnder.SaveRegion(d, box.x, box.y, box.w, box.h);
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

// The name of the file chosen last without its folder and extension: where
// the save dialog starts (empty before any).
std::string LastName(const std::string& file)
{
    std::string name = file.substr(file.rfind('/') == std::string::npos ? 0 : file.rfind('/') + 1);
    const std::string tail = std::string(".") + kExtension;
    if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
        name.erase(name.size() - tail.size());
    return name;
}

void OnClick(Gallery& g, int slot)
{
    CUIObject* w = g.screen->widgets[slot];
    g.clicked = DemoNameOf(w, g.parts, kPartNames, PART_COUNT);
    RefreshStatus(g);  // before a dialog takes over the event loop
    const SDL_Rect& d = g.dialog;
    if (w == g.openButton) {
        // Modal: runs its own event loop, then puts back what it covered.
        // Browsing, the name is a path, which needs a bigger buffer.
        char name[QEL_FILE_PATH_SIZE];
        if (QEL_OpenFileDialog(g.display, d.x, d.y, d.w, d.h, &g.theme, &g.font, "Open a level",
                               "Open", "Cancel", name, kExtension, &g.dialogOptions))
            g.file = name;
    } else if (w == g.saveButton) {
        // The field starts with the name of the file chosen last; the dialog
        // appends ".dat" to a typed name that lacks it. Browsing, the name
        // is a path.
        char name[QEL_FILE_PATH_SIZE] = "";
        const std::string start = LastName(g.file);
        QEL_FileDialogOptions o = g.dialogOptions;
        o.startName = start.c_str();
        if (QEL_SaveFileDialog(g.display, d.x, d.y, d.w, d.h, &g.theme, &g.font,
                               "Save the level as", "Save", "Cancel", name, kExtension, &o))
            g.file = name;
    } else if (w == g.themeButton) {
        // Widgets read the theme whenever they draw: load it and redraw all.
        LoadTheme(g, (g.themeIndex + 1) % kThemeCount);
        g.themeButton->SetCaption(kThemeCaptions[g.themeIndex]);
        DrawAll(g);
    } else if (w == g.files) {
        if (const char* name = g.files->GetSelectedName())
            g.file = name;
    }
}

const char kUsage[] =
    "usage: qel-demo [--size WxH] [--headless] [--screenshots DIR] [--layout] [--assets DIR]\n"
    "                [--help]\n";

int Help()
{
    printf("%s\n"
           "Every widget of the qel library on one screen, in a window.\n"
           "\n"
           "  --size WxH         the screen (default 640x480); below 480 pixels wide with\n"
           "                     the small font, as 320x240 on a handheld\n"
           "  --headless         no window: play a scripted tour of every widget on SDL's\n"
           "                     dummy video driver, printing the values after each step\n"
           "  --screenshots DIR  with --headless, write a screenshot of each step into DIR\n"
           "  --layout           no window: say whether both pages fit the screen and\n"
           "                     print where each widget goes (name x y w h), then exit\n"
           "  --assets DIR       the font, themes and background (default: the installed\n"
           "                     share/qel)\n"
           "  --help             this text\n"
           "\n"
           "F2 switches between the gallery's two pages.\n",
           kUsage);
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
    bool layoutOnly = false;
    int width = 640, height = 480;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--headless"))
            headless = true;
        else if (!strcmp(argv[i], "--size") && i + 1 < argc) {
            char end = 0;
            if (sscanf(argv[++i], "%dx%d%c", &width, &height, &end) != 2 || width < 1 ||
                height < 1 || width > 4096 || height > 4096)
                return Usage("unknown size", argv[i]);
        }
        else if (!strcmp(argv[i], "--screenshots") && i + 1 < argc)
            shots = argv[++i];
        else if (!strcmp(argv[i], "--layout"))
            layoutOnly = true;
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
    if (layoutOnly)
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    else if (headless) {
#ifndef __EMSCRIPTEN__
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        alarm(300);
#endif
        if (!TourPrepare(&shots, &assets, &home, &tourDir))
            return 1;
    }

    // No display (or none but the terminal's characters): one line that says
    // so, rather than a gallery drawn in characters waiting for ever.
    Gallery g;
    g.width = width;
    g.height = height;
    g.display = 0;
    char size[32];
    snprintf(size, sizeof size, "%dx%d", width, height);
    std::string problem;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        problem = SDL_GetError();
    else if (!(problem = example::NoWindowDriver()).empty())
        problem = "SDL found only its " + problem + " driver, which opens no window";
    else if (!(g.display = SDL_SetVideoMode(width, height, 32, SDL_SWSURFACE)))
        problem = std::string("cannot open a ") + size + " screen: " + SDL_GetError();
    if (!problem.empty()) {
        example::RefuseDisplay("qel-demo", problem, "play its tour");
        if (!tourDir.empty())
            TourLeaveDirectory(tourDir, home);
        return 1;
    }
    SDL_WM_SetCaption("qel demo", "qel demo");
    // The text edit needs typed characters; held keys repeat.
    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(SDL_DEFAULT_REPEAT_DELAY, SDL_DEFAULT_REPEAT_INTERVAL);
    g.assets = assets;
    g.windowed = !headless && !layoutOnly;

    // The theme with its background tile, and the font.
    SDL_Surface* tile = SDL_LoadBMP((assets + "/background.bmp").c_str());
    g.background = tile ? SDL_DisplayFormat(tile) : 0;
    if (tile)
        SDL_FreeSurface(tile);
    if (!LoadTheme(g, 0) || !g.background ||
        !g.font.Load((assets + (width < 480 ? "/font-small.spr" : "/font.spr")).c_str(),
                     g.display->format)) {
        fprintf(stderr, "qel-demo: cannot load the theme, background or font from %s\n",
                assets.c_str());
        if (g.background)
            SDL_FreeSurface(g.background);
        SDL_Quit();
        return 1;
    }
    g.theme.background = g.background;
    LoadPictures(g, !layoutOnly);

    g.metrics = DemoMetricsFor(&g.font);
    Build(g);
    // The layout's own report: a cell that did not get its size.
    problem = !g.fit.empty() ? "the first page: " + g.fit
              : !g.second->fit.empty() ? "the second page: " + g.second->fit : "";
    if (layoutOnly) {
        printf("layout %s %s\n", size, problem.empty() ? "fits" : problem.c_str());
        DemoPrintWidgets("", g.parts, kPartNames, PART_COUNT);
        g.second->PrintWidgets();
        printf("dialog %d %d %d %d\n", g.dialog.x, g.dialog.y, g.dialog.w, g.dialog.h);
        Destroy(g);
        SDL_Quit();
        return problem.empty() ? 0 : 1;
    }
    if (!problem.empty()) {
        fprintf(stderr, "qel-demo: the %s layout does not fit: %s\n", size, problem.c_str());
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
        tw.dialog = g.dialog;
        tw.tabStops = DemoTabStops(g.screen->widgets, g.screen->nbWidgets);
        tw.second = g.second;
        if (shots.empty())
            printf("qel-demo: headless tour, no screenshots (--screenshots DIR writes them)\n");
        else
            printf("qel-demo: headless tour, screenshots in %s\n", shots.c_str());
        fflush(stdout);
        // In a web page, only the tour's conditions (its files, the dialogs
        // as it runs them): the page's own keys and clicks play the script
        // (tests/web/), there being no thread to push it.
#ifndef __EMSCRIPTEN__
        if (!tour.Start(g.display, shots, tw, TourStatus, &g)) {
            fprintf(stderr, "qel-demo: cannot start the tour: %s\n", SDL_GetError());
            SDL_Event quit;
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
#endif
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
