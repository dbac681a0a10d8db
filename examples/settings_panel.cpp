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
