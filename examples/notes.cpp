// notes: a note and its settings on three tabbed pages, laid out from the
// fonts by one description for any screen size. The settings page is a
// scroll area, so that a small screen shows a part of it at a time. The
// screen says which widget an event changed, so the program knows when
// something is not saved: Save asks for a name (starting with the note's
// title, ".notes" added), and Quit, Escape or closing the window ask
// "Quit without saving?" only then.
//
//   notes [--size WxH] [--screenshots DIR] [--headless] [--assets DIR] [--help]
//
// Build it against an installed qel, beside example.h (the command line,
// the start of SDL and the scripted user that every example shares; the
// installed examples also come with a CMakeLists.txt that builds them all):
//   c++ -o notes notes.cpp $(pkg-config --cflags --libs qel)
//
// Without --assets it draws with the looks built into the library, so it
// needs no file; --assets DIR loads the same looks from the files in DIR
// (the installed share/qel, for instance).
//
// With --headless it plays a script, with the keyboard alone: a title and a
// note typed, Escape answered No, settings changed on the second page (the
// small screen scrolls to them), the note saved under its title, the third
// page, Escape.
#include <qel/qel.h>

#include "example.h"

#include <stdio.h>
#include <string.h>

#include <string>

namespace {

const char kHelp[] =
    "usage: notes [--size WxH] [--screenshots DIR] [--headless] [--assets DIR] [--help]\n"
    "\n"
    "notes: a note and its settings on three tabbed pages, laid out from the\n"
    "fonts for any screen size (640x480 by default; 320x240 scrolls the\n"
    "settings). Save asks for a name, starting with the note's title; Quit,\n"
    "Escape or closing the window ask first only when something is not saved.\n"
    "F12 writes a screenshot (NN-STEP.bmp) into the --screenshots folder.\n"
    "\n"
    "With --headless it plays a script, with the keyboard alone: a title and a\n"
    "note typed, Escape answered No, settings changed on the second page, the\n"
    "note saved under its title, the third page, Escape.\n";

// Slots of the screen: the tab row, each page's widgets, the buttons below.
enum {
    TABS,
    TITLE_LABEL, TITLE, BODY,                                 // page "Note"
    AREA_BACK, SPELL, AUTOSAVE, WRAP, NUMBERS, BACKUP,        // page "Settings",
    SIZE_LABEL, SIZE, FORMAT_LABEL, FORMAT, AREA,             // a scroll area
    WORDS, PROGRESS,                                          // page "Progress"
    SAVE, QUIT, SLOTS
};
const char* const kSlotNames[SLOTS] = {
    "tabs", "", "title", "note", "", "spell check", "autosave", "wrap", "line numbers",
    "backup", "", "text size", "", "format", "", "", "", "", ""};

const char* const kSizes[] = {"Small", "Medium", "Large"};
const char* const kFormats[] = {"Plain text", "Markdown", "HTML", "Rich text"};
const int kFormatCount = 4;
const int kGoal = 200;  // characters of a note the progress bar counts to
// Steps named by the screenshots F12 takes, in order.
const char* const kShots[] = {"note", "settings", "progress"};

void WriteScript(example::Script* script);

// The program's own arguments (--size, --screenshots) taken out of argv,
// the rest left for example::Example. False, saying why, for a bad size.
bool TakeOwnArguments(int* argc, char** argv, int* w, int* h, std::string* shots)
{
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        if (!strcmp(argv[i], "--size") && i + 1 < *argc) {
            if (sscanf(argv[++i], "%dx%d", w, h) != 2 || *w < 320 || *h < 240) {
                fprintf(stderr, "notes: --size wants WxH of at least 320x240, not '%s'\n",
                        argv[i]);
                return false;
            }
        } else if (!strcmp(argv[i], "--screenshots") && i + 1 < *argc) {
            *shots = argv[++i];
        } else {
            argv[kept++] = argv[i];
        }
    }
    *argc = kept;
    return true;
}

