// first_button: the smallest complete program with the library: one button
// over the shipped background, and an event loop that counts its clicks.
//
//   first_button [--headless] [--assets DIR] [--help]
//
// Build it against an installed qel, beside example.h (the command line,
// the start of SDL and the scripted user that every example shares; the
// installed examples also come with a CMakeLists.txt that builds them all):
//   c++ -o first_button first_button.cpp $(pkg-config --cflags --libs qel)
//
// Without --assets it draws with the looks built into the library, so it
// needs no file; --assets DIR loads the same looks from the files in DIR
// (the installed share/qel, for instance).
//
// Click the button, or press Return (it has the keyboard focus), and the
// count is printed; Escape or closing the window ends the program. With
// --headless it plays a script instead: two clicks, Return, Escape.
#include <qel/qel.h>

#include "example.h"

#include <stdio.h>

namespace {

const char kHelp[] =
    "usage: first_button [--headless] [--assets DIR] [--help]\n"
    "\n"
    "first_button: the smallest complete program with the library: one button\n"
    "over the shipped background, and an event loop that counts its clicks.\n"
    "\n"
    "Click the button, or press Return (it has the keyboard focus), and the\n"
    "count is printed; Escape or closing the window ends the program. With\n"
    "--headless it plays a script instead: two clicks, Return, Escape.\n";

} // namespace

namespace {

const int kWidth = 320, kHeight = 240;

void WriteScript(example::Script* script, const CUIObject* button);

} // namespace

int main(int argc, char** argv)
{
    // The command line, a 320 x 240 display, and the shipped default theme
    // with its background tile and the font, which app frees when main
    // returns; with --headless also the script below (
    // typical_use.cpp takes each step itself).
    example::Example app;
    if (!app.Start(argc, argv, "first_button", kHelp, kWidth, kHeight))
        return app.status;
    SDL_Surface* display = app.display;
    // Key events carry the typed character only with this on. A button needs
    // none, but every program with a text edit does: turn it on from the start.
    SDL_EnableUNICODE(1);

    // The button, in a screen of one slot. The caption is not copied: it
    // must live as long as the button.
    CUINormalButton* button =
        new CUINormalButton(0, 0, 0, 0, &app.theme, &app.font, "Click me", true);
    CUIScreen screen(1);
    screen.widgets[0] = button;

    // The layout places it: as large as its caption asks, at least 120 x 28,
    // in the middle of the screen.
    CUILayout layout(LAYOUT_COLUMN);
    layout.Add(button).Min(120, 28).Align(LAYOUT_CENTER, LAYOUT_CENTER).Stretch(1, 1);
    layout.Place(0, 0, kWidth, kHeight);
    if (app.headless)
        WriteScript(&app.script, button);

    // Background first, then the widgets over it; then show it all.
    app.theme.DrawBackground(display, 0);
    screen.DrawScreen(display);
    SDL_UpdateRect(display, 0, 0, 0, 0);

    app.script.PushAll();  // the headless user's events (none without --headless)

    // Every event goes to the screen, which redraws what changed and updates
    // the display; then ask it what was clicked.
    int clicks = 0;
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT)
            break;
        screen.ProcessDefaultEvent(&event, display);
        if (screen.GetCancelled())  // Escape
            break;
        if (screen.GetClicked() == 0)
            printf("clicked %d\n", ++clicks);
    }
    printf("quit after %d clicks\n", clicks);

    // Delete a widget as its own class (the base destructor is not virtual),
    // and before SDL stops: its savers hold surfaces.
    delete button;
    return 0;
}

namespace {

// What the headless user does.
void WriteScript(example::Script* script, const CUIObject* button)
{
    script->ClickOn(button);
    script->ClickOn(button);
    script->Key(SDLK_RETURN);  // a click by keyboard
    script->Key(SDLK_ESCAPE);
}

} // namespace
