// settings_panel: a game's settings as a panel of widgets: a text edit for
// the player's name, two value bars for the volumes, two on/off choosers,
// and the buttons that apply the settings or end the program.
//
//   settings_panel [--headless] [--assets DIR] [--help]
//
// Build it against an installed qel (the installed examples also come with
// a CMakeLists.txt that builds them all):
//   c++ -o settings_panel settings_panel.cpp $(pkg-config --cflags --libs qel)
//
// Without --assets it draws with the looks built into the library, so it
// needs no file; --assets DIR loads the same looks from the files in DIR
// (the installed share/qel, for instance).
//
// Apply prints the settings as the widgets hold them. Tab moves the focus,
// the arrows step a focused bar, Return flips a focused chooser. With
// --headless it plays a script: a new name, both bars changed (by their
// arrow and by dragging), both choosers flipped, Apply, Quit.
#include <qel/qel.h>

#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Around the library's use, the same in every example so that each one
// stands alone: the command line, the start of SDL with the looks built into
// the library (or those of --assets DIR), and the scripted user of
// --headless.
// ---------------------------------------------------------------------------
namespace example {

// A scripted user: the events a person would make, pushed onto SDL's queue.
// A program with an SDL_WaitEvent loop pushes the whole script before its
// loop (PushAll); the modal file dialogs then read their part of it from the
// same queue. A program that draws frames pushes, before it polls the events
// of frame n, those due by then (PushDue); At(n) says when the events added
// after it are due.
class Script {
public:
    void At(int frame) { frame_ = frame; }
    void Move(int x, int y)
    {
        SDL_Event e = Blank(SDL_MOUSEMOTION);
        e.motion.x = (Uint16)x;
        e.motion.y = (Uint16)y;
        Add(e);
    }
    void Press(int x, int y) { Add(Button(SDL_MOUSEBUTTONDOWN, SDL_PRESSED, x, y)); }
    void Release(int x, int y) { Add(Button(SDL_MOUSEBUTTONUP, SDL_RELEASED, x, y)); }
    void Click(int x, int y)
    {
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }
    // A key press; `character` is what SDL puts in the event's unicode field.
    void Key(SDLKey sym, Uint16 character = 0)
    {
        SDL_Event e = Blank(SDL_KEYDOWN);
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.unicode = character;
        Add(e);
    }
    // One key press per character of the (ASCII) text.
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            Key((SDLKey)tolower((unsigned char)*c), (Uint16)(unsigned char)*c);
    }
    // Pushes every event due by `frame` not pushed yet; false, saying so,
    // when SDL's queue (128 events) is full.
    bool PushDue(int frame)
    {
        for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
            if (SDL_PushEvent(&events_[next_].event) != 0) {
                fprintf(stderr, "script: SDL's event queue is full\n");
                return false;
            }
        }
        return true;
    }
    bool PushAll() { return PushDue(INT_MAX); }

private:
    struct Due {
        int frame;
        SDL_Event event;
    };
    std::vector<Due> events_;
    size_t next_ = 0;
    int frame_ = 0;

    static SDL_Event Blank(Uint8 type)
    {
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.type = type;
        return e;
    }
    static SDL_Event Button(Uint8 type, Uint8 state, int x, int y)
    {
        SDL_Event e = Blank(type);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = state;
        e.button.x = (Uint16)x;
        e.button.y = (Uint16)y;
        return e;
    }
    void Add(const SDL_Event& e)
    {
        Due d = {frame_, e};
        events_.push_back(d);
    }
};

// The name of the video driver SDL took when it is one that draws with
// characters in the terminal (caca, aalib), where SDL 1.2 falls back when it
// reaches no display; empty for any other, and for one that SDL_VIDEODRIVER
// asked for by name.
std::string TextModeDriver()
{
    const char* asked = getenv("SDL_VIDEODRIVER");
    char name[32];
    if ((asked && *asked) || !SDL_VideoDriverName(name, sizeof name))
        return "";
    return !strcmp(name, "caca") || !strcmp(name, "aalib") ? name : "";
}

// The start and the end: the command line (`help` is the --help text), SDL's
// video with a w x h software display, the default theme with its
// background tile in the display's format, and the font. With --headless,
// `script` holds what writeScript put in it; without, it stays empty.
class Example {
public:
    bool headless = false;
    std::string assets;  // --assets DIR; empty: the looks built into the library
    SDL_Surface* display = 0;
    CUITheme theme;
    QEL_Sprite font;
    Script script;
    int status = 0;  // after a failed Start: 0 after --help, 2 for bad arguments, 1 otherwise

