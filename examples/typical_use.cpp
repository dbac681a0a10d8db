// typical_use: the library as an application typically uses it. A theme and
// a font are loaded, a screen of caption buttons is drawn over the tiled
// background, and an event loop feeds SDL events to the screen and acts on
// the clicks it reports.
//
//   typical_use [--headless] [--assets DIR] [--screenshot OUT.bmp] [--help]
//
// Build it against an installed qel (the installed examples also come with
// a CMakeLists.txt that builds them all):
//   c++ -o typical_use typical_use.cpp $(pkg-config --cflags --libs qel)
//
// The theme, the background tile and the font are the looks built into the
// library, so the program needs no file and runs from any directory; with
// --assets DIR it loads the same looks from the files in DIR instead (the
// installed share/qel, for instance).
//
// Click "Hello" to greet, "Theme" to switch between the shipped themes, and
// "Quit" (or press Escape, or close the window) to end. With --headless it
// runs on SDL's dummy video driver and plays a short script of pushed events
// (a click on each button, Tab and Return) that ends the program.
#include <qel/qel.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

const int kWidth = 320, kHeight = 200;
const char* const kCaptions[] = {"Hello", "Theme", "Quit"};
const int kHello = 0, kTheme = 1, kQuit = 2, kButtons = 3;
const char* const kThemes[] = {"default.theme", "light.theme", "dark.theme"};
const int kThemeCount = 3;

const char kHelp[] =
    "usage: typical_use [--headless] [--assets DIR] [--screenshot OUT.bmp] [--help]\n"
    "\n"
    "A screen of three buttons over the tiled background: Hello greets, Theme\n"
    "switches between the shipped themes, Quit (or Escape) ends.\n"
    "\n"
    "  --headless         no window: play a short script of clicks and keys\n"
    "  --assets DIR       load the looks from the files in DIR (default: the\n"
    "                     looks built into the library)\n"
    "  --screenshot FILE  save the screen as a BMP file at the end\n";

// The events a user could make: the pointer onto the middle of a button,
// where the layout put it, and a click on it.
void PushClick(const CUIObject* button)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    Uint16 x = (Uint16)(button->x + button->w / 2), y = (Uint16)(button->y + button->h / 2);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

void PushKey(SDLKey sym)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
}

// Hello, then Tab to "Theme" and Return (a click by keyboard), then Quit.
void PushScript(CUINormalButton* const* buttons)
{
    PushClick(buttons[kHello]);
    PushKey(SDLK_TAB);
    PushKey(SDLK_RETURN);
    PushClick(buttons[kQuit]);
    SDL_Event quit;
    memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// Loads one of the shipped themes: from the file in dir when one is given,
// otherwise the copy built into the library, read through an SDL stream as
// a program reads data linked into it.
bool LoadTheme(CUITheme* theme, const std::string& dir, const char* name, SDL_Surface* display)
{
    if (!dir.empty())
        return theme->Load((dir + "/" + name).c_str(), display);
    size_t size = 0;
    const void* bytes = QEL_GetBuiltinFile(name, &size);
    return bytes && theme->LoadRW(SDL_RWFromConstMem(bytes, (int)size), 1, display);
}

// The first look: the built-in theme, tile and font, or the files in dir.
// The tile comes in the display's format, so tiling it is a plain copy.
bool LoadLooks(const std::string& dir, SDL_Surface* display, CUITheme* theme,
               SDL_Surface** background, QEL_Sprite* font)
{
    if (dir.empty()) {
        *background = QEL_LoadDefaultBackground(display->format);
        return QEL_LoadDefaultTheme(theme) && *background &&
               QEL_LoadDefaultFont(font, display->format);
    }
    SDL_Surface* tile = SDL_LoadBMP((dir + "/background.bmp").c_str());
    *background = tile ? SDL_DisplayFormat(tile) : 0;
    if (tile)
        SDL_FreeSurface(tile);
    return LoadTheme(theme, dir, "default.theme", display) && *background &&
           font->Load((dir + "/font.spr").c_str(), display->format);
}

} // namespace

