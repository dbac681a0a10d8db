// game_screen: widgets over a game that keeps moving. The background
// scrolls every frame and the widgets are drawn again over it, each frame.
//
//   game_screen [--headless] [--assets DIR] [--help]
//
// Build it against an installed qel, beside example.h (the command line,
// the start of SDL and the scripted user that every example shares; the
// installed examples also come with a CMakeLists.txt that builds them all):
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

#include "example.h"

#include <stdio.h>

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

enum { PAUSE, QUIT, SPEED, SLOTS };

void DrawScrolled(SDL_Surface* display, SDL_Surface* tile, int offset);
void WriteScript(example::Script* script, CUINormalButton* pause, CUINormalButton* quit,
                 CUIHorzValueBar* speed);

} // namespace

int main(int argc, char** argv)
{
    // The display, the shipped theme and font, and with --headless the
    // script of a user.
    example::Example app;
    if (!app.Start(argc, argv, "game_screen", kHelp, kWidth, kHeight))
        return app.status;
    SDL_Surface* display = app.display;
    SDL_EnableUNICODE(1);

    CUINormalButton* pause =
        new CUINormalButton(0, 0, 0, 0, &app.theme, &app.font, "Pause", true);
    CUINormalButton* quit = new CUINormalButton(0, 0, 0, 0, &app.theme, &app.font, "Quit", true);
    CUIHorzValueBar* speed = new CUIHorzValueBar(0, 0, 0, 0, &app.theme, 0, 10, 2);
    // The distance is shown, not edited: a read-only field outside the
    // table, as is the bar's name; both are drawn again every frame.
    CUITextEdit* hud = new CUITextEdit(0, 0, 0, 0, &app.theme, &app.font, "", true);
    CUILabel* speedName = new CUILabel(0, 0, 0, 0, &app.theme, &app.font, "Speed");
    CUIScreen screen(SLOTS);
    screen.widgets[PAUSE] = pause;
    screen.widgets[QUIT] = quit;
    screen.widgets[SPEED] = speed;

    // The distance and the buttons along the top, the speed along the
    // bottom. The field takes the width the buttons leave; the bar is a
    // line of the font tall, with square arrows.
    CUILayout top(LAYOUT_ROW, 6);
    top.Add(hud).Stretch(1, 0).Align(LAYOUT_FILL, LAYOUT_CENTER);
    top.Add(pause).Min(68, 28);
    top.Add(quit).Min(68, 28);
    CUILayout bottom(LAYOUT_ROW, 6);
    bottom.Add(speedName).Align(LAYOUT_START, LAYOUT_CENTER);
    bottom.Add(speed, &app.font).Stretch(1, 0);
    CUILayout layout(LAYOUT_COLUMN, 6, 8);
    layout.Add(&top);
    layout.AddSpace(0, 0).Stretch(0, 1);  // the game shows between them
    layout.Add(&bottom);
    layout.Place(0, 0, kWidth, kHeight);
    if (app.headless)
        WriteScript(&app.script, pause, quit, speed);

    bool running = true, paused = false;
    int distance = 0, shownSpeed = speed->GetVal(), frame = 0, pointer = 0;
    for (; running; ++frame) {
        // 1. The background at its place, then every widget over it. The
        //    widget under the pointer gets its hovered look back (MSG_DRAW
        //    draws the resting one).
        DrawScrolled(display, app.theme.background, distance);
        speedName->SendMessage(MSG_DRAW, 0, 0, display);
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
    delete speedName;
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

// What the headless user does, and at which frame, where the layout put
// the widgets.
void WriteScript(example::Script* script, CUINormalButton* pause, CUINormalButton* quit,
                 CUIHorzValueBar* speed)
{
    // Frame 5: the bar's right arrow, twice: speed 2 -> 4.
    script->At(5);
    script->ClickOn(speed->incButton);
    script->ClickOn(speed->incButton);
    // Frame 10: Pause. Frame 15: Return on it, now captioned Resume.
    script->At(10);
    script->ClickOn(pause);
    script->At(15);
    script->Key(SDLK_RETURN);
    // Frames 20 to 22: the fill's right edge (4 of 10 of the track) dragged
    // left over two frames, to 3.5 and then 2.5 tenths of the track, the
    // background moving under it: speed 4 -> 3 -> 2.
    const int left = speed->x + speed->buttonSize, track = speed->w - 2 * speed->buttonSize;
    const int barY = speed->y + speed->h / 2;
    script->At(20);
    script->Move(left + track * 4 / 10, barY);
    script->Press(left + track * 4 / 10, barY);
    script->At(21);
    script->Move(left + track * 7 / 20, barY);
    script->At(22);
    script->Move(left + track * 5 / 20, barY);
    script->Release(left + track * 5 / 20, barY);
    // Frame 30: Quit.
    script->At(30);
    script->ClickOn(quit);
}

} // namespace
