// settings_tabs: a program's settings on tabbed pages, built from the
// widgets for whole programs: labels, a radio group, check boxes, a
// drop-down list, a progress bar and a multi-line text box, with Apply and
// Quit below the pages.
//
//   settings_tabs [--headless] [--assets DIR] [--help]
//
// Build it against an installed qel, beside example.h (the command line,
// the start of SDL and the scripted user that every example shares; the
// installed examples also come with a CMakeLists.txt that builds them all):
//   c++ -o settings_tabs settings_tabs.cpp $(pkg-config --cflags --libs qel)
//
// Without --assets it draws with the looks built into the library, so it
// needs no file; --assets DIR loads the same looks from the files in DIR
// (the installed share/qel, for instance).
//
// Apply prints the settings as the widgets hold them. Tab moves the focus
// over the widgets of the page shown (the labels and the bar take none),
// Left and Right on the tabs switch pages. With --headless it plays a script:
// a difficulty, the hints, a language from the list, the music off on the
// second page, a note typed on the third, Apply, Quit.
#include <qel/qel.h>

#include "example.h"

#include <stdio.h>

namespace {

const char kHelp[] =
    "usage: settings_tabs [--headless] [--assets DIR] [--help]\n"
    "\n"
    "settings_tabs: a program's settings on tabbed pages, built from the\n"
    "widgets for whole programs: labels, a radio group, check boxes, a\n"
    "drop-down list, a progress bar and a multi-line text box, with Apply and\n"
    "Quit below the pages.\n"
    "\n"
    "Apply prints the settings as the widgets hold them. Tab moves the focus\n"
    "over the widgets of the page shown (the labels and the bar take none),\n"
    "Left and Right on the tabs switch pages. With --headless it plays a script:\n"
    "a difficulty, the hints, a language from the list, the music off on the\n"
    "second page, a note typed on the third, Apply, Quit.\n";

const int kWidth = 320, kHeight = 240;

// Slots of the screen: the tabs first, then each page's, then the buttons.
enum {
    TABS,
    DIFFICULTY_LABEL, DIFFICULTY, HINTS, LANGUAGE_LABEL, LANGUAGE,  // page "Game"
    MUSIC, VOLUME_LABEL, VOLUME,                                    // page "Audio"
    NOTES,                                                          // page "Notes"
    APPLY, QUIT, SLOTS
};

const char* const kDifficulties[] = {"Easy", "Normal", "Hard"};
const char* const kLanguages[] = {"English", "Deutsch", "Français", "Español"};

void WriteScript(example::Script* script, CUIObject* const* widgets);

} // namespace