int main(int argc, char** argv)
{
    bool headless = false;
    std::string assets, screenshot;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--headless"))
            headless = true;
        else if (!strcmp(argv[i], "--assets") && i + 1 < argc)
            assets = argv[++i];
        else if (!strcmp(argv[i], "--screenshot") && i + 1 < argc)
            screenshot = argv[++i];
        else if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
            fputs(kHelp, stdout);
            return 0;
        } else {
            fprintf(stderr, "typical_use: unknown argument '%s' (see 'typical_use --help')\n",
                    argv[i]);
            return 2;
        }
    }
    if (headless)
        setenv("SDL_VIDEODRIVER", "dummy", 1);

    // Without a display SDL falls back to drivers that open no window: SDL
    // 1.2 draws with characters in the terminal (caca, aalib), sdl12-compat
    // nowhere (offscreen, dummy). Widgets cannot be used there: take such a
    // driver only when SDL_VIDEODRIVER names it.
    const char* asked = getenv("SDL_VIDEODRIVER");
    char driver[32];
    std::string problem;
    SDL_Surface* display = 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        problem = SDL_GetError();
    else if (!(asked && *asked) && SDL_VideoDriverName(driver, sizeof driver) &&
             (!strcmp(driver, "caca") || !strcmp(driver, "aalib") ||
              !strcmp(driver, "offscreen") || !strcmp(driver, "dummy")))
        problem = std::string("SDL found only its ") + driver + " driver, which opens no window";
    else if (!(display = SDL_SetVideoMode(kWidth, kHeight, 32, SDL_SWSURFACE)))
        problem = SDL_GetError();
    if (!problem.empty()) {
        // SDL_Quit first: a text-mode driver switched the terminal to its
        // alternate screen, and a line printed there vanishes with it.
        SDL_Quit();
        fprintf(stderr, "typical_use: no usable display (%s); run 'typical_use --headless' to "
                "play its script without one\n", problem.c_str());
        return 1;
    }
    SDL_WM_SetCaption("qel typical use", 0);
    // Key events carry the typed character only with this on; a text edit
    // needs it (these buttons would work without it).
    SDL_EnableUNICODE(1);

    // 1. The theme, its background tile and the font.
    int themeIndex = 0;
    CUITheme theme;
    SDL_Surface* background = 0;
    QEL_Sprite font;
    if (!LoadLooks(assets, display, &theme, &background, &font)) {
        fprintf(stderr, "typical_use: cannot load the theme, background or font%s%s\n",
                assets.empty() ? "" : " from ", assets.c_str());
        if (background)
            SDL_FreeSurface(background);
        font.FreeFrames();
        SDL_Quit();
        return 1;
    }
    theme.background = background;

    // 2. The widgets and the screen that holds them, and the layout that
    //    places them: a column of buttons in the middle of the screen, each
    //    at least 120 x 28 (more if its caption in this font asks for it).
    CUINormalButton* buttons[kButtons];
    CUIScreen screen(kButtons);
    CUILayout column(LAYOUT_COLUMN, 16);
    for (int i = 0; i < kButtons; ++i) {
        buttons[i] = new CUINormalButton(0, 0, 0, 0, &theme, &font, kCaptions[i], true);
        screen.widgets[i] = buttons[i];
        column.Add(buttons[i]).Min(120, 28);
    }
    CUILayout page(LAYOUT_COLUMN);
    page.Add(&column).Align(LAYOUT_CENTER, LAYOUT_CENTER).Stretch(1, 1);
    page.Place(0, 0, kWidth, kHeight);

    // 3. Draw everything once; widget 0 has the focus.
    theme.DrawBackground(display, 0);
    screen.DrawScreen(display);
    SDL_UpdateRect(display, 0, 0, 0, 0);

    // 4. The event loop.
    if (headless)
        PushScript(buttons);
    bool running = true;
    SDL_Event event;
    while (running && SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)) {
            printf("quit\n");
            break;
        }
        screen.ProcessDefaultEvent(&event, display);
        switch (screen.GetClicked()) {
        case kHello:
            printf("clicked Hello\n");
            break;
        case kTheme:
            // Widgets read the theme each time they draw: load and redraw.
            themeIndex = (themeIndex + 1) % kThemeCount;
            LoadTheme(&theme, assets, kThemes[themeIndex], display);
            printf("theme %s\n", kThemes[themeIndex]);
            theme.DrawBackground(display, 0);
            screen.DrawScreen(display);
            SDL_UpdateRect(display, 0, 0, 0, 0);
            break;
        case kQuit:
            printf("clicked Quit\n");
            running = false;
            break;
        default:
            break;
        }
    }
    fflush(stdout);
    if (!screenshot.empty() && SDL_SaveBMP(display, screenshot.c_str()) != 0)
        fprintf(stderr, "typical_use: cannot write %s\n", screenshot.c_str());

    // 5. Destroy the widgets through their own class, then the rest.
    for (int i = 0; i < kButtons; ++i)
        delete buttons[i];
    font.FreeFrames();
    SDL_FreeSurface(background);
    SDL_Quit();
    return 0;
}