// Every widget of the program, placed by Layout.
struct Widgets {
    CUIScreen screen;
    CUITabPages tabs;
    CUILabel titleLabel;
    CUITextEdit title;
    CUITextBox body;
    CUICheckBox spell, autosave, wrap, numbers, backup;
    CUILabel sizeLabel;
    CUIRadioGroup size;
    CUILabel formatLabel;
    List formatItems;
    CUIDropDownList format;
    CUILabel words;
    CUIProgressBar progress;
    CUINormalButton save, quit;
    CUIScrollArea* area = 0;
    char wordsText[64];

    Widgets(CUITheme* t, QEL_Sprite* f)
        : screen(SLOTS), tabs(0, 0, 0, 0, t, f, &screen, 0, 0, 0, 0),
          titleLabel(0, 0, 0, 0, t, f, "Title"), title(0, 0, 0, 0, t, f, "", false),
          body(0, 0, 0, 0, t, f, "", false), spell(0, 0, 0, 0, t, f, "Check the spelling"),
          autosave(0, 0, 0, 0, t, f, "Save every minute"),
          wrap(0, 0, 0, 0, t, f, "Wrap long lines"), numbers(0, 0, 0, 0, t, f, "Number the lines"),
          backup(0, 0, 0, 0, t, f, "Keep a backup copy"),
          sizeLabel(0, 0, 0, 0, t, f, "Text size"), size(0, 0, 0, 0, t, f, kSizes, 3, true),
          formatLabel(0, 0, 0, 0, t, f, "Format"), format(0, 0, 0, 0, t, f, &formatItems, 4),
          words(0, 0, 0, 0, t, f, wordsText), progress(0, 0, 0, 0, t, kGoal),
          save(0, 0, 0, 0, t, f, "Save...", true), quit(0, 0, 0, 0, t, f, "Quit", true)
    {
        // A List gives back the strings added last first.
        for (int i = kFormatCount - 1; i >= 0; --i)
            formatItems.AddElement((void*)kFormats[i]);
        format.SetSelected(0);
        size.SetSelected(1);
        ShowProgress();
    }
    ~Widgets() { delete area; }

    // The progress page's label and bar from the note's length.
    void ShowProgress()
    {
        snprintf(wordsText, sizeof wordsText, "%d of %d characters", body.length, kGoal);
        words.SetText(wordsText);
        progress.SetValue(body.length);
    }