int main(int argc, char** argv)
{
    example::Example app;
    if (!app.Start(argc, argv, "settings_tabs", kHelp, kWidth, kHeight))
        return app.status;
    SDL_Surface* display = app.display;
    SDL_EnableUNICODE(1);  // the notes need the typed characters

    // The strings of the drop-down list, first on row 0 (AddElement puts
    // each at the head).
    List languages;
    for (int i = 3; i >= 0; --i)
        languages.AddElement((void*)kLanguages[i]);

    // Every widget starts at (0, 0): the layouts below place them.
    CUIScreen screen(SLOTS);
    CUITabPages tabs(0, 0, 0, 0, &app.theme, &app.font, &screen, 0, 0, 0, 0);
    CUILabel difficultyLabel(0, 0, 0, 0, &app.theme, &app.font, "Difficulty");
    CUIRadioGroup difficulty(0, 0, 0, 0, &app.theme, &app.font, kDifficulties, 3);
    CUICheckBox hints(0, 0, 0, 0, &app.theme, &app.font, "Show hints");
    CUILabel languageLabel(0, 0, 0, 0, &app.theme, &app.font, "Language");
    CUIDropDownList language(0, 0, 0, 0, &app.theme, &app.font, &languages, 4, 14);
    CUICheckBox music(0, 0, 0, 0, &app.theme, &app.font, "Music", true);
    CUILabel volumeLabel(0, 0, 0, 0, &app.theme, &app.font, "Volume: 7 of 10");
    CUIProgressBar volume(0, 0, 0, 0, &app.theme, 10);
    volume.SetValue(7);
    CUITextBox notes(0, 0, 0, 0, &app.theme, &app.font, 0, false, 14);
    CUINormalButton apply(0, 0, 0, 0, &app.theme, &app.font, "Apply", true);
    CUINormalButton quit(0, 0, 0, 0, &app.theme, &app.font, "Quit", true);

    // The screen: the tab row, the pages' area taking the height left, the
    // buttons at the bottom right. Each page is laid out on that area.
    CUILayout buttons(LAYOUT_ROW, 10);
    buttons.AddSpace(0, 0).Stretch(1, 0);
    buttons.Add(&apply).Min(100, 28);
    buttons.Add(&quit).Min(100, 28);
    CUILayout frame(LAYOUT_COLUMN, 0, 8);
    frame.Add(&tabs);
    QEL_LayoutCell& area = frame.AddSpace(0, 0).Stretch(1, 1);
    frame.AddSpace(0, 8);
    frame.Add(&buttons);
    frame.Place(0, 0, kWidth, kHeight);
    tabs.pageX = area.cell.x;
    tabs.pageY = area.cell.y;
    tabs.pageW = area.cell.w;
    tabs.pageH = area.cell.h;
    // "Game": the difficulty at the left, the hints and the language right of it.
    CUILayout right(LAYOUT_COLUMN, 4);
    right.Add(&hints);
    right.AddSpace(0, 6);
    right.Add(&languageLabel);
    right.Add(&language).Min(130, 22);
    CUILayout left(LAYOUT_COLUMN, 4);
    left.Add(&difficultyLabel);
    left.Add(&difficulty).Min(120, 0);
    CUILayout game(LAYOUT_ROW, 20, 10);
    game.Add(&left).Align(LAYOUT_FILL, LAYOUT_START);
    game.Add(&right);
    // "Audio": the music, the volume's name and its bar; "Notes": the box.
    CUILayout audio(LAYOUT_COLUMN, 8, 10);
    audio.Add(&music);
    audio.Add(&volumeLabel);
    audio.Add(&volume, QEL_Size{200, 14}).Align(LAYOUT_START, LAYOUT_FILL);
    CUILayout notesPage(LAYOUT_COLUMN, 0, 10);
    notesPage.Add(&notes, 4).Stretch(1, 1);
    CUILayout* const pages[3] = {&game, &audio, &notesPage};
    for (CUILayout* page : pages)
        page->Place(area.cell.x, area.cell.y, area.cell.w, area.cell.h);

    CUIObject* const all[SLOTS] = {&tabs,  &difficultyLabel, &difficulty, &hints,
                                   &languageLabel, &language, &music, &volumeLabel,
                                   &volume, &notes, &apply, &quit};
    for (int i = 0; i < SLOTS; ++i)
        screen.widgets[i] = all[i];
    tabs.AddPage("Game", DIFFICULTY_LABEL, MUSIC - DIFFICULTY_LABEL);
    tabs.AddPage("Audio", MUSIC, NOTES - MUSIC);
    tabs.AddPage("Notes", NOTES, 1);

    app.theme.DrawBackground(display, 0);
    screen.DrawScreen(display);
    SDL_UpdateRect(display, 0, 0, 0, 0);

    if (app.headless)
        WriteScript(&app.script, screen.widgets);
    app.script.PushAll();  // the headless user's events (none without --headless)

    SDL_Event event;
    bool running = true;
    while (running && SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT)
            break;
        screen.ProcessDefaultEvent(&event, display);
        switch (screen.GetClicked()) {
        case APPLY: {
            // The values live in the widgets: read them when they are needed.
            const int lang = language.GetSelected();
            printf("difficulty=%s hints=%s language=%s music=%s notes=%s\n",
                   kDifficulties[difficulty.GetSelected()], hints.checked ? "on" : "off",
                   lang >= 0 ? kLanguages[lang] : "-", music.checked ? "on" : "off",
                   notes.GetText());
            break;
        }
        case QUIT:
            running = false;
            break;
        default:
            break;
        }
    }
    printf("quit\n");
    // The widgets live on the stack; the List and the screen free their own.
    return 0;
}

namespace {

// What the headless user does.
void WriteScript(example::Script* script, CUIObject* const* widgets)
{
    // The tabs have the focus: Tab goes to the difficulty (the label takes
    // none), Down chooses Normal; Tab, Return ticks the hints; Tab, Return
    // opens the languages, two Downs and Return choose the third.
    script->Key(SDLK_TAB);
    script->Key(SDLK_DOWN);
    script->Key(SDLK_TAB);
    script->Key(SDLK_RETURN);
    script->Key(SDLK_TAB);
    script->Key(SDLK_RETURN);
    script->Key(SDLK_DOWN);
    script->Key(SDLK_DOWN);
    script->Key(SDLK_RETURN);
    // The second tab, and a click on the music's box. The three tabs share
    // the tab row's width.
    const CUIObject* tabs = widgets[TABS];
    script->ClickOn(tabs);
    const CUIObject* music = widgets[MUSIC];
    script->Click(music->x + 8, music->y + music->h / 2);
    // The third tab, a click in the notes, a line typed.
    script->ClickOn(tabs, tabs->w / 3);
    script->ClickOn(widgets[NOTES]);
    script->Type("buy milk");
    script->ClickOn(widgets[APPLY]);
    script->ClickOn(widgets[QUIT]);
}

} // namespace
