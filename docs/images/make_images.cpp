// qel-docs-images: draws the pictures of the guide (docs/*.md) with the
// library itself and writes them as PNG files.
//
//   qel-docs-images [--assets DIR] OUTDIR      writes OUTDIR/<picture>.png
//
// --assets names the directory of the shipped themes, fonts and background
// (default: the source tree's assets/ for a program run from its build tree).
//
// Each picture is a 32-bit software surface of its own, the shipped
// background tile under a widget or two at their natural size, drawn and put
// in a state (hovered, pressed, focused, a value) by the messages a screen
// would send. 32 bits only: both SDL 1.2 and sdl12-compat store those pixels
// alike, so the pictures are the same byte for byte on either.
//
// The build target qel-redraw-docs-images writes them into docs/images/ of
// the source tree; the test docs_images draws them into the build tree and
// compares each with the committed one. When a change in drawing is
// intended, run the target, look at the pictures and commit them.
#include <qel/qel.h>

#include "asset_dir.h"
#include "example.h"
#include "pictures.h"
#include "png_file.h"
#include "scratch_dir.h"

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The files of the directory the lister, the chooser and the dialogs list.
const char* const kFiles[] = {"castle.dat", "forest.dat", "level1.dat", "notes.txt"};
const int kFileCount = sizeof kFiles / sizeof kFiles[0];
const char kExtension[] = "dat";

const char* const kFruits[] = {"apple", "banana", "cherry", "date", "elderberry", "fig",
                               "grape", "kiwi", "lemon", "mango", "nectarine", "orange"};
const int kFruitCount = sizeof kFruits / sizeof kFruits[0];

// The shipped themes, in the order of the themes picture.
const char* const kThemeNames[] = {"default", "light", "dark"};
const int kThemeCount = 3;

// Gap around and between the widgets of a picture.
const int kGap = 8;

// What every picture may draw with, loaded once in the pictures' format.
struct Looks {
    CUITheme themes[kThemeCount];  // default, light, dark; each with the tile
    CUITheme* theme = &themes[0];  // the default theme
    QEL_Sprite font;               // font.spr
    QEL_Sprite smallFont;          // font-small.spr
    QEL_Sprite badge;              // the demo's badge, one frame
    QEL_Sprite weather;            // the demo's four weather frames
    SDL_Surface* tile = 0;         // background.bmp in the pictures' format
};

// A picture: its file name stem, its size, and what draws it over the tile.
struct Picture {
    const char* name;
    int w, h;
    void (*draw)(SDL_Surface* s, Looks* looks);
};

SDL_Surface* NewSurface(int w, int h)
{
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0);
}

// Hands the events of a scripted user (examples/example.h) to
// `handle` as SDL delivers them, and nothing else that may be queued.
template <class Handle>
void Play(example::Script* script, Handle handle)
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    script->PushAll();
    while (SDL_PollEvent(&e))
        handle(&e);
}

bool ByName(void* a, void* b)
{
    return strcmp((const char*)a, (const char*)b) < 0;
}

// Puts the names of a List in alphabetical order. A directory hands out its
// names in an order of its file system's own; sorted, every machine draws
// the same picture. The nodes and the strings stay where they are.
void SortNames(List* names)
{
    std::vector<void*> all;
    for (ListNode* n = names->GetHead(); n; n = n->next)
        all.push_back(n->element);
    std::sort(all.begin(), all.end(), ByName);
    size_t i = 0;
    for (ListNode* n = names->GetHead(); n; n = n->next)
        n->element = all[i++];
}

// The fruits in a List, the first on row 0 (AddElement puts each at the
// head, so they go in from the last).
void FillFruits(List* fruits)
{
    for (int i = kFruitCount - 1; i >= 0; --i)
        fruits->AddElement((void*)kFruits[i]);
}

// ---- The pictures ----------------------------------------------------------

// What the first program of the guide shows: one focused button.
void DrawFirstProgram(SDL_Surface* s, Looks* looks)
{
    CUINormalButton button(100, 100, 120, 28, looks->theme, &looks->font, "Click me", true);
    CUIScreen screen(1);
    screen.widgets[0] = &button;
    screen.DrawScreen(s);
}