    // One description of the screen for every size: the tab row, the page
    // area (each page laid out inside it) and the buttons at the bottom
    // right. The settings page is a scroll area over a column as tall as
    // its widgets ask. False, saying what, when something did not fit.
    bool Layout(int w, int h)
    {
        // The pages first: the tab row asks for a tab per page.
        tabs.AddPage("Note", TITLE_LABEL, BODY - TITLE_LABEL + 1);
        tabs.AddPage("Settings", AREA_BACK, AREA - AREA_BACK + 1);
        tabs.AddPage("Progress", WORDS, PROGRESS - WORDS + 1);
        CUILayout form(LAYOUT_COLUMN, 4, 6);
        form.Add(&tabs).Align(LAYOUT_START, LAYOUT_FILL);
        QEL_LayoutCell& page = form.AddSpace(0, 0).Stretch(1, 1);
        CUILayout buttons(LAYOUT_ROW, 6);
        buttons.AddSpace(0, 0).Stretch(1, 0);
        buttons.Add(&save).Min(80, 0);
        buttons.Add(&quit).Min(80, 0);
        form.Add(&buttons);
        QEL_LayoutFit fit = form.Place(0, 0, w, h);
        const SDL_Rect p = page.cell;
        tabs.pageX = p.x;
        tabs.pageY = p.y;
        tabs.pageW = p.w;
        tabs.pageH = p.h;

        CUILayout note(LAYOUT_COLUMN, 4, 8);
        note.Add(&titleLabel);
        note.Add(&title);
        note.Add(&body, 4).Stretch(1, 1);
        QEL_LayoutFit noteFit = note.Place(p.x, p.y, p.w, p.h);

        CUILayout progressPage(LAYOUT_COLUMN, 6, 8);
        progressPage.Add(&words);
        progressPage.Add(&progress).Min(0, 16);
        QEL_LayoutFit progressFit = progressPage.Place(p.x, p.y, p.w, p.h);

        // The scroll area fills the page; its column lies inside the view,
        // a pixel off its edges for the focus frames, as tall as it asks.
        const int bar = 12, inset = 4;
        area = new CUIScrollArea(p.x + inset, p.y + inset, p.w - 2 * inset, p.h - 2 * inset,
                                 tabs.theme, &screen, AREA_BACK, AREA - AREA_BACK + 1, bar);
        area->takesFocus = false;  // Tab goes from the last setting to Save
        CUILayout settings(LAYOUT_COLUMN, 6, 2);
        CUIObject* const column[] = {&spell, &autosave, &wrap, &numbers, &backup,
                                     &sizeLabel, &size, &formatLabel, &format};
        settings.Add(&spell);
        settings.Add(&autosave);
        settings.Add(&wrap);
        settings.Add(&numbers);
        settings.Add(&backup);
        settings.Add(&sizeLabel);
        settings.Add(&size).Align(LAYOUT_START, LAYOUT_FILL);
        settings.Add(&formatLabel);
        settings.Add(&format).Align(LAYOUT_START, LAYOUT_FILL);
        QEL_LayoutFit settingsFit =
            settings.Place(area->x, area->y, area->w - bar - 2, settings.Natural().h);
        for (CUIObject* o : column)
            area->Add(o);

        screen.widgets[TABS] = &tabs;
        screen.widgets[TITLE_LABEL] = &titleLabel;
        screen.widgets[TITLE] = &title;
        screen.widgets[BODY] = &body;
        screen.widgets[WORDS] = &words;
        screen.widgets[PROGRESS] = &progress;
        screen.widgets[SAVE] = &save;
        screen.widgets[QUIT] = &quit;
        tabs.ApplyVisibility();  // the pages' slots are filled now

        const QEL_LayoutFit* fits[] = {&fit, &noteFit, &progressFit, &settingsFit};
        for (const QEL_LayoutFit* f : fits) {
            if (!f->fits) {
                fprintf(stderr, "notes: a cell lacks %d x %d pixels at %dx%d\n", f->shortW,
                        f->shortH, w, h);
                return false;
            }
        }
        return true;
    }

    // The settings as one line.
    std::string Settings()
    {
        std::string s;
        CUICheckBox* const boxes[] = {&spell, &autosave, &wrap, &numbers, &backup};
        const int slots[] = {SPELL, AUTOSAVE, WRAP, NUMBERS, BACKUP};
        for (int i = 0; i < 5; ++i)
            s += std::string(kSlotNames[slots[i]]) + (boxes[i]->checked ? "=on " : "=off ");
        const int f = format.GetSelected();
        s += std::string("size=") + kSizes[size.selected] + " format=" +
             (f >= 0 ? kFormats[f] : "-");
        return s;
    }
};