    // False, saying why on stderr (or after printing the help), when the
    // program cannot go on.
    bool Start(int argc, char** argv, const char* name, const char* help, int w, int h,
               void (*writeScript)(Script*))
    {
        status = 2;
        for (int i = 1; i < argc; ++i) {
            if (!strcmp(argv[i], "--headless")) {
                headless = true;
            } else if (!strcmp(argv[i], "--assets") && i + 1 < argc) {
                assets = argv[++i];
            } else if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
                fputs(help, stdout);
                status = 0;
                return false;
            } else {
                fprintf(stderr, "%s: unknown argument '%s' (see '%s --help')\n", name, argv[i],
                        name);
                return false;
            }
        }
        status = 1;
        if (headless) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);  // no window: SDL reads it at SDL_Init
            writeScript(&script);
        }
        // No display (or none but the terminal's characters): one line that
        // says so, rather than a program drawn in characters or waiting for
        // events that never come.
        std::string problem;
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            problem = SDL_GetError();
        else if (!(problem = TextModeDriver()).empty())
            problem = "SDL offers only its text-mode driver " + problem;
        else if (!(display = SDL_SetVideoMode(w, h, 32, SDL_SWSURFACE)))
            problem = SDL_GetError();
        if (!problem.empty()) {
            fprintf(stderr, "%s: no usable display (%s); run '%s --headless' to play its script "
                    "without one\n", name, problem.c_str(), name);
            return false;
        }
        SDL_WM_SetCaption(name, 0);
        if (!LoadLooks()) {
            fprintf(stderr, "%s: cannot load the theme, background or font%s%s\n", name,
                    assets.empty() ? " built into the library" : " from ", assets.c_str());
            return false;
        }
        status = 0;
        return true;
    }

    // Frees the font's frames and the background, and stops SDL. Delete the
    // widgets before: they may hold surfaces too.
    ~Example()
    {
        font.FreeFrames();
        if (theme.background)
            SDL_FreeSurface(theme.background);
        SDL_Quit();
    }

private:
    bool LoadLooks()
    {
        if (assets.empty()) {
            theme.background = QEL_LoadDefaultBackground(display->format);
            return theme.background && QEL_LoadDefaultTheme(&theme) &&
                   QEL_LoadDefaultFont(&font, display->format);
        }
        SDL_Surface* tile = SDL_LoadBMP((assets + "/background.bmp").c_str());
        theme.background = tile ? SDL_DisplayFormat(tile) : 0;
        if (tile)
            SDL_FreeSurface(tile);
        return theme.background && theme.Load((assets + "/default.theme").c_str()) &&
               font.Load((assets + "/font.spr").c_str(), display->format);
    }
};

} // namespace example

namespace {

const char kHelp[] =
    "usage: settings_panel [--headless] [--assets DIR] [--help]\n"
    "\n"
    "settings_panel: a game's settings as a panel of widgets: a text edit for\n"
    "the player's name, two value bars for the volumes, two on/off choosers,\n"
    "and the buttons that apply the settings or end the program.\n"
    "\n"
    "Apply prints the settings as the widgets hold them. Tab moves the focus,\n"
    "the arrows step a focused bar, Return flips a focused chooser. With\n"
    "--headless it plays a script: a new name, both bars changed (by their\n"
    "arrow and by dragging), both choosers flipped, Apply, Quit.\n";

} // namespace

namespace {

const int kWidth = 320, kHeight = 240;
// Labels at the left, widgets in a column right of them.
const int kLabelX = 10, kWidgetX = 90, kWidgetW = 220;
const int kNameY = 30, kMusicY = 62, kEffectsY = 90, kFullScreenY = 122, kSubtitlesY = 150;
const int kRowH = 20, kEditH = 24, kChooserW = 150;
const int kButtonY = 196, kButtonW = 100, kButtonH = 28, kApplyX = 90, kQuitX = 210;
const int kFontH = 15;  // height of the shipped font's glyphs

// Slots of the screen, in Tab order.
enum { NAME, MUSIC, EFFECTS, FULL_SCREEN, SUBTITLES, APPLY, QUIT, SLOTS };

void WriteScript(example::Script* script);

} // namespace