// A caption button in each of its looks, and with the focus frame.
void DrawButtonStates(SDL_Surface* s, Looks* looks)
{
    const char* const captions[] = {"Resting", "Hovered", "Pressed", "Focused"};
    const int w = 96, h = 28;
    for (int i = 0; i < 4; ++i) {
        CUINormalButton b(kGap + i * (w + kGap), kGap, w, h, looks->theme, &looks->font,
                          captions[i], true);
        b.SendMessage(MSG_DRAW, 0, 0, s);
        if (i == 1)
            b.SendMessage(MSG_MOUSE_ENTER, 0, 0, s);
        else if (i == 2)
            b.SendMessage(MSG_MOUSE_DOWN, 0, SDL_PRESSED, s);
        else if (i == 3)
            b.SendMessage(MSG_FOCUS, 0, 0, s);
    }
}

// A picture button (the badge at twice its size) and a frame-cycling one
// after 0, 1, 2 and 3 presses.
void DrawPictureButtons(SDL_Surface* s, Looks* looks)
{
    const int size = 36;
    CUIGfxButton badge(kGap, kGap, size, size, looks->theme, &looks->badge, 0, true);
    badge.SendMessage(MSG_DRAW, 0, 0, s);
    for (int i = 0; i < 4; ++i) {
        CUIMultiGfxButton weather(kGap + (i + 1) * (size + kGap) + kGap, kGap, size, size,
                                  looks->theme, &looks->weather, false);
        weather.SendMessage(MSG_DRAW, 0, 0, s);
        for (int press = 0; press < i; ++press)
            weather.SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, s);
    }
}

// The four arrow buttons.
void DrawSignButtons(SDL_Surface* s, Looks* looks)
{
    const int signs[] = {SIGN_RIGHT, SIGN_UP, SIGN_LEFT, SIGN_DOWN};
    for (int i = 0; i < 4; ++i) {
        CUISignButton b(kGap + i * 28, kGap, 20, 20, looks->theme, signs[i]);
        b.SendMessage(MSG_DRAW, 0, 0, s);
    }
}

// An on/off chooser off, and one on.
void DrawBoolChoosers(SDL_Surface* s, Looks* looks)
{
    CUIBoolChooser off(kGap, kGap, 84, 22, looks->theme, &looks->font, "Sound", false);
    CUIBoolChooser on(kGap + 100, kGap, 84, 22, looks->theme, &looks->font, "Music", true);
    off.SendMessage(MSG_DRAW, 0, 0, s);
    on.SendMessage(MSG_DRAW, 0, 0, s);
}

// A value bar at 40 of 0 .. 100.
void DrawValueBar(SDL_Surface* s, Looks* looks)
{
    CUIHorzValueBar bar(kGap, kGap, 220, 20, looks->theme, 0, 100, 40);
    bar.SendMessage(MSG_DRAW, 0, 0, s);
}

// A scroll bar over 20 values showing 6 at a time, scrolled to the sixth.
void DrawScrollBar(SDL_Surface* s, Looks* looks)
{
    CUIVertScrollBar bar(kGap, kGap, 16, 120, looks->theme, 0, 19, 0, 6, 13);
    bar.SetBaseVal(5);
    bar.SendMessage(MSG_DRAW, 0, 0, s);
}

// A focused text edit: the underscore shows the insertion point.
void DrawTextEdit(SDL_Surface* s, Looks* looks)
{
    CUITextEdit edit(kGap, kGap, 220, 28, looks->theme, &looks->font, 0, false);
    edit.SetText("Hello, qel!");
    edit.SendMessage(MSG_DRAW, 0, 0, s);
    edit.SendMessage(MSG_FOCUS, 0, 0, s);
}

// A string list of fruits, the fourth one selected with Down.
void DrawStringList(SDL_Surface* s, Looks* looks)
{
    List fruits;
    FillFruits(&fruits);
    CUIStringList list(kGap, kGap, 160, 148, looks->theme, kFruitCount, 16, 16);
    list.SetFont(&looks->font);
    list.SetStringList(&fruits);
    CUIScreen screen(1);
    screen.widgets[0] = &list;
    screen.DrawScreen(s);
    list.SendMessage(MSG_MOUSE_LEAVE, 0, 0, s);  // the frame of the rows
    example::Script user;
    for (int i = 0; i < 3; ++i)
        user.Key(SDLK_DOWN);
    Play(&user, [&](SDL_Event* e) { screen.ProcessDefaultEvent(e, s); });
    list.SendMessage(MSG_UNFOCUS, 0, 0, s);
}

