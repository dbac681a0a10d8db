// game_screen: widgets over a game that keeps moving. The background
// scrolls every frame and the widgets are drawn again over it, each frame.
//
//   game_screen [--headless] [--assets DIR] [--help]
//
// Build it against an installed qel (the installed examples also come with
// a CMakeLists.txt that builds them all):
//   c++ -o game_screen game_screen.cpp $(pkg-config --cflags --libs qel)
//
// Without --assets it draws with the looks built into the library, so it
// needs no file; --assets DIR loads the same looks from the files in DIR
// (the installed share/qel, for instance).
//
// A frame: the background is drawn at its place, then the widgets over it;
// the events that came meanwhile go to the screen; the game moves on.
// MSG_DRAW makes every widget save what lies under its changing parts and
// its focus frame, so the redraws that events cause between two frames (a
// bar's fill, the focus frame leaving a widget on Tab) put back this frame's
// background, never an older one. Pause stops the scrolling, the bar sets
// the speed. With --headless it plays a script, frame by frame: the speed
// raised, Pause clicked, Return on it (Resume), the speed lowered by a drag
// of the bar over two frames, Quit.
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
    "usage: game_screen [--headless] [--assets DIR] [--help]\n"
    "\n"
    "game_screen: widgets over a game that keeps moving. The background\n"
    "scrolls every frame and the widgets are drawn again over it, each frame.\n"
    "\n"
    "A frame: the background is drawn at its place, then the widgets over it;\n"
    "the events that came meanwhile go to the screen; the game moves on.\n"
    "MSG_DRAW makes every widget save what lies under its changing parts and\n"
    "its focus frame, so the redraws that events cause between two frames (a\n"
    "bar's fill, the focus frame leaving a widget on Tab) put back this frame's\n"
    "background, never an older one. Pause stops the scrolling, the bar sets\n"
    "the speed. With --headless it plays a script, frame by frame: the speed\n"
    "raised, Pause clicked, Return on it (Resume), the speed lowered by a drag\n"
    "of the bar over two frames, Quit.\n";

} // namespace

namespace {

const int kWidth = 320, kHeight = 240;
const int kFrameMs = 33;  // about 30 frames a second
const int kHudX = 10, kHudY = 10, kHudW = 150, kHudH = 24;
const int kPauseX = 166, kQuitX = 242, kButtonY = 8, kButtonW = 68, kButtonH = 28;
const int kSpeedX = 80, kSpeedY = 210, kSpeedW = 230, kSpeedH = 20;

enum { PAUSE, QUIT, SPEED, SLOTS };

void DrawScrolled(SDL_Surface* display, SDL_Surface* tile, int offset);
void WriteScript(example::Script* script);

} // namespace