// Writes the note to path; false when it cannot.
bool WriteNote(const char* path, Widgets& w)
{
    FILE* f = fopen(path, "w");
    if (!f)
        return false;
    fprintf(f, "%s\n%s\n", w.title.GetText(), w.body.GetText());
    return fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    int width = 640, height = 480;
    std::string shots;
    if (!TakeOwnArguments(&argc, argv, &width, &height, &shots))
        return 2;
    example::Example app;
    if (!app.Start(argc, argv, "notes", kHelp, width, height, WriteScript))
        return app.status;
    SDL_Surface* display = app.display;
    SDL_EnableUNICODE(1);
    setvbuf(stdout, 0, _IOLBF, 0);  // each line as it comes, for whoever reads it

    Widgets w(&app.theme, &app.font);
    if (!w.Layout(width, height))
        return 1;
    CUIScreen& screen = w.screen;
    screen.partialUpdates = true;

    app.theme.DrawBackground(display, 0);
    screen.DrawScreen(display);
    SDL_UpdateRect(display, 0, 0, 0, 0);
    app.script.PushAll();

    bool unsaved = false;
    int shot = 0;
    bool running = true;
    SDL_Event event;
    while (running && SDL_WaitEvent(&event)) {
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12) {
            if (!shots.empty() && shot < (int)(sizeof kShots / sizeof kShots[0])) {
                char path[1024];
                snprintf(path, sizeof path, "%s/%02d-%s.bmp", shots.c_str(), shot + 1,
                         kShots[shot]);
                SDL_SaveBMP(display, path);
            }
            ++shot;
            continue;
        }
        bool wantsToQuit = event.type == SDL_QUIT;
        if (!wantsToQuit) {
            screen.ProcessDefaultEvent(&event, display);
            wantsToQuit = screen.GetCancelled() || screen.GetClicked() == QUIT;
            // Showing another page changes nothing that is saved.
            const int changed = screen.GetChanged();
            if (changed >= 0 && changed != TABS && !unsaved) {
                printf("not saved: %s changed\n", kSlotNames[changed]);
                unsaved = true;
            }
            if (changed == BODY) {
                w.ShowProgress();
                screen.ShowValue(WORDS, display);  // nothing while the page is not shown
                screen.ShowValue(PROGRESS, display);
            }
        }
        if (screen.GetClicked() == SAVE || screen.GetSubmitted() == TITLE) {
            char name[QEL_FILE_PATH_SIZE];
            name[0] = 0;
            QEL_FileDialogOptions options;
            options.startName = w.title.GetText();
            options.fileExtension = true;  // a note is "<name>.notes"
            options.sortNames = true;
            options.confirmOverwrite = true;
            if (QEL_SaveFileDialog(display, 10, 10, width - 20, height - 20, &app.theme,
                                   &app.font, "Save the note", "Save", "Cancel", name, "notes",
                                   &options)) {
                if (WriteNote(name, w)) {
                    printf("saved %s: %s\n", name, w.Settings().c_str());
                    unsaved = false;
                } else {
                    printf("could not save %s\n", name);
                }
            }
        }
        if (!wantsToQuit)
            continue;
        if (!unsaved) {
            printf("quit, everything saved\n");
            running = false;
        } else if (QEL_MessageBox(display, &app.theme, &app.font, "Quit",
                                  "The note has changes that are not saved.\n"
                                  "Quit without saving?",
                                  QEL_BUTTONS_YES_NO, 1) == 0) {
            printf("quit without saving\n");
            running = false;
        } else {
            printf("stayed\n");
        }
    }
    return 0;
}

namespace {

// What the headless user does, with the keyboard alone.
void WriteScript(example::Script* script)
{
    script->Key(SDLK_TAB);  // from the tab row to the title
    script->Type("Groceries");
    script->Key(SDLK_TAB);
    script->Type("Milk, eggs, bread and a cake for Sunday.");
    script->Key(SDLK_F12);     // 01-note
    script->Key(SDLK_ESCAPE);  // not saved: the question comes
    script->Key(SDLK_RETURN);  // No, the focused answer: the program stays
    for (int i = 0; i < 3; ++i)
        script->Key(SDLK_TAB);  // Save, Quit, the tab row
    script->Key(SDLK_RIGHT);    // the settings page
    script->Key(SDLK_TAB);      // the first setting
    script->Key(SDLK_RETURN);   // spelling checked
    for (int i = 0; i < 4; ++i)
        script->Key(SDLK_TAB);  // down to the backup copy
    script->Key(SDLK_RETURN);
    script->Key(SDLK_TAB);   // the text size: the small screen scrolls
    script->Key(SDLK_DOWN);  // Large
    script->Key(SDLK_TAB);   // the format
    script->Key(SDLK_RETURN);
    script->Key(SDLK_DOWN);
    script->Key(SDLK_RETURN);  // Markdown
    script->Key(SDLK_F12);     // 02-settings
    script->Key(SDLK_TAB);     // Save...
    script->Key(SDLK_RETURN);  // the save box, "Groceries" in its field
    script->Key(SDLK_TAB);     // from its list to the field
    script->Key(SDLK_TAB);     // to its Save button
    script->Key(SDLK_RETURN);  // saved as Groceries.notes
    script->Key(SDLK_TAB);     // Quit
    script->Key(SDLK_TAB);     // the tab row
    script->Key(SDLK_RIGHT);   // the progress page: the note's length
    script->Key(SDLK_F12);     // 03-progress
    script->Key(SDLK_ESCAPE);  // everything saved: no question
}

} // namespace