// A file lister on the .dat files of the directory.
void DrawFileLister(SDL_Surface* s, Looks* looks)
{
    CUIFileLister lister(kGap, kGap, 160, 84, looks->theme, 16, 16, &looks->font);
    lister.Scan(kExtension);
    SortNames(&lister.names);
    lister.SendMessage(MSG_DRAW, 0, 0, s);
    lister.SendMessage(MSG_MOUSE_LEAVE, 0, 0, s);
}

// A file chooser on the same files, showing the first name without its
// extension.
void DrawFileChooser(SDL_Surface* s, Looks* looks)
{
    CUIFileChooser chooser(kGap, kGap, 220, 24, looks->theme, &looks->font, true);
    chooser.Scan(kExtension);
    SortNames(&chooser.names);
    chooser.SendMessage(MSG_DRAW, 0, 0, s);
}

// Labels: left, centred and right, and one wrapped at its width.
void DrawLabels(SDL_Surface* s, Looks* looks)
{
    const char* const texts[] = {"Left\nsecond line", "Centred", "Right"};
    const int aligns[] = {ALIGN_LEFT, ALIGN_CENTER, ALIGN_RIGHT};
    for (int i = 0; i < 3; ++i) {
        CUILabel label(kGap, kGap + i * 36, 140, 32, looks->theme, &looks->font, texts[i],
                       aligns[i]);
        label.SendMessage(MSG_DRAW, 0, 0, s);
    }
    CUILabel wrapped(kGap + 150, kGap, 130, 104, looks->theme, &looks->font,
                     "A label with wrap set breaks its text at its width.");
    wrapped.wrap = true;
    wrapped.SendMessage(MSG_DRAW, 0, 0, s);
}

// Check boxes off and on, the second hovered.
void DrawCheckBoxes(SDL_Surface* s, Looks* looks)
{
    CUICheckBox off(kGap, kGap, 100, 20, looks->theme, &looks->font, "Sound", false);
    CUICheckBox on(kGap + 110, kGap, 100, 20, looks->theme, &looks->font, "Music", true);
    off.SendMessage(MSG_DRAW, 0, 0, s);
    on.SendMessage(MSG_DRAW, 0, 0, s);
    on.SendMessage(MSG_MOUSE_ENTER, 0, 0, s);
}

// A radio group in a column with the focus, and one in a row.
void DrawRadioGroups(SDL_Surface* s, Looks* looks)
{
    const char* const sizes[] = {"Small", "Medium", "Large"};
    CUIRadioGroup column(kGap, kGap, 110, 66, looks->theme, &looks->font, sizes, 3, true);
    column.SetSelected(1);
    CUIRadioGroup row(kGap + 130, kGap, 240, 22, looks->theme, &looks->font, sizes, 3, false);
    row.SetSelected(2);
    CUIScreen screen(2);
    screen.widgets[0] = &column;
    screen.widgets[1] = &row;
    screen.DrawScreen(s);
}

// A drop-down list, opened with Return and walked down two rows.
void DrawDropDown(SDL_Surface* s, Looks* looks)
{
    List fruits;
    FillFruits(&fruits);
    CUIDropDownList drop(kGap, kGap, 160, 22, looks->theme, &looks->font, &fruits, 5, 16);
    CUIScreen screen(1);
    screen.widgets[0] = &drop;
    screen.DrawScreen(s);
    example::Script user;
    user.Key(SDLK_RETURN);
    user.Key(SDLK_DOWN);
    user.Key(SDLK_DOWN);
    Play(&user, [&](SDL_Event* e) { screen.ProcessDefaultEvent(e, s); });
}