int main(int argc, char** argv)
{
    // The display, the shipped theme and font, and with --headless the
    // script of a user.
    example::Example app;
    if (!app.Start(argc, argv, "game_screen", kHelp, kWidth, kHeight, WriteScript))
        return app.status;
    SDL_Surface* display = app.display;
    SDL_EnableUNICODE(1);

    CUINormalButton* pause = new CUINormalButton(kPauseX, kButtonY, kButtonW, kButtonH,
                                                 &app.theme, &app.font, "Pause", true);
    CUINormalButton* quit = new CUINormalButton(kQuitX, kButtonY, kButtonW, kButtonH, &app.theme,
                                                &app.font, "Quit", true);
    CUIHorzValueBar* speed =
        new CUIHorzValueBar(kSpeedX, kSpeedY, kSpeedW, kSpeedH, &app.theme, 0, 10, 2);
    // The distance is shown, not edited: a read-only field outside the table.
    CUITextEdit* hud =
        new CUITextEdit(kHudX, kHudY, kHudW, kHudH, &app.theme, &app.font, "", true);
    CUIScreen screen(SLOTS);
    screen.widgets[PAUSE] = pause;
    screen.widgets[QUIT] = quit;
    screen.widgets[SPEED] = speed;

    bool running = true, paused = false;
    int distance = 0, shownSpeed = speed->GetVal(), frame = 0, pointer = 0;
    for (; running; ++frame) {
        // 1. The background at its place, then every widget over it. The
        //    widget under the pointer gets its hovered look back (MSG_DRAW
        //    draws the resting one).
        DrawScrolled(display, app.theme.background, distance);
        QEL_DisplayText(display, &app.font, kHudX, kSpeedY + 2, "Speed");
        char text[32];
        snprintf(text, sizeof text, "Distance %d", distance);
        hud->SetText(text);
        hud->SendMessage(MSG_DRAW, 0, 0, display);
        screen.DrawScreen(display);
        if (screen.lastOver >= 0)
            screen.widgets[screen.lastOver]->SendMessage(MSG_MOUSE_ENTER, pointer, 0, display);
        SDL_UpdateRect(display, 0, 0, 0, 0);
        if (!app.headless)
            SDL_Delay(kFrameMs);

        // 2. The events that came meanwhile: the widgets redraw their parts
        //    over this frame's background.
        app.script.PushDue(frame);  // the headless user's events, if any
        SDL_Event event;
        while (running && SDL_PollEvent(&event)) {
            if (event.type == SDL_MOUSEMOTION)
                pointer = QEL_PackPoint(event.motion.x, event.motion.y);
            screen.ProcessDefaultEvent(&event, display);
            if (event.type == SDL_QUIT || screen.GetCancelled() || screen.GetClicked() == QUIT) {
                running = false;
            } else if (screen.GetClicked() == PAUSE) {
                paused = !paused;
                pause->SetCaption(paused ? "Resume" : "Pause");
                if (paused)
                    printf("paused at distance %d\n", distance);
                else
                    printf("resumed\n");
            }
        }
        if (speed->GetVal() != shownSpeed) {
            shownSpeed = speed->GetVal();
            printf("speed %d\n", shownSpeed);
        }

        // 3. The game moves on.
        if (running && !paused)
            distance += speed->GetVal();
    }
    printf("quit at distance %d after %d frames\n", distance, frame);

    delete pause;
    delete quit;
    delete speed;
    delete hud;
    return 0;
}

namespace {

// Tiles the whole display with the tile, moved `offset` pixels to the left.
void DrawScrolled(SDL_Surface* display, SDL_Surface* tile, int offset)
{
    for (int y = 0; y < display->h; y += tile->h)
        for (int x = -(offset % tile->w); x < display->w; x += tile->w) {
            SDL_Rect at;
            at.x = (Sint16)x;
            at.y = (Sint16)y;
            SDL_BlitSurface(tile, 0, display, &at);
        }
}

// What the headless user does, and at which frame.
void WriteScript(example::Script* script)
{
    const int pauseX = kPauseX + kButtonW / 2, buttonY = kButtonY + kButtonH / 2;
    const int barY = kSpeedY + kSpeedH / 2;
    // Frame 5: the bar's right arrow, twice: speed 2 -> 4.
    script->At(5);
    script->Click(kSpeedX + kSpeedW - kSpeedH / 2, barY);
    script->Click(kSpeedX + kSpeedW - kSpeedH / 2, barY);
    // Frame 10: Pause. Frame 15: Return on it, now captioned Resume.
    script->At(10);
    script->Click(pauseX, buttonY);
    script->At(15);
    script->Key(SDLK_RETURN);
    // Frames 20 to 22: the fill's right edge (4 of 10 on a 190-pixel track,
    // so 76 pixels from its start) dragged 38 pixels left over two frames,
    // the background moving under it: speed 4 -> 2.
    const int edgeX = kSpeedX + kSpeedH + 76;
    script->At(20);
    script->Move(edgeX, barY);
    script->Press(edgeX, barY);
    script->At(21);
    script->Move(edgeX - 19, barY);
    script->At(22);
    script->Move(edgeX - 38, barY);
    script->Release(edgeX - 38, barY);
    // Frame 30: Quit.
    script->At(30);
    script->Click(kQuitX + kButtonW / 2, buttonY);
}

} // namespace
