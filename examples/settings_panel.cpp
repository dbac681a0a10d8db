// settings_panel: a game's settings as a panel of widgets: a text edit for
// the player's name, two value bars for the volumes, two on/off choosers,
// and the buttons that apply the settings or end the program.
//
//   settings_panel [--headless] [--assets DIR] [--help]
//
// Build it against an installed qel, beside example.h (the command line,
// the start of SDL and the scripted user that every example shares; the
// installed examples also come with a CMakeLists.txt that builds them all):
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

#include "example.h"

#include <stdio.h>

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
const int kBarH = 20;  // the value bars: their arrow buttons are square

// Slots of the screen, in Tab order.
enum { NAME, MUSIC, EFFECTS, FULL_SCREEN, SUBTITLES, APPLY, QUIT, SLOTS };

void WriteScript(example::Script* script, CUIObject* const* widgets);

} // namespace

int main(int argc, char** argv)
{
    // The display, the shipped theme and font, and with --headless the
    // script of a user.
    example::Example app;
    if (!app.Start(argc, argv, "settings_panel", kHelp, kWidth, kHeight))
        return app.status;
    SDL_Surface* display = app.display;
    SDL_EnableUNICODE(1);  // the name field needs the typed characters

    // The widgets, each with the theme and (for text) the font; the layout
    // below gives them their rectangles. The bars are created as tall as
    // they will be, so that their arrow buttons stay square.
    CUITextEdit* name = new CUITextEdit(0, 0, 0, 0, &app.theme, &app.font, "Player", false);
    name->homeEndClick = true;  // Home, End and clicks move the insertion point
    CUIHorzValueBar* music = new CUIHorzValueBar(0, 0, kBarH, kBarH, &app.theme, 0, 10, 7);
    CUIHorzValueBar* effects = new CUIHorzValueBar(0, 0, kBarH, kBarH, &app.theme, 0, 10, 5);
    CUIBoolChooser* fullScreen =
        new CUIBoolChooser(0, 0, 0, 0, &app.theme, &app.font, "Full screen", false);
    CUIBoolChooser* subtitles =
        new CUIBoolChooser(0, 0, 0, 0, &app.theme, &app.font, "Subtitles", true);
    CUINormalButton* apply = new CUINormalButton(0, 0, 0, 0, &app.theme, &app.font, "Apply", true);
    CUINormalButton* quit = new CUINormalButton(0, 0, 0, 0, &app.theme, &app.font, "Quit", true);
    CUILabel nameLabel(0, 0, 0, 0, &app.theme, &app.font, "Name");
    CUILabel musicLabel(0, 0, 0, 0, &app.theme, &app.font, "Music");
    CUILabel effectsLabel(0, 0, 0, 0, &app.theme, &app.font, "Effects");

    // A grid of two columns: the names, and the widgets taking the width
    // left; the choosers under them; the buttons at the bottom right.
    CUILayout form(LAYOUT_GRID, 8, 0, 2);
    form.Add(&nameLabel).Align(LAYOUT_START, LAYOUT_CENTER);
    form.Add(name).Stretch(1, 0);
    form.Add(&musicLabel).Align(LAYOUT_START, LAYOUT_CENTER);
    form.Add(music).Stretch(1, 0);
    form.Add(&effectsLabel).Align(LAYOUT_START, LAYOUT_CENTER);
    form.Add(effects).Stretch(1, 0);
    form.AddSpace(0, 0);
    form.Add(fullScreen).Align(LAYOUT_START, LAYOUT_FILL);
    form.AddSpace(0, 0);
    form.Add(subtitles).Align(LAYOUT_START, LAYOUT_FILL);
    CUILayout buttons(LAYOUT_ROW, 10);
    buttons.AddSpace(0, 0).Stretch(1, 0);
    buttons.Add(apply).Min(100, 28);
    buttons.Add(quit).Min(100, 28);
    CUILayout page(LAYOUT_COLUMN, 8, 10);
    page.Add(&form);
    page.AddSpace(0, 0).Stretch(0, 1);
    page.Add(&buttons);
    page.Place(0, 0, kWidth, kHeight);

    CUIScreen screen(SLOTS);
    screen.widgets[NAME] = name;
    screen.widgets[MUSIC] = music;
    screen.widgets[EFFECTS] = effects;
    screen.widgets[FULL_SCREEN] = fullScreen;
    screen.widgets[SUBTITLES] = subtitles;
    screen.widgets[APPLY] = apply;
    screen.widgets[QUIT] = quit;

    // The labels are not in the screen: they take no focus and never
    // change, so they are drawn once over the background.
    app.theme.DrawBackground(display, 0);
    nameLabel.SendMessage(MSG_DRAW, 0, 0, display);
    musicLabel.SendMessage(MSG_DRAW, 0, 0, display);
    effectsLabel.SendMessage(MSG_DRAW, 0, 0, display);
    screen.DrawScreen(display);
    SDL_UpdateRect(display, 0, 0, 0, 0);

    // The headless user clicks where the layout put the widgets; the bars
    // know their track once drawn.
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
void WriteScript(example::Script* script, CUIObject* const* widgets)
{
    // A click right of the text puts the insertion point at its end; six
    // Backspaces take "Player" away.
    const CUIObject* name = widgets[NAME];
    script->Click(name->x + name->w - 10, name->y + name->h / 2);
    for (int i = 0; i < 6; ++i)
        script->Key(SDLK_BACKSPACE);
    script->Type("Ann");
    // Music: two clicks on the right arrow, 7 -> 9.
    const CUIObject* music = widgets[MUSIC];
    script->ClickOn(music, music->w / 2 - kBarH / 2);
    script->ClickOn(music, music->w / 2 - kBarH / 2);
    // Effects: the fill's right edge (value 5 of 0 to 10) dragged a fifth
    // of the track (and a little) to the right, 5 -> 7.
    const CUIHorzValueBar* effects = static_cast<CUIHorzValueBar*>(widgets[EFFECTS]);
    const int edgeX = effects->x + effects->buttonSize + effects->fillLen;
    const int y = effects->y + effects->h / 2, reach = effects->trackLen * 21 / 100;
    script->Move(edgeX, y);
    script->Press(edgeX, y);
    script->Move(edgeX + reach, y);
    script->Release(edgeX + reach, y);
    // Full screen: a click on its box; Subtitles: Tab to it and Return.
    const CUIObject* fullScreen = widgets[FULL_SCREEN];
    script->Click(fullScreen->x + 10, fullScreen->y + fullScreen->h / 2);
    script->Key(SDLK_TAB);
    script->Key(SDLK_RETURN);
    script->ClickOn(widgets[APPLY]);
    script->ClickOn(widgets[QUIT]);
}

} // namespace