// Progress bars: horizontal at 30 and 100 of 100, vertical at 2 of 3.
void DrawProgressBars(SDL_Surface* s, Looks* looks)
{
    CUIProgressBar a(kGap, kGap, 200, 16, looks->theme, 100);
    a.SetValue(30);
    CUIProgressBar b(kGap, kGap + 24, 200, 16, looks->theme, 100);
    b.SetValue(100);
    CUIProgressBar c(kGap + 212, kGap, 16, 40, looks->theme, 3, true);
    c.SetValue(2);
    a.SendMessage(MSG_DRAW, 0, 0, s);
    b.SendMessage(MSG_DRAW, 0, 0, s);
    c.SendMessage(MSG_DRAW, 0, 0, s);
}

// An editable text box with the focus, after typing at its end.
void DrawTextBox(SDL_Surface* s, Looks* looks)
{
    CUITextBox box(kGap, kGap, 220, 100, looks->theme, &looks->font,
                   "A text box wraps its text at its width and scrolls it.\n\n"
                   "Return starts a new line; the arrows move the insertion point "
                   "by character and by line.",
                   false, 16);
    CUIScreen screen(1);
    screen.widgets[0] = &box;
    screen.DrawScreen(s);
    example::Script user;
    user.Key(SDLK_PAGEDOWN);
    user.Key(SDLK_END);
    Play(&user, [&](SDL_Event* e) { screen.ProcessDefaultEvent(e, s); });
}

// Tabbed pages: two pages, the second shown, with a check box and a bar.
void DrawTabPages(SDL_Surface* s, Looks* looks)
{
    CUIScreen screen(4);
    CUITabPages tabs(kGap, kGap, 200, 22, looks->theme, &looks->font, &screen, kGap,
                     kGap + 22, 200, 70);
    CUINormalButton play(kGap + 10, kGap + 34, 100, 24, looks->theme, &looks->font, "Play", true);
    CUICheckBox sound(kGap + 10, kGap + 34, 150, 20, looks->theme, &looks->font, "Sound", true);
    CUIProgressBar volume(kGap + 10, kGap + 62, 150, 14, looks->theme, 10);
    volume.SetValue(7);
    screen.widgets[0] = &tabs;
    screen.widgets[1] = &play;
    screen.widgets[2] = &sound;
    screen.widgets[3] = &volume;
    tabs.AddPage("Game", 1, 1);
    tabs.AddPage("Audio", 2, 2);
    screen.DrawScreen(s);
    example::Script user;
    user.Key(SDLK_RIGHT);
    Play(&user, [&](SDL_Event* e) { screen.ProcessDefaultEvent(e, s); });
}

const int kBoxW = 300, kBoxH = 200;

// A dialog box over the directory's files, in alphabetical order, after
// the scripted user's keys.
template <class Box>
void DrawDialog(SDL_Surface* s, Looks* looks, const char* title, const char* okCaption,
                example::Script* user)
{
    Box box(kGap, kGap, kBoxW, kBoxH, looks->theme, &looks->font, title, okCaption, "Cancel");
    box.ScanDir(kExtension);
    SortNames(box.names);
    box.FullDraw(s);
    Play(user, [&](SDL_Event* e) { box.SendMessage(*e, s); });
}

// The open-file box with the second name selected (Down).
void DrawOpenDialog(SDL_Surface* s, Looks* looks)
{
    example::Script user;
    user.Key(SDLK_DOWN);
    DrawDialog<CUISDBOpenFile>(s, looks, "Open a level", "Open", &user);
}

// The save-file box with a name typed into its field (Tab, then the keys).
void DrawSaveDialog(SDL_Surface* s, Looks* looks)
{
    example::Script user;
    user.Key(SDLK_TAB);
    user.Type("mysave");
    DrawDialog<CUISDBSaveFile>(s, looks, "Save the level as", "Save", &user);
}

// The open-file box browsing, with folders and sorted names, the first file
// selected. The folder line shows a fixed path instead of the scratch
// directory's, so that every machine draws the same picture.
void DrawBrowseDialog(SDL_Surface* s, Looks* looks)
{
    const char* const folders[] = {"saves", "worlds"};
    for (const char* f : folders)
        mkdir(f, 0700);
    {
        CUISDBOpenFile box(kGap, kGap, kBoxW, kBoxH, looks->theme, &looks->font, "Open a level",
                           "Open", "Cancel");
        QEL_FileDialogOptions options;
        options.browseFolders = true;
        options.sortNames = true;
        box.SetOptions(&options);
        box.ScanDir(kExtension);
        free(box.folder);
        box.folder = strdup("/home/player/games/levels");
        box.FullDraw(s);
        example::Script user;
        for (int i = 0; i < 3; ++i)
            user.Key(SDLK_DOWN);
        Play(&user, [&](SDL_Event* e) { box.SendMessage(*e, s); });
    }
    for (const char* f : folders)
        rmdir(f);
}