int main(int argc, char** argv)
{
    // The display, the shipped theme and font, and with --headless the
    // script of a user.
    example::Example app;
    if (!app.Start(argc, argv, "settings_panel", kHelp, kWidth, kHeight, WriteScript))
        return app.status;
    SDL_Surface* display = app.display;
    SDL_EnableUNICODE(1);  // the name field needs the typed characters

    // The widgets, each with its rectangle, the theme and (for text) the font.
    CUITextEdit* name = new CUITextEdit(kWidgetX, kNameY, kWidgetW, kEditH, &app.theme,
                                        &app.font, "Player", false);
    name->homeEndClick = true;  // Home, End and clicks move the insertion point
    CUIHorzValueBar* music =
        new CUIHorzValueBar(kWidgetX, kMusicY, kWidgetW, kRowH, &app.theme, 0, 10, 7);
    CUIHorzValueBar* effects =
        new CUIHorzValueBar(kWidgetX, kEffectsY, kWidgetW, kRowH, &app.theme, 0, 10, 5);
    CUIBoolChooser* fullScreen = new CUIBoolChooser(kWidgetX, kFullScreenY, kChooserW, kRowH,
                                                    &app.theme, &app.font, "Full screen", false);
    CUIBoolChooser* subtitles = new CUIBoolChooser(kWidgetX, kSubtitlesY, kChooserW, kRowH,
                                                   &app.theme, &app.font, "Subtitles", true);
    CUINormalButton* apply = new CUINormalButton(kApplyX, kButtonY, kButtonW, kButtonH,
                                                 &app.theme, &app.font, "Apply", true);
    CUINormalButton* quit = new CUINormalButton(kQuitX, kButtonY, kButtonW, kButtonH, &app.theme,
                                                &app.font, "Quit", true);

    CUIScreen screen(SLOTS);
    screen.widgets[NAME] = name;
    screen.widgets[MUSIC] = music;
    screen.widgets[EFFECTS] = effects;
    screen.widgets[FULL_SCREEN] = fullScreen;
    screen.widgets[SUBTITLES] = subtitles;
    screen.widgets[APPLY] = apply;
    screen.widgets[QUIT] = quit;

    // The labels are not widgets: plain text drawn on the background, which
    // the widgets never touch outside their rectangles.
    app.theme.DrawBackground(display, 0);
    QEL_DisplayText(display, &app.font, kLabelX, kNameY + (kEditH - kFontH) / 2, "Name");
    QEL_DisplayText(display, &app.font, kLabelX, kMusicY + (kRowH - kFontH) / 2, "Music");
    QEL_DisplayText(display, &app.font, kLabelX, kEffectsY + (kRowH - kFontH) / 2, "Effects");
    screen.DrawScreen(display);
    SDL_UpdateRect(display, 0, 0, 0, 0);

    app.script.PushAll();  // the headless user's events (none without --headless)

    SDL_Event event;
    bool running = true;
    while (running && SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT)
            break;
        screen.ProcessDefaultEvent(&event, display);
        switch (screen.GetClicked()) {
        case APPLY:
            // The values live in the widgets: read them when they are needed.
            printf("name=%s music=%d effects=%d full-screen=%s subtitles=%s\n", name->GetText(),
                   music->GetVal(), effects->GetVal(), fullScreen->value ? "on" : "off",
                   subtitles->value ? "on" : "off");
            break;
        case QUIT:
            running = false;
            break;
        default:
            break;
        }
    }
    printf("quit\n");

    // Each widget deleted as its own class; the screen frees only its table.
    delete name;
    delete music;
    delete effects;
    delete fullScreen;
    delete subtitles;
    delete apply;
    delete quit;
    return 0;
}

namespace {

// What the headless user does.
void WriteScript(example::Script* script)
{
    // A click right of the text puts the insertion point at its end; six
    // Backspaces take "Player" away.
    script->Click(kWidgetX + kWidgetW - 10, kNameY + kEditH / 2);
    for (int i = 0; i < 6; ++i)
        script->Key(SDLK_BACKSPACE);
    script->Type("Ann");
    // Music: two clicks on the right arrow, 7 -> 9.
    const int rightArrowX = kWidgetX + kWidgetW - kRowH / 2;
    script->Click(rightArrowX, kMusicY + kRowH / 2);
    script->Click(rightArrowX, kMusicY + kRowH / 2);
    // Effects: the fill's right edge (value 5 of 0 to 10 on a 180-pixel
    // track) dragged 36 pixels to the right, 5 -> 7.
    const int edgeX = kWidgetX + kRowH + 90, y = kEffectsY + kRowH / 2;
    script->Move(edgeX, y);
    script->Press(edgeX, y);
    script->Move(edgeX + 36, y);
    script->Release(edgeX + 36, y);
    // Full screen: a click on its box; Subtitles: Tab to it and Return.
    script->Click(kWidgetX + 10, kFullScreenY + 10);
    script->Key(SDLK_TAB);
    script->Key(SDLK_RETURN);
    script->Click(kApplyX + kButtonW / 2, kButtonY + kButtonH / 2);
    script->Click(kQuitX + kButtonW / 2, kButtonY + kButtonH / 2);
}

} // namespace
