// quit_prompt: a program that asks before it throws work away. A note is
// typed into a field; Save keeps it, and Quit, Escape or closing the window
// with changes not saved ask "Quit without saving?" in a message box.
//
//   quit_prompt [--headless] [--assets DIR] [--help]
//
// Build it against an installed qel, beside example.h (the command line,
// the start of SDL and the scripted user that every example shares; the
// installed examples also come with a CMakeLists.txt that builds them all):
//   c++ -o quit_prompt quit_prompt.cpp $(pkg-config --cflags --libs qel)
//
// Without --assets it draws with the looks built into the library, so it
// needs no file; --assets DIR loads the same looks from the files in DIR
// (the installed share/qel, for instance).
//
// With --headless it plays a script: types a note, asks to quit and answers
// No, saves, types more, closes the window and answers Yes.
#include <qel/qel.h>

#include "example.h"

#include <stdio.h>
#include <string.h>

#include <string>

namespace {

const char kHelp[] =
    "usage: quit_prompt [--headless] [--assets DIR] [--help]\n"
    "\n"
    "quit_prompt: a program that asks before it throws work away. A note is\n"
    "typed into a field; Save keeps it, and Quit, Escape or closing the window\n"
    "with changes not saved ask \"Quit without saving?\" in a message box.\n"
    "\n"
    "With --headless it plays a script: types a note, asks to quit and answers\n"
    "No, saves, types more, closes the window and answers Yes.\n";

const int kWidth = 320, kHeight = 240;
enum { SLOT_EDIT, SLOT_SAVE, SLOT_QUIT, SLOT_COUNT };

void WriteScript(example::Script* script, CUIObject* const* widgets);

// Asks whether to quit with changes not saved; true for Yes. No has the
// focus, so Return alone never throws work away; Escape and closing the
// window again answer as No.
bool ReallyQuit(example::Example& app)
{
    int answer = QEL_MessageBox(app.display, &app.theme, &app.font, "Quit",
                                "The note has changes that are not saved.\nQuit without saving?",
                                QEL_BUTTONS_YES_NO, 1);
    return answer == 0;
}

} // namespace

int main(int argc, char** argv)
{
    example::Example app;
    if (!app.Start(argc, argv, "quit_prompt", kHelp, kWidth, kHeight))
        return app.status;
    SDL_Surface* display = app.display;
    SDL_EnableUNICODE(1);

    CUITextEdit* edit = new CUITextEdit(0, 0, 0, 0, &app.theme, &app.font, "", false);
    CUINormalButton* save = new CUINormalButton(0, 0, 0, 0, &app.theme, &app.font, "Save", true);
    CUINormalButton* quit = new CUINormalButton(0, 0, 0, 0, &app.theme, &app.font, "Quit", true);
    CUIScreen screen(SLOT_COUNT);
    screen.widgets[SLOT_EDIT] = edit;
    screen.widgets[SLOT_SAVE] = save;
    screen.widgets[SLOT_QUIT] = quit;

    // The field across the screen, the two buttons under it, each half of
    // the width; the lot centred top to bottom by two springs.
    CUILayout buttons(LAYOUT_ROW, 40);
    buttons.Add(save).Stretch(1, 0).Min(0, 28);
    buttons.Add(quit).Stretch(1, 0);
    CUILayout page(LAYOUT_COLUMN, 32, 20);
    page.AddSpace(0, 0).Stretch(0, 1);
    page.Add(edit).Min(0, 28);
    page.Add(&buttons);
    page.AddSpace(0, 0).Stretch(0, 1);
    page.Place(0, 0, kWidth, kHeight);
    if (app.headless)
        WriteScript(&app.script, screen.widgets);

    app.theme.DrawBackground(display, 0);
    screen.DrawScreen(display);
    SDL_UpdateRect(display, 0, 0, 0, 0);
    app.script.PushAll();

    std::string saved;  // the note as saved last
    bool running = true;
    SDL_Event event;
    while (running && SDL_WaitEvent(&event)) {
        bool wantsToQuit = event.type == SDL_QUIT;
        if (!wantsToQuit) {
            screen.ProcessDefaultEvent(&event, display);
            wantsToQuit = screen.GetCancelled() || screen.GetClicked() == SLOT_QUIT;
            if (screen.GetClicked() == SLOT_SAVE) {
                saved = edit->GetText();
                printf("saved: %s\n", saved.c_str());
            }
        }
        if (!wantsToQuit)
            continue;
        if (saved == edit->GetText()) {
            printf("quit, everything saved\n");
            running = false;
        } else if (ReallyQuit(app)) {
            printf("quit without saving: %s\n", edit->GetText());
            running = false;
        } else {
            printf("stayed\n");
        }
    }

    delete edit;
    delete save;
    delete quit;
    return 0;
}

namespace {

// What the headless user does.
void WriteScript(example::Script* script, CUIObject* const* widgets)
{
    script->ClickOn(widgets[SLOT_EDIT]);
    script->Type("milk");
    script->ClickOn(widgets[SLOT_QUIT]);
    script->Key(SDLK_RETURN);  // No, the focused answer: the program stays
    script->ClickOn(widgets[SLOT_SAVE]);
    script->ClickOn(widgets[SLOT_EDIT]);
    script->Type(" and eggs");
    script->Quit();            // the window closed
    script->Key(SDLK_LEFT);    // to Yes
    script->Key(SDLK_RETURN);
}

} // namespace