const char kQuitText[] = "The level has changes that are not saved.\nQuit without saving?";
const int kMessageMaxW = 280;

// A message box asking a question, its last button focused.
void DrawMessageBox(SDL_Surface* s, Looks* looks)
{
    const char* captions[QEL_MESSAGE_BOX_BUTTONS_MAX];
    int n = QEL_MessageButtonCaptions(QEL_BUTTONS_YES_NO_CANCEL, captions);
    int w = 0, h = 0;
    if (!CUISDBMessage::Measure(&looks->font, "Quit", kQuitText, captions, n, kMessageMaxW,
                                s->h - 2 * kGap, &w, &h))
        return;
    CUISDBMessage box((s->w - w) / 2, kGap, w, h, looks->theme, &looks->font, "Quit", kQuitText,
                      captions, n, 2);
    box.FullDraw(s);
}

// The same few widgets on each shipped theme, side by side.
void DrawThemes(SDL_Surface* s, Looks* looks)
{
    const int panel = 200;
    for (int t = 0; t < kThemeCount; ++t) {
        CUITheme* theme = &looks->themes[t];
        const int x = kGap + t * panel;
        CUINormalButton button(x, kGap, panel - kGap, 28, theme, &looks->font, kThemeNames[t],
                               true);
        CUIBoolChooser chooser(x, 44, 84, 22, theme, &looks->font, "Sound", true);
        CUIHorzValueBar bar(x, 74, panel - kGap, 20, theme, 0, 100, 60);
        button.SendMessage(MSG_DRAW, 0, 0, s);
        chooser.SendMessage(MSG_DRAW, 0, 0, s);
        bar.SendMessage(MSG_DRAW, 0, 0, s);
    }
}

// The printable characters of both shipped fonts, a third of them per line.
void DrawFonts(SDL_Surface* s, Looks* looks)
{
    const int perLine = 32;
    QEL_Sprite* fonts[] = {&looks->font, &looks->smallFont};
    const int lineHeights[] = {16, 11};
    int y = kGap;
    for (int f = 0; f < 2; ++f) {
        for (int first = 32; first < 127; first += perLine) {
            char line[perLine + 1];
            int n = 0;
            for (int c = first; c < first + perLine && c < 127; ++c)
                line[n++] = (char)c;
            line[n] = 0;
            QEL_DisplayText(s, fonts[f], kGap, y, line);
            y += lineHeights[f];
        }
        y += kGap;
    }
}

// Text in several scripts with both built-in fonts, then what a font lacks
// and bytes that are not UTF-8, each shown as the font's replacement.
void DrawTextScripts(SDL_Surface* s, Looks* looks)
{
    const char* const lines[] = {"Français, Español, Português, Łódź, Čeština",
                                 "Ελληνικά: καλημέρα κόσμε", "Русский: съешь же ещё"};
    int y = kGap;
    for (const char* line : lines) {
        QEL_DisplayText(s, &looks->font, kGap, y, line);
        y += 16;
    }
    for (const char* line : lines) {
        QEL_DisplayText(s, &looks->smallFont, kGap, y, line);
        y += 11;
    }
    y += 4;
    QEL_DisplayText(s, &looks->font, kGap, y, "Lacking: 日本, bad bytes: a\xC3 \xFF\x80 b");
}

// Typing and selecting: a text edit whose last word was selected with
// Shift+Left, and a text box whose first line was selected with Shift+Up;
// each on a screen of its own, so that both are focused and show their
// selections.
void DrawTextSelection(SDL_Surface* s, Looks* looks)
{
    CUITextEdit edit(kGap, kGap, 260, 28, looks->theme, &looks->font, 0, false);
    CUITextBox box(kGap, kGap + 28 + kGap, 260, 84, looks->theme, &looks->font, 0, false, 16);
    CUIScreen top(1), bottom(1);
    top.widgets[0] = &edit;
    bottom.widgets[0] = &box;
    top.DrawScreen(s);
    bottom.DrawScreen(s);
    example::Script typing;
    typing.TypeUtf8("Grüße aus Łódź");
    for (int i = 0; i < 4; ++i)
        typing.Key(SDLK_LEFT, 0, KMOD_LSHIFT);
    Play(&typing, [&](SDL_Event* e) { top.ProcessDefaultEvent(e, s); });
    example::Script notes;
    notes.TypeUtf8("Ελληνικά και Русский.");
    notes.Key(SDLK_RETURN, '\r');
    notes.TypeUtf8("Ctrl+C, Ctrl+V, Ctrl+Z.");
    notes.Key(SDLK_HOME);
    notes.Key(SDLK_UP, 0, KMOD_LSHIFT);
    Play(&notes, [&](SDL_Event* e) { bottom.ProcessDefaultEvent(e, s); });
}

// Widgets laid out for a 320 x 240 screen: the small font, 16-pixel widgets
// and 12-pixel rows, the focus on the first button.
void DrawSmallScreen(SDL_Surface* s, Looks* looks)
{
    CUITheme* theme = looks->theme;
    QEL_Sprite* font = &looks->smallFont;
    CUINormalButton ok(4, 4, 48, 16, theme, font, "OK", true);
    CUINormalButton cancel(56, 4, 50, 16, theme, font, "Cancel", true);
    CUIBoolChooser sound(4, 24, 62, 20, theme, font, "Sound", true);
    CUIHorzValueBar volume(4, 48, 118, 16, theme, 0, 10, 7);
    CUITextEdit name(4, 68, 118, 16, theme, font, "Ann", false);
    CUIStringList list(126, 4, 73, 100, theme, kFruitCount, 12, 14);
    List fruits;
    FillFruits(&fruits);
    list.SetFont(font);
    list.SetStringList(&fruits);
    CUIScreen screen(6);
    screen.widgets[0] = &ok;
    screen.widgets[1] = &cancel;
    screen.widgets[2] = &sound;
    screen.widgets[3] = &volume;
    screen.widgets[4] = &name;
    screen.widgets[5] = &list;
    screen.DrawScreen(s);
    list.SendMessage(MSG_MOUSE_LEAVE, 0, 0, s);
}

// One layout (docs/layout.md) placed on the whole picture, whatever its
// size: a grid of captions and fields, a row of toggles and the volume, the
// notes taking the height left, the buttons at the bottom right.
void DrawLayout(SDL_Surface* s, Looks* looks)
{
    CUITheme* t = looks->theme;
    QEL_Sprite* f = &looks->font;
    List levels;
    const char* const names[] = {"Hard", "Normal", "Easy"};
    for (const char* n : names)
        levels.AddElement((void*)n);
    CUILabel nameLabel(0, 0, 0, 0, t, f, "Name");
    CUITextEdit name(0, 0, 0, 0, t, f, "Ann", false);
    CUILabel levelLabel(0, 0, 0, 0, t, f, "Level");
    CUIDropDownList level(0, 0, 0, 0, t, f, &levels);
    level.SetSelected(1);
    CUICheckBox sound(0, 0, 0, 0, t, f, "Sound", true);
    CUICheckBox music(0, 0, 0, 0, t, f, "Music");
    CUIHorzValueBar volume(0, 0, 100, 16, t, 0, 10, 7);
    CUITextBox notes(0, 0, 0, 0, t, f,
                     "One description of this screen, placed on 320 x 240, 640 x 480 and "
                     "800 x 600: the sizes come from the font.",
                     false);
    CUINormalButton cancel(0, 0, 0, 0, t, f, "Cancel", true);
    CUINormalButton ok(0, 0, 0, 0, t, f, "OK", true);

    CUILayout fields(LAYOUT_GRID, 6, 0, 2);
    fields.Add(&nameLabel).Align(LAYOUT_START, LAYOUT_CENTER);
    fields.Add(&name).Stretch(1, 0);
    fields.Add(&levelLabel).Align(LAYOUT_START, LAYOUT_CENTER);
    fields.Add(&level).Align(LAYOUT_START, LAYOUT_FILL);
    CUILayout toggles(LAYOUT_ROW, 12);
    toggles.Add(&sound);
    toggles.Add(&music);
    toggles.Add(&volume).Stretch(1, 0).Align(LAYOUT_FILL, LAYOUT_CENTER);
    CUILayout buttons(LAYOUT_ROW, 6);
    buttons.AddSpace(0, 0).Stretch(1, 0);
    buttons.Add(&cancel).Min(72, 0);
    buttons.Add(&ok).Min(72, 0);
    CUILayout form(LAYOUT_COLUMN, 8, 8);
    form.Add(&fields);
    form.Add(&toggles);
    form.Add(&notes, 2).Stretch(0, 1);
    form.Add(&buttons);
    if (!form.Place(0, 0, s->w, s->h).fits)
        fprintf(stderr, "qel-docs-images: the layout does not fit %d x %d\n", s->w, s->h);

    CUIScreen screen(10);
    CUIObject* all[] = {&nameLabel, &name,   &levelLabel, &level,  &sound,
                        &music,     &volume, &notes,      &cancel, &ok};
    for (int i = 0; i < 10; ++i)
        screen.Put(i, all[i]);
    screen.DrawScreen(s);
}

const Picture kPictures[] = {
    {"first-program", 320, 240, DrawFirstProgram},
    {"button-states", kGap + 4 * (96 + kGap), 28 + 2 * kGap, DrawButtonStates},
    {"picture-buttons", 5 * (36 + kGap) + 2 * kGap, 36 + 2 * kGap, DrawPictureButtons},
    {"sign-buttons", 3 * 28 + 20 + 2 * kGap, 20 + 2 * kGap, DrawSignButtons},
    {"bool-chooser", 200, 22 + 2 * kGap, DrawBoolChoosers},
    {"value-bar", 220 + 2 * kGap, 20 + 2 * kGap, DrawValueBar},
    {"scroll-bar", 16 + 2 * kGap, 120 + 2 * kGap, DrawScrollBar},
    {"text-edit", 220 + 2 * kGap, 28 + 2 * kGap, DrawTextEdit},
    {"string-list", 160 + 2 * kGap, 148 + 2 * kGap, DrawStringList},
    {"file-lister", 160 + 2 * kGap, 84 + 2 * kGap, DrawFileLister},
    {"file-chooser", 220 + 2 * kGap, 24 + 2 * kGap, DrawFileChooser},
    {"label", 280 + 2 * kGap, 104 + 2 * kGap, DrawLabels},
    {"check-box", 210 + 2 * kGap, 20 + 2 * kGap, DrawCheckBoxes},
    {"radio-group", 370 + 2 * kGap, 66 + 2 * kGap, DrawRadioGroups},
    {"drop-down", 160 + 2 * kGap, 22 + 5 * 20 + 2 + 2 * kGap, DrawDropDown},
    {"progress-bar", 228 + 2 * kGap, 40 + 2 * kGap, DrawProgressBars},
    {"text-box", 220 + 2 * kGap, 100 + 2 * kGap, DrawTextBox},
    {"text-scripts", 400 + 2 * kGap, 3 * 16 + 3 * 11 + 4 + 16 + 2 * kGap, DrawTextScripts},
    {"text-selection", 260 + 2 * kGap, 28 + 84 + 3 * kGap, DrawTextSelection},
    {"tab-pages", 200 + 2 * kGap, 92 + 2 * kGap, DrawTabPages},
    {"open-dialog", kBoxW + 2 * kGap, kBoxH + 2 * kGap, DrawOpenDialog},
    {"save-dialog", kBoxW + 2 * kGap, kBoxH + 2 * kGap, DrawSaveDialog},
    {"browse-dialog", kBoxW + 2 * kGap, kBoxH + 2 * kGap, DrawBrowseDialog},
    {"message-box", kMessageMaxW + 2 * kGap, MESSAGE_MIN_HEIGHT + 2 * MESSAGE_LINE_HEIGHT + 2 * kGap,
     DrawMessageBox},
    {"themes", kThemeCount * 200 + kGap, 94 + kGap, DrawThemes},
    {"fonts", 320, 3 * 16 + 3 * 11 + 3 * kGap, DrawFonts},
    {"small-screen", 203, 108, DrawSmallScreen},
    {"layout-320x240", 320, 240, DrawLayout},
    {"layout-640x480", 640, 480, DrawLayout},
    {"layout-800x600", 800, 600, DrawLayout},
};
const int kPictureCount = sizeof kPictures / sizeof kPictures[0];

// ---- Setting up ------------------------------------------------------------

std::string Absolute(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char buf[PATH_MAX];
    return std::string(getcwd(buf, sizeof buf) ? buf : ".") + "/" + path;
}

// Loads the themes, the tile and the fonts in the format of `like`, and
// makes the picture buttons' sprites. False, with the reason on stderr,
// when a file is missing.
bool LoadLooks(const std::string& assets, SDL_Surface* like, Looks* looks)
{
    SDL_Surface* bmp = SDL_LoadBMP((assets + "/background.bmp").c_str());
    looks->tile = bmp ? SDL_ConvertSurface(bmp, like->format, SDL_SWSURFACE) : 0;
    if (bmp)
        SDL_FreeSurface(bmp);
    bool ok = looks->tile != 0;
    for (int t = 0; t < kThemeCount && ok; ++t) {
        ok = looks->themes[t].Load((assets + "/" + kThemeNames[t] + ".theme").c_str());
        looks->themes[t].background = looks->tile;
    }
    ok = ok && looks->font.Load((assets + "/font.spr").c_str(), like->format) &&
         looks->smallFont.Load((assets + "/font-small.spr").c_str(), like->format) &&
         DemoMakePictures(&looks->badge, PICTURE_BADGE, 1, like->format) &&
         DemoMakePictures(&looks->weather, PICTURE_SUN, 4, like->format);
    if (!ok)
        fprintf(stderr, "qel-docs-images: cannot load the themes, background or fonts from %s\n",
                assets.c_str());
    return ok;
}

void FreeLooks(Looks* looks)
{
    looks->font.FreeFrames();
    looks->smallFont.FreeFrames();
    looks->badge.FreeFrames();
    looks->weather.FreeFrames();
    if (looks->tile)
        SDL_FreeSurface(looks->tile);
}

int Usage()
{
    fprintf(stderr, "usage: qel-docs-images [--assets DIR] OUTDIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string assets = qel_example::FindAssets(), out;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--assets") && i + 1 < argc)
            assets = argv[++i];
        else if (argv[i][0] == '-' || !out.empty())
            return Usage();
        else
            out = argv[i];
    }
    if (out.empty())
        return Usage();
    out = Absolute(out);
    assets = Absolute(assets);
    if (mkdir(out.c_str(), 0777) != 0 && errno != EEXIST) {
        fprintf(stderr, "qel-docs-images: cannot make %s: %s\n", out.c_str(), strerror(errno));
        return 1;
    }

    // No window ever: the screens and boxes update the display after the
    // events they handle, so SDL's video runs, on the dummy driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(16, 16, 32, SDL_SWSURFACE)) {
        fprintf(stderr, "qel-docs-images: %s\n", SDL_GetError());
        return 1;
    }
    int rc = 0;
    SDL_Surface* like = NewSurface(1, 1);
    Looks looks;
    std::string home = Absolute("."), dir;
    if (!like || !LoadLooks(assets, like, &looks) || !DemoEnterScratchDirectory("qel-docs-images", kFiles, kFileCount, &dir)) {
        rc = 1;
    } else {
        for (int i = 0; i < kPictureCount; ++i) {
            const Picture& p = kPictures[i];
            std::string file = out + "/" + p.name + ".png";
            SDL_Surface* s = NewSurface(p.w, p.h);
            if (!s) {
                fprintf(stderr, "qel-docs-images: %s\n", SDL_GetError());
                rc = 1;
                break;
            }
            looks.theme->DrawBackground(s, 0);
            p.draw(s, &looks);
            if (DemoWritePng(s, file.c_str())) {
                printf("%s\n", file.c_str());
            } else {
                fprintf(stderr, "qel-docs-images: cannot write %s\n", file.c_str());
                rc = 1;
            }
            SDL_FreeSurface(s);
        }
    }
    if (!dir.empty())
        DemoLeaveScratchDirectory(dir, kFiles, kFileCount, home);
    FreeLooks(&looks);
    if (like)
        SDL_FreeSurface(like);
    SDL_Quit();
    return rc;
}
